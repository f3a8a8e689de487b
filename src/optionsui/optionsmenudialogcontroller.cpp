/*
 * Drives the options dialog: it owns one object per options page, creates and destroys the QML
 * view, and moves values between the pages and the shared client options. Opening loads all pages
 * from the options, edits stay in the pages, and apply() stores them back, so cancelling is simply
 * closing without a store. Closing also writes the options to disk. Destructive steps (page reset,
 * full reset, import) first show a confirmation whose accept signal runs the real work. Game
 * actions come in through handleGameAction() and leave through publishGameAction, with those of
 * the hotkeys page passing through this class on the way.
 */
#include "optionsui/optionsmenudialogcontroller.h"

#include "chat/chatchannelidentifier.h"
#include "config/clientoptions.h"
#include "configbackup/configbackup.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "hotkeys/actionbarnumbering.h"
#include "input/chatgameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimaptilestorage.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "uihelpers/widgetdialogs.h"

#include <QDesktopServices>
#include <QQuickItem>
#include <QStandardPaths>
#include <QUrl>

#include <exception>
#include <stdexcept>

namespace orvan::gamewindow {

using orvan::config::EClientOption;
using orvan::input::EGameActionType;

namespace {

// Sent when the restart button of the notice is clicked. It is a plain number handed straight to
// publishSimpleAction(), not a value taken from EGameActionType.
constexpr qint32 restartClientActionType = 310;

// The parent of a folder of the helper: "conf" lies in the user folder,
// "minimap" in the base folder.
QDir parentOfFolder(const QString& folderPath)
{
    // For a folder /home/u/conf the result is /home/u. The backup code wants this parent, while
    // the file system helper hands out the folders themselves.
    QDir folder(folderPath);
    folder.cdUp();
    return folder;
}

// Accepts both forms a file dialog may deliver. A URL with the file scheme turns into its path,
// while a plain path such as C:/a.zip parses with the scheme "c", is not a local URL and comes
// back unchanged.
QString localPathOf(const QString& fileUrl)
{
    const QUrl url(fileUrl);
    return url.isLocalFile() ? url.toLocalFile() : fileUrl;
}

// "restart" closes the client for the launcher: only a click on it does.
// Return and Escape both answer "ok", which leaves the client running.
std::vector<TMessageDialogButton> okRestartButtons()
{
    // The restart button carries USER_DEFINED, the one identifier that
    // onResartMessageControllerClicked() acts on. Its key mask of 0 binds no key to it.
    return {TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"),
                                 TMessageDialogButton::returnAndEnterKeys | TMessageDialogButton::escapeKey),
            TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("restart"), 0)};
}

} // namespace

