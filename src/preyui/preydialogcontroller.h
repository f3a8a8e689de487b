// The prey dialog: a prey tab and a hunting-tasks tab, the wildcard and token
// totals, the server's prey messages, and the refusal to open before the
// character reached the main land or before every prey slot was reported.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <memory>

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
class TPreyHuntingTaskStorage;
} // namespace orvan::prey

namespace orvan::gamewindow {

class TMessageDialogController;
class TPreyPreyPageController;
class TPreyHuntingTasksPageController;

// One controller serves successive sessions. The pages and notices are created with it, while the
// storages are shared with the session and null without one.
class TPreyDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab activeTab READ activeTab NOTIFY activeTabChanged)
    Q_PROPERTY(QObject* preyPageController READ preyPageController CONSTANT)
    Q_PROPERTY(QObject* huntingTasksPageController READ huntingTasksPageController CONSTANT)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardAmountChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensAmountChanged)

public:
    // Numbered explicitly because QML sees the enumerators as plain integers. An open action
    // counts its tabs differently, and handleGameAction translates.
    enum EDialogTab {
        NoTabInitialState = 0,
        PreyCreatures = 1,
        HuntingTasks = 2,
    };
    Q_ENUM(EDialogTab)
    enum EHuntingTaskSlotState {
        Locked = 0,
        Exhausted = 1,
        SelectionGrid = 2,
        SelectionAll = 3,
        Running = 4,
        Finished = 5,
    };
    Q_ENUM(EHuntingTaskSlotState)

    static constexpr const char* qmlUrl = "qrc:/qml/PreyDialog.qml";

    TPreyDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                          QQuickItem* pParentItem, QObject* pParent = nullptr);
    // Defined in the source file, where the page and dialog types are complete; unique_ptr cannot
    // delete a type that is only declared.
    ~TPreyDialogController() override;

    void close() override;
    void createQmlObject() override;
    // Accepts null for the end of a session; both totals then read 0.
    void onGameSessionChanged(std::shared_ptr<game::IGameSession> pSession);

    EDialogTab activeTab() const { return m_ActiveTab; }
    // The page remains owned by the controller. It is never exchanged, which is why the property
    // can be CONSTANT.
    QObject* preyPageController() const;
    QObject* huntingTasksPageController() const;
    int preyWildcards() const;
    int preyHuntingTaskTokens() const;

    // These references hold as long as the controller does and must not be kept beyond it.
    TPreyPreyPageController& preyPage() { return *m_pPreyPage; }
    TMessageDialogController& infoDialog() { return *m_pInfoDialog; }
    TMessageDialogController& serverMessageDialog() { return *m_pServerMessageDialog; }

signals:
    // Sent on each close and each switch, even when the tab stays the same.
    void activeTabChanged();
    // Comes from the storage's own signal or from a change of session, not from this class's
    // getters.
    void preyWildcardAmountChanged();
    void preyHuntingTaskTokensAmountChanged();

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    // The types are written with their full namespace, because Qt's meta-object system compares
    // them as text.
    void showDialog(orvan::gamewindow::TPreyDialogController::EDialogTab Tab);
    void closeDialog();
    void requestClose();
    void closeButtonClicked();
    void getMorePreyWildcardsClicked();
    void requestTabSwitch(orvan::gamewindow::TPreyDialogController::EDialogTab NewTab);
    void onRequestShowMessageDialog(const QString& Message);

private:
    // Does not check for the current tab; requestTabSwitch does that for clicks.
    void switchTab(EDialogTab tab);
    void hideActivePage();

    // Declared before the pages, as members are initialized in this order and the pages are built
    // from it.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_SessionConnections;
    ::shared::TQtConnectionManager m_PageConnections;
    std::shared_ptr<game::IGameSession> m_pSession;
    // While this is null, showDialog refuses to open.
    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    // Separate from the server's dialog, so a server message does not replace the notice about the
    // main land.
    std::unique_ptr<TMessageDialogController> m_pInfoDialog;
    std::unique_ptr<TMessageDialogController> m_pServerMessageDialog;
    std::unique_ptr<TPreyPreyPageController> m_pPreyPage;
    std::unique_ptr<TPreyHuntingTasksPageController> m_pHuntingTasksPage;
    // Written only by close and switchTab, each of which hides the old page first.
    EDialogTab m_ActiveTab = NoTabInitialState;
};

// The store at the prey wildcards' offer, which the dialog and the prey page
// open.
std::shared_ptr<orvan::input::IGameAction> makeOpenStoreForPreyWildcards();

} // namespace orvan::gamewindow
