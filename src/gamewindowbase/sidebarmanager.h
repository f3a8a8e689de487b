// The sidebars beside the map window: one or more on each side, 176 pixels
// wide each. Right sidebars are numbered 0, 1, … in the order they were
// opened, left ones 100, 101, …; the newest of a side is the one closest to
// the map window. Sidebar 0 holds the fixed panels. The manager opens and
// closes sidebars, places panels and widgets, moves widgets between
// sidebars, and reports layout changes coalesced, 100 ms after the last.
#pragma once

#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::gamewindow {

class TSidebarPanelControllerBase;

// One sidebar and its item ("qrc:/qml/sidebar.qml"): a panel pane, a widget
// pane and the free space below.
class TSidebarController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint sidebarId READ sidebarIdForQml CONSTANT)
    Q_PROPERTY(bool acceptsWidgetDrops READ acceptsWidgetDrops NOTIFY acceptsWidgetDropsChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/sidebar.qml");

    // Throws std::runtime_error with the component's errors when the item
    // cannot be created.
    TSidebarController(TSidebarID id, QQmlEngine* pEngine, QQuickItem* pPlaceholder);
    ~TSidebarController() override;

    TSidebarID sidebarId() const { return m_SidebarId; }
    bool acceptsWidgetDrops() const { return m_bAcceptsWidgetDrops; }
    void setAcceptsWidgetDrops(bool accepts);
    QQuickItem* rootItem() const { return m_pRootItem; }
    QQuickItem* panelPane() const { return m_pPanelPane; }
    QQuickItem* widgetPane() const { return m_pWidgetPane; }
    // Hands out the next row of the pane.
    int takeNextWidgetIdentifier() { return m_NextWidgetIdentifier++; }
    int takeNextPanelIdentifier() { return m_NextPanelIdentifier++; }

    // Takes the widget out when it is here, keeping its size for the next
    // sidebar.
    bool removeWidget(TSidebarWidgetControllerBase* pWidget);

signals:
    void checkBounds();
    void acceptsWidgetDropsChanged();

private:
    uint sidebarIdForQml() const { return static_cast<uint>(sidebarId()); }

    QQmlEngine* m_pEngine = nullptr;
    TSidebarID m_SidebarId = 0;
    bool m_bAcceptsWidgetDrops = false;
    int m_NextWidgetIdentifier = 1;
    int m_NextPanelIdentifier = 1;
    QQuickItem* m_pRootItem = nullptr;
    QQuickItem* m_pPanelPane = nullptr;
    QQuickItem* m_pWidgetPane = nullptr;
};

class TSidebarManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canOpenSidebar READ canOpenSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseRightSidebar READ canCloseRightSidebar NOTIFY sidebarMangerOptionsChanged)
    Q_PROPERTY(bool canCloseLeftSidebar READ canCloseLeftSidebar NOTIFY sidebarMangerOptionsChanged)

public:
    enum ESidebarSide : int {
        RIGHT = 0,
        LEFT = 1
    };
    static constexpr TSidebarID firstLeftSidebarID = 100;
    // The sound the interface plays when a widget opens.
    static constexpr int openWidgetSound = 2785;
    // A sidebar's width (the style's sidebarWidth), and the width the map
    // keeps beside the sidebars and the side action bars.
    static constexpr qint64 sidebarWidth = 176;
    static constexpr qint64 mapWidthBesideSidebars = 240;

    // The window width that shows that many sidebars beside the map and the
    // side action bars. The one measure of room: a stored layout opens its
    // sidebars only when the window has it, and the window asks for it (up
    // to its screen's width) while they are open.
    static qint64 windowWidthForSidebars(qint64 sidebars, qint64 sideActionBarsWidth);

    TSidebarManager(QQmlEngine* pEngine, QQuickItem* pRightSidebarPlaceholder, QQuickItem* pRightSidebarManager,
                    QQuickItem* pLeftSidebarPlaceholder, QQuickItem* pLeftSidebarManager);
    ~TSidebarManager() override;

    TSidebarManager(const TSidebarManager&) = delete;
    TSidebarManager& operator=(const TSidebarManager&) = delete;

    bool canOpenSidebar() const { return m_UnusedWidth > 175; }
    bool canCloseRightSidebar() const { return sidebarCount(RIGHT) > 1; }
    bool canCloseLeftSidebar() const { return sidebarCount(LEFT) != 0; }
    std::size_t numberOfSidebars() const { return m_Sidebars.size(); }
    int sidebarCount(ESidebarSide side) const;
    const std::map<TSidebarID, std::shared_ptr<TSidebarController>>& sidebars() const { return m_Sidebars; }
    std::shared_ptr<TSidebarController> sidebar(TSidebarID id) const;

    bool isValidSidebarId(TSidebarID id) const;
    void addSidebar(ESidebarSide side);
    void removeSidebarClosestToGamewindow(ESidebarSide side);
    void setNumberOfSidebars(ESidebarSide side, int count);
    void addPanel(TSidebarPanelControllerBase* pPanel);
    void assignNextPanelIdentifier(TSidebarPanelControllerBase* pPanel);
    bool addWidgetToSidebar(TSidebarID id, TSidebarWidgetControllerBase* pWidget);
    void addWidgetToSidebarWithSpace(TSidebarWidgetControllerBase* pWidget);
    void addWidget(TSidebarID id, TSidebarWidgetControllerBase* pWidget);
    // The engine every sidebar and widget item is created with.
    QQmlEngine* qmlEngine() const { return m_pEngine; }

    Q_INVOKABLE void openAdditionalSidebar(const QString& Position);
    Q_INVOKABLE void closeSidebarClosestToGamewindow(const QString& Position);

signals:
    void sidebarMangerOptionsChanged();
    void numberOfSidebarsChanged(size_t NewNumber);
    void panelConfigurationChanged();
    void widgetConfigurationChanged();

public slots:
    void onUnusedWidthChanged(int UnusedWidth);
    void onWidgetWantsToMoveToSidebar(orvan::gamewindow::TSidebarID TargetSidebarId,
                                      orvan::gamewindow::TSidebarWidgetControllerBase* pWidgetToMove);
    void onWidgetDragChanged(orvan::gamewindow::TSidebarID StartSidebarId, bool IsDragging);
    void enqueuePanelConfigurationChangedToBeEmitted();
    void enqueueWidgetConfigurationChangedToBeEmitted();

private:
    static ESidebarSide sideOf(const QString& position);
    // Connects a widget to the manager once, however often it is placed.
    void connectWidget(TSidebarWidgetControllerBase* pWidget);

    ::shared::TQtConnectionManager m_Connections;
    QTimer m_PanelConfigurationTimer;
    QTimer m_WidgetConfigurationTimer;
    QQmlEngine* m_pEngine = nullptr;
    QPointer<QQuickItem> m_pRightSidebarPlaceholder;
    QPointer<QQuickItem> m_pRightSidebarManager;
    QPointer<QQuickItem> m_pLeftSidebarPlaceholder;
    QPointer<QQuickItem> m_pLeftSidebarManager;
    std::map<TSidebarID, std::shared_ptr<TSidebarController>> m_Sidebars;
    std::map<int, quint8> m_SidebarCounts;
    int m_UnusedWidth = 0;
};

} // namespace orvan::gamewindow
