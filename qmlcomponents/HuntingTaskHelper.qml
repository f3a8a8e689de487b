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
    // The row data of the selected race, read through a helper proxy over the
    // races; refreshed when the races, their rows or the index change. The
    // proxy is made when the races change and never inside the row watch: a
    // proxy is a listener of the races' signals, and one made in a handler of
    // an insert would hear its end without its beginning and break. It is
    // made once per races, whether they change during creation or not, and
    // the one it replaces stops listening at once rather than when collected.
    property var selectedRaceInfo: null
    property QtObject _racesProxy: null
    function refreshSelectedRaceInfo() {
        if (!races || !_racesProxy || selectedRaceIndex < 0 || selectedRaceIndex >= races.rowCount()) {
            selectedRaceInfo = null
            return
        }
        var data = _racesProxy.sourceItemDataByRowIndex(selectedRaceIndex)
        selectedRaceInfo = data ? data : null
    }
    function wrapRaces() {
        if (_racesProxy && _racesProxy.sourceModel === races)
            return
        if (_racesProxy)
            _racesProxy.sourceModel = null
        _racesProxy = races ? AbstractItemModelHelper.wrapInHelperProxyModel(races) : null
        refreshSelectedRaceInfo()
    }
    onRacesChanged: wrapRaces()
    onSelectedRaceIndexChanged: refreshSelectedRaceInfo()
    Component.onCompleted: wrapRaces()
    property Connections _rowWatch: Connections {
        target: helper.races
        ignoreUnknownSignals: true
        function onModelReset() { helper.refreshSelectedRaceInfo() }
        function onRowsInserted() { helper.refreshSelectedRaceInfo() }
        function onRowsRemoved() { helper.refreshSelectedRaceInfo() }
        function onDataChanged() { helper.refreshSelectedRaceInfo() }
        function onLayoutChanged() { helper.refreshSelectedRaceInfo() }
    }

    readonly property int smallHuntAmount: selectedRaceInfo ? selectedRaceInfo.smallHuntAmount : 0
    readonly property int bigHuntAmount: selectedRaceInfo ? selectedRaceInfo.bigHuntAmount : 0
    readonly property int selectedRaceID: selectedRaceInfo ? selectedRaceInfo.id : 0
    readonly property string selectedRaceName: selectedRaceInfo ? selectedRaceInfo.name : ""
    readonly property bool bigHuntAmountUnlocked: selectedRaceInfo ? selectedRaceInfo.bigHuntAmountUnlocked : false
    readonly property int smallHuntAmountMinimumReward: selectedRaceInfo ? selectedRaceInfo.smallHuntAmountMinimumReward : 0
    readonly property int bigHuntAmountMinimumReward: selectedRaceInfo ? selectedRaceInfo.bigHuntAmountMinimumReward : 0
    readonly property int smallHuntAmountMaximumReward: selectedRaceInfo ? selectedRaceInfo.smallHuntAmountMaximumReward : 0
    readonly property int bigHuntAmountMaximumReward: selectedRaceInfo ? selectedRaceInfo.bigHuntAmountMaximumReward : 0

    // Race names come from the server: plain text inside the hover's markup.
    function escaped(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }

    readonly property string hoverTextRunningSlot: TextHelper.arg(qsTrId("preyhuntingtask_hover_running"),
        [escaped(selectedRaceName), amountHunted, amountToHunt, ratingText, rewardTokens])
    readonly property int _chosenMaximumReward: bigHuntAmountSelected ? bigHuntAmountMaximumReward
                                                                      : smallHuntAmountMaximumReward
    readonly property string increaseRewardText: rewardTokens < _chosenMaximumReward
        ? qsTrId("preyhuntingtask_hover_increase_reward").arg(_chosenMaximumReward) : ""
    readonly property string hoverTextSelectedCreature: TextHelper.arg(qsTrId("preyhuntingtask_hover_selected"),
        [escaped(selectedRaceName),
         bigHuntAmountSelected ? bigHuntAmount : smallHuntAmount,
         bigHuntAmountSelected ? bigHuntAmountMinimumReward : smallHuntAmountMinimumReward,
         _chosenMaximumReward])

    readonly property real timeToFreeListRerollProgress: controller ? controller.timeToFreeListRerollProgress : 0.0
    readonly property string timeToFreeListReroll: controller ? controller.timeToFreeListReroll : ""
    readonly property bool freeListRerollAvailable: controller ? controller.freeListRerollAvailable : true
}
