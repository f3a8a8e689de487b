/*
 * Owns the panel controllers, registers them with the sidebar manager and keeps their order in
 * step with the character's saved options. Sessions, storages and game actions enter here and are
 * passed on to the panels that use them. Ordering runs both ways: an options change assigns new
 * identifiers to the panels, and a change in the sidebar is read back from those identifiers and
 * saved. Both directions need the options object that setGameSession takes from the session, so
 * before the first session nothing is reordered or saved.
 */
#include "sidebarpanels/sidebarpanelsmanager.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "game/premiumtimestorage.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "input/gameaction.h"
#include "minimapui/minimapcontroller.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

namespace orvan::gamewindow {

using orvan::config::EPanelType;

namespace {

// The default order and also the complete set of panels that may be reordered. The premium panel
// has no entry, which keeps it out of the saved order.
constexpr std::array<EPanelType, 4> orderedPanels = {EPanelType::Minimap, EPanelType::InventoryStatus,
                                                     EPanelType::HitpointsMana, EPanelType::Buttons};

} // namespace

TSidebarPanelsManager::TSidebarPanelsManager(
    std::shared_ptr<TSidebarManager> pSidebarManager, std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    QQmlEngine* pEngine, std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseInputMapper,
    TOtherPanels otherPanels)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pSidebarManager(std::move(pSidebarManager))
    , m_OtherPanels(std::move(otherPanels))
{
    if (!m_OtherPanels.pMinimap)
        createMinimapPanel(pEngine, std::move(pMouseInputMapper));
    if (TMinimapController* pMinimap = minimapPanel())
        connect(pMinimap, &TMinimapController::publishGameAction, this, &TSidebarPanelsManager::publishGameAction);
    createHitpointManaPanel(pEngine);
    if (TPlayerInventoryAndStatusController* pInventory = inventoryPanel())
        connect(pInventory, &TPlayerInventoryAndStatusController::publishGameAction, this,
                &TSidebarPanelsManager::publishGameAction);
    if (TButtonBarController* pButtonBar = buttonBarPanel())
        connect(pButtonBar, &TButtonBarController::publishGameAction, this, &TSidebarPanelsManager::publishGameAction);
    if (TPremiumPanelController* pPremium = premiumPanel()) {
        connect(pPremium, &TPremiumPanelController::publishGameAction, this, &TSidebarPanelsManager::publishGameAction);
        connect(pPremium, &TPremiumPanelController::isVisibleChanged, this,
                &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    }
    // The save slot is connected before the panels are added, yet adding them cannot overwrite a
    // saved order: m_pSidebarOptions is still null, so saveCurrentOpenPanels returns at once.
    if (m_pSidebarManager) {
        connect(m_pSidebarManager.get(), &TSidebarManager::panelConfigurationChanged, this,
                &TSidebarPanelsManager::saveCurrentOpenPanels);
        // Goes through panelOf rather than the typed getters, so a panel of another controller
        // class is still added, though its signals were not connected above.
        for (const EPanelType type : orderedPanels) {
            if (TSidebarPanelControllerBase* pPanel = panelOf(type))
                m_pSidebarManager->addPanel(pPanel);
        }
        if (m_OtherPanels.pPremium)
            m_pSidebarManager->addPanel(m_OtherPanels.pPremium.get());
    }
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    // Session and storage signals are cut first so that they cannot reach panels being destroyed.
    // The panels then go before this object's references to the sidebar manager and the client
    // options.
    m_SessionConnections.disconnectAll();
    QObject::disconnect(m_PremiumStorageConnection);
    m_OtherPanels.pPremium.reset();
    m_OtherPanels.pButtonBar.reset();
    m_pHitpointManaPanel.reset();
    m_OtherPanels.pInventory.reset();
    m_OtherPanels.pMinimap.reset();
    m_pSidebarOptions.reset();
    m_pGameSession.reset();
    m_pSidebarManager.reset();
    m_pClientOptions.reset();
}

void TSidebarPanelsManager::createMinimapPanel(
    QQmlEngine* pEngine, std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseInputMapper)
{
    auto pMinimap = std::make_unique<TMinimapController>(std::move(pMouseInputMapper));
    pMinimap->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl(QString::fromLatin1(TMinimapController::qmlUrl)), pEngine, nullptr, nullptr));
    m_OtherPanels.pMinimap = std::move(pMinimap);
}

