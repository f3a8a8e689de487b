/*
 * Runs a whole session on replay time. The public constructor wraps the client's clock in a
 * progress clock and gives that to the base, so that components and frames read the same time.
 * initialize builds the components and then the player, whose signals feed the message queue, the
 * storage resets and the end of the replay. onStarted begins loading and needs initialize first,
 * since it uses the player and the meta information unchecked. From then on tick and prepared
 * frames arm one single-shot timer, whose timeout runs replayStep.
 */
#include "gamesession/sessiondumpgamesession.h"

#include "game/characterconfigurationmanager.h"
#include "game/gamelogging.h"
#include "game/sessiondumpgamesessionmetainfo.h"
#include "gamesession/nextframeupdater.h"

#include "appearances/appearancesmanager.h"
#include "chatsession/chatchannelstorage.h"
#include "container/containerstorage.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "sessiondump/sessiondumpasyncloader.h"
#include "sessiondump/sessiondumpplayer.h"
#include "sessiondump/sessiondumpprogressclockservice.h"

#include <exception>
#include <stdexcept>

namespace orvan::game {

namespace {

// What the replay adds to the clock of a reset so that every running
// animation and timed effect completes.
constexpr ::shared::TMilliseconds resetLeap = 60000;

// Works on its own copy of the services, so the caller's record keeps the client's clock.
TGameSessionServices withClock(TGameSessionServices services, std::shared_ptr<::shared::IClockService> pClock)
{
    services.pClock = std::move(pClock);
    return services;
}

} // namespace

// Delegates because the base needs the progress clock in its constructor, before any member of
// this class exists.
TSessiondumpGameSession::TSessiondumpGameSession(const TGameSessionServices& services)
    : TSessiondumpGameSession(std::make_shared<sessiondump::TSessiondumpProgressClockService>(services.pClock),
                              services)
{
}

// The base is constructed before the members, so it gets a copy of the pointer first and the
// member may then take it by move.
TSessiondumpGameSession::TSessiondumpGameSession(
    std::shared_ptr<sessiondump::TSessiondumpProgressClockService> pProgressClock, const TGameSessionServices& services)
    // Every component the base makes reads the replayed time.
    : TGameSessionBase(withClock(services, pProgressClock))
    , m_pProgressClock(std::move(pProgressClock))
{
    recordMadeRow(ESessionRowList::Constructor, "TSessiondumpProgressClockService");
}

TSessiondumpGameSession::~TSessiondumpGameSession()
{
    // Both are ended before the members and the base are destroyed, so that no late timeout or
    // player signal calls into a session that is partly gone.
    m_TickTimer.stop();
    m_Connections.disconnectAll();
}

void TSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    const auto pSessiondumpMetaInfo = std::dynamic_pointer_cast<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    // Checked before the base is initialized, so a wrong type throws with nothing built.
    if (!pSessiondumpMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    TGameSessionBase::initialize(pMetaInfo);
    m_pSessiondumpMetaInfo = pSessiondumpMetaInfo;
    m_CharacterId = pSessiondumpMetaInfo->characterId;

    // The base's wiring of the queue to the handlers needs only the storages
    // and the handlers; no request connection is made, so a request during
    // a replay goes nowhere.
    createStorages();
    createProtocolMessageHandlers();
    connectSignals();
    createRenderProviders();
    createSoundProviders();
    // A virtual call: the tutorial adds its effect handler here, which needs the storages made
    // above.
    createGameActionHandlers();
    connectGameActionRouting();

    // Comes after the other parts because it connects the player to the message queue and the
    // action router.
    createSessiondumpPlayer(pSessiondumpMetaInfo);

    // A zero interval runs the step on the next pass of the event loop. As the timer is
    // single-shot, each step has to be asked for again.
    m_TickTimer.setInterval(0);
    m_TickTimer.setSingleShot(true);
    m_Connections.add(connect(&m_TickTimer, &QTimer::timeout, this, [this] { replayStep(); }));
}

void TSessiondumpGameSession::createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    using sessiondump::TSessiondumpPlayer;
    const auto pLoader = std::make_shared<sessiondump::TSessiondumpAsyncLoader>(
        pMetaInfo->sessiondumpUrl, getAppearancesManager()->getSpecialAppearancesForProtocolParsing());
    m_pPlayer = std::make_shared<TSessiondumpPlayer>(pLoader, progressClockService());
    recordMadeRow(ESessionRowList::Constructor, "TSessiondumpPlayer");

