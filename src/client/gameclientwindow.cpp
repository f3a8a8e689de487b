// The client object turns into the game window: the game-window controller
// and its QML, the controllers placed in the window's named items, their
// wiring to the client, to each other and into the client's game-action
// router, and the notices a start may have waiting (configuration problems,
// the renderer question, a first start, the operating-system warning).
#include "client/gameclient.h"

#include "assets/assetmanager.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationstatemachine/authenticationprocesscontrollerfactory.h"
#include "chat/whiteblacklist.h"
#include "chatui/chatcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "client/clientlogging.h"
#include "client/gameapplication.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/hirelingnamechangecontroller.h"
#include "dialogs/linkcopywarningdialogcontroller.h"
#include "dialogs/reportviolationcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "dialogs/tutorialoverlaycontroller.h"
#include "game/premiumtimestorage.h"
#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/lenshelpcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindow/textcopycontroller.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "hotkeys/chatmodemanager.h"
#include "hotkeys/keyboardshortcuthandler.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "input/clipboardgameactionhandler.h"
#include "input/dialoggameactions.h"
#include "input/eventfiltermanager.h"
#include "input/gameactionrouter.h"
#include "input/openwebsitegameactionhandler.h"
#include "minimap/minimapdiskio.h"
#include "minimap/minimapmarkerhandlers.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "optionsui/clientoptionsmodeswitcher.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "screenshot/screenshotmanager.h"
#include "shared/clock/clockservice.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/playerinventoryandstatuscontroller.h"
#include "sidebarpanels/premiumpanelcontroller.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "sound/soundconfiguration.h"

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
    // The events uploader's update request joins here with the news area.

    // 16. After the wiring, so that every handler (the sound among them)
    // receives it.
    emit publishGameAction(std::make_shared<orvan::input::TGameActionSoundTrigger>(
        orvan::sound::TSoundTriggerData(orvan::sound::TGameWindowState{true})));

    // 17.
    showFirstStartOrOperatingSystemNotice();
}

