// The exaltation forge dialog: four pages (fusion, transfer, conversion,
// history), the player's balances and Close. It opens for editing when the
// server opens the forge and read-only from the button bar, and owns the
// result dialog and a message dialog for the server's forge errors.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::input {
class IGameAction;
}

// The pages are in the global namespace, unlike the dialogs below. Forward declarations suffice
// for the unique_ptr members because the constructor and destructor are defined where the page
// types are complete.
class TExaltationForgeFusionPageController;
class TExaltationForgeTransferPageController;
class TExaltationForgeConversionPageController;
class TExaltationForgeHistoryPageController;
class TExaltationForgePageBase;

namespace orvan::gamewindow {

class TExaltationResultDialogController;
class TMessageDialogController;

// QML reads the tab and the pages through the properties and calls back through the slots. The
// page pointers are constant because a page is made once, in the constructor; opening and closing
// replaces only the QML item.
class TExaltationForgeDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* fusionController READ fusionController CONSTANT)
    Q_PROPERTY(QObject* transferController READ transferController CONSTANT)
    Q_PROPERTY(QObject* conversionController READ conversionController CONSTANT)
    Q_PROPERTY(QObject* historyController READ historyController CONSTANT)
    Q_PROPERTY(bool readOnlyMode READ readOnlyMode NOTIFY dialogTabChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ smoothTextureFiltering CONSTANT)

public:
    enum EDialogTab {
        // Both the state before the first opening and the one after closing; it has no page.
        NoTabInitialState = 0,
        Fusion = 1,
        Transfer = 2,
        Conversion = 3,
        History = 4,
    };
    Q_ENUM(EDialogTab)

    static constexpr const char* qmlUrl = "qrc:/qml/ExaltationForgeDialog.qml";

    TExaltationForgeDialogController(std::shared_ptr<config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                     QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TExaltationForgeDialogController() override;

    void close() override;
    void createQmlObject() override;
    // The session hook: closes the dialog and hands the session to the pages
    // and the result dialog.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);

    EDialogTab dialogTab() const { return m_Tab; }
    // The pages stay owned by this controller; the pointers are valid as long as it lives.
    QObject* fusionController() const;
    QObject* transferController() const;
    QObject* conversionController() const;
    QObject* historyController() const;
    bool readOnlyMode() const { return m_bReadOnly; }
    bool smoothTextureFiltering() const;

    TExaltationForgeFusionPageController& fusionPage() { return *m_pFusion; }
    TExaltationForgeTransferPageController& transferPage() { return *m_pTransfer; }
    TExaltationForgeConversionPageController& conversionPage() { return *m_pConversion; }
    TExaltationForgeHistoryPageController& historyPage() { return *m_pHistory; }
    TExaltationResultDialogController& resultDialog() { return *m_pResultDialog; }
    TMessageDialogController& messageDialog() { return *m_pMessageDialog; }

signals:
    // Also announces readOnlyMode, which has no signal of its own.
    void dialogTabChanged();
    // Raised once for each opening, before the first tab is shown.
    void prepareOpenDialog();

public slots:
    void requestClose();
    // The type is written in full because moc records parameter types as they are spelled, and
    // lookups by signature go by that name.
    void requestTabSwitch(orvan::gamewindow::TExaltationForgeDialogController::EDialogTab NewTab);
    void showDialog(bool ReadOnly);
    void closeDialog();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private:
    TExaltationForgePageBase* pageOf(EDialogTab tab) const;
    void switchToTab(EDialogTab tab);

    // Declared before the pages and the result dialog, because their initialisers read it.
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    // Doubles as the open flag: a refresh opens the forge only while this is NoTabInitialState,
    // whether or not a QML item exists.
    EDialogTab m_Tab = NoTabInitialState;
    std::unique_ptr<TExaltationForgeFusionPageController> m_pFusion;
    std::unique_ptr<TExaltationForgeTransferPageController> m_pTransfer;
    std::unique_ptr<TExaltationForgeConversionPageController> m_pConversion;
    std::unique_ptr<TExaltationForgeHistoryPageController> m_pHistory;
    // Changes only in showDialog, so it keeps its last value after closing.
    bool m_bReadOnly = true;
    std::unique_ptr<TExaltationResultDialogController> m_pResultDialog;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<game::IGameSession> m_pSession;
};

} // namespace orvan::gamewindow
