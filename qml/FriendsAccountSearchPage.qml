import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog's account search: a character name in, the account's
// online and premium state, last login, loyalty title, public badges and
// characters out, with the invitation and blacklist buttons. A clicked
// character opens its character information in place of the search.
Item {
    id: page

    property QtObject controller: null
    property alias initialFocusItem: searchField
    readonly property bool loading: controller ? controller.showLoadingComponent : false
    readonly property bool emptyView: controller ? (controller.showEmptyTab || controller.showNoResultsFound) : true
    readonly property bool canSearch: !loading && searchField.text.length >= 2

    function search() {
        if (page.canSearch && page.controller)
            page.controller.onClickedSearchForCharacter(searchField.text)
    }

    // The clicked character's information, until the social dialog's back
    // button (or an error) returns to the search.
    Loader {
        objectName: "characterInfoLoader"
        anchors.fill: parent
        active: page.controller !== null && page.controller.showCharacterInfo
        source: "CharacterInfoDialog.qml"
        onLoaded: item.controller = page.controller.characterInfoDialogController
    }

    Item {
        id: searchView
        anchors.fill: parent
        visible: !(page.controller && page.controller.showCharacterInfo)

        Row {
            id: searchRow
            spacing: 6
            height: 26
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("friends_account_search_search_description")
                color: OrvanStyle.textColor
            }
            OrvanTextField {
                id: searchField
                objectName: "searchField"
                width: 200
                maximumLength: 29
                placeholderText: qsTrId("type_to_search_placeholder")
                focus: searchView.visible
                Keys.onReturnPressed: page.search()
                Keys.onEnterPressed: page.search()
            }
            Image {
                objectName: "searchButton"
                anchors.verticalCenter: parent.verticalCenter
                source: "/images/icon-search.png"
                opacity: page.canSearch ? 1.0 : 0.4
                MouseArea {
                    anchors.fill: parent
                    enabled: page.canSearch
                    onClicked: page.search()
                }
            }
        }

        Item {
            anchors.top: searchRow.bottom
            anchors.topMargin: 8
            anchors.bottom: parent.bottom
            width: parent.width
            visible: page.loading || page.emptyView

            Image {
                anchors.centerIn: parent
                visible: page.loading
                source: "/images/dynamic/dynamic-image-loading.png"
            }
            Text {
                objectName: "emptyText"
                anchors.centerIn: parent
                visible: !page.loading
                text: page.controller && page.controller.showNoResultsFound ? qsTrId("noresults")
                                                                           : qsTrId("friends_account_search_explanation")
                color: OrvanStyle.textColor
                width: parent.width - 20
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }

        Column {
            id: resultView
            anchors.top: searchRow.bottom
            anchors.topMargin: 8
            width: parent.width
            spacing: 6
            visible: !page.loading && !page.emptyView

            Column {
                objectName: "accountBox"
                visible: page.controller ? page.controller.showAccountInfo : false
                spacing: 2
                Row {
                    spacing: 4
                    Text { text: qsTrId("friends_account_search_onlinestatus"); color: OrvanStyle.textColor }
                    Text {
                        objectName: "onlineStatus"
                        text: page.controller && page.controller.isOnline
                              ? qsTrId("friends_account_search_onlinestatus_online")
                              : qsTrId("friends_account_search_onlinestatus_offline")
                        color: page.controller && page.controller.isOnline ? OrvanStyle.vipOnlineColor
                                                                          : OrvanStyle.vipOfflineColor
                    }
                }
                Row {
                    spacing: 4
                    visible: !(page.controller && page.controller.isOnline)
                    Text { text: qsTrId("friends_account_search_last_game_login"); color: OrvanStyle.textColor }
                    Text { text: page.controller ? page.controller.lastGameLogin : ""; color: OrvanStyle.textColor }
                }
                Row {
                    spacing: 4
                    Text { text: qsTrId("friends_account_search_accountstatus"); color: OrvanStyle.textColor }
                    Text {
                        text: page.controller && page.controller.isPremium
                              ? qsTrId("friends_account_search_accountstatus_premium")
                              : qsTrId("friends_account_search_accountstatus_free")
                        color: OrvanStyle.textColor
                    }
                }
                Text {
                    visible: text !== ""
                    text: page.controller ? page.controller.loyaltyTitle : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                }
                ListView {
                    width: resultView.width
                    height: 36
                    orientation: ListView.Horizontal
                    spacing: 4
                    model: page.controller && page.controller.accountBadgeList
                           ? page.controller.accountBadgeList.accountBadgesModel : null
                    delegate: Image {
                        width: 32
                        height: 32
                        source: model.badgeIcon
                        ToolTip.text: TextHelper.escapedForMarkup(model.badgeName)
                        ToolTip.visible: badgeHover.pointerOver
                        PointerHoverArea { id: badgeHover; anchors.fill: parent; hoverEnabled: true }
                    }
                }
            }

            // The character table's header; its cells are as wide as the
            // row's: outfit and name, level, vocation, world.
            Row {
                id: characterHeader
                objectName: "characterTableHeader"
                width: resultView.width
                height: 20
                Repeater {
                    model: [
                        { text: "friends_account_search_tableview_column_characters",
                          width: Math.max(0, characterHeader.width - 250), alignRight: false },
                        { text: "level", width: 50, alignRight: true },
                        { text: "vocation", width: 100, alignRight: false },
                        { text: "friends_account_search_tableview_column_world", width: 100, alignRight: false }
                    ]
                    Rectangle {
                        width: modelData.width
                        height: characterHeader.height
                        color: OrvanStyle.buttonColor
                        border.color: OrvanStyle.borderColor
                        Text {
                            objectName: "characterHeaderText" + index
                            anchors.fill: parent
                            leftPadding: 4
                            rightPadding: 4
                            horizontalAlignment: modelData.alignRight ? Text.AlignRight : Text.AlignLeft
                            verticalAlignment: Text.AlignVCenter
                            text: qsTrId(modelData.text)
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            ListView {
                id: characters
                objectName: "characterTable"
                width: resultView.width
                height: 66 * 3
                clip: true
                model: page.controller && page.controller.accountCharacterList
                       ? page.controller.accountCharacterList.accountCharactersModel : null
                delegate: Row {
                    width: characters.width
                    height: 66
                    AppearanceInstanceRenderer {
                        width: 64
                        height: 64
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: model.outfitID
                                headColor: model.headColor
                                torsoColor: model.torsoColor
                                legsColor: model.legsColor
                                detailColor: model.detailColor
                                firstAddOn: model.addon1
                                secondAddOn: model.addon2
                            }
                        ]
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.controller.openCyclopediaCharacterInfo(model.characterID)
                        }
                    }
                    Column {
                        width: characters.width - 64 - 250
                        anchors.verticalCenter: parent.verticalCenter
                        Row {
                            spacing: 4
                            Text {
                                objectName: "characterName"
                                text: model.characterName
                                textFormat: Text.PlainText
                                color: model.isOnline ? OrvanStyle.vipOnlineColor : OrvanStyle.textColor
                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.controller.openCyclopediaCharacterInfo(model.characterID)
                                }
                            }
                            Image {
                                objectName: "mainCharacterMark"
                                visible: model.isMainCharacter
                                source: "/images/maincharacter.png"
                                ToolTipArea {
                                    objectName: "mainCharacterToolTip"
                                    acceptedButtons: Qt.NoButton
                                    text: qsTrId("friends_account_search_tooltip_maincharacter")
                                }
                            }
                        }
                        Text {
                            visible: model.characterTitle !== ""
                            text: model.characterTitle
                            textFormat: Text.PlainText
                            color: OrvanStyle.accentColor
                            font.pixelSize: 11
                        }
                    }
                    Text { width: 50; horizontalAlignment: Text.AlignRight; text: model.level; color: OrvanStyle.textColor }
                    Text { width: 100; leftPadding: 4; text: model.vocation; textFormat: Text.PlainText; color: OrvanStyle.textColor }
                    Text { width: 100; leftPadding: 4; text: model.world; textFormat: Text.PlainText; color: OrvanStyle.textColor }
                }
            }

            Row {
                id: searchButtons
                spacing: 8
                readonly property bool allowed: page.controller !== null && !page.controller.disableButtonsAfterClick
                                                && page.controller.hasMainCharacter && !page.loading && !page.emptyView
                                                && !page.controller.isFriendOrInvited && !page.controller.isOnBlacklist
                // Says what an invitation does, also while the button is disabled.
                ControlHoverHolder {
                    objectName: "inviteButtonHolder"
                    tooltip: qsTrId("friends_account_search_button_friendinvite_tooltip")
                    tooltipDelay: 500
                    NoticeButton {
                        objectName: "inviteButton"
                        label: qsTrId("friends_account_search_button_friendinvite")
                        enabled: searchButtons.allowed
                        opacity: enabled ? 1.0 : 0.5
                        onClicked: page.controller.onClickedInviteAsFriend()
                    }
                }
                NoticeButton {
                    objectName: "blacklistButton"
                    label: qsTrId("friends_account_search_button_blacklist")
                    enabled: parent.allowed
                    opacity: enabled ? 1.0 : 0.5
                    onClicked: page.controller.onClickedSetOnBlacklist()
                }
            }
        }
    }
}
