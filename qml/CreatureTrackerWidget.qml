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

    // The kills towards the full unlock, with a mark at each earlier stage.
    component CreatureUnlockProgress: Rectangle {
        id: unlock
        property int currentKills: 0
        property int firstStage: 0
        property int secondStage: 0
        property int fullUnlock: 0
        property bool fullyUnlocked: false
        function share(kills) {
            return fullUnlock > 0 ? Math.min(1, Math.max(0, kills / fullUnlock)) : 1
        }
        height: 4
        color: "#303030"
        Rectangle {
            objectName: "unlockFill"
            width: unlock.width * (unlock.fullyUnlocked ? 1 : unlock.share(unlock.currentKills))
            height: parent.height
            color: unlock.fullyUnlocked ? "#44ad25" : "#c0a030"
        }
        Repeater {
            model: [unlock.firstStage, unlock.secondStage]
            Rectangle {
                objectName: "unlockStage"
                visible: modelData > 0 && modelData < unlock.fullUnlock
                x: Math.round(unlock.width * unlock.share(modelData))
                width: 1
                height: unlock.height
                color: "#000000"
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
                height: 16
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
                RaceAppearanceRenderer {
                    objectName: "creatureTrackerRace"
                    width: 16
                    height: 16
                    raceID: model.raceID
                }
                Text {
                    x: 18
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    width: parent.width - 32
                    color: OrvanStyle.widgetTextColor
                    font.pixelSize: 10
                }
                Image {
                    objectName: "creatureTrackerCooldown"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.creatureHasCooldown
                    source: model.cooldownIsExpired ? "qrc:/images/icon-cooldown-finished.png"
                                                    : "qrc:/images/icon-cooldown-running.png"
                    ToolTip.visible: cooldownHover.pointerOver
                    ToolTip.delay: 0
                    ToolTip.text: model.cooldownEndText
                    PointerHoverArea { id: cooldownHover; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                }
            }
            CreatureUnlockProgress {
                objectName: "creatureTrackerProgress"
                width: parent.width
                currentKills: model.currentKills
                firstStage: model.killsForDetails1
                secondStage: model.killsForDetails2
                fullUnlock: model.killsForDetails3
                fullyUnlocked: model.isFullyUnlocked
            }
        }
    }
}
