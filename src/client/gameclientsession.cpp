// Session switching of the client object: the character choice becomes a
// queue of sessions, run one after another; connection progress, login
// advice and errors, and the way back to the character list.
#include "client/gameclient.h"

#include "analysers/itempricestorage.h"

#include "assets/assetmanager.h"
#include "authentication/characterlogindata.h"
#include "authentication/logincredentials.h"
#include "authentication/loginpublickey.h"
#include "authenticationstatemachine/authenticationprocesscontroller.h"
#include "authenticationui/createaccountdialogcontroller.h"
#include "bosstiaryui/creaturepodiumdialogcontroller.h"
#include "chatui/whiteblacklistdialogcontroller.h"
#include "client/clientlogging.h"
#include "client/startuphelpers.h"
#include "config/clientoptions.h"
#include "config/orvanconfig.h"
#include "containerui/stashdialogcontroller.h"
#include "creatures/creature.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "dialogs/tutorialhintdialogcontroller.h"
#include "game/fpsdropslogger.h"
#include "game/gamesession.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gamesession/gameserversession.h"
#include "gamesession/sessiondumpgamesession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "input/keyboardstatus.h"
#include "input/sessiondumpgameactions.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "protocol/messagequeue/protocolmessagequeueconfiguration.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "shared/crashhandler/crashannotationkeys.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/jsonwebrequest/clientoptionsuploader.h"
#include "shared/logging/slotborder.h"
#include "shared/names/filenames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "spells/spellinfostorage.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTimer>

#include <exception>

