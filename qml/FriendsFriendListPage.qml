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

    // The columns, shared by the header and the rows so that each row's
    // cells stand under their headers: the name column takes what the
    // others leave; a header's text is aligned as its column's values.
    readonly property var columns: [
        { text: "friends_friendlist_mainchar_name", width: nameColumnWidth, alignRight: false },
        { text: "level", width: 50, alignRight: true },
        { text: "vocation", width: 100, alignRight: false },
        { text: "friends_account_search_tableview_column_world", width: 100, alignRight: false },
        { text: "friends_friendlist_friendgroup", width: 140, alignRight: false }
    ]
    readonly property int nameColumnWidth: Math.max(0, width - 50 - 100 - 100 - 140)
    readonly property int cellPadding: 4

    function columnWidth(column) {
        return columns[column].width
    }

    Row {
        id: header
        objectName: "friendTableHeader"
        anchors.top: filterFrame.bottom
        anchors.topMargin: 4
        width: parent.width
        height: 20
        Repeater {
            model: page.columns
            Rectangle {
                objectName: "headerCell" + index
                width: page.columnWidth(index)
                height: header.height
                color: OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Text {
                    objectName: "headerText" + index
                    anchors.fill: parent
                    leftPadding: page.cellPadding
                    rightPadding: page.cellPadding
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
                    objectName: "cell0"
                    width: page.columnWidth(0)
                    height: parent.height
                    clip: true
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
                        anchors.rightMargin: page.cellPadding
                        anchors.verticalCenter: parent.verticalCenter
                        source: "/images/icon-displayresults.png"
                        MouseArea {
                            anchors.fill: parent
                            onClicked: page.controller.showAccountDetails(model.accountID)
                        }
                    }
                }
                Text {
                    objectName: "cell1"
                    width: page.columnWidth(1)
                    height: parent.height
                    leftPadding: page.cellPadding
                    rightPadding: page.cellPadding
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignVCenter
                    text: model.level
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "cell2"
                    width: page.columnWidth(2)
                    height: parent.height
                    leftPadding: page.cellPadding
                    rightPadding: page.cellPadding
                    verticalAlignment: Text.AlignVCenter
                    text: model.vocation
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "cell3"
                    width: page.columnWidth(3)
                    height: parent.height
                    leftPadding: page.cellPadding
                    rightPadding: page.cellPadding
                    verticalAlignment: Text.AlignVCenter
                    text: model.world
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    elide: Text.ElideRight
                }
                Item {
                    objectName: "cell4"
                    width: page.columnWidth(4)
                    height: parent.height
                    Text {
                        objectName: "groupText"
                        anchors.left: parent.left
                        anchors.right: editGroupButton.left
                        leftPadding: page.cellPadding
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.groupCaption(model.friendGroup)
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        elide: Text.ElideRight
                    }
                    Image {
                        id: editGroupButton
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
