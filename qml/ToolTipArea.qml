import QtQuick 2.15
import QtQuick.Window 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"
import "qrc:/qmlcomponents/tooltipplace.js" as TooltipPlace

// A help marker's hover text: shown beside the marker while the mouse rests
// on it, kept inside the window, in the client's tooltip look.
PointerHoverArea {
    id: area

    property string text: ""
    // Plain by default: most markers show a server's or a player's text.
    // Text.AutoText draws the client's own markup (line breaks, tables).
    property int textFormat: Text.PlainText

    anchors.fill: parent

    // Shown, the text moves to the window's top item and is placed there:
    // inside the area it lay under whatever the window draws after the
    // area's branch (the map beside a sidebar) and was cut where that began.
    // Beside the area on the right, or on its left where the window ends
    // (beside the part around the pointer of a large area); never past the
    // window's edges.
    function placeTip() {
        var window = area.Window.window
        if (!window)
            return
        if (tip.parent !== window.contentItem)
            tip.parent = window.contentItem
        var part = TooltipPlace.part(area.width, area.height, area.mouseX, area.mouseY,
                                     OrvanStyle.tooltipPointerReach)
        var sceneX = area.mapToItem(null, part.x + part.width + 4, 0).x
        if (sceneX + tip.width > window.width)
            sceneX = area.mapToItem(null, part.x - tip.width - 4, 0).x
        tip.x = Math.max(0, Math.min(sceneX, window.width - tip.width))
        var sceneY = area.mapToItem(null, 0, part.y).y
        tip.y = Math.max(0, Math.min(sceneY, window.height - tip.height))
    }

    // A large area's text follows the pointer along it.
    onPositionChanged: if (tip.visible) placeTip()

    OrvanToolTipBackground {
        id: tip
        objectName: "toolTip"
        // Out of the area's branch it no longer hides with it, nor goes
        // when the area is taken out of the window (which sends no hover
        // leave).
        visible: area.pointerOver && area.text !== "" && area.visible && area.Window.window !== null
        onVisibleChanged: if (visible) area.placeTip()
        onWidthChanged: if (visible) area.placeTip()
        onHeightChanged: if (visible) area.placeTip()
        width: tipText.width + 2 * OrvanStyle.tooltipMargin
        height: tipText.implicitHeight + 2 * OrvanStyle.tooltipMargin
        z: 10000
        OrvanToolTipText {
            id: tipText
            anchors.centerIn: parent
            text: area.text
            textFormat: TextHelper.tooltipTextFormat(area.text, area.textFormat)
            font.pixelSize: 12
        }
    }
}
