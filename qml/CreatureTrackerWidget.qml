import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The creatures the player tracks in the bestiary or the bosstiary.
OrvanSidebarWidget {
    id: tracker

    readonly property QtObject ctrl: widgetController
    readonly property bool bosstiary: ctrl ? ctrl.widgetMode === 1 : false

    caption: qsTrId(bosstiary ? "bosstiary_tracker_caption" : "bestiary_tracker_caption")
    picSource: bosstiary ? "/images/skin/classic/icon-bosstiarytracker-widget.png"
                         : "/images/skin/classic/icon-bestiarytracker-widget.png"
    lenshelpCaption: qsTrId("bestiary_tracker_widget_lenshelp_caption")
    lenshelpText: qsTrId("bestiary_tracker_widget_lenshelp")
    initialContentHeight: 40

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 2
        spacing: 4
        Image {
            objectName: "creatureTrackerAdd"
            source: "qrc:/images/skin/classic/icon-additionalwidget.png"
            ToolTip.visible: addArea.pointerOver
            ToolTip.text: qsTrId(tracker.bosstiary ? "bosstiary_tracker_add_creature_tooltip"
                                                   : "bestiary_tracker_add_creature_tooltip")
            PointerHoverArea {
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
            ToolTip.visible: optionsArea.pointerOver
            ToolTip.text: qsTrId("bestiary_tracker_options_tooltip")
            PointerHoverArea {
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
        spacing: 2
        model: tracker.ctrl ? tracker.ctrl.trackedCreatures : null
        delegate: Column {
            objectName: "creatureTrackerRow"
            width: ListView.view.width
            spacing: 1
            Item {
                width: parent.width
                height: 12
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    cursorShape: containsMouse ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: function(mouse) {
                        if (!tracker.ctrl)
                            return
                        if (mouse.button === Qt.RightButton)
                            tracker.ctrl.requestContextMenu(model.raceID, model.name)
                        else
                            tracker.ctrl.requestOpenBestiaryEntry(model.raceID)
                    }
                }
                Text {
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: parent.width - 14
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                Image {
                    objectName: "creatureTrackerCooldown"
                    anchors.right: parent.right
                    visible: model.creatureHasCooldown
                    source: model.cooldownIsExpired ? "qrc:/images/icon-cooldown-finished.png"
                                                    : "qrc:/images/icon-cooldown-running.png"
                    ToolTip.visible: cooldownHover.pointerOver
                    ToolTip.delay: 0
                    ToolTip.text: model.cooldownEndText
                    PointerHoverArea { id: cooldownHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                }
            }
            Rectangle {
                objectName: "creatureTrackerProgress"
                width: parent.width
                height: 4
                color: "#303030"
                Rectangle {
                    width: parent.width * Math.min(1, Math.max(0, model.completionPercent))
                    height: parent.height
                    color: model.isFullyUnlocked ? "#44ad25" : "#c0a030"
                }
            }
        }
    }
}