// The initialisers after m_Services read from the member, because the parameter has been moved
// from. Members are initialised in the order of their declaration, so m_Services has to be
// declared before the pages and dialogs that use it. makeMessageDialog() can already run here
// since it needs only the engine and parent item of the finished base class.
TOptionsMenuDialogController::TOptionsMenuDialogController(TServices services, QQmlEngine* pEngine,
                                                           QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_Services(std::move(services))
    , m_pHotkeysPage(std::make_unique<orvan::config::THotkeysQMLOptionsPage>(
          pEngine, pParentItem, m_Services.pEventFilterManager, m_Services.pSpellInfoStorage,
          m_Services.pAppearanceInstanceFactory))
    , m_SoundPage(m_Services.soundEngineFlag)
    , m_pRuleViolationText(makeMessageDialog())
    , m_pRestartNotice(makeMessageDialog())
    , m_pRotationKeyWarning(makeMessageDialog())
    , m_pResetPageConfirmation(makeMessageDialog())
    , m_pResetAllConfirmation(makeMessageDialog())
    , m_pResultDialog(makeMessageDialog())
    , m_pImportConfirmation(makeMessageDialog())
    , m_pAboutDialog(std::make_unique<TAboutDialogController>(pEngine, pParentItem, m_Services.pFileSystemHelper))
{
    // They close with the options; the options outlive sessions, and so do
    // they.
    for (TDialogControllerBase* pDialog : std::initializer_list<TDialogControllerBase*>{
             m_pRuleViolationText.get(), m_pResetPageConfirmation.get(), m_pResetAllConfirmation.get(),
             m_pResultDialog.get(), m_pImportConfirmation.get(), m_pAboutDialog.get()}) {
        // The restart notice and the rotation key warning are not in this list. okButtonClicked()
        // brings them up through apply() and closes the options right after, so as owned dialogs
        // they would vanish before the player could read them.
        pDialog->setOwner(this);
        pDialog->setSessionBound(false);
    }
    // The hotkeys page opens dialogs of its own, which this ties to the options dialog in the same
    // way.
    m_pHotkeysPage->setDialogsOwner(this);
    // Accepting is the only path from these three confirmations to the work. The slots take no
    // arguments, so what they act on is the state at the time of the click: m_Category for the
    // page reset, m_PendingImportFile for the import.
    connect(m_pResetPageConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TOptionsMenuDialogController::resetCurrentPageToDefault);
    connect(m_pResetAllConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TOptionsMenuDialogController::resetAllOptionsToDefault);
    connect(m_pImportConfirmation.get(), &TMessageDialogController::acceptClicked, this,
            &TOptionsMenuDialogController::importPendingFile);
    connect(m_pRestartNotice.get(), &TMessageDialogController::buttonClicked, this,
            [this](TMessageDialogButton::EMessageDialogButtonIdentifier identifier) {
                onResartMessageControllerClicked(identifier);
            });
    // Actions of the hotkeys page take a detour through processAndPublishGameActions(), which
    // hides the dialog when one of them starts a target selection. The about dialog's actions need
    // no such step and are forwarded directly below.
    connect(m_pHotkeysPage.get(), &orvan::config::THotkeysQMLOptionsPage::publishGameAction, this,
            &TOptionsMenuDialogController::processAndPublishGameActions);
    connect(&m_ControlsPage, &orvan::config::TControlsQMLOptionsPage::changed, this,
            &TOptionsMenuDialogController::onControlOptionsChanged);
    connect(m_pAboutDialog.get(), &TAboutDialogController::publishGameAction, this,
            &TOptionsMenuDialogController::publishGameAction);
}

TOptionsMenuDialogController::~TOptionsMenuDialogController()
{
    // The members are destroyed after this body, while the connection would still be live. A late
    // changed() from the controls page would then run onControlOptionsChanged(), which uses
    // m_pHotkeysPage and may find it already gone.
    disconnect(&m_ControlsPage, nullptr, this, nullptr);
}

std::unique_ptr<TMessageDialogController> TOptionsMenuDialogController::makeMessageDialog()
{
    // Used from the constructor's initialiser list, so it must not touch any member of this class
    // that is initialised later.
    auto pDialog = std::make_unique<TMessageDialogController>(engine(), parentItem());
    pDialog->setCloseOnClick(true);
    return pDialog;
}

void TOptionsMenuDialogController::createQmlObject()
{
    // A second request to open the dialog while it exists keeps the present QML object and does
    // not build another.
    if (dialogItem())
        return;
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TOptionsMenuDialogController::close()
{
    // Nothing here stores the pages, so edits that were not applied never reach the options; the
    // next openDialog() overwrites them in the pages. What is saved is the options object as it
    // stands, including changes made outside Apply such as the advanced switch. Exceptions end
    // here, so callers such as setGameSession() carry on after a failed close.
    try {
        destroyQmlObject();
        emit dialogClosed();
        if (m_Services.pClientOptions)
            m_Services.pClientOptions->saveToJsonFile();
    } catch (const std::exception& exception) {
        qCCritical(lcOptionsMenuDialog) << "Options dialog: closing failed -" << exception.what();
    }
}

void TOptionsMenuDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    // Closing comes first, so the view goes away while the old session is still set. The pages and
    // the dialog objects stay, as they are not bound to a session; a null session is passed on to
    // the hotkeys page like any other.
    close();
    m_pGameSession = std::move(pSession);
    m_pHotkeysPage->setGameSession(m_pGameSession);
    emit gameSessionChanged();
}

void TOptionsMenuDialogController::updateFrameRate(double framesPerSecond)
{
    // The exact comparison only suppresses repeated signals for an unchanged value.
    if (framesPerSecond == m_FrameRate)
        return;
    m_FrameRate = framesPerSecond;
    emit frameRateChanged();
}

bool TOptionsMenuDialogController::showAdvancedOptions() const
{
    // Without client options the dialog counts as being in basic mode.
    return m_Services.pClientOptions && m_Services.pClientOptions->getBoolOption(EClientOption::optionsShowAdvanced);
}

QString TOptionsMenuDialogController::currentFrameRate() const
{
    // Fixed notation with two decimals: 59.987 is shown as "59.99" and 60 as "60.00".
    return QString::number(m_FrameRate, 'f', 2);
}

QUrl TOptionsMenuDialogController::fileDialogFolder()
{
    // The home folder takes over when the documents folder does not exist on disk.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(QDir(documents).exists() ? documents : QDir::homePath());
}

void TOptionsMenuDialogController::setDialogCategory(EDialogCategories Category)
{
    if (Category == m_Category)
        return;
    m_Category = Category;
    using EMode = orvan::config::THotkeysQMLOptionsPage::EHotkeyMode;
    // One hotkeys page serves three categories, so its mode has to follow the category before the
    // signal makes the view read it. Any other category leaves the mode as it was.
    if (Category == DefaultHotkeys)
        m_pHotkeysPage->setHotkeyMode(EMode::DefaultHotkeys);
    else if (Category == ActionButtonsHotkeys)
        m_pHotkeysPage->setHotkeyMode(EMode::ActionButtons);
    else if (Category == CustomHotkeys)
        m_pHotkeysPage->setHotkeyMode(EMode::CustomHotkeys);
    emit dialogCategoryChanged();
}

void TOptionsMenuDialogController::selectCategory(int Category)
{
    // Takes a plain number from outside and checks it before the cast. The test relies on
    // NoCategoryInitialState being the lowest and UISounds the highest value of the enum; a
    // category added after UISounds is refused until this bound moves with it.
    if (Category < NoCategoryInitialState || Category > UISounds) {
        qCWarning(lcOptionsMenuDialog) << "Options dialog: no category" << Category;
        return;
    }
    setDialogCategory(static_cast<EDialogCategories>(Category));
}

void TOptionsMenuDialogController::setShowAdvancedOptions(bool Show)
{
    // Showing the state that is already set does nothing, so the player is not thrown back to the
    // first page.
    if (showAdvancedOptions() == Show || !m_Services.pClientOptions)
        return;
    // This goes into the client options at once and not with Apply. Cancel therefore does not take
    // it back, and close() writes it to disk.
    m_Services.pClientOptions->setBoolOption(EClientOption::optionsShowAdvanced, Show);
    // The two modes start on different pages, so the category moves to the first one of the new
    // mode: Controls for advanced, Basic otherwise.
    setDialogCategory(showAdvancedOptions() ? Controls : Basic);
    emit showAdvancedOptionsChanged();
}

void TOptionsMenuDialogController::requestResetCurrentPageToDefault()
{
    QString warning;
    // The hotkey categories have a warning of their own, whose three placeholders take the names
    // of the hotkey pages. The multi-argument arg() fills them in one pass, so a percent sign in a
    // page name cannot be taken for a placeholder.
    if (m_Category == DefaultHotkeys || m_Category == ActionButtonsHotkeys || m_Category == CustomHotkeys)
        warning = qtTrId("optionsmenu_reset_hotkeys_page_warning")
                      .arg(qtTrId("optionsmenu_individual_hotkeys"), qtTrId("optionsmenu_default_hotkeys"),
                           qtTrId("optionsmenu_action_buttons_hotkeys"));
    else
        warning = qtTrId("optionsmenu_reset_current_page_warning");
    // Only asks. resetCurrentPageToDefault() runs once the player accepts.
    m_pResetPageConfirmation->showMessage(qtTrId("optionsmenu_reset_current_page_caption"),
                                          warning + QStringLiteral("\n\n") + qtTrId("optionsmenu_reset_confirmation"),
                                          TMessageDialogButton::okCancelButtons());
}

void TOptionsMenuDialogController::requestResetAllOptionsToDefault()
{
    m_pResetAllConfirmation->showMessage(qtTrId("optionsmenu_reset_all_options"),
                                         qtTrId("optionsmenu_reset_all_options_warning") + QStringLiteral("\n\n") +
                                             qtTrId("optionsmenu_reset_confirmation"),
                                         TMessageDialogButton::okCancelButtons());
}

void TOptionsMenuDialogController::cancelButtonClicked()
{
    close();
}

void TOptionsMenuDialogController::applyButtonClicked()
{
    apply();
}

void TOptionsMenuDialogController::okButtonClicked()
{
    // Storing must come before closing, because close() saves the options to disk and would
    // otherwise save them without the edits. apply() catches its own standard exceptions, so the
    // dialog closes even when storing failed.
    apply();
    close();
}

void TOptionsMenuDialogController::activateLensehelp()
{
    // The edits are kept as with OK, and the dialog is gone before the help mode is toggled.
    apply();
    close();
    publishSimpleAction(orvan::input::toNumber(EGameActionType::ToggleLenshelp));
}

void TOptionsMenuDialogController::openHelpChannel()
{
    // Same order as activateLensehelp(): store, close, then publish, so the chat channel opens
    // with the options out of the way.
    apply();
    close();
    emit publishGameAction(std::make_shared<orvan::input::TGameActionChatChannel>(
        EGameActionType::OpenChatChannel, orvan::chat::THelpChannelIdentifier::create()));
}

void TOptionsMenuDialogController::showRuleViolationsText()
{
    m_pRuleViolationText->showMessage(qtTrId("howtoruleviolationreport_caption"),
                                      qtTrId("howtoruleviolationreport_text"), TMessageDialogButton::okButtons());
}

void TOptionsMenuDialogController::showAboutDialog()
{
    try {
        m_pAboutDialog->showDialog();
    } catch (const std::exception& exception) {
        qCCritical(lcOptionsMenuDialog) << "Options dialog: the about dialog failed -" << exception.what();
    }
}

void TOptionsMenuDialogController::openManuelUrl()
{
    publishSimpleAction(orvan::input::toNumber(EGameActionType::OpenManualUrl));
}

void TOptionsMenuDialogController::openFaqUrl()
{
    publishSimpleAction(orvan::input::toNumber(EGameActionType::OpenFaqUrl));
}

void TOptionsMenuDialogController::showCompendium()
{
    emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenNewsDialog>(0));
}

