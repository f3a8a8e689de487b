import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// Putting the own character up for auction, in three steps: the sell
// conditions, the configuration (bid, end, up to four items and five
// highlights) and the confirmation with the server's check.
OrvanDialogFrame {
    id: dialog

    property QtObject controller: null
    readonly property QtObject config: controller ? controller.auctionConfiguration : null
    readonly property QtObject character: controller ? controller.characterData : null
    property int step: CharacterTradeEnums.Conditions
    property int subState: CharacterTradeEnums.None

    readonly property bool bidAcceptable: bidField.acceptableInput
    readonly property bool nextEnabled: {
        if (!controller)
            return false
        if (step === CharacterTradeEnums.Conditions)
            return !controller.hasUnfulfilledConditions
        if (step === CharacterTradeEnums.Configuration)
            return bidAcceptable
        return !controller.hasConfirmationError && bidAcceptable
    }

    function enterStep(newStep) {
        step = newStep
        subState = CharacterTradeEnums.None
    }
    function commitBid() {
        if (config && bidField.acceptableInput)
            config.minimumBid = parseInt(bidField.text)
        bidField.text = config ? config.minimumBid : ""
        dialog.forceActiveFocus()
    }
    function previous() {
        if (step === CharacterTradeEnums.Configuration) {
            commitBid()
            enterStep(CharacterTradeEnums.Conditions)
            controller.requestConditions()
        } else if (step === CharacterTradeEnums.Confirmation) {
            enterStep(CharacterTradeEnums.Configuration)
        }
    }
    function next() {
        if (!nextEnabled)
            return
        if (step === CharacterTradeEnums.Conditions) {
            enterStep(CharacterTradeEnums.Configuration)
        } else if (step === CharacterTradeEnums.Configuration) {
            commitBid()
            controller.requestCheckConfiguration()
            enterStep(CharacterTradeEnums.Confirmation)
        } else {
            controller.requestConfirmConfiguration()
        }
    }
    function openPicker(state) {
        if (subState !== CharacterTradeEnums.None)
            return
        if (state === CharacterTradeEnums.Highlights)
            controller.highlightsModel.filterString = ""
        if (state === CharacterTradeEnums.Items)
            controller.itemsModel.filterString = ""
        pickedHighlight = -1
        pickedItem = 0
        pickedTier = 0
        pickedEnd = config ? config.auctionEndTimestamp : 0
        subState = state
    }
    property int pickedHighlight: -1
    property int pickedItem: 0
    property int pickedTier: 0
    property int pickedEnd: 0
    function acceptPicker() {
        if (subState === CharacterTradeEnums.Highlights && pickedHighlight > -1)
            controller.addHighlight(pickedHighlight)
        else if (subState === CharacterTradeEnums.Items && pickedItem > 0)
            controller.addItem(pickedItem, pickedTier)
        else if (subState === CharacterTradeEnums.AuctionEnd && config)
            config.auctionEndTimestamp = pickedEnd
        subState = CharacterTradeEnums.None
    }

    width: 780
    caption: qsTrId("charactertrade_dialog_caption").arg(step + 1)
    separatorAboveButtons: true
    returnAccepts: false

    onRejected: if (controller) controller.requestClose()

    Column {
        objectName: "characterOverview"
        visible: dialog.step !== CharacterTradeEnums.Conditions
        enabled: dialog.step === CharacterTradeEnums.Configuration && dialog.subState === CharacterTradeEnums.None
        width: parent.width
        spacing: 4

        Text {
            objectName: "overviewCaption"
            text: dialog.character ? qsTrId("charactertrade_character_overview_caption")
                                     .arg(dialog.character.characterName).arg(dialog.character.characterLevel)
                                     .arg(dialog.character.characterVocation).arg(dialog.character.characterWorldType)
                                   : ""
            textFormat: Text.PlainText
            color: OrvanStyle.textColor
            font.pixelSize: 13
        }
        Row {
            spacing: 16
            Grid {
                objectName: "selectedItems"
                columns: 2
                spacing: 4
                Repeater {
                    model: dialog.controller ? dialog.controller.characterOverviewItemsModel : null
                    delegate: Row {
                        spacing: 2
                        CharacterTradeObjectSlot {
                            objectName: "selectedItemSlot_" + index
                            typeId: model.id
                            tier: upgradetier
                            amount: model.amount
                            name: model.name
                            description: model.description
                        }
                        NoticeButton {
                            objectName: "removeItemButton"
                            width: 20
                            label: "x"
                            HoverHandler { id: removeItemHover }
                            ToolTip.visible: removeItemHover.hovered
                            ToolTip.text: qsTrId("charactertrade_remove_item_tooltip")
                            onClicked: if (dialog.subState === CharacterTradeEnums.None)
                                           dialog.controller.removeItem(model.id, upgradetier)
                        }
                    }
                }
                Repeater {
                    model: dialog.config ? Math.max(0, 4 - dialog.config.selectedItemCount) : 0
                    delegate: NoticeButton {
                        objectName: "addItemButton"
                        width: 34
                        height: 34
                        label: "+"
                        enabled: dialog.character !== null && dialog.character.characterVocation !== qsTrId("none")
                        HoverHandler { id: addItemHover }
                        ToolTip.visible: addItemHover.hovered
                        ToolTip.text: qsTrId("charactertrade_add_item_tooltip")
                        onClicked: if (dialog.subState === CharacterTradeEnums.None)
                                       dialog.openPicker(CharacterTradeEnums.Items)
                    }
                }
            }
            Column {
                spacing: 4
                Row {
                    spacing: 6
                    Text {
                        text: qsTrId("charactertrade_auction_start_bid_text")
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                    TextField {
                        id: bidField
                        objectName: "bidField"
                        width: 60
                        horizontalAlignment: TextInput.AlignRight
                        text: dialog.config ? dialog.config.minimumBid : ""
                        color: acceptableInput ? OrvanStyle.textColor : OrvanStyle.warningTextColor
                        validator: IntValidator {
                            bottom: dialog.config ? dialog.config.minimumMinimumBid : 0
                            locale: "en_GB"
                        }
                        ToolTip.visible: hovered
                        ToolTip.text: qsTrId("charactertrade_tooltip_minimum_bid")
                                      .arg(dialog.config ? dialog.config.minimumMinimumBid : 0)
                        onEditingFinished: dialog.commitBid()
                    }
                }
                Row {
                    spacing: 6
                    Text {
                        text: qsTrId("charactertrade_auction_end_time_text")
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                    Text {
                        objectName: "auctionEndText"
                        text: dialog.config ? TextHelper.formatDateTime(dialog.config.auctionEndTimestamp, false) : ""
                        color: OrvanStyle.textColor
                        font.pixelSize: 12
                    }
                    NoticeButton {
                        objectName: "editEndButton"
                        width: 24
                        label: "..."
                        onClicked: dialog.openPicker(CharacterTradeEnums.AuctionEnd)
                    }
                }
                Text {
                    text: dialog.config ? TextHelper.formatDateTimeWithTimeZoneBerlin(dialog.config.auctionEndTimestamp, false) : ""
                    color: OrvanStyle.bodyTextColor
                    font.pixelSize: 11
                }
            }
            Column {
                objectName: "selectedHighlights"
                spacing: 2
                Repeater {
                    model: dialog.controller ? dialog.controller.characterOverviewHighlightsModel : null
                    delegate: Row {
                        spacing: 4
                        NoticeButton {
                            objectName: "removeHighlightButton"
                            width: 20
                            label: "x"
                            HoverHandler { id: removeHighlightHover }
                            ToolTip.visible: removeHighlightHover.hovered
                            ToolTip.text: qsTrId("charactertrade_remove_highlight_tooltip")
                            onClicked: if (dialog.subState === CharacterTradeEnums.None)
                                           dialog.controller.removeHighlight(highlightid)
                        }
                        Image { width: 10; height: 10; source: categoryicon }
                        Text {
                            width: 220
                            text: highlight
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                    }
                }
                Repeater {
                    model: dialog.config ? Math.max(0, 5 - dialog.config.selectedHighlightCount) : 0
                    delegate: Row {
                        spacing: 4
                        NoticeButton {
                            objectName: "addHighlightButton"
                            width: 20
                            label: "+"
                            HoverHandler { id: addHighlightHover }
                            ToolTip.visible: addHighlightHover.hovered
                            ToolTip.text: qsTrId("charactertrade_add_highlight_tooltip")
                            onClicked: if (dialog.subState === CharacterTradeEnums.None)
                                           dialog.openPicker(CharacterTradeEnums.Highlights)
                        }
                        Text {
                            text: qsTrId("charactertrade_add_highlight").arg(dialog.config.selectedHighlightCount + index + 1)
                            color: OrvanStyle.bodyTextColor
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }

    Item {
        objectName: "lowerArea"
        width: parent.width
        height: 260

        CharacterTradeNotifications {
            objectName: "conditionsList"
            anchors.fill: parent
            visible: dialog.step === CharacterTradeEnums.Conditions
            model: dialog.controller ? dialog.controller.conditionsModel : null
            hint: qsTrId("charactertrade_conditions_hint_text")
        }
        CharacterTradeHintText {
            anchors.fill: parent
            visible: dialog.step === CharacterTradeEnums.Configuration && dialog.subState === CharacterTradeEnums.None
            text: qsTrId("charactertrade_hint_text")
        }
        CharacterTradeHighlightPicker {
            objectName: "highlightPicker"
            anchors.fill: parent
            visible: dialog.subState === CharacterTradeEnums.Highlights
            model: dialog.controller ? dialog.controller.highlightsModel : null
            onPicked: dialog.pickedHighlight = highlightId
            onChosen: { dialog.pickedHighlight = highlightId; dialog.acceptPicker() }
        }
        CharacterTradeItemPicker {
            objectName: "itemPicker"
            anchors.fill: parent
            visible: dialog.subState === CharacterTradeEnums.Items
            model: dialog.controller ? dialog.controller.itemsModel : null
            onPicked: { dialog.pickedItem = typeId; dialog.pickedTier = tier }
            onChosen: { dialog.pickedItem = typeId; dialog.pickedTier = tier; dialog.acceptPicker() }
        }
        CharacterTradeAuctionEndDateTimePicker {
            objectName: "endPicker"
            anchors.fill: parent
            visible: dialog.subState === CharacterTradeEnums.AuctionEnd
            earliest: dialog.config ? dialog.config.minimumAuctionEndTimestamp : 0
            latest: dialog.config ? dialog.config.maximumAuctionEndTimestamp : 0
            value: dialog.pickedEnd
            onValuePicked: dialog.pickedEnd = timestamp
        }
        CharacterTradeNotifications {
            objectName: "confirmationsList"
            anchors.fill: parent
            visible: dialog.step === CharacterTradeEnums.Confirmation
            model: dialog.controller ? dialog.controller.confirmationsModel : null
            hint: qsTrId("charactertrade_confirmation_hint_text")
        }
    }

    dialogButtons: [
        OrvanCurrentBalanceView { balanceType: "OrvanCoinTransferable" },
        NoticeButton {
            objectName: "previousButton"
            visible: dialog.subState === CharacterTradeEnums.None
            enabled: dialog.step !== CharacterTradeEnums.Conditions
            label: qsTrId("previous")
            onClicked: dialog.previous()
        },
        NoticeButton {
            objectName: "nextButton"
            visible: dialog.subState === CharacterTradeEnums.None
            enabled: dialog.nextEnabled
            highlighted: dialog.step === CharacterTradeEnums.Confirmation && enabled
            label: dialog.step === CharacterTradeEnums.Confirmation ? qsTrId("charactertrade_confirm_button_text")
                                                                    : qsTrId("next")
            onClicked: dialog.next()
        },
        NoticeButton {
            objectName: "cancelButton"
            visible: dialog.subState === CharacterTradeEnums.None
            label: qsTrId("cancel")
            onClicked: if (dialog.controller) dialog.controller.requestClose()
        },
        NoticeButton {
            objectName: "pickerOkButton"
            visible: dialog.subState !== CharacterTradeEnums.None
            label: qsTrId("ok")
            onClicked: dialog.acceptPicker()
        },
        NoticeButton {
            objectName: "pickerCancelButton"
            visible: dialog.subState !== CharacterTradeEnums.None
            label: qsTrId("cancel")
            onClicked: dialog.subState = CharacterTradeEnums.None
        }
    ]
}
