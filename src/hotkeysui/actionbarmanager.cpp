/*
 * Shows and hides the action bars of one position of the game window, so that the bars in
 * existence follow the client options. Lock clicks and toggle actions only flip an option; the
 * options' change signal then leads to a rebuild that creates or drops bar controllers. The
 * manager remembers the game session and the save flag and hands them to bars that appear later.
 * Actions published by the bars go out through the manager's own signal, and incoming actions are
 * passed on to the bars.
 */
#include "hotkeysui/actionbarmanager.h"

#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "hotkeysui/actionbarcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"

#include <QQuickItem>

#include <algorithm>
#include <stdexcept>

namespace orvan::gamewindow {

namespace {

const TActionBarTable& validatedTable(quint32 position)
{
    // Positions count from zero, so one equal to positionCount is already out of range. The check
    // runs in the constructor's initializer list, so a bad position throws before any signal is
    // connected.
    if (position >= TActionBarNumbering::positionCount)
        throw std::invalid_argument("Position is not a valid action bar position");
    return TActionBarNumbering::actionBarsOfPosition(position);
}

// Inclusive upper bound of the rebuild loop, which tries ids 1 to 9 at each position and skips
// those its table lacks.
constexpr TActionBarID lastActionBarId = 9;

} // namespace

TActionBarManager::TActionBarManager(QQuickItem* pContainerItem, QQmlEngine* pEngine, QQuickItem* pGameWindowItem,
                                     std::shared_ptr<config::TClientOptions> pClientOptions,
                                     std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                     std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                     game::TSpellInfoStorage* pSpellInfoStorage,
                                     game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint32 position)
    : m_pContainerItem(pContainerItem)
    , m_pEngine(pEngine)
    , m_pGameWindowItem(pGameWindowItem)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeManager(std::move(pChatModeManager))
    , m_pEventFilterManager(std::move(pEventFilterManager))
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_Position(position)
    , m_bVertical(position == Left || position == Right)
    , m_BarTable(validatedTable(position))
{
    // One signal serves both slots, so lockedChanged is also emitted when some other action bar
    // option changed. No bar is built here; that waits for restoreLastAktionBarConfiguration or
    // the first options change.
    if (m_pClientOptions) {
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
                                  &TActionBarManager::lockedChanged));
        m_Connections.add(connect(m_pClientOptions.get(), &config::TClientOptions::actionBarsOptionsChanged, this,
                                  &TActionBarManager::onActionBarsOptionsChanged));
    }
    if (m_pContainerItem)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

TActionBarManager::~TActionBarManager()
{
    // QML gets a null controller first, so its bindings don't reach into a manager that is being
    // destroyed. The option connections go before the bars, so that a late change can't build bars
    // again during teardown.
    if (m_pContainerItem)
        m_pContainerItem->setProperty("controller", QVariant::fromValue<QObject*>(nullptr));
    m_Connections.disconnectAll();
    for (const auto& pBar : m_Bars)
        disconnect(pBar.get(), nullptr, this, nullptr);
    m_Bars.clear();
    m_pGameSession.reset();
}

void TActionBarManager::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Kept for bars created later, which receive it in createActionBar. A null session is passed
    // on in the same way.
    m_pGameSession = std::move(pGameSession);
    for (const auto& pBar : m_Bars)
        pBar->setGameSession(m_pGameSession);
}

void TActionBarManager::updateWithTimestamp(::shared::TMilliseconds timestamp)
{
    // This walks m_Bars itself, not a copy, so a bar's update must not add or remove bars.
    for (const auto& pBar : m_Bars)
        pBar->updateWithTimestamp(timestamp);
}

bool TActionBarManager::isLocked() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(lockOptionsOfPositions().toRightOrThrow(m_Position));
}

void TActionBarManager::restoreLastAktionBarConfiguration()
{
    onActionBarsOptionsChanged();
}

void TActionBarManager::onActionBarsOptionsChanged()
{
    if (!m_pClientOptions)
        return;
    // An exception must not leave a slot called by Qt, so it is logged here. Bars handled before
    // the throw keep their new state, and the rest stay as they were.
    try {
        const bool showAll = m_pClientOptions->getBoolOption(showAllOptionsOfPositions().toRightOrThrow(m_Position));
        // Ascending bar ids are ascending option ids.
        for (TActionBarID barId = 1; barId <= lastActionBarId; ++barId) {
            const auto option = m_BarTable.toLeft(barId);
            if (!option)
                continue;
            // Both options must be on. With showAll off, every bar of the position is removed, but
            // the bars' own options stay untouched, so turning it on again brings back the same
            // selection.
            if (showAll && m_pClientOptions->getBoolOption(*option))
                createActionBar(barId);
            else
                removeActionBar(barId);
        }
    } catch (const std::exception& error) {
        qCCritical(lcActionBar) << "Rebuilding the action bars of position" << m_Position << "failed:" << error.what();
    }
}

