import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The hotkeys of the current set in one of three views: the standard
// actions, the action-button triggers or the player's own hotkeys. A click on
// a key cell records a new key for it.
Item {
    id: pageItem

    property QtObject page: null

    Column {
        id: header
        width: parent.width
        spacing: 6

        // The rows wrap where the page is narrower than they are.
        Flow {
            width: parent.width
            spacing: 8
            Row {
                spacing: 8
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("optionsmenu_hotkeys_set")
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 13
                }
                ComboBox {
                    objectName: "hotkeySetNames"
                    width: 200
                    model: pageItem.page ? pageItem.page.hotkeySetNamesModel : []
                    currentIndex: pageItem.page ? pageItem.page.hotkeySetNamesIndex : -1
                    onActivated: if (pageItem.page) pageItem.page.hotkeySetNamesIndex = index
                }
            }
            NoticeButton { label: qsTrId("optionsmenu_hotkeys_add"); onClicked: if (pageItem.page) pageItem.page.requestAddPreset() }
            NoticeButton { label: qsTrId("optionsmenu_hotkeys_rename"); onClicked: if (pageItem.page) pageItem.page.requestRenameCurrentPreset() }
            NoticeButton { label: qsTrId("optionsmenu_hotkeys_clone"); onClicked: if (pageItem.page) pageItem.page.requestCloneCurrentPreset() }
            // The last set stays: removing is offered while there are others.
            NoticeButton {
                objectName: "removeHotkeySetButton"
                enabled: pageItem.page ? pageItem.page.hotkeySetNamesModel.length > 1 : false
                label: qsTrId("optionsmenu_hotkeys_remove")
                onClicked: if (pageItem.page) pageItem.page.requestRemoveCurrentPreset()
            }
        }
        Flow {
            width: parent.width
            spacing: 12
            Row {
                spacing: 12
                OptionsCheck { page: pageItem.page; option: "chatModeOn"; label: qsTrId("optionsmenu_hotkeys_chat_mode_on") }
                OptionsCheck { page: pageItem.page; option: "autoSwitchHotkeyPreset"; label: qsTrId("optionsmenu_hotkeys_auto_switch") }
            }
            TextField {
                objectName: "nameFilter"
                width: 180
                placeholderText: qsTrId("optionsmenu_hotkeys_filter")
                text: pageItem.page ? pageItem.page.nameFilter : ""
                onTextEdited: if (pageItem.page) pageItem.page.nameFilter = text
            }
            NoticeButton {
                objectName: "newCustomHotkeyButton"
                visible: pageItem.page ? pageItem.page.hotkeyMode === HotkeyOptions.CustomHotkeys : false
                label: qsTrId("optionsmenu_hotkeys_new_custom")
                onClicked: if (pageItem.page) pageItem.page.requestAddNewCustomHotkey()
            }
        }
    }

    ListView {
        id: rows
        objectName: "hotkeyRows"
        anchors.top: header.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: pageItem.page ? pageItem.page.hotkeyModel : []
        delegate: Rectangle {
            id: rowItem
            readonly property QtObject row: modelData
            readonly property int rowIndex: index
            width: rows.width
            height: 22
            color: index % 2 ? "#14212f" : OrvanStyle.fieldBackgroundColor
            readonly property bool showsObject: rowItem.row ? rowItem.row.objectID !== 0 : false
            SingleObjecAppearanceInstanceRenderer {
                objectName: "hotkeyRowObject"
                visible: rowItem.showsObject
                x: 2
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                typeid: rowItem.showsObject ? rowItem.row.objectID : 0
                cumulativeCount: rowItem.showsObject ? rowItem.row.objectCount : 1
                liquidType: rowItem.showsObject ? rowItem.row.liquidType : 0
                hookDirection: rowItem.showsObject ? rowItem.row.hookDirection : 0
            }
            Text {
                x: rowItem.showsObject ? 26 : 4
                width: parent.width - 2 * 130 - 12 - x
                anchors.verticalCenter: parent.verticalCenter
                text: rowItem.row ? rowItem.row.descriptionText : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: rowItem.row && rowItem.row.descriptionColor.valid ? rowItem.row.descriptionColor : OrvanStyle.bodyTextColor
                font.pixelSize: 13
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (pageItem.page) pageItem.page.requestEditActionForHotkey(rowItem.rowIndex)
                }
            }
            Repeater {
                model: 2
                delegate: Rectangle {
                    x: rows.width - (2 - index) * 134
                    width: 130
                    height: 20
                    anchors.verticalCenter: parent.verticalCenter
                    color: OrvanStyle.dialogBackgroundColor
                    border.color: OrvanStyle.borderColor
                    Text {
                        anchors.centerIn: parent
                        text: !rowItem.row ? "" : index === 0 ? rowItem.row.firstHotkeyText : rowItem.row.secondHotkeyText
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: if (pageItem.page) pageItem.page.requestEnterNewHotkeyForAction(rowItem.rowIndex, index)
                    }
                }
            }
        }
    }
}
