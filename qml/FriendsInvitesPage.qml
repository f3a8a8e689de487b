import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The social dialog's invitations and blacklist: the received invitations,
// the sent ones or the blacklist, one at a time, each row with its menu
// button while selected. Names and titles are shown as plain text.
Item {
    id: page

    property QtObject controller: null
    property alias initialFocusItem: invitesTable
    readonly property int shown: controller ? controller.shownListType : 0

    function countOf(model) {
        return model ? model.count : 0
    }

    Rectangle {
        id: filterFrame
        width: parent.width
        height: 36
        color: "transparent"
        border.color: OrvanStyle.borderColor

        Row {
            anchors.centerIn: parent
            spacing: 12
            RadioButton {
                // The style draws its label in the window text colour, dark on
                // the dialog's dark face.
                palette.windowText: OrvanStyle.lightTextColor
                objectName: "showReceived"
                text: qsTrId("friends_received_invites_header").arg(
                          page.countOf(page.controller ? page.controller.receivedInvites : null))
                checked: page.shown === 0
                onClicked: if (page.controller) page.controller.shownListType = 0
            }
            RadioButton {
                // The style draws its label in the window text colour, dark on
                // the dialog's dark face.
                palette.windowText: OrvanStyle.lightTextColor
                objectName: "showSent"
                text: qsTrId("friends_sent_invites_header").arg(
                          page.countOf(page.controller ? page.controller.sentInvites : null))
                checked: page.shown === 1
                onClicked: if (page.controller) page.controller.shownListType = 1
            }
            RadioButton {
                // The style draws its label in the window text colour, dark on
                // the dialog's dark face.
                palette.windowText: OrvanStyle.lightTextColor
                objectName: "showBlacklist"
                text: qsTrId("friends_blacklist_header").arg(
                          page.countOf(page.controller ? page.controller.blacklist : null))
                checked: page.shown === 2
                onClicked: if (page.controller) page.controller.shownListType = 2
            }
        }
    }

    component HeaderCell: Rectangle {
        property string textId
        height: 20
        color: OrvanStyle.buttonColor
        border.color: OrvanStyle.borderColor
        Text {
            anchors.fill: parent
            anchors.leftMargin: 4
            verticalAlignment: Text.AlignVCenter
            text: qsTrId(parent.textId)
            color: OrvanStyle.textColor
            elide: Text.ElideRight
        }
    }

    component EditButton: Image {
        width: 18
        height: 18
        source: "/images/icon-edit.png"
        signal clicked()
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    Item {
        anchors.top: filterFrame.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.shown !== 2

        Row {
            id: invitesHeader
            width: parent.width
            HeaderCell { width: 290; textId: "friends_invites_mainchar_name" }
            HeaderCell { width: 260; textId: "friends_invites_inviter_name" }
            HeaderCell { width: invitesHeader.width - 550; textId: "date_column_header" }
        }

        ListView {
            id: invitesTable
            objectName: "invitesTable"
            anchors.top: invitesHeader.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            focus: true
            currentIndex: -1
            model: page.controller ? (page.shown === 1 ? page.controller.sentInvites : page.controller.receivedInvites)
                                   : null
            delegate: Rectangle {
                id: inviteRow
                width: invitesTable.width
                height: 40
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                MouseArea {
                    anchors.fill: parent
                    onClicked: invitesTable.currentIndex = index
                }
                Row {
                    anchors.fill: parent
                    Item {
                        width: 290
                        height: parent.height
                        Column {
                            anchors.left: parent.left
                            anchors.leftMargin: 4
                            anchors.right: inviteEdit.left
                            anchors.verticalCenter: parent.verticalCenter
                            Text {
                                visible: model.title !== ""
                                text: model.title
                                textFormat: Text.PlainText
                                color: OrvanStyle.accentColor
                                font.pixelSize: 11
                            }
                            Text {
                                objectName: "inviteName"
                                text: model.maincharName
                                textFormat: Text.PlainText
                                color: OrvanStyle.textColor
                            }
                        }
                        EditButton {
                            id: inviteEdit
                            objectName: "inviteMenuButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: inviteRow.ListView.isCurrentItem
                            onClicked: {
                                if (page.shown === 1)
                                    page.controller.showContextMenuForSentInvite(model.accountID)
                                else
                                    page.controller.showContextMenuForReceivedInvite(model.accountID)
                            }
                        }
                    }
                    Text {
                        width: 260
                        height: parent.height
                        leftPadding: 4
                        verticalAlignment: Text.AlignVCenter
                        text: model.inviterName
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                    }
                    Text {
                        height: parent.height
                        leftPadding: 4
                        verticalAlignment: Text.AlignVCenter
                        text: model.inviteDate
                        color: OrvanStyle.textColor
                    }
                }
            }
        }
    }

    Item {
        anchors.top: filterFrame.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.shown === 2

        Row {
            id: blacklistHeader
            width: parent.width
            HeaderCell { width: 480; textId: "friends_invites_mainchar_name" }
            HeaderCell { width: blacklistHeader.width - 480; textId: "friends_blacklist_date" }
        }

        ListView {
            id: blacklistTable
            objectName: "blacklistTable"
            anchors.top: blacklistHeader.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            currentIndex: -1
            model: page.controller ? page.controller.blacklist : null
            delegate: Rectangle {
                id: blacklistRow
                width: blacklistTable.width
                height: 30
                color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
                MouseArea {
                    anchors.fill: parent
                    onClicked: blacklistTable.currentIndex = index
                }
                Row {
                    anchors.fill: parent
                    Item {
                        width: 480
                        height: parent.height
                        Text {
                            anchors.left: parent.left
                            anchors.leftMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.maincharName
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                        }
                        EditButton {
                            objectName: "blacklistMenuButton"
                            anchors.right: parent.right
                            anchors.rightMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: blacklistRow.ListView.isCurrentItem
                            onClicked: page.controller.showContextMenuForBlacklistedAccount(model.accountID)
                        }
                    }
                    Text {
                        height: parent.height
                        leftPadding: 4
                        verticalAlignment: Text.AlignVCenter
                        text: model.blacklistDate
                        color: OrvanStyle.textColor
                    }
                }
            }
        }
    }
}
