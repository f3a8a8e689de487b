import QtQuick 2.15
import "qrc:/qmlcomponents"

// A small framed text button of the cyclopedia's pages.
Rectangle {
    id: button

    property string label: ""
    property bool enabledState: true
    signal clicked()

    width: buttonText.implicitWidth + 16
    height: 22
    color: OrvanStyle.fieldBackgroundColor
    border.color: OrvanStyle.borderColor
    // Dimmed and disabled alike: a button that takes no click says so.
    enabled: enabledState
    opacity: enabledState ? 1.0 : 0.4

    Text {
        id: buttonText
        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.pixelSize: 12
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.enabledState
        onClicked: button.clicked()
    }
}
