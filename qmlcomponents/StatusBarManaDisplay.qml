import QtQuick 2.15
import "qrc:/qmlcomponents"

// The status bar's mana. With the mana shield up, the small sizes share one
// double bar (mana, then the shield) whose text holds both values and the
// shield's icon; the large size splits into a mana and a shield bar, each
// with its own values.
Item {
    id: display

    property QtObject statusController: null
    property bool large: false
    property bool vertical: false
    property bool fromRight: false

    readonly property bool shield: statusController !== null && statusController.showManaShield
    readonly property bool split: shield && large
    readonly property string manaValues: statusController ? statusController.currentMana + "/" + statusController.maxMana : ""
    readonly property string shieldValues: statusController ? statusController.manaShield + "/" + statusController.maxManaShield : ""

    StatusBarValueBar {
        objectName: "statusManaBar"
        vertical: display.vertical
        fromRight: display.fromRight
        width: display.vertical && display.split ? Math.ceil(display.width / 2) : display.width
        height: !display.vertical && display.split ? Math.ceil(display.height / 2) : display.height
        barColor: OrvanStyle.manaColor
        fraction: display.statusController ? display.statusController.manaPercent : 1
        doubleBar: display.shield && !display.large
        secondFraction: display.statusController ? display.statusController.manaShieldPercent : 1
        secondColor: OrvanStyle.purple1
        label: doubleBar ? display.manaValues + " (" + display.shieldValues : display.manaValues
        labelIcon: doubleBar ? "image://playerstate-flags/4" : ""
        labelSuffix: doubleBar ? ")" : ""
    }
    StatusBarValueBar {
        objectName: "statusManaShieldBar"
        visible: display.split
        vertical: display.vertical
        fromRight: display.fromRight
        x: display.vertical ? display.width - width : 0
        y: display.vertical ? 0 : display.height - height
        width: display.vertical ? Math.floor(display.width / 2) : display.width
        height: display.vertical ? display.height : Math.floor(display.height / 2)
        barColor: OrvanStyle.purple1
        fraction: display.statusController ? display.statusController.manaShieldPercent : 1
        label: display.shieldValues
    }
}