void TOptionsMenuDialogController::publishSimpleAction(qint32 type)
{
    // Common way out for actions that carry nothing but their type number.
    emit publishGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(type));
}

void TOptionsMenuDialogController::requestExportAllOptions(QString OutputFilename)
{
    if (!m_Services.pClientOptions || !m_Services.pFileSystemHelper)
        return;
    orvan::config::TClientOptions& options = *m_Services.pClientOptions;
    // The archive carries no login address; the file keeps it empty until
    // the next save.
    const QString loginAddress = options.getStringOption(EClientOption::loginEmailAddress);
    // The address is blanked in the live options, since the archive is filled from the file that
    // saveToJsonFile() writes. From here to the end of the method the options must not be left in
    // this state, which is why failures are caught below and the address is put back after the
    // catch.
    options.setStringOption(EClientOption::loginEmailAddress, QString());
    try {
        // Throwing sends a failed save to the handler below, so it ends in the same error dialog
        // as a failure while writing the archive. Its text is what the player sees there.
        if (!options.saveToJsonFile())
            throw std::runtime_error(qtTrId("configbackup_options_not_saved").toStdString());
        // The character's settings live in files too, so they are written out before the files are
        // collected. Without a session there is nothing newer in memory than on disk.
        if (m_pGameSession) {
            if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
                pManager->saveConfiguration();
        }
        // The collected files reflect the applied options only; edits still waiting in the pages
        // are not part of the export.
        const QDir userFolder =
            parentOfFolder(m_Services.pFileSystemHelper->getFolderPath(orvan::shared::EFolder::Configuration));
        orvan::config::TConfigBackupWriter::writeBackup(orvan::config::collectSettingsBackupFiles(userFolder),
                                                        localPathOf(OutputFilename));
        m_pResultDialog->showMessage(qtTrId("optionsmenu_file_export_success_caption"),
                                     qtTrId("optionsmenu_file_export_success_text"), TMessageDialogButton::okButtons());
    } catch (const std::exception& exception) {
        qCWarning(lcOptionsMenuDialog) << "Options dialog: the settings export to" << OutputFilename << "failed -"
                                       << exception.what();
        m_pResultDialog->showMessage(qtTrId("optionsmenu_file_export_error_caption"),
                                     QString::fromStdString(exception.what()), TMessageDialogButton::okButtons());
    }
    // Reached after success and after a caught failure alike, so neither outcome loses the address
    // in memory.
    options.setStringOption(EClientOption::loginEmailAddress, loginAddress);
}