namespace orvan::client {

namespace {

using orvan::gamewindow::TMessageDialogButton;

// The name of a dynamic property: updateWindowTitleExtension writes it with setProperty on the
// placeholder item, so it has to match the name that item uses, and the compiler cannot check the
// match.
const char* const windowTitleExtensionProperty = "windowTitleExtension";

} // namespace

// The way into a login, used by the character choice, by the disconnect reaction's renewed login
// and by onGameSessionDisconnected. With a session running it only asks for the logout and
// returns. The second call, made once that session has ended, finds no session and goes on to the
// connecting dialog and the queue.
void TGameClient::connectClientToGameserverWithExistingCredentials()
{
    ::shared::runLoggingExceptions(lcGameClient, "Connecting to the game server", [this] {
        if (m_pCurrentGameSession) {
            // The running session logs out first; its disconnect brings the
            // login back once the reconnect flag says so.
            if (m_DialogsUi.session.pDisconnectReaction &&
                !m_DialogsUi.session.pDisconnectReaction->reconnectRequested()) {
                // The flag goes up before the quit action is published, so that the end of the
                // session finds it set even if the action is handled at once. While it is set, a
                // further call publishes no second quit.
                m_DialogsUi.session.pDisconnectReaction->setReconnectRequested(true);
                emit publishGameAction(std::make_shared<orvan::input::TGameActionQuitGame>(false));
            }
            return;
        }
        if (m_pConnectingMessageDialog)
            m_pConnectingMessageDialog->showMessage(qtTrId("connecting_caption"), qtTrId("connecting_description"),
                                                    TMessageDialogButton::cancelButtons());
        // The queue is built on a later turn of the event loop. When onGameSessionDisconnected
        // makes this call, it has therefore returned before the next session is created.
        QTimer::singleShot(0, this, &TGameClient::onConnectClientToGameserver);
    });
}

void TGameClient::onConnectClientToGameserver()
{
    ::shared::runLoggingExceptions(lcGameClient, "Queueing the chosen character's sessions", [this] {
        // The entries taken out go when this slot ends.
        std::deque<std::shared_ptr<orvan::game::TGameSessionMetaInfo>> removedEntries;
        // The queue is emptied before anything can fail. On the abort path below,
        // onGameSessionDisconnected then finds no entry left from an earlier choice that it would
        // start.
        removedEntries.swap(m_GameSessionQueue);

        // Credentials and characters are read here, not when the login was requested, so the
        // entries carry what the login flow holds at this moment.
        const orvan::authentication::TLoginCredentials credentials = loginCredentials();
        const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
        if (characters.empty()) {
            qCWarning(lcGameClient) << "No character was chosen: returning to the character list.";
            onAbortConnectClientToGameserver();
            return;
        }
        // The character list holds the chosen character first.
        for (auto& pEntry : buildGameSessionQueueEntries(credentials, characters.front()))
            m_GameSessionQueue.push_back(std::move(pEntry));
        autoconnectNextGameSessionInQueue();
    });
}

// Fills what live sessions, tutorials and replays have in common. The values are read from the
// configuration while the entry is built, so an entry already waiting in the queue keeps the ones
// it was given.
void TGameClient::fillSessionSettings(orvan::game::TGameSessionMetaInfo& metaInfo) const
{
    // Each entry gets its own configuration object, so the tutorial and the live session queued
    // behind it do not share one.
    auto pQueueConfiguration = std::make_shared<orvan::protocol::TProtocolMessageQueueConfiguration>();
    pQueueConfiguration->gameserverMessageDelay = m_pConfig->simulatedGameserverLag();
    pQueueConfiguration->gameclientMessageDelay = m_pConfig->simulatedGameclientLag();
    metaInfo.queueConfiguration = pQueueConfiguration;
    metaInfo.maximumNumberOfEffects = static_cast<std::int32_t>(m_pConfig->maximumNumberOfEffects());
    metaInfo.millisecondsForAmbientLightChange = m_pConfig->millisecondsForAmbientLightChange();
    metaInfo.maxChatBacklogLength = static_cast<std::int32_t>(m_pConfig->maxChatBacklogLength());
}

// Returns the entries in the order they must run, and the live session is always the last. A
// character without m_Tutorial gives just the live entry. With m_Tutorial and a catalogue of three
// dumps the result is two entries, the tutorial from the first dump and then the live session; the
// other two dumps are not used.
std::vector<std::shared_ptr<orvan::game::TGameSessionMetaInfo>>
TGameClient::buildGameSessionQueueEntries(const orvan::authentication::TLoginCredentials& credentials,
                                          const orvan::authentication::TCharacterLoginData& character)
{
    auto pMetaInfo = std::make_shared<orvan::game::TGameserverGameSessionMetaInfo>();
    fillSessionSettings(*pMetaInfo);
    auto pMovementConfiguration = std::make_shared<orvan::game::TPlayerMovementIntentHandlerConfiguration>();
    pMovementConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext =
        static_cast<::shared::TMilliseconds>(m_pConfig->maxMillisecondsToFinishCurrentMovementBeforeSendNext());
    pMovementConfiguration->minPercentageOfCurrentMovementBeforeSendNext =
        m_pConfig->minPercentageOfCurrentMovementBeforeSendNext();
    pMetaInfo->movementIntentConfiguration = pMovementConfiguration;
    pMetaInfo->loginRequestData.m_Credentials = credentials;
    pMetaInfo->loginRequestData.m_Character = character;
    // Without an asset manager the login request carries an empty checksum.
    pMetaInfo->loginRequestData.m_AssetChecksum = m_pAssetManager ? m_pAssetManager->assetsDigest() : QString();
    // An invalid configured key comes back empty, and the session then
    // refuses to initialise: the login stays off rather than using a key
    // nobody configured.
    pMetaInfo->loginPublicKey = orvan::authentication::loginPublicKeyModulus(*m_pConfig);
    pMetaInfo->pCrashHandler = &::shared::TCrashHandler::instance();
    // The reaction controller's "server reached" flag is cleared when the
    // new session is handed to it, before that session can report anything.

    std::vector<std::shared_ptr<orvan::game::TGameSessionMetaInfo>> entries;
    if (character.m_Tutorial) {
        // The tutorial plays the catalogue's first dump before the live
        // session; an empty catalogue skips it.
        orvan::sessiondump::TSessiondumpCatalog catalog;
        // A catalogue that could not be read arrives here as empty bytes. fromJson does not throw
        // on them but returns a null document.
        catalog.parse(QJsonDocument::fromJson(readTutorialCatalog()));
        if (catalog.entries().empty()) {
            qCWarning(lcGameClient) << "The tutorial catalogue is empty: the tutorial is skipped.";
        } else {
            // The entry is a reference into the local catalogue, so it may be used only while the
            // catalogue is in scope.
            const orvan::sessiondump::TSessiondumpCatalogEntry& entry = catalog.entries().front();
            auto pTutorial = std::make_shared<orvan::game::TTutorialSessiondumpGameSessionMetaInfo>();
            fillSessionSettings(*pTutorial);
            pTutorial->sessiondumpUrl = entry.url;
            pTutorial->hintsUrl = entry.hintsUrl;
            // The field is 32 bits wide and unsigned: sizes from 0 to 4294967295 keep their value.
            pTutorial->sessiondumpSize = static_cast<std::uint32_t>(entry.fileSize);
            pTutorial->duration = entry.duration;
            pTutorial->replayKind = orvan::game::TSessiondumpGameSessionMetaInfo::tutorialReplayKind;
            pTutorial->characterName = character.m_CharacterName;
            pTutorial->male = character.m_IsMale;
            // The address and the session key belong to the progress reports and are set for
            // tutorials only; startSessiondumpReplay fills the same two fields when a replay is of
            // the tutorial kind.
            pTutorial->progressServiceUrl = m_pConfig->tutorialProgressWebServiceUrl();
            pTutorial->clientSessionId = credentials.m_SessionKey;
            pTutorial->filled = true;
            entries.push_back(pTutorial);
        }
    }
    entries.push_back(pMetaInfo);
    return entries;
}

// Starts the entry at the head of the queue, and does nothing when the queue is empty. It is
// called for a fresh choice, after a session has ended, after a tutorial that could not be set up
// and for a replay, so it must not assume that no session is current.
void TGameClient::autoconnectNextGameSessionInQueue()
{
    if (m_GameSessionQueue.empty())
        return;
    std::shared_ptr<orvan::game::TGameSessionMetaInfo> pMetaInfo = m_GameSessionQueue.front();
    // The entry leaves the queue before it is started. If its start fails or its session ends, the
    // next call takes the entry behind it and does not try the same one again.
    m_GameSessionQueue.pop_front();

    // The tutorial's meta info derives from the replay's, so this one cast catches both kinds;
    // connectSessiondumpGameSession tells them apart.
    if (std::dynamic_pointer_cast<orvan::game::TSessiondumpGameSessionMetaInfo>(pMetaInfo)) {
        connectSessiondumpGameSession(pMetaInfo);
        return;
    }
    auto pLiveMetaInfo = std::dynamic_pointer_cast<orvan::game::TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pLiveMetaInfo) {
        // Both replay kinds were opened above; any other kind is dropped.
        qCWarning(lcGameClient) << "A queued session of an unknown kind was dropped.";
        return;
    }

