// The hand-over of the current game session to everything that uses it,
// and the client's small reactions to the session and the options.
#include "client/gameclient.h"
#include "exivaoptionsui/exivaoptionsdialogcontroller.h"
#include "highscoresui/highscoresdialogcontroller.h"
#include "marketui/marketcontroller.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "questlogui/questlogcontroller.h"
#include "sound/soundconfiguration.h"
#include "sound/soundcontroller.h"
#include "storeui/storebalancehelper.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "tradeui/charactertradedialogcontroller.h"

#include "minimap/minimaptilestorage.h"

#include "authentication/loginrequestuploader.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chatsession/chatchannelstorage.h"
#include "chatui/chatcontroller.h"
#include "client/clientlogging.h"
#include "config/clientoptions.h"
#include "containerui/containerstoragecontroller.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "creatures/creature.h"
#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "dailyrewardui/rewardwalldialogcontroller.h"
#include "dialogs/bugreportdialogcontroller.h"
#include "dialogs/deathdialogcontroller.h"
#include "dialogs/edittextcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/hirelingnamechangecontroller.h"
#include "dialogs/reportviolationcontroller.h"
#include "dialogs/servermodaldialogcontroller.h"
#include "exaltation/exaltationstorage.h"
#include "exaltationui/exaltationforgedialogcontroller.h"
#include "game/gamesession.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "hotkeysui/actionbarmanager.h"
#include "hotkeysui/cooldownbarcontroller.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "input/gameactionrouter.h"
#include "newsui/newsdialogcontroller.h"
#include "optionsui/clientoptionsmodeswitcher.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "prey/preystorage.h"
#include "preyui/preydialogcontroller.h"
#include "screenshot/screenshotmanager.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "sidebarpanels/statusbarcontroller.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storedialogcontroller.h"
#include "worldmap/nextframetimestamppredictor.h"

namespace orvan::client {

namespace {

// Cuts both directions between the two routers; nothing when either is
// missing.
void unlinkRouters(const std::shared_ptr<orvan::game::TGameActionRouter>& pClientRouter,
                   const std::shared_ptr<orvan::game::TGameActionRouter>& pSessionRouter)
{
    if (pClientRouter && pSessionRouter)
        orvan::game::TGameActionRouter::unlink(*pClientRouter, *pSessionRouter);
}

} // namespace

void TGameClient::setCurrentGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    // The old session's dialogs close before anyone hears of the new one,
    // and what the receivers show for the new one belongs to it.
    if (m_pCurrentGameSession)
        orvan::gamewindow::endDialogSession();
    if (pGameSession)
        orvan::gamewindow::beginDialogSession();
    releaseCurrentGameSession(pGameSession);
    // The receivers, in a fixed order; those not made yet are skipped.
    handGameSessionToWindowReceivers(pGameSession);
    handGameSessionToFeatureDialogs(pGameSession);
    handGameSessionToServices(pGameSession);
    adoptGameSession(pGameSession);
}

// The old session lets go of the client, and the client of it.
void TGameClient::releaseCurrentGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    if (!m_pCurrentGameSession)
        return;
    const std::shared_ptr<orvan::game::IGameSession> pOldSession = m_pCurrentGameSession;
    const std::shared_ptr<orvan::game::TGameActionRouter> pClientRouter = getGameActionRouter();
    if (pGameSession)
        unlinkRouters(pClientRouter, pGameSession->getGameActionRouter());
    // The old session's router is cut as well: whoever still holds the
    // session would otherwise keep receiving the client's actions.
    unlinkRouters(pClientRouter, pOldSession->getGameActionRouter());
    disconnect(pOldSession.get(), nullptr, this, nullptr);
    // A report of the old session still waiting for the event loop
    // would otherwise arrive as one of the next session's.
    for (::shared::TQtConnectionWrapper* pWrapper :
         {&m_SessionDisconnectedWrapper, &m_SessionLoginSuccessfulWrapper, &m_SessionConnectedWrapper}) {
        pWrapper->disconnectAll();
        pWrapper->cancelPending();
    }
    pOldSession->shutdown();
    pOldSession->setMinimapServices(nullptr, nullptr, nullptr);
    // The tile storage does not keep the old session's map alive.
    if (m_pMinimapTileStorage)
        m_pMinimapTileStorage->setWorldMapStorage(nullptr);
    pOldSession->setWhiteBlacklist(nullptr);
    pOldSession->setPremiumTimeStorage(nullptr);
    m_pCurrentGameSession.reset();
}