void TOptionsMenuDialogController::requestExportMinimap(QString OutputFilename)
{
    if (!m_Services.pFileSystemHelper)
        return;
    try {
        // The archive is made from files on disk, so tiles held only in memory are queued for
        // saving first. Without a tile storage the files already there are exported as they are.
        if (m_Services.pMinimapTileStorage)
            m_Services.pMinimapTileStorage->saveAllTilesToDisk();
        // The tiles are written on the disk worker; collect them once written.
        if (m_Services.pMinimapDiskIO)
            m_Services.pMinimapDiskIO->waitForPendingJobs();
        const QDir baseFolder = parentOfFolder(m_Services.pFileSystemHelper->getMinimapFolder().absolutePath());
        orvan::config::TConfigBackupWriter::writeBackup(orvan::config::collectMinimapBackupFiles(baseFolder),
                                                        localPathOf(OutputFilename));
        m_pResultDialog->showMessage(qtTrId("optionsmenu_file_export_success_caption"),
                                     qtTrId("optionsmenu_file_export_success_text"), TMessageDialogButton::okButtons());
    } catch (const std::exception& exception) {
        qCWarning(lcOptionsMenuDialog) << "Options dialog: the minimap export to" << OutputFilename << "failed -"
                                       << exception.what();
        m_pResultDialog->showMessage(qtTrId("optionsmenu_file_export_error_caption"),
                                     QString::fromStdString(exception.what()), TMessageDialogButton::okButtons());
    }
}