    // The previous session is given up before the new one is created. If the set-up below fails,
    // no old session is left for the abort to end.
    setCurrentGameSession(nullptr);
    const orvan::authentication::TCharacterLoginData& character = pLiveMetaInfo->loginRequestData.m_Character;
    // Set before the session is initialised, so that a crash during the set-up is already reported
    // with the character and world. The names come from the queue entry, not from the login flow.
    setCharacterAnnotations(character.m_CharacterName, character.m_WorldName);
    // The item price storage learns the world name in gameSessionServices.

    std::shared_ptr<orvan::game::IGameSession> pSession = createGameserverGameSession();
    // initialize reports a refusal by throwing, for example when the login key is empty. The catch
    // keeps the exception from passing into the callers, which could then not bring the character
    // list back.
    try {
        pSession->initialize(pMetaInfo);
    } catch (const std::exception& exception) {
        // A half-built session is dropped; the player gets the character
        // list back instead of a connecting dialog that never ends.
        qCCritical(lcGameClient) << "The game session could not be set up:" << exception.what();
        pSession.reset();
        onAbortConnectClientToGameserver();
        return;
    }
    // The session becomes the current one only after initialize has succeeded, so the rest of the
    // client does not get to see a half-built one.
    setCurrentGameSession(pSession);

    using orvan::game::IGameSession;
    // The signals are connected before connectToGameserver runs, so that advice or an error sent
    // early in the connection is not lost. The connections belong to this session object and go
    // with it.
    connect(pSession.get(), &IGameSession::startTargetSelection, this, &TGameClient::onStartTargetSelection);
    connect(pSession.get(), &IGameSession::showCharacterSelectionDialog, this,
            &TGameClient::onShowCharacterSelectionDialogRequested);
    connect(pSession.get(), &IGameSession::gameLoginAdviceMessage, this, &TGameClient::onGameSessionLoginAdvice);
    connect(pSession.get(), &IGameSession::gameLoginErrorMessage, this, &TGameClient::onGameSessionLoginError);
    // The storage outlives the sessions, so this connection would otherwise pile up: two starts
    // without a disconnect between them would call the slot twice for one change.
    // Qt::UniqueConnection keeps it at one, and onGameSessionDisconnected cuts it again.
    if (m_pKeyboardStatusStorage)
        connect(m_pKeyboardStatusStorage.get(), &orvan::input::TKeyboardStatusStorage::changed, this,
                &TGameClient::onKeyboardStatusStorageChanged, Qt::UniqueConnection);

