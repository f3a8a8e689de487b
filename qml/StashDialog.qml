import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The page of TStashDialogController: the stash's objects in a grid of 15
// columns, filtered by category, buying trader and name, with the free slots,
// the loot-container button and close. A changed filter shows the grid from
// the top; other content changes keep the scroll position.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property int cell: 34
    readonly property int gap: 3
    property bool scrollToTopOnNextChange: false

    function close() {
        if (controller)
            controller.closeButtonClicked()
    }

    width: 15 * (cell + gap) + gap + 2 * margin + 2
    caption: qsTrId("stash_caption")
    spacing: 8
    captionSpacing: spacing
    returnAccepts: false
    onRejected: close()

    Connections {
        target: dialog.controller
        function onDisplaydStashContentChanged() {
            if (dialog.scrollToTopOnNextChange || grid.contentHeight <= grid.height)
                grid.contentY = 0
            dialog.scrollToTopOnNextChange = false
        }
    }

    Timer {
        id: searchTimer
        interval: 250
        onTriggered: {
            dialog.scrollToTopOnNextChange = true
            if (dialog.controller)
                dialog.controller.nameFilter = searchField.text
        }
    }

    Row {
        z: 10
        // Tight enough that the search field shows its whole hint.
        spacing: 4
        ChoiceBox {
            objectName: "categoryBox"
            width: 190
            model: dialog.controller ? dialog.controller.categoryFilterModel : []
            currentIndex: dialog.controller ? dialog.controller.categoryFilterIndex : 0
            onActivated: {
                dialog.scrollToTopOnNextChange = true
                dialog.controller.categoryFilterIndex = index
            }
        }
        ChoiceBox {
            objectName: "traderBox"
            width: 180
            model: dialog.controller ? dialog.controller.traderFilterModel : []
            currentIndex: dialog.controller ? dialog.controller.traderFilterIndex : 0
            onActivated: {
                dialog.scrollToTopOnNextChange = true
                dialog.controller.traderFilterIndex = index
            }
        }
        Text {
            id: searchLabel
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("search") + ":"
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        OrvanTextField {
            id: searchField
            objectName: "searchField"
            // What the two boxes, the label and the clear button leave.
            width: dialog.contentWidth - 190 - 180 - searchLabel.width - 22 - 4 * parent.spacing
            height: 22
            leftPadding: 4
            rightPadding: 4
            font.pixelSize: 12
            placeholderText: qsTrId("type_to_search_placeholder")
            onTextChanged: searchTimer.restart()
        }
        ClearSearchButton {
            tooltipText: qsTrId("clear_search_tooltip")
            onClicked: searchField.text = ""
        }
    }

    Rectangle {
        width: parent.width
        height: Math.floor(dialog.cell * 8.5) + dialog.gap * 9 + 2
        color: OrvanStyle.fieldBackgroundColor
        border.color: OrvanStyle.borderColor
        GridView {
            id: grid
            objectName: "stashGrid"
            anchors.fill: parent
            anchors.margins: 1
            leftMargin: dialog.gap
            topMargin: dialog.gap
            clip: true
            cellWidth: dialog.cell + dialog.gap
            cellHeight: dialog.cell + dialog.gap
            model: dialog.controller ? dialog.controller.stashContent : []
            delegate: ContainerSlot {
                typeID: modelData.displayTypeID
                cumulativeCount: modelData.cumulativeCount
                countString: modelData.countString
                lootvalueImageSourceUnderItem: modelData.lootvalueImageSourceUnderItem
                lootvalueImageSourceOverItem: modelData.lootvalueImageSourceOverItem
                property bool hovered: false
                onEntered: hovered = true
                onExited: hovered = false
                ToolTip.visible: hovered && modelData.tooltipString !== ""
                ToolTip.text: modelData.tooltipString
                onClicked: if (dialog.controller) dialog.controller.slotClicked(modelData.typeID, mouseButton, modifiers)
                // A cell is a button to take objects out: the pointer says so.
                // Taking no buttons, it leaves the clicks to the cell.
                MouseArea {
                    objectName: "stashCellCursor"
                    anchors.fill: parent
                    acceptedButtons: Qt.NoButton
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    Item {
        width: parent.width
        height: 26
        Text {
            objectName: "freeSlots"
            anchors.verticalCenter: parent.verticalCenter
            visible: dialog.controller ? !dialog.controller.hasUnlimitedSize : false
            text: dialog.controller ? qsTrId("stash_free_slots").arg(dialog.controller.freeSlots) : ""
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            NoticeButton {
                objectName: "manageContainersButton"
                label: qsTrId("managecontainer_caption")
                onClicked: if (dialog.controller) dialog.controller.requestOpenManageQuickLootDialog()
            }
            NoticeButton {
                objectName: "closeButton"
                label: qsTrId("close")
                onClicked: dialog.close()
            }
        }
    }
}
