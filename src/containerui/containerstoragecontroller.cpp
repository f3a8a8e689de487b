/*
 * Follows the session's container storage and keeps a map from container id to window in step with
 * it. Storage signals create, refresh or erase windows, while placing them in sidebars is a
 * separate step that runs through a queue and a timer. Until the login ramp-up ends, storage
 * updates create windows without queueing them, and a layout action can put a window straight into
 * its sidebar. A session change empties the map and connects the signals afresh, so setGameSession
 * comes before any container can show up.
 */
#include "containerui/containerstoragecontroller.h"

#include "analysers/itempricestorage.h"
#include "config/clientoptions.h"
#include "container/containerrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/containergameactions.h"
#include "input/gameactiontype.h"

namespace orvan::gamewindow {

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem)
    : m_pSidebarManager(std::move(pSidebarManager))
    , m_pMouseMapper(std::move(pMouseMapper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pGameWindowQuickItem(pGameWindowQuickItem)
{
    // A single-shot timer with interval 0 fires once when control returns to the event loop. It
    // has to be started again for each further id, which is what spreads the placement over
    // several passes.
    m_DisplayTimer.setSingleShot(true);
    m_DisplayTimer.setInterval(0);
    connect(&m_DisplayTimer, &QTimer::timeout, this,
            &TContainerStorageController::onDisplayContainerAsynchronousTriggerd);
    if (m_pClientOptions)
        connect(m_pClientOptions.get(), &config::TClientOptions::containerStorageControllerOptionsChanged, this,
                &TContainerStorageController::onOptionsChanged);
}

TContainerStorageController::~TContainerStorageController() = default;

void TContainerStorageController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The queue stays; ids without a window are skipped when they come up.
    m_Connections.disconnectAll();
    m_Windows.clear();
    // The new session starts its own ramp-up, so its first windows are again created without being
    // queued.
    m_bLoginRampUpFinished = false;
    m_pGameSession = std::move(pGameSession);
    // Without a session the storage is null too; removeControllersOfClosedContainers and
    // openContainerInSidebar check for that.
    m_pContainerStorage = m_pGameSession ? m_pGameSession->getContainerStorage() : nullptr;
    if (!m_pGameSession)
        return;
    m_Connections.add(connect(m_pGameSession.get(), &game::IGameSession::loginRampUpFinished, this,
                              &TContainerStorageController::onLoginRampUpFinished));
    if (m_pContainerStorage) {
        m_Connections.add(connect(m_pContainerStorage.get(), &container::TContainerStorage::containerUpdated, this,
                                  &TContainerStorageController::onContainerUpdated));
        m_Connections.add(connect(m_pContainerStorage.get(), &container::TContainerStorage::containerRemoved, this,
                                  &TContainerStorageController::onContainerRemoved));
    }
    if (const auto pManager = m_pGameSession->getCharacterConfigurationManager()) {
        m_Connections.add(connect(pManager.get(),
                                  &config::TCharacterConfigurationManager::configurationChangedFromUserInput, this,
                                  &TContainerStorageController::onOptionsChanged));
        // The world's market prices change the windows' loot values.
        if (const auto pPrices = pManager->itemPriceStorage())
            m_Connections.add(connect(pPrices.get(), &cyclopedia::TItemPriceStorage::marketPricesAvailable, this,
                                      &TContainerStorageController::onOptionsChanged));
    }
}

void TContainerStorageController::onContainerUpdated(container::TContainerID ContainerID, bool IsNewContainer)
{
    try {
        // The map decides between creating and refreshing, not IsNewContainer. An update with
        // IsNewContainer false for an id without a window, as after a session change, still
        // creates one.
        if (m_Windows.count(ContainerID) == 0) {
            createContainerController(ContainerID, IsNewContainer);
            // Windows made during the ramp-up wait for the layout restore.
            if (m_bLoginRampUpFinished)
                enqueueContainerForDisplay(ContainerID);
        } else {
            updateContainerController(ContainerID, IsNewContainer);
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Showing container" << ContainerID << "failed:" << e.what();
    }
}

void TContainerStorageController::createContainerController(container::TContainerID containerId, bool isNew)
{
    auto pWindow =
        std::make_shared<TContainerController>(containerId, m_pMouseMapper, m_pClientOptions, m_pGameWindowQuickItem,
                                               m_pSidebarManager ? m_pSidebarManager->qmlEngine() : nullptr);
    // The entry has to be in the map before the update, because updateContainerController finds
    // the window by its id and returns silently when there is none.
    m_Windows[containerId] = pWindow;
    updateContainerController(containerId, isNew);
    pWindow->setGameSession(m_pGameSession);
    // Signal to signal: an action published by a window leaves through this controller, so
    // listeners need to connect just once.
    connect(pWindow.get(), &TSidebarWidgetControllerBase::publishGameAction, this,
            &TContainerStorageController::publishGameAction);
}

void TContainerStorageController::updateContainerController(container::TContainerID containerId, bool isNew)
{
    if (!m_pGameSession)
        return;
    const auto it = m_Windows.find(containerId);
    const auto pProvider = m_pGameSession->getContainerRenderProvider();
    if (it == m_Windows.end() || !pProvider)
        return;
    // The provider is asked anew on each call, so the same path serves a new container, a content
    // change and an options change.
    it->second->updateFromContainerInformation(pProvider->getContainerInformation(containerId, isNew));
}

void TContainerStorageController::onContainerRemoved(container::TContainerID ContainerID)
{
    try {
        const auto it = m_Windows.find(ContainerID);
        if (it == m_Windows.end())
            return;
        // This needs the window, so it comes before the erase that gives up the map's reference. A
        // session change clears the map without this call, so the options are not removed then.
        it->second->removeThisContainersOptions();
        m_Windows.erase(it);
        emit containerRemovedFromStorage();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Closing container" << ContainerID << "failed:" << e.what();
    }
}

void TContainerStorageController::onOptionsChanged()
{
    try {
        // The update looks windows up but neither adds nor erases entries, so the iteration stays
        // valid. An exception ends the loop, and the windows after it keep their previous content.
        for (const auto& entry : m_Windows)
            updateContainerController(entry.first, false);
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Refreshing the container windows failed:" << e.what();
    }
}

void TContainerStorageController::enqueueContainerForDisplay(container::TContainerID containerId)
{
    // Duplicates are accepted. If the first turn got the window into a sidebar, the second finds a
    // valid sidebar id and leaves it there.
    m_DisplayQueue.push_back(containerId);
    if (!m_DisplayTimer.isActive())
        m_DisplayTimer.start();
}

void TContainerStorageController::onDisplayContainerAsynchronousTriggerd()
{
    try {
        if (m_DisplayQueue.empty())
            return;
        const container::TContainerID containerId = m_DisplayQueue.front();
        // The id leaves the queue before any work that can throw, so a failing window is not
        // retried and does not hold up the ids behind it.
        m_DisplayQueue.pop_front();
        // The container may have closed between queueing and this pass; its id is then not in the
        // map and the pass does nothing more.
        const auto it = m_Windows.find(containerId);
        if (it != m_Windows.end() && m_pSidebarManager) {
            // A window that a layout restore already put into a sidebar stays.
            if (!m_pSidebarManager->isValidSidebarId(it->second->parentSidebarId()))
                m_pSidebarManager->addWidgetToSidebarWithSpace(it->second.get());
        }
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Placing a container window failed:" << e.what();
    }
    // One window per event-loop pass.
    if (!m_DisplayQueue.empty() && !m_DisplayTimer.isActive())
        m_DisplayTimer.start();
}

void TContainerStorageController::removeControllersOfClosedContainers()
{
    // With no storage to ask, nothing can be told to be closed, so the windows stay.
    if (!m_pContainerStorage)
        return;
    // The iterator advances by hand: erase returns the next entry, and a kept entry steps on with
    // ++it.
    for (auto it = m_Windows.begin(); it != m_Windows.end();) {
        if (m_pContainerStorage->getContainer(it->first)) {
            ++it;
            continue;
        }
        it->second->removeThisContainersOptions();
        it = m_Windows.erase(it);
    }
}

void TContainerStorageController::onLoginRampUpFinished()
{
    try {
        // From here on onContainerUpdated queues the windows it creates. Those made earlier are
        // not queued here; the ones whose container never arrived are dropped next.
        m_bLoginRampUpFinished = true;
        removeControllersOfClosedContainers();
    } catch (const std::exception& e) {
        qCWarning(lcGameWindowController) << "Ending the container ramp-up failed:" << e.what();
    }
}

void TContainerStorageController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        if (pGameAction->hasType(input::EGameActionType::OpenContainerInSpecificSidebar)) {
            const auto pOpen = std::dynamic_pointer_cast<input::TGameActionInSpecificSidebar>(pGameAction);
            // The action's flag carries the container id.
            if (pOpen)
                openContainerInSidebar(pOpen->getSidebar(), pOpen->getFlag());
        } else if (pGameAction->hasType(input::EGameActionType::SessiondumpSessionStarted)) {
            removeControllersOfClosedContainers();
        }
    } catch (const std::exception& e) {
        // The pointer can be used here, as a null action has already returned above.
        qCWarning(lcGameWindowController)
            << "Game action" << pGameAction->type() << "failed for the container windows:" << e.what();
    }
}

