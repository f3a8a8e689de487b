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
#include "config/orvanconfig.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/containerui.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationui.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyui.h"
#include "config/configkeys.h"
#include "cyclopediaui/cyclopediaui.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "dailyrewardui/dailyrewardui.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "exivaoptionsui/exivaoptionsui.h"
#include "tradeui/charactertradedialogcontroller.h"
#include "tradeui/tradeui.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelui.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/crashreportdialogcontroller.h"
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
#include "qmlservices/qmlcomponentcreation.h"
#include "questlogui/questlogcontroller.h"
#include "questlogui/questlogui.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "teamfinderui/teamfinderui.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "highscoresui/highscoresui.h"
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
#include "sound/soundconfiguration.h"
#include "friendsui/friendspages.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storeui.h"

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
    // 1.
    const QUrl clientWebServiceUrl = m_pConfig->clientWebServiceUrl();
    const QUrl hintsUrl = m_pConfig->hintsUrl();

    // 2. The network object is shared by the start screen's uploaders.
    m_pGameWindowController = std::make_shared<orvan::gamewindow::TGameWindowController>(
        getGameActionRouter(), getAppearanceInstanceFactory(), m_pQmlEngine, m_pClientOptions, m_pPlaceholderItem,
        m_pEventFilterManager, hintsUrl, clientWebServiceUrl, std::make_shared<QNetworkAccessManager>(),
        m_pClockService);
    m_pGameWindowController->setOperatingSystemWarningFunction(
        [this] { return operatingSystemWarningText(operatingSystemInfo()); });
    m_pGameWindowController->createGameWindow();
    m_pGameWindowController->setWebCacheFiles(getOrvanFileSystemHelper());

    // 3.
    if (m_StartMode != 0)
        throw std::logic_error("can't happen");

    // 4.
    QQuickItem* pGameWindowItem = m_pGameWindowController->gameWindowItem();
    QQuickWindow* pWindow = pGameWindowItem != nullptr ? pGameWindowItem->window() : nullptr;
    // Everything below draws into the window; without one nothing can be
    // placed, so stop before any controller is half wired.
    if (pWindow == nullptr)
        throw std::runtime_error("the game window is not inside a window");
    setMainWindow(pWindow);

    // 5.
    QQuickItem* pDialogPlaceholder = findNamedItem(pGameWindowItem, "dialogPlaceholder");
    QQuickItem* pContentItem = pWindow->contentItem();

    // 6.
    orvan::gamewindow::TGameWindowController* pGameWindowController = m_pGameWindowController.get();
    connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::requestDialogFocus, pGameWindowController,
            &orvan::gamewindow::TGameWindowController::releaseFocusFromChatInput);
    connect(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::releaseDialogFocus, pGameWindowController,
            &orvan::gamewindow::TGameWindowController::bindFocusToChatInput);
    connect(pWindow, &QQuickWindow::afterAnimating, this, &TGameClient::onBeforeRenderFrameMainThread,
            Qt::DirectConnection);
    connect(pWindow, &QQuickWindow::frameSwapped, this, &TGameClient::onRenderThreadFrameSwapped, Qt::DirectConnection);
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

    // 7.
    orvan::gamewindow::setGlobalContextMenu(
        std::make_shared<orvan::gamewindow::TContextMenuController>(m_pQmlEngine, pContentItem, m_pEventFilterManager));

    // 8.
    createGameWindowControllers(pDialogPlaceholder, pContentItem);

    // 9. The widgets manager, the premium time and the minimap storages join
    // the panels manager with their panels.
    m_pSidebarPanelsManager->setMinimapServices(getMinimapTileStorage(), getMinimapMarkerStorage());
    // 10.
    connect(m_pClientOptionsModeSwitcher.get(),
            &orvan::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
            m_pSidebarWidgetsManager.get(),
            &orvan::gamewindow::TSidebarWidgetsManager::restoreSidebarConfigurationFromOptions);
    connect(m_pClientOptionsModeSwitcher.get(),
            &orvan::config::TClientOptionsModeSwitcher::configureSidebarFromClientOptions,
            m_pSidebarPanelsManager.get(), &orvan::gamewindow::TSidebarPanelsManager::reorderPanelsFromOptions);

    // 11.
    wireGameActions();

    // 12.
    m_pBottomActionBarManager->restoreLastAktionBarConfiguration();
    m_pLeftActionBarManager->restoreLastAktionBarConfiguration();
    m_pRightActionBarManager->restoreLastAktionBarConfiguration();

    // 13.
    if (!m_PendingErrorMessage.isEmpty()) {
        emit m_pAuthenticationProcessController->abort();
        emit showErrorAsPopupAndCriticalLog(m_PendingErrorMessage);
    }

    // 14.
    showConfigurationOrRendererNotice();

    // 15.
    checkForCrashReportOfPreviousRun();
    m_pEventsUploader->requestUpdate();

    // 16. After the wiring, so that every handler (the sound among them)
    // receives it.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionSoundTrigger>(
        orvan::sound::TSoundTriggerData(orvan::sound::TGameWindowState{true})));

    // 17.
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
    // Rows 1-2.
    auto mapWindowControllers = orvan::gamewindow::createMapWindowControllers(context);
    m_pLenshelpManager = std::move(mapWindowControllers.pLenshelpManager);
    m_pMapWindowController = std::move(mapWindowControllers.pMapWindowController);

    // Row 3.
    m_pChatController =
        orvan::gamewindow::createChatController(context, static_cast<qint32>(m_pConfig->maxChatInputHistoryLength()),
                                                m_pOrvanUrlTools, m_pChatModeManager, m_pWhiteBlacklist);

    // Rows 4-7: the action bars of the three places and the cooldown bar.
    auto actionBars = orvan::gamewindow::createActionBarControllers(context, m_pChatModeManager, getSpellInfoStorage(),
                                                                    getPassiveAbilityInfoStorage(),
                                                                    m_pGameWindowController->cooldownBarItem());
    m_pBottomActionBarManager = std::move(actionBars.pBottom);
    m_pLeftActionBarManager = std::move(actionBars.pLeft);
    m_pRightActionBarManager = std::move(actionBars.pRight);
    m_pCooldownBarController = std::move(actionBars.pCooldownBar);

    // Row 8.
    m_pSidebarManager = orvan::gamewindow::createSidebarManager(context, *m_pMapWindowController);
    connect(m_pSidebarManager.get(), &orvan::gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
            &TGameClient::numberOfSidebarsChanged);
    m_pMapWindowController->onUnusedWidthChanged();

    m_pFpsLatencyIndicatorController =
        orvan::gamewindow::createFpsLatencyIndicatorController(context, *m_pGameWindowController);

    // Row 9.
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

    // Row 10.
    m_pOptionsMenuDialogController =
        orvan::gamewindow::createOptionsMenuDialogController(context, getMinimapTileDiskIO(), getMinimapTileStorage(),
                                                             getSpellInfoStorage(), getAppearanceInstanceFactory());
    // Row 11 (sidebar panels) joins with its area. Row 12: the market.
    m_pMarketController = orvan::market::createMarketController(context);
    // Row 13.
    m_pEditMinimapMarkerDialogController =
        orvan::gamewindow::createEditMinimapMarkerDialogController(context, getMinimapMarkerStorage());
    // Rows 14-15 (outfit, creature podium) join with their areas. Row 16.
    m_pHirelingNameChangeController = orvan::gamewindow::createHirelingNameChangeController(context);
    // Row 17: the prey dialog. Rows 18-22 (to the inspect dialogs) join with
    // their areas. Row 27, and the social dialog, which the button bar's
    // social button asks whether it is shown.
    m_pPreyDialogController = orvan::gamewindow::createPreyDialogController(context);
    m_pHighscoresDialogController = orvan::gamewindow::createHighscoresDialogController(context);
    m_pSocialDialogController = orvan::gamewindow::createSocialDialogController(context);
    // Its five friends pages are the friends area's; the dialog owns them.
    m_pSocialDialogController->installFriendsPages(
        {new orvan::gamewindow::TFriendsFriendListPageController(context.pQmlEngine, context.pDialogPlaceholder),
         new orvan::gamewindow::TFriendsInvitesPageController(),
         new orvan::gamewindow::TFriendsAccountSearchPageController(context.pQmlEngine, context.pDialogPlaceholder,
                                                                    context.pClientOptions),
         new orvan::gamewindow::TFriendsBadgesPageController(), new orvan::gamewindow::TFriendsConfigurationPageController()});
    // Row 19.
    m_pManageLootContainerDialogController = orvan::gamewindow::createManageLootContainerDialogController(context);
    // Row 21: the character auction.
    m_pCharacterTradeDialogController = orvan::trade::createCharacterTradeDialogController(context);
    // Row 22.
    m_pExaltationForgeDialogController = orvan::gamewindow::createExaltationForgeDialogController(context);
    // Row 23: the skill wheel, whose export appends a code to the planner's
    // address.
    m_pSkillWheelDialogController = orvan::gamewindow::createSkillWheelDialogController(
        context,
        m_pConfig->pageUrl(QString::fromLatin1(orvan::config::configKeyWheelOfDestinyPlannerUrl)).toString());
    createStartScreenDialogControllers(context);
    createMessageDialogs(pDialogPlaceholder);

    // Row 35 (quest log) joins with its area.

    // Rows 36-38.
    auto sessionDialogs = orvan::gamewindow::createSessionDialogControllers(context, m_pAuthenticationProcessController,
                                                                            m_pGameWindowController);
    m_pServerModalDialogController = std::move(sessionDialogs.pServerModalDialog);
    m_pGameSessionDisconnectReactionController = std::move(sessionDialogs.pDisconnectReaction);
    m_pReportViolationController = std::move(sessionDialogs.pReportViolation);
    connect(m_pGameSessionDisconnectReactionController.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pGameSessionDisconnectReactionController.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);

    // Row 39.
    m_pWhiteBlacklistDialogController =
        orvan::gamewindow::createWhiteBlacklistDialogController(context, m_pWhiteBlacklist);
    // Row 40.
    m_pTutorialHintDialogController = orvan::gamewindow::createTutorialHintDialogController(context);
    // The amount dialog of stacks; row 41 joins with its area. Row 42.
    m_pSelectObjectAmountDialogController = orvan::gamewindow::createSelectObjectAmountDialogController(context);

    // The text editor; row 43; rows 44-45 join with their areas; row 46;
    // rows 47-49 join with their areas; rows 50-52 (the overlay swallows
    // input over the whole client window).
    auto generalDialogs = orvan::gamewindow::createGeneralDialogControllers(
        context, m_pGameWindowController->tutorialOverlayItem(), m_pPlaceholderItem);
    m_pEditTextController = std::move(generalDialogs.pEditText);
    m_pDeathDialogController = std::move(generalDialogs.pDeath);
    m_pLinkCopyWarningDialogController = std::move(generalDialogs.pLinkCopyWarning);
    m_pBugReportDialogController = std::move(generalDialogs.pBugReport);
    m_pCrashReportDialogController = std::move(generalDialogs.pCrashReport);
    m_pTutorialOverlayController = std::move(generalDialogs.pTutorialOverlay);
    connect(m_pCrashReportDialogController.get(),
            &orvan::gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
            &TGameClient::onSendCrashReportRequested);
    // Rows 44-45: the inspection dialogs.
    auto inspectDialogs = orvan::gamewindow::createInspectDialogControllers(context);
    m_pInspectObjectDialogController = std::move(inspectDialogs.pObject);
    m_pInspectPlayerDialogController = std::move(inspectDialogs.pPlayer);

    // The quest log and the exiva options.
    m_pQuestLogController = orvan::gamewindow::createQuestLogController(context);
    m_pExivaOptionsDialogController = orvan::gamewindow::createExivaOptionsDialogController(context);
    // The customise-character dialog.
    m_pSelectOutfitDialogController =
        orvan::gamewindow::createSelectOutfitDialogController(context, getAppearanceInstanceFactory());
    // Rows 53-54 join with their areas; row 55, the cyclopedia, with its map tab.
    m_pCyclopediaDialogController =
        orvan::gamewindow::createCyclopediaDialogController(context, getAppearancesManager());
    m_pCreaturePodiumDialogController = orvan::gamewindow::createConfigureCreaturePodiumDialogController(context);
    // The imbuing dialog and the reward wall with its pick dialog.
    m_pImbuingDialogController =
        orvan::gamewindow::createImbuingDialogController(context, getAppearanceInstanceFactory());
    m_pRewardWallDialogController = orvan::gamewindow::createRewardWallDialogController(context);
    // Row 56 joins with its area. Rows 57 and 59.
    auto stashDialogs =
        orvan::gamewindow::createStashDialogControllers(context, getAppearancesManager(), getTraderStorage());
    m_pStashDialogController = std::move(stashDialogs.pStash);
    m_pConfirmMoveObjectToStashDialogController = std::move(stashDialogs.pConfirmMoveObjectToStash);
    // Row 60.
    m_pClientOptionsModeSwitcher = orvan::gamewindow::createClientOptionsModeSwitcher(context);
    // Row 11, the outfit memorial; rows 47 and 49, the store's image manager
    // (held by the store dialog only) and the store; row 54, the blessings.
    m_pOutfitMemorialDialogController = orvan::gamewindow::createOutfitMemorialDialogController(context);
    m_pStoreDialogController = orvan::gamewindow::createStoreDialogController(
        context, orvan::gamewindow::createDynamicallyLoadedImageManager(context.pFileSystemHelper));
    // The store's world transfer, main-character and transaction dialogs are
    // the character trade area's.
    m_pStoreDialogController->setCharacterDialogs(
        std::make_shared<TStoreCharacterTradeDialogs>(context.pQmlEngine, context.pDialogPlaceholder));
    m_pBlessingsDialogController = orvan::gamewindow::createBlessingsDialogController(context);
}

