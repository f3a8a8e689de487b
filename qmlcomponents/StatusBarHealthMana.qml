import QtQuick 2.15
import "qrc:/qmlcomponents"

// Hit points and mana side by side with the state icons between them (the
// default, compact and large styles); with the mana shield shown, the mana
// bar carries the shield's values too.
Item {
    id: display

    property QtObject statusController: null
    property bool large: false
    property bool statesInside: false
    readonly property int barHeight: large ? 16 : 10
    readonly property int minimumBarWidth: 50

    implicitHeight: barHeight + 4

    StatusBarValueBar {
        id: hitpointsBar
        objectName: "statusHitpointsBar"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: (parent.width - statesRow.width - 8) / 2
        height: display.barHeight
        barColor: OrvanStyle.hitpointsColor
        fraction: display.statusController ? display.statusController.hitpointsPercent : 1
        label: display.statusController ? display.statusController.currentHitpoints + "/" + display.statusController.maxHitpoints : ""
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
            delegate: Image { source: modelData.imageSource; width: 9; height: 9; smooth: false }
        }
    }
    StatusBarValueBar {
        objectName: "statusManaBar"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: hitpointsBar.width
        height: display.barHeight
        barColor: OrvanStyle.manaColor
        fromRight: true
        fraction: display.statusController ? display.statusController.manaPercent : 1
        label: !display.statusController ? ""
               : display.statusController.currentMana + "/" + display.statusController.maxMana
                 + (display.statusController.showManaShield
                    ? " (" + display.statusController.manaShield + "/" + display.statusController.maxManaShield + ")" : "")
    }
}
