// The client object turns into the game window: the game-window controller
// and its QML, the controllers placed in the window's named items, their
// wiring to the client, to each other and into the client's game-action
// router, and the notices a start may have waiting (configuration problems,
// the renderer question, a first start, the operating-system warning).
#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationstatemachine/authenticationprocesscontrollerfactory.h"
#include "authenticationui/authenticationui.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "bosstiaryui/bosstiaryui.h"
#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chat/whiteblacklist.h"
#include "chatui/chatcontroller.h"
#include "chatui/chatui.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "client/clientlogging.h"
#include "client/gameapplication.h"
#include "client/storecharactertradedialogs.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/configkeys.h"
#include "config/orvanconfig.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/containerui.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/cyclopediaui.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "dailyrewardui/dailyrewardui.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/dialogs.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/hirelingnamechangecontroller.h"
#include "dialogs/linkcopywarningdialogcontroller.h"
#include "dialogs/reportviolationcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationui.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "exivaoptionsui/exivaoptionsui.h"
#include "friendsui/friendsui.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindow.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/lenshelpcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "highscoresui/highscoresui.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "hotkeysui/hotkeysui.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "imbuingui/imbuingui.h"
#include "input/clipboardgameactionhandler.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "input/gameactionrouter.h"
#include "input/openwebsitegameactionhandler.h"
#include "marketui/marketcontroller.h"
#include "marketui/marketui.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "minimapui/minimapui.h"
#include "news/events.h"
#include "newsui/calendardialogcontroller.h"
#include "newsui/newsdialogcontroller.h"
#include "newsui/newsui.h"
#include "optionsui/clientoptionsmodeswitcher.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "optionsui/optionsui.h"
#include "outfitsui/outfitsui.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyui.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "questlogui/questlogcontroller.h"
#include "questlogui/questlogui.h"
#include "screenshot/screenshotmanager.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "sidebarpanels/sidebarpanels.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarwidgets/sidebarwidgets.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelui.h"
#include "sound/soundconfiguration.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storeui.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "teamfinderui/teamfinderui.h"
#include "tradeui/charactertradedialogcontroller.h"
#include "tradeui/tradeui.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>

#include <stdexcept>

namespace orvan::client {

namespace {

using orvan::gamewindow::TMessageDialogButton;
using orvan::gamewindow::TMessageDialogController;

QQuickItem* findNamedItem(QQuickItem* pRoot, const char* objectName)
{
    if (pRoot == nullptr)
        return nullptr;
    return pRoot->findChild<QQuickItem*>(QString::fromLatin1(objectName), Qt::FindChildrenRecursively);
}

} // namespace

void TGameClient::showGameWindow()
{
    // The web services the start screen reads before any login.
    const QUrl clientWebServiceUrl = m_pConfig->clientWebServiceUrl();
    const QUrl hintsUrl = m_pConfig->hintsUrl();

    // The window controller and its QML come first: every other controller
    // is placed in one of its named items. The network object is shared by
    // the start screen's uploaders.
    m_pGameWindowController = std::make_shared<orvan::gamewindow::TGameWindowController>(
        getGameActionRouter(), getAppearanceInstanceFactory(), m_pQmlEngine, m_pClientOptions, m_pPlaceholderItem,
        m_pEventFilterManager, hintsUrl, clientWebServiceUrl, std::make_shared<QNetworkAccessManager>(),
        m_pClockService);
    m_pGameWindowController->setOperatingSystemWarningFunction(
        [this] { return operatingSystemWarningText(operatingSystemInfo()); });
    m_pGameWindowController->createGameWindow();
    m_pGameWindowController->setWebCacheFiles(getOrvanFileSystemHelper());

    // Only start mode 0 builds a window.
    if (m_StartMode != 0)
        throw std::logic_error("can't happen");

    // The window the game window's item is shown in becomes the main window.
    QQuickItem* pGameWindowItem = m_pGameWindowController->gameWindowItem();
    QQuickWindow* pWindow = pGameWindowItem != nullptr ? pGameWindowItem->window() : nullptr;
    // Everything below draws into the window; without one nothing can be
    // placed, so stop before any controller is half wired.
    if (pWindow == nullptr)
        throw std::runtime_error("the game window is not inside a window");
    setMainWindow(pWindow);

    // Dialogs stack in the placeholder; what covers the whole window (the
    // context menu, the screenshots) takes the window's content item.
    QQuickItem* pDialogPlaceholder = findNamedItem(pGameWindowItem, "dialogPlaceholder");
    QQuickItem* pContentItem = pWindow->contentItem();

    // The window's focus, frames and start-screen requests reach the client
    // before any controller exists that could ask for them.
    orvan::gamewindow::TGameWindowController* pGameWindowController = m_pGameWindowController.get();
    connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::requestDialogFocus, pGameWindowController,
            &orvan::gamewindow::TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::releaseDialogFocus, pGameWindowController,
            &orvan::gamewindow::TGameWindowController::bindFocusToChatInput);
    connect(pWindow, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
            Qt::DirectConnection);
    m_RenderThreadFrameSwappedConnection = connect(pWindow, &QQuickWindow::frameSwapped, this,
                                                   &TGameClient::onRenderThreadFrameSwapped, Qt::DirectConnection);
    connect(pGameWindowController, &orvan::gamewindow::TGameWindowController::createAccountRequested, this,
            &TGameClient::onRequestCreateAccount);
    connect(pGameWindowController, &orvan::gamewindow::TGameWindowController::loginRequested, this,
            &TGameClient::onRequestLoginWithCredentials);
    connect(pGameWindowController, &orvan::gamewindow::TGameWindowController::gameExitRequested, this,
            &TGameClient::onExitClientRequested);
    connect(pGameWindowController, &orvan::gamewindow::TGameWindowController::openLauncherRequested, this,
            &TGameClient::onOpenLauncherRequested);
    connect(pGameWindowController, &orvan::gamewindow::TGameWindowController::newLeftAndRightStatusActionBarWidth, this,
            &TGameClient::newLeftAndRightStatusActionBarWidth);

