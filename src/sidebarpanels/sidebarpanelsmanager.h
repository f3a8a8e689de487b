// The fixed panels of the first right sidebar: made once with the game
// window, placed in sidebar 0, ordered as the character's sidebar options
// say and saved when the player drags one elsewhere. The premium panel, when
// there is one, always comes last. The minimap, inventory, button-bar and
// premium panels are handed in by their areas; one that is missing keeps its
// place in the saved order and is skipped.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include "gamewindowbase/sidebarpanelcontrollerbase.h"

#include <QObject>

#include <memory>

class QQmlEngine;

namespace orvan::config {
class TClientOptions;
class TSidebarOptions;
} // namespace orvan::config
namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::minimap {
class TMinimapMarkerStorage;
class TMinimapTileStorage;
} // namespace orvan::minimap

namespace orvan::gamewindow {

class TButtonBarController;
class TMinimapController;
class TSidebarManager;
class TSidebarWidgetsManager;
class TPlayerInventoryAndStatusController;
class TPremiumPanelController;

class TSidebarPanelsManager : public QObject
{
    Q_OBJECT

public:
    inline static const QString hitpointManaPanelUrl = QStringLiteral("qrc:/qml/HitpointsManaPanel.qml");

    // The panels whose controllers live in other areas, each with its item
    // set; any may be null. Without a minimap panel the manager makes its
    // own.
    struct TOtherPanels
    {
        std::unique_ptr<TSidebarPanelControllerBase> pMinimap;
        std::unique_ptr<TSidebarPanelControllerBase> pInventory;
        std::unique_ptr<TSidebarPanelControllerBase> pButtonBar;
        std::unique_ptr<TSidebarPanelControllerBase> pPremium;
    };

    // Throws std::runtime_error when a panel's QML cannot be created. Without
    // a sidebar manager the panels exist but are never shown. The mouse-input
    // mapper goes to the minimap panel.
    TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                          std::shared_ptr<orvan::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                          std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseInputMapper,
                          TOtherPanels otherPanels = {});
    ~TSidebarPanelsManager() override;

    TSidebarPanelsManager(const TSidebarPanelsManager&) = delete;
    TSidebarPanelsManager& operator=(const TSidebarPanelsManager&) = delete;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    // Once per frame, with the frame's millisecond time stamp.
    void updateWithTimestamp(qint64 timestamp);
    // Hands the storage to the premium panel, which shows the remaining days.
    void setPremiumTimeStorage(std::shared_ptr<orvan::game::TPremiumTimeStorage> pStorage);
    // The button bar shows which widgets are open.
    void connectWidgetsManager(TSidebarWidgetsManager* pWidgetsManager);
    // Hands the client's minimap storages to the minimap panel.
    void setMinimapServices(std::shared_ptr<orvan::minimap::TMinimapTileStorage> pTileStorage,
                            std::shared_ptr<orvan::minimap::TMinimapMarkerStorage> pMarkerStorage);

    THitpointManabarController* hitpointManaPanel() const { return m_pHitpointManaPanel.get(); }
    // Null while the minimap panel is one handed in by a test.
    TMinimapController* minimapPanel() const;
    TPlayerInventoryAndStatusController* inventoryPanel() const;
    TPremiumPanelController* premiumPanel() const;
    TButtonBarController* buttonBarPanel() const;

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void premiumPanelIsVisibleChanged(bool Visible);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void reorderPanelsFromOptions();
    void saveCurrentOpenPanels();

private:
    void createMinimapPanel(QQmlEngine* pEngine,
                            std::shared_ptr<orvan::input::TMouseInputToGameActionMapper> pMouseInputMapper);
    void createHitpointManaPanel(QQmlEngine* pEngine);
    // The panel at an index of the saved order; null for one the manager was
    // not given.
    TSidebarPanelControllerBase* panelOf(orvan::config::EPanelType type) const;

    ::shared::TQtConnectionManager m_SessionConnections;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TSidebarOptions> m_pSidebarOptions;
    TOtherPanels m_OtherPanels;
    QMetaObject::Connection m_PremiumStorageConnection;
    std::unique_ptr<THitpointManabarController> m_pHitpointManaPanel;
};

} // namespace orvan::gamewindow
