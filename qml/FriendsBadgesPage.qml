import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The social dialog's badges: the account's badges, filtered, each unlocked
// one with its switch for being shown to others. Names and descriptions are
// the server's and shown as plain text.
Item {
    id: page

    property QtObject controller: null
    property alias initialFocusItem: table

    Row {
        id: filterBar
        height: 36
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        Repeater {
            model: [ "friends_badge_filter_all", "friends_badge_filter_locked", "friends_badge_filter_unlocked",
                     "friends_badge_filter_public", "friends_badge_filter_hidden" ]
            RadioButton {
                // The style draws its label in the window text colour, dark on
                // the dialog's dark face.
                palette.windowText: OrvanStyle.lightTextColor
                objectName: "badgeFilter" + index
                text: qsTrId(modelData)
                checked: page.controller ? page.controller.badgeFilter === index : index === 0
                onClicked: {
                    table.positionViewAtBeginning()
                    if (page.controller)
                        page.controller.badgeFilter = index
                }
            }
        }
    }

    Row {
        id: header
        anchors.top: filterBar.bottom
        Repeater {
            model: [ { text: "friends_badge_name_header", width: 270 },
                     { text: "friends_badge_description_header", width: 280 },
                     { text: "friends_badge_visible_header", width: 150 } ]
            Rectangle {
                width: modelData.width
                height: 20
                color: OrvanStyle.buttonColor
                border.color: OrvanStyle.borderColor
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(modelData.text)
                    color: OrvanStyle.textColor
                }
            }
        }
    }

    ListView {
        id: table
        objectName: "badgeTable"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        focus: true
        model: page.controller ? page.controller.badges : null
        delegate: Row {
            width: table.width
            height: 67
            Row {
                width: 270
                height: parent.height
                spacing: 4
                Image {
                    width: 64
                    height: 64
                    anchors.verticalCenter: parent.verticalCenter
                    source: model.isBadgeUnlocked ? model.badgeIcon : "/images/social/friend-badge-locked.png"
                }
                Text {
                    objectName: "badgeName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: model.badgeName
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                }
            }
            Text {
                width: 280
                height: parent.height
                leftPadding: 4
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                text: model.badgeDescription
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
            }
            Item {
                width: 150
                height: parent.height
                NoticeCheckBox {
                    objectName: "showForOthers"
                    anchors.centerIn: parent
                    visible: model.isBadgeUnlocked
                    label: qsTrId("friends_badge_show_for_others")
                    checked: model.isBadgeVisible
                    // The row shows the server's flag until its new list arrives.
                    onToggled: page.controller.updateBadgeVisibility(model.badgeID, checked)
                }
                Text {
                    anchors.centerIn: parent
                    visible: !model.isBadgeUnlocked
                    text: qsTrId("friends_badge_not_unlocked")
                    color: OrvanStyle.textColor
                }
            }
        }
    }
}