// The map window, containers, sidebars, chat, market and the dialogs of
// the game window itself.
void TGameClient::handGameSessionToWindowReceivers(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    if (m_GameWindowUi.pMapWindowController)
        m_GameWindowUi.pMapWindowController->setGameSession(pGameSession);
    if (m_ContainerUi.pContainerStorage)
        m_ContainerUi.pContainerStorage->setGameSession(pGameSession);
    if (m_pSidebarWidgetsManager)
        m_pSidebarWidgetsManager->setGameSession(pGameSession);
    if (m_pSidebarPanelsManager)
        m_pSidebarPanelsManager->setGameSession(pGameSession);
    if (m_HotkeysUi.pCooldownBar)
        m_HotkeysUi.pCooldownBar->setGameSession(pGameSession);
    if (m_pMarketController)
        m_pMarketController->onSessionChanged(pGameSession);
    if (m_ContainerUi.pSelectObjectAmountDialog)
        m_ContainerUi.pSelectObjectAmountDialog->setGameSession(pGameSession);
    if (m_ContainerUi.pManageLootContainerDialog) {
        m_ContainerUi.pManageLootContainerDialog->setGameSession(pGameSession);
        m_ContainerUi.pManageLootContainerDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_ContainerUi.stash.pStash)
        m_ContainerUi.stash.pStash->setGameSession(pGameSession);
    if (m_pGameWindowController && m_pGameWindowController->statusBarController())
        m_pGameWindowController->statusBarController()->setGameSession(pGameSession);
    if (m_OptionsUi.pModeSwitcher)
        m_OptionsUi.pModeSwitcher->connectToGameSession(pGameSession);
    if (m_ChatUi.pChat)
        m_ChatUi.pChat->setGameSession(pGameSession);
    if (m_DialogsUi.session.pServerModalDialog)
        m_DialogsUi.session.pServerModalDialog->setGameSession(pGameSession);
    if (m_DialogsUi.session.pDisconnectReaction)
        m_DialogsUi.session.pDisconnectReaction->setGameSession(pGameSession);
    if (m_DialogsUi.session.pReportViolation)
        m_DialogsUi.session.pReportViolation->setGameSession(pGameSession);
    if (m_DialogsUi.general.pEditText)
        m_DialogsUi.general.pEditText->setGameSession(pGameSession);
    if (m_DialogsUi.general.pDeath)
        m_DialogsUi.general.pDeath->setGameSession(pGameSession);
    if (m_CyclopediaUi.inspect.pObject)
        m_CyclopediaUi.inspect.pObject->setGameSession(pGameSession);
    if (m_CyclopediaUi.inspect.pPlayer)
        m_CyclopediaUi.inspect.pPlayer->setGameSession(pGameSession);
    if (m_DialogsUi.general.pBugReport)
        m_DialogsUi.general.pBugReport->setGameSession(pGameSession);
    if (m_OptionsUi.pOptionsMenuDialog)
        m_OptionsUi.pOptionsMenuDialog->setGameSession(pGameSession);
    for (const auto& pManager : {m_HotkeysUi.pBottom, m_HotkeysUi.pLeft, m_HotkeysUi.pRight})
        if (pManager)
            pManager->setGameSession(pGameSession);
    if (m_pScreenshotManager) {
        m_pScreenshotManager->setGameSession(pGameSession);
        m_pScreenshotManager->startBacklogTimerIfEnabled();
    }
    if (m_pNextFrameTimestampPredictor)
        m_pNextFrameTimestampPredictor->setGameSessionClock(pGameSession ? pGameSession->getClockService() : nullptr);
}

