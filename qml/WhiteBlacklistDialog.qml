import QtQuick 2.15
import QtQuick.Layouts 1.15
import "qrc:/qmlcomponents"

// The white and black lists of TWhiteBlacklistDialogController: two name
// tables with their switches. Everything is a copy until OK.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    property var blacklistSource: []
    property var whitelistSource: []

    function accept() {
        // A row being edited stores its text when it loses the focus.
        dialog.forceActiveFocus()
        if (controller)
            controller.onOkClicked()
    }

    width: 570
    caption: qsTrId("white_black_list_caption")
    spacing: 8
    captionSpacing: spacing

    onAccepted: accept()
    onRejected: if (controller) controller.onCancelClicked()

    Row {
        width: parent.width
        spacing: 12
        Repeater {
            model: [
                { black: true },
                { black: false }
            ]
            delegate: Column {
                id: side
                readonly property bool black: modelData.black
                width: (dialog.contentWidth - 12) / 2
                spacing: 4
                NoticeCheckBox {
                    objectName: side.black ? "blacklistActive" : "whitelistActive"
                    label: qsTrId(side.black ? "activate_blacklist_list" : "activate_whitelist_list")
                    checked: dialog.controller ? (side.black ? dialog.controller.blacklistActive
                                                             : dialog.controller.whitelistActive) : false
                    onToggled: {
                        if (side.black) dialog.controller.blacklistActive = checked
                        else dialog.controller.whitelistActive = checked
                    }
                }
                Text {
                    text: qsTrId(side.black ? "blacklist_cpation" : "whitelist_cpation")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                }
                OrvanWhiteBlacklistTableView {
                    id: table
                    objectName: side.black ? "blacklistTable" : "whitelistTable"
                    width: parent.width
                    height: 115
                    rows: side.black ? dialog.blacklistSource : dialog.whitelistSource
                    permanentColor: side.black ? "#F75F5F" : "#5FF75F"
                }
                NoticeCheckBox {
                    objectName: side.black ? "ignorePermanently" : "allowPermanently"
                    label: qsTrId(side.black ? "ignore_permanently" : "allow_permanently")
                    enabled: table.currentRow !== null
                    checked: table.currentRow ? table.currentRow.permanently : false
                    onToggled: if (table.currentRow) table.currentRow.permanently = checked
                }
                Row {
                    spacing: 6
                    NoticeButton {
                        objectName: side.black ? "blacklistAdd" : "whitelistAdd"
                        label: qsTrId("add")
                        onClicked: {
                            table.addingRow = true
                            if (side.black) dialog.controller.addNewBlacklistEntry()
                            else dialog.controller.addNewWhitelistEntry()
                            table.currentIndex = table.rows.length - 1
                            table.addingRow = false
                        }
                    }
                    NoticeButton {
                        objectName: side.black ? "blacklistDelete" : "whitelistDelete"
                        label: qsTrId("delete")
                        onClicked: {
                            var row = table.currentIndex
                            table.currentIndex = -1
                            if (side.black) dialog.controller.removeEntryAtIndexFromBlacklist(row)
                            else dialog.controller.removeEntryAtIndexFromWhitelist(row)
                        }
                    }
                }
                Text {
                    text: qsTrId(side.black ? "gloabl_blacklisting_settings" : "gloabl_whitelisting_settings")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                }
                NoticeCheckBox {
                    objectName: side.black ? "ignoreYelling" : "allowVips"
                    label: qsTrId(side.black ? "ignore_yelling" : "allow_vip_messages")
                    checked: dialog.controller ? (side.black ? dialog.controller.ignoreYelling
                                                             : dialog.controller.allowVips) : false
                    onToggled: {
                        if (side.black) dialog.controller.ignoreYelling = checked
                        else dialog.controller.allowVips = checked
                    }
                }
                NoticeCheckBox {
                    objectName: "ignorePrivateMessages"
                    visible: side.black
                    label: qsTrId("ignore_private_messages")
                    checked: dialog.controller ? dialog.controller.ignorePrivateMessages : false
                    onToggled: dialog.controller.ignorePrivateMessages = checked
                }
            }
        }
    }

    dialogButtons: [
        NoticeButton {
            objectName: "okButton"
            label: qsTrId("ok")
            onClicked: dialog.accept()
        },
        NoticeButton {
            objectName: "cancelButton"
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.onCancelClicked()
        }
    ]
}
