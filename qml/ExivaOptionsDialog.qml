import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The exiva options of TExivaOptionsDialogController: everyone, or the
// selected groups with two whitelists edited as text, one name per line.
// The switches are the controller's working copy; the whitelists are sent
// on apply and shown again as the server answers.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property bool selectedGroups: controller ? !controller.allowEveryone : false

    function apply() {
        if (controller)
            controller.applyButtonClicked(characterList.area.text, guildList.area.text)
    }
    function confirm() {
        apply()
        if (controller)
            controller.closeButtonClicked()
    }
    function replaceText(area, text) {
        area.text = text
        area.cursorPosition = area.length
    }

    width: 450
    caption: qsTrId("exivaoptions_caption")
    separatorAboveButtons: true
    initialFocusItem: dialog
    onAccepted: confirm()
    onRejected: if (controller) controller.closeButtonClicked()

    Connections {
        target: dialog.controller
        function onCharacterWhitelistChanged() { dialog.replaceText(characterList.area, dialog.controller.characterWhitelist) }
        function onGuildWhitelistChanged() { dialog.replaceText(guildList.area, dialog.controller.guildWhitelist) }
    }
    onControllerChanged: showWhitelists()
    Component.onCompleted: showWhitelists()
    function showWhitelists() {
        if (!controller)
            return
        replaceText(characterList.area, controller.characterWhitelist)
        replaceText(guildList.area, controller.guildWhitelist)
    }

    component Whitelist: Rectangle {
        property alias area: textArea
        width: parent.width
        height: 100
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        OrvanTextArea {
            id: textArea
            anchors.fill: parent
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.NoWrap
            color: enabled ? OrvanStyle.textColor : "#a0a0a0"
            font.pixelSize: 12
            // The limit keeps one request well below the message size.
            onTextChanged: if (length > 2200) remove(2200, length)
        }
    }

    NoticeRadioButton {
        objectName: "allowEveryone"
        label: qsTrId("exivaoptions_allow_everyone")
        checked: dialog.controller ? dialog.controller.allowEveryone : false
        onChosen: if (dialog.controller) dialog.controller.allowEveryone = true
    }
    NoticeRadioButton {
        objectName: "allowSelectedGroups"
        label: qsTrId("exivaoptions_allow_selected_groups")
        checked: dialog.selectedGroups
        onChosen: if (dialog.controller) dialog.controller.allowEveryone = false
    }

    Column {
        x: 20
        width: parent.width - 20
        spacing: 6
        enabled: dialog.selectedGroups
        opacity: enabled ? 1 : 0.6

        NoticeCheckBox {
            objectName: "allowGuild"
            label: qsTrId("exivaoptions_allow_guild")
            checked: dialog.controller ? dialog.controller.allowGuild : false
            onToggled: dialog.controller.allowGuild = checked
        }
        NoticeCheckBox {
            objectName: "allowParty"
            label: qsTrId("exivaoptions_allow_party")
            checked: dialog.controller ? dialog.controller.allowParty : false
            onToggled: dialog.controller.allowParty = checked
        }
        NoticeCheckBox {
            objectName: "allowVIPs"
            label: qsTrId("exivaoptions_allow_VIPs")
            checked: dialog.controller ? dialog.controller.allowVIPs : false
            onToggled: dialog.controller.allowVIPs = checked
        }
        NoticeCheckBox {
            id: characterBox
            objectName: "allowCharacterWhitelist"
            label: qsTrId("exivaoptions_allow_characterr_whitelist")
            checked: dialog.controller ? dialog.controller.allowCharacterWhitelist : false
            onToggled: dialog.controller.allowCharacterWhitelist = checked
        }
        Text {
            x: 20
            text: qsTrId("exivaoptions_character_whitelist_caption") + " " + qsTrId("edit_text_one_per_line")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Whitelist {
            id: characterList
            objectName: "characterWhitelist"
            enabled: characterBox.checked
        }
        NoticeCheckBox {
            id: guildBox
            objectName: "allowGuildWhitelist"
            label: qsTrId("exivaoptions_allow_guild_whitelist")
            checked: dialog.controller ? dialog.controller.allowGuildWhitelist : false
            onToggled: dialog.controller.allowGuildWhitelist = checked
        }
        Text {
            x: 20
            text: qsTrId("exivaoptions_guild_whitelist_caption") + " " + qsTrId("edit_text_one_per_line")
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Whitelist {
            id: guildList
            objectName: "guildWhitelist"
            enabled: guildBox.checked
        }
        Text {
            width: parent.width
            text: qsTrId("exivaoptions_allow_guild_war_info")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            highlighted: true
            label: qsTrId("ok")
            onClicked: dialog.confirm()
        },
        NoticeButton {
            objectName: "applyButton"
            label: qsTrId("apply")
            onClicked: dialog.apply()
        },
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.closeButtonClicked()
        }
    ]
}
