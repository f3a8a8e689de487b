/*
 * Adds hints to the replay and lets them decide how far it may run. initialize sets up the plain
 * replay, blocks in a nested event loop until the hints document is there, and then joins the
 * hints processor and the tutorial's action handler to the internal router. Each replayStep gives
 * the player the next hint's time as its stop time, works through hints that are due and resumes
 * play when none is left. Tutorial mode is switched on in onStarted and off by shutdown, a
 * disconnect or a loading error, with m_bTutorialModeOn keeping the switch-off from being
 * published twice.
 */
#include "gamesession/tutorialsessiondumpgamesession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gamelogging.h"
#include "game/tutorialsessiondumpgamesessionmetainfo.h"
#include "gameactionhandlers/effectgameactionhandler.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "instances/outfitappearanceinstance.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "sessiondump/sessiondumpplayer.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/logging/secretredaction.h"
#include "shared/webrequest/webreplyguard.h"
#include "tutorial/sessiondumphints.h"
#include "tutorial/sessiondumphintsprocessor.h"
#include "tutorial/tutorialprogressuploader.h"
#include "tutorial/tutorialsessiondumpgameactionhandler.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <limits>
#include <stdexcept>

namespace orvan::game {

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession()
{
    if (m_pHintsReply)
        m_pHintsReply->abort();
}

void TTutorialSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    const auto pTutorialMetaInfo = std::dynamic_pointer_cast<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!pTutorialMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    // The base casts the same pointer to its own meta information type, so the object has to pass
    // both checks.
    TSessiondumpGameSession::initialize(pMetaInfo);
    // Must follow the base's initialize, which copies the id from the meta information and would
    // overwrite the 0. With 0, onStarted loads no character configuration.
    setCharacterId(0);
    m_pTutorialMetaInfo = pTutorialMetaInfo;

    // The dump's player exists now; the hints come before anything reads them.
    m_pHints = fetchHints(pTutorialMetaInfo->hintsUrl);

    connect(getProtocolMessageQueue().get(), &protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage, this,
            [this] { onPlayerDataBasicReceived(); });
    connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);
    // A loading error drops the session without disconnected(): tutorial
    // mode must end there too, or the overlay goes on swallowing input.
    connect(this, &IGameSession::connectionError, this, [this] { leaveTutorialMode(); });

    const auto pRouter = getGameActionRouter()->getInternalRouter();
    m_pHintsProcessor = std::make_shared<tutorial::TSessiondumpHintsProcessor>(m_pHints);
    // Qt calls slots in the order they were connected, so for each published action the player
    // comes first, from the base's initialize, then this processor, then the tutorial's action
    // handler.
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pHintsProcessor.get(),
            &tutorial::TSessiondumpHintsProcessor::handleGameAction);
    connect(m_pHintsProcessor.get(), &tutorial::TSessiondumpHintsProcessor::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);

    m_pProgressUploader = std::make_shared<tutorial::TTutorialProgressUploader>(
        pTutorialMetaInfo->progressServiceUrl, pTutorialMetaInfo->clientSessionId, pTutorialMetaInfo->characterName,
        nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>());
    m_pTutorialGameActionHandler = std::make_shared<tutorial::TTutorialSessiondumpGameActionHandler>(
        m_pProgressUploader, pTutorialMetaInfo->characterName);
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pTutorialGameActionHandler.get(),
            &tutorial::TTutorialSessiondumpGameActionHandler::handleGameAction);
    connect(m_pTutorialGameActionHandler.get(), &tutorial::TTutorialSessiondumpGameActionHandler::publishGameAction,
            pRouter.get(), &TInternalGameActionRouter::handleGameActionInternal);
}

std::shared_ptr<tutorial::TSessiondumpHints> TTutorialSessiondumpGameSession::fetchHints(const QUrl& url)
{
    QNetworkAccessManager manager;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QNetworkReply* pReply = manager.get(QNetworkRequest(url));
    ::shared::guardWebReply(pReply, ::shared::EWebRequestKind::Service);
    // Kept in a member while the wait lasts, so that shutdown, called from inside the nested loop,
    // can abort the request.
    m_pHintsReply = pReply;
    bool timedOut = false;
    connect(pReply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Aborting makes the reply emit finished, which quits the loop. The flag tells this case from
    // other failures afterwards.
    connect(&timeout, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        pReply->abort();
    });
    if (!m_bShutDown) {
        timeout.start(m_HintsTimeout);
        // A reply that has already finished would not emit finished again, and the loop would then
        // wait for the timeout. User input is held back during the wait, while timers and network
        // events still run.
        if (pReply->isRunning())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    m_pHintsReply.clear();
    const QByteArray body = ::shared::readFinishedWebReply(pReply);
    const bool failed = ::shared::webReplyError(pReply) != QNetworkReply::NoError;
    const QString errorText = ::shared::webReplyErrorText(pReply);
    pReply->deleteLater();
    // Tested first, because an abort by shutdown or by the timeout also appears as a reply error.
    // Any other failure is only logged here; the body still goes to the hints document, whose
    // constructor judges it.
    if (m_bShutDown)
        throw std::runtime_error("The tutorial was ended while its hints were fetched");
    if (timedOut)
        throw std::runtime_error("The tutorial hints did not arrive in time");
    if (failed)
        qCWarning(lcGameSession) << "Fetching the tutorial hints from" << ::shared::addressForLog(url)
                                 << "failed:" << errorText;
    return std::make_shared<tutorial::TSessiondumpHints>(QJsonDocument::fromJson(body));
}

// Called from within the base's initialize, when the effect storage exists but the player and the
// hints do not.
void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    m_pEffectGameActionHandler =
        std::make_shared<effects::TEffectGameActionHandler>(getEffectStorage(), getAppearanceInstanceFactory());
    connect(getGameActionRouter()->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal,
            m_pEffectGameActionHandler.get(), &effects::TEffectGameActionHandler::handleGameAction);
}