void TGameClient::createGameWindowControllers(QQuickItem* pDialogPlaceholder, QQuickItem* pContentItem)
{
    // Row 1.
    m_pLenshelpManager = std::make_shared<orvan::qmlcomponents::TLenshelpManager>(
        m_pQmlEngine, findNamedItem(m_pGameWindowController->gameWindowItem(), "mainFrame"));

    // Row 2.
    m_pMapWindowController = std::make_shared<orvan::gamewindow::TMapWindowController>(
        m_pQmlEngine, m_pGameWindowController->mapWindowPaneItem(), m_pClientOptions, m_pMouseInputToGameActionMapper);

    // Row 3.
    m_pChatController = std::make_shared<orvan::gamewindow::TChatController>(
        static_cast<qint32>(m_pConfig->maxChatInputHistoryLength()), pDialogPlaceholder,
        findNamedItem(m_pGameWindowController->gameWindowItem(), "chat"), m_pQmlEngine, m_pClientOptions,
        m_pMouseInputToGameActionMapper, getOrvanFileSystemHelper(), m_pClockService, m_pOrvanUrlTools,
        m_pChatModeManager);
    if (m_pWhiteBlacklist)
        connect(m_pWhiteBlacklist.get(), &orvan::chat::TWhiteBlacklist::messageFiltered, m_pChatController.get(),
                &orvan::gamewindow::TChatController::onMessageFiltered);

    // Rows 4-6: the action bars of the three places.
    const auto createActionBarManager = [&](const char* itemName, quint32 position) {
        return std::make_shared<orvan::gamewindow::TActionBarManager>(
            findNamedItem(m_pGameWindowController->gameWindowItem(), itemName), m_pQmlEngine, pDialogPlaceholder,
            m_pClientOptions, m_pChatModeManager, m_pEventFilterManager, getSpellInfoStorage(),
            getPassiveAbilityInfoStorage(), position);
    };
    m_pBottomActionBarManager =
        createActionBarManager("bottomActionBars", orvan::gamewindow::TActionBarManager::Bottom);
    m_pLeftActionBarManager = createActionBarManager("leftActionBars", orvan::gamewindow::TActionBarManager::Left);
    m_pRightActionBarManager = createActionBarManager("rightActionBars", orvan::gamewindow::TActionBarManager::Right);

    // Row 7.
    m_pCooldownBarController = std::make_shared<orvan::gamewindow::TCooldownBarController>(
        getSpellInfoStorage(), m_pGameWindowController->cooldownBarItem());

    // Row 8.
    QQuickItem* pGameWindowItem = m_pGameWindowController->gameWindowItem();
    m_pSidebarManager = std::make_shared<orvan::gamewindow::TSidebarManager>(
        m_pQmlEngine, findNamedItem(pGameWindowItem, "rightSidebarPlaceholder"),
        findNamedItem(pGameWindowItem, "rightSidebarManager"), findNamedItem(pGameWindowItem, "leftSidebarPlaceholder"),
        findNamedItem(pGameWindowItem, "leftSidebarManager"));
    connect(m_pMapWindowController.get(), &orvan::gamewindow::TMapWindowController::unusedWidthChanged,
            m_pSidebarManager.get(), &orvan::gamewindow::TSidebarManager::onUnusedWidthChanged);
    connect(m_pSidebarManager.get(), &orvan::gamewindow::TSidebarManager::numberOfSidebarsChanged, this,
            &TGameClient::numberOfSidebarsChanged);
    m_pMapWindowController->onUnusedWidthChanged();

    // The frame rate and latency in the map window's corner.
    m_pFpsLatencyIndicatorController =
        std::make_shared<orvan::gamewindow::TFPSLatencyIndicatorController>(m_pClientOptions);
    m_pFpsLatencyIndicatorController->setWidgetItem(m_pGameWindowController->fpsLatencyIndicatorItem());

    // Row 9.
    m_pAuthenticationProcessController = createAuthenticationProcessController(pDialogPlaceholder);
    orvan::authentication::TAuthenticationProcessController* pAuthentication = m_pAuthenticationProcessController.get();
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::requestCharacterGameserverLogin,
            this, &TGameClient::connectClientToGameserverWithExistingCredentials);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::authenticatedChanged,
            m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::onAuthenticatedChanged);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::fpsTrackingActiveChanged, this,
            &TGameClient::onFpsTrackingActiveChanged);
    connect(pAuthentication, &orvan::authentication::TAuthenticationProcessController::optionsTrackingActiveChanged,
            this, &TGameClient::onOptionsTrackingActiveChanged);

    // Row 10.
    orvan::gamewindow::TOptionsMenuDialogController::TServices optionsMenuServices;
    optionsMenuServices.pClientOptions = m_pClientOptions;
    optionsMenuServices.pFileSystemHelper = getOrvanFileSystemHelper();
    optionsMenuServices.pEventFilterManager = m_pEventFilterManager;
    optionsMenuServices.pMinimapDiskIO = getMinimapTileDiskIO();
    optionsMenuServices.pMinimapTileStorage = getMinimapTileStorage();
    optionsMenuServices.soundEngineFlag = [] { return orvan::sound::soundEngineInitialized(); };
    optionsMenuServices.pSpellInfoStorage = getSpellInfoStorage();
    optionsMenuServices.pAppearanceInstanceFactory = getAppearanceInstanceFactory();
    m_pOptionsMenuDialogController = std::make_shared<orvan::gamewindow::TOptionsMenuDialogController>(
        std::move(optionsMenuServices), m_pQmlEngine, pDialogPlaceholder);
    // Rows 11-12 (sidebar panels and widgets) join with their areas. Row 13.
    m_pEditMinimapMarkerDialogController = std::make_shared<orvan::gamewindow::TEditMinimapMarkerDialogController>(
        getMinimapMarkerStorage(), m_pQmlEngine, pDialogPlaceholder);
    // Rows 14-15 (outfit, creature podium) join with their areas. Row 16.
    m_pHirelingNameChangeController =
        std::make_shared<orvan::gamewindow::THirelingNameChangeController>(m_pQmlEngine, pDialogPlaceholder);
    // Rows 17-27 (prey dialog to the events storage and the calendar and
    // highscores dialogs) join with their areas.
    // Row 19.
    m_pManageLootContainerDialogController = std::make_shared<orvan::gamewindow::TManageLootContainerDialogController>(
        m_pQmlEngine, pDialogPlaceholder, m_pClientOptions);
    // Row 28, the create-account dialog and the events uploader's
    // connections, joins with the account creation.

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

    // Row 35 (quest log) joins with its area.

    // Row 36.
    m_pServerModalDialogController =
        std::make_shared<orvan::gamewindow::TServerModalDialogController>(m_pQmlEngine, pDialogPlaceholder);

    // Row 37.
    m_pGameSessionDisconnectReactionController =
        std::make_shared<orvan::gamewindow::TGameSessionDisconnectReactionController>(
            m_pAuthenticationProcessController, m_pGameWindowController, m_pQmlEngine, pDialogPlaceholder, nullptr);
    connect(m_pGameSessionDisconnectReactionController.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::loginAgainAfterLoginWaitElapsed, this,
            &TGameClient::connectClientToGameserverWithExistingCredentials, Qt::QueuedConnection);
    connect(m_pGameSessionDisconnectReactionController.get(),
            &orvan::gamewindow::TGameSessionDisconnectReactionController::quitAndPatchClient, this,
            &TGameClient::onTryToPatchClient);

    // Row 38.
    m_pReportViolationController = std::make_shared<orvan::gamewindow::TReportViolationController>(
        m_pClockService, m_pQmlEngine, pDialogPlaceholder);
    // Row 39.
    m_pWhiteBlacklistDialogController = std::make_shared<orvan::gamewindow::TWhiteBlacklistDialogController>(
        m_pQmlEngine, pDialogPlaceholder, m_pWhiteBlacklist);
    // Row 40.
    m_pTutorialHintDialogController = std::make_shared<orvan::gamewindow::TTutorialHintDialogController>(
        m_pQmlEngine, pDialogPlaceholder, m_pGameWindowController->mapWindowPaneItem());
    // The amount dialog of stacks; row 41 joins with its area. Row 42.
    m_pSelectObjectAmountDialogController =
        std::make_shared<orvan::gamewindow::TSelectObjectAmountDialogController>(m_pQmlEngine, pDialogPlaceholder);
    m_pEditTextController = std::make_shared<orvan::gamewindow::TEditTextController>(m_pQmlEngine, pDialogPlaceholder);
    // Row 43.
    m_pDeathDialogController =
        std::make_shared<orvan::gamewindow::TDeathDialogController>(m_pQmlEngine, pDialogPlaceholder);
    // Rows 44-45 join with their areas. Row 46.
    m_pLinkCopyWarningDialogController =
        std::make_shared<orvan::gamewindow::TLinkCopyWarningDialogController>(m_pQmlEngine, pDialogPlaceholder);
    // Rows 47-49 join with their areas. Row 50.
    m_pBugReportDialogController =
        std::make_shared<orvan::gamewindow::TBugReportDialogController>(m_pQmlEngine, pDialogPlaceholder);

    // Row 51.
    m_pCrashReportDialogController =
        std::make_shared<orvan::gamewindow::TCrashReportDialogController>(m_pQmlEngine, pDialogPlaceholder);
    connect(m_pCrashReportDialogController.get(),
            &orvan::gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
            &TGameClient::onSendCrashReportRequested);

    // Row 52: the overlay swallows input over the whole client window.
    m_pTutorialOverlayController = std::make_shared<orvan::gamewindow::TTutorialOverlayController>(
        m_pQmlEngine, m_pGameWindowController->tutorialOverlayItem(), m_pPlaceholderItem, m_pEventFilterManager);
    // Rows 53-54 join with their areas; row 55, the cyclopedia, with its map tab.
    m_pCyclopediaDialogController = std::make_shared<orvan::gamewindow::TCyclopediaDialogController>(
        m_pQmlEngine, pDialogPlaceholder, getAppearancesManager(), m_pClientOptions, m_pMouseInputToGameActionMapper);
    // Row 56 joins with its area.
    // Row 57.
    m_pStashDialogController = std::make_shared<orvan::gamewindow::TStashDialogController>(
        m_pMouseInputToGameActionMapper, getAppearancesManager(), getTraderStorage(), m_pClientOptions, m_pQmlEngine,
        pDialogPlaceholder);
    // Row 59.
    m_pConfirmMoveObjectToStashDialogController =
        std::make_shared<orvan::gamewindow::TConfirmMoveObjectToStashDialogController>(m_pClientOptions, m_pQmlEngine,
                                                                                       pDialogPlaceholder);
    // Row 60.
    m_pClientOptionsModeSwitcher = std::make_shared<orvan::config::TClientOptionsModeSwitcher>(m_pClientOptions);

    // Row 61: the whole window is grabbed, the game world alone when the
    // map window holds it.
    m_pScreenshotManager = std::make_shared<orvan::screenshot::TScreenshotManager>(
        m_pClientOptions, getOrvanFileSystemHelper(), m_pClockService, pContentItem,
        m_pGameWindowController->mapWindowPaneItem());
    // The screen is read by the frame-swapped slot, possibly on the render
    // thread.
    const auto noteScreen = [this] {
        m_bGameScreenShown.store(m_pGameWindowController->gameWindowState() == QLatin1String("INGAME"));
    };
    connect(m_pGameWindowController.get(), &orvan::gamewindow::TGameWindowController::gameWindowStateChanged, this,
            noteScreen);
    noteScreen();

    // Row 62.
    m_pContainerStorageController = std::make_shared<orvan::gamewindow::TContainerStorageController>(
        m_pSidebarManager, m_pMouseInputToGameActionMapper, m_pClientOptions, pDialogPlaceholder);
    // Row 63; the panels of other areas join it with their areas.
    orvan::gamewindow::TSidebarPanelsManager::TOtherPanels otherPanels;
    otherPanels.pInventory = std::make_unique<orvan::gamewindow::TPlayerInventoryAndStatusController>(
        m_pClientOptions, m_pMouseInputToGameActionMapper);
    otherPanels.pInventory->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl(orvan::gamewindow::TPlayerInventoryAndStatusController::panelUrl), m_pQmlEngine, nullptr, nullptr));
    auto pButtonBar = std::make_unique<orvan::gamewindow::TButtonBarController>(m_pQmlEngine, pDialogPlaceholder,
                                                                                nullptr, m_pClientOptions, nullptr);
    pButtonBar->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl(orvan::gamewindow::TButtonBarController::panelUrl), m_pQmlEngine, nullptr, nullptr));
    otherPanels.pButtonBar = std::move(pButtonBar);
    otherPanels.pPremium = std::make_unique<orvan::gamewindow::TPremiumPanelController>(m_pClientOptions);
    otherPanels.pPremium->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
        QUrl(orvan::gamewindow::TPremiumPanelController::panelUrl), m_pQmlEngine, nullptr, nullptr));
    m_pSidebarPanelsManager = std::make_shared<orvan::gamewindow::TSidebarPanelsManager>(
        m_pSidebarManager, m_pClientOptions, m_pQmlEngine, m_pMouseInputToGameActionMapper, std::move(otherPanels));
    m_pSidebarPanelsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
    // Row 64.
    m_pSidebarWidgetsManager = std::make_shared<orvan::gamewindow::TSidebarWidgetsManager>(
        m_pSidebarManager, m_pContainerStorageController, m_pMouseInputToGameActionMapper, m_pEventFilterManager,
        m_pClientOptions, getOrvanFileSystemHelper(), pDialogPlaceholder, m_pQmlEngine);
    m_pSidebarWidgetsManager->setPremiumTimeStorage(m_pPremiumTimeStorage);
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
    router().connectPublisher(m_pReportViolationController.get());
    router().connectPublisher(m_pBugReportDialogController.get());
    router().connectPublisher(m_pDeathDialogController.get());
    // 15-17: news, store, market.
    router().connectPublisher(m_pAuthenticationProcessController.get());
    router().connectPublisher(m_pClipboardGameActionHandler.get());
    router().connectPublisher(m_pLinkCopyWarningDialogController.get());
    router().connectPublisher(orvan::gamewindow::globalContextMenu().get());
    if (const std::shared_ptr<orvan::gamewindow::TTextCopyController> pTextCopy =
            orvan::gamewindow::TTextCopyController::instance())
        router().connectPublisher(pTextCopy.get());
    router().connectPublisher(m_pTutorialOverlayController.get());
    // 24-27: prey dialog to the inspect player dialog.
    router().connectPublisher(m_pBottomActionBarManager.get());
    router().connectPublisher(m_pLeftActionBarManager.get());
    router().connectPublisher(m_pRightActionBarManager.get());
    // 31-36: blessings dialog to the exiva options dialog; 33 the cyclopedia.
    router().connectPublisher(m_pCyclopediaDialogController.get());
    router().connectPublisher(m_pScreenshotManager.get());
    router().connectPublisher(m_pSelectObjectAmountDialogController.get());
    router().connectPublisher(m_pManageLootContainerDialogController.get());
    router().connectPublisher(m_pStashDialogController.get());
    router().connectPublisher(m_pConfirmMoveObjectToStashDialogController.get());
    router().connectPublisher(m_pHirelingNameChangeController.get());
    // 42: social dialog.
    router().connectPublisher(m_pGameSessionDisconnectReactionController.get());
    // 44-45: character trade, forge.
    router().connectPublisher(m_pEditTextController.get());
    // 47-48: sound helper, skill wheel.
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
    router().connectReceiver(m_pReportViolationController.get());
    router().connectReceiver(m_pWhiteBlacklistDialogController.get());
    router().connectReceiver(m_pBugReportDialogController.get());
    router().connectReceiver(m_pOpenWebsiteGameActionHandler.get());
    // 15: news dialog.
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
    router().connectReceiver(m_pChatModeManager.get());
    router().connectReceiver(m_pBottomActionBarManager.get());
    router().connectReceiver(m_pLeftActionBarManager.get());
    router().connectReceiver(m_pRightActionBarManager.get());
    // 30-36: reward wall dialog to the exiva options dialog; 32 the
    // cyclopedia.
    router().connectReceiver(m_pCyclopediaDialogController.get());
    router().connectReceiver(m_pContainerStorageController.get());
    router().connectReceiver(m_pScreenshotManager.get());
    router().connectReceiver(m_pSelectObjectAmountDialogController.get());
    // 39-46: the dialogs up to the skill wheel dialog; the stash dialogs join
    // here.
    router().connectReceiver(m_pManageLootContainerDialogController.get());
    router().connectReceiver(m_pStashDialogController.get());
    router().connectReceiver(m_pConfirmMoveObjectToStashDialogController.get());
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
        // The create-account dialog's account-creation status joins here
        // with the account creation.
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
    // The news storage joins with the news area.
    return orvan::authentication::createAuthenticationProcessController(
        m_pClientOptions, m_pPremiumTimeStorage, nullptr, getAssetManager(), m_pClockService, m_pQmlEngine,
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