void TSidebarPanelsManager::createHitpointManaPanel(QQmlEngine* pEngine)
{
    m_pHitpointManaPanel = std::make_unique<THitpointManabarController>(m_pClientOptions);
    m_pHitpointManaPanel->setPanelQuickItem(
        orvan::qmlcomponents::createQuickItemFromUrl(QUrl(hitpointManaPanelUrl), pEngine, nullptr, nullptr));
}

// Returns a non-owning pointer, null for a missing panel or a value outside the four cases, so
// callers must check it.
TSidebarPanelControllerBase* TSidebarPanelsManager::panelOf(EPanelType type) const
{
    switch (type) {
    case EPanelType::Minimap:
        return m_OtherPanels.pMinimap.get();
    case EPanelType::InventoryStatus:
        return m_OtherPanels.pInventory.get();
    case EPanelType::HitpointsMana:
        return m_pHitpointManaPanel.get();
    case EPanelType::Buttons:
        return m_OtherPanels.pButtonBar.get();
    }
    return nullptr;
}

void TSidebarPanelsManager::setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession)
{
    // The old options are cut off and dropped before the session changes, so a late signal from
    // the previous character cannot reorder the panels. If the new session offers no options, the
    // order is left as it is.
    m_SessionConnections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager())
            m_pSidebarOptions = pConfiguration->sidebarOptions();
        if (m_pSidebarOptions) {
            m_SessionConnections.add(connect(m_pSidebarOptions.get(),
                                             &orvan::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged, this,
                                             &TSidebarPanelsManager::reorderPanelsFromOptions));
            // The connection reports later changes; this call applies the order already stored.
            reorderPanelsFromOptions();
        }
    }
    if (TMinimapController* pMinimap = minimapPanel())
        pMinimap->setGameSession(m_pGameSession);
    if (TPlayerInventoryAndStatusController* pInventory = inventoryPanel())
        pInventory->setGameSession(m_pGameSession);
    // Needs no null check, as the constructor always creates this panel.
    m_pHitpointManaPanel->setGameSession(m_pGameSession);
    if (TPremiumPanelController* pPremium = premiumPanel())
        pPremium->setGameSession(m_pGameSession);
    if (TButtonBarController* pButtonBar = buttonBarPanel())
        pButtonBar->connectToGameSession(m_pGameSession);
}

// The cast gives null both when the slot is empty and when it holds another controller class, so
// callers test one condition for both. The three getters below work the same way.
TMinimapController* TSidebarPanelsManager::minimapPanel() const
{
    return qobject_cast<TMinimapController*>(m_OtherPanels.pMinimap.get());
}

TPlayerInventoryAndStatusController* TSidebarPanelsManager::inventoryPanel() const
{
    return qobject_cast<TPlayerInventoryAndStatusController*>(m_OtherPanels.pInventory.get());
}

TPremiumPanelController* TSidebarPanelsManager::premiumPanel() const
{
    return qobject_cast<TPremiumPanelController*>(m_OtherPanels.pPremium.get());
}

TButtonBarController* TSidebarPanelsManager::buttonBarPanel() const
{
    return qobject_cast<TButtonBarController*>(m_OtherPanels.pButtonBar.get());
}

// Does nothing when either side is missing. A repeated call with the same manager would add a
// second pair of connections, so call it once per widgets manager.
void TSidebarPanelsManager::connectWidgetsManager(TSidebarWidgetsManager* pWidgetsManager)
{
    TButtonBarController* pButtonBar = buttonBarPanel();
    if (!pWidgetsManager || !pButtonBar)
        return;
    connect(pWidgetsManager, &TSidebarWidgetsManager::widgetVisible, pButtonBar,
            &TButtonBarController::onWidgetVisible);
    connect(pWidgetsManager, &TSidebarWidgetsManager::widgetHidden, pButtonBar, &TButtonBarController::onWidgetHidden);
}

