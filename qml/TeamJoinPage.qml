import QtQuick 2.15
import "qrc:/qmlcomponents"

// The team finder's join page (TTeamJoinPageController): the filters over
// the listed teams, the team table and, without premium, the premium note.
// Team, leader and activity names are plain text.
Item {
    id: page
    objectName: "teamJoinPage"

    property QtObject controller: null
    readonly property QtObject teams: controller ? controller.teamsList : null
    readonly property bool hasPremium: controller ? controller.hasPremium : false
    property alias initialFocusItem: searchField
    readonly property bool needsTabNavigation: filterArea.activeFocus
    readonly property var offsets: [{ id: "0min", minutes: 0 }, { id: "15min", minutes: 15 },
                                    { id: "30min", minutes: 30 }, { id: "1h", minutes: 60 },
                                    { id: "2h", minutes: 120 }, { id: "3h", minutes: 180 },
                                    { id: "6h", minutes: 360 }, { id: "12h", minutes: 720 }]

    // The columns stand apart, so that the right-aligned start time does not
    // run into the leader; the activity takes what the others leave.
    readonly property int columnSpacing: OrvanStyle.tableColumnSpacing
    readonly property real activityWidth: table.width - 495 - 6 * columnSpacing

    function offsetIndex(minutes) {
        for (var i = 0; i < offsets.length; ++i) {
            if (offsets[i].minutes === minutes)
                return i
        }
        return 0
    }

    // A compact number or text field of the filters.
    component FilterField: OrvanTextField {
        height: 22
        font.pixelSize: 11
    }
    component FilterCaption: Text {
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }

    // The filters stand in a band above the table, so that the table keeps
    // the dialog's width for its columns.
    Column {
        id: filterArea
        objectName: "teamFilters"
        width: parent.width
        spacing: 4

        Text { text: qsTrId("teamfinder_filter_teams"); color: OrvanStyle.textColor; font.bold: true; font.pixelSize: 12 }
        Row {
            spacing: 18
            Column {
                spacing: 3
                FilterCaption { text: qsTrId("level") }
                FilterField {
                    objectName: "filterLevelField"
                    width: 60
                    maximumLength: 4
                    validator: IntValidator { bottom: 0; top: 9999 }
                    text: page.teams ? page.teams.filterLevel : ""
                    onTextEdited: if (page.teams) page.teams.filterLevel = text
                }
                FilterCaption { text: qsTrId("teamfinder_team_size") }
                Row {
                    spacing: 4
                    FilterField {
                        objectName: "minTeamSizeField"
                        width: 40
                        maximumLength: 3
                        text: page.teams ? page.teams.minTeamSize : ""
                        onTextEdited: if (page.teams) page.teams.minTeamSize = text
                    }
                    FilterField {
                        objectName: "maxTeamSizeField"
                        width: 40
                        maximumLength: 3
                        text: page.teams ? page.teams.maxTeamSize : ""
                        onTextEdited: if (page.teams) page.teams.maxTeamSize = text
                    }
                }
                FilterCaption { text: qsTrId("search") }
                FilterField {
                    id: searchField
                    objectName: "teamSearchField"
                    width: 150
                    text: page.teams ? page.teams.nameFilter : ""
                    onTextEdited: if (page.teams) page.teams.nameFilter = text
                }
            }
            Column {
                spacing: 3
                FilterCaption { text: qsTrId("teamfinder_vocations") }
                Repeater {
                    model: [{ id: "druid", prop: "druidWanted" }, { id: "knight", prop: "knightWanted" },
                            { id: "paladin", prop: "paladinWanted" }, { id: "sorcerer", prop: "sorcererWanted" }]
                    delegate: NoticeCheckBox {
                        objectName: "filter_" + modelData.prop
                        label: qsTrId(modelData.id)
                        checked: page.teams ? page.teams[modelData.prop] : false
                        onToggled: if (page.teams) page.teams[modelData.prop] = checked
                    }
                }
            }
            Column {
                spacing: 3
                FilterCaption { text: qsTrId("teamfinder_activity_type") }
                Repeater {
                    model: [{ id: "teamfinder_activty_boss", prop: "showBosses" },
                            { id: "teamfinder_activty_hunt", prop: "showHunts" },
                            { id: "teamfinder_activty_quest", prop: "showQuests" },
                            { id: "teamfinder_activty_other", prop: "showOther" }]
                    delegate: NoticeCheckBox {
                        objectName: "filter_" + modelData.prop
                        label: qsTrId(modelData.id)
                        checked: page.teams ? page.teams[modelData.prop] : true
                        onToggled: if (page.teams) page.teams[modelData.prop] = checked
                    }
                }
            }
            Column {
                spacing: 3
                FilterCaption { text: qsTrId("teamfinder_start_time") }
                TeamStartTimePicker {
                    objectName: "startTimePicker"
                    manager: page.teams ? page.teams.startTimeManager : null
                }
                Row {
                    spacing: 4
                    FilterCaption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("teamfinder_start_time_offest_prefix") }
                    ChoiceBox {
                        objectName: "jitterChoice"
                        implicitWidth: 70
                        model: page.offsets.map(function (o) { return qsTrId(o.id) })
                        currentIndex: page.offsetIndex(page.teams ? page.teams.jitterTime : 0)
                        onActivated: if (page.teams) page.teams.jitterTime = page.offsets[index].minutes
                    }
                    FilterCaption { anchors.verticalCenter: parent.verticalCenter; text: qsTrId("teamfinder_start_time_offest_sufix") }
                }
            }
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: filterArea.bottom; topMargin: 8; bottom: parent.bottom }
        spacing: 2

        Row {
            objectName: "teamTableHeader"
            spacing: page.columnSpacing
            Repeater {
                model: [{ id: "teamfinder_activity", w: 0 }, { id: "level", w: 80 }, { id: "teamfinder_size", w: 65 },
                        { id: "teamfinder_vocations", w: 100 }, { id: "teamfinder_start_time", w: 90 },
                        { id: "teamfinder_leader", w: 100 }, { id: "status", w: 60 }]
                delegate: Text {
                    width: modelData.w > 0 ? modelData.w : page.activityWidth
                    text: qsTrId(modelData.id)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                    font.bold: true
                }
            }
        }
        ListView {
            id: table
            objectName: "teamTable"
            width: parent.width
            height: parent.height - 60
            clip: true
            model: page.teams
            delegate: Rectangle {
                objectName: "teamRow_" + teamId
                width: table.width
                height: 22
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : (index % 2 ? OrvanStyle.fieldBackgroundColor : "transparent")
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: page.columnSpacing
                    Item {
                        width: page.activityWidth
                        height: 18
                        Row {
                            anchors { left: parent.left; right: aliasHelp.left; verticalCenter: parent.verticalCenter }
                            spacing: 4
                            clip: true
                            Text { text: typeName || ""; textFormat: Text.PlainText; color: OrvanStyle.textColor
                                   font.bold: true; font.pixelSize: 11 }
                            Text { text: name || ""; textFormat: Text.PlainText; color: OrvanStyle.bodyTextColor
                                   font.pixelSize: 11 }
                        }
                        OrvanHelpButton {
                            id: aliasHelp
                            objectName: "teamAlias_" + teamId
                            anchors { right: parent.right; rightMargin: 3; verticalCenter: parent.verticalCenter }
                            visible: (alias || "") !== ""
                            width: visible ? 14 : 0
                            text: alias || ""
                        }
                    }
                    Text { width: 80; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
                           text: levelRange || ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    Text { width: 65; horizontalAlignment: Text.AlignHCenter; textFormat: Text.PlainText
                           text: teamSizeString || ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    Text { width: 100; elide: Text.ElideRight; textFormat: Text.PlainText
                           text: vocationString || ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                    Text {
                        objectName: "startTime_" + teamId
                        width: 90
                        horizontalAlignment: Text.AlignRight
                        textFormat: Text.PlainText
                        text: startTimeString || ""
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 11
                        ToolTipArea { text: startTimeDetailString || "" }
                    }
                    Row {
                        width: 100
                        spacing: 3
                        Text { width: Math.min(implicitWidth, 80); elide: Text.ElideRight; textFormat: Text.PlainText
                               text: leaderName || ""; color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                        Image {
                            objectName: "leaderIcon_" + teamId
                            visible: isLeader === true
                            source: "/images/icon-leader.png"
                            width: 16
                            height: 16
                            ToolTipArea { text: qsTrId("teamfinder_leader") }
                        }
                    }
                    Row {
                        width: 60
                        spacing: 2
                        OrvanTeamFinderStatus { status: model.status !== undefined ? model.status : 0 }
                        Image {
                            objectName: "editTeamButton"
                            source: "/images/icon-edit.png"
                            width: 16
                            height: 16
                            visible: table.currentIndex === index && !isLeader && model.status !== 4
                            MouseArea {
                                anchors.fill: parent
                                onClicked: if (page.controller) page.controller.onJoinLeaveTeamClicked(teamId, model.status)
                            }
                        }
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    z: -1
                    onClicked: table.currentIndex = index
                }
            }
            Column {
                anchors.centerIn: parent
                spacing: 4
                visible: page.teams ? page.teams.numberOfTeams === 0 : true
                Image {
                    objectName: "noPremiumIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !page.hasPremium
                    source: "/images/premium/icon-nopremium.png"
                }
                Text {
                    objectName: "noTeamsText"
                    text: page.hasPremium ? qsTrId("teamfinder_no_teams") : qsTrId("teamfinder_no_teams_no_premium")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                }
            }
        }
        Row {
            visible: !page.hasPremium
            spacing: 8
            Text { text: qsTrId("teamfinder_premium_required"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            NoticeButton {
                objectName: "getPremiumButton"
                label: qsTrId("teamfinder_get_premium")
                onClicked: if (page.controller) page.controller.getPremiumClicked()
            }
        }
    }
}
