// The fixed panels of the first right sidebar (minimap, inventory and status,
// hit points and mana, button bar, premium): a native controller and a QML
// item whose root is "OrvanSidebarPanel.qml". Panels are only reordered by
// dragging; they are never closed or resized.
#pragma once

#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>

#include <memory>

class QQuickItem;

namespace orvan::config {
class TClientOptions;
}
namespace orvan::game {
class IGameSession;
}

namespace orvan::gamewindow {

class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    TSidebarPanelControllerBase() = default;
    ~TSidebarPanelControllerBase() override;

    TSidebarPanelControllerBase(const TSidebarPanelControllerBase&) = delete;
    TSidebarPanelControllerBase& operator=(const TSidebarPanelControllerBase&) = delete;

    virtual void hide();
    virtual void show();
    // Takes the item over: sets its "panelController" and listens to it.
    virtual void setPanelQuickItem(QQuickItem* pItem);
    // Detaches and deletes the item; nothing without item.
    virtual void releasePanelQuickItem();
    // The item's row in the panel pane; -1 without item.
    int identifier() const;
    QQuickItem* panelQuickItem() const { return m_pPanelQuickItem; }

public slots:
    virtual void onSidebarDestroyed();
    virtual void onPanelQuickItemDestroyed();

signals:
    void requestClose();
    void positionInSidebarChanged();

private:
    ::shared::TQtConnectionManager m_ItemConnections;
    QQuickItem* m_pPanelQuickItem = nullptr;
};

// Two bars, hit points and mana, with their values; shown while the option
// "statusPanelEnabled" is on.
class THitpointManabarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ currentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ maxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ currentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ maxMana NOTIFY maxManaChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)

public:
    explicit THitpointManabarController(std::shared_ptr<orvan::config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);

    int currentHitpoints() const { return m_CurrentHitpoints; }
    int maxHitpoints() const { return m_MaxHitpoints; }
    int currentMana() const { return m_CurrentMana; }
    int maxMana() const { return m_MaxMana; }
    bool isVisible() const { return m_bVisible; }

    // The right click's menu: the status bar and this panel switched on or off.
    Q_INVOKABLE void requestContextMenu();

signals:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();
    void visibilityChanged();

protected slots:
    void onPlayerDataChanged();

private:
    void readVisibility();

    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    int m_CurrentHitpoints = 0;
    int m_MaxHitpoints = 0;
    int m_CurrentMana = 0;
    int m_MaxMana = 0;
    bool m_bVisible = true;
};

} // namespace orvan::gamewindow
