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
        barColor: OrvanStyle.hitpointsColor
        fraction: display.statusController ? display.statusController.hitpointsPercent : 1
        label: display.statusController ? display.statusController.currentHitpoints + "/" + display.statusController.maxHitpoints : ""
    }
    StatusBarValueBar {
        objectName: "statusManaBar"
        width: display.width
        height: display.large ? 14 : 8
        barColor: OrvanStyle.manaColor
        fraction: display.statusController ? display.statusController.manaPercent : 1
        label: display.statusController ? display.statusController.currentMana + "/" + display.statusController.maxMana : ""
    }
}
