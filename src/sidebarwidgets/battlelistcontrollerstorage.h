// Owns the open battle lists: picks each new list's identifier, enforces
// the limits (twenty lists, premium for all but the primary one), tracks the
// primary and the party list, answers the actions that open, toggle and
// promote lists, and feeds the one shared model on every update.
#pragma once

#include "config/sidebaroptionrecords.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QColor>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TSidebarOptions;
}
namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game
namespace orvan::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::gamewindow {

class TBattleListController;
class TBattleListDataModel;
class TSidebarManager;

class TBattleListControllerStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr int maximumBattleLists = 20;
    // The widget kinds reported through widgetVisible and widgetHidden.
    static constexpr int primaryWidgetType = 1;
    static constexpr int partyWidgetType = 2;

    TBattleListControllerStorage(std::shared_ptr<TSidebarManager> pSidebarManager,
                                 std::shared_ptr<input::TMouseInputToGameActionMapper> pMapper,
                                 QQuickItem* pGameWindowItem, QQmlEngine* pEngine);
    ~TBattleListControllerStorage() override;

    // Saves and closes every open list before it takes the new session.
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    TBattleListDataModel* model() const { return m_pModel; }
    const std::map<config::TBattleListID, std::shared_ptr<TBattleListController>>& battleLists() const
    {
        return m_BattleLists;
    }
    std::shared_ptr<TBattleListController> primaryBattleList() const { return m_pPrimary; }
    std::shared_ptr<TBattleListController> partyBattleList() const { return m_pParty; }
    void closeAllBattleLists();

signals:
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void battleListRemovedFromStorage();
    // Before the removal of a list that the sidebar closed for room, with
    // its place and caption.
    void battleListClosedForRoom(orvan::config::TBattleListID id, orvan::config::TSidebarID sidebar, int identifier,
                                 QString caption);
    void widgetVisible(int widgetType);
    void widgetHidden(int widgetType);

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void triggerUpdate();
    void onLoginRampUpFinished();

private slots:
    void onBattleListClosed(orvan::config::TBattleListID id);

private:
    void createBattleList(config::TSidebarID placement, config::TBattleListID requested, bool makePrimary,
                          bool partyView);
    void makeBattleListPrimary(config::TBattleListID id);
    void publishStatusLine(const char* textId, const QColor& color);
    bool loginRampUpFinished() const;

    TBattleListDataModel* m_pModel = nullptr;
    std::map<config::TBattleListID, std::shared_ptr<TBattleListController>> m_BattleLists;
    std::shared_ptr<TBattleListController> m_pPrimary;
    std::shared_ptr<TBattleListController> m_pParty;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    QPointer<QQuickItem> m_pGameWindowItem;
    QQmlEngine* m_pEngine = nullptr;
    ::shared::TQtConnectionManager m_SessionConnections;
};

} // namespace orvan::gamewindow
