// Turns the open containers of the current session into container windows:
// one window per container id, kept up to date, placed in the sidebars one
// per event-loop pass, dropped when the container closes. The client keeps
// one for its whole life and hands it every new session; the sidebar
// widgets manager reads the windows when it restores the layout.
#pragma once

#include "container/containerstorage.h"
#include "containerui/containercontroller.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <map>
#include <memory>

class QQuickItem;

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class TSidebarManager;

class TContainerStorageController : public QObject
{
    Q_OBJECT

public:
    using TWindows = std::map<container::TContainerID, std::shared_ptr<TContainerController>>;

    TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
                                std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseMapper,
                                std::shared_ptr<config::TClientOptions> pClientOptions,
                                QQuickItem* pGameWindowQuickItem);
    ~TContainerStorageController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void updateMouseCursorForCurrentSlots();

    // For the sidebar widgets manager.
    const TWindows& containerControllers() const { return m_Windows; }
    void setLoginRampUpFinished(bool finished) { m_bLoginRampUpFinished = finished; }
    bool isLoginRampUpFinished() const { return m_bLoginRampUpFinished; }
    void enqueueContainerForDisplay(container::TContainerID containerId);
    std::size_t queuedForDisplay() const { return m_DisplayQueue.size(); }

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void containerRemovedFromStorage();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onLoginRampUpFinished();

private slots:
    void onContainerUpdated(orvan::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(orvan::container::TContainerID ContainerID);
    void onOptionsChanged();
    void onDisplayContainerAsynchronousTriggerd();

private:
    void createContainerController(container::TContainerID containerId, bool isNew);
    void updateContainerController(container::TContainerID containerId, bool isNew);
    void removeControllersOfClosedContainers();
    void openContainerInSidebar(TSidebarID sidebarId, container::TContainerID containerId);

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    ::shared::TQtConnectionManager m_Connections;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    TWindows m_Windows;
    bool m_bLoginRampUpFinished = false;
    std::deque<container::TContainerID> m_DisplayQueue;
    QTimer m_DisplayTimer;
};

} // namespace orvan::gamewindow
