import QtQuick 2.15
import "qrc:/qmlcomponents"

// The left and right bars' hit points and mana: two upright bars.
Row {
    id: display

    property QtObject statusController: null
    property bool large: false

    spacing: 2
    StatusBarValueBar {
        objectName: "statusHitpointsBar"
        vertical: true
        width: display.large ? 16 : 10
        height: display.height
        barColor: OrvanStyle.hitpointsColor
        fraction: display.statusController ? display.statusController.hitpointsPercent : 1
        label: display.statusController ? display.statusController.currentHitpoints + "/" + display.statusController.maxHitpoints : ""
    }
    StatusBarValueBar {
        objectName: "statusManaBar"
        vertical: true
        width: display.large ? 16 : 10
        height: display.height
        barColor: OrvanStyle.manaColor
        fraction: display.statusController ? display.statusController.manaPercent : 1
        label: display.statusController ? display.statusController.currentMana + "/" + display.statusController.maxMana : ""
    }
}
