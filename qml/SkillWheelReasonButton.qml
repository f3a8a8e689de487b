import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// A button of the skill wheel's pages that says, when hovered, what it does
// or why it is disabled.
Item {
    id: root

    property alias text: button.text
    property bool buttonEnabled: true
    property alias autoRepeat: button.autoRepeat
    property alias font: button.font
    property alias leftPadding: button.leftPadding
    property alias rightPadding: button.rightPadding
    property string tooltip: ""
    // A picture beside the text, drawn in its own colours.
    property alias iconSource: button.icon.source

    // With the keyboard modifiers held when the button was pressed.
    signal clicked(int modifiers)
    property int pressedModifiers: 0

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    // Keeps the hover while the button is disabled.
    ControlHoverHolder {
        id: holder
        anchors.fill: parent
        tooltip: root.tooltip
        Button {
            id: button
            width: holder.width
            height: holder.height
            enabled: root.buttonEnabled
            focusPolicy: Qt.NoFocus
            icon.color: "transparent"
            icon.width: 16
            icon.height: 16
            onClicked: root.clicked(root.pressedModifiers)
        }
        // Notes the modifiers of a press and lets the button have it; takes
        // no hover, which stays the button's and the holder's.
        MouseArea {
            anchors.fill: parent
            hoverEnabled: false
            acceptedButtons: Qt.LeftButton
            onPressed: {
                root.pressedModifiers = mouse.modifiers
                mouse.accepted = false
            }
        }
    }
}
