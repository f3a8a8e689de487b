import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/qmlcomponents"

// The page of TManageLootContainerDialogController: per category the loot
// and obtain containers with their open, clear and select buttons; the loot
// list's mode and its objects; premium notes; close.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property bool whitelist: controller ? controller.blackWhiteListType === 1 : false
    readonly property bool premium: controller ? controller.isPremium : false

    function close() {
        if (controller)
            controller.closeButtonClicked()
    }

    width: 700
    caption: qsTrId("managecontainer_caption")
    spacing: 8
    captionSpacing: spacing
    // Return and Enter do nothing here.
    onRejected: close()

    Connections {
        target: dialog.controller
        function onScrollDown() {
            // Twice: the rows differ in height.
            containerList.positionViewAtEnd()
            containerList.positionViewAtEnd()
        }
    }

    component ImageButton: Image {
        id: imageButton
        property url upSource
        property url downSource
        property string tooltip: ""
        property bool enabled: true
        signal clicked()
        width: 20
        height: 20
        opacity: enabled ? 1 : 0.4
        source: buttonArea.pressed ? downSource : upSource
        PointerHoverArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onClicked: if (imageButton.enabled) imageButton.clicked()
        }
        ToolTip.visible: buttonArea.pointerOver && tooltip !== ""
        ToolTip.text: tooltip
    }

    component ContainerChoice: Row {
        id: choice
        property QtObject row
        property bool loot: true
        readonly property bool isSet: row ? (loot ? row.isLootContainerSet : row.isObtainContainerSet) : false
        spacing: 3
        ContainerSlot {
            typeID: choice.row ? (choice.loot ? choice.row.lootContainerAppearanceTypeID
                                              : choice.row.obtainContainerAppearanceTypeID) : 0
            cumulativeCount: 1
            onClicked: {
                if (!choice.isSet)
                    return
                if (choice.loot)
                    choice.row.onOpenLootContainerClicked()
                else
                    choice.row.onOpenObtainContainerClicked()
            }
            onEntered: if (choice.isSet && typeof orvanMouseCursorController !== "undefined" && orvanMouseCursorController)
                           orvanMouseCursorController.setOpenContainer(true)
            onExited: if (typeof orvanMouseCursorController !== "undefined" && orvanMouseCursorController)
                          orvanMouseCursorController.setOpenContainer(false)
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            visible: choice.row && choice.row.isLockedByPremium && !dialog.premium
            source: "/images/premium/icon-banner-premium-16x16.png"
            PointerHoverArea { id: bannerArea; anchors.fill: parent; hoverEnabled: true }
            ToolTip.visible: bannerArea.pointerOver
            ToolTip.text: qsTrId("managecontainer_only_premium_category_tooltip")
        }
        ImageButton {
            anchors.verticalCenter: parent.verticalCenter
            upSource: "/images/button-clear-20x20-up.png"
            downSource: "/images/button-clear-20x20-down.png"
            enabled: choice.isSet
            tooltip: choice.row ? qsTrId("managecontainer_clear_button_tooltip").arg(choice.row.categoryName) : ""
            onClicked: choice.loot ? choice.row.onClearLootContainerClicked() : choice.row.onClearObtainContainerClicked()
        }
        ImageButton {
            anchors.verticalCenter: parent.verticalCenter
            upSource: "/images/button-select-20x20-up.png"
            downSource: "/images/button-select-20x20-down.png"
            tooltip: choice.row ? qsTrId("managecontainer_select_button_tooltip").arg(choice.row.categoryName) : ""
            onClicked: choice.loot ? choice.row.onSelectLootContainerClicked() : choice.row.onSelectObtainContainerClicked()
        }
    }

    Row {
        spacing: 10
        // Left: the category rows.
        Column {
            width: 330
            spacing: 4
            NoticeCheckBox {
                objectName: "fallbackCheckBox"
                label: qsTrId("managecontainer_use_main_backpack_as_fallback")
                checked: dialog.controller ? dialog.controller.useMainBackpackAsFallback : false
                onToggled: if (dialog.controller) dialog.controller.useMainBackpackAsFallback = checked
                PointerHoverArea { id: fallbackArea; anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
                ToolTip.visible: fallbackArea.pointerOver
                ToolTip.text: qsTrId("managecontainer_use_main_backpack_as_fallback_tooltip")
            }
            Row {
                spacing: 4
                Item { width: 110; height: 1 }
                Text { width: 105; text: qsTrId("managecontainer_group_loot"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
                Text { width: 105; text: qsTrId("managecontainer_group_obtain"); color: OrvanStyle.bodyTextColor; font.pixelSize: 11 }
            }
            ListView {
                id: containerList
                objectName: "containerList"
                width: parent.width
                height: 380
                clip: true
                interactive: false
                model: dialog.controller ? dialog.controller.lootContainers : []
                delegate: Rectangle {
                    width: containerList.width
                    height: 38
                    color: index % 2 ? "#22344a" : OrvanStyle.dialogBackgroundColor
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Text {
                            objectName: "categoryName"
                            width: 110
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.categoryName
                            textFormat: Text.PlainText
                            // Two lines fit the row: the longer names wrap rather than lose their end.
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                        ContainerChoice { width: 105; row: modelData; loot: true }
                        ContainerChoice { width: 105; row: modelData; loot: false }
                    }
                }
            }
        }
        // Middle: the list's mode and premium notes.
        Column {
            width: 160
            spacing: 6
            Text {
                width: parent.width
                text: qsTrId("managecontainer_blacklist_whitelist_caption")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: OrvanStyle.textColor
                font.bold: true
                font.pixelSize: 12
            }
            NoticeCheckBox {
                objectName: "blacklistChoice"
                label: qsTrId("managecontainer_blacklist")
                checked: !dialog.whitelist
                onToggled: {
                    itemList.positionViewAtBeginning()
                    dialog.controller.requestLootBlackWhitelistSwitch(0)
                    searchField.text = ""
                }
            }
            NoticeCheckBox {
                objectName: "whitelistChoice"
                label: qsTrId("managecontainer_whitelist")
                checked: dialog.whitelist
                onToggled: {
                    itemList.positionViewAtBeginning()
                    dialog.controller.requestLootBlackWhitelistSwitch(1)
                    searchField.text = ""
                }
            }
            NoticeButton {
                objectName: "clearListButton"
                width: parent.width
                label: qsTrId(dialog.whitelist ? "managecontainer_delete_loot_whitelist"
                                               : "managecontainer_delete_loot_blacklist")
                onClicked: dialog.controller.requestClearItemBlackWhitelist()
            }
            NoticeButton {
                objectName: "addToListButton"
                width: parent.width
                label: qsTrId(dialog.whitelist ? "managecontainer_add_to_loot_whitelist"
                                               : "managecontainer_add_to_loot_blacklist")
                onClicked: dialog.controller.requestAddItemBlackWhitelist()
            }
            Text {
                visible: !dialog.premium
                text: qsTrId("get_premium") + ":"
                textFormat: Text.PlainText
                color: "#ffd060"
                font.pixelSize: 11
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: qsTrId(dialog.premium ? "managecontainer_loot_container_for_premium"
                                            : "managecontainer_loot_container_for_free")
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.RichText
                text: qsTrId(dialog.premium ? "managecontainer_filter_options_for_premium"
                                            : "managecontainer_filter_options_for_free")
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 11
            }
            ImageButton {
                objectName: "getPremiumButton"
                width: 32
                height: 32
                enabled: !dialog.premium
                upSource: dialog.premium ? "/images/dailyreward/icon-have-premium.png"
                                         : "/images/dailyreward/icon-get-premium.png"
                downSource: upSource
                tooltip: qsTrId("get_premium")
                onClicked: dialog.controller.getPremiumClicked()
            }
        }
        // Right: the objects of the active list.
        Column {
            width: dialog.contentWidth - 330 - 160 - 20
            spacing: 6
            OrvanTextField {
                id: searchField
                objectName: "searchField"
                width: parent.width
                height: 22
                font.pixelSize: 12
                placeholderText: qsTrId("type_to_search_placeholder")
                text: dialog.controller ? dialog.controller.filterString : ""
                onTextChanged: if (dialog.controller) dialog.controller.filterString = text
            }
            ListView {
                id: itemList
                objectName: "itemList"
                width: parent.width
                height: 380
                clip: true
                model: dialog.controller ? dialog.controller.listItems : null
                property real keptContentY: 0
                delegate: Rectangle {
                    width: itemList.width
                    height: 38
                    color: index % 2 ? "#22344a" : OrvanStyle.dialogBackgroundColor
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        ContainerSlot {
                            typeID: model.displayTypeID
                            cumulativeCount: 1
                            lootvalueImageSourceUnderItem: model.lootvalueImageSourceUnderItem || ""
                            lootvalueImageSourceOverItem: model.lootvalueImageSourceOverItem || ""
                            onClicked: dialog.controller.showItemDetails(model.displayTypeID)
                        }
                        Text {
                            width: itemList.width - 34 - 20 - 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: model.typeName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                        ImageButton {
                            anchors.verticalCenter: parent.verticalCenter
                            upSource: "/images/button-clear-20x20-up.png"
                            downSource: "/images/button-clear-20x20-down.png"
                            tooltip: qsTrId(dialog.whitelist ? "managecontainer_remove_from_loot_whitelist_button_tooltip"
                                                             : "managecontainer_remove_from_loot_blacklist_button_tooltip")
                            onClicked: dialog.controller.removeItemFromList(model.typeID)
                        }
                    }
                }
                // Rows coming and going keep the scroll position.
                Timer {
                    id: restoreTimer
                    interval: 0
                    onTriggered: itemList.contentY = itemList.keptContentY
                }
                Connections {
                    target: itemList.model
                    ignoreUnknownSignals: true
                    function onRowsAboutToBeInserted() { itemList.keptContentY = itemList.contentY }
                    function onRowsAboutToBeRemoved() { itemList.keptContentY = itemList.contentY }
                    function onRowsInserted() { restoreTimer.restart() }
                    function onRowsRemoved() { restoreTimer.restart() }
                }
            }
        }
    }

    dialogButtons: NoticeButton {
        objectName: "closeButton"
        label: qsTrId("close")
        onClicked: dialog.close()
    }
}
