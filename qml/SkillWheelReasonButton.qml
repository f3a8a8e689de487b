import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the skill wheel's pages that says, when hovered, what it does
// or why it is disabled: a disabled control receives no hover, so an area
// over it that takes no clicks watches for it.
Item {
    id: root

    property alias text: button.text
    property bool buttonEnabled: true
    property alias autoRepeat: button.autoRepeat
    property string tooltip: ""

    signal clicked()

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    Button {
        id: button
        anchors.fill: parent
        enabled: root.buttonEnabled
        focusPolicy: Qt.NoFocus
        onClicked: root.clicked()
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    ToolTip.visible: hover.containsMouse && tooltip !== ""
    ToolTip.text: tooltip
}