void TOptionsMenuDialogController::selectNameInWidgetFileDialog()
{
    // The dialog item is null while the dialog is closed; the helper then gets a null window.
    const QQuickItem* pItem = dialogItem();
    ::shared::selectNameInWidgetFileDialog(pItem != nullptr ? pItem->window() : nullptr);
}

void TOptionsMenuDialogController::returnKeyboardAfterWidgetDialog()
{
    const QQuickItem* pItem = dialogItem();
    ::shared::returnKeyboardAfterWidgetDialog(pItem != nullptr ? pItem->window() : nullptr);
}

void TOptionsMenuDialogController::requestImportAllOptions(QString InputFilename)
{
    // The name is kept until the player accepts, since the confirmation's signal carries no file.
    // A further request before that replaces it.
    m_PendingImportFile = InputFilename;
    m_pImportConfirmation->showMessage(qtTrId("optionsmenu_confirm_options_import_caption"),
                                       qtTrId("optionsmenu_confirm_options_import_text"),
                                       TMessageDialogButton::okCancelButtons());
}

void TOptionsMenuDialogController::importPendingFile()
{
    if (!m_Services.pFileSystemHelper)
        return;
    try {
        // The reader is built before any folder is touched, so an exception while opening the
        // archive leaves the settings and the map files as they were.
        const orvan::config::TConfigBackupReader reader(
            localPathOf(m_PendingImportFile),
            {QStringLiteral("conf"), QStringLiteral("characterdata"), QStringLiteral("minimap")});
        const QDir userFolder =
            parentOfFolder(m_Services.pFileSystemHelper->getFolderPath(orvan::shared::EFolder::Configuration));
        const QDir baseFolder = parentOfFolder(m_Services.pFileSystemHelper->getMinimapFolder().absolutePath());
        // A queued tile save must not overwrite a restored tile.
        if (m_Services.pMinimapDiskIO)
            m_Services.pMinimapDiskIO->waitForPendingJobs();
        // Two targets are needed because the configuration and the minimap lie under different
        // parents, as the two lookups above show.
        reader.restore(userFolder, baseFolder);

        // The running client still holds the old map in memory. The markers are read back from
        // disk before the visible tiles are told to reload.
        if (reader.containsMinimap()) {
            if (m_Services.pMinimapDiskIO)
                m_Services.pMinimapDiskIO->loadMinimapMarkerFileContentFromDiskIfPossible();
            if (m_Services.pMinimapTileStorage)
                emit m_Services.pMinimapTileStorage->reloadVisibleMinimap();
        }
        // An archive with only a minimap is finished at this point, as there are no options to
        // read back.
        if (!reader.containsSettings() || !m_Services.pClientOptions)
            return;

        orvan::config::TClientOptions& options = *m_Services.pClientOptions;
        // Both values are noted before the file is loaded over them, because changing either needs
        // a restart and the comparison below has to know the earlier state.
        const bool vSync = options.getBoolOption(EClientOption::vSyncEnabled);
        const qint32 renderer = options.getIntOption(EClientOption::rendererIndex);
        options.loadFromJsonFile();
        // The pages still hold the values from before the import. Without this reload the next
        // Apply would write them back over the imported ones.
        loadAllPages(options);
        if (m_pGameSession) {
            // The manager reads the restored file of the character it already has, so the session
            // continues with the imported character settings.
            if (const auto pManager = m_pGameSession->getCharacterConfigurationManager())
                pManager->loadConfigurationForCharacter(pManager->characterId());
        }
        // Example: with vertical sync on before and off in the archive, the values differ and the
        // restart notice appears in place of the plain success message.
        if (vSync == options.getBoolOption(EClientOption::vSyncEnabled) &&
            renderer == options.getIntOption(EClientOption::rendererIndex))
            m_pResultDialog->showMessage(qtTrId("optionsmenu_file_import_success_caption"),
                                         qtTrId("optionsmenu_file_import_success_text"),
                                         TMessageDialogButton::okButtons());
        else
            m_pRestartNotice->showMessage(qtTrId("optionsmenu_file_import_info_caption"),
                                          qtTrId("optionsmenu_file_import_info_text"), okRestartButtons());
    } catch (const std::exception& exception) {
        qCWarning(lcOptionsMenuDialog) << "Options dialog: the import of" << m_PendingImportFile << "failed -"
                                       << exception.what();
        m_pResultDialog->showMessage(qtTrId("optionsmenu_file_import_error_caption"),
                                     QString::fromStdString(exception.what()), TMessageDialogButton::okButtons());
    }
}

