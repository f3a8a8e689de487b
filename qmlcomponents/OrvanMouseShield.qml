import QtQuick 2.15

// Lies under a modal dialog or the context menu and fills its parent: it
// takes every mouse event outside them, may darken the window, and reports
// any click. The dialog goes into the item named "placeholder".
MouseArea {
    id: shield

    property alias mouseShieldVisible: darkening.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onPressed: mouse.accepted = true
    onReleased: mouse.accepted = true
    onClicked: {
        mouse.accepted = true
        shield.anyButtonClicked()
    }
    onDoubleClicked: mouse.accepted = true
    onPressAndHold: mouse.accepted = true
    onWheel: wheel.accepted = true

    Rectangle {
        id: darkening
        anchors.fill: parent
        color: "black"
        opacity: 0.5
        visible: false
    }

    Item {
        objectName: "placeholder"
        anchors.fill: parent
    }
}
