/*
 * Builds the hunting-tasks tab from the storage of the current game session and turns the buttons
 * of its slots into requests. onGameSessionChanged() supplies session and storage, then
 * showDialogTab() creates one view model per task and connects its request signals to the
 * onConfirm slots. Starting, cancelling, rerolling and race selection go through confirm(), which
 * holds the request until the message dialog is accepted and then hands it to the protocol
 * handler. Claiming a reward goes to that handler directly, and the two unlock slots publish a
 * store action instead. A timer started on show and stopped on hide refreshes the countdowns.
 */
#include "preyui/preyhuntingtaskspagecontroller.h"

#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/storeopenparameters.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "preyui/preyuilogging.h"
#include "preyui/preyuitexts.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "shared/logging/slotborder.h"
#include "shared/text/numberformatting.h"

#include <algorithm>
#include <limits>

namespace orvan::gamewindow {

namespace {

// The price properties are int, while the storage counts in 32 unsigned bits, so anything above
// 2147483647 is capped: 3000000000 comes out as 2147483647. A plain cast could give a negative
// number, which readers might take for the -1 that the price getters return without a storage.
int priceOf(std::uint32_t price)
{
    return static_cast<int>(std::min<std::uint32_t>(price, std::numeric_limits<int>::max()));
}

} // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(std::shared_ptr<config::TClientOptions>,
                                                                 QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : IDialogTabPage(pParent)
    , m_pMessageDialog(std::make_unique<TMessageDialogController>(pEngine, pParentItem))
{
    m_pMessageDialog->setOwner(this);
    m_pMessageDialog->setCloseOnClick(true);
    // Only configured here; showDialogTab() starts the timer, so a tab that was never shown causes
    // no ticks.
    m_CountdownTimer.setInterval(countdownIntervalMilliseconds);
    connect(&m_CountdownTimer, &QTimer::timeout, this,
            &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    // Connections go first, so nothing a dying view model emits can reach this page while it is
    // being torn down. The view models have no parent, which makes m_Slots their only owner and
    // the deletion here necessary.
    m_SlotConnections.disconnectAll();
    qDeleteAll(m_Slots);
    m_Slots.clear();
    m_ConfirmationConnection.disconnectAll();
}

void TPreyHuntingTasksPageController::onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession)
{
    // The storage is taken from the new session at once, so the two pointers never belong to
    // different sessions, and a null session clears both. View models built earlier stay until
    // showDialogTab() rebuilds them.
    m_pSession = std::move(pSession);
    m_pStorage = m_pSession ? m_pSession->getPreyHuntingTaskStorage() : nullptr;
}

int TPreyHuntingTasksPageController::goldRerollPrice() const
{
    // -1 stands for a price that is unknown because there is no storage, which keeps it apart from
    // a real price of 0. The other three price getters follow the same rule.
    return m_pStorage ? priceOf(m_pStorage->getListRerollPrice()) : -1;
}

int TPreyHuntingTasksPageController::raceSelectionPrice() const
{
    return m_pStorage ? priceOf(m_pStorage->getRaceSelectionPrice()) : -1;
}

int TPreyHuntingTasksPageController::cancelHuntingTaskPrice() const
{
    return m_pStorage ? priceOf(m_pStorage->getCancelPrice()) : -1;
}

int TPreyHuntingTasksPageController::rerollRewardPrice() const
{
    return m_pStorage ? priceOf(m_pStorage->getRewardRerollPrice()) : -1;
}

void TPreyHuntingTasksPageController::handleGameAction(std::shared_ptr<input::IGameAction>)
{
}

void TPreyHuntingTasksPageController::clearSlots()
{
    // Cutting the connections first means an old view model that is still alive can no longer open
    // a question. The list is then emptied and announced before the deletions are scheduled, so a
    // view that reads the slots again on the signal finds none of the old objects.
    m_SlotConnections.disconnectAll();
    const QList<QObject*> old = m_Slots;
    m_Slots.clear();
    emit preyHuntingTasksChanged();
    // A binding may still read the old controllers until the event loop turns.
    for (QObject* pSlot : old)
        pSlot->deleteLater();
}

void TPreyHuntingTasksPageController::showDialogTab()
{
    ::shared::runLoggingExceptions(lcPreyUi, "showing the hunting-tasks tab", [&] {
        // Each show starts from an empty list, so showing the tab twice does not double the slots.
        // Without a session or storage the tab stays empty and the countdown is not started.
        clearSlots();
        if (!m_pSession || !m_pStorage)
            return;
        using TTask = TSinglePreyHuntingTaskController;
        using TPage = TPreyHuntingTasksPageController;
        const auto pClock = m_pSession->getClockService();
        for (const auto& pTask : m_pStorage->getPreyHuntingTaskDataList()) {
            // Created without a parent: m_Slots owns it from the append below until clearSlots()
            // or the destructor frees it. The list keeps the storage order, and
            // onConfirmListReroll() depends on that when it uses a slot id as an index.
            auto* pController = new TTask(pTask, pClock);
            m_SlotConnections.add(connect(pController, &TTask::requestRerollRaces, this, &TPage::onConfirmListReroll));
            m_SlotConnections.add(
                connect(pController, &TTask::requestRaceSelection, this, &TPage::onConfirmRequestRaceSelection));
            m_SlotConnections.add(
                connect(pController, &TTask::requestStartHunt, this, &TPage::onConfirmRequestStartHunt));
            m_SlotConnections.add(
                connect(pController, &TTask::requestCancelHunt, this, &TPage::onConfirmRequestCancelHunt));
            m_SlotConnections.add(
                connect(pController, &TTask::requestRerollReward, this, &TPage::onConfirmRequestRerollReward));
            m_SlotConnections.add(
                connect(pController, &TTask::requestClaimReward, this, &TPage::onConfirmRequestClaimReward));
            m_SlotConnections.add(
                connect(pController, &TTask::requestUnlockPermanently, this, &TPage::onConfirmUnlockPermanently));
            m_SlotConnections.add(
                connect(pController, &TTask::requestUnlockWithPremium, this, &TPage::onConfirmUnlockWithPremium));
            m_SlotConnections.add(
                connect(m_pStorage.get(), &prey::TPreyHuntingTaskStorage::pricesChanged, this, &TPage::pricesChanged));
            m_Slots.append(pController);
        }
        // Second announcement in this call: clearSlots() made the views drop the old list, this
        // one offers them the complete new one.
        emit preyHuntingTasksChanged();
        m_CountdownTimer.start();
        // The first timeout comes only after a full interval, so the countdowns are refreshed once
        // by hand.
        onAdvanceTimeUntilFreeListReroll();
    });
}

void TPreyHuntingTasksPageController::onDialogTabHidden()
{
    m_CountdownTimer.stop();
    // The request its question held goes with the question.
    m_ConfirmationConnection.disconnectAll();
}

void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    // The signal is emitted on behalf of each view model, so that bindings read the time until the
    // free reroll again even when no task data has changed.
    for (QObject* pObject : m_Slots) {
        if (auto* pController = qobject_cast<TSinglePreyHuntingTaskController*>(pObject))
            emit pController->freeListRerollChangedChanged();
    }
}

