// The prey tab of the prey dialog: one view model per prey slot, the prices
// and whether each is affordable, and a confirmation before every paid prey
// action.
#pragma once

#include "gamewindowbase/dialogtabpage.h"
#include "prey/preydata.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
class TPlayerData;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::prey {
class TPreyStorage;
}

namespace orvan::gamewindow {

class TMessageDialogController;
class TPreyRenderInfo;

class TPreyPreyPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(QString preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(QString listRerollPrice READ listRerollPrice NOTIFY listRerollPriceChanged)
    Q_PROPERTY(bool listRerollTooExpensive READ listRerollTooExpensive NOTIFY listRerollTooExpensiveChanged)
    Q_PROPERTY(QString bonusRerollPrice READ bonusRerollPrice NOTIFY bonusRerollPriceChanged)
    Q_PROPERTY(bool bonusRerollTooExpensive READ bonusRerollTooExpensive NOTIFY bonusRerollTooExpensiveChanged)
    Q_PROPERTY(QString choosePreyPrice READ choosePreyPrice NOTIFY choosePreyPriceChanged)
    Q_PROPERTY(bool choosePreyTooExpensive READ choosePreyTooExpensive NOTIFY choosePreyTooExpensiveChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // Q_ENUM below makes these names and numbers known to QML, so a renamed or renumbered entry
    // also reaches the QML that uses it.
    enum EDialogTab {
        NoTabInitialState = 0,
        Prey = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)

    // The countdown of the free rerolls is redrawn this often.
    static constexpr int countdownIntervalMilliseconds = 7000;

    // pParent is the QObject parent and may stay null; a controller with a parent is deleted
    // together with it.
    TPreyPreyPageController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                            QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Declared here and defined elsewhere because TMessageDialogController is only forward
    // declared: deleting the dialogs held by unique_ptr needs the complete type.
    ~TPreyPreyPageController() override;

    virtual void onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession);

    // Returns a copy of the list, but the copy holds the same pointers. A caller must not keep
    // them beyond the controller's next list change.
    QList<QObject*> preyList() const { return m_PreyList; }
    QString preyWildcards() const;
    QString listRerollPrice() const;
    bool listRerollTooExpensive() const;
    QString bonusRerollPrice() const;
    bool bonusRerollTooExpensive() const;
    QString choosePreyPrice() const;
    bool choosePreyTooExpensive() const;
    // The property is CONSTANT and has no notify signal, so a QML binding reads it once and does
    // not follow a later change of the option.
    bool clientSettingSmoothFiltering() const;

    // The five dialog accessors dereference their pointer without a test, so the dialogs have to
    // exist before any of these is called. The controller keeps ownership, and a returned
    // reference must not outlive it.
    TMessageDialogController& bonusRerollDialog() { return *m_pBonusRerollDialog; }
    TMessageDialogController& listRerollDialog() { return *m_pListRerollDialog; }
    TMessageDialogController& choosePreyDialog() { return *m_pChoosePreyDialog; }
    TMessageDialogController& autoRerollDialog() { return *m_pAutoRerollDialog; }
    TMessageDialogController& lockPreyDialog() { return *m_pLockPreyDialog; }

signals:
    void preyListChanged();
    void preyWildcardAmountChanged();
    void listRerollPriceChanged();
    // A price and its affordability flag have separate signals: a binding to the flag is read
    // again only on this signal, not on the one for the price. The same holds for the bonus reroll
    // and for choosing a prey.
    void listRerollTooExpensiveChanged();
    void bonusRerollPriceChanged();
    void bonusRerollTooExpensiveChanged();
    void choosePreyPriceChanged();
    void choosePreyTooExpensiveChanged();
    // The argument type is written with its full namespace because moc records the text as it
    // stands, and lookups by type name need it to match.
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void showDialogTab() override;
    void onDialogTabHidden() override;
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void getMorePreyWildcardsClicked();
    void onRequestBonusReroll(orvan::prey::TPreyId PreyId);
    void onRequestListReroll(orvan::prey::TPreyId PreyId);
    void onRequestChoosePrey(orvan::prey::TPreyId PreyId);
    // Two of the extend types, the automatic bonus reroll and the lock, have a confirm slot below.
    // Switching to NotExtending has none.
    void onRequestChangeAutoExtendType(orvan::prey::TPreyId PreyId,
                                       orvan::prey::EPreyAutomaticExtendType AutoExtendType);
    // The confirm slots take no arguments, so the prey id of the request has to be kept in
    // m_RequestedSlot until the answer comes.
    void onConfirmBonusReroll();
    void onConfirmListReroll();
    void onConfirmChoosePrey();
    void onConfirmEnableAutoRerollBonus();
    void onConfirmEnableLockPrey();

private slots:
    void onAdvanceTimeUntilFreeListReroll();

private:
    void clearPreyList();
    void announceListChange();
    // The wildcard confirmation of a bonus reroll or a prey choice.
    void confirmWildcardSpending(TMessageDialogController& dialog, std::uint32_t price, bool possible);
    void publishForRequestedSlot(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // Returned in 64 bits, as a sum kept in 32 bits would wrap at 4,294,967,296.
    std::uint64_t totalGold() const;

    ::shared::TQtConnectionManager m_ConstructorConnections;
    ::shared::TQtConnectionManager m_StorageConnections;
    ::shared::TQtConnectionManager m_SlotConnections;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // A QList of raw pointers deletes nothing when it is cleared or destroyed; the view models in
    // it need their own deletion.
    QList<QObject*> m_PreyList;
    std::unique_ptr<TMessageDialogController> m_pBonusRerollDialog;
    std::unique_ptr<TMessageDialogController> m_pListRerollDialog;
    std::unique_ptr<TMessageDialogController> m_pChoosePreyDialog;
    std::unique_ptr<TMessageDialogController> m_pAutoRerollDialog;
    std::unique_ptr<TMessageDialogController> m_pLockPreyDialog;
    // One field serves all five dialogs, so it can hold the slot of one open question at a time.
    prey::TPreyId m_RequestedSlot = 0;
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    // Both timers are held by value and stop when the controller is destroyed, so neither can fire
    // into a deleted object.
    QTimer m_ListChangedTimer;
    QTimer m_CountdownTimer;
};

} // namespace orvan::gamewindow
