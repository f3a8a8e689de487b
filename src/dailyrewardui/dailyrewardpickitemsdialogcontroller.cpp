/*
 * Lets the player spread a reward's pick count over the offered objects. showDialog reads the
 * current slot from the session's storage and creates one object per offered key; each amount
 * change then leads to onAmountChagned, which recomputes the totals behind the bound properties.
 * Confirming turns the amounts into a list, emits itemsPicked and closes. m_Objects owns the
 * objects, m_Model holds the raw pointers QML reads, and both follow the order of the reward's
 * items.
 */
#include "dailyrewardui/dailyrewardpickitemsdialogcontroller.h"

#include "container/stashstorages.h"
#include "dailyreward/dailyrewardstorage.h"
#include "dailyrewardui/dailyrewardqmlobjects.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "shared/logging/slotborder.h"

#include <QLoggingCategory>
#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcPickItemsDialog, "orvan.gamewindow.pickitemsdialog")

namespace orvan::gamewindow {

TDailyRewardPickItemsDialogController::TDailyRewardPickItemsDialogController(QQmlEngine* pEngine,
                                                                             QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
{
}

TDailyRewardPickItemsDialogController::~TDailyRewardPickItemsDialogController()
{
    // Cuts the amount signals first, so that none reaches a controller that is being torn down.
    m_ObjectConnections.disconnectAll();
}

void TDailyRewardPickItemsDialogController::createQmlObject()
{
    if (!dialogItem())
        createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TDailyRewardPickItemsDialogController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    // Capacity, isTooHeavy and canConfirm depend on the session's player data, so their bindings
    // have to be read again.
    emit selectionChanged();
}

void TDailyRewardPickItemsDialogController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

uint TDailyRewardPickItemsDialogController::totalPickCount() const
{
    return m_pReward ? m_pReward->pickCount : 0;
}

uint TDailyRewardPickItemsDialogController::pickCountLeft() const
{
    // The guard keeps the unsigned subtraction from wrapping: 5 to pick with 7 chosen gives 0
    // left, with 3 chosen it gives 2.
    if (!m_pReward || m_CurrentPickCount >= m_pReward->pickCount)
        return 0;
    return m_pReward->pickCount - m_CurrentPickCount;
}

std::uint32_t TDailyRewardPickItemsDialogController::freeCapacity() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayerData ? pPlayerData->getFreeCapacity() : 0;
}

QString TDailyRewardPickItemsDialogController::capacity() const
{
    return dailyreward::hundredthsText(freeCapacity());
}

QString TDailyRewardPickItemsDialogController::currentTotalWeight() const
{
    return dailyreward::hundredthsText(m_TotalWeight);
}

bool TDailyRewardPickItemsDialogController::isTooHeavy() const
{
    // Without a session nothing counts as too heavy. With a session but no player data the
    // capacity is 0, so any positive weight does.
    return m_pGameSession && freeCapacity() < m_TotalWeight;
}

bool TDailyRewardPickItemsDialogController::canConfirm() const
{
    return m_pReward && m_CurrentPickCount == m_pReward->pickCount && !isTooHeavy();
}

void TDailyRewardPickItemsDialogController::showDialog()
{
    ::shared::runLoggingExceptions(lcPickItemsDialog, "opening the pick dialog", [this] {
        if (!m_pGameSession || !m_pPremiumTimeStorage)
            return;
        const auto pStorage = m_pGameSession->getDailyRewardStorage();
        if (!pStorage)
            return;
        // All the checks up to the reward's type come before the first change of state, so a call
        // that cannot open leaves an earlier choice untouched.
        const auto rewards = pStorage->dailyRewards();
        const std::size_t position = pStorage->nextDailyRewardPosition();
        if (position >= rewards.size())
            return;
        const auto& set = rewards[position];
        // Only a pick-items reward passes the cast; a fixed one, or an empty pointer, ends the
        // call without a dialog.
        auto pReward = std::dynamic_pointer_cast<dailyreward::TDailyRewardPickItems>(
            m_pPremiumTimeStorage->isPremium() ? set.premiumReward : set.freeReward);
        if (!pReward)
            return;
        m_ObjectConnections.disconnectAll();
        m_Objects.clear();
        m_Model.clear();
        m_pReward = std::move(pReward);
        const auto pInfo = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        // Each object gets the index of its key, which okButtonClicked uses to map amounts back to
        // keys. Without appearance data the name is empty and the weight 0.
        for (const dailyreward::TObjectInfoKey& key : m_pReward->items) {
            auto pObject = std::make_shared<dailyreward::TQmlObjectToPick>(
                pInfo ? pInfo->getName(key) : QString(), pInfo ? static_cast<std::int32_t>(pInfo->getWeight(key)) : 0,
                key.m_TypeID);
            // The shared pointer in m_Objects owns the object, so QML's garbage collector must not
            // delete it.
            QQmlEngine::setObjectOwnership(pObject.get(), QQmlEngine::CppOwnership);
            m_ObjectConnections.add(connect(pObject.get(), &dailyreward::TQmlObjectToPick::amountChanged, this,
                                            &TDailyRewardPickItemsDialogController::onAmountChagned));
            m_Model.append(pObject.get());
            m_Objects.push_back(std::move(pObject));
        }
        m_CurrentPickCount = 0;
        m_TotalWeight = 0;
        emit objectsChanged();
        emit selectionChanged();
        createQmlObject();
        show();
    });
}

void TDailyRewardPickItemsDialogController::onAmountChagned()
{
    // Summed afresh instead of adjusted, so no error can build up. Amounts 2 and 3 with weights
    // 150 and 1000 give a count of 5 and a weight of 3300 hundredths.
    m_CurrentPickCount = 0;
    m_TotalWeight = 0;
    for (const auto& pObject : m_Objects) {
        m_CurrentPickCount += pObject->amount();
        m_TotalWeight += std::uint64_t(pObject->amount()) * pObject->weight();
    }
    emit selectionChanged();
}

void TDailyRewardPickItemsDialogController::okButtonClicked()
{
    answer("confirming the pick", [this] {
        // The page enables "ok" only for a valid choice; a call past it (a
        // key, a stale binding) is checked again here.
        if (!canConfirm())
            return;
        dailyreward::TDailyRewardItemWithCountList picked;
        // Keeps only chosen objects: amounts 2, 0, 1 give the first key with 2 and the third with
        // 1. The cast to one byte loses nothing, because setAmount caps amounts at 255.
        for (std::size_t i = 0; i < m_Objects.size() && i < m_pReward->items.size(); ++i) {
            if (m_Objects[i]->amount() > 0)
                picked.push_back({m_pReward->items[i], static_cast<std::uint8_t>(m_Objects[i]->amount())});
        }
        // Must come before close(), which resets the reward and the objects the choice was built
        // from.
        emit itemsPicked(picked);
        close();
    });
}

void TDailyRewardPickItemsDialogController::closeDialog()
{
    close();
}

void TDailyRewardPickItemsDialogController::closeButtonClicked()
{
    close();
}

void TDailyRewardPickItemsDialogController::close()
{
    destroyQmlObject();
    emit dialogClosed();
    emit dialogClosed();
    m_pReward.reset();
    m_ObjectConnections.disconnectAll();
    // Holds the objects until the function returns, so a binding that still refers to the old
    // model while the signals below run meets live objects.
    const auto formerObjects = std::move(m_Objects);
    m_Objects.clear();
    m_Model.clear();
    m_CurrentPickCount = 0;
    m_TotalWeight = 0;
    emit objectsChanged();
    emit selectionChanged();
}

} // namespace orvan::gamewindow