// Rows 24-28 and 48: what the start screen offers before a login (events,
// calendar, account creation, news).
void TGameClient::createStartScreenDialogControllers(const orvan::gamewindow::TGameWindowControllerContext& context)
{
    QQuickItem* pDialogPlaceholder = context.pDialogPlaceholder;
    // Rows 24-26: the events uploader, the events storage and the calendar.
    m_pEventsUploader = std::make_shared<orvan::news::TEventsUploader>(
        m_pConfig->clientWebServiceUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
        context.pFileSystemHelper, m_pClockService);
    m_pEventsStorage = std::make_shared<orvan::news::TEventsStorage>();
    m_pCalendarDialogController = orvan::gamewindow::createCalendarDialogController(
        m_pQmlEngine, pDialogPlaceholder, m_pClockService, m_pEventsStorage);
    // Row 28.
    m_pCreateAccountDialogController = orvan::gamewindow::createCreateAccountDialogController(
        m_pQmlEngine, pDialogPlaceholder, m_pConfig->accountCreationClientServicesUrl(),
        m_pConfig->accountCreationClientServicesRecaptchaV2ContentUrl(),
        m_pConfig->accountCreationClientServicesRecaptchaV3ContentUrl());
    m_pCreateAccountDialogController->setCapsLockReader(
        [pCapsLock = orvan::gamewindow::createPlatformCapsLockState()] { return pCapsLock->isCapsLockOn(); });
    connect(m_pCreateAccountDialogController.get(),
            &orvan::gamewindow::TCreateAccountDialogController::accountCreated, this,
            &TGameClient::onRequestLoginWithCredentials);
    connect(m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::startScreenNowDisplayed,
            m_pEventsUploader.get(), &orvan::news::TEventsUploader::requestUpdate);
    connect(m_pEventsUploader.get(), &orvan::news::TEventsUploader::updated, m_pEventsStorage.get(),
            &orvan::news::TEventsStorage::onEventsUpdated);
    connect(m_pEventsUploader.get(), &orvan::news::TEventsUploader::updated, m_pGameWindowController.get(),
            &orvan::gamewindow::TGameWindowController::onEventScheduleUpdated);
    // Row 48, the news dialog, with the account creation's step: both need
    // the client's news storage.
    m_pNewsDialogController = orvan::gamewindow::createNewsDialogController(
        m_pQmlEngine, pDialogPlaceholder, m_pConfig->clientWebServiceUrl(), m_pNewsStorage, context.pFileSystemHelper,
        m_pClockService);
}