    // The one context menu, which every controller below may open.
    orvan::gamewindow::setGlobalContextMenu(
        std::make_shared<orvan::gamewindow::TContextMenuController>(m_pQmlEngine, pContentItem, m_pEventFilterManager));

    createGameWindowControllers(pDialogPlaceholder, pContentItem);

    // The panels manager shows the minimap once the minimap storages are
    // there; its other panels joined it with their areas.
    m_pSidebarPanelsManager->setMinimapServices(getMinimapTileStorage(), getMinimapMarkerStorage());
    // The sidebars and their panels follow the options' mode.
    connect(m_OptionsUi.pModeSwitcher.get(),
            &orvan::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
            m_pSidebarWidgetsManager.get(),
            &orvan::gamewindow::TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    connect(m_OptionsUi.pModeSwitcher.get(),
            &orvan::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
            m_pSidebarPanelsManager.get(), &orvan::gamewindow::TSidebarPanelsManager::reorderPanelsFromOptions);

    wireGameActions();

    // The action bars come back as the options left them, once their
    // actions reach the router.
    m_HotkeysUi.pBottom->restoreLastAktionBarConfiguration();
    m_HotkeysUi.pLeft->restoreLastAktionBarConfiguration();
    m_HotkeysUi.pRight->restoreLastAktionBarConfiguration();

    // An error from loading, kept until a window could show it, stops the
    // login flow.
    if (!m_PendingErrorMessage.isEmpty()) {
        emit m_pAuthenticationProcessController->abort();
        emit showErrorAsPopupAndCriticalLog(m_PendingErrorMessage);
    }

    showConfigurationOrRendererNotice();

    // A crash of the last run is offered, then the start screen's events
    // are asked for.
    checkForCrashReportOfPreviousRun();
    m_pEventsUploader->requestUpdate();

    // The news that the game window is open, after the wiring, so that every
    // handler (the sound among them) receives it.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionSoundTrigger>(
        orvan::sound::TSoundTriggerData(orvan::sound::TGameWindowState{true})));

    showFirstStartOrOperatingSystemNotice();

    // The game window begins at the start screen, wired and in the window.
    emit startScreenShown();
}

