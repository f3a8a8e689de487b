import QtQuick 2.15
import "qrc:/qmlcomponents"

// The combat controls of the inventory panel: the three stances, stand
// still or chase, the expert-mode button with the four PvP modes behind it,
// and secure mode. `controller` is the inventory panel's controller.
Item {
    id: controls

    property QtObject controller: null
    property bool compact: false
    property bool expertMode: false
    readonly property bool expertEnabled: controller ? controller.exportModeButtonEnable : false

    onExpertEnabledChanged: expertMode = false
    onExpertModeChanged: if (!expertMode && controller) controller.onPvPModeDoveRequested()

    width: compact ? 112 : 42
    height: compact ? 22 : column.implicitHeight

    component ToggleButton: Rectangle {
        id: button
        property bool checked: false
        property string glyph: ""
        property string tip: ""
        signal clicked()
        width: 20
        height: 20
        radius: 2
        color: checked ? "#5a7090" : (area.pressed ? "#40506a" : OrvanStyle.widgetButtonColor)
        border.color: OrvanStyle.borderColor
        Text { anchors.centerIn: parent; text: button.glyph; color: OrvanStyle.textColor; font.pixelSize: 10 }
        MouseArea { id: area; anchors.fill: parent; onClicked: button.clicked() }
        ToolTipArea { acceptedButtons: Qt.NoButton; text: button.tip }
    }

    Grid {
        id: column
        columns: controls.compact ? 6 : 2
        spacing: 1
        ToggleButton {
            objectName: "offensiveButton"
            glyph: "\u2694"
            tip: qsTrId("combatpanel_offensive_stance")
            checked: controls.controller && controls.controller.combatOffensive
            onClicked: if (controls.controller) controls.controller.onCombatModeOffensiveRequested()
        }
        ToggleButton {
            objectName: "standStillButton"
            glyph: "\u25a0"
            tip: qsTrId("combatpanel_stand_still")
            checked: controls.controller && !controls.controller.chaseEnabled
            onClicked: if (controls.controller) controls.controller.onChaseModeChangeRequested(false)
        }
        ToggleButton {
            objectName: "balancedButton"
            glyph: "\u2696"
            tip: qsTrId("combatpanel_balanced_stance")
            checked: controls.controller && controls.controller.combatBalanced
            onClicked: if (controls.controller) controls.controller.onCombatModeBalancedRequested()
        }
        ToggleButton {
            objectName: "chaseButton"
            glyph: "\u27a4"
            tip: qsTrId("combatpanel_chase_opponent")
            checked: controls.controller && controls.controller.chaseEnabled
            onClicked: if (controls.controller) controls.controller.onChaseModeChangeRequested(true)
        }
        ToggleButton {
            objectName: "defensiveButton"
            glyph: "\u26e8"
            tip: qsTrId("combatpanel_defensive_stance")
            checked: controls.controller && controls.controller.combatDefensive
            onClicked: if (controls.controller) controls.controller.onCombatModeDefensiveRequested()
        }
        ToggleButton {
            objectName: "secureModeButton"
            glyph: "\u2691"
            tip: controls.controller && controls.controller.secureModeEnabled ? qsTrId("combatpanel_secure_mode_on")
                                                                             : qsTrId("combatpanel_secure_mode_off")
            checked: controls.controller && !controls.controller.secureModeEnabled
            onClicked: if (controls.controller)
                           controls.controller.onSecureModeEnabledRequested(!controls.controller.secureModeEnabled)
        }
        ToggleButton {
            objectName: "expertModeButton"
            visible: !controls.compact
            enabled: controls.expertEnabled
            opacity: enabled ? 1 : 0.4
            glyph: "\u2605"
            tip: qsTrId("combatpanel_expert_mode")
            checked: controls.expertMode
            onClicked: controls.expertMode = !controls.expertMode
        }
    }
    Row {
        objectName: "pvpButtons"
        visible: controls.expertMode
        anchors { top: column.bottom; topMargin: 1 }
        spacing: 1
        ToggleButton {
            width: 10; glyph: "D"; tip: qsTrId("combatpanel_dove_mode")
            checked: controls.controller && controls.controller.pvpModeDove
            onClicked: if (controls.controller) controls.controller.onPvPModeDoveRequested()
        }
        ToggleButton {
            width: 10; glyph: "W"; tip: qsTrId("combatpanel_whitehand_mode")
            checked: controls.controller && controls.controller.pvpModeWhiteHand
            onClicked: if (controls.controller) controls.controller.onPvPModeWhiteHandRequested()
        }
        ToggleButton {
            width: 10; glyph: "Y"; tip: qsTrId("combatpanel_yellowhand_mode")
            checked: controls.controller && controls.controller.pvpModeYellowHand
            onClicked: if (controls.controller) controls.controller.onPvPModeYellowHandRequested()
        }
        ToggleButton {
            width: 10; glyph: "R"; tip: qsTrId("combatpanel_redfist_mode")
            checked: controls.controller && controls.controller.pvpModeRedFist
            onClicked: if (controls.controller) controls.controller.onPvPModeRedFistRequested()
        }
    }
}
