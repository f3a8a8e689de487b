import QtQuick 2.15

// The modal backing of a dialog: it covers its parent and takes every mouse
// event that misses the dialog shown in its "placeholder", so nothing below
// reacts while the dialog is up. Darkened only when asked to.
MouseArea {
    id: shield

    property alias mouseShieldVisible: dimming.visible

    signal anyButtonClicked()

    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    hoverEnabled: true
    preventStealing: true

    onClicked: shield.anyButtonClicked()
    onPressed: function(mouse) { mouse.accepted = true }
    onReleased: function(mouse) { mouse.accepted = true }
    onDoubleClicked: function(mouse) { mouse.accepted = true }
    onPressAndHold: function(mouse) { mouse.accepted = true }
    onWheel: function(wheel) { wheel.accepted = true }

    Rectangle {
        id: dimming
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