void TGameClient::createMessageDialogs(QQuickItem* pDialogPlaceholder)
{
    // Rows 29-34: the six message dialogs, no Qt parent.
    m_pConnectingMessageDialog = std::make_shared<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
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
    m_pConfigurationMessageDialog = std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pConfigurationMessageDialog->setTextCentered(true);
    m_pOperatingSystemWarningMessageDialog =
        std::make_unique<TMessageDialogController>(m_pQmlEngine, pDialogPlaceholder);
}

void TGameClient::createSidebarContentControllers(const orvan::gamewindow::TGameWindowControllerContext& context,
                                                  QQuickItem* pContentItem)
{
    // Row 61: the whole window is grabbed, the game world alone when the
    // map window holds it.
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

    // Row 62.
    m_pContainerStorageController = orvan::gamewindow::createContainerStorageController(context, m_pSidebarManager);
    // Row 63; the panels of other areas join it with their areas.
    m_pSidebarPanelsManager =
        orvan::gamewindow::createSidebarPanelsManager(context, m_pSidebarManager, m_pPremiumTimeStorage,
                                                      m_pSocialDialogController);
    // Row 64.
    m_pSidebarWidgetsManager = orvan::gamewindow::createSidebarWidgetsManager(
        context, m_pSidebarManager, m_pContainerStorageController, m_pPremiumTimeStorage);
    m_pSidebarPanelsManager->connectWidgetsManager(m_pSidebarWidgetsManager.get());
}

