import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// One hunting-task slot on the hunting-tasks page (a
// TSinglePreyHuntingTaskController as controller): the races to choose from
// with the amount choice, or the running task's race, progress and reward
// stars, the rerolls, and the unlock buttons of a locked slot.
PreyHuntingTaskSlotLayout {
    id: view
    objectName: "singleHuntingTaskView"

    property QtObject controller: null
    property int goldRerollPrice: -1
    property int raceSelectionPrice: -1
    property int cancelHuntingTaskPrice: -1
    property int rerollRewardPrice: -1
    property string hoverText: ""

    readonly property QtObject helperData: helper
    readonly property bool locked: helper.slotState === PreyDialogController.Locked
    readonly property bool exhausted: helper.slotState === PreyDialogController.Exhausted
    readonly property bool selecting: helper.slotState === PreyDialogController.SelectionGrid
                                      || helper.slotState === PreyDialogController.SelectionAll
    readonly property bool freeListRerollAvailable: controller ? controller.freeListRerollAvailable : true
    readonly property var balance: typeof storeAndResourceBalanceHelper !== "undefined" ? storeAndResourceBalanceHelper : null

    HuntingTaskHelper {
        id: helper
        controller: view.controller
        selectedRaceIndex: view.selecting ? raceList.currentIndex : 0
    }

    function showHover(text) { if (hoverText !== text) hoverText = text }

    caption: {
        if (locked) return qsTrId("prey_locked")
        if (exhausted) return qsTrId("preyhuntingtask_exhausted_caption")
        if (helper.runningOrFinished) return helper.selectedRaceName
        return qsTrId("preyhuntingtask_select_caption")
    }

    mainArea: [
        ListView {
            id: raceList
            objectName: "huntingTaskRaceList"
            visible: view.selecting
            width: parent.width
            height: parent.height - search.height - 4
            clip: true
            currentIndex: -1
            model: view.controller ? view.controller.races : null
            onModelChanged: currentIndex = -1
            delegate: Rectangle {
                width: raceList.width
                height: 18
                color: index === raceList.currentIndex ? OrvanStyle.highlightColor : "transparent"
                Text {
                    x: 2
                    text: model.name
                    textFormat: Text.PlainText
                    color: model.isPreySelected ? OrvanStyle.accentColor : OrvanStyle.textColor
                    font.pixelSize: 11
                }
                MouseArea { anchors.fill: parent; onClicked: raceList.currentIndex = index }
            }
        },
        OrvanTextField {
            id: search
            visible: view.selecting
            anchors.bottom: parent.bottom
            width: parent.width
            height: 20
            placeholderText: qsTrId("type_to_search_placeholder")
            placeholderTextColor: "#595959"
            onTextChanged: {
                raceList.currentIndex = -1
                if (view.controller) view.controller.setRacesFilter(text)
            }
        },
        Column {
            visible: helper.runningOrFinished
            width: parent.width
            spacing: 6
            RaceAppearanceRenderer {
                objectName: "huntedRace"
                width: 64
                height: 64
                raceID: helper.selectedRaceInfo ? helper.selectedRaceInfo.id : 0
            }
            PreyProgressBar {
                objectName: "huntProgressBar"
                width: parent.width
                height: 16
                progress: helper.huntProgress
                fillColor: helper.slotState === PreyDialogController.Finished ? "#44ad25" : "#d08020"
                label: helper.amountHunted + " / " + helper.amountToHunt
            }
        },
        Column {
            visible: view.locked
            width: parent.width
            spacing: 6
            PreyImageButton {
                objectName: "unlockPermanentlyButton"
                width: parent.width
                height: 90
                visible: helper.unlockOption !== PreyRenderInfo.UNLOCK_OPTION_NONE
                image: "qrc:/images/prey-unlock-permanently.png"
                onClicked: if (view.controller) view.controller.unlockSlotPermanently()
            }
            PreyImageButton {
                objectName: "unlockTemporarilyButton"
                width: parent.width
                height: 90
                visible: helper.unlockOption === PreyRenderInfo.UNLOCK_OPTION_PREMIUM_OR_STORE
                image: "qrc:/images/prey-unlock-temporarily.png"
                onClicked: if (view.controller) view.controller.unlockSlotWithPremium()
            }
        }
    ]

    buttonArea: [
        Column {
            visible: !view.locked
            width: parent.width
            spacing: 3
            Row {
                spacing: 4
                Repeater {
                    model: view.selecting || view.exhausted
                           ? [{ name: "listRerollButton", label: QT_TRID_NOOP("preyhuntingtask_list_reroll") },
                              { name: "selectAllButton", label: QT_TRID_NOOP("preyhuntingtask_select_all") },
                              { name: "confirmSmallButton", label: QT_TRID_NOOP("preyhuntingtask_confirm_small") },
                              { name: "confirmBigButton", label: QT_TRID_NOOP("preyhuntingtask_confirm_big") }]
                           : helper.slotState === PreyDialogController.Running
                             ? [{ name: "cancelButton", label: QT_TRID_NOOP("preyhuntingtask_cancel") },
                                { name: "rewardRerollButton", label: QT_TRID_NOOP("preyhuntingtask_reward_reroll") }]
                             : [{ name: "claimButton", label: QT_TRID_NOOP("preyhuntingtask_claim") },
                                { name: "rewardRerollButton", label: QT_TRID_NOOP("preyhuntingtask_reward_reroll") }]
                    delegate: Rectangle {
                        objectName: modelData.name
                        readonly property bool active: {
                            switch (modelData.name) {
                            case "listRerollButton":
                                return helper.slotState === PreyDialogController.SelectionGrid
                                       && (view.freeListRerollAvailable || !view.balance
                                           || view.balance.canAffordWithTotalGoldBalance(view.goldRerollPrice))
                            case "selectAllButton":
                                return helper.slotState === PreyDialogController.SelectionGrid
                            case "confirmSmallButton":
                                return view.selecting && helper.selectedRaceInfo !== null
                            case "confirmBigButton":
                                return view.selecting && helper.selectedRaceInfo !== null
                                       && helper.selectedRaceInfo.bigHuntAmountUnlocked
                            case "rewardRerollButton":
                                return helper.rewardRating < helper._REWARD_RATING_ALL
                            }
                            return true
                        }
                        width: 50
                        height: 30
                        color: active ? OrvanStyle.buttonColor : "#202020"
                        border.color: OrvanStyle.borderColor
                        Text {
                            anchors.centerIn: parent
                            width: parent.width - 4
                            text: qsTrId(modelData.label)
                            textFormat: Text.PlainText
                            // Dimmed while the button cannot be used, yet readable.
                            color: parent.active ? OrvanStyle.textColor : "#a0a0a0"
                            font.pixelSize: 9
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: {
                                if (!parent.active || !view.controller)
                                    return
                                switch (modelData.name) {
                                case "listRerollButton": view.controller.rerollRaces(); break
                                case "selectAllButton": view.controller.selectAllRaces(); break
                                case "confirmSmallButton": view.controller.startPreyHuntTask(helper.selectedRaceInfo.id, false); break
                                case "confirmBigButton": view.controller.startPreyHuntTask(helper.selectedRaceInfo.id, true); break
                                case "cancelButton": view.controller.cancelHuntingTask(); break
                                case "rewardRerollButton": view.controller.rerollReward(); break
                                case "claimButton": view.controller.claimReward(); break
                                }
                            }
                        }
                    }
                }
            }
            PreyProgressBar {
                id: freeRerollBar
                objectName: "freeRerollBar"
                width: parent.width
                visible: view.selecting || view.exhausted
                progress: view.controller ? view.controller.timeToFreeListRerollProgress : 0
                label: view.controller ? view.controller.timeToFreeListReroll : ""
                onHoveredChanged: view.showHover(hovered
                    ? (view.freeListRerollAvailable ? qsTrId("prey_hover_time_free_list_reroll_available")
                                                    : qsTrId("prey_hover_time_free_list_reroll_wait").arg(label))
                      + "<br>" + qsTrId("prey_hover_time_free_list_reroll_recharge")
                    : "")
            }
        }
    ]

    rewardArea: [
        Column {
            width: parent.width
            spacing: 3
            Image { source: "qrc:/images/preyhuntingtask-preytoken-banner.png"; width: parent.width; height: 14; fillMode: Image.PreserveAspectFit }
            Row {
                spacing: 2
                Repeater {
                    model: helper._REWARD_RATING_ALL
                    Text {
                        objectName: "rewardStar_" + index
                        width: 12
                        height: 12
                        text: index < helper.rewardRating ? "\u2605" : "\u2606"
                        color: index < helper.rewardRating ? "#f0c040" : OrvanStyle.textColor
                        font.pixelSize: 11
                    }
                }
                Text {
                    objectName: "rewardTokens"
                    text: helper.rewardTokens
                    textFormat: Text.PlainText
                    color: OrvanStyle.textColor
                    font.pixelSize: 11
                }
                Image { source: "qrc:/images/preyhuntingtask-tokens.png"; width: 12; height: 12 }
            }
        }
    ]
}
