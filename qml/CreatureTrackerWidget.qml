import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The creatures the player tracks in the bestiary or the bosstiary.
OrvanSidebarWidget {
    id: tracker

    readonly property QtObject ctrl: widgetController
    readonly property bool bosstiary: ctrl ? ctrl.widgetMode === 1 : false

    caption: qsTrId(bosstiary ? "bosstiary_tracker_caption" : "bestiary_tracker_caption")
    initialContentHeight: 40

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        spacing: 4
        Text {
            objectName: "creatureTrackerAdd"
            text: "+"
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 12
            ToolTip.visible: addArea.containsMouse
            ToolTip.text: qsTrId(tracker.bosstiary ? "bosstiary_tracker_add_creature_tooltip"
                                                   : "bestiary_tracker_add_creature_tooltip")
            MouseArea {
                id: addArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (tracker.ctrl) tracker.ctrl.requestOpenBestiary()
            }
        }
        Text {
            objectName: "creatureTrackerOptions"
            text: "\u2261"
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 12
            ToolTip.visible: optionsArea.containsMouse
            ToolTip.text: qsTrId("bestiary_tracker_options_tooltip")
            MouseArea {
                id: optionsArea
                anchors.fill: parent
                hoverEnabled: true
                onClicked: if (tracker.ctrl) tracker.ctrl.requestWidgetConfigurationMenu()
            }
        }
    }

    ListView {
        objectName: "creatureTrackerRows"
        anchors.fill: parent
        anchors.margins: 2
        anchors.topMargin: 16
        clip: true
        model: tracker.ctrl ? tracker.ctrl.trackedCreatures : null
        delegate: Text {
            width: ListView.view.width
            text: model.display !== undefined ? String(model.display) : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: OrvanStyle.widgetTextColor
            font.pixelSize: 10
        }
    }
}