// The dialogs of the feature areas: news, quests, social, cyclopedia,
// imbuing, rewards, prey, trade, forge, wheel, store and blessings.
void TGameClient::handGameSessionToFeatureDialogs(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    if (m_DialogsUi.pHirelingNameChange)
        m_DialogsUi.pHirelingNameChange->setGameSession(pGameSession);
    if (m_NewsUi.pNewsDialog)
        m_NewsUi.pNewsDialog->connectToGameSession(pGameSession);
    if (m_pQuestLogController)
        m_pQuestLogController->setGameSession(pGameSession);
    if (m_pSocialDialogController) {
        m_pSocialDialogController->setGameSession(pGameSession);
        m_pSocialDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
        m_pSocialDialogController->setCyclopediaMapStaticDataStorage(getCyclopediaMapStaticDataStorage());
    }
    if (m_pHighscoresDialogController)
        m_pHighscoresDialogController->setGameSession(pGameSession);
    if (m_pExivaOptionsDialogController)
        m_pExivaOptionsDialogController->setGameSession(pGameSession);
    if (m_pSelectOutfitDialogController)
        m_pSelectOutfitDialogController->setGameSession(pGameSession);
    if (m_pCreaturePodiumDialogController)
        m_pCreaturePodiumDialogController->setGameSession(pGameSession);
    if (m_CyclopediaUi.pCyclopediaDialog) {
        m_CyclopediaUi.pCyclopediaDialog->setGameSession(pGameSession);
        m_CyclopediaUi.pCyclopediaDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
        m_CyclopediaUi.pCyclopediaDialog->setMinimapStorages(getMinimapMarkerStorage(),
                                                             getCyclopediaMapStaticDataStorage());
    }
    if (m_pImbuingDialogController) {
        m_pImbuingDialogController->onGameSessionChanged(pGameSession);
        m_pImbuingDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pRewardWallDialogController) {
        m_pRewardWallDialogController->onGameSessionChanged(pGameSession);
        m_pRewardWallDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    if (m_pPreyDialogController)
        m_pPreyDialogController->onGameSessionChanged(pGameSession);
    // The character auction: closed, then following the new session's.
    if (m_pCharacterTradeDialogController)
        m_pCharacterTradeDialogController->setGameSession(pGameSession);
    if (m_pExaltationForgeDialogController)
        m_pExaltationForgeDialogController->setGameSession(pGameSession);
    // The skill wheel: closed, both pages and the dialog given the session,
    // and the premium link.
    if (m_pSkillWheelDialogController) {
        m_pSkillWheelDialogController->closeDialog();
        m_pSkillWheelDialogController->wheelPage()->setGameSession(pGameSession);
        m_pSkillWheelDialogController->gemAtelierPage()->setGameSession(pGameSession);
        m_pSkillWheelDialogController->setGameSession(pGameSession);
        m_pSkillWheelDialogController->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
    // The outfit memorial, the store (closing the old session's store first)
    // and the blessings with their premium link.
    if (m_StoreUi.pOutfitMemorialDialog)
        m_StoreUi.pOutfitMemorialDialog->setGameSession(pGameSession);
    if (m_StoreUi.pStoreDialog)
        m_StoreUi.pStoreDialog->setGameSession(pGameSession);
    if (m_StoreUi.pBlessingsDialog) {
        m_StoreUi.pBlessingsDialog->setGameSession(pGameSession);
        m_StoreUi.pBlessingsDialog->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }
}

// Sound, the store balance helper and the login flow.
void TGameClient::handGameSessionToServices(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    if (m_pSoundConfiguration) {
        m_pSoundConfiguration->setGameSession(pGameSession);
        // A channel the player muted keeps its sounds off.
        std::weak_ptr<chat::TChatChannelStorage> pChannels;
        if (pGameSession)
            pChannels = pGameSession->getChatChannelStorage();
        m_pSoundConfiguration->setChannelMutedLookup([pChannels](const chat::TChatChannelIdentifierBase& channel) {
            const auto pStorage = pChannels.lock();
            return pStorage && pStorage->isChannelMuted(channel);
        });
    }
    if (m_pSoundController)
        m_pSoundController->setGameSession(pGameSession);
    if (m_pStoreAndResourceBalanceHelperController) {
        m_pStoreAndResourceBalanceHelperController->setGameSession(pGameSession);
        // A change of the forge's currencies or dust limit refreshes the
        // balance; the storage lives and dies with its session.
        if (const auto pForge = pGameSession ? pGameSession->getExaltationStorage() : nullptr) {
            auto* pHelper = m_pStoreAndResourceBalanceHelperController.get();
            using THelper = orvan::gamewindow::TStoreAndResourceBalanceHelperController;
            QObject::connect(pForge.get(), &orvan::exaltation::TExaltationStorage::exaltedCurrencyBalanceChanged,
                             pHelper, &THelper::onExaltedCurrencyBalanceChanged);
            QObject::connect(pForge.get(), &orvan::exaltation::TExaltationStorage::currentDustLimitChanged, pHelper,
                             &THelper::onExaltedCurrencyBalanceChanged);
            pHelper->onExaltedCurrencyBalanceChanged();
        }
        // The prey wildcards and hunting-task tokens follow their storages.
        if (const auto pPrey = pGameSession ? pGameSession->getPreyStorage() : nullptr) {
            QObject::connect(pPrey.get(), &orvan::prey::TPreyStorage::preyWildcardAmountChanged,
                             m_pStoreAndResourceBalanceHelperController.get(),
                             &orvan::gamewindow::TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged);
            m_pStoreAndResourceBalanceHelperController->onPreyWildcardsChanged();
        }
        if (const auto pTasks = pGameSession ? pGameSession->getPreyHuntingTaskStorage() : nullptr) {
            QObject::connect(
                pTasks.get(), &orvan::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
                m_pStoreAndResourceBalanceHelperController.get(),
                &orvan::gamewindow::TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged);
            m_pStoreAndResourceBalanceHelperController->onPreyHuntingTaskTokensChanged();
        }
    }
    if (m_pAuthenticationProcessController) {
        m_pAuthenticationProcessController->setGameSession(pGameSession);
        // The login flow keeps the session for itself only: its uploader
        // refreshes the played character from it.
        if (const auto& pUploader = m_pAuthenticationProcessController->loginRequestUploader())
            pUploader->setGameSession(pGameSession);
    }
}

// The new session becomes the current one: routers linked, the client's
// services given to it, its reports followed.
void TGameClient::adoptGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession)
{
    m_pCurrentGameSession = pGameSession;
    if (!m_pCurrentGameSession)
        return;

    const std::shared_ptr<orvan::game::TGameActionRouter> pSessionRouter = m_pCurrentGameSession->getGameActionRouter();
    if (pSessionRouter)
        orvan::game::TGameActionRouter::link(*getGameActionRouter(), *pSessionRouter);
    else
        qCWarning(lcGameClient) << "The new game session has no game-action router; its actions stay local.";

    m_pCurrentGameSession->setWhiteBlacklist(m_pWhiteBlacklist);
    m_pCurrentGameSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
    const std::shared_ptr<orvan::minimap::TMinimapTileStorage> pTileStorage = getMinimapTileStorage();
    m_pCurrentGameSession->setMinimapServices(pTileStorage, getMinimapMarkerStorage(),
                                              getCyclopediaMapStaticDataStorage());
    pTileStorage->setWorldMapStorage(m_pCurrentGameSession->getWorldMapStorage());
    // The player creature's arrival switches to the game screen, for replays
    // as for live sessions; the next hand-over's disconnect cuts it.
    connect(m_pCurrentGameSession.get(), &orvan::game::IGameSession::playerCreatureAddedToCreatureStorage, this,
            &TGameClient::onPlayerCreatureAddedToCreatureStorage);

    m_SessionConnectedWrapper.connect(m_pCurrentGameSession.get(), &orvan::game::IGameSession::connected);
    m_SessionLoginSuccessfulWrapper.connect(m_pCurrentGameSession.get(),
                                            &orvan::game::IGameSession::gameLoginSuccessful);
    m_SessionDisconnectedWrapper.connect(m_pCurrentGameSession.get(), &orvan::game::IGameSession::disconnected);
    // A connection error ends the session like a disconnection, and the
    // first of the two is the one passed on.
    m_SessionDisconnectedWrapper.connect(m_pCurrentGameSession.get(), &orvan::game::IGameSession::connectionError);
    m_SessionLoginSuccessfulWrapper.reset();
    m_SessionConnectedWrapper.reset();
    m_SessionDisconnectedWrapper.reset();
}

void TGameClient::onSessionTickTimer()
{
    try {
        if (m_pCurrentGameSession)
            m_pCurrentGameSession->tick();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "The session's periodic network check failed:" << exception.what();
    }
}

} // namespace orvan::client
