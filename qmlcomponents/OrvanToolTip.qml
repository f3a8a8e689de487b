import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/tooltipplace.js" as TooltipPlace

// A tooltip of its own, for a page that cannot share the attached one (it
// needs plain text, or several shown at once): the look, the reading width
// and the close policy of the shared tooltip, which the engine gives the
// attached one when it is prepared.
ToolTip {
    id: tip

    // Plain text for texts from a server or a player, never read as markup.
    property int textFormat: Text.AutoText

    // Its item taken out of the window (a widget closed for room, a dialog
    // closing) gets no hover leave, and the popup would stay over every
    // dialog until the session ends.
    property Connections holderWatch: Connections {
        target: tip.parent
        function onWindowChanged(window) { if (!window && tip) tip.close() }
    }

    // Above its item, or above the part of a large item around the pointer
    // where the item is a hover area; a page may place it itself.
    property real pointerX: NaN
    property real pointerY: NaN
    readonly property var standsAt: TooltipPlace.part(parent ? parent.width : 0, parent ? parent.height : 0,
                                                      pointerX, pointerY, OrvanStyle.tooltipPointerReach)
    onAboutToShow: {
        var holder = tip.parent
        var hovered = holder && holder.containsMouse === true
        pointerX = hovered ? holder.mouseX : NaN
        pointerY = hovered ? holder.mouseY : NaN
    }
    x: standsAt.x + (standsAt.width - implicitWidth) / 2
    y: standsAt.y - implicitHeight - 3

    padding: OrvanStyle.tooltipMargin
    closePolicy: OrvanStyle.tooltipClosePolicy
    contentItem: OrvanToolTipText {
        text: tip.text
        textFormat: tip.textFormat
    }
    background: OrvanToolTipBackground {}
}