    m_Connections.add(
        connect(m_pPlayer.get(), &TSessiondumpPlayer::finished, this, &TSessiondumpGameSession::onSessiondumpFinished));
    const std::shared_ptr<protocol::TProtocolMessageQueue> pQueue = getProtocolMessageQueue();
    // The queue is the context object, so Qt drops the connection when the queue dies and the raw
    // pointer is not used after that. Capturing the shared pointer instead would let the
    // connection keep the queue alive.
    m_Connections.add(connect(m_pPlayer.get(), &TSessiondumpPlayer::gameserverMessageAvailable, pQueue.get(),
                              [pQueue = pQueue.get()](const orvan::protobuf::TGameserverMessagePointer& pMessage) {
                                  pQueue->enqueueGameserverMessage(pMessage);
                              }));
    m_Connections.add(connect(m_pPlayer.get(), &TSessiondumpPlayer::requestResetOfStorages, this,
                              &TSessiondumpGameSession::onRequestResetOfStorages));
    m_Connections.add(
        connect(m_pPlayer.get(), &TSessiondumpPlayer::sessiondumpLoadingError, this, &IGameSession::connectionError));
    // The loaded duration follows the preprocessing; the first packet record
    // is the one seek point, from which a backwards skip replays.
    m_Connections.add(connect(m_pPlayer.get(), &TSessiondumpPlayer::preprocessingMessageAvailable, this,
                              [this](const sessiondump::TSessiondumpPacketInfo& packet,
                                     const sessiondump::TSessiondumpMessageInfo&, const std::function<QByteArray()>&) {
                                  onPreprocessedMessage(packet.timestamp, packet.headerPosition);
                              }));

    const auto pRouter = getGameActionRouter()->getInternalRouter();
    // Player and router are joined in both directions. These two connections are not in
    // m_Connections; they end when either object is destroyed.
    connect(pRouter.get(), &TInternalGameActionRouter::publishGameActionInternal, m_pPlayer.get(),
            &TSessiondumpPlayer::handleGameAction);
    connect(m_pPlayer.get(), &TSessiondumpPlayer::publishGameAction, pRouter.get(),
            &TInternalGameActionRouter::handleGameActionInternal);
}

// The first packet registers the seek point at time 0, whatever its own timestamp; later ones only
// move the loaded duration. Packets at 0, 40 and 90 leave one seek point and a loaded duration of
// 90. The first position must fit in 32 bits.
void TSessiondumpGameSession::onPreprocessedMessage(quint64 packetTime, quint64 packetPosition)
{
    if (!m_SeekPointRegistered) {
        m_SeekPointRegistered = true;
        m_pPlayer->addSeekPoint(0, static_cast<quint32>(packetPosition));
    }
    m_pPlayer->setLoadedDuration(static_cast<qint64>(packetTime));
}

void TSessiondumpGameSession::onStarted()
{
    const auto pConfiguration = getCharacterConfigurationManager();
    if (pConfiguration) {
        // Saves the current configuration before another character's is loaded over it. A
        // character id of 0 skips the load.
        pConfiguration->saveConfiguration();
        if (m_CharacterId != 0)
            pConfiguration->loadConfigurationForCharacter(m_CharacterId);
    }
    // The container windows close those whose container the storage no
    // longer holds.
    getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
        std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::SessiondumpSessionStarted));
    m_pPlayer->loadSessiondump();
    // The full duration comes from the meta information, while the loaded duration grows packet by
    // packet during preprocessing.
    m_pPlayer->setDuration(m_pSessiondumpMetaInfo->duration);
    emit connected();
}

void TSessiondumpGameSession::shutdown()
{
    m_pProgressClock->pause();
}

void TSessiondumpGameSession::tick()
{
    startTickTimer();
}

void TSessiondumpGameSession::startTickTimer()
{
    // A pending step is left alone, so several ticks and frames before the next timeout lead to
    // one step.
    if (!m_TickTimer.isActive())
        m_TickTimer.start();
}

void TSessiondumpGameSession::replayStep()
{
    if (m_pPlayer)
        m_pPlayer->processSessiondump();
}

std::shared_ptr<::shared::IClockService> TSessiondumpGameSession::getClockService() const
{
    return m_pProgressClock;
}

std::shared_ptr<sessiondump::TSessiondumpProgressClockService> TSessiondumpGameSession::progressClockService() const
{
    return m_pProgressClock;
}

std::shared_ptr<sessiondump::TSessiondumpPlayer> TSessiondumpGameSession::sessiondumpPlayer() const
{
    return m_pPlayer;
}

// The timestamp passed in is ignored in favour of the replay clock, on which the components run.
// Each frame also asks for a replay step, so the replay does not depend on the tick alone.
void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds&)
{
    // Nothing runs before the replay clock has been set.
    if (!m_pPlayer || !m_pPlayer->isMetadataLoaded())
        return;
    TGameSessionBase::onPrepareNextFrameToRender(m_pProgressClock->getMilliseconds());
    startTickTimer();
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    try {
        // The leap is only passed to the updater; the clock itself does not move. With the clock
        // at 5000, timed components are updated to 65000.
        const ::shared::TMilliseconds leapTo = getClockService()->getMilliseconds() + resetLeap;
        if (const auto pUpdater = getNextFrameUpdater())
            pUpdater->updateToNextFrame(leapTo);
        if (const auto pContainers = getContainerStorage())
            pContainers->removeAllContainers();
        if (const auto pChannels = getChatChannelStorage())
            pChannels->clearAllChannels();
    } catch (const std::exception& error) {
        // Caught here because exceptions must not pass through Qt's signal delivery. A failing
        // step skips the ones after it.
        qCCritical(lcGameSession) << "Resetting the replayed storages failed:" << error.what();
    }
}

// A plain replay takes no action at its end; the tutorial overrides this to end its session.
void TSessiondumpGameSession::onSessiondumpFinished()
{
}

} // namespace orvan::game
