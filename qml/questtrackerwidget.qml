import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The quests the player tracks, one line per tracked mission.
OrvanSidebarWidget {
    id: quests

    readonly property QtObject ctrl: widgetController
    readonly property var rows: ctrl ? ctrl.questTrackerList : []

    caption: qsTrId("quest_tracker_caption")
    initialContentHeight: 40

    Text {
        objectName: "questTrackerOptions"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        text: "\u2261"
        color: OrvanStyle.widgetTextColor
        font.pixelSize: 12
        ToolTip.visible: optionsArea.containsMouse
        ToolTip.text: qsTrId("quest_tracker_options_tooltip")
        MouseArea {
            id: optionsArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (quests.ctrl) quests.ctrl.requestConfigurationContextMenu()
        }
    }

    ListView {
        objectName: "questTrackerRows"
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 16
        clip: true
        model: quests.rows.length
        delegate: Text {
            width: ListView.view.width
            text: quests.rows[index] ? String(quests.rows[index].questName || "") : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
    }
}
