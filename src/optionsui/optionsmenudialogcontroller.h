// The options dialog: one page object per group of client options, the
// category list that switches between them, apply and reset, the settings
// and minimap backups, and the notices a change needs (restart, rotation
// keys). The client makes one for its lifetime; game action 81 opens it.
#pragma once

#include "config/optionpages.h"
#include "config/soundoptionpages.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "optionsui/aboutdialogcontroller.h"
#include "optionsui/hotkeysoptionspage.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::game {
class IGameSession;
class TSpellInfoStorage;
} // namespace orvan::game

namespace orvan::input {
class IGameAction;
class TEventFilterManager;
} // namespace orvan::input

namespace orvan::minimap {
class TMinimapDiskIO;
class TMinimapTileStorage;
} // namespace orvan::minimap

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::gamewindow {

class TOptionsMenuDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showAdvancedOptions READ showAdvancedOptions NOTIFY showAdvancedOptionsChanged)
    Q_PROPERTY(bool isInGame READ isInGame NOTIFY gameSessionChanged)
    Q_PROPERTY(EDialogCategories dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(QObject* actionBarsOptions READ actionBarsOptions CONSTANT)
    Q_PROPERTY(QObject* buttonBarOptions READ buttonBarOptions CONSTANT)
    Q_PROPERTY(QObject* consoleOptions READ consoleOptions CONSTANT)
    Q_PROPERTY(QObject* interfaceOptions READ interfaceOptions CONSTANT)
    Q_PROPERTY(QObject* gameWindowOptions READ gameWindowOptions CONSTANT)
    Q_PROPERTY(QObject* hudOptions READ hudOptions CONSTANT)
    Q_PROPERTY(QObject* miscOptions READ miscOptions CONSTANT)
    Q_PROPERTY(QObject* gameplayOptions READ gameplayOptions CONSTANT)
    Q_PROPERTY(QObject* graphicsOptions READ graphicsOptions CONSTANT)
    Q_PROPERTY(QObject* effectsOptions READ effectsOptions CONSTANT)
    Q_PROPERTY(QObject* hotkeyOptions READ hotkeyOptions CONSTANT)
    Q_PROPERTY(QObject* controlsOptions READ controlsOptions CONSTANT)
    Q_PROPERTY(QObject* screenshotsOptions READ screenshotsOptions CONSTANT)
    Q_PROPERTY(QObject* soundOptions READ soundOptions CONSTANT)
    Q_PROPERTY(QObject* battleSoundsOptions READ battleSoundsOptions CONSTANT)
    Q_PROPERTY(QObject* uiSoundsOptions READ uiSoundsOptions CONSTANT)
    Q_PROPERTY(QUrl fileDialogFolder READ fileDialogFolder CONSTANT)

public:
    enum EDialogCategories {
        NoCategoryInitialState = 0,
        Basic = 1,
        Controls = 2,
        DefaultHotkeys = 3,
        ActionButtonsHotkeys = 4,
        CustomHotkeys = 5,
        Interface = 6,
        HUD = 7,
        Console = 8,
        GameWindow = 9,
        ActionBars = 10,
        Graphics = 11,
        Effects = 12,
        Misc = 13,
        Gameplay = 14,
        Help = 15,
        Screenshots = 16,
        ButtonBar = 17,
        Sound = 18,
        BattleSounds = 19,
        UISounds = 20,
    };
    Q_ENUM(EDialogCategories)

    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/OptionsMenuDialog.qml");

    // The services the dialog reads and writes; the sound engine flag comes
    // from the sound area, the folder opener from the desktop.
    struct TServices
    {
        std::shared_ptr<orvan::config::TClientOptions> pClientOptions;
        std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper;
        std::shared_ptr<orvan::input::TEventFilterManager> pEventFilterManager;
        std::shared_ptr<orvan::minimap::TMinimapDiskIO> pMinimapDiskIO;
        std::shared_ptr<orvan::minimap::TMinimapTileStorage> pMinimapTileStorage;
        orvan::config::TSoundQMLOptionsPage::TEngineFlag soundEngineFlag;
        // For the hotkeys page: spells in chat texts, objects of object rows.
        const orvan::game::TSpellInfoStorage* pSpellInfoStorage = nullptr;
        std::shared_ptr<orvan::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory;
    };

    TOptionsMenuDialogController(TServices services, QQmlEngine* pEngine, QQuickItem* pParentItem,
                                 QObject* pParent = nullptr);
    ~TOptionsMenuDialogController() override;

    void createQmlObject() override;
    // Removes the dialog, closes the follow-up dialogs that go with it (the
    // restart notice and the rotation warning stay) and saves the options.
    void close() override;

    // Closes the dialog and takes the session (possibly none).
    void setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession);
    // The frame-rate step: called before every frame.
    void updateFrameRate(double framesPerSecond);

    bool showAdvancedOptions() const;
    bool isInGame() const { return m_pGameSession != nullptr; }
    EDialogCategories dialogCategory() const { return m_Category; }
    QString currentFrameRate() const;
    // Where the backup file dialogs start: the documents folder, or the home
    // folder while there is none.
    static QUrl fileDialogFolder();

    QObject* actionBarsOptions() { return &m_ActionBarsPage; }
    QObject* buttonBarOptions() { return &m_ButtonBarPage; }
    QObject* consoleOptions() { return &m_ConsolePage; }
    QObject* interfaceOptions() { return &m_InterfacePage; }
    QObject* gameWindowOptions() { return &m_GameWindowPage; }
    QObject* hudOptions() { return &m_HudPage; }
    QObject* miscOptions() { return &m_MiscPage; }
    QObject* gameplayOptions() { return &m_GameplayPage; }
    QObject* graphicsOptions() { return &m_GraphicsPage; }
    QObject* effectsOptions() { return &m_EffectsPage; }
    QObject* hotkeyOptions() { return m_pHotkeysPage.get(); }
    QObject* controlsOptions() { return &m_ControlsPage; }
    QObject* screenshotsOptions() { return &m_ScreenshotsPage; }
    QObject* soundOptions() { return &m_SoundPage; }
    QObject* battleSoundsOptions() { return &m_BattleSoundsPage; }
    QObject* uiSoundsOptions() { return &m_UISoundsPage; }

    orvan::config::THotkeysQMLOptionsPage& hotkeysPage() { return *m_pHotkeysPage; }
    TMessageDialogController& restartNotice() { return *m_pRestartNotice; }
    TMessageDialogController& rotationKeyWarning() { return *m_pRotationKeyWarning; }
    TMessageDialogController& resultDialog() { return *m_pResultDialog; }
    TMessageDialogController& importConfirmation() { return *m_pImportConfirmation; }
    TMessageDialogController& resetAllConfirmation() { return *m_pResetAllConfirmation; }
    TMessageDialogController& resetPageConfirmation() { return *m_pResetPageConfirmation; }
    TMessageDialogController& ruleViolationText() { return *m_pRuleViolationText; }

    // The category list's choice by number; numbers outside the enumeration
    // are ignored.
    Q_INVOKABLE void selectCategory(int Category);
    // As a backup's file dialog shows: the name it holds is selected, so
    // that typing replaces it.
    Q_INVOKABLE void selectNameInWidgetFileDialog();
    // After a backup's file dialog, however it closed: nothing of it stays
    // on the screen and the client's window has the keyboard again, so that
    // the notice that follows, or the options, take Return and Escape.
    Q_INVOKABLE void returnKeyboardAfterWidgetDialog();