void TGameClient::createGameWindowControllers(QQuickItem* pDialogPlaceholder, QQuickItem* pContentItem)
{
    orvan::gamewindow::TGameWindowControllerContext context;
    context.pQmlEngine = m_pQmlEngine;
    context.pGameWindowItem = m_pGameWindowController->gameWindowItem();
    context.pDialogPlaceholder = pDialogPlaceholder;
    context.pMapWindowPaneItem = m_pGameWindowController->mapWindowPaneItem();
    context.pClientOptions = m_pClientOptions;
    context.pMouseInputToGameActionMapper = m_pMouseInputToGameActionMapper;
    context.pEventFilterManager = m_pEventFilterManager;
    context.pClockService = m_pClockService;
    context.pFileSystemHelper = getOrvanFileSystemHelper();

    createWindowAndSidebarControllers(context);
    createDialogControllers(context);
    createSidebarContentControllers(context, pContentItem);
}

void TGameClient::createWindowAndSidebarControllers(const orvan::gamewindow::TGameWindowControllerContext& context)
{
    // The lens help and the map window first: the sidebars size themselves
    // by the width the map window leaves.
    orvan::gamewindow::createMapWindowControllers(context, m_GameWindowUi);

    m_ChatUi.pChat =
        orvan::gamewindow::createChatController(context, static_cast<qint32>(m_pConfig->maxChatInputHistoryLength()),
                                                m_pOrvanUrlTools, m_pChatModeManager, m_pWhiteBlacklist);

    // The action bars of the three places and the cooldown bar.
    m_HotkeysUi = orvan::gamewindow::createActionBarControllers(context, m_pChatModeManager, getSpellInfoStorage(),
                                                                getPassiveAbilityInfoStorage(),
                                                                m_pGameWindowController->cooldownBarItem());

    // The sidebars, whose number the client passes on from their first
    // layout on, and the frame-rate indicator.
    orvan::gamewindow::createSidebarControllers(
        context, *m_pGameWindowController,
        [this](orvan::gamewindow::TSidebarManager& sidebarManager) {
            connect(&sidebarManager, &orvan::gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
                    &TGameClient::numberOfSidebarsChanged);
        },
        m_GameWindowUi);

    // The login flow, last of the window's own parts: the dialogs below
    // return to it.
    m_pAuthenticationProcessController = createAuthenticationProcessController(context.pDialogPlaceholder);
    orvan::authentication::TAuthenticationProcessController* pAuthentication = m_pAuthenticationProcessController.get();
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin,
            this, &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::authenticatedChanged,
            m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::onAuthenticatedChanged);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::fpsTrackingActiveChanged, this,
            &TGameClient::onFpsTrackingActiveChanged);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::optionsTrackingActiveChanged,
            this, &TGameClient::onOptionsTrackingActiveChanged);
}

