import QtQuick 2.15
import "qrc:/qmlcomponents"

// The channel list of TOpenChatChannelDialogController: a channel picked in
// the list, or a character named for a private conversation. A name wins
// over a selected row; with neither the dialog is cancelled.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property var channelsModel: []

    function openSelected() {
        if (!controller)
            return
        if (nameField.text.trim().length > 0)
            controller.onOpenPrivateChannelTo(nameField.text.trim())
        else if (list.currentIndex >= 0)
            controller.onOpenChannelFromList(list.currentIndex)
        else
            controller.onCancelClicked()
    }

    width: 320
    caption: qsTrId("openchannel_caption")
    spacing: 8
    captionSpacing: spacing
    initialFocusItem: list

    onAccepted: openSelected()
    onRejected: if (controller) controller.onCancelClicked()

    Text {
        width: parent.width
        text: qsTrId("openchannel_description")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    Rectangle {
        width: parent.width
        height: 180
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        ListView {
            id: list
            objectName: "channelList"
            anchors { fill: parent; margins: 2 }
            clip: true
            model: dialog.channelsModel
            currentIndex: -1
            keyNavigationEnabled: true
            // No row is chosen until the player picks one.
            onCountChanged: currentIndex = -1
            delegate: Rectangle {
                width: list.width
                height: 18
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                Text {
                    objectName: "channelName"
                    anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
                    // Names the server gave: plain text.
                    text: modelData
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 12
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: list.currentIndex = index
                    onDoubleClicked: if (dialog.controller) dialog.controller.onOpenChannelFromList(index)
                }
            }
        }
    }

    Text {
        text: qsTrId("openchannel_private_channel_name")
        textFormat: Text.PlainText
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    Rectangle {
        width: parent.width
        height: 24
        color: OrvanStyle.fieldBackgroundColor
        border.color: nameField.activeFocus ? OrvanStyle.accentColor : OrvanStyle.borderColor
        TextInput {
            id: nameField
            objectName: "privateChannelName"
            anchors { fill: parent; margins: 4 }
            clip: true
            color: OrvanStyle.textColor
            maximumLength: 29
            font.pixelSize: 13
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "openButton"
            label: qsTrId("openchannel_open_button")
            onClicked: dialog.openSelected()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    ]
}