    // connectToGameserver is not part of the common session interface, hence the cast. A session
    // of another type skips the call and is still started below.
    if (auto pLiveSession = std::dynamic_pointer_cast<orvan::game::TGameserverGameSession>(pSession))
        pLiveSession->connectToGameserver();
    pSession->onStarted();
}

// Runs when the connection stands, which is earlier than the login's success: the web login flow
// has done its part and is stopped, and the frame-rate logger and the options upload learn whom
// they work for.
void TGameClient::onGameSessionConnected()
{
    ::shared::runLoggingExceptions(lcGameClient, "Reacting to the game-server connection", [this] {
        if (m_pAuthenticationProcessController)
            m_pAuthenticationProcessController->stopLoginProcess();
        if (m_pFPSDropsLogger) {
            // The login data is read before the mutex is taken, so the lock covers just the logger
            // call and the frame slot waits as briefly as possible.
            const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
            const QString characterName = characters.empty() ? QString() : characters.front().m_CharacterName;
            const QString worldName = characters.empty() ? QString() : characters.front().m_WorldName;
            // The render thread's frame slot feeds the logger under the mutex.
            QMutexLocker locker(&m_Mutex);
            m_pFPSDropsLogger->setCharacter(characterName, worldName);
        }
        if (m_pClientOptionsUploader) {
            // The e-mail address is the only part of the login that leaves:
            // password, session key, token and code stay here.
            m_pClientOptionsUploader->upload(loginCredentials().m_EMailAddress, m_pClientOptions->toCompressedBase64());
        }
    });
}

void TGameClient::onGameSessionLoginSuccessful()
{
    ::shared::runLoggingExceptions(lcGameClient, "Reacting to the game-server login", [this] {
        updateWindowTitleExtension();
        updateCrashReportCharacterAnnotations();
    });
}

// Both sets and clears the title. With a session and a character the property gets the character's
// name, otherwise an empty string. Because it looks at m_pCurrentGameSession, it has to be called
// after the session was set or dropped.
void TGameClient::updateWindowTitleExtension()
{
    // Without a placeholder item there is nothing that could carry the title.
    if (m_pPlaceholderItem == nullptr)
        return;
    const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
    const QString extension =
        m_pCurrentGameSession && !characters.empty() ? characters.front().m_CharacterName : QString();
    m_pPlaceholderItem->setProperty(windowTitleExtensionProperty, extension);
}

// Brings the crash annotations in line with the current session. Like the title update, it must
// follow the change of m_pCurrentGameSession; called before it, it would set the old character
// again instead of removing it.
void TGameClient::updateCrashReportCharacterAnnotations()
{
    const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
    if (m_pCurrentGameSession && !characters.empty()) {
        setCharacterAnnotations(characters.front().m_CharacterName, characters.front().m_WorldName);
        return;
    }
    ::shared::TCrashHandler& crashHandler = ::shared::TCrashHandler::instance();
    // More is removed than the branch above sets: position and world addresses also describe the
    // ended session and would mislead in a report about a crash at the character list.
    for (const char* key :
         {orvan::shared::crashAnnotationCharacter, orvan::shared::crashAnnotationServer,
          orvan::shared::crashAnnotationPosition, orvan::shared::crashAnnotationUnprotectedWorldAddress,
          orvan::shared::crashAnnotationProtectedWorldAddress})
        crashHandler.removeAnnotation(QString::fromLatin1(key));
}

