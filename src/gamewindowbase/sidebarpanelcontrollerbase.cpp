/*
 * Ties a panel controller to the QML item it takes over, and feeds the bars for hit points and
 * mana. The controller owns the item: it links both ways through a property and signals, and
 * deletes the item on release, while an item destroyed elsewhere merely clears the pointer. The
 * bars copy the session's player data into plain integers and signal a value when it differs.
 * Their visibility follows a client option, which the context menu can toggle, so a click there
 * comes back through the option's change signal.
 */
#include "gamewindowbase/sidebarpanelcontrollerbase.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QQuickItem>

#include <limits>

namespace orvan::gamewindow {

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    // Not virtual here: the derived part is gone already.
    TSidebarPanelControllerBase::releasePanelQuickItem();
    m_ItemConnections.disconnectAll();
}

void TSidebarPanelControllerBase::hide()
{
    if (m_pPanelQuickItem != nullptr)
        m_pPanelQuickItem->setVisible(false);
}

void TSidebarPanelControllerBase::show()
{
    if (m_pPanelQuickItem != nullptr)
        m_pPanelQuickItem->setVisible(true);
}

// Null forgets the item without deleting it. The string form of connect is needed because
// positionInSidebarChanged belongs to the QML root and has no C++ declaration to point to.
void TSidebarPanelControllerBase::setPanelQuickItem(QQuickItem* pItem)
{
    m_pPanelQuickItem = pItem;
    if (pItem == nullptr)
        return;
    pItem->setProperty("panelController", QVariant::fromValue<QObject*>(this));
    m_ItemConnections.add(connect(pItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_ItemConnections.add(
        connect(pItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

// The order matters: connections go first so that the delete does not come back through
// onPanelQuickItemDestroyed, and the member is cleared before the item is touched, so code running
// meanwhile already sees a controller without item.
void TSidebarPanelControllerBase::releasePanelQuickItem()
{
    if (m_pPanelQuickItem == nullptr)
        return;
    m_ItemConnections.disconnectAll();
    QQuickItem* pItem = m_pPanelQuickItem;
    m_pPanelQuickItem = nullptr;
    pItem->setParentItem(nullptr);
    pItem->setProperty("panelController", QVariant::fromValue<QObject*>(nullptr));
    delete pItem;
}

int TSidebarPanelControllerBase::identifier() const
{
    return m_pPanelQuickItem != nullptr ? m_pPanelQuickItem->property("identifier").toInt() : -1;
}

// The item is gone before requestClose goes out, so its receivers find identifier() at -1.
void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    releasePanelQuickItem();
    emit requestClose();
}

// The item is being deleted by someone else, so the pointer is dropped here; a later release then
// returns early instead of deleting twice.
void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    m_ItemConnections.disconnectAll();
    m_pPanelQuickItem = nullptr;
}

namespace {

// A plain cast would turn large values negative: 3000000000 becomes 2147483647 here.
int clampedToInt(quint32 value)
{
    return value > static_cast<quint32>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                         : static_cast<int>(value);
}

} // namespace

THitpointManabarController::THitpointManabarController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &orvan::config::TClientOptions::statusPanelEnabledChanged, this,
                &THitpointManabarController::readVisibility);
    }
    // Without options the panel keeps its default, visible.
    readVisibility();
}

THitpointManabarController::~THitpointManabarController() = default;

// The old session's connections go first, so its player data can no longer write into the bars. A
// null session leaves the last values standing.
void THitpointManabarController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            m_SessionConnections.add(connect(pPlayerData.get(), &orvan::game::TPlayerData::playerDataChanged, this,
                                             &THitpointManabarController::onPlayerDataChanged));
        }
        // The change signal reports later changes, so the present values are fetched once by hand.
        onPlayerDataChanged();
    }
    readVisibility();
}

void THitpointManabarController::onPlayerDataChanged()
{
    if (!m_pGameSession)
        return;
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    // Stores and signals one value if it differs after clamping. When mana falls from 50 to 45 and
    // the rest stays, currentManaChanged is the one signal sent.
    const auto update = [this](int& member, quint32 value, void (THitpointManabarController::*changed)()) {
        const int newValue = clampedToInt(value);
        if (member == newValue)
            return;
        member = newValue;
        emit(this->*changed)();
    };
    update(m_CurrentHitpoints, pPlayerData->getHitpoints(), &THitpointManabarController::currentHitpointsChanged);
    update(m_MaxHitpoints, pPlayerData->getMaxHitpoints(), &THitpointManabarController::maxHitpointsChanged);
    update(m_CurrentMana, pPlayerData->getMana(), &THitpointManabarController::currentManaChanged);
    update(m_MaxMana, pPlayerData->getMaxMana(), &THitpointManabarController::maxManaChanged);
}

// Signals even when the value stayed the same.
void THitpointManabarController::readVisibility()
{
    if (m_pClientOptions)
        m_bVisible = m_pClientOptions->getBoolOption(orvan::config::EClientOption::statusPanelEnabled);
    emit visibilityChanged();
}

void THitpointManabarController::requestContextMenu()
{
    const std::shared_ptr<TContextMenuController> pMenu = globalContextMenu();
    if (!pMenu || !m_pGameSession || !m_pClientOptions)
        return;
    // The menu is shared, so entries of an earlier use must go before new ones are added.
    pMenu->clearEntries();
    const std::shared_ptr<orvan::config::TClientOptions> pOptions = m_pClientOptions;
    const auto addToggle = [&](const char* textId, orvan::config::EClientOption option) {
        TContextMenuEntryItem* pEntry = pMenu->addEntry(qtTrId(textId), QString());
        pEntry->setCheckable(true);
        pEntry->setChecked(pOptions->getBoolOption(option));
        // The option is read again at the click, not taken from when the menu opened. The lambda
        // holds its own shared pointer, so the options outlive the connection.
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
                [pOptions, option] { pOptions->setBoolOption(option, !pOptions->getBoolOption(option)); });
    };
    addToggle("optionsmenu_statusbar_enabled", orvan::config::EClientOption::statusBarEnabled);
    addToggle("optionsmenu_statuspanel_enabled", orvan::config::EClientOption::statusPanelEnabled);
    pMenu->showMenu();
}

} // namespace orvan::gamewindow
