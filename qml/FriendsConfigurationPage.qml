import QtQuick 2.15
import "qrc:/qmlcomponents"

// The social dialog's visibility settings: one panel per friend group with
// what players of that group may see and do; what everybody may is ticked
// and fixed in every other group.
Item {
    id: page

    property QtObject controller: null
    property alias initialFocusItem: panels

    function groupCaption(group) {
        switch (group) {
        case 3: return qsTrId("friends_friendgroup_closefriends")
        case 2: return qsTrId("friends_friendgroup_friends")
        case 1: return qsTrId("friends_friendgroup_contacts")
        case 0: return qsTrId("friends_friendgroup_nofriends")
        default: return qsTrId("dummy_unknown")
        }
    }

    ListView {
        id: panels
        objectName: "settingPanels"
        anchors.fill: parent
        spacing: 6
        focus: true
        model: page.controller ? page.controller.friendSettings : null
        delegate: Rectangle {
            id: panel
            objectName: "settingPanel" + model.settingType
            width: panels.width
            height: 90
            color: "transparent"
            border.color: OrvanStyle.borderColor

            function send() {
                page.controller.setFriendGroupSetting(model.settingType, characterInfo.checked, accountInfo.checked,
                                                      inspect.checked)
            }

            Column {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 4
                Text {
                    text: page.groupCaption(model.settingType)
                    color: OrvanStyle.textColor
                    font.bold: true
                }
                // The hover text lies beside the box, not in it, so that a
                // box the group may not change still tells what it means.
                Item {
                    width: characterInfo.width
                    height: characterInfo.height
                    NoticeCheckBox {
                        id: characterInfo
                        objectName: "showCharacterInfo"
                        label: qsTrId("friends_show_character_info")
                        checked: model.showCharacterInfo
                        enabled: model.enableShowCharacterInfo
                        opacity: enabled ? 1.0 : 0.5
                        onToggled: panel.send()
                    }
                    ToolTipArea {
                        objectName: "showCharacterInfoToolTip"
                        acceptedButtons: Qt.NoButton
                        text: qsTrId("friends_show_character_info_tooltip")
                    }
                }
                // The hover text lies beside the box, not in it, so that a
                // box the group may not change still tells what it means.
                Item {
                    width: accountInfo.width
                    height: accountInfo.height
                    NoticeCheckBox {
                        id: accountInfo
                        objectName: "showAccountInfo"
                        label: qsTrId("friends_show_account_info")
                        checked: model.showAccountInfo
                        enabled: model.enableShowAccountInfo
                        opacity: enabled ? 1.0 : 0.5
                        onToggled: panel.send()
                    }
                    ToolTipArea {
                        objectName: "showAccountInfoToolTip"
                        acceptedButtons: Qt.NoButton
                        text: qsTrId("friends_show_account_info_tooltip")
                    }
                }
                // The hover text lies beside the box, not in it, so that a
                // box the group may not change still tells what it means.
                Item {
                    width: inspect.width
                    height: inspect.height
                    NoticeCheckBox {
                        id: inspect
                        objectName: "allowInspect"
                        label: qsTrId("friends_allow_inspect")
                        checked: model.allowInspect
                        enabled: model.enableAllowInspect
                        opacity: enabled ? 1.0 : 0.5
                        onToggled: panel.send()
                    }
                    ToolTipArea {
                        objectName: "allowInspectToolTip"
                        acceptedButtons: Qt.NoButton
                        text: qsTrId("friends_allow_inspect_tooltip")
                    }
                }
            }
        }
    }
}
