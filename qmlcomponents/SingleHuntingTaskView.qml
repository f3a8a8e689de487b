import QtQuick 2.15
import QtQuick.Controls 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One hunting-task slot on the hunting-tasks page (a
// TSinglePreyHuntingTaskController as controller): the races to choose from
// with the amount choice, or the hunted race with its progress and reward,
// the rerolls, and the unlock buttons of a locked slot. What the pointer is
// over is reported through hoverTextChanged.
PreyHuntingTaskSlotLayout {
    id: view
    objectName: "singleHuntingTaskView"

    property QtObject controller: null
    property int goldRerollPrice: 0
    property int raceSelectionPrice: 0
    property int cancelHuntingTaskPrice: 0
    property int rerollRewardPrice: 0
    // The radio buttons' choice.
    property bool bigHuntAmountSelected: false

    readonly property var balance: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper
                                                                                          : null
    property var goldBalance: balance ? balance.totalGoldBalance : 0
    property int preyWildcards: balance ? balance.preyWildcards : 0

    function canAffordGold(price) {
        // The 64-bit balance is compared on the native side.
        var unused = goldBalance
        return balance ? balance.canAffordWithTotalGoldBalance(price) : true
    }
    readonly property bool raceSelectionTooLow: preyWildcards < raceSelectionPrice
    readonly property bool rerollRewardTooLow: preyWildcards < rerollRewardPrice
    readonly property bool listRerollTooLow: !canAffordGold(goldRerollPrice)
    readonly property bool cancelTooLow: !canAffordGold(cancelHuntingTaskPrice)
    function priceText(price) { return TextHelper.formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(price) }

    readonly property QtObject helperData: helper
    readonly property int slotState: helper.slotState
    readonly property bool locked: slotState === PreyDialogController.Locked
    readonly property bool exhausted: slotState === PreyDialogController.Exhausted
    readonly property bool gridSelecting: slotState === PreyDialogController.SelectionGrid
    readonly property bool allSelecting: slotState === PreyDialogController.SelectionAll
    readonly property bool selecting: gridSelecting || allSelecting

    readonly property bool listRerollEnabled: gridSelecting && (!listRerollTooLow || helper.freeListRerollAvailable)
    readonly property bool selectAllEnabled: gridSelecting && !raceSelectionTooLow
    readonly property bool confirmEnabled: gridSelecting && helper.selectedRaceID !== 0
    readonly property bool selectAllConfirmEnabled: helper.selectedRaceID !== 0
    readonly property bool cancelEnabled: !cancelTooLow && slotState !== PreyDialogController.Finished
    readonly property bool rewardRerollEnabled: !rerollRewardTooLow && helper.rewardRating < helper._REWARD_RATING_ALL
    readonly property bool finishEnabled: slotState === PreyDialogController.Finished

    HuntingTaskHelper {
        id: helper
        controller: view.controller
        bigHuntAmountSelectedFromUi: view.bigHuntAmountSelected
    }

    // The first race is selected whenever the races change; the list of all
    // races starts without a selection while nothing is searched.
    property string searchText: ""
    function selectFirstRace() {
        helper.selectedRaceIndex = allSelecting && searchText === "" ? -1 : 0
    }
    onControllerChanged: selectFirstRace()
    Connections {
        target: helper
        function onRacesChanged() { view.selectFirstRace() }
    }
    Connections {
        target: helper.races
        ignoreUnknownSignals: true
        function onModelReset() { if (view.searchText === "") view.selectFirstRace() }
    }
    onSlotStateChanged: selectFirstRace()
    Component.onCompleted: selectFirstRace()

    // ---- Hover texts: the area under the pointer names the text.
    property string hoveredArea: ""
    function setHovered(area, hovered) {
        if (hovered)
            hoveredArea = area
        else if (hoveredArea === area)
            hoveredArea = ""
    }
    readonly property string raceText: helper.selectedRaceID === 0 ? qsTrId("preyhuntingtask_hover_select_prey")
                                                                   : helper.hoverTextSelectedCreature
    readonly property string currentHoverText: {
        switch (hoveredArea) {
        case "listReroll":
            return qsTrId("preyhuntingtask_hover_list_reroll")
        case "freeRerollBar":
            return (helper.freeListRerollAvailable ? qsTrId("prey_hover_time_free_list_reroll_available")
                                                   : qsTrId("prey_hover_time_free_list_reroll_wait")
                                                     .arg(helper.timeToFreeListReroll))
                   + "<br>" + qsTrId("prey_hover_time_free_list_reroll_recharge")
        case "selectAll":
            return qsTrId("preyhuntingtask_hover_select_all")
        case "confirm":
            return qsTrId("preyhuntingtask_hover_confirm_selection")
                   + (helper.selectedRaceID !== 0 ? "<br/><br/>" + raceText : "")
        case "races":
            return raceText
        case "amount":
            return (helper.bigHuntAmountUnlocked ? "" : qsTrId("preyhuntingtask_hover_amount_hint") + "<br/><br/>")
                   + helper.hoverTextSelectedCreature
        case "cancel":
            return qsTrId("preyhuntingtask_hover_cancel_task")
        case "rewardReroll":
            return qsTrId("preyhuntingtask_hover_reward_reroll")
        case "finish":
            return qsTrId("preyhuntingtask_hover_finish_task")
        case "unlockPermanently":
            return qsTrId("preyhuntingtask_hover_unlock_slot_permanently")
        case "unlockTemporarily":
            return qsTrId("preyhuntingtask_hover_unlock_slot_temporarily")
        case "slot":
            if (locked)
                return qsTrId("preyhuntingtask_hover_locked_slot")
            if (exhausted)
                return qsTrId("preyhuntingtask_hover_exhausted")
            if (helper.runningOrFinished)
                return helper.hoverTextRunningSlot
                       + (helper.rewardRating >= 4 ? "<br/>" + qsTrId("preyhuntingtask_bonus_text") : "")
                       + (helper.increaseRewardText !== "" ? "<br/>" + helper.increaseRewardText : "")
            return ""
        }
        return ""
    }
    signal hoverTextChanged(string text)
    onCurrentHoverTextChanged: hoverTextChanged(currentHoverText)

    caption: {
        if (selecting)
            return helper.selectedRaceName === "" ? qsTrId("preyhuntingtask_select_your_hunt")
                                                  : qsTrId("preyhuntingtask_selected").arg(helper.selectedRaceName)
        switch (slotState) {
        case PreyDialogController.Locked:
            return qsTrId("prey_locked")
        case PreyDialogController.Running:
            return qsTrId("preyhuntingtask_hunting_caption").arg(helper.selectedRaceName)
        case PreyDialogController.Finished:
            return qsTrId("preyhuntingtask_hunting_completed_caption").arg(helper.selectedRaceName)
        }
        return qsTrId("preyhuntingtask_exhausted_caption")
    }

    upperComponent: gridSelecting ? raceGrid : allSelecting ? raceTable
                    : helper.runningOrFinished ? huntedRace : placeholder
    upperRightComponent: selecting ? null : rewardBox
    middleComponent: selecting ? amountChoice : helper.runningOrFinished ? huntProgress : null
    lowerComponent: gridSelecting || exhausted ? rerollButtons : allSelecting ? selectAllArea
                    : locked ? unlockButtons : runningButtons

    // A hover area over a whole part that takes no clicks.
    component HoverArea: MouseArea {
        property string area: ""
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        onContainsMouseChanged: view.setHovered(area, containsMouse)
    }
    // A button of the slot with its picture and price; "area" names its
    // hover text.
    component SlotButton: PreyImageButton {
        property string area: ""
        width: 64
        height: 40
        onHoveredChanged: view.setHovered(area, hovered)
    }

    Component {
        id: raceGrid
        Item {
            GridView {
                id: grid
                objectName: "huntingTaskRaceGrid"
                anchors.fill: parent
                anchors.margins: view.gridBorder
                cellWidth: view.gridSlotWidth
                cellHeight: view.gridSlotWidth
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                model: helper.races
                delegate: Rectangle {
                    objectName: "huntingTaskRaceCell_" + index
                    readonly property bool current: index === helper.selectedRaceIndex
                    // Empty for a race the client has no name for.
                    readonly property string raceName: model.name
                    width: view.gridSlotWidth
                    height: view.gridSlotWidth
                    color: current ? OrvanStyle.highlightColor : "transparent"
                    border.color: current ? "white" : "transparent"
                    border.width: 1
                    RaceAppearanceRenderer {
                        anchors.fill: parent
                        anchors.margins: view.narrowMargin
                        raceID: model.id
                        smooth: true
                    }
                    PointerHoverArea {
                        id: cellArea
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: helper.selectedRaceIndex = index
                        onContainsMouseChanged: view.setHovered("races", containsMouse)
                        // The shared tooltip: a box of the cell's own wrapped
                        // the name at the cell's width, under the next cells.
                        ToolTip.visible: pointerOver && parent.raceName.length > 0
                        ToolTip.text: TextHelper.escapedForMarkup(parent.raceName)
                    }
                }
            }
        }
    }

    Component {
        id: raceTable
        Column {
            spacing: 2
            ListView {
                id: raceList
                objectName: "huntingTaskRaceList"
                width: parent.width
                height: parent.height - search.height - parent.spacing
                clip: true
                model: helper.races
                delegate: Rectangle {
                    objectName: "huntingTaskRaceRow_" + index
                    width: raceList.width
                    height: 18
                    color: index === helper.selectedRaceIndex ? OrvanStyle.highlightColor : "transparent"
                    Row {
                        spacing: 3
                        Image {
                            visible: model.isPreySelected
                            width: 16
                            height: 16
                            source: "qrc:/images/prey-noprey-small.png"
                        }
                        Text {
                            text: model.name
                            textFormat: Text.PlainText
                            color: OrvanStyle.textColor
                            font.pixelSize: 11
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: helper.selectedRaceIndex = index }
                }
                HoverArea { area: "races" }
            }
            OrvanTextField {
                id: search
                objectName: "huntingTaskRaceSearch"
                width: parent.width
                height: 20
                maximumLength: OrvanStyle.maxCharacterNameLength
                placeholderText: qsTrId("type_to_search_placeholder")
                placeholderTextColor: "#595959"
                text: view.searchText
                onTextChanged: {
                    if (text === view.searchText)
                        return
                    view.searchText = text
                    helper.selectedRaceIndex = -1
                    raceList.positionViewAtBeginning()
                    if (view.controller)
                        view.controller.setRacesFilter(text)
                }
            }
        }
    }

    Component {
        id: placeholder
        Item {
            Image {
                objectName: "huntingTaskPlaceholder"
                anchors.centerIn: parent
                source: view.locked ? "qrc:/images/prey-noprey.png" : "qrc:/images/preyhuntingtask-exhausted.png"
            }
            HoverArea { area: "slot" }
        }
    }

    Component {
        id: huntedRace
        Item {
            RaceAppearanceRenderer {
                objectName: "huntedRace"
                anchors.centerIn: parent
                width: 128
                height: 128
                raceID: helper.selectedRaceID
                smooth: false
            }
            HoverArea { area: "slot" }
        }
    }

    Component {
        id: rewardBox
        // The hover area lies over the whole box, banner, stars and tokens.
        Item {
            Column {
                objectName: "huntingTaskRewardBox"
                width: parent.width
                spacing: 3
                Image {
                    width: parent.width
                    height: 14
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/images/preyhuntingtask-preytoken-banner.png"
                }
                Rectangle { width: parent.width; height: 1; color: OrvanStyle.borderColor }
                Row {
                    spacing: 1
                    Repeater {
                        model: helper._REWARD_RATING_ALL
                        Image {
                            objectName: "rewardStar_" + index
                            readonly property bool active: index < helper.rewardRating
                            width: 12
                            height: 12
                            source: active ? "qrc:/images/icon-star-active.png" : "qrc:/images/icon-star-inactive.png"
                        }
                    }
                }
                Row {
                    spacing: 2
                    Text {
                        objectName: "rewardTokens"
                        text: helper.rewardTokens
                        textFormat: Text.PlainText
                        color: OrvanStyle.textColor
                        font.pixelSize: 11
                    }
                    Image { width: 12; height: 12; source: "qrc:/images/preyhuntingtask-tokens.png" }
                }
            }
            HoverArea { area: "slot" }
        }
    }

    Component {
        id: amountChoice
        Item {
            HoverArea { area: "amount" }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("preyhuntingtask_hunt_amount_caption")
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 10
                }
                Repeater {
                    model: [{ big: false, name: "smallHuntAmountRadio" }, { big: true, name: "bigHuntAmountRadio" }]
                    delegate: Item {
                        id: radio
                        objectName: modelData.name
                        readonly property bool radioEnabled: !modelData.big || helper.bigHuntAmountUnlocked
                        readonly property bool checked: view.bigHuntAmountSelected === modelData.big
                        anchors.verticalCenter: parent.verticalCenter
                        width: radioRow.width
                        height: radioRow.height
                        opacity: radioEnabled ? 1.0 : 0.4
                        Row {
                            id: radioRow
                            spacing: 2
                            Rectangle {
                                width: 12
                                height: 12
                                radius: 6
                                color: OrvanStyle.fieldBackgroundColor
                                border.color: OrvanStyle.borderColor
                                Rectangle {
                                    anchors.centerIn: parent
                                    width: 6
                                    height: 6
                                    radius: 3
                                    visible: radio.checked
                                    color: OrvanStyle.textColor
                                }
                            }
                            Text {
                                text: modelData.big ? helper.bigHuntAmount : helper.smallHuntAmount
                                textFormat: Text.PlainText
                                color: OrvanStyle.textColor
                                font.pixelSize: 10
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: if (radio.radioEnabled) view.bigHuntAmountSelected = modelData.big
                        }
                    }
                }
            }
        }
    }

    // The big amount unchecks itself when it is not offered.
    Connections {
        target: helper
        function onBigHuntAmountUnlockedChanged() {
            if (!helper.bigHuntAmountUnlocked)
                view.bigHuntAmountSelected = false
        }
    }

    Component {
        id: huntProgress
        PreyProgressBar {
            objectName: "huntProgressBar"
            progress: helper.huntProgress
            fillSource: helper.slotState === PreyDialogController.Finished ? "qrc:/images/progressbar-green-large.png"
                                                                           : "qrc:/images/progressbar-orange-large.png"
            label: helper.amountHunted + " / " + helper.amountToHunt
            HoverArea { area: "slot" }
        }
    }

    Component {
        id: rerollButtons
        Row {
            spacing: 4
            Column {
                spacing: 2
                SlotButton {
                    objectName: "listRerollButton"
                    area: "listReroll"
                    image: "qrc:/images/prey-list-reroll.png"
                    disabledImage: "qrc:/images/prey-list-reroll-disabled.png"
                    enabled: view.listRerollEnabled
                    onClicked: if (view.controller) view.controller.rerollRaces()
                    PreyProgressBar {
                        objectName: "freeRerollBar"
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 8
                        fillSource: "qrc:/images/progressbar-orange-small.png"
                        progress: helper.timeToFreeListRerollProgress
                        label: helper.timeToFreeListReroll
                        onHoveredChanged: view.setHovered("freeRerollBar", hovered)
                    }
                }
                PreyPriceView {
                    objectName: "listRerollPrice"
                    text: view.priceText(view.goldRerollPrice)
                    discountText: helper.freeListRerollAvailable ? "0" : ""
                    tooLow: !helper.freeListRerollAvailable && view.listRerollTooLow
                }
            }
            Column {
                spacing: 2
                SlotButton {
                    objectName: "selectAllButton"
                    area: "selectAll"
                    image: "qrc:/images/prey-choose-prey.png"
                    disabledImage: "qrc:/images/prey-choose-prey-disabled.png"
                    enabled: view.selectAllEnabled
                    onClicked: if (view.controller) view.controller.selectAllRaces()
                }
                PreyPriceView {
                    objectName: "selectAllPrice"
                    text: view.priceText(view.raceSelectionPrice)
                    balanceType: "PreyWildcards"
                    tooLow: view.raceSelectionTooLow
                }
            }
            SlotButton {
                objectName: "confirmButton"
                area: "confirm"
                image: "qrc:/images/preyhuntingtask-select.png"
                disabledImage: "qrc:/images/preyhuntingtask-select-disabled.png"
                enabled: view.confirmEnabled
                onClicked: if (view.controller) view.controller.startPreyHuntTask(helper.selectedRaceID,
                                                                                  helper.bigHuntAmountSelected)
            }
        }
    }

    Component {
        id: selectAllArea
        Row {
            spacing: 4
            Item {
                width: 64
                height: 64
                RaceAppearanceRenderer {
                    objectName: "selectedRace"
                    anchors.fill: parent
                    raceID: helper.selectedRaceID
                }
                HoverArea { area: "races" }
            }
            SlotButton {
                objectName: "confirmButton"
                area: "confirm"
                image: "qrc:/images/preyhuntingtask-select.png"
                disabledImage: "qrc:/images/preyhuntingtask-select-disabled.png"
                enabled: view.selectAllConfirmEnabled
                onClicked: if (view.controller) view.controller.startPreyHuntTask(helper.selectedRaceID,
                                                                                  helper.bigHuntAmountSelected)
            }
        }
    }

    Component {
        id: runningButtons
        Row {
            spacing: 4
            Column {
                spacing: 2
                SlotButton {
                    objectName: "cancelButton"
                    area: "cancel"
                    image: "qrc:/images/preyhuntingtask-cancel.png"
                    disabledImage: "qrc:/images/preyhuntingtask-cancel-disabled.png"
                    enabled: view.cancelEnabled
                    onClicked: if (view.controller) view.controller.cancelHuntingTask()
                }
                PreyPriceView {
                    objectName: "cancelPrice"
                    text: view.priceText(view.cancelHuntingTaskPrice)
                    tooLow: view.cancelTooLow
                }
            }
            Column {
                spacing: 2
                SlotButton {
                    objectName: "rewardRerollButton"
                    area: "rewardReroll"
                    image: "qrc:/images/preyhuntingtask-reroll-huntingtaskbonus.png"
                    disabledImage: "qrc:/images/preyhuntingtask-reroll-huntingtaskbonus-disabled.png"
                    enabled: view.rewardRerollEnabled
                    onClicked: if (view.controller) view.controller.rerollReward()
                }
                PreyPriceView {
                    objectName: "rewardRerollPrice"
                    text: view.priceText(view.rerollRewardPrice)
                    balanceType: "PreyWildcards"
                    tooLow: view.rerollRewardTooLow
                }
            }
            SlotButton {
                objectName: "finishButton"
                area: "finish"
                image: "qrc:/images/preyhuntingtask-finish.png"
                disabledImage: "qrc:/images/preyhuntingtask-finish-disabled.png"
                enabled: view.finishEnabled
                onClicked: if (view.controller) view.controller.claimReward()
            }
        }
    }

    Component {
        id: unlockButtons
        Column {
            spacing: 4
            SlotButton {
                objectName: "unlockPermanentlyButton"
                area: "unlockPermanently"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                visible: helper.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                         || helper.unlockOption === PreyRenderInfo.UNLOCK_OPTION_STORE
                image: "qrc:/images/prey-unlock-permanently.png"
                onClicked: if (view.controller) view.controller.unlockSlotPermanently()
            }
            SlotButton {
                objectName: "unlockTemporarilyButton"
                area: "unlockTemporarily"
                width: parent.width
                height: (parent.height - parent.spacing) / 2
                visible: helper.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                image: "qrc:/images/prey-unlock-temporarily.png"
                onClicked: if (view.controller) view.controller.unlockSlotWithPremium()
            }
        }
    }
}
