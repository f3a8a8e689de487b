import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The change of the account's main character, a store purchase: a table of
// the candidates; nothing is preselected.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property var candidates: controller ? controller.mainCharInfos : []
    property string chosenCharacter: ""

    function buy() {
        if (controller && chosenCharacter !== "")
            controller.requestMainCharChange(chosenCharacter)
    }

    width: 650
    caption: qsTrId("maincharacterchange_caption")
    separatorAboveButtons: true

    onAccepted: buy()
    onRejected: if (controller) controller.requestClose()

    Column {
        objectName: "candidateTable"
        visible: dialog.candidates.length > 0
        width: parent.width

        Row {
            id: header
            height: 20
            readonly property var columns: [
                { "title": qsTrId("maincharacterchange_column_character"), "width": parent.width - 150 - 115 - 45 },
                { "title": qsTrId("maincharacterchange_column_world"), "width": 150 },
                { "title": qsTrId("vocation"), "width": 115 },
                { "title": qsTrId("level"), "width": 45 }]
            Repeater {
                model: header.columns
                delegate: Text {
                    width: modelData.width
                    text: modelData.title
                    color: OrvanStyle.accentColor
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
            }
        }
        ListView {
            id: table
            objectName: "candidateList"
            width: parent.width
            height: 200
            clip: true
            model: dialog.candidates
            currentIndex: -1
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
            onModelChanged: {
                currentIndex = -1
                dialog.chosenCharacter = ""
            }
            delegate: Rectangle {
                width: table.width
                height: 20
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                Row {
                    Text { width: header.columns[0].width; text: modelData.characterName; textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12; elide: Text.ElideRight }
                    Text { width: 150; text: modelData.worldName; textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12; elide: Text.ElideRight }
                    Text { width: 115; text: modelData.vocation; textFormat: Text.PlainText; color: OrvanStyle.textColor; font.pixelSize: 12; elide: Text.ElideRight }
                    Text { width: 45; text: modelData.level; color: OrvanStyle.textColor; font.pixelSize: 12 }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        table.currentIndex = index
                        dialog.chosenCharacter = modelData.characterName
                    }
                }
            }
        }
    }

    Text {
        objectName: "noCandidateText"
        visible: dialog.candidates.length === 0
        width: parent.width
        text: qsTrId("maincharacterchange_message_nocharacteravailable")
        wrapMode: Text.Wrap
        color: OrvanStyle.textColor
        font.pixelSize: 13
    }

    dialogButtons: [
        NoticeButton {
            objectName: "buyButton"
            visible: dialog.candidates.length > 0
            enabled: dialog.chosenCharacter !== ""
            highlighted: enabled
            // A store purchase: blue while it can be pressed, grey otherwise.
            blue: enabled
            label: qsTrId("store_buy_now")
            onClicked: dialog.buy()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    ]
}