void TOptionsMenuDialogController::openScreenshotDirectory()
{
    try {
        if (!m_Services.pFileSystemHelper)
            return;
        m_Services.pFileSystemHelper->openFolderInDesktopShell(
            QDir(m_Services.pFileSystemHelper->getScreenshotsFolder().absolutePath()));
    } catch (const std::exception& exception) {
        qCWarning(lcOptionsMenuDialog) << "Options dialog: the screenshots folder failed -" << exception.what();
    }
}

void TOptionsMenuDialogController::resetCurrentPageToDefault()
{
    // Freshly constructed options supply the defaults. They are loaded into the page only, so the
    // reset shows at once but counts only after Apply, and Cancel drops it.
    orvan::config::TClientOptions defaults;
    switch (m_Category) {
    case Basic:
        resetBasicPage(defaults);
        break;
    case Controls:
        m_ControlsPage.loadFromClientOptions(defaults);
        break;
    case Interface:
        m_InterfacePage.loadFromClientOptions(defaults);
        break;
    case HUD:
        m_HudPage.loadFromClientOptions(defaults);
        break;
    case Console:
        m_ConsolePage.loadFromClientOptions(defaults);
        break;
    case GameWindow:
        m_GameWindowPage.loadFromClientOptions(defaults);
        break;
    case ActionBars:
        m_ActionBarsPage.loadFromClientOptions(defaults);
        break;
    case Graphics:
        m_GraphicsPage.loadFromClientOptions(defaults);
        break;
    case Effects:
        m_EffectsPage.loadFromClientOptions(defaults);
        break;
    case Misc:
        m_MiscPage.loadFromClientOptions(defaults);
        break;
    case Gameplay:
        m_GameplayPage.loadFromClientOptions(defaults);
        break;
    case Screenshots:
        m_ScreenshotsPage.loadFromClientOptions(defaults);
        break;
    case ButtonBar:
        m_ButtonBarPage.loadFromClientOptions(defaults);
        break;
    case Sound:
        m_SoundPage.loadFromClientOptions(defaults);
        break;
    case BattleSounds:
        m_BattleSoundsPage.loadFromClientOptions(defaults);
        break;
    case UISounds:
        m_UISoundsPage.loadFromClientOptions(defaults);
        break;
    case DefaultHotkeys:
    case ActionButtonsHotkeys:
    case CustomHotkeys:
        // This page resets itself, because only the shown view of the current hotkey set goes back
        // to defaults. Loading the default options would replace the player's other sets as well.
        m_pHotkeysPage->resetHotkeyPage();
        break;
    case Help:
    case NoCategoryInitialState:
        break;
    }
}

void TOptionsMenuDialogController::resetAllOptionsToDefault()
{
    // Works like the reset of a single page: the listed pages receive the defaults, and the client
    // options stay untouched until apply().
    orvan::config::TClientOptions defaults;
    for (orvan::config::TOptionPageQMLWrapperBase* pPage :
         std::initializer_list<orvan::config::TOptionPageQMLWrapperBase*>{
             &m_ControlsPage, &m_InterfacePage, &m_HudPage, &m_ConsolePage, &m_GameWindowPage, &m_ActionBarsPage,
             &m_ButtonBarPage, &m_GraphicsPage, &m_EffectsPage, &m_MiscPage, &m_GameplayPage, &m_ScreenshotsPage})
        pPage->loadFromClientOptions(defaults);
}

