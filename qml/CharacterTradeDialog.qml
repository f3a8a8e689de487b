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

    readonly property bool bidAcceptable: overview.bidAcceptable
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
    // Moves the focus off the bid field, so that a pending edit is stored.
    function commitBid() {
        overview.commitBid()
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

    CharacterTradeCharacterOverview {
        id: overview
        objectName: "characterOverview"
        visible: dialog.step !== CharacterTradeEnums.Conditions
        enabled: dialog.step === CharacterTradeEnums.Configuration && dialog.subState === CharacterTradeEnums.None
        width: parent.width
        controller: dialog.controller
        editable: dialog.subState === CharacterTradeEnums.None
        onPickerRequested: dialog.openPicker(state)
    }

    // The overview, this area, the separator and the buttons stand 492 high
    // in every step: the area takes what the others leave.
    readonly property int stepBodyHeight: 492
    Item {
        objectName: "lowerArea"
        width: parent.width
        height: dialog.stepBodyHeight - dialog.spacing - dialog.buttonAreaHeight
                - (overview.visible ? overview.height + dialog.spacing : 0)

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
            // The final confirmation puts the character up for sale: blue.
            blue: dialog.step === CharacterTradeEnums.Confirmation && enabled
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
