import QtQuick 2.15
import "qrc:/qmlcomponents"

// The boss tracker: a name filter over the tracked bosses, each with the time
// left on its cooldown; a click opens the bosstiary at that boss.
OrvanSidebarWidget {
    id: tracker

    readonly property QtObject ctrl: widgetController
    readonly property int rowHeight: 20

    caption: qsTrId("bosstracker_caption")
    minContentHeight: rowHeight + 24
    maxContentHeight: 12 * rowHeight + 24
    initialContentHeight: 140

    Text {
        objectName: "bossTrackerOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        MouseArea {
            anchors.fill: parent
            onClicked: if (tracker.ctrl) tracker.ctrl.requestWidgetConfigurationMenu()
        }
    }

    OrvanTextField {
        id: filter
        objectName: "bossTrackerFilter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        anchors.rightMargin: 16
        height: 18
        onTextEdited: if (tracker.ctrl) tracker.ctrl.requestFilterByBossName(text)
    }

    Text {
        objectName: "bossTrackerEmpty"
        visible: tracker.ctrl !== null && !tracker.ctrl.hasUnlockedAnyBosses
        anchors.top: filter.bottom
        anchors.margins: 4
        text: qsTrId("bosstracker_no_bosses")
        textFormat: Text.PlainText
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 11
    }

    ListView {
        objectName: "bossTrackerRows"
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 24
        clip: true
        model: tracker.ctrl ? tracker.ctrl.bosses : null
        delegate: Item {
            objectName: "bossRow_" + model.bossRaceId
            width: ListView.view ? ListView.view.width : 0
            height: tracker.rowHeight
            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - cooldown.width - 4
                elide: Text.ElideRight
                text: model.name
                textFormat: Text.PlainText
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 11
            }
            Text {
                id: cooldown
                objectName: "cooldown"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: model.hasCooldown ? model.cooldownEndString : ""
                textFormat: Text.PlainText
                color: OrvanStyle.widgetTextColor
                font.pixelSize: 11
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (tracker.ctrl) tracker.ctrl.requestOpenBosstiary(model.bossRaceId)
            }
        }
    }
}
