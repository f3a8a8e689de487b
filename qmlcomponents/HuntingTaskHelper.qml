import QtQuick 2.15
import com.quenmar.qmlcomponents 1.0
import "qrc:/qmlcomponents"

// The display values of one hunting-task slot (a TSinglePreyHuntingTaskController).
QtObject {
    id: helper

    property QtObject controller: null
    readonly property int _REWARD_RATING_ALL: 5
    readonly property var races: controller ? controller.races : null
    readonly property int amountToHunt: controller ? controller.amountToHunt : 0
    readonly property int amountHunted: controller ? controller.amountHunted : 0
    readonly property int rewardRating: controller ? controller.rewardRating : 0
    readonly property int rewardTokens: controller ? controller.rewardTokens : 0
    readonly property int slotState: controller ? controller.slotState : PreyDialogController.Exhausted
    readonly property int unlockOption: controller ? controller.unlockOption : PreyRenderInfo.UNLOCK_OPTION_NONE
    readonly property bool bigHuntAmountSelectedFromTask: controller ? controller.bigHuntAmountSelected : false
    property bool bigHuntAmountSelectedFromUi: false
    readonly property bool runningOrFinished: slotState === PreyDialogController.Running
                                              || slotState === PreyDialogController.Finished
    readonly property bool bigHuntAmountSelected: runningOrFinished ? bigHuntAmountSelectedFromTask
                                                                    : bigHuntAmountSelectedFromUi
    readonly property real huntProgress: amountToHunt > 0 ? amountHunted / amountToHunt : 0
    readonly property string ratingText: {
        var text = ""
        for (var i = 1; i <= _REWARD_RATING_ALL; ++i)
            text += rewardRating >= i ? qsTrId("prey_filled_star") : qsTrId("prey_empty_star")
        return text
    }
    property int selectedRaceIndex: -1
    readonly property var selectedRaceInfo: {
        if (!races || selectedRaceIndex < 0 || selectedRaceIndex >= races.rowCount())
            return null
        var index = races.index(selectedRaceIndex, 0)
        return { "id": races.data(index, Qt.UserRole + 1), "name": races.data(index, Qt.UserRole + 2),
                 "smallHuntAmount": races.data(index, Qt.UserRole + 3), "bigHuntAmount": races.data(index, Qt.UserRole + 4),
                 "bigHuntAmountUnlocked": races.data(index, Qt.UserRole + 9) }
    }
    readonly property string selectedRaceName: selectedRaceInfo ? selectedRaceInfo.name : ""
    readonly property string hoverTextRunningSlot: runningOrFinished && selectedRaceInfo
        ? String(selectedRaceInfo.name).replace(/&/g, "&amp;").replace(/</g, "&lt;") + " " + amountHunted + " / " + amountToHunt
        : ""
}