void TGameClient::createDialogControllers(const orvan::gamewindow::TGameWindowControllerContext& context)
{
    QQuickItem* pDialogPlaceholder = context.pDialogPlaceholder;

    // Each dialog's item is stacked in the placeholder in the order made
    // here, so a later dialog opens over an earlier one.
    m_OptionsUi.pOptionsMenuDialog =
        orvan::gamewindow::createOptionsMenuDialogController(context, getMinimapTileDiskIO(), getMinimapTileStorage(),
                                                             getSpellInfoStorage(), getAppearanceInstanceFactory());
    m_pMarketController = orvan::market::createMarketController(context);
    m_pEditMinimapMarkerDialogController =
        orvan::gamewindow::createEditMinimapMarkerDialogController(context, getMinimapMarkerStorage());
    m_DialogsUi.pHirelingNameChange = orvan::gamewindow::createHirelingNameChangeController(context);
    m_pPreyDialogController = orvan::gamewindow::createPreyDialogController(context);
    m_pHighscoresDialogController = orvan::gamewindow::createHighscoresDialogController(context);
    // The social dialog before the sidebar panels: the button bar's social
    // button asks it whether it is shown. Its friends pages are the friends
    // area's; the dialog owns them.
    m_pSocialDialogController = orvan::gamewindow::createSocialDialogController(context);
    m_pSocialDialogController->installFriendsPages(orvan::gamewindow::createFriendsPages(context));
    m_ContainerUi.pManageLootContainerDialog = orvan::gamewindow::createManageLootContainerDialogController(context);
    // The character auction.
    m_pCharacterTradeDialogController = orvan::trade::createCharacterTradeDialogController(context);
    m_pExaltationForgeDialogController = orvan::gamewindow::createExaltationForgeDialogController(context);
    // The skill wheel, whose export appends a code to the planner's address.
    m_pSkillWheelDialogController = orvan::gamewindow::createSkillWheelDialogController(
        context, m_pConfig->pageUrl(QString::fromLatin1(orvan::config::configKeyWheelOfDestinyPlannerUrl)).toString());
    createStartScreenDialogControllers(context);
    createMessageDialogs(pDialogPlaceholder);

    // The dialogs a session drives: the server's modal dialogs, the reaction
    // to a lost session (which logs in again or patches through the client)
    // and the rule-violation report.
    m_DialogsUi.session = orvan::gamewindow::createSessionDialogControllers(context, m_pAuthenticationProcessController,
                                                                            m_pGameWindowController);
    connect(m_DialogsUi.session.pDisconnectReaction.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_DialogsUi.session.pDisconnectReaction.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);

    m_ChatUi.pWhiteBlacklistDialog =
        orvan::gamewindow::createWhiteBlacklistDialogController(context, m_pWhiteBlacklist);
    m_DialogsUi.pTutorialHint = orvan::gamewindow::createTutorialHintDialogController(context);
    // The amount dialog of stacks.
    m_ContainerUi.pSelectObjectAmountDialog = orvan::gamewindow::createSelectObjectAmountDialogController(context);

    // The text editor, the death, link-copy warning, bug-report and
    // crash-report dialogs, then the tutorial overlay, which swallows input
    // over the whole client window.
    m_DialogsUi.general = orvan::gamewindow::createGeneralDialogControllers(
        context, m_pGameWindowController->tutorialOverlayItem(), m_pPlaceholderItem);
    connectCrashReportDialog();
    // The inspection dialogs of objects and players.
    m_CyclopediaUi.inspect = orvan::gamewindow::createInspectDialogControllers(context);

    // The quest log and the exiva options.
    m_pQuestLogController = orvan::gamewindow::createQuestLogController(context);
    m_pExivaOptionsDialogController = orvan::gamewindow::createExivaOptionsDialogController(context);
    // The customise-character dialog.
    m_pSelectOutfitDialogController =
        orvan::gamewindow::createSelectOutfitDialogController(context, getAppearanceInstanceFactory());
    // The cyclopedia, with its map tab, and the creature podium.
    m_CyclopediaUi.pCyclopediaDialog =
        orvan::gamewindow::createCyclopediaDialogController(context, getAppearancesManager());
    m_pCreaturePodiumDialogController =
        orvan::gamewindow::createConfigureCreaturePodiumDialogController(context, getAppearanceInstanceFactory());
    // The imbuing dialog and the reward wall with its pick dialog.
    m_pImbuingDialogController =
        orvan::gamewindow::createImbuingDialogController(context, getAppearanceInstanceFactory());
    m_pRewardWallDialogController = orvan::gamewindow::createRewardWallDialogController(context);
    // The stash and the confirmation of moving an object into it.
    m_ContainerUi.stash = orvan::gamewindow::createStashDialogControllers(
        context, getAppearancesManager(), getTraderStorage(), m_ContainerUi.pManageLootContainerDialog);
    // The options' mode switcher, after every dialog whose options it sets.
    m_OptionsUi.pModeSwitcher = orvan::gamewindow::createClientOptionsModeSwitcher(context);
    // The outfit memorial, the store and the blessings. The store's world
    // transfer, main-character and transaction dialogs are the character
    // trade area's.
    m_StoreUi = orvan::gamewindow::createStoreUiControllers(context, [&context] {
        return std::make_shared<TStoreCharacterTradeDialogs>(context.pQmlEngine, context.pDialogPlaceholder);
    });
}

