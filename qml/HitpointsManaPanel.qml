import QtQuick 2.15
import "qrc:/qmlcomponents"

// The hit-point and mana panel (THitpointManabarController): two bars, each
// a symbol, a bar filled by current over maximum and the current value.
OrvanSidebarPanel {
    id: root

    visible: panelController ? panelController.visible : true
    lenshelpCaption: qsTrId("hp_mana_lenshelp_caption")
    lenshelpText: qsTrId("hp_mana_lenshelp")
    onRightClicked: if (panelController) panelController.requestContextMenu()

    component EnergyBar: Item {
        id: bar
        property string symbol: ""
        property color barColor: "red"
        property int current: 0
        property int maximum: 0
        readonly property real fraction: maximum > 0 ? Math.max(0, Math.min(1, current / maximum)) : 0

        width: parent ? parent.width : 0
        height: 14

        Text {
            id: symbolText
            width: 12
            anchors.verticalCenter: parent.verticalCenter
            text: bar.symbol
            color: bar.barColor
            font.pixelSize: 11
            font.bold: true
        }
        Rectangle {
            id: track
            objectName: "barTrack"
            x: symbolText.width + 4
            width: parent.width - x - OrvanStyle.sideBarPanelRightSideWith - 4
            height: 10
            anchors.verticalCenter: parent.verticalCenter
            color: "#202020"
            border.color: "#505050"
            Rectangle {
                objectName: "barFill"
                width: Math.round(track.width * bar.fraction)
                height: parent.height
                color: bar.barColor
            }
        }
        Text {
            objectName: "barValue"
            x: parent.width - width
            width: OrvanStyle.sideBarPanelRightSideWith
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: bar.current
            color: OrvanStyle.textColor
            font.pixelSize: 11
        }
    }

    Column {
        width: parent.width
        spacing: 2
        EnergyBar {
            objectName: "hitpointsBar"
            symbol: "\u2665"
            barColor: OrvanStyle.hitpointsColor
            current: root.panelController ? root.panelController.currentHitpoints : 0
            maximum: root.panelController ? root.panelController.maxHitpoints : 0
        }
        EnergyBar {
            objectName: "manaBar"
            symbol: "\u25c6"
            barColor: OrvanStyle.manaColor
            current: root.panelController ? root.panelController.currentMana : 0
            maximum: root.panelController ? root.panelController.maxMana : 0
        }
    }

}
