// The skill wheel dialog: the wheel page and the gem atelier page on two
// tabs, the reactions to a wheel that arrived or could not be shown, the
// read-only preview, and closing with the question about unsaved changes.
// The client holds one for the whole run and hands it every session.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace orvan::game {
// Only named here: a shared_ptr member works with an incomplete type, so whoever includes this
// header is spared the game headers.
class IGameSession;
class TPremiumTimeStorage;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TGemAtelierPageController;
class TMessageDialogController;
class TSkillWheelPageController;

class TSkillWheelDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY dialogTabChanged)
    Q_PROPERTY(QObject* wheelPageController READ wheelPageControllerObject CONSTANT)
    Q_PROPERTY(QObject* gemAtelierPageController READ gemAtelierPageControllerObject CONSTANT)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)

public:
    enum EDialogTab {
        // m_DialogTab starts with this value, so neither page counts as the chosen one until a tab
        // has been set.
        NoTabInitialState = 0,
        Wheel = 1,
        GemAtelier = 2
    };
    // Registers the enum with the meta-object system, which is what lets the dialogTab property
    // carry its values to QML.
    Q_ENUM(EDialogTab)

    // The message's purposes.
    enum EPurpose {
        NoWheelPreviewOffered = 1,
        NoWheel = 2
    };

    // One second, in the unit QTimer counts in.
    static constexpr int skipWindowMilliseconds = 1000;

    TSkillWheelDialogController(const QString& plannerLinkPrefix, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TSkillWheelDialogController() override;

    void close() override;
    void createQmlObject() override;

    void setGameSession(std::shared_ptr<game::IGameSession> pSession);
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage() const { return m_pPremiumTimeStorage; }
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage);

    EDialogTab dialogTab() const { return m_DialogTab; }
    bool isPremium() const;
    TSkillWheelPageController* wheelPage() const { return m_pWheelPage; }
    TGemAtelierPageController* gemAtelierPage() const { return m_pGemAtelierPage; }
    TMessageDialogController* messageDialog() const { return m_pMessageDialog; }
    bool skipNextOpen() const { return m_bSkipNextOpen; }

signals:
    void dialogTabChanged();
    void premiumStatusChanged();

public slots:
    void requestClose();
    // A plain int, so a number that matches no EDialogTab value can arrive here as well.
    void requestTabSwitch(int Tab);
    void onOkClicked();
    void onApplyClicked();
    void onResetClicked();
    void getPremiumClicked();
    void requestCopyExportCodeToClipboarClicked();
    void showDialog();
    void closeDialog();
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pAction);
    void requestSkillWheelPreview();

private slots:
    void onMessageDialogAcceptClicked();
    void onMessageDialogDiscardClicked();
    // The optional allows a request without a gem; the wheel page passes the id it finds in the
    // clicked quarter.
    void onRequestShowGemAtelier(std::optional<int> GemId);

private:
    // Both getters are only declared here, because turning a page pointer into a QObject pointer
    // needs the page's full class, which this header merely names.
    QObject* wheelPageControllerObject() const;
    QObject* gemAtelierPageControllerObject() const;
    void setDialogTab(EDialogTab tab);
    void openOnTab(EDialogTab tab);
    void closeSubDialogs();
    void clearSkip();

    TSkillWheelPageController* m_pWheelPage = nullptr;
    TGemAtelierPageController* m_pGemAtelierPage = nullptr;
    TMessageDialogController* m_pMessageDialog = nullptr;
    EDialogTab m_DialogTab = NoTabInitialState;
    QTimer m_SkipTimer;
    bool m_bSkipNextOpen = false;
    // Shared ownership keeps the session alive for as long as it is held here.
    std::shared_ptr<game::IGameSession> m_pSession;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // A connection handle does not cut its connection when it is overwritten or destroyed; that
    // takes an explicit disconnect.
    QMetaObject::Connection m_PremiumConnection;
};

} // namespace orvan::gamewindow
