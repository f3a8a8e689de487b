import QtQuick 2.15
import "qrc:/qmlcomponents"

// A core option of the fusion page: a small checkable button whose label
// wraps; it looks pressed while checked.
Rectangle {
    id: button

    property string label: ""
    property bool checked: false
    signal clicked()

    width: 150
    height: 28
    color: checked ? OrvanStyle.highlightColor : OrvanStyle.buttonColor
    border.color: checked ? OrvanStyle.accentColor : OrvanStyle.borderColor

    Text {
        anchors.fill: parent
        anchors.margins: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: button.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 10
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
