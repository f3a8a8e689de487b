import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The social dialog's friend list: a filter by friend group over the
// account's friends, each with its main character's outfit, name, title,
// level, vocation, world and group. Names and titles are the server's and
// shown as plain text.
Item {
    id: page

    property QtObject controller: null
    property alias initialFocusItem: table

    function groupCaption(group) {
        switch (group) {
        case 3: return qsTrId("friends_friendgroup_closefriends")
        case 2: return qsTrId("friends_friendgroup_friends")
        case 1: return qsTrId("friends_friendgroup_contacts")
        default: return ""
        }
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
            Repeater {
                model: [
                    { text: "friends_friendlist_show_all_label", value: 0 },
                    { text: "friends_friendlist_show_close_friends_label", value: 1 },
                    { text: "friends_friendlist_show_friends_label", value: 2 },
                    { text: "friends_friendlist_show_contacts_label", value: 3 }
                ]
                RadioButton {
                    // The style draws its label in the window text colour, dark on
                    // the dialog's dark face.
                    palette.windowText: OrvanStyle.lightTextColor
                    objectName: "showFilter" + modelData.value
                    text: qsTrId(modelData.text)
                    checked: page.controller ? page.controller.showFilter === modelData.value : modelData.value === 0
                    onClicked: if (page.controller) page.controller.showFilter = modelData.value
                }
            }
        }
    }

    Row {
        id: header
        anchors.top: filterFrame.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 20
        readonly property int nameWidth: width - 50 - 100 - 100 - 140
        Repeater {
            model: [
                { text: "friends_friendlist_mainchar_name", width: header.nameWidth },
                { text: "level", width: 50 },
                { text: "vocation", width: 100 },
                { text: "friends_account_search_tableview_column_world", width: 100 },
                { text: "friends_friendlist_friendgroup", width: 140 }
            ]
            Rectangle {
                width: modelData.width
                height: header.height
                color: OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(modelData.text)
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
            }
        }
    }

    ListView {
        id: table
        objectName: "friendTable"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        focus: true
        currentIndex: -1
        model: page.controller ? page.controller.friendList : null
        delegate: Rectangle {
            id: row
            width: table.width
            height: 66
            color: ListView.isCurrentItem ? OrvanStyle.highlightColor : "transparent"
            MouseArea {
                anchors.fill: parent
                onClicked: table.currentIndex = index
            }
            Row {
                anchors.fill: parent
                Item {
                    width: header.nameWidth
                    height: parent.height
                    AppearanceInstanceRenderer {
                        id: outfit
                        width: 64
                        height: 64
                        anchors.verticalCenter: parent.verticalCenter
                        center: true
                        shrinkToFit: true
                        appearanceInstances: [
                            OutfitAppearanceInstance {
                                typeid: model.outfitID
                                headColor: model.outfitHeadColor
                                torsoColor: model.outfitTorsoColor
                                legsColor: model.outfitLegsColor
                                detailColor: model.outfitDetailColor
                                firstAddOn: model.outfitFirstAddOn
                                secondAddOn: model.outfitSecondAddOn
                            }
                        ]
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: page.controller.showAccountDetails(model.accountID)
                        }
                    }
                    Column {
                        anchors.left: outfit.right
                        anchors.leftMargin: 4
                        anchors.right: detailsButton.left
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "friendName"
                            width: parent.width
                            text: model.maincharName
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            elide: Text.ElideRight
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.controller.showAccountDetails(model.accountID)
                            }
                        }
                        Text {
                            width: parent.width
                            visible: model.title !== ""
                            text: model.title
                            textFormat: Text.PlainText
                            color: OrvanStyle.accentColor
                            font.pixelSize: 11
                            elide: Text.ElideRight
                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: page.controller.showAccountDetails(model.accountID)
                            }
                        }
                    }
                    Image {
                        id: detailsButton
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        source: "/images/icon-displayresults.png"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.showAccountDetails(model.accountID)
                        }
                    }
                }
                Text {
                    width: 50
                    height: parent.height
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: model.level
                    color: OrvanStyle.textColor
                }
                Text {
                    width: 100
                    height: parent.height
                    leftPadding: 4
                    verticalAlignment: Text.AlignVCenter
                    text: model.vocation
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
                Text {
                    width: 100
                    height: parent.height
                    leftPadding: 4
                    verticalAlignment: Text.AlignVCenter
                    text: model.world
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
                Item {
                    width: 140
                    height: parent.height
                    Text {
                        anchors.left: parent.left
                        anchors.leftMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.groupCaption(model.friendGroup)
                        color: OrvanStyle.textColor
                    }
                    Image {
                        objectName: "editGroupButton"
                        width: 18
                        height: 18
                        anchors.right: parent.right
                        anchors.rightMargin: 4
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.ListView.isCurrentItem
                        source: "/images/icon-edit.png"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.showContextMenuForAccountID(model.accountID)
                        }
                    }
                }
            }
        }
    }
}
