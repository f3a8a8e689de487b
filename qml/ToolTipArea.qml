import QtQuick 2.15
import QtQuick.Window 2.15
import "qrc:/qmlcomponents"

// A help marker's hover text: shown beside the marker while the mouse rests
// on it, kept inside the window.
MouseArea {
    id: area

    property string text: ""

    anchors.fill: parent
    hoverEnabled: true

    // Beside the area on the right, or on its left where the window ends;
    // never past the window's edges.
    function placeTip() {
        var window = area.Window.window
        if (!window)
            return area.width + 4
        var right = area.width + 4
        var sceneX = area.mapToItem(null, right, 0).x
        if (sceneX + tip.width > window.width)
            sceneX = area.mapToItem(null, -tip.width - 4, 0).x
        sceneX = Math.max(0, Math.min(sceneX, window.width - tip.width))
        return area.mapFromItem(null, sceneX, 0).x
    }

    Rectangle {
        id: tip
        objectName: "toolTip"
        visible: area.containsMouse && area.text !== ""
        onVisibleChanged: if (visible) x = area.placeTip()
        onWidthChanged: if (visible) x = area.placeTip()
        width: tipText.width + 8
        height: tipText.implicitHeight + 6
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        z: 100
        Text {
            id: tipText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, 260)
            wrapMode: Text.Wrap
            text: area.text
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
    }
}