void TActionBarManager::onLockButtonClicked()
{
    if (m_pClientOptions)
        toggleOption(lockOptionsOfPositions().toRightOrThrow(m_Position));
}

void TActionBarManager::setFirstVisibleButtonIdCanBeSaved(bool CanBeSaved)
{
    m_bFirstVisibleButtonIdCanBeSaved = CanBeSaved;
    for (const auto& pBar : m_Bars)
        pBar->setFirstVisibleButtonIdCanBeSaved(CanBeSaved);
}

void TActionBarManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        if (const auto* pToggle = dynamic_cast<const input::TGameActionToggleActionBar*>(pGameAction.get())) {
            const TActionBarID barId = pToggle->getValue();
            // Only a manager whose table holds the bar reacts. If two managers flipped the option
            // for one action, the second flip would undo the first.
            if (containsActionBarId(m_BarTable, barId)) {
                std::optional<config::EClientOption> option;
                for (quint32 position = 0; position < positionCount && !option; ++position)
                    option = actionBarsOfPosition(position).toLeft(barId);
                if (!option)
                    throw std::invalid_argument("ActionbarID is not manged by any TActionBarManager");
                toggleOption(*option);
            }
        } else if (const auto* pToggleAll =
                       dynamic_cast<const input::TGameActionToggleActionBars*>(pGameAction.get())) {
            if (pToggleAll->getValue() == static_cast<qint32>(m_Position))
                toggleOption(showAllOptionsOfPositions().toRightOrThrow(m_Position));
        }
    } catch (const std::exception& error) {
        qCCritical(lcActionBar) << "Handling game action" << pGameAction->type() << "failed:" << error.what();
    }
    // A bar's own handler may drop bars through the options; each is kept
    // alive for its call.
    const std::vector<std::shared_ptr<TActionBarController>> bars = m_Bars;
    // Creating or removing a bar changes m_Bars and would invalidate iterators into it, hence the
    // loop over the copy. The bars get the action even if it was a toggle or its handling above
    // failed.
    for (const auto& pBar : bars)
        pBar->handleGameAction(pGameAction);
}

void TActionBarManager::toggleOption(config::EClientOption option)
{
    // Only the option changes here; the bars follow when actionBarsOptionsChanged arrives.
    m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
}

void TActionBarManager::createActionBar(TActionBarID actionBarId)
{
    if (!containsActionBarId(m_BarTable, actionBarId))
        return;
    const auto existing = std::find_if(m_Bars.begin(), m_Bars.end(),
                                       [actionBarId](const auto& pBar) { return pBar->actionBarId() == actionBarId; });
    // A rebuild calls this for each bar that should be visible, including those already shown.
    // Without this exit, each options change would add a second controller for the same id.
    if (existing != m_Bars.end())
        return;
    QQuickItem* pBarContainer =
        m_pContainerItem ? m_pContainerItem->findChild<QQuickItem*>(QStringLiteral("actionBarContainer")) : nullptr;
    // Nothing is stored in this case, so the next rebuild tries again.
    if (!pBarContainer) {
        qCWarning(lcActionBar) << "No actionBarContainer item at position" << m_Position << "for bar" << actionBarId;
        return;
    }
    auto pBar = std::make_shared<TActionBarController>(
        actionBarId, m_bVertical, lockOptionsOfPositions().toRightOrThrow(m_Position), m_pClientOptions,
        m_pChatModeManager, m_pEventFilterManager, m_pSpellInfoStorage, m_pPassiveAbilityInfoStorage, buttonsPerBar,
        m_pEngine, pBarContainer, m_pGameWindowItem);
    // Connected before the session is set, so an action the bar publishes while taking the session
    // is still forwarded. If the constructor above throws, m_Bars is unchanged.
    connect(pBar.get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    // Bars are kept in order of creation, not of id: with bars 1 and 2 shown, hiding and showing 1
    // leaves the order 2, 1.
    m_Bars.push_back(pBar);
    pBar->setFirstVisibleButtonIdCanBeSaved(m_bFirstVisibleButtonIdCanBeSaved);
    pBar->setGameSession(m_pGameSession);
    emit numberOfActionBarsChanged();
}

void TActionBarManager::removeActionBar(TActionBarID actionBarId)
{
    if (!containsActionBarId(m_BarTable, actionBarId))
        return;
    const auto it = std::find_if(m_Bars.begin(), m_Bars.end(),
                                 [actionBarId](const auto& pBar) { return pBar->actionBarId() == actionBarId; });
    if (it == m_Bars.end())
        return;
    // The copy in handleGameAction can keep the bar alive after the erase, so its signal is cut
    // explicitly.
    disconnect(it->get(), &TActionBarController::publishGameAction, this, &TActionBarManager::publishGameAction);
    m_Bars.erase(it);
    // Emitted after the erase, so that listeners already see the smaller number.
    emit numberOfActionBarsChanged();
}

} // namespace orvan::gamewindow
