import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The imbuing dialog: the item with its three slots and, for the selected
// slot, the imbuement to apply or the one it carries.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property QtObject imbuement: controller ? controller.currentImbuementData : null
    readonly property QtObject existing: controller ? controller.existingImbuement : null
    readonly property bool editing: existing !== null
    readonly property bool placeholder: !editing && imbuement !== null && imbuement.isDummyWhenNoImbuementAvailable
    readonly property real goldBalance: controller ? controller.totalGoldBalance : 0
    property bool ignoreChooserChanges: false
    property string hoverText: ""

    function updateImbuementComboBoxes(categoryIndex, imbuementIndex) {
        ignoreChooserChanges = true
        categoryChooser.currentIndex = categoryIndex
        imbuementChooser.currentIndex = imbuementIndex
        ignoreChooserChanges = false
    }
    function aboutToBeClosed() {
        categoryChooser.popup.close()
        imbuementChooser.popup.close()
    }
    function imbuementSlotSelectionChanged() {
        protectionCharm.checked = false
    }
    function price() {
        if (!imbuement)
            return 0
        return protectionCharm.checked ? imbuement.goldPlusProtectionGoldCost : imbuement.goldCost
    }

    width: 575
    caption: qsTrId("imbuing_dialog_caption")
    onRejected: if (controller) controller.requestClose()
    onAccepted: if (controller) controller.requestClose()

    Text {
        text: qsTrId("imbuing_item_information_caption")
        textFormat: Text.PlainText
        color: OrvanStyle.textColor
        font.bold: true
        font.pixelSize: 13
    }

    Row {
        spacing: 12
        Rectangle {
            width: 66
            height: 66
            color: OrvanStyle.fieldBackgroundColor
            border.color: OrvanStyle.borderColor
            SingleObjecAppearanceInstanceRenderer {
                objectName: "imbuedItem"
                anchors.centerIn: parent
                width: 64
                height: 64
                typeid: dialog.controller ? dialog.controller.imbuedItemObjectID : 0
                cumulativeCount: dialog.controller ? dialog.controller.imbuedItemObjectCount : 0
                liquidType: dialog.controller ? dialog.controller.imbuedItemLiquidType : 0
                hookDirection: dialog.controller ? dialog.controller.imbuedItemHookDirection : 0
                smooth: dialog.controller ? dialog.controller.clientSettingSmoothFiltering : false
            }
            Image {
                objectName: "imbuedItemTier"
                readonly property int tier: dialog.controller ? dialog.controller.imbuedItemObjectUpgradeTier : 0
                visible: tier > 0
                anchors { left: parent.left; bottom: parent.bottom; margins: 3 }
                width: 9
                height: 9
                source: tier > 0 ? "image://upgrade-tiers/" + (tier - 1) : ""
            }
        }
        Column {
            spacing: 6
            Text {
                text: qsTrId("imbuing_select_slot")
                textFormat: Text.PlainText
                color: OrvanStyle.bodyTextColor
                font.pixelSize: 13
            }
            Row {
                spacing: 8
                Repeater {
                    model: dialog.controller ? dialog.controller.imbuementSlots : []
                    delegate: Rectangle {
                        objectName: "slotButton" + index
                        width: 66
                        height: 66
                        color: OrvanStyle.fieldBackgroundColor
                        border.color: modelData.isActiveInUi ? OrvanStyle.accentColor : OrvanStyle.borderColor
                        border.width: modelData.isActiveInUi ? 2 : 1
                        property string frameImage: modelData.isActiveInUi ? "/images/1pixel-down-frame.png"
                                                                           : "/images/1pixel-up-frame.png"
                        Image {
                            anchors.centerIn: parent
                            width: 64
                            height: 64
                            source: modelData.imageSource.startsWith("image:") ? modelData.imageSource : ""
                        }
                        Text {
                            anchors.centerIn: parent
                            visible: !modelData.isAvailableForImbuement
                            text: "\u2715"
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 18
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: dialog.hoverText = qsTrId(modelData.isAvailableForImbuement
                                                                 ? "imbuing_time_available_slot_tooltip"
                                                                 : "imbuing_time_locked_slot_tooltip")
                            onClicked: if (modelData.isAvailableForImbuement && dialog.controller)
                                           dialog.controller.requestSelectImbuementSlot(modelData.slotId)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "slotCaption"
        width: parent.width
        text: dialog.editing ? qsTrId("imbuing_item_existing_slot_caption").arg(dialog.imbuement ? dialog.imbuement.name : "")
                             : qsTrId("imbuing_item_empty_slot_caption")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: OrvanStyle.textColor
        font.bold: true
        font.pixelSize: 13
    }

    Row {
        spacing: 8
        ComboBox {
            id: categoryChooser
            objectName: "categoryChooser"
            width: 200
            enabled: !dialog.editing && !dialog.placeholder
            model: dialog.controller ? dialog.controller.imbuementCategories : []
            onActivated: if (!dialog.ignoreChooserChanges && index >= 0 && dialog.controller) {
                             protectionCharm.checked = false
                             dialog.controller.requestSelectImbuementCategory(index)
                         }
        }
        ComboBox {
            id: imbuementChooser
            objectName: "imbuementChooser"
            width: 260
            enabled: !dialog.editing && !dialog.placeholder
            model: dialog.controller ? dialog.controller.imbuementNamesForCategory : []
            onActivated: if (!dialog.ignoreChooserChanges && index >= 0 && dialog.controller) {
                             protectionCharm.checked = false
                             dialog.controller.requestSelectImbuement(index)
                         }
        }
    }

    Text {
        objectName: "description"
        width: parent.width
        text: dialog.imbuement ? dialog.imbuement.description : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 12
    }

    // The premium requirement: the premium picture while premium is held,
    // else the one without, which opens the store's premium time.
    Image {
        objectName: "premiumRequirement"
        visible: dialog.imbuement !== null && dialog.imbuement.premiumOnly && !dialog.editing
        readonly property bool premium: dialog.controller ? dialog.controller.isPremium : false
        width: 16
        height: 16
        source: premium ? "qrc:/images/imbuing/imbuing-icon-premium.png" : "qrc:/images/imbuing/imbuing-icon-nopremium.png"
        PointerHoverArea {
            anchors.fill: parent
            onPointerOverChanged: if (pointerOver)
                dialog.hoverText = qsTrId(parent.premium ? "imbuing_time_premium_available_tooltip"
                                                         : "imbuing_time_premium_only_tooltip")
            onClicked: if (dialog.controller && !parent.premium)
                           dialog.controller.requestOpenStoreWithPremiumCategory()
        }
    }

    Row {
        spacing: 24
        Column {
            spacing: 4
            Text {
                text: qsTrId(dialog.editing ? "imbuing_time_remaining" : "imbuing_required_materials")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Row {
                objectName: "materials"
                visible: !dialog.editing && !dialog.placeholder
                spacing: 8
                Repeater {
                    model: dialog.imbuement ? dialog.imbuement.astralSources : []
                    delegate: Column {
                        objectName: "material" + index
                        spacing: 2
                        Rectangle {
                            width: 36
                            height: 36
                            color: OrvanStyle.fieldBackgroundColor
                            border.color: OrvanStyle.borderColor
                            SingleObjecAppearanceInstanceRenderer {
                                anchors.centerIn: parent
                                width: 32
                                height: 32
                                typeid: modelData.objectID
                                cumulativeCount: modelData.objectCount
                            }
                            MouseArea {
                                anchors.fill: parent
                                hoverEnabled: true
                                onEntered: if (modelData.resourceString !== "")
                                               dialog.hoverText = qsTrId(modelData.hasEnoughToImbue
                                                                         ? "imbuing_time_resource_available_tooltip"
                                                                         : "imbuing_time_resource_unavailable_tooltip")
                                                                  .arg(modelData.name)
                            }
                        }
                        Text {
                            text: modelData.resourceString
                            textFormat: Text.PlainText
                            color: modelData.hasEnoughToImbue ? OrvanStyle.bodyTextColor : OrvanStyle.warningTextColor
                            font.pixelSize: 11
                        }
                    }
                }
            }
            Column {
                visible: dialog.editing
                spacing: 4
                ProgressBar {
                    objectName: "remainingBar"
                    width: 200
                    value: dialog.existing ? dialog.existing.remainingDurationPercentage : 0
                    HoverHandler {
                        onHoveredChanged: if (hovered) dialog.hoverText = qsTrId("imbuing_time_remaining_tooltip")
                    }
                }
                Text {
                    objectName: "remainingText"
                    text: dialog.existing ? dialog.existing.remainingDuration : ""
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 12
                }
            }
        }
        Column {
            spacing: 4
            Text {
                text: qsTrId(dialog.editing ? "imbuing_remove_imbuement" : "imbuing_success_rate")
                textFormat: Text.PlainText
                color: OrvanStyle.textColor
                font.pixelSize: 12
            }
            Text {
                objectName: "successRate"
                visible: !dialog.editing
                text: protectionCharm.checked ? "100%" : (dialog.imbuement ? dialog.imbuement.successRateString : "")
                textFormat: Text.PlainText
                color: protectionCharm.checked || (dialog.imbuement && dialog.imbuement.successRate >= 1.0)
                       ? OrvanStyle.remainingTimeAlmostNewColor
                       : (dialog.imbuement && dialog.imbuement.successRate <= 0.5 ? OrvanStyle.warningTextColor
                                                                       : OrvanStyle.bodyTextColor)
                font.pixelSize: 13
            }
            // Says what the charm does also while it cannot be used.
            ControlHoverHolder {
                visible: !dialog.editing
                onPointerOverChanged: if (pointerOver) dialog.hoverText = qsTrId("imbuing_protection_charm_tooltip")
                CheckBox {
                    id: protectionCharm
                    objectName: "protectionCharm"
                    // Light text on the dark dialog, as the game window's own check boxes.
                    palette.windowText: OrvanStyle.lightTextColor
                    enabled: dialog.imbuement !== null && dialog.imbuement.successRate < 1.0
                             && dialog.imbuement.protectionGoldCost <= dialog.goldBalance
                    text: dialog.imbuement ? dialog.imbuement.protectionGoldCostString : ""
                    // The charm's own picture: lit while it is used.
                    indicator: Image {
                        objectName: "protectionCharmIcon"
                        x: protectionCharm.leftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        width: 16
                        height: 16
                        source: protectionCharm.checked ? "qrc:/images/imbuing/imbuing-icon-useprotection-active.png"
                                                        : "qrc:/images/imbuing/imbuing-icon-useprotection-disabled.png"
                    }
                }
            }
            // A bare amount of gold: the coin marks it as gold, the hover
            // text says what it pays for.
            Row {
                spacing: 3
                Text {
                    objectName: "price"
                    text: dialog.editing ? (dialog.existing ? dialog.existing.clearingGoldCostString : "")
                                         : (dialog.imbuement ? (protectionCharm.checked ? dialog.imbuement.goldPlusProtectionGoldCostString
                                                                                   : dialog.imbuement.goldCostString) : "")
                    textFormat: Text.PlainText
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 13
                    HoverHandler {
                        onHoveredChanged: if (hovered) dialog.hoverText = qsTrId(dialog.editing ? "imbuing_clear_button_tooltip"
                                                                                                : "imbuing_price_tooltip")
                    }
                }
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dialog.imbuement !== null
                    width: 12
                    height: 12
                    source: "qrc:/images/icon-goldcoin.png"
                }
            }
        }
    }

    Text {
        objectName: "hoverText"
        width: parent.width
        height: 32
        text: dialog.hoverText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: OrvanStyle.bodyTextColor
        font.pixelSize: 11
    }

    Row {
        spacing: 3
        Text {
            objectName: "goldBalance"
            text: Number(dialog.goldBalance).toLocaleString(Qt.locale("en_US"), "f", 0)
            textFormat: Text.PlainText
            color: OrvanStyle.bodyTextColor
            font.pixelSize: 12
            HoverHandler {
                onHoveredChanged: if (hovered) dialog.hoverText = qsTrId("imbuing_gold_balance_tooltip")
            }
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            source: "qrc:/images/icon-goldcoin.png"
        }
    }

    dialogButtons: Row {
        spacing: 8
        // The buttons' hover texts show also while they are disabled.
        ControlHoverHolder {
            visible: !dialog.editing
            onPointerOverChanged: if (pointerOver) dialog.hoverText = qsTrId("imbuing_imbue_button_tooltip")
            NoticeButton {
                id: imbueButton
                objectName: "imbueButton"
                label: qsTrId("imbuing_imbue_button")
                opacity: enabled ? 1.0 : 0.5
                enabled: dialog.imbuement !== null && !dialog.placeholder && dialog.price() <= dialog.goldBalance
                         && (!dialog.imbuement.premiumOnly || (dialog.controller && dialog.controller.isPremium))
                         && dialog.imbuement.enoughAstralSourcesForImbuement
                onClicked: if (enabled && dialog.controller) dialog.controller.requestImbue(protectionCharm.checked)
            }
        }
        ControlHoverHolder {
            visible: dialog.editing
            onPointerOverChanged: if (pointerOver) dialog.hoverText = qsTrId("imbuing_clear_button_tooltip")
            NoticeButton {
                id: clearButton
                objectName: "clearButton"
                label: qsTrId("imbuing_clear_button")
                opacity: enabled ? 1.0 : 0.5
                enabled: dialog.existing !== null && dialog.existing.clearingGoldCost <= dialog.goldBalance
                onClicked: if (enabled && dialog.controller) dialog.controller.requestClearImbuement()
            }
        }
        NoticeButton {
            objectName: "closeButton"
            label: qsTrId("close")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        }
    }
}
