import QtQuick 2.15
import "qrc:/qmlcomponents"

// One filled bar of the status bar with its values as text.
Rectangle {
    id: bar

    property real fraction: 0
    property color barColor: "red"
    property string label: ""
    property bool fromRight: false
    property bool vertical: false

    color: "#202020"
    clip: true
    border.color: "#505050"
    Rectangle {
        objectName: "fill"
        x: bar.vertical || !bar.fromRight ? 0 : bar.width - width
        y: bar.vertical ? bar.height - height : 0
        width: bar.vertical ? bar.width : Math.round(bar.width * Math.max(0, Math.min(1, bar.fraction)))
        height: bar.vertical ? Math.round(bar.height * Math.max(0, Math.min(1, bar.fraction))) : bar.height
        color: bar.barColor
    }
    // A narrow bar sets its values smaller rather than past its ends.
    Text {
        objectName: "valueText"
        anchors.centerIn: parent
        rotation: bar.vertical ? -90 : 0
        width: Math.max(0, (bar.vertical ? bar.height : bar.width) - 4)
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 6
        elide: Text.ElideRight
        text: bar.label
        color: OrvanStyle.textColor
        font.pixelSize: Math.max(8, Math.min(11, bar.vertical ? bar.width - 2 : bar.height - 2))
    }
}