std::uint64_t TPreyHuntingTasksPageController::totalGold() const
{
    // Missing player data counts as no gold. The signed balance is clamped at 0 before the cast,
    // because -1 would otherwise become 18446744073709551615 and make every price look affordable.
    const auto pPlayer = m_pSession ? m_pSession->getPlayerData() : nullptr;
    const qint64 gold = pPlayer ? pPlayer->getTotalGold() : 0;
    return gold > 0 ? static_cast<std::uint64_t>(gold) : 0;
}

void TPreyHuntingTasksPageController::confirm(const QString& caption, const QString& message, bool acceptable,
                                              TRequest request)
{
    // A declined question leaves its connection behind. Without this line the next accept would
    // send the older request as well.
    m_ConfirmationConnection.disconnectAll();
    // A question that cannot be accepted gets no connection and only a cancel button, so its
    // request is simply discarded.
    if (acceptable) {
        m_ConfirmationConnection.add(
            connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
                    [this, request = std::move(request)](bool) {
                        ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task request", [&] {
                            // The handler is looked up at the moment of the accept, not when the
                            // question was asked, so a session replaced in between is respected.
                            // Without a handler the request is dropped.
                            const auto pHandler = m_pSession ? m_pSession->getPreyProtocolMessageHandler() : nullptr;
                            m_ConfirmationConnection.disconnectAll();
                            if (pHandler)
                                request(*pHandler);
                        });
                    }));
    }
    m_pMessageDialog->showMessage(
        caption, message, acceptable ? TMessageDialogButton::yesNoButtons() : TMessageDialogButton::cancelButtons());
}

void TPreyHuntingTasksPageController::confirmWildcardSpending(std::uint32_t price, TRequest request)
{
    // The wildcard balance lives in the prey storage, not in the hunting-task storage; if that
    // storage is missing the text shows a balance of 0.
    const auto pPrey = m_pSession->getPreyStorage();
    const std::uint32_t balance = pPrey ? pPrey->getPreyWildcardAmount() : 0;
    const QString message = wildcardSpendingText(price, balance);
    confirm(qtTrId("preyhuntingtask_confirm_using_prey_wildcard_caption"), message, true, std::move(request));
}