signals:
    void showAdvancedOptionsChanged();
    void gameSessionChanged();
    void dialogCategoryChanged();
    void frameRateChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    void setDialogCategory(orvan::gamewindow::TOptionsMenuDialogController::EDialogCategories Category);
    void setShowAdvancedOptions(bool Show);
    void requestResetCurrentPageToDefault();
    void requestResetAllOptionsToDefault();
    void cancelButtonClicked();
    void applyButtonClicked();
    void okButtonClicked();
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    void showCompendium();
    void requestExportAllOptions(QString OutputFilename);
    void requestImportAllOptions(QString InputFilename);
    void requestExportMinimap(QString OutputFilename);
    void openScreenshotDirectory();
    void resetCurrentPageToDefault();
    void resetAllOptionsToDefault();
    void onResartMessageControllerClicked(
        orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier);
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

private slots:
    void processAndPublishGameActions(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onControlOptionsChanged();

private:
    void openDialog(qint32 pageRequest);
    void loadAllPages(orvan::config::TClientOptions& options);
    void storeAllPages(orvan::config::TClientOptions& options);
    void apply();
    void resetBasicPage(orvan::config::TClientOptions& defaults);
    void importPendingFile();
    void publishSimpleAction(qint32 type);
    std::unique_ptr<TMessageDialogController> makeMessageDialog();

    TServices m_Services;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    EDialogCategories m_Category = NoCategoryInitialState;
    double m_FrameRate = 0.0;
    QString m_PendingImportFile;
    bool m_bTargetSelectionActive = false;

    orvan::config::TActionBarsQMLOptionsPage m_ActionBarsPage;
    orvan::config::TButtonBarQMLOptionsPage m_ButtonBarPage;
    orvan::config::TConsoleQMLOptionsPage m_ConsolePage;
    orvan::config::TInterfaceQMLOptionsPage m_InterfacePage;
    orvan::config::TGameWindowQMLOptionsPage m_GameWindowPage;
    orvan::config::THudQMLOptionsPage m_HudPage;
    orvan::config::TMiscQMLOptionsPage m_MiscPage;
    orvan::config::TGameplayQMLOptionsPage m_GameplayPage;
    orvan::config::TGraphicsQMLOptionsPage m_GraphicsPage;
    orvan::config::TEffectsQMLOptionsPage m_EffectsPage;
    std::unique_ptr<orvan::config::THotkeysQMLOptionsPage> m_pHotkeysPage;
    orvan::config::TControlsQMLOptionsPage m_ControlsPage;
    orvan::config::TScreenshotsQMLOptionsPage m_ScreenshotsPage;
    orvan::config::TSoundQMLOptionsPage m_SoundPage;
    orvan::config::TBattleSoundsQMLOptionsPage m_BattleSoundsPage;
    orvan::config::TUISoundsQMLOptionsPage m_UISoundsPage;

    std::unique_ptr<TMessageDialogController> m_pRuleViolationText;
    std::unique_ptr<TMessageDialogController> m_pRestartNotice;
    std::unique_ptr<TMessageDialogController> m_pRotationKeyWarning;
    std::unique_ptr<TMessageDialogController> m_pResetPageConfirmation;
    std::unique_ptr<TMessageDialogController> m_pResetAllConfirmation;
    std::unique_ptr<TMessageDialogController> m_pResultDialog;
    std::unique_ptr<TMessageDialogController> m_pImportConfirmation;
    std::unique_ptr<TAboutDialogController> m_pAboutDialog;
};

} // namespace orvan::gamewindow