// The basic category gathers settings that belong to several full pages. Each one is set on its
// owning page, so the other settings of those pages keep their values and apply() stores the
// result with no special case.
void TOptionsMenuDialogController::resetBasicPage(orvan::config::TClientOptions& defaults)
{
    m_ControlsPage.setControlScheme(defaults.getControlScheme());
    m_ControlsPage.setLootScheme(defaults.getLootScheme());
    // The strings must match the Q_PROPERTY names of the page exactly. With an unknown name
    // QObject::setProperty() merely creates a dynamic property, so a typo or a rename gives no
    // compile error and the setting is silently not reset.
    for (const auto& [option, property] : std::initializer_list<std::pair<EClientOption, const char*>>{
             {EClientOption::inspectPlayerAllowAllEnabled, "allowAllToInspectPlayer"},
             {EClientOption::quickLootAllCorpsesOnCoordinateEnabled, "quickLootAllCorpsesOnCoordinate"}})
        m_GameplayPage.setProperty(property, defaults.getBoolOption(option));
    // The page holds the opposite of the option: a default of true for auto chase becomes false
    // for "auto chase off".
    m_GameplayPage.setAutoChaseOff(!defaults.getBoolOption(EClientOption::autoChaseEnabled));
    m_HudPage.setProperty("playerHudShowBars", defaults.getBoolOption(EClientOption::playerHudShowBars));
    m_HudPage.setProperty("playerHudShowArcs", defaults.getBoolOption(EClientOption::playerHudShowArcs));
    for (const auto& [option, property] : std::initializer_list<std::pair<EClientOption, const char*>>{
             {EClientOption::actionBarShowBottom1, "showBottomActionBar1"},
             {EClientOption::actionBarShowBottom2, "showBottomActionBar2"},
             {EClientOption::actionBarShowBottom3, "showBottomActionBar3"},
             {EClientOption::actionBarsShowBottom, "showBottomActionBars"},
             {EClientOption::actionBarShowLeft1, "showLeftActionBar1"},
             {EClientOption::actionBarShowLeft2, "showLeftActionBar2"},
             {EClientOption::actionBarShowLeft3, "showLeftActionBar3"},
             {EClientOption::actionBarsShowLeft, "showLeftActionBars"},
             {EClientOption::actionBarShowRight1, "showRightActionBar1"},
             {EClientOption::actionBarShowRight2, "showRightActionBar2"},
             {EClientOption::actionBarShowRight3, "showRightActionBar3"},
             {EClientOption::actionBarsShowRight, "showRightActionBars"}})
        m_ActionBarsPage.setProperty(property, defaults.getBoolOption(option));
    // The window state is not an EClientOption, so its default comes from a fresh window options
    // object.
    m_GraphicsPage.setBorderlessWindow(orvan::config::TClientWindowOptions().isBorderless);
    m_GraphicsPage.setAntialiasingMode(static_cast<qint32>(defaults.getAntialiasingMode()));
    m_SoundPage.setMasterVolume(static_cast<uint>(defaults.getIntOption(EClientOption::soundMasterVolume)));
}

void TOptionsMenuDialogController::onResartMessageControllerClicked(
    TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // OK falls through without effect and the client keeps running until the player restarts it.
    if (ButtonIdentifier == TMessageDialogButton::USER_DEFINED)
        publishSimpleAction(restartClientActionType);
}

void TOptionsMenuDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    try {
        // Reacts to two action types itself; every non-null action then also goes to the hotkeys
        // page, which comes after the opening so that it sees freshly loaded pages.
        const qint32 type = pGameAction->type();
        if (type == orvan::input::toNumber(EGameActionType::TargetSelectionFinished)) {
            // Counterpart to processAndPublishGameActions(). The flag tells a selection started
            // from these options from one started elsewhere, so the latter does not bring up a
            // hidden dialog.
            if (m_bTargetSelectionActive && dialogItem() && !dialogItem()->isVisible()) {
                show();
                m_bTargetSelectionActive = false;
            }
        } else if (type == orvan::input::toNumber(EGameActionType::OpenOptionsMenuDialog)) {
            const auto* pOpen = dynamic_cast<const orvan::input::TGameActionOpenOptionsMenuDialog*>(pGameAction.get());
            // An action of this type number but another class carries no page, and -1 makes
            // openDialog() keep the last category.
            openDialog(pOpen ? pOpen->getValue() : -1);
        }
        m_pHotkeysPage->handleGameAction(pGameAction);
    } catch (const std::exception& exception) {
        qCCritical(lcOptionsMenuDialog) << "Options dialog: failed to handle game action" << pGameAction->type() << "-"
                                        << exception.what();
    }
}

void TOptionsMenuDialogController::processAndPublishGameActions(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->type() == orvan::input::toNumber(EGameActionType::StartTargetSelection)) {
        // Hidden and not closed, so the view and the unapplied edits survive the selection.
        // Publishing comes last, so directly connected receivers find the dialog already out of
        // the way.
        hide();
        m_bTargetSelectionActive = true;
    }
    emit publishGameAction(pGameAction);
}

void TOptionsMenuDialogController::onControlOptionsChanged()
{
    // Passes on the page's current, possibly unapplied, choice. The hotkeys page treats the keys
    // of these modifiers as occupied, and so judges new keys by what the player sees now.
    m_pHotkeysPage->setRotationModifiers(m_ControlsPage.rotateWithAlt(), m_ControlsPage.rotateWithShift(),
                                         m_ControlsPage.rotateWithCtrl());
}

void TOptionsMenuDialogController::openDialog(qint32 pageRequest)
{
    // Requests 0, 1 and 2 pick a category, partly by mode: 1 leads to CustomHotkeys in advanced
    // mode and to DefaultHotkeys otherwise. Any other number, such as -1, keeps the category of
    // the last time.
    const bool advanced = showAdvancedOptions();
    if (pageRequest == 0)
        setDialogCategory(advanced ? Controls : Basic);
    else if (pageRequest == 1)
        setDialogCategory(advanced ? CustomHotkeys : DefaultHotkeys);
    else if (pageRequest == 2)
        setDialogCategory(ButtonBar);
    // Loading before the view is created lets QML start with the right values. It also clears out
    // edits left in the pages by an earlier Cancel.
    if (m_Services.pClientOptions)
        loadAllPages(*m_Services.pClientOptions);
    createQmlObject();
    show();
}

