import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/tooltipplace.js" as TooltipPlace

// What every tooltip of the client does with the item that holds it, the
// shared attached one and those of their own alike: it closes when the item
// is taken out of the window (a widget closed for room, a dialog closing),
// which gets no hover leave and would leave the popup over every dialog until
// the session ends; and it stands above its item, or above the part of a
// large item around the pointer where the item is a hover area.
QtObject {
    id: watch

    property ToolTip tip: null

    readonly property Item holder: tip ? tip.parent : null
    // Where the pointer rested as the tooltip was shown; NaN for none.
    property real pointerX: NaN
    property real pointerY: NaN
    readonly property var standsAt: TooltipPlace.part(holder ? holder.width : 0, holder ? holder.height : 0,
                                                      pointerX, pointerY, OrvanStyle.tooltipPointerReach)
    readonly property real tipX: standsAt.x + (standsAt.width - (tip ? tip.implicitWidth : 0)) / 2
    readonly property real tipY: standsAt.y - (tip ? tip.implicitHeight : 0) - 3

    property Connections holderConnections: Connections {
        target: watch.holder
        function onWindowChanged(window) { if (!window && watch && watch.tip) watch.tip.close() }
    }
    property Connections tipConnections: Connections {
        target: watch.tip
        function onAboutToShow() {
            if (!watch)
                return
            var holder = watch.holder
            var hovered = holder && holder.containsMouse === true
            watch.pointerX = hovered ? holder.mouseX : NaN
            watch.pointerY = hovered ? holder.mouseY : NaN
        }
    }
}
