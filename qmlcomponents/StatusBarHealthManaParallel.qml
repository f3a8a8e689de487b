import QtQuick 2.15
import "qrc:/qmlcomponents"

// The parallel style: hit points above mana.
Column {
    id: display

    property QtObject statusController: null
    property bool large: false
    property bool statesInside: false

    spacing: 1
    StatusBarValueBar {
        objectName: "statusHitpointsBar"
        width: display.width
        height: display.large ? 14 : 8
        barColor: "#d03030"
        fraction: display.statusController ? display.statusController.hitpointsPercent : 1
        label: display.statusController ? display.statusController.currentHitpoints + "/" + display.statusController.maxHitpoints : ""
    }
    StatusBarValueBar {
        objectName: "statusManaBar"
        width: display.width
        height: display.large ? 14 : 8
        barColor: "#3060e0"
        fraction: display.statusController ? display.statusController.manaPercent : 1
        label: display.statusController ? display.statusController.currentMana + "/" + display.statusController.maxMana : ""
    }
}
