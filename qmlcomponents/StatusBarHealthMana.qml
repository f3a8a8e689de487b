import QtQuick 2.15
import "qrc:/qmlcomponents"
import "qrc:/qml"

// Hit points and mana side by side with the state icons between them (the
// default, compact and large styles).
Item {
    id: display

    property QtObject statusController: null
    property bool large: false
    property bool statesInside: false
    readonly property int barHeight: large ? 16 : 10
    readonly property int minimumBarWidth: 50

    implicitHeight: barHeight + 4

    StatusBarHitpointsBar {
        id: hitpointsBar
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: (parent.width - statesRow.width - 8) / 2
        height: display.barHeight
        statusController: display.statusController
    }
    Row {
        id: statesRow
        anchors.centerIn: parent
        visible: display.statesInside
        width: visible ? childrenRect.width : 0
        spacing: 1
        // The icons that leave both bars their least width; on a narrow bar
        // the rest are left out rather than pushing the bars off its ends.
        readonly property int capacity: Math.max(0, Math.floor((display.width - 8 - 2 * display.minimumBarWidth + 1) / 10))
        Repeater {
            model: display.statesInside && display.statusController
                   ? display.statusController.playerStates.slice(0, statesRow.capacity) : []
            delegate: Image {
                objectName: "stateIcon"
                source: modelData.imageSource
                width: 9
                height: 9
                smooth: false
                ToolTipArea {
                    // The rotten blood stages are lines joined by breaks.
                    textFormat: Text.AutoText
                    text: modelData.tooltip
                }
            }
        }
    }
    StatusBarManaDisplay {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: hitpointsBar.width
        height: display.barHeight
        statusController: display.statusController
        large: display.large
        fromRight: true
    }
}
