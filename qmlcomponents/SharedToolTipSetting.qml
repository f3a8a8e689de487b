import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/tooltipplace.js" as TooltipPlace

// Gives the engine's shared attached tooltip the client's look, reading
// width and close policy, and closes it when its item leaves the window. It
// lives as long as the popup and holds the
// look's items, which are made in its context and keep their bindings there.
Item {
    id: setting

    readonly property ToolTip tip: ToolTip.toolTip

    Component { id: textComponent; OrvanToolTipText { } }
    // Its item taken out of the window gets no hover leave.
    Connections {
        target: setting.tip.parent
        function onWindowChanged(window) { if (!window && setting.tip) setting.tip.close() }
    }
    Component { id: backgroundComponent; OrvanToolTipBackground { } }

    // Above its item, or above the part of a large item around the pointer
    // where the item is a hover area, as OrvanToolTip.
    property real pointerX: NaN
    property real pointerY: NaN
    readonly property var standsAt: TooltipPlace.part(tip.parent ? tip.parent.width : 0,
                                                      tip.parent ? tip.parent.height : 0,
                                                      pointerX, pointerY, OrvanStyle.tooltipPointerReach)
    Connections {
        target: setting.tip
        function onAboutToShow() {
            var holder = setting.tip.parent
            var hovered = holder && holder.containsMouse === true
            setting.pointerX = hovered ? holder.mouseX : NaN
            setting.pointerY = hovered ? holder.mouseY : NaN
        }
    }

    Component.onCompleted: {
        tip.closePolicy = OrvanStyle.tooltipClosePolicy
        tip.x = Qt.binding(function() { return setting.standsAt.x + (setting.standsAt.width - tip.implicitWidth) / 2 })
        tip.y = Qt.binding(function() { return setting.standsAt.y - tip.implicitHeight - 3 })
        tip.padding = OrvanStyle.tooltipMargin
        // Held by the setting, drawn by the tooltip.
        var background = backgroundComponent.createObject(setting, { parent: null })
        var text = textComponent.createObject(setting,
            { parent: null, text: Qt.binding(function() { return tip.text }) })
        tip.background = background
        tip.contentItem = text
    }
}
