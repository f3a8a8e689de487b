import QtQuick 2.15

// One piece of the tutorial overlay's input filter: it swallows every mouse
// input over its rectangle; the pieces leave holes over the marked items.
MouseArea {
    id: filter
    objectName: "tutorialMouseFilter"

    property bool showDebugOverlay: false

    z: 999
    hoverEnabled: true
    preventStealing: true
    acceptedButtons: Qt.AllButtons

    onPressed: {}
    onReleased: {}
    onClicked: {}
    onDoubleClicked: {}
    onPressAndHold: {}
    onWheel: {}
    onPositionChanged: {}
    onEntered: {}
    onExited: {}
    onCanceled: {}

    Rectangle {
        anchors.fill: parent
        visible: filter.showDebugOverlay
        color: Qt.rgba(0.6 + Math.random() * 0.4, 0.6 + Math.random() * 0.4, 0.6 + Math.random() * 0.4, 0.3)
        border.color: "white"
    }
}