void TGameClient::wireGameActions()
{
    // Every connection takes the router afresh, so a missing router throws
    // the base's error instead of wiring half.
    const auto router = [this]() -> orvan::game::TGameActionRouter& { return *getGameActionRouter(); };

    // Publishers, in the order of the list; the missing ones join at their
    // place.
    router().connectPublisher(m_pKeyboardShortcutHandler.get());
    router().connectPublisher(m_pMapWindowController.get());
    router().connectPublisher(m_pChatController.get());
    router().connectPublisher(m_pContainerStorageController.get());
    router().connectPublisher(m_pGameWindowController.get());
    router().connectPublisher(m_pSidebarPanelsManager.get());
    router().connectPublisher(m_pSidebarWidgetsManager.get());
    router().connectPublisher(m_pOptionsMenuDialogController.get());
    router().connectPublisher(m_pEditMinimapMarkerDialogController.get());
    // 10-11: select outfit, creature podium.
    router().connectPublisher(m_pSelectOutfitDialogController.get());
    router().connectPublisher(m_pReportViolationController.get());
    router().connectPublisher(m_pBugReportDialogController.get());
    router().connectPublisher(m_pDeathDialogController.get());
    router().connectPublisher(m_pNewsDialogController.get());
    // 16: store; 17: the market.
    router().connectPublisher(m_pMarketController.get());
    router().connectPublisher(m_pAuthenticationProcessController.get());
    router().connectPublisher(m_pClipboardGameActionHandler.get());
    router().connectPublisher(m_pLinkCopyWarningDialogController.get());
    router().connectPublisher(orvan::gamewindow::globalContextMenu().get());
    if (const std::shared_ptr<orvan::gamewindow::TTextCopyController> pTextCopy =
            orvan::gamewindow::TTextCopyController::instance())
        router().connectPublisher(pTextCopy.get());
    router().connectPublisher(m_pTutorialOverlayController.get());
    // 24-27: the prey dialog, the imbuing dialog and the inspection dialogs.
    router().connectPublisher(m_pPreyDialogController.get());
    router().connectPublisher(m_pImbuingDialogController.get());
    router().connectPublisher(m_pInspectObjectDialogController.get());
    router().connectPublisher(m_pInspectPlayerDialogController.get());
    router().connectPublisher(m_pBottomActionBarManager.get());
    router().connectPublisher(m_pLeftActionBarManager.get());
    router().connectPublisher(m_pRightActionBarManager.get());
    // 31-36: blessings dialog to the exiva options dialog; 32 the reward
    // wall, 33 the cyclopedia.
    router().connectPublisher(m_pRewardWallDialogController.get());
    // 31-36: blessings dialog to the exiva options dialog; 33 the cyclopedia.
    router().connectPublisher(m_pQuestLogController.get());
    router().connectPublisher(m_pExivaOptionsDialogController.get());
    router().connectPublisher(m_pCyclopediaDialogController.get());
    router().connectPublisher(m_pCreaturePodiumDialogController.get());
    router().connectPublisher(m_pScreenshotManager.get());
    router().connectPublisher(m_pSelectObjectAmountDialogController.get());
    router().connectPublisher(m_pManageLootContainerDialogController.get());
    router().connectPublisher(m_pStashDialogController.get());
    router().connectPublisher(m_pConfirmMoveObjectToStashDialogController.get());
    router().connectPublisher(m_pHirelingNameChangeController.get());
    router().connectPublisher(m_pSocialDialogController.get());
    router().connectPublisher(m_pGameSessionDisconnectReactionController.get());
    // 44: character trade.
    router().connectPublisher(m_pCharacterTradeDialogController.get());
    router().connectPublisher(m_pExaltationForgeDialogController.get());
    router().connectPublisher(m_pEditTextController.get());
    // 47: sound helper; 48 the skill wheel.
    router().connectPublisher(m_pSkillWheelDialogController.get());
    // The store and the blessings dialog.
    router().connectPublisher(m_pStoreDialogController.get());
    router().connectPublisher(m_pBlessingsDialogController.get());
    router().connectPublisher(this);

    // Handlers, in the order of the list, after the base's.
    router().connectReceiver(this);
    router().connectReceiver(m_pKeyboardShortcutHandler.get());
    router().connectReceiver(m_pMapWindowController.get());
    router().connectReceiver(m_pSidebarWidgetsManager.get());
    router().connectReceiver(m_pSidebarPanelsManager.get());
    router().connectReceiver(m_pChatController.get());
    router().connectReceiver(m_pOptionsMenuDialogController.get());
    router().connectReceiver(m_pEditMinimapMarkerDialogController.get());
    router().connectReceiver(m_pMinimapMarkerGameActionHandler.get());
    // 10: the quest log.
    router().connectReceiver(m_pQuestLogController.get());
    router().connectReceiver(m_pReportViolationController.get());
    router().connectReceiver(m_pWhiteBlacklistDialogController.get());
    router().connectReceiver(m_pBugReportDialogController.get());
    router().connectReceiver(m_pOpenWebsiteGameActionHandler.get());
    router().connectReceiver(m_pNewsDialogController.get());
    router().connectReceiver(m_pClipboardGameActionHandler.get());
    router().connectReceiver(m_pLenshelpManager.get());
    router().connectReceiver(m_pGameSessionDisconnectReactionController.get());
    router().connectReceiver(m_pTutorialHintDialogController.get());
    router().connectReceiver(m_pAuthenticationProcessController.get());
    router().connectReceiver(m_pLinkCopyWarningDialogController.get());
    router().connectReceiver(m_pTutorialOverlayController.get());
    router().connectReceiver(orvan::gamewindow::globalContextMenu().get());
    router().connectReceiver(m_pClientOptionsModeSwitcher.get());
    // 25: prey dialog.
    router().connectReceiver(m_pPreyDialogController.get());
    router().connectReceiver(m_pChatModeManager.get());
    router().connectReceiver(m_pBottomActionBarManager.get());
    router().connectReceiver(m_pLeftActionBarManager.get());
    router().connectReceiver(m_pRightActionBarManager.get());
    // 30-36: reward wall dialog to the exiva options dialog; 31 the inspect
    // object dialog, 32 the cyclopedia.
    router().connectReceiver(m_pRewardWallDialogController.get());
    router().connectReceiver(m_pInspectObjectDialogController.get());
    router().connectReceiver(m_pExivaOptionsDialogController.get());
    router().connectReceiver(m_pCyclopediaDialogController.get());
    router().connectReceiver(m_pContainerStorageController.get());
    router().connectReceiver(m_pScreenshotManager.get());
    router().connectReceiver(m_pSelectObjectAmountDialogController.get());
    // 39-46: the dialogs up to the skill wheel dialog; the stash dialogs join
    // here.
    router().connectReceiver(m_pManageLootContainerDialogController.get());
    router().connectReceiver(m_pStashDialogController.get());
    router().connectReceiver(m_pConfirmMoveObjectToStashDialogController.get());
    router().connectReceiver(m_pCalendarDialogController.get());
    router().connectReceiver(m_pCharacterTradeDialogController.get());
    router().connectReceiver(m_pSocialDialogController.get());
    router().connectReceiver(m_pHighscoresDialogController.get());
    // 45: the forge dialog.
    router().connectReceiver(m_pExaltationForgeDialogController.get());
    // The store closes its notice on action 220.
    router().connectReceiver(m_pStoreDialogController.get());
    // The skill wheel dialog is the last handler.
    router().connectReceiver(m_pSkillWheelDialogController.get());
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