void TGameClient::onGameSessionLoginAdvice(QString LoginAdvice)
{
    ::shared::runLoggingExceptions(lcGameClient, "Showing the login advice", [this, &LoginAdvice] {
        if (m_pLoginAdviceMessageDialog)
            m_pLoginAdviceMessageDialog->showMessage(qtTrId("login_advice_dialog_caption"), LoginAdvice,
                                                     TMessageDialogButton::okButtons());
    });
}

void TGameClient::onGameSessionLoginError(QString LoginError)
{
    // The reaction controller shows the text.
    Q_UNUSED(LoginError)
    ::shared::runLoggingExceptions(lcGameClient, "Reacting to a login error", [this] {
        if (m_pConnectingMessageDialog)
            m_pConnectingMessageDialog->close();
    });
}

// Runs when the player's own creature is known and turns the connecting state into the visible
// game. The pointer is weak, so the creature may be gone already; then the hotkey set and the
// position logging are left out, but the game screen is still shown.
void TGameClient::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<orvan::creatures::TCreature> pPlayer)
{
    ::shared::runLoggingExceptions(lcGameClient, "Reacting to the player's creature", [this, &pPlayer] {
        // The window has its final size now: each sidebar makes its
        // contents fit.
        if (m_GameWindowUi.pSidebarManager) {
            for (const auto& entry : m_GameWindowUi.pSidebarManager->sidebars())
                emit entry.second->checkBounds();
        }
        if (std::shared_ptr<orvan::creatures::TCreature> pCreature = pPlayer.lock()) {
            // The action goes straight to the internal router and is not published with
            // publishGameAction. The set is looked up by the creature's display name.
            getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
                std::make_shared<orvan::input::TGameActionTryToSwitchHotkeySet>(pCreature->displayName(), false));
            // The connection is made anew for each player creature and ends when the creature or
            // the logger is destroyed. Being queued, it delivers positions through the event loop
            // and not inside the creature's own update.
            if (m_pFPSDropsLogger)
                connect(pCreature.get(), &orvan::creatures::TCreature::positionWasUpdated, m_pFPSDropsLogger.get(),
                        &orvan::game::FPSDropsLogger::setPlayerPosition, Qt::QueuedConnection);
        }
        // The screen switches on the next turn of the event loop, after the work above and
        // whatever emitted this signal have finished. The connecting dialog closes in the same
        // step, so it stays up until the game screen replaces it.
        QTimer::singleShot(0, this, [this] {
            ::shared::runLoggingExceptions(lcGameClient, "Switching to the game screen", [this] {
                if (m_pConnectingMessageDialog)
                    m_pConnectingMessageDialog->close();
                if (m_pGameWindowController)
                    m_pGameWindowController->showGameScreen();
            });
        });
    });
}

void TGameClient::onStartTargetSelection()
{
    ::shared::runLoggingExceptions(lcGameClient, "Starting a target selection", [this] {
        // The controller is looked up in the QML root context by its registered name. A missing
        // property yields an invalid variant and so a null pointer, which qobject_cast passes on;
        // one check below therefore covers a missing engine, a missing property and an object of
        // another type.
        QObject* pObject = m_pQmlEngine == nullptr
                               ? nullptr
                               : m_pQmlEngine->rootContext()
                                     ->contextProperty(QString::fromLatin1(
                                         orvan::gamewindow::TTargetSelectionController::rootContextName))
                                     .value<QObject*>();
        auto* pController = qobject_cast<orvan::gamewindow::TTargetSelectionController*>(pObject);
        if (pController == nullptr) {
            qCWarning(lcGameClient) << "No target selection controller: the selection does not start.";
            return;
        }
        // The cross-hair, the buttons held now and the application filter.
        pController->startTargetSelection();
    });
}

