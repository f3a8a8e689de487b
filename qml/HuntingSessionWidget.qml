import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The figures of the current hunting session.
OrvanSidebarWidget {
    id: hunting

    readonly property QtObject ctrl: widgetController

    caption: qsTrId("huntinganalyser_caption")
    initialContentHeight: figures.height + 4

    function value(name) {
        return hunting.ctrl ? String(hunting.ctrl[name]) : ""
    }

    Text {
        objectName: "huntingSessionOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.containsMouse
        ToolTip.text: qsTrId("huntinganalyser_options_tooltip")
        MouseArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (hunting.ctrl) hunting.ctrl.requestConfigurationContextMenu()
        }
    }

    Column {
        id: figures
        x: 2
        y: 16
        width: parent.width - 4
        spacing: 1
        Repeater {
            model: [
                { "label": "huntinganalyser_session", "value": "sessionLengthString" },
                { "label": "huntinganalyser_xp_gain", "value": "accumulatedXpString" },
                { "label": "huntinganalyser_xp_per_hour", "value": "xpPerHourString" },
                { "label": "huntinganalyser_loot", "value": "gainString" },
                { "label": "huntinganalyser_supplies", "value": "wasteString" },
                { "label": "huntinganalyser_balance", "value": "gainWasteSumString" },
                { "label": "huntinganalyser_damage", "value": "damageString" },
                { "label": "huntinganalyser_healing", "value": "healingString" }
            ]
            Item {
                width: figures.width
                height: 12
                Text {
                    text: qsTrId(modelData.label) + ":"
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                Text {
                    anchors.right: parent.right
                    text: hunting.value(modelData.value)
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
            }
        }
    }
}
