/*
 * Turns one shared hunting task into values, a race list and request signals for QML. A change of
 * the task refills the race model, resets the proxy over it and then announces the new values; the
 * getters read the task at that moment instead of keeping copies. Calls from the view travel the
 * other way as signals with the slot's id and leave the task untouched. The reroll getters all
 * rest on one count of remaining seconds, taken from the clock.
 */
#include "preyui/singlepreyhuntingtaskcontroller.h"

#include "preyui/preylistmodels.h"
#include "preyui/preyuitexts.h"
#include "shared/text/countdowntext.h"

#include <stdexcept>

namespace orvan::gamewindow {

TSinglePreyHuntingTaskController::TSinglePreyHuntingTaskController(std::shared_ptr<prey::TPreyHuntingTaskData> pTask,
                                                                   std::shared_ptr<::shared::IClockService> pClock,
                                                                   QObject* parent)
    : QObject(parent)
    , m_pTask(std::move(pTask))
    , m_pClock(std::move(pClock))
    , m_pRaceModel(std::make_unique<TPreyHuntingTaskRaceInfoModel>())
    , m_pRaceProxy(std::make_unique<TMarkedFirstNameSortProxyModel>(RaceNameRole, IsPreySelectedRole))
{
    // Checked before the connection and the first refresh below, which both dereference the task.
    if (!m_pTask)
        throw std::invalid_argument("SinglePreyHuntingTaskController created without a hunting task");
    // The proxy gets a plain pointer; the model stays owned by this controller.
    m_pRaceProxy->setSourceModel(m_pRaceModel.get());
    // The sort column and order are set once; later refreshes only invalidate the proxy.
    m_pRaceProxy->sort(0, Qt::AscendingOrder);
    connect(m_pTask.get(), &prey::TPreyHuntingTaskData::preyHuntingTaskChanged, this,
            &TSinglePreyHuntingTaskController::onHuntingTaskDataChanged);
    // The signal reports later changes only, so the first fill is done by hand. Nothing can be
    // connected to this object's own signals yet.
    onHuntingTaskDataChanged();
}

TSinglePreyHuntingTaskController::~TSinglePreyHuntingTaskController() = default;

void TSinglePreyHuntingTaskController::onHuntingTaskDataChanged()
{
    // The list is complete before the first signal goes out, so a view that reads it in reaction
    // to slotChanged finds the new races.
    m_pRaceModel->setItems(m_pTask->getRaces());
    m_pRaceProxy->invalidate();
    // A filter the user has typed does not survive a change of the task.
    m_pRaceProxy->setFilterText(QString());
    emit slotChanged();
    emit slotStateChanged();
    emit freeListRerollChangedChanged();
}

TPreyDialogController::EHuntingTaskSlotState TSinglePreyHuntingTaskController::slotState() const
{
    // The number is carried over unchanged, so both enums must list their states in the same
    // order. Zero up to Finished passes through; a negative number or one above Finished shows as
    // Exhausted.
    const auto state = static_cast<int>(m_pTask->getState());
    if (state < 0 || state > TPreyDialogController::Finished)
        return TPreyDialogController::Exhausted;
    return static_cast<TPreyDialogController::EHuntingTaskSlotState>(state);
}

QObject* TSinglePreyHuntingTaskController::races() const
{
    // The same proxy is returned for the controller's whole life; slotChanged makes a view read
    // the pointer again, not receive a new object.
    return m_pRaceProxy.get();
}

int TSinglePreyHuntingTaskController::amountToHunt() const
{
    return m_pTask->getAmountToHunt();
}

int TSinglePreyHuntingTaskController::amountHunted() const
{
    return m_pTask->getAmountHunted();
}

int TSinglePreyHuntingTaskController::rewardTokens() const
{
    // In the other states the view gets 0, whatever the task holds.
    const auto state = m_pTask->getState();
    if (state != prey::EPreyHuntingTaskState::Running && state != prey::EPreyHuntingTaskState::Finished)
        return 0;
    return m_pTask->getRewardTokens();
}

int TSinglePreyHuntingTaskController::rewardRating() const
{
    return m_pTask->getRewardRating();
}

bool TSinglePreyHuntingTaskController::bigHuntAmountSelected() const
{
    return m_pTask->isBigAmountSelected();
}

TPreyRenderInfo::EQmlPreyUnlockOption TSinglePreyHuntingTaskController::unlockOption() const
{
    switch (m_pTask->getUnlockOption()) {
    case prey::EPreyUnlockOption::PremiumOrStore:
        return TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE;
    case prey::EPreyUnlockOption::Store:
        return TPreyRenderInfo::UNLOCK_OPTION_STORE;
    // A value without a case of its own shows as no unlock option.
    default:
        return TPreyRenderInfo::UNLOCK_OPTION_NONE;
    }
}

std::uint64_t TSinglePreyHuntingTaskController::remainingFreeListRerollSeconds() const
{
    return secondsUntil(m_pClock.get(), m_pTask->getFreeListRerollTime());
}

double TSinglePreyHuntingTaskController::timeToFreeListRerollProgress() const
{
    // The share of the interval still to wait, so it falls as time passes: 72000 seconds left give
    // 1.0, 18000 give 0.25 and 0 gives 0.0.
    return static_cast<double>(remainingFreeListRerollSeconds()) / freeRerollIntervalSeconds;
}

QString TSinglePreyHuntingTaskController::timeToFreeListReroll() const
{
    return formatFreeListRerollTime(static_cast<qint64>(remainingFreeListRerollSeconds()));
}

bool TSinglePreyHuntingTaskController::freeListRerollAvailable() const
{
    // Zero seconds left is the one condition for a free reroll, so this turns true exactly when
    // the progress reaches 0.0.
    return remainingFreeListRerollSeconds() == 0;
}

void TSinglePreyHuntingTaskController::rerollRaces()
{
    // Only asks for the reroll. The view changes once the task itself reports a change; the other
    // request methods below work the same way.
    emit requestRerollRaces(slotId());
}

void TSinglePreyHuntingTaskController::selectAllRaces()
{
    emit requestRaceSelection(slotId());
}

void TSinglePreyHuntingTaskController::startPreyHuntTask(int RaceID, bool BigHuntAmountSelected)
{
    emit requestStartHunt(slotId(), static_cast<prey::TMonsterRaceID>(RaceID), BigHuntAmountSelected);
}

void TSinglePreyHuntingTaskController::cancelHuntingTask()
{
    emit requestCancelHunt(slotId());
}

void TSinglePreyHuntingTaskController::rerollReward()
{
    emit requestRerollReward(slotId());
}

void TSinglePreyHuntingTaskController::claimReward()
{
    emit requestClaimReward(slotId());
}

void TSinglePreyHuntingTaskController::setRacesFilter(QString Filter)
{
    // Narrows what the proxy shows and sends no request; the text holds until the next task change
    // clears it.
    m_pRaceProxy->setFilterText(Filter);
}

void TSinglePreyHuntingTaskController::unlockSlotPermanently()
{
    emit requestUnlockPermanently(slotId());
}

void TSinglePreyHuntingTaskController::unlockSlotWithPremium()
{
    emit requestUnlockWithPremium(slotId());
}

} // namespace orvan::gamewindow