// The single place where the end of a session is handled. It either goes on with the queue, for
// example from the tutorial to the live session, or returns the client to the state without a
// session and then starts a requested reconnection.
void TGameClient::onGameSessionDisconnected()
{
    ::shared::runLoggingExceptions(lcGameClient, "Reacting to the end of a game session", [this] {
        // Makes the call harmless without a session. onAbortConnectClientToGameserver relies on
        // this, since it calls here whether or not a session was set up.
        if (!m_pCurrentGameSession)
            return;
        orvan::gamewindow::endDialogSession();
        // Only the per-session keyboard connection is cut: the delayed check
        // is connected once for the client's life, and cutting it here would
        // lose it for every later session.
        if (m_pKeyboardStatusStorage)
            disconnect(m_pKeyboardStatusStorage.get(), &orvan::input::TKeyboardStatusStorage::changed, this,
                       &TGameClient::onKeyboardStatusStorageChanged);
        // Modifications of spells belong to the session that ended. They are cleared before the
        // queue is looked at, so the next session does not start with them either.
        if (m_pSpellInfoStorage)
            m_pSpellInfoStorage->clearSpellModifications();

        // With another entry waiting, the title, the crash annotations and the exit question are
        // left alone: the next session takes over directly, and the player is not back at the
        // character list.
        if (!m_GameSessionQueue.empty()) {
            autoconnectNextGameSessionInQueue();
            return;
        }
        // The session has to go first, because the two updates after it read m_pCurrentGameSession
        // to decide between setting and clearing.
        setCurrentGameSession(nullptr);
        updateWindowTitleExtension();
        updateCrashReportCharacterAnnotations();
        // This must stay ahead of the block below, which resets the reconnect flag. The method
        // reads that flag, and with it already cleared it would close the exit question although
        // another session follows.
        closeExitQuestionWithoutNextSession();
        if (m_DialogsUi.session.pDisconnectReaction && m_DialogsUi.session.pDisconnectReaction->reconnectRequested()) {
            // The flag is used up before the login starts. Left set, it would make the next end of
            // a session log in again without anyone having asked for it.
            m_DialogsUi.session.pDisconnectReaction->setReconnectRequested(false);
            connectClientToGameserverWithExistingCredentials();
        }
    });
}

void TGameClient::closeExitQuestionWithoutNextSession()
{
    // The exit question asks about a running game. Between two attempts of
    // the same login it waits for the next session; once no session follows,
    // its logout has nothing left to log out, and the player is back at the
    // character list or the start screen, where a close needs no question.
    const orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        m_DialogsUi.session.pDisconnectReaction.get();
    // Either flag is enough to keep the question open: one stands for a requested logout and new
    // login, the other for a login that is still waiting. Without a reaction controller no session
    // can follow, and the question closes.
    const bool nextSessionFollows = pReaction && (pReaction->reconnectRequested() || pReaction->loginAgainPending());
    if (!nextSessionFollows && m_pExitConfirmationMessageDialog)
        m_pExitConfirmationMessageDialog->close();
}

// Gives up a login attempt. It is the slot of the connecting dialog's cancel button and also the
// way out when no character is chosen or the live session cannot be set up, so it has to work with
// and without a current session.
void TGameClient::onAbortConnectClientToGameserver()
{
    ::shared::runLoggingExceptions(lcGameClient, "Aborting the connection", [this] {
        // Cleared before onGameSessionDisconnected is called, which would otherwise take the flag
        // as a wish to reconnect and start the very login that is being aborted.
        if (m_DialogsUi.session.pDisconnectReaction)
            m_DialogsUi.session.pDisconnectReaction->setReconnectRequested(false);
        // Without a session the disconnect reaction closes nothing, and the
        // dialog would stay over the character list.
        if (m_pConnectingMessageDialog)
            m_pConnectingMessageDialog->close();
        // The session is ended first and the character list shown after it, so the login flow does
        // not return while the old session is still current.
        onGameSessionDisconnected();
        returnLoginFlowToCharacterSelection();
    });
}

// Moves only the login flow; the current session and the queue are not touched here. Both the
// session's own request and the accept button of the return-to-list dialog arrive at this slot.
void TGameClient::onShowCharacterSelectionDialogRequested()
{
    ::shared::runLoggingExceptions(lcGameClient, "Returning to the character list",
                                   [this] { returnLoginFlowToCharacterSelection(); });
}

// Serves the start screen's login form and the account creation, whose accountCreated signal logs
// the new account in through the same slot.
void TGameClient::onRequestLoginWithCredentials(QString EMailAddress, QString Password)
{
    ::shared::runLoggingExceptions(lcGameClient, "Starting the login", [this, &EMailAddress, &Password] {
        if (m_pAuthenticationProcessController)
            m_pAuthenticationProcessController->startLoginWithCredentials(EMailAddress, Password);
    });
}