void TSidebarPanelsManager::setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage)
{
    if (TPremiumPanelController* pPremium = premiumPanel()) {
        // Without this the previous storage could go on notifying the panel after the change.
        QObject::disconnect(m_PremiumStorageConnection);
        pPremium->setPremiumTimeStorage(pStorage);
        if (pStorage) {
            // Called by hand once, because the signal reports changes and the current value would
            // otherwise not show until the next one.
            pPremium->onPremiumTimeChanged();
            m_PremiumStorageConnection = connect(pStorage.get(), &orvan::game::TPremiumTimeStorage::premiumTimeChanged,
                                                 pPremium, &TPremiumPanelController::onPremiumTimeChanged);
        }
    }
    if (TButtonBarController* pButtonBar = buttonBarPanel())
        pButtonBar->connectToPremiumTimeStorage(std::move(pStorage));
}

void TSidebarPanelsManager::setMinimapServices(std::shared_ptr<orvan::minimap::TMinimapTileStorage> pTileStorage,
                                               std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    if (TMinimapController* pMinimap = minimapPanel())
        pMinimap->setMinimap(std::move(pTileStorage), std::move(pMarkerStorage));
}

void TSidebarPanelsManager::updateWithTimestamp(qint64 timestamp)
{
    if (TPlayerInventoryAndStatusController* pInventory = inventoryPanel())
        pInventory->updateWithTimestamp(timestamp);
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (TMinimapController* pMinimap = minimapPanel())
        pMinimap->handleGameAction(pGameAction);
    if (TPlayerInventoryAndStatusController* pInventory = inventoryPanel())
        pInventory->handleGameAction(pGameAction);
    if (TPremiumPanelController* pPremium = premiumPanel())
        pPremium->handleGameAction(pGameAction);
    if (TButtonBarController* pButtonBar = buttonBarPanel())
        pButtonBar->handleGameAction(pGameAction);
}

// Completes the saved order and hands out identifiers in that sequence. A saved list of Buttons,
// Minimap gains the missing panels in default order and becomes Buttons, Minimap, InventoryStatus,
// HitpointsMana.
void TSidebarPanelsManager::reorderPanelsFromOptions()
{
    if (!m_pSidebarOptions || !m_pSidebarManager)
        return;
    QList<EPanelType> order = m_pSidebarOptions->getSidebarPanelsManagerOptions();
    for (const EPanelType type : orderedPanels) {
        if (!order.contains(type))
            order.append(type);
    }
    std::set<EPanelType> seen;
    for (const EPanelType type : order) {
        // Skips values that are not reorderable panels, and repeats: for Buttons, Minimap, Buttons
        // the second Buttons fails to insert, so a panel gets at most one identifier per run.
        if (std::find(orderedPanels.begin(), orderedPanels.end(), type) == orderedPanels.end() ||
            !seen.insert(type).second)
            continue;
        if (TSidebarPanelControllerBase* pPanel = panelOf(type))
            m_pSidebarManager->assignNextPanelIdentifier(pPanel);
    }
    if (m_OtherPanels.pPremium)
        m_pSidebarManager->assignNextPanelIdentifier(m_OtherPanels.pPremium.get());
}

void TSidebarPanelsManager::saveCurrentOpenPanels()
{
    if (!m_pSidebarOptions)
        return;
    std::vector<std::pair<int, EPanelType>> panels;
    for (const EPanelType type : orderedPanels) {
        const TSidebarPanelControllerBase* pPanel = panelOf(type);
        // The -1 keeps a missing panel in the list, so the saved order still names all four.
        panels.emplace_back(pPanel != nullptr ? pPanel->identifier() : -1, type);
    }
    // Lower identifiers come first. With Minimap 2, InventoryStatus 0, HitpointsMana 3 and Buttons
    // 1, the saved order becomes InventoryStatus, Buttons, Minimap, HitpointsMana. The sort is
    // stable, so equal identifiers stay in default order.
    std::stable_sort(panels.begin(), panels.end(),
                     [](const auto& first, const auto& second) { return first.first < second.first; });
    orvan::config::TPanelsOrder order;
    for (const auto& entry : panels)
        order.append(entry.second);
    m_pSidebarOptions->setSidebarPanelsManagerOptions(order);
}

} // namespace orvan::gamewindow