// What the start screen offers before a login: the event schedule and its
// calendar, the account creation and the news.
void TGameClient::createStartScreenDialogControllers(const orvan::gamewindow::TGameWindowControllerContext& context)
{
    QQuickItem* pDialogPlaceholder = context.pDialogPlaceholder;
    // The events uploader, the events storage and the calendar that shows it.
    m_pEventsUploader = std::make_shared<orvan::news::TEventsUploader>(
        m_pConfig->clientWebServiceUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
        context.pFileSystemHelper, m_pClockService);
    m_pEventsStorage = std::make_shared<orvan::news::TEventsStorage>();
    m_NewsUi.pCalendarDialog = orvan::gamewindow::createCalendarDialogController(m_pQmlEngine, pDialogPlaceholder,
                                                                                 m_pClockService, m_pEventsStorage);
    // The account creation logs the new account in.
    m_pCreateAccountDialogController = orvan::gamewindow::createCreateAccountDialogController(
        m_pQmlEngine, pDialogPlaceholder, m_pConfig->accountCreationClientServicesUrl(),
        m_pConfig->accountCreationClientServicesRecaptchaV2ContentUrl(),
        m_pConfig->accountCreationClientServicesRecaptchaV3ContentUrl());
    m_pCreateAccountDialogController->setCapsLockReader(
        [pCapsLock = orvan::gamewindow::createPlatformCapsLockState()] { return pCapsLock->isCapsLockOn(); });
    connect(m_pCreateAccountDialogController.get(), &orvan::gamewindow::TCreateAccountDialogController::accountCreated,
            this, &TGameClient::onRequestLoginWithCredentials);
    connect(m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::startScreenNowDisplayed,
            m_pEventsUploader.get(), &orvan::news::TEventsUploader::requestUpdate);
    connect(m_pEventsUploader.get(), &orvan::news::TEventsUploader::updated, m_pEventsStorage.get(),
            &orvan::news::TEventsStorage::onEventsUpdated);
    connect(m_pEventsUploader.get(), &orvan::news::TEventsUploader::updated, m_pGameWindowController.get(),
            &orvan::gamewindow::TGameWindowController::onEventScheduleUpdated);
    // The news dialog, from the client's news storage, which the login flow
    // fills too.
    m_NewsUi.pNewsDialog = orvan::gamewindow::createNewsDialogController(
        m_pQmlEngine, pDialogPlaceholder, m_pConfig->clientWebServiceUrl(), m_pNewsStorage, context.pFileSystemHelper,
        m_pClockService);
}

void TGameClient::createMessageDialogs(QQuickItem* pDialogPlaceholder)
{
    // The client's own six message dialogs, no Qt parent: connecting, back
    // to the character list, the exit confirmation, the login advice, the
    // configuration notice and the operating-system warning.
    m_pConnectingMessageDialog = std::make_shared<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pConnectingMessageDialog->setSessionBound(true);
    connect(m_pConnectingMessageDialog.get(), &TMessageDialogController::discardClicked, this,
            &TGameClient::onAbortConnectClientToGameserver);
    m_pReturnToCharacterSelectionMessageDialog =
        std::make_shared<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pReturnToCharacterSelectionMessageDialog->setTextCentered(true);
    connect(m_pReturnToCharacterSelectionMessageDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TGameClient::onShowCharacterSelectionDialogRequested);
    m_pExitConfirmationMessageDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    connect(m_pExitConfirmationMessageDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TGameClient::onConfirmOrCancelExitGame);
    m_pLoginAdviceMessageDialog = std::make_shared<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pLoginAdviceMessageDialog->setTextCentered(true);
    m_pLoginAdviceMessageDialog->setSessionBound(true);
    m_pConfigurationMessageDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pConfigurationMessageDialog->setTextCentered(true);
    m_pOperatingSystemWarningMessageDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    // The three notices only tell: their OK, Return, Enter and Escape close
    // them, and nothing else does.
    for (TMessageDialogController* pNotice : {m_pLoginAdviceMessageDialog.get(), m_pConfigurationMessageDialog.get(),
                                              m_pOperatingSystemWarningMessageDialog.get()})
        pNotice->setCloseOnClick(true);
}