void TGameClient::onRequestCreateAccount()
{
    ::shared::runLoggingExceptions(lcGameClient, "Opening the account creation", [this] {
        if (!m_pCreateAccountDialogController)
            return;
        // The check comes before the dialog opens, so that the player gets a readable reason
        // instead of a dialog whose pages cannot run.
        if (!webPagesCanRunInThisProcess()) {
            qCWarning(lcGameClient) << "The account creation's challenge pages cannot run as root with the web engine's"
                                       " sandbox on; run the client as a normal user, or set"
                                       " QTWEBENGINE_DISABLE_SANDBOX=1 to run them without it.";
            if (m_pLoginAdviceMessageDialog)
                m_pLoginAdviceMessageDialog->showMessage(
                    qtTrId("warning"), qtTrId("create_account_unavailable_as_root"), TMessageDialogButton::okButtons());
            return;
        }
        m_pCreateAccountDialogController->showDialog();
    });
}

// The replay counterpart to the live start in autoconnectNextGameSessionInQueue. It prefers the
// tutorial type, sets the session up and makes it current, with no server connection to open.
void TGameClient::connectSessiondumpGameSession(const std::shared_ptr<orvan::game::TGameSessionMetaInfo>& pMetaInfo)
{
    // A replay's connection error is no lost link: no reconnection follows.
    if (m_DialogsUi.session.pDisconnectReaction)
        m_DialogsUi.session.pDisconnectReaction->setReconnectAttempts(10);
    const bool tutorial =
        std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo) != nullptr;
    std::shared_ptr<orvan::game::IGameSession> pSession =
        tutorial ? createTutorialSessiondumpGameSession() : createSessiondumpGameSession();
    try {
        pSession->initialize(pMetaInfo);
    } catch (const std::exception& exception) {
        // Only a tutorial moves on to the next entry. A plain replay that fails ends here, and the
        // current session stays as it was because setCurrentGameSession has not been reached.
        qCCritical(lcGameClient) << "The replay session could not be set up:" << exception.what();
        // A tutorial that cannot be set up is skipped: the character still
        // enters the world with the session queued after it.
        if (tutorial)
            autoconnectNextGameSessionInQueue();
        return;
    }
    // No connecting dialog and none of the live session's connections.
    setCurrentGameSession(pSession);
    // Called last, once the session is initialised and current, in the same order as for a live
    // session.
    pSession->onStarted();
}

// Collects what every kind of session is built with; all three create methods pass the result to
// the constructor. Although const, it has an effect: it switches the shared price storage to the
// chosen character's world, so that is done before the session exists. Without a character the
// storage keeps its previous world.
orvan::game::TGameSessionServices TGameClient::gameSessionServices() const
{
    // The sound controller is empty while the client has no sound. The
    // prices are those of the world the character logs into.
    if (m_pItemPriceStorage) {
        const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
        if (!characters.empty())
            m_pItemPriceStorage->setCurrentWorld(characters.front().m_WorldName);
    }
    orvan::game::TGameSessionServices services;
    services.pItemPriceStorage = m_pItemPriceStorage;
    services.pFileSystemHelper = m_pOrvanFileSystemHelper;
    services.pAppearancesManager = getAppearancesManager();
    services.pAppearanceInstanceFactory = getAppearanceInstanceFactory();
    services.pClientOptions = m_pClientOptions;
    services.pClipboardHelper = m_pOrvanClipboardHelper;
    services.pUrlTools = m_pOrvanUrlTools;
    services.pClock = m_pClockService;
    services.pSoundController = m_pSoundController;
    services.pKeyboardShortcutHandler = m_pKeyboardShortcutHandler;
    // This and the next one are handed over as bare pointers from members the client holds, so
    // both storages must live longer than any session built with them.
    services.pSpellInfoStorage = m_pSpellInfoStorage.get();
    services.pPassiveAbilityInfoStorage = m_pPassiveAbilityInfoStorage.get();
    return services;
}

std::shared_ptr<orvan::game::IGameSession> TGameClient::createTutorialSessiondumpGameSession()
{
    return std::make_shared<orvan::game::TTutorialSessiondumpGameSession>(gameSessionServices());
}