void TOptionsMenuDialogController::loadAllPages(orvan::config::TClientOptions& options)
{
    // Has to cover the same pages as storeAllPages(). A page that is stored but not loaded here
    // would write stale values into the options on the next Apply.
    for (orvan::config::TOptionPageQMLWrapperBase* pPage :
         std::initializer_list<orvan::config::TOptionPageQMLWrapperBase*>{
             &m_ActionBarsPage, &m_ButtonBarPage, &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage, &m_HudPage,
             &m_MiscPage, &m_GameplayPage, &m_GraphicsPage, &m_EffectsPage, m_pHotkeysPage.get(), &m_ControlsPage,
             &m_ScreenshotsPage, &m_SoundPage, &m_BattleSoundsPage, &m_UISoundsPage})
        pPage->loadFromClientOptions(options);
}

void TOptionsMenuDialogController::storeAllPages(orvan::config::TClientOptions& options)
{
    // Each page writes its own part into the options object in memory; the file is written later,
    // by close().
    for (orvan::config::TOptionPageQMLWrapperBase* pPage :
         std::initializer_list<orvan::config::TOptionPageQMLWrapperBase*>{
             &m_ActionBarsPage, &m_ButtonBarPage, &m_ConsolePage, &m_InterfacePage, &m_GameWindowPage, &m_HudPage,
             &m_MiscPage, &m_GameplayPage, &m_GraphicsPage, &m_EffectsPage, m_pHotkeysPage.get(), &m_ControlsPage,
             &m_ScreenshotsPage, &m_SoundPage, &m_BattleSoundsPage, &m_UISoundsPage})
        pPage->storeToClientOptions(options);
}

void TOptionsMenuDialogController::apply()
{
    // The steps before the final store compare the pages with the old options, so storeAllPages()
    // has to stay last: after it the two sides would agree and no change would be noticed.
    try {
        const std::shared_ptr<orvan::config::TClientOptions>& pOptions = m_Services.pClientOptions;
        if (!pOptions)
            return;
        // The game is told only when the setting differs from the stored one, so repeated Apply
        // clicks send nothing more.
        const bool allowAll = m_GameplayPage.allowAllToInspectPlayer();
        if (allowAll != pOptions->getBoolOption(EClientOption::inspectPlayerAllowAllEnabled))
            publishSimpleAction(orvan::input::toNumber(allowAll ? EGameActionType::SetAllowAllToInspect
                                                                : EGameActionType::UnsetAllowAllToInspect));

        // Only a warning. The choice of no rotation key is stored all the same.
        if (!m_ControlsPage.rotateWithAlt() && !m_ControlsPage.rotateWithShift() && !m_ControlsPage.rotateWithCtrl())
            m_pRotationKeyWarning->showMessage(qtTrId("warning"),
                                               qtTrId("optionsmenu_keys_for_rotation_no_key_warning"),
                                               TMessageDialogButton::okButtons());

        const bool rendererChanged = pOptions->getRenderer() != m_GraphicsPage.renderer();
        const bool vSyncChanged = pOptions->getBoolOption(EClientOption::vSyncEnabled) != m_GraphicsPage.vSyncValue();
        // The flag is set on the options for a change of renderer but not for one of vertical sync
        // alone, while the notice below appears for either.
        if (rendererChanged)
            pOptions->setRendererChangeConfirmationRequired(true);
        if (rendererChanged || vSyncChanged)
            m_pRestartNotice->showMessage(qtTrId("graphics_setting_requires_restart_caption"),
                                          qtTrId("graphics_setting_requires_restart_text"), okRestartButtons());

        // Clearing a bar means dropping its assignments from the hotkeys page's copy, so it must
        // happen before storeAllPages() hands that copy to the options. The option naming the bar
        // is first translated into the bar's number.
        const std::vector<EClientOption> cleared = m_ActionBarsPage.barsMarkedForClearing();
        for (const EClientOption bar : cleared)
            m_pHotkeysPage->clearActionBarAssignments(
                static_cast<quint8>(TActionBarNumbering::actionBarIdForClientOption(bar)));
        // A mark works once. If it stayed set, the next Apply would also wipe buttons the player
        // had assigned since.
        if (!cleared.empty())
            m_ActionBarsPage.resetClearMarks();

        storeAllPages(*pOptions);
    } catch (const std::exception& exception) {
        qCCritical(lcOptionsMenuDialog) << "Options dialog: applying the pages failed -" << exception.what();
    }
}

} // namespace orvan::gamewindow
