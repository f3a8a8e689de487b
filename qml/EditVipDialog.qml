import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The edit-VIP dialog of TEditVipDialogController: the character's icon,
// description (at most 128 characters), login notice and groups. Names and
// descriptions are shown as plain text.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property string vipName: ""
    property int vipIconID: 0
    property string vipDescription: ""
    property bool vipNotify: false
    property var vipGroupInfos: []
    readonly property int maximumDescriptionLength: 128
    readonly property int numberOfVipIcons: 11

    function accept() {
        if (controller)
            controller.onOkClicked(vipIconID, description.text, notify.checked)
    }

    width: 285
    caption: qsTrId("edit_vip_caption")
    initialFocusItem: description

    onAccepted: accept()
    onRejected: if (controller) controller.onCancelClicked()

    Text {
        objectName: "vipName"
        width: dialog.contentWidth
        text: dialog.vipName
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        elide: Text.ElideRight
    }
    Rectangle { width: dialog.contentWidth; height: 1; color: OrvanStyle.borderColor }
    Text { text: qsTrId("edit_vip_select_type"); color: OrvanStyle.bodyTextColor }
    Flow {
        width: dialog.contentWidth
        spacing: 2
        Repeater {
            model: dialog.numberOfVipIcons
            Rectangle {
                objectName: "vipIcon" + index
                width: 22
                height: 22
                color: dialog.vipIconID === index ? OrvanStyle.highlightColor : "transparent"
                border.color: OrvanStyle.borderColor
                Image {
                    anchors.centerIn: parent
                    source: "image://vip-icons/" + index
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: dialog.vipIconID = index
                }
            }
        }
    }
    Text { text: qsTrId("edit_vip_description"); color: OrvanStyle.bodyTextColor }
    Rectangle {
        width: dialog.contentWidth
        height: 60
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        OrvanTextArea {
            id: description
            objectName: "description"
            anchors.fill: parent
            color: OrvanStyle.textColor
            font.pixelSize: 12
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: dialog.vipDescription
            Component.onCompleted: cursorPosition = length
            onTextChanged: {
                if (length > dialog.maximumDescriptionLength) {
                    const position = Math.min(cursorPosition, dialog.maximumDescriptionLength)
                    text = text.substring(0, dialog.maximumDescriptionLength)
                    cursorPosition = position
                }
            }
            Keys.onReturnPressed: dialog.accept()
            Keys.onEnterPressed: dialog.accept()
            Keys.onEscapePressed: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    }
    NoticeCheckBox {
        id: notify
        objectName: "notify"
        label: qsTrId("edit_vip_notify_on_login")
        checked: dialog.vipNotify
        onToggled: dialog.vipNotify = checked
    }
    Text {
        text: qsTrId("edit_vip_groups_caption")
        color: OrvanStyle.bodyTextColor
        visible: dialog.vipGroupInfos.length > 0
    }
    Repeater {
        model: dialog.vipGroupInfos
        NoticeCheckBox {
            objectName: "group" + index
            label: modelData.groupName
            checked: modelData.selected
            onToggled: modelData.selected = checked
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            label: qsTrId("ok")
            highlighted: true
            onClicked: dialog.accept()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    ]
}