void TTutorialSessiondumpGameSession::onStarted()
{
    TSessiondumpGameSession::onStarted();
    // Set before publishing, so that an end of the session set off by this action still finds the
    // mode on and switches it off.
    m_bTutorialModeOn = true;
    publish(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(true));
}

void TTutorialSessiondumpGameSession::shutdown()
{
    // Set before the abort, so that fetchHints, once its loop returns, reports the shutdown and
    // not a failed download.
    m_bShutDown = true;
    if (m_pHintsReply)
        m_pHintsReply->abort();
    leaveTutorialMode();
    TSessiondumpGameSession::shutdown();
}

void TTutorialSessiondumpGameSession::publish(const std::shared_ptr<input::IGameAction>& pGameAction)
{
    getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pGameAction);
}

void TTutorialSessiondumpGameSession::leaveTutorialMode()
{
    try {
        if (!m_bTutorialModeOn)
            return;
        // Cleared before publishing, so a nested call made in response returns at once.
        m_bTutorialModeOn = false;
        publish(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(false));
    } catch (const std::exception& e) {
        qCCritical(lcGameSession) << "Leaving tutorial mode failed:" << e.what();
    }
}

// With the next hint at 5000 and progress at 4990, the step sets the stop time to 5000, plays and
// processes. Once progress reaches 5000 the hint is due: its actions are published, and if it
// stays unprocessed, play is not called and the replay is held. Later steps try the same hint
// again.
void TTutorialSessiondumpGameSession::replayStep()
{
    try {
        const auto pPlayer = sessiondumpPlayer();
        // Steps can arrive while initialize still waits for the hints, before the processor
        // exists; they run as plain replay steps.
        if (!pPlayer || !m_pHintsProcessor)
            return TSessiondumpGameSession::replayStep();
        auto pHint = m_pHintsProcessor->currentHint();
        // Without a further hint the stop time is the largest value, so it sets no practical
        // limit.
        pPlayer->setStopTime(pHint ? pHint->timestamp() : std::numeric_limits<qint64>::max());
        const qint64 now = pPlayer->getProgress();
        if (pHint && pHint->timestamp() <= now) {
            emit pPlayer->paused();
            m_pHintsProcessor->selectCurrentHint();
            // The progress is read once, before the loop. At 5000, hints at 5000, 5000 and 8000
            // give two passes if the first two are processed, and the third waits for a later
            // step.
            while ((pHint = m_pHintsProcessor->currentHint()) && pHint->timestamp() <= now) {
                for (const auto& pAction : pHint->process())
                    emit m_pHintsProcessor->publishGameAction(pAction);
                // Asked for again because the published actions reach other handlers and may have
                // changed the current hint. One that is not yet processed ends the loop.
                const auto pCurrent = m_pHintsProcessor->currentHint();
                if (!pCurrent || !pCurrent->isProcessed())
                    break;
                m_pHintsProcessor->selectCurrentHint();
            }
        }
        pHint = m_pHintsProcessor->currentHint();
        if (!pHint || pHint->timestamp() > now)
            pPlayer->play();
        // Runs in a held step too, after the stop time and play state have been settled.
        pPlayer->processSessiondump();
    } catch (const std::exception& e) {
        qCCritical(lcGameSession) << "A tutorial replay step failed:" << e.what();
    }
}

// Replaces the recorded character's name with the one from the meta information, and its outfit if
// the hints supply one. It runs at every such message, so a replay from the start dresses the
// character again.
void TTutorialSessiondumpGameSession::onPlayerDataBasicReceived()
{
    try {
        const auto pCreature = getCreatureStorage() ? getCreatureStorage()->player() : nullptr;
        if (!pCreature || !m_pTutorialMetaInfo || !m_pHints)
            return;
        pCreature->setName(m_pTutorialMetaInfo->characterName);
        if (auto pOutfit = m_pHints->outfitInstance(m_pTutorialMetaInfo->male, getAppearanceInstanceFactory()))
            pCreature->setOutfitInstance(std::move(pOutfit));
    } catch (const std::exception& e) {
        qCCritical(lcGameSession) << "Dressing the tutorial's character failed:" << e.what();
    }
}

void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    // The end of the dump ends the tutorial: this signal also reaches onDisconnected, which leaves
    // tutorial mode.
    emit disconnected();
}

void TTutorialSessiondumpGameSession::onDisconnected()
{
    leaveTutorialMode();
}

} // namespace orvan::game