void TGameClient::createSidebarContentControllers(const orvan::gamewindow::TGameWindowControllerContext& context,
                                                  QQuickItem* pContentItem)
{
    // The screenshots: the whole window is grabbed, the game world alone
    // when the map window holds it.
    m_pScreenshotManager = std::make_shared<orvan::screenshot::TScreenshotManager>(
        m_pClientOptions, context.pFileSystemHelper, m_pClockService, pContentItem, context.pMapWindowPaneItem);
    // The screen is read by the frame-swapped slot, possibly on the render
    // thread.
    const auto noteScreen = [this] {
        m_bGameScreenShown.store(m_pGameWindowController->gameWindowState() == QLatin1String("INGAME"));
    };
    connect(m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::gameWindowStateChanged, this,
            noteScreen);
    noteScreen();

    // What the sidebars hold, after every dialog their buttons open: the
    // open containers, the panels (those of other areas join with their
    // areas) and the widgets, which show the containers.
    m_ContainerUi.pContainerStorage =
        orvan::gamewindow::createContainerStorageController(context, m_GameWindowUi.pSidebarManager);
    m_pSidebarPanelsManager = orvan::gamewindow::createSidebarPanelsManager(
        context, m_GameWindowUi.pSidebarManager, m_pPremiumTimeStorage, m_pSocialDialogController);
    m_pSidebarWidgetsManager = orvan::gamewindow::createSidebarWidgetsManager(
        context, m_GameWindowUi.pSidebarManager, m_ContainerUi.pContainerStorage, m_pPremiumTimeStorage);
    m_pSidebarWidgetsManager->onLeftAndRightStatusActionBarWidthChanged(
        m_pGameWindowController->leftAndRightStatusActionBarWidth());
    connect(m_pGameWindowController.get(),
            &orvan::gamewindow::TGameWindowController::newLeftAndRightStatusActionBarWidth,
            m_pSidebarWidgetsManager.get(),
            &orvan::gamewindow::TSidebarWidgetsManager::onLeftAndRightStatusActionBarWidthChanged);
    m_pSidebarPanelsManager->connectWidgetsManager(m_pSidebarWidgetsManager.get());
}