// Returns the catalogue as compact JSON, or empty bytes when there is no file helper or the
// reading throws. The exception must not escape: it would leave onConnectClientToGameserver before
// the live session is queued, and a broken tutorial file would then keep the character out of the
// world.
QByteArray TGameClient::readTutorialCatalog() const
{
    if (!m_pOrvanFileSystemHelper)
        return {};
    try {
        return m_pOrvanFileSystemHelper->readTutorialCatalogue().toJson(QJsonDocument::Compact);
    } catch (const std::exception& exception) {
        qCWarning(lcGameClient) << "Reading the tutorial catalogue failed:" << exception.what();
        return {};
    }
}

std::shared_ptr<orvan::game::IGameSession> TGameClient::createSessiondumpGameSession()
{
    return std::make_shared<orvan::game::TSessiondumpGameSession>(gameSessionServices());
}

// Turns a replay action into a queue entry and starts it through the same path as a login, so that
// sessions have one way to begin. The replay kind decides the meta info's type, and this type
// later decides which session class is created.
void TGameClient::startSessiondumpReplay(const orvan::input::TGameActionSessiondumpStart& action)
{
    // Replay kind 1 plays as the tutorial: hints, overlay and progress
    // reports, for the character of the login flow when there is one.
    std::shared_ptr<orvan::game::TSessiondumpGameSessionMetaInfo> pMetaInfo;
    if (action.getReplayKind() == orvan::game::TSessiondumpGameSessionMetaInfo::tutorialReplayKind) {
        auto pTutorial = std::make_shared<orvan::game::TTutorialSessiondumpGameSessionMetaInfo>();
        const std::vector<orvan::authentication::TCharacterLoginData> characters = characterLoginData();
        // A replay may be started before any login. The name and the sex then keep the defaults of
        // the meta info.
        if (!characters.empty()) {
            pTutorial->characterName = characters.front().m_CharacterName;
            pTutorial->male = characters.front().m_IsMale;
        }
        pTutorial->progressServiceUrl = m_pConfig->tutorialProgressWebServiceUrl();
        pTutorial->clientSessionId = loginCredentials().m_SessionKey;
        pMetaInfo = pTutorial;
    } else {
        pMetaInfo = std::make_shared<orvan::game::TSessiondumpGameSessionMetaInfo>();
    }
    // From here on both kinds are treated alike through the base type. For a tutorial, the fields
    // set above remain as they are.
    fillSessionSettings(*pMetaInfo);
    pMetaInfo->sessiondumpUrl = action.getSessiondumpUrl();
    pMetaInfo->hintsUrl = action.getHintsUrl();
    pMetaInfo->sessiondumpSize = action.getSessiondumpSize();
    pMetaInfo->duration = action.getDuration();
    pMetaInfo->replayKind = action.getReplayKind();
    pMetaInfo->characterId = action.getCharacterId();
    pMetaInfo->filled = true;
    // A replay replaces whatever was waiting. If a live session were still queued,
    // onGameSessionDisconnected would start it when the replay ends.
    m_GameSessionQueue.clear();
    m_GameSessionQueue.push_back(pMetaInfo);
    autoconnectNextGameSessionInQueue();
}

std::shared_ptr<orvan::game::IGameSession> TGameClient::createGameserverGameSession()
{
    return std::make_shared<orvan::game::TGameserverGameSession>(gameSessionServices());
}

// Before the window has created the login flow this gives empty credentials, so callers need no
// check of their own.
orvan::authentication::TLoginCredentials TGameClient::loginCredentials() const
{
    return m_pAuthenticationProcessController ? m_pAuthenticationProcessController->loginCredentials()
                                              : orvan::authentication::TLoginCredentials();
}

// Returns an empty list without a login flow. Callers must test for empty before they use front(),
// which is undefined on an empty vector.
std::vector<orvan::authentication::TCharacterLoginData> TGameClient::characterLoginData() const
{
    return m_pAuthenticationProcessController ? m_pAuthenticationProcessController->characterLoginData()
                                              : std::vector<orvan::authentication::TCharacterLoginData>();
}

void TGameClient::returnLoginFlowToCharacterSelection()
{
    if (!m_pAuthenticationProcessController)
        return;
    // A login still in progress is stopped before the list comes back, so that it cannot go on
    // behind the character list.
    if (m_pAuthenticationProcessController->isRunning())
        m_pAuthenticationProcessController->stopLoginProcess();
    m_pAuthenticationProcessController->returnToCharacterSelection();
}

} // namespace orvan::client
