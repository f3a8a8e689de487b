import QtQuick 2.15
import "qrc:/qmlcomponents"

// The quest log of TQuestLogController: the quest lines, and in the state
// "QUESTLINE" the missions of the opened line with the selected mission's
// description and whether the quest tracker shows it. Names and
// descriptions from the server are plain text.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property var lines: controller ? controller.questLines : []
    readonly property var parts: controller ? controller.selectedQuestLineParts : []
    // Set from the opened line before its page shows.
    property string titleText: ""

    function openLine(index) {
        if (!controller || index < 0 || index >= lines.length)
            return
        var line = lines[index]
        titleText = line.questLineName
        partList.currentIndex = -1
        descriptionText.text = ""
        controller.questLineDetailsRequest(line.questLineID)
        dialog.state = "QUESTLINE"
    }
    function goBack() {
        if (dialog.state === "QUESTLINE")
            dialog.state = ""
        else if (controller)
            controller.closeButtonPressed()
    }
    function selectPart(index) {
        partList.currentIndex = index
        if (!controller || index < 0 || index >= parts.length)
            return
        descriptionText.text = parts[index].description
        controller.selectedQuestflag(parts[index].questflagID)
    }

    width: 330
    caption: dialog.state === "QUESTLINE" ? qsTrId("quest_line_caption") : qsTrId("quest_log_caption")
    separatorAboveButtons: true
    returnAccepts: false
    initialFocusItem: lineList
    onRejected: goBack()

    Item {
        width: parent.width
        height: 360

        DialogList {
            id: lineList
            objectName: "questLineList"
            visible: dialog.state === ""
            focus: visible
            anchors.fill: parent
            model: dialog.lines.map(function (line) { return line.displayText })
            onActivated: activateTimer.restart()
            Keys.onReturnPressed: if (currentIndex >= 0) activateTimer.restart()
            Keys.onEnterPressed: if (currentIndex >= 0) activateTimer.restart()
            Keys.onUpPressed: if (currentIndex > 0) currentIndex--
            Keys.onDownPressed: if (currentIndex + 1 < dialog.lines.length) currentIndex++
        }
        Timer {
            id: activateTimer
            interval: 1
            onTriggered: dialog.openLine(lineList.currentIndex)
        }

        Column {
            visible: dialog.state === "QUESTLINE"
            anchors.fill: parent
            spacing: 6

            Text {
                objectName: "questLineTitle"
                width: parent.width
                text: dialog.titleText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: OrvanStyle.textColor
                font.pixelSize: 13
                font.bold: true
            }
            DialogList {
                id: partList
                objectName: "missionList"
                width: parent.width
                height: 150
                model: dialog.parts.map(function (part) { return part.name })
                onCurrentIndexChanged: dialog.selectPart(currentIndex)
            }
            Rectangle {
                width: parent.width
                height: 130
                color: OrvanStyle.fieldBackgroundColor
                border.color: OrvanStyle.borderColor
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 4
                    clip: true
                    contentHeight: descriptionText.implicitHeight
                    Text {
                        id: descriptionText
                        objectName: "missionDescription"
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: OrvanStyle.bodyTextColor
                        font.pixelSize: 12
                    }
                }
            }
            Row {
                spacing: 8
                NoticeCheckBox {
                    id: trackBox
                    objectName: "trackCheckBox"
                    label: qsTrId("quest_tracker_show_in_quest_tracker")
                    checked: dialog.controller ? dialog.controller.isTracked : false
                    enabled: partList.currentIndex >= 0
                             && dialog.controller !== null
                             && (dialog.controller.canTrackAdditionalQuestflags || checked)
                    opacity: enabled ? 1 : 0.5
                    // The player's change goes to the server; the box then
                    // follows the tracked state again.
                    onToggled: if (dialog.controller) dialog.controller.setTrackingOfQuestflag(checked)
                }
                Text {
                    objectName: "trackLimitHelp"
                    visible: !trackBox.enabled && partList.currentIndex >= 0
                    text: "?"
                    color: OrvanStyle.accentColor
                    font.pixelSize: 13
                    font.bold: true
                    ToolTipArea {
                        anchors.fill: parent
                        text: qsTrId("iteminfo_maximum_number_of_tracked_items")
                    }
                }
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "openQuestTrackerButton"
            label: qsTrId("quest_log_open_quest_tracker")
            onClicked: if (dialog.controller) dialog.controller.questTrackerButtonPressed()
        },
        NoticeButton {
            objectName: "showButton"
            visible: dialog.state === ""
            enabled: lineList.currentIndex >= 0
            opacity: enabled ? 1 : 0.5
            label: qsTrId("show")
            // Narrow enough that the tracker button's caption fits the
            // dialog's 330 pixels beside them.
            width: 64
            onClicked: dialog.openLine(lineList.currentIndex)
        },
        NoticeButton {
            objectName: "closeButton"
            label: dialog.state === "QUESTLINE" ? qsTrId("back") : qsTrId("close")
            width: 64
            onClicked: dialog.goBack()
        }
    ]

    states: [
        State { name: "QUESTLINE" }
    ]
}