void TGameClient::wireGameActions()
{
    // Every connection takes the router afresh, so a missing router throws
    // the base's error instead of wiring half.
    const auto router = [this]() -> orvan::game::TGameActionRouter& { return *getGameActionRouter(); };

    // Publishers: the keyboard and the window's own parts first, then the
    // dialogs; this order is the order in which the router hears them.
    router().connectPublisher(m_pKeyboardShortcutHandler.get());
    router().connectPublisher(m_GameWindowUi.pMapWindowController.get());
    router().connectPublisher(m_ChatUi.pChat.get());
    router().connectPublisher(m_ContainerUi.pContainerStorage.get());
    router().connectPublisher(m_pGameWindowController.get());
    router().connectPublisher(m_pSidebarPanelsManager.get());
    router().connectPublisher(m_pSidebarWidgetsManager.get());
    router().connectPublisher(m_OptionsUi.pOptionsMenuDialog.get());
    router().connectPublisher(m_pEditMinimapMarkerDialogController.get());
    router().connectPublisher(m_pSelectOutfitDialogController.get());
    router().connectPublisher(m_DialogsUi.session.pReportViolation.get());
    router().connectPublisher(m_DialogsUi.general.pBugReport.get());
    router().connectPublisher(m_DialogsUi.general.pDeath.get());
    router().connectPublisher(m_NewsUi.pNewsDialog.get());
    router().connectPublisher(m_pMarketController.get());
    router().connectPublisher(m_pAuthenticationProcessController.get());
    router().connectPublisher(m_pClipboardGameActionHandler.get());
    router().connectPublisher(m_DialogsUi.general.pLinkCopyWarning.get());
    router().connectPublisher(orvan::gamewindow::globalContextMenu().get());
    if (const std::shared_ptr<orvan::gamewindow::TTextCopyController> pTextCopy =
            orvan::gamewindow::TTextCopyController::instance())
        router().connectPublisher(pTextCopy.get());
    router().connectPublisher(m_DialogsUi.general.pTutorialOverlay.get());
    router().connectPublisher(m_pPreyDialogController.get());
    router().connectPublisher(m_pImbuingDialogController.get());
    router().connectPublisher(m_CyclopediaUi.inspect.pObject.get());
    router().connectPublisher(m_CyclopediaUi.inspect.pPlayer.get());
    router().connectPublisher(m_HotkeysUi.pBottom.get());
    router().connectPublisher(m_HotkeysUi.pLeft.get());
    router().connectPublisher(m_HotkeysUi.pRight.get());
    router().connectPublisher(m_pRewardWallDialogController.get());
    router().connectPublisher(m_pQuestLogController.get());
    router().connectPublisher(m_pExivaOptionsDialogController.get());
    router().connectPublisher(m_CyclopediaUi.pCyclopediaDialog.get());
    router().connectPublisher(m_pCreaturePodiumDialogController.get());
    router().connectPublisher(m_pScreenshotManager.get());
    router().connectPublisher(m_ContainerUi.pSelectObjectAmountDialog.get());
    router().connectPublisher(m_ContainerUi.pManageLootContainerDialog.get());
    router().connectPublisher(m_ContainerUi.stash.pStash.get());
    router().connectPublisher(m_ContainerUi.stash.pConfirmMoveObjectToStash.get());
    router().connectPublisher(m_DialogsUi.pHirelingNameChange.get());
    router().connectPublisher(m_pSocialDialogController.get());
    router().connectPublisher(m_DialogsUi.session.pDisconnectReaction.get());
    router().connectPublisher(m_pCharacterTradeDialogController.get());
    router().connectPublisher(m_pExaltationForgeDialogController.get());
    router().connectPublisher(m_DialogsUi.general.pEditText.get());
    router().connectPublisher(m_pSkillWheelDialogController.get());
    router().connectPublisher(m_StoreUi.pStoreDialog.get());
    router().connectPublisher(m_StoreUi.pBlessingsDialog.get());
    router().connectPublisher(this);

    // Handlers, after the base's: the client and the keyboard first, then
    // the window's parts and the dialogs. The router hands an action to them
    // in this order, so an earlier handler acts on it first.
    router().connectReceiver(this);
    router().connectReceiver(m_pKeyboardShortcutHandler.get());
    router().connectReceiver(m_GameWindowUi.pMapWindowController.get());
    router().connectReceiver(m_pSidebarWidgetsManager.get());
    router().connectReceiver(m_pSidebarPanelsManager.get());
    router().connectReceiver(m_ChatUi.pChat.get());
    router().connectReceiver(m_OptionsUi.pOptionsMenuDialog.get());
    router().connectReceiver(m_pEditMinimapMarkerDialogController.get());
    router().connectReceiver(m_pMinimapMarkerGameActionHandler.get());
    router().connectReceiver(m_pQuestLogController.get());
    router().connectReceiver(m_DialogsUi.session.pReportViolation.get());
    router().connectReceiver(m_ChatUi.pWhiteBlacklistDialog.get());
    router().connectReceiver(m_DialogsUi.general.pBugReport.get());
    router().connectReceiver(m_pOpenWebsiteGameActionHandler.get());
    router().connectReceiver(m_NewsUi.pNewsDialog.get());
    router().connectReceiver(m_pClipboardGameActionHandler.get());
    router().connectReceiver(m_GameWindowUi.pLenshelpManager.get());
    router().connectReceiver(m_DialogsUi.session.pDisconnectReaction.get());
    router().connectReceiver(m_DialogsUi.pTutorialHint.get());
    router().connectReceiver(m_pAuthenticationProcessController.get());
    router().connectReceiver(m_DialogsUi.general.pLinkCopyWarning.get());
    router().connectReceiver(m_DialogsUi.general.pTutorialOverlay.get());
    router().connectReceiver(orvan::gamewindow::globalContextMenu().get());
    router().connectReceiver(m_OptionsUi.pModeSwitcher.get());
    router().connectReceiver(m_pPreyDialogController.get());
    router().connectReceiver(m_pChatModeManager.get());
    router().connectReceiver(m_HotkeysUi.pBottom.get());
    router().connectReceiver(m_HotkeysUi.pLeft.get());
    router().connectReceiver(m_HotkeysUi.pRight.get());
    router().connectReceiver(m_pRewardWallDialogController.get());
    router().connectReceiver(m_CyclopediaUi.inspect.pObject.get());
    router().connectReceiver(m_CyclopediaUi.pCyclopediaDialog.get());
    router().connectReceiver(m_pSocialDialogController.get());
    router().connectReceiver(m_ContainerUi.pManageLootContainerDialog.get());
    router().connectReceiver(m_ContainerUi.pContainerStorage.get());
    router().connectReceiver(m_pExivaOptionsDialogController.get());
    router().connectReceiver(m_pScreenshotManager.get());
    router().connectReceiver(m_ContainerUi.pSelectObjectAmountDialog.get());
    router().connectReceiver(m_ContainerUi.stash.pStash.get());
    router().connectReceiver(m_ContainerUi.stash.pConfirmMoveObjectToStash.get());
    router().connectReceiver(m_NewsUi.pCalendarDialog.get());
    // The store closes its notice on action 220.
    router().connectReceiver(m_StoreUi.pStoreDialog.get());
    router().connectReceiver(m_pHighscoresDialogController.get());
    router().connectReceiver(m_pCharacterTradeDialogController.get());
    router().connectReceiver(m_pExaltationForgeDialogController.get());
    // The skill wheel dialog is the last handler.
    router().connectReceiver(m_pSkillWheelDialogController.get());
}

