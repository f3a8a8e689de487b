import QtQuick 2.15
import "qrc:/qmlcomponents"

// The team finder's assemble page (TTeamAssemblePageController): the own
// team's settings with the activity to list it for, and the members and
// applicants with their counters. Names are plain text.
Item {
    id: page
    objectName: "teamAssemblePage"

    property QtObject controller: null
    readonly property QtObject settings: controller ? controller.teamSettings : null
    readonly property QtObject activities: controller ? controller.activityList : null
    readonly property QtObject members: controller ? controller.teamMembers : null
    readonly property bool listed: controller ? controller.assemblyStarted : false
    readonly property bool hasPremium: controller ? controller.hasPremium : false
    property Item initialFocusItem: listed ? memberTable : searchField
    readonly property bool needsTabNavigation: settingsArea.activeFocus
    readonly property int teamSizeValue: settings && settings.teamSize !== "" ? parseInt(settings.teamSize) : 0
    readonly property int freeSlotsValue: settings && settings.freeSlots !== "" ? parseInt(settings.freeSlots) : 0
    // The member table's name column takes what its three fixed columns
    // (50, 80 and 60 pixels) and the gaps between the four leave.
    readonly property real nameColumnWidth: memberTable.width - 190 - 3 * OrvanStyle.tableColumnSpacing
    readonly property int externalMembers: teamSizeValue <= 0 || !members ? 0
                                           : teamSizeValue - freeSlotsValue - members.countAccepted

    // The fields go into the settings before a start or an update: all are
    // read before the first is written, so the request carries what is shown.
    function writeFields() {
        if (!settings)
            return
        var typed = [minLevelField.text, maxLevelField.text, teamSizeField.text, freeSlotsField.text]
        settings.minLevel = typed[0]
        settings.maxLevel = typed[1]
        settings.teamSize = typed[2]
        settings.freeSlots = typed[3]
    }
    function suggestRange() {
        if (!controller)
            return
        var maximum = Math.floor(controller.getLeaderlevel() * 6 / 5)
        maxLevelField.text = maximum
        minLevelField.text = Math.floor(maximum * 2 / 3)
    }

    // The settings column is as tall as its content: the dialog gives the
    // page that much room.
    implicitHeight: settingsArea.implicitHeight

    Column {
        id: settingsArea
        objectName: "teamSettingsArea"
        width: 360
        spacing: 4

        Text { text: qsTrId("teamfinder_team_settings"); color: OrvanStyle.textColor; font.bold: true; font.pixelSize: 12 }
        Row {
            spacing: 4
            Text { text: qsTrId("teamfinder_level_range"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTextField {
                id: minLevelField
                objectName: "minLevelField"
                width: 50
                maximumLength: 4
                text: page.settings ? page.settings.minLevel : ""
            }
            OrvanTextField {
                id: maxLevelField
                objectName: "maxLevelField"
                width: 50
                maximumLength: 4
                text: page.settings ? page.settings.maxLevel : ""
            }
            Image {
                objectName: "sharedRangeButton"
                source: "image://creaturestateflags-party/5"
                width: 16
                height: 16
                ToolTipArea {
                    anchors.fill: parent
                    text: qsTrId("teamfidner_set_shared_xp_level_range")
                    onClicked: page.suggestRange()
                }
            }
        }
        Text { text: qsTrId("teamfinder_vocations"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
        Row {
            spacing: 2
            Repeater {
                model: [{ id: "druid", prop: "druidNeeded" }, { id: "knight", prop: "knightNeeded" },
                        { id: "paladin", prop: "paladinNeeded" }, { id: "sorcerer", prop: "sorcererNeeded" }]
                delegate: NoticeCheckBox {
                    objectName: "needed_" + modelData.prop
                    label: qsTrId(modelData.id)
                    checked: page.settings ? page.settings[modelData.prop] : false
                    onToggled: if (page.settings) page.settings[modelData.prop] = checked
                }
            }
        }
        Row {
            spacing: 4
            Text { text: qsTrId("teamfinder_team_size"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTextField {
                id: teamSizeField
                objectName: "teamSizeField"
                width: 40
                maximumLength: 3
                text: page.settings ? page.settings.teamSize : ""
            }
            Text { text: qsTrId("teamfinder_free_slots"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTextField {
                id: freeSlotsField
                objectName: "freeSlotsField"
                width: 40
                maximumLength: 3
                text: page.settings ? page.settings.freeSlots : ""
            }
        }
        Text { text: qsTrId("teamfinder_start_time"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
        TeamStartTimePicker {
            objectName: "startTimePicker"
            manager: page.settings ? page.settings.startTimeManager : null
        }
        Column {
            visible: !page.listed
            spacing: 2
            Text { text: qsTrId("teamfinder_activity_type"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            Row {
                spacing: 2
                Repeater {
                    model: [{ id: "teamfinder_activty_boss", prop: "showBosses" },
                            { id: "teamfinder_activty_hunt", prop: "showHunts" },
                            { id: "teamfinder_activty_quest", prop: "showQuests" },
                            { id: "teamfinder_activty_other", prop: "showOther" }]
                    delegate: NoticeCheckBox {
                        label: qsTrId(modelData.id)
                        checked: page.activities ? page.activities[modelData.prop] : true
                        onToggled: if (page.activities) page.activities[modelData.prop] = checked
                    }
                }
            }
            OrvanTextField {
                id: searchField
                objectName: "activitySearchField"
                width: 200
                placeholderText: qsTrId("search")
                text: page.activities ? page.activities.nameFilter : ""
                onTextEdited: if (page.activities) page.activities.nameFilter = text
            }
            ListView {
                id: activityTable
                objectName: "activityTable"
                width: 350
                height: 150
                clip: true
                currentIndex: -1
                model: page.activities
                onCountChanged: currentIndex = -1
                delegate: Rectangle {
                    objectName: "activityRow_" + index
                    width: activityTable.width
                    height: 18
                    color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                    MouseArea { anchors.fill: parent; onClicked: activityTable.currentIndex = index }
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 20
                        spacing: 4
                        clip: true
                        Text {
                            text: typeName
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.bold: true
                            font.pixelSize: 11
                        }
                        Text {
                            text: name
                            textFormat: Text.PlainText
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 11
                        }
                    }
                    // The narrow alias column.
                    OrvanHelpButton {
                        objectName: "activityAlias_" + index
                        anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
                        visible: alias !== ""
                        text: alias
                    }
                }
            }
            NoticeCheckBox {
                objectName: "includePartyBox"
                label: qsTrId("teamfinder_include_party")
                enabled: page.controller ? page.controller.isInParty : false
                checked: page.settings ? page.settings.includeParty : false
                onToggled: if (page.settings) page.settings.includeParty = checked
            }
        }
        Text {
            objectName: "listedActivity"
            visible: page.listed
            text: qsTrId("teamfinder_activity") + " " + (page.controller ? page.controller.activityName : "")
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 12
        }
        Row {
            spacing: 6
            NoticeButton {
                objectName: "startTeamButton"
                visible: page.hasPremium && !page.listed
                enabled: activityTable.currentIndex >= 0
                opacity: enabled ? 1 : 0.5
                label: qsTrId("teamfinder_start_team")
                onClicked: {
                    page.writeFields()
                    if (page.controller)
                        page.controller.onStartAssembleTeamClicked(activityTable.currentIndex)
                }
            }
            NoticeButton {
                objectName: "updateTeamButton"
                visible: page.hasPremium && page.listed
                label: qsTrId("teamfinder_upate_team_settings")
                onClicked: {
                    page.writeFields()
                    if (page.controller)
                        page.controller.onUpdateTeamSettingsClicked()
                }
            }
            NoticeButton {
                objectName: "unlistTeamButton"
                visible: page.listed
                label: qsTrId("teamfinder_unlist_team")
                onClicked: if (page.controller) page.controller.onUnlistTeamClicked()
            }
            NoticeButton {
                objectName: "getPremiumButton"
                visible: !page.hasPremium
                label: qsTrId("teamfinder_get_premium")
                onClicked: if (page.controller) page.controller.getPremiumClicked()
            }
        }
        Text {
            visible: !page.hasPremium
            text: qsTrId("teamfinder_premium_required")
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
        Text {
            visible: page.listed
            text: qsTrId("info")
            color: OrvanStyle.textColor
            font.bold: true
            font.pixelSize: 12
        }
        Text {
            objectName: "assembleInfoText"
            visible: page.listed
            width: 350
            wrapMode: Text.Wrap
            text: qsTrId("teamfinder_assembleteam_info")
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
        }
    }

    Column {
        anchors { left: settingsArea.right; leftMargin: 8; right: parent.right; top: parent.top; bottom: parent.bottom }
        spacing: 4
        Text { text: qsTrId("teamfinder_team"); color: OrvanStyle.textColor; font.bold: true; font.pixelSize: 12 }
        Text {
            objectName: "compositionText"
            width: parent.width
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 11
            text: !page.members ? "" : qsTrId("teamfinder_composition") + " "
                  + page.members.countDruid + "x " + qsTrId("druid") + ", "
                  + page.members.countKnight + "x " + qsTrId("knight") + ", "
                  + page.members.countPaladin + "x " + qsTrId("paladin") + ", "
                  + page.members.countSorcerer + "x " + qsTrId("sorcerer")
                  + (page.externalMembers > 0 ? ", " + page.externalMembers + "x " + qsTrId("any") : "")
        }
        Row {
            objectName: "statusCounters"
            spacing: 4
            Text {
                objectName: "acceptedCount"
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
                text: !page.members ? "" : qsTrId("teamfinder_status") + " " + page.members.countAccepted
                      + (page.externalMembers > 0 ? "+" + page.externalMembers : "")
                      + (page.teamSizeValue > 0 ? "/" + page.teamSizeValue : "")
            }
            OrvanTeamFinderStatus { status: 3 }
            Text { objectName: "invitedCount"; text: page.members ? page.members.countInvited : ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTeamFinderStatus { status: 2 }
            Text { objectName: "pendingCount"; text: page.members ? page.members.countPending : ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTeamFinderStatus { status: 1 }
            Text { objectName: "rejectedCount"; text: page.members ? page.members.countRejected : ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            OrvanTeamFinderStatus { status: 4 }
        }
        Row {
            objectName: "memberTableHeader"
            spacing: OrvanStyle.tableColumnSpacing
            Repeater {
                model: [{ id: "name", w: 0 }, { id: "level", w: 50 }, { id: "vocation", w: 80 }, { id: "status", w: 60 }]
                delegate: Text {
                    width: modelData.w > 0 ? modelData.w : page.nameColumnWidth
                    text: qsTrId(modelData.id)
                    color: OrvanStyle.textColor
                    font.bold: true
                    font.pixelSize: 11
                }
            }
        }
        ListView {
            id: memberTable
            objectName: "memberTable"
            width: parent.width
            height: parent.height - 100
            clip: true
            model: page.members
            delegate: Rectangle {
                objectName: "memberRow_" + characterId
                width: memberTable.width
                height: 20
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                MouseArea { anchors.fill: parent; onClicked: memberTable.currentIndex = index }
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: OrvanStyle.tableColumnSpacing
                    Row {
                        width: page.nameColumnWidth
                        spacing: 3
                        Text { width: Math.min(implicitWidth, parent.width - 20); text: name; textFormat: Text.PlainText
                               elide: Text.ElideRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                        Image {
                            objectName: "leaderIcon"
                            visible: isLeader
                            source: "/images/icon-leader.png"
                            width: 16
                            height: 16
                            ToolTipArea { text: qsTrId("teamfinder_leader") }
                        }
                    }
                    Text { objectName: "memberLevel"; width: 50; text: level; horizontalAlignment: Text.AlignRight
                           color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    Text { objectName: "memberVocation"; width: 80; text: vocationString; textFormat: Text.PlainText
                           elide: Text.ElideRight; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    Row {
                        width: 60
                        OrvanTeamFinderStatus { status: model.status }
                        Image {
                            objectName: "editMemberButton"
                            source: "/images/icon-edit.png"
                            width: 16
                            height: 16
                            visible: memberTable.currentIndex === index && !isLeader
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (page.controller) page.controller.onEditMemberStatusClicked(characterId, model.status)
                            }
                        }
                    }
                }
            }
            Text {
                objectName: "noTeamText"
                anchors.centerIn: parent
                visible: memberTable.count === 0
                text: qsTrId("teamfinder_no_team")
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 12
            }
        }
    }
}
