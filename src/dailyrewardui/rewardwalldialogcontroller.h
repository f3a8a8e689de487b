// The reward wall: the streak with its time and jokers, the resting-area
// bonuses, the row of daily rewards with the next one to collect, the tokens
// and on request the history; it runs the collect flow with its
// confirmations and the pick dialog, and links to the store.
#pragma once

#include "dailyreward/dailyrewardrecords.h"
#include "dailyrewardui/dailyrewardpickitemsdialogcontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "qmlservices/orvanenums.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QTimer>

#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::dailyreward {
class TDailyRewardStorage;
}

namespace orvan::gamewindow {

class TMessageDialogController;

// QML re-reads a property only when its NOTIFY signal fires, and several properties here share one
// signal. Whoever changes the state behind a getter has to emit the signal named in its Q_PROPERTY
// line, after the state is complete, because bindings on the same thread run the getters during
// the emit.
class TRewardWallDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(uint instantRewardAccessAmount READ instantRewardAccessAmount NOTIFY instantRewardAccessAmountChanged)
    Q_PROPERTY(uint dailyRewardJokerAmount READ dailyRewardJokerAmount NOTIFY dailyRewardJokerAmountChanged)
    Q_PROPERTY(uint rewardStreakLength READ rewardStreakLength NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QList<QObject*> restingAreaBonuses READ restingAreaBonuses NOTIFY restingAreaBonusesChanged)
    Q_PROPERTY(QString rewardStreakTimeLeft READ rewardStreakTimeLeft NOTIFY timeChanged)
    // The running streak's time left in words with its units, as the streak's
    // hover text gives it; empty in every other state.
    Q_PROPERTY(QString rewardStreakTimeLeftText READ rewardStreakTimeLeftText NOTIFY timeChanged)
    Q_PROPERTY(double rewardStreakTimeLeftProgress READ rewardStreakTimeLeftProgress NOTIFY timeChanged)
    Q_PROPERTY(QList<QObject*> history READ history NOTIFY historyChanged)
    Q_PROPERTY(QList<QObject*> dailyRewards READ dailyRewards NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint nextDailyRewardPosition READ nextDailyRewardPosition NOTIFY dailyRewardsChanged)
    Q_PROPERTY(bool isDailyRewardLocked READ isDailyRewardLocked NOTIFY timeChanged)
    Q_PROPERTY(QString dailyRewardTimeToUnlock READ dailyRewardTimeToUnlock NOTIFY timeChanged)
    Q_PROPERTY(double dailyRewardTimeToUnlockProgress READ dailyRewardTimeToUnlockProgress NOTIFY timeChanged)
    Q_PROPERTY(bool isUsingRewardShrine READ isUsingRewardShrine NOTIFY dailyRewardsChanged)
    Q_PROPERTY(uint jokersNeededForCollecting READ jokersNeededForCollecting NOTIFY jokersNeededForCollectingChanged)
    Q_PROPERTY(orvan::qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState READ
                   dailyRewardStreakState NOTIFY dailyRewardStreakStateChanged)
    Q_PROPERTY(uint maxDailyRewardJokerAmount READ maxDailyRewardJokerAmount CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/RewardWallDialog.qml");
    // QML sees this value through a CONSTANT property without a change signal, so bindings do not
    // follow a later change; it has to stay fixed while the program runs.
    static constexpr uint maxJokers = 3;

    TRewardWallDialogController(std::shared_ptr<::shared::IClockService> pClock, QQmlEngine* pEngine,
                                QQuickItem* pParentItem);
    // Declared here and defined elsewhere because the message dialogs sit in unique_ptrs to a type
    // that is only forward-declared. Their deletion needs the complete type, so a destructor
    // defaulted in this header would not compile.
    ~TRewardWallDialogController() override;

    void close() override;
    void createQmlObject() override;

    void onGameSessionChanged(std::shared_ptr<game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    bool isPremium() const;
    uint instantRewardAccessAmount() const;
    uint dailyRewardJokerAmount() const;
    uint rewardStreakLength() const;
    // Copies the list but not the objects: the caller gets the same pointers and owns none of
    // them.
    QList<QObject*> restingAreaBonuses() const { return m_RestingAreaBonuses; }
    QString rewardStreakTimeLeft() const;
    QString rewardStreakTimeLeftText() const;
    double rewardStreakTimeLeftProgress() const;
    QList<QObject*> history() const { return m_History; }
    QList<QObject*> dailyRewards() const { return m_DailyRewards; }
    uint nextDailyRewardPosition() const;
    bool isDailyRewardLocked() const;
    QString dailyRewardTimeToUnlock() const;
    double dailyRewardTimeToUnlockProgress() const;
    bool isUsingRewardShrine() const;
    uint jokersNeededForCollecting() const;
    qmlcomponents::TOrvanEnumsQmlType::EDailyRewardStreakState dailyRewardStreakState() const;
    uint maxDailyRewardJokerAmount() const { return maxJokers; }

    // For tests.
    TDailyRewardPickItemsDialogController& pickItemsDialog() { return m_PickItemsDialog; }
    // Dereferences the unique_ptr without a check, so the dialog must exist at the time of the
    // call. The reference is non-const although the method is const, since a unique_ptr does not
    // pass its constness on to what it points to.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }
    TMessageDialogController& warningDialog() const { return *m_pWarningDialog; }
    TMessageDialogController& informationDialog() const { return *m_pInformationDialog; }
    const dailyreward::TDailyRewardItemWithCountList& pickedItems() const { return m_PickedItems; }

signals:
    void premiumStatusChanged();
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    // Also announces rewardStreakLength, so it is needed when the length changes even if the
    // bonuses stay the same.
    void restingAreaBonusesChanged();
    // Refreshes both countdown texts, the streak time in words, both progress values and
    // isDailyRewardLocked. A lock that ends merely because time passes therefore reaches the view
    // through this signal, not through dailyRewardsChanged.
    void timeChanged();
    void historyChanged();
    // Covers the list, the next position and the shrine flag together, so the three should agree
    // before it is emitted.
    void dailyRewardsChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void showDialog();
    void closeDialog();
    void closeButtonClicked();
    void getMoreInstantRewardAccessClicked();
    void getPremiumClicked();
    void historyButtonClicked();
    void collectRewardButtonClicked();
    // The hover texts are slots so that QML can call them by name. They have no change signal: a
    // text already fetched stays as it is until QML asks again.
    QString rewardStreakLengthHoverText();
    QString jokersNeededCurrencyViewhHoverText();
    QString rewardStreakStateHoverText();
    QString restingBonusHoverText(int Index);
    QString dailyRewardHoverText(int Index);
    // Index is signed while nextDailyRewardPosition is unsigned. Comparing them directly converts
    // the index, so -1 would count as 4294967295.
    QString dailyRewardStateHoverText(int Index);
    void onPremiumTimeChanged();
    void onDailyRewardHistoryChanged();
    void showConfirmUsOfInstantRewardAccessDialogIfNeeded();
    void onConfirmedCollectReward();
    void onConfirmedPartialCollect();
    void onCancelCollectReward();
    void requestCollectFixedItemsReward();
    // Takes the list by value, so the slot has its own copy whatever the sender does with its list
    // afterwards.
    void onItemsPicked(orvan::dailyreward::TDailyRewardItemWithCountList PickedItems);
    // Has no parameters, so the chosen items have to be in the controller's state before this is
    // called.
    void requestCollectPickItemsReward();

private:
    // Returns a shared_ptr by value: a caller that keeps it holds the storage alive until it is
    // done, even if m_pStorage is replaced meanwhile.
    std::shared_ptr<dailyreward::TDailyRewardStorage> storage() const;
    qint64 nowSeconds() const;
    // Signed, so that a moment already past can show as a negative number: an end at 100 seen at
    // 130 gives -30, where an unsigned 32-bit type would wrap to 4294967266.
    qint64 streakTimeLeft() const;
    qint64 unlockTimeLeft() const;
    std::shared_ptr<dailyreward::TDailyRewardBasic> currentReward() const;
    QString rewardDescription(const std::shared_ptr<dailyreward::TDailyRewardBasic>& pReward) const;
    QString objectName(const dailyreward::TObjectInfoKey& key) const;
    void rebuildLists();
    void rebuildRestingAreaBonuses();
    void rebuildDailyRewards();
    void rebuildHistory();
    void clearLists();

    // Members are destroyed in reverse order of declaration, so the dialogs and the timer go
    // before the storages, the session and this clock pointer. Keep that order when adding
    // members.
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<dailyreward::TDailyRewardStorage> m_pStorage;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PermanentConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    // Only a handle: destroying or overwriting it does not disconnect anything. The old connection
    // has to be cut explicitly before a new one is stored here.
    QMetaObject::Connection m_PremiumConnection;
    QTimer m_Timer;
    // Held by value, which is why its full header is included above, while the message dialogs get
    // by with a forward declaration.
    TDailyRewardPickItemsDialogController m_PickItemsDialog;
    std::unique_ptr<TMessageDialogController> m_pInformationDialog;
    std::unique_ptr<TMessageDialogController> m_pConfirmationDialog;
    std::unique_ptr<TMessageDialogController> m_pWarningDialog;
    // These three lists hold raw pointers, so clearing a list frees no object by itself.
    QList<QObject*> m_RestingAreaBonuses;
    QList<QObject*> m_History;
    QList<QObject*> m_DailyRewards;
    dailyreward::TDailyRewardItemWithCountList m_PickedItems;
};

} // namespace orvan::gamewindow
