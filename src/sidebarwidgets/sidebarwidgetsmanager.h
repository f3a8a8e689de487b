// Creates, places and closes the movable widgets of the sidebars, saves
// which widgets each sidebar shows in the character's sidebar options after
// every change, and rebuilds that layout when the character's settings are
// loaded. The battle lists live in their storage here and the container
// windows in theirs; the manager places both when it restores the layout.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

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
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace orvan::input
namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::gamewindow {

class TBattleListControllerStorage;
class TContainerStorageController;
class TDepotSearchWidgetController;
class TSidebarManager;
class TSidebarWidgetControllerBase;

class TSidebarWidgetsManager : public QObject
{
    Q_OBJECT

public:
    // The most sidebars a side can have.
    static constexpr int maximumRightSidebars = 100;
    static constexpr int maximumLeftSidebars = 155;

    TSidebarWidgetsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<TContainerStorageController> pContainerStorageController,
                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                           std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper,
                           QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TSidebarWidgetsManager() override;

    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    // What is open now, as it would be stored.
    config::TSidebarWidgetsManagerOptions currentLayout() const;
    TBattleListControllerStorage& battleListStorage() const { return *m_pBattleLists; }
    // The open widget of a single-instance kind, or none.
    TSidebarWidgetControllerBase* widget(config::EWidgetType type) const;
    TDepotSearchWidgetController* depotSearch() const { return m_pDepotSearch.get(); }
    bool isRestoring() const { return m_bRestoring; }

    // How many right and left sidebars a stored layout opens in a window of
    // that width (0: not laid out yet, no width test) whose side action bars
    // take the given width beside the map.
    static std::pair<int, int> sidebarCountsForLayout(const config::TSidebarWidgetsManagerOptions& layout,
                                                      qreal windowWidth, qreal leftAndRightStatusActionBarWidth = 0);
    // The sidebar as the player knows it, for the log: "the first right
    // sidebar", "the second left sidebar"; "no sidebar" for none.
    static QString sidebarName(TSidebarID sidebar);

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void widgetVisible(int widgetType);
    void widgetHidden(int widgetType);

public slots:
    // The width the action bars at the map's two sides take now, as the
    // game window tells it; a restore leaves it to them.
    void onLeftAndRightStatusActionBarWidthChanged(int NewWidth);
    void saveCurrentOpenWidgets();
    void restoreSidebarConfigurationFromOptions();
    void updateWithTimestamp(qint64 currentTimestamp);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onDepotSearchWidgetOpenRequest();
    void onDepotSearchWidgetCloseRequest();
    // Every own offer makes the widget anew; the server's end of the trade
    // and the widget's own close take it down.
    void onPlayerTradeWidgetOpenRequest();
    void onPlayerTradeWidgetCloseRequest();
    // An offer opens the widget unless it is open; the server's close, death
    // and the widget's own close take it down.
    void onNPCTradeWidgetOpenRequest();
    void onNPCTradeWidgetCloseRequest();
    // Open the kind, or close it when it is open; 255 means no preferred
    // sidebar.
    void onToggleSkillsWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleUnjustifiedPointsWidget(orvan::config::TSidebarID TargetSidebarId);
    void onTogglePreyWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleSpellListWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleBossTrackerWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleQuestTrackerWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleLootTrackerWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleLootAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleWasteAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleImpactAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleDamageInputAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleHuntingSessionAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleProgressAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);
    void onToggleAnalyticsSelectorWidget(orvan::config::TSidebarID TargetSidebarId);
    void onTogglePartyHuntAnalyserWidget(orvan::config::TSidebarID TargetSidebarId);

private slots:
    void onPremiumTimeChanged();
    // Every report of the imbuement tracker, shown or hidden, also when it
    // was not open, tells the server whether to send the durations.
    void onWidgetVisible(int widgetType);
    void onWidgetHidden(int widgetType);

private:
    // Asks the session's imbuing handler to start or stop the durations.
    void trackImbuements(bool on);
    void closeAllWidgets();
    void closeSingleInstanceWidgets();
    // Opens or closes a kind whose controller does not belong to the
    // battle-list storage.
    void toggleWidget(config::EWidgetType type, config::TSidebarID target);
    // Closes one kind, saving its options first when asked; stores the
    // layout unless a restore runs and reports the kind hidden either way.
    void closeWidget(config::EWidgetType type, bool saveWidgetOptions);
    // Ends the container windows' ramp-up and queues every window that is
    // in no sidebar for automatic placement.
    void placeRemainingContainerWindows();
    // A widget that the sharing of the sidebar's height closed, not the
    // player: it keeps its place in the stored layout (the next start shows
    // it again) until the player opens it again or leaves the character, and
    // the player hears of it once.
    void keepClosedForRoom(const config::TSidebarWidgetEntry& entry, TSidebarID sidebar, int identifier,
                           const QString& caption);
    // Forgets the kept entries of widgets that are open again.
    void forgetReopenedClosedForRoom();
    void keepSidebarsNotOpenedForRoom(const config::TSidebarWidgetsManagerOptions& stored, int right, int left);
    void appendRestoreActions(std::vector<std::shared_ptr<input::IGameAction>>& actions, config::TSidebarID sidebar,
                              const QList<config::TSidebarWidgetEntry>& entries) const;

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<TContainerStorageController> m_pContainerStorageController;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFileSystemHelper;
    QPointer<QQuickItem> m_pGameWindowItem;
    // What the action bars at the map's two sides take; a restore leaves it
    // to them.
    int m_LeftAndRightStatusActionBarWidth = 0;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<TBattleListControllerStorage> m_pBattleLists;
    std::unique_ptr<TDepotSearchWidgetController> m_pDepotSearch;
    std::unique_ptr<TSidebarWidgetControllerBase> m_pPlayerTrade;
    std::unique_ptr<TSidebarWidgetControllerBase> m_pNPCTrade;
    QQmlEngine* m_pEngine = nullptr;
    std::map<config::EWidgetType, std::unique_ptr<TSidebarWidgetControllerBase>> m_Widgets;
    ::shared::TQtConnectionManager m_PermanentConnections;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PremiumConnections;
    bool m_bRestoring = false;
    struct TClosedForRoom
    {
        config::TSidebarWidgetEntry m_Entry;
        TSidebarID m_Sidebar;
        int m_Identifier;
    };
    std::vector<TClosedForRoom> m_ClosedForRoom;
    // The widgets the player was told about in this session.
    std::vector<config::TSidebarWidgetEntry> m_ToldClosedForRoom;
    // The stored lists of the sidebars a narrow window kept closed at the
    // restore, by the sidebar they belong to: the stored layout keeps them
    // until that sidebar opens again.
    std::map<TSidebarID, QList<config::TSidebarWidgetEntry>> m_NotOpenedForRoom;
    // The sidebars the player was told about in this session.
    std::vector<TSidebarID> m_ToldNotOpenedForRoom;
};

} // namespace orvan::gamewindow