void TPreyHuntingTasksPageController::onConfirmListReroll(prey::TPreyHuntingTaskID SlotID)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task list reroll", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        const QString caption = qtTrId("prey_confirm_list_reroll_caption");
        const TRequest request = [SlotID](prey::TPreyProtocolMessageHandler& h) {
            h.requestHuntingTaskListReroll(SlotID);
        };
        // The slot id doubles as the position in m_Slots. An id past the end gives a null slot,
        // which is treated like one without a free reroll.
        const auto* pSlot =
            SlotID < m_Slots.size() ? qobject_cast<TSinglePreyHuntingTaskController*>(m_Slots.at(SlotID)) : nullptr;
        const std::uint64_t gold = totalGold();
        const std::uint32_t price = m_pStorage->getListRerollPrice();
        // The free reroll is checked before the gold, so it is offered even to a player who has
        // none. Otherwise gold equal to the price is enough: at a price of 800, a player with 800
        // gets yes and no buttons, one with 799 only cancel. The text arguments change places too,
        // price before gold in the affordable case and gold before price in the other.
        if (pSlot && pSlot->freeListRerollAvailable())
            confirm(caption, qtTrId("prey_confirm_list_reroll_free"), true, request);
        else if (gold >= price)
            confirm(caption,
                    qtTrId("prey_confirm_list_reroll_normal")
                        .arg(englishNumber(price), ::shared::formatUInt64WithDigitGrouping(gold)),
                    true, request);
        else
            confirm(caption,
                    qtTrId("prey_confirm_list_reroll_not_possible")
                        .arg(::shared::formatUInt64WithDigitGrouping(gold), englishNumber(price)),
                    false, request);
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(prey::TPreyHuntingTaskID SlotID)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task race selection", [&] {
        if (m_pSession && m_pStorage)
            confirmWildcardSpending(
                m_pStorage->getRaceSelectionPrice(),
                [SlotID](prey::TPreyProtocolMessageHandler& h) { h.requestHuntingTaskRaceSelection(SlotID); });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(prey::TPreyHuntingTaskID SlotID)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task reward reroll", [&] {
        if (m_pSession && m_pStorage)
            confirmWildcardSpending(m_pStorage->getRewardRerollPrice(), [SlotID](prey::TPreyProtocolMessageHandler& h) {
                h.requestHuntingTaskRewardReroll(SlotID);
            });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(prey::TPreyHuntingTaskID SlotID,
                                                                prey::TMonsterRaceID RaceID, bool BigAmountSelected)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task start", [&] {
        if (!m_pSession)
            return;
        // The question quotes no price, so only the session is needed. Slot, race and amount
        // choice are captured by value because the view model that sent them may be gone by the
        // time of the accept.
        confirm(qtTrId("preyhuntingtask_confirm_start_task_caption"), qtTrId("preyhuntingtask_confirm_start_task"),
                true, [SlotID, RaceID, BigAmountSelected](prey::TPreyProtocolMessageHandler& h) {
                    h.requestHuntingTaskStart(SlotID, RaceID, BigAmountSelected);
                });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(prey::TPreyHuntingTaskID SlotID)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task cancel", [&] {
        if (!m_pSession || !m_pStorage)
            return;
        confirm(
            qtTrId("preyhuntingtask_confirm_cancel_task_caption"),
            qtTrId("preyhuntingtask_confirm_cancel_task")
                .arg(englishNumber(m_pStorage->getCancelPrice()), ::shared::formatUInt64WithDigitGrouping(totalGold())),
            true, [SlotID](prey::TPreyProtocolMessageHandler& h) { h.requestHuntingTaskCancel(SlotID); });
    });
}

void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(prey::TPreyHuntingTaskID SlotID)
{
    ::shared::runLoggingExceptions(lcPreyUi, "a hunting-task reward claim", [&] {
        // A claim is sent at once, without a question. With no session or no handler the click has
        // no effect.
        if (const auto pHandler = m_pSession ? m_pSession->getPreyProtocolMessageHandler() : nullptr)
            pHandler->requestHuntingTaskClaimReward(SlotID);
    });
}

void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(prey::TPreyHuntingTaskID)
{
    // Unlocking does not use the protocol handler: the store is opened with the same fixed
    // parameters whichever slot asked.
    store::TStoreOpenParameters parameters;
    parameters.kind = 3;
    parameters.kind1Value = -1;
    parameters.kind3Value = 13;
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(parameters));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(prey::TPreyHuntingTaskID)
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenStore>(store::TStoreOpenParameters(0, 0)));
}

} // namespace orvan::gamewindow