void TGameClient::onFullscreenModeEntered()
{
    if (m_GameWindowUi.pMapWindowController)
        m_GameWindowUi.pMapWindowController->onFullscreenModeEntered();
}

void TGameClient::showConfigurationOrRendererNotice()
{
    if (m_pClientOptions->hasLoadingFailed()) {
        QString text = m_pClientOptions->getLoadingErrorString();
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text += qtTrId("configuration_invalid");
        m_pConfigurationMessageDialog->showMessage(qtTrId("configuration_invalid_caption"), text,
                                                   TMessageDialogButton::okButtons());
        return;
    }
    if (!m_pClientOptions->isRendererChangeConfirmationRequired())
        return;
    // The automatic renderer stays stored until the player keeps the new
    // one, so a crash while it is tried falls back at the next start.
    const qint32 rendererIndex = m_pClientOptions->getIntOption(orvan::config::EClientOption::rendererIndex);
    m_pClientOptions->setRendererChangeConfirmationRequired(false);
    m_pClientOptions->setIntOption(orvan::config::EClientOption::rendererIndex, 0);
    m_pClientOptions->saveToJsonFile();
    m_pGameWindowController->showKeepRendererDialog(rendererIndex);
}

void TGameClient::showFirstStartOrOperatingSystemNotice()
{
    if (isFirstStart()) {
        qCDebug(lcGameClient) << "Client is started for first the time.";
        QPointer<orvan::gamewindow::TGameWindowController> pWindow = m_pGameWindowController.get();
        m_pCreateAccountDialogController->checkIfAccountCreationEnabled([pWindow](bool enabled) {
            if (enabled && pWindow)
                pWindow->setShowCreateAccountOption(true);
        });
        return;
    }
    const QString text = operatingSystemWarningText(operatingSystemInfo());
    if (text.isEmpty() || !isOperatingSystemWarningDue(*m_pClientOptions))
        return;
    m_pOperatingSystemWarningMessageDialog->setTextCentered(true);
    // Rich text: the warning may carry a link.
    m_pOperatingSystemWarningMessageDialog->setMessageDialogTextFormat(TMessageDialogController::RICH_TEXT);
    m_pOperatingSystemWarningMessageDialog->showMessage(qtTrId("warning"), text, TMessageDialogButton::okButtons());
    postponeOperatingSystemWarning(*m_pClientOptions);
}

std::shared_ptr<orvan::authentication::TAuthenticationProcessController>
TGameClient::createAuthenticationProcessController(QQuickItem* pDialogPlaceholder)
{
    return orvan::authentication::createAuthenticationProcessController(
        m_pClientOptions, m_pPremiumTimeStorage, m_pNewsStorage, getAssetManager(), m_pClockService, m_pQmlEngine,
        pDialogPlaceholder, nullptr, m_pConfig->loginWebServiceUrl());
}

bool TGameClient::isFirstStart() const
{
    const auto* pApplication = qobject_cast<const TGameApplication*>(QCoreApplication::instance());
    return pApplication != nullptr && pApplication->isFirstStart();
}

TOperatingSystemInfo TGameClient::operatingSystemInfo() const
{
    return TOperatingSystemInfo::current();
}

} // namespace orvan::client