void TContainerStorageController::openContainerInSidebar(TSidebarID sidebarId, container::TContainerID containerId)
{
    // During the login a window waits for its container and the end of
    // the ramp-up drops it if none came; later it would stay empty.
    if (m_Windows.count(containerId) == 0) {
        const bool open = m_pContainerStorage && m_pContainerStorage->getContainer(containerId);
        // Refused are an id that is not open without a session, or with one whose ramp-up is over.
        // The session itself is asked, since m_bLoginRampUpFinished can also be set from outside.
        if (!open && (!m_pGameSession || m_pGameSession->isLoginRampUpFinished())) {
            qCDebug(lcGameWindowController) << "The layout's container" << containerId << "is not open";
            return;
        }
        createContainerController(containerId, true);
    }
    // The id was either found above or just inserted by createContainerController, so at() finds
    // it.
    TContainerController* pWindow = m_Windows.at(containerId).get();
    if (!m_pSidebarManager)
        return;
    // Move the window out of its old sidebar into the new one.
    if (const auto pSidebar = m_pSidebarManager->sidebar(pWindow->parentSidebarId()))
        pSidebar->removeWidget(pWindow);
    m_pSidebarManager->addWidget(sidebarId, pWindow);
}

void TContainerStorageController::updateMouseCursorForCurrentSlots()
{
    for (const auto& entry : m_Windows)
        entry.second->updateMouseCursorForCurrentSlot();
}

} // namespace orvan::gamewindow
