// The hunting-tasks tab of the prey dialog: one view model per hunting-task
// slot, the four prices, and a confirmation before every paid request.
#pragma once

#include "gamewindowbase/dialogtabpage.h"
#include "prey/preydata.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QTimer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::prey {
class TPreyHuntingTaskStorage;
class TPreyProtocolMessageHandler;
} // namespace orvan::prey

namespace orvan::gamewindow {

class TMessageDialogController;

// Call onGameSessionChanged() before showDialogTab(), which works with the session and storage set
// there and does not fetch new ones. All questions share one message dialog and one confirmation
// connection, so at most one request waits for an answer at a time.
class TPreyHuntingTasksPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> slots READ taskSlots NOTIFY preyHuntingTasksChanged)
    Q_PROPERTY(int goldRerollPrice READ goldRerollPrice NOTIFY pricesChanged)
    Q_PROPERTY(int raceSelectionPrice READ raceSelectionPrice NOTIFY pricesChanged)
    Q_PROPERTY(int cancelHuntingTaskPrice READ cancelHuntingTaskPrice NOTIFY pricesChanged)
    Q_PROPERTY(int rerollRewardPrice READ rerollRewardPrice NOTIFY pricesChanged)

public:
    // Seven seconds between refreshes, so a displayed countdown may lag behind the clock by about
    // that much.
    static constexpr int countdownIntervalMilliseconds = 7000;

    TPreyHuntingTasksPageController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                    QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TPreyHuntingTasksPageController() override;

    virtual void onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession);
    // The page keeps ownership of the objects. They last only until the next rebuild, so a reader
    // has to fetch the list again on preyHuntingTasksChanged().
    virtual QList<QObject*> taskSlots() const { return m_Slots; }

    int goldRerollPrice() const;
    int raceSelectionPrice() const;
    int cancelHuntingTaskPrice() const;
    int rerollRewardPrice() const;

    TMessageDialogController& messageDialog() { return *m_pMessageDialog; }

signals:
    // Carries the store actions of the two unlock slots; the other requests go to the protocol
    // handler.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void preyHuntingTasksChanged();
    void pricesChanged();

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    // The slots taking a SlotID are connected to every view model in showDialogTab(); the id is
    // what tells them which one asked.
    void onConfirmListReroll(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRaceSelection(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestStartHunt(orvan::prey::TPreyHuntingTaskID SlotID, orvan::prey::TMonsterRaceID RaceID,
                                   bool BigAmountSelected);
    void onConfirmRequestCancelHunt(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestRerollReward(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmRequestClaimReward(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockPermanently(orvan::prey::TPreyHuntingTaskID SlotID);
    void onConfirmUnlockWithPremium(orvan::prey::TPreyHuntingTaskID SlotID);
    void onAdvanceTimeUntilFreeListReroll();

private:
    using TRequest = std::function<void(prey::TPreyProtocolMessageHandler&)>;

    void clearSlots();
    // Shows the confirmation; an accept sends the request once.
    void confirm(const QString& caption, const QString& message, bool acceptable, TRequest request);
    // Needs a non-null m_pSession, which the callers check before they ask for the price.
    void confirmWildcardSpending(std::uint32_t price, TRequest request);
    std::uint64_t totalGold() const;

    std::shared_ptr<game::IGameSession> m_pSession;
    // Comes from m_pSession and is replaced together with it; null when there is no session.
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pStorage;
    // Owning list of TSinglePreyHuntingTaskController objects. They are stored as QObject pointers
    // because the slots property exposes that type, so code that needs the real type casts back.
    QList<QObject*> m_Slots;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    ::shared::TQtConnectionManager m_SlotConnections;
    ::shared::TQtConnectionManager m_ConfirmationConnection;
    QTimer m_CountdownTimer;
};

} // namespace orvan::gamewindow
