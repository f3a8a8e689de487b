import QtQuick 2.15
import "qrc:/qmlcomponents"

// A picture button of the prey views: its picture, a disabled picture, and a
// click only while enabled. "hovered" holds while the pointer is over it,
// enabled or not.
Item {
    id: button

    property string image: ""
    property string disabledImage: image
    property bool enabled: true
    readonly property bool hovered: area.containsMouse
    signal clicked()

    width: 64
    height: 32

    Rectangle {
        anchors.fill: parent
        color: OrvanStyle.buttonColor
        border.color: button.hovered && button.enabled ? OrvanStyle.highlightColor : OrvanStyle.borderColor
    }
    Image {
        anchors.centerIn: parent
        source: button.enabled ? button.image : button.disabledImage
        width: Math.min(implicitWidth, parent.width)
        height: Math.min(implicitHeight, parent.height)
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: if (button.enabled) button.clicked()
    }
}
