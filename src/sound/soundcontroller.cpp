/*
 * Receives triggers from the server, from game actions and from the game session, and passes each
 * to the music, ambience or combat controller. Server triggers act at once, while positional
 * effects and interface sounds wait for a zero-interval timer, so that a burst of them is handled
 * in one go when control returns to the event loop. The session connections are gathered in one
 * manager, so setGameSession can cut them together before it wires the next session. The entry
 * points that play or stop sounds on behalf of Qt signals catch standard exceptions and log them,
 * since Qt does not support exceptions leaving a slot.
 */
#include "sound/soundcontroller.h"

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"

#include <QDebug>

#include <exception>

namespace orvan::sound {

namespace {
// Compared with the action's type before the dynamic_cast in handleGameAction, so other actions
// are turned away cheaply.
constexpr qint32 soundTriggerGameAction = 298;
}

// A null storage is accepted. No change is relayed then, and deferredPlayChangedEffectSounds
// checks for the missing storage.
TGameSessionSoundProvider::TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
    if (m_pStorage)
        m_Connections.add(connect(m_pStorage.get(), &TSoundStorage::soundsToPlayChanged, this,
                                  &TGameSessionSoundProvider::soundsToPlayChanged));
}

TGameSessionSoundProvider::~TGameSessionSoundProvider() = default;

void TGameSessionSoundProvider::onSoundsToPlayChanged()
{
    emit soundsToPlayChanged();
}

// The base class and the four controllers share the same collaborators, so the pointers are copied
// here; moving one of them would leave the later initializers with a null pointer.
TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadata,
                                   std::shared_ptr<TSoundManager> pSoundManager,
                                   std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                                   std::shared_ptr<TSoundConfiguration> pConfiguration)
    : TSoundControllerBase(pMetadata, pSoundManager, pPlayerManager, pConfiguration)
    , m_pMusic(std::make_shared<TSoundControllerMusic>(pMetadata, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceStream(
          std::make_shared<TSoundControllerAmbienceStream>(pMetadata, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceObjectSound(std::make_shared<TSoundControllerAmbienceObjectSound>(pMetadata, pSoundManager,
                                                                                   pPlayerManager, pConfiguration))
    , m_pCombatSound(
          std::make_shared<TSoundControllerCombatSound>(pMetadata, pSoundManager, pPlayerManager, pConfiguration))
{
    // Single shot with interval 0 means that a started timer fires once, after the current event
    // has been handled. Everything that arrives before then joins the same run.
    m_EffectSoundsTimer.setSingleShot(true);
    m_EffectSoundsTimer.setInterval(0);
    m_QueuedSoundsTimer.setSingleShot(true);
    m_QueuedSoundsTimer.setInterval(0);
    connect(&m_EffectSoundsTimer, &QTimer::timeout, this, &TSoundController::deferredPlayChangedEffectSounds);
    connect(&m_QueuedSoundsTimer, &QTimer::timeout, this, &TSoundController::onQueuedSoundsTimerTriggered);
}

TSoundController::~TSoundController() = default;

// The base class and all four controllers get the same timestamp, so fades and delays in one frame
// are measured against one clock value.
void TSoundController::updateWithTimestamp(::shared::TMilliseconds now)
{
    TSoundControllerBase::updateWithTimestamp(now);
    m_pMusic->updateWithTimestamp(now);
    m_pAmbienceStream->updateWithTimestamp(now);
    m_pAmbienceObjectSound->updateWithTimestamp(now);
    m_pCombatSound->updateWithTimestamp(now);
}

// Can be called repeatedly, and with null to end a session. Parts of the session that are missing
// are skipped rather than treated as errors.
void TSoundController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A replaced session no longer reaches the controller: its creature or
    // object counts must not arrive for the next one.
    m_Connections.disconnectAll();
    m_pPlayerCreature.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        // Without a session nobody fights: music a fight held back may come again.
        onPlayerDataChanged();
        return;
    }
    if (const auto pProvider = m_pGameSession->getGameSessionSoundProvider())
        m_Connections.add(connect(pProvider.get(), &TGameSessionSoundProvider::soundsToPlayChanged, this,
                                  &TSoundController::onEffectSoundsChanged));
    // The locked pointer is stored, so the creature stays alive until the next call of this
    // method, even if the session lets go of it earlier.
    m_pPlayerCreature = m_pGameSession->getPlayerCreature().lock();
    if (m_pPlayerCreature) {
        // The creature is known already: follow its position at once. The
        // session's other steps still follow, so that a session set after
        // its login gets its player data and object counts too.
        connectToPlayerPositionWasUpdated();
    } else {
        // The creature is not there yet, as before login, so the wiring waits for the signal. The
        // weak pointer may have expired by then; connectToPlayerPositionWasUpdated does nothing
        // for null.
        m_Connections.add(connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                  [this](std::weak_ptr<creatures::TCreature> pPlayer) {
                                      m_pPlayerCreature = pPlayer.lock();
                                      connectToPlayerPositionWasUpdated();
                                  }));
    }
    if (const auto pPlayerData = m_pGameSession->getPlayerData())
        m_Connections.add(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                  &TSoundController::onPlayerDataChanged));
    if (const auto pObjects = m_pGameSession->getObjectSoundController())
        m_Connections.add(connect(pObjects.get(), &TObjectSoundController::ambienceObjectStreamCountChanged, this,
                                  &TSoundController::onAmbienceObjectStreamCountChanged));
    // Takes over the fight state now, because the signal connected above reports only later
    // changes.
    onPlayerDataChanged();
}

void TSoundController::connectToPlayerPositionWasUpdated()
{
    // Queued, so the position is handled from the event loop and not inside the creature's own
    // update. The argument type must therefore be known to Qt's meta-type system.
    if (m_pPlayerCreature)
        m_Connections.add(connect(m_pPlayerCreature.get(), &creatures::TCreature::positionWasUpdated, this,
                                  &TSoundController::onPlayerPositionChanged, Qt::QueuedConnection));
}

void TSoundController::onPlayerPositionChanged(orvan::worldmap::TWorldMapCoordinate position)
{
    // A position already queued can still be delivered after its connection was cut; with no
    // creature set it is dropped.
    if (m_pPlayerCreature)
        m_pCombatSound->setPlayerPosition(position);
}

// Missing session or missing player data counts as not fighting. The music controller is told the
// state before updateMusic runs, so that the update works with the new value.
void TSoundController::onPlayerDataChanged()
{
    bool fighting = false;
    if (m_pGameSession)
        if (const auto pPlayerData = m_pGameSession->getPlayerData())
            fighting = pPlayerData->isFighting();
    m_pMusic->setPlayerInFight(fighting);
    // Only music of type MusicTypeMusic is stopped, and only when the battle volume is 0. With the
    // default of 100 in the settings record, a fight stops nothing here.
    if (fighting && m_pMusic->currentMusic() && m_pMusic->currentMusic()->musicType == MusicTypeMusic &&
        m_pConfiguration->settings().musicVolumeWithBattlesign == 0)
        m_pMusic->stopMusic(false);
    m_pMusic->updateMusic();
}

// Ten changes within one event start the timer once and lead to one playEffectSounds call.
void TSoundController::onEffectSoundsChanged()
{
    if (!m_EffectSoundsTimer.isActive())
        m_EffectSoundsTimer.start();
}

void TSoundController::deferredPlayChangedEffectSounds()
{
    try {
        // The session is looked up again when the timer fires, because it may have been replaced
        // or cleared since the timer was started.
        if (!m_pGameSession)
            return;
        const auto pProvider = m_pGameSession->getGameSessionSoundProvider();
        if (!pProvider || !pProvider->getSoundStorage())
            return;
        m_pCombatSound->playEffectSounds(pProvider->getSoundStorage()->takeSoundsToPlay());
    } catch (const std::exception& error) {
        qWarning() << "Playing the positional sound effects failed:" << error.what();
    }
}

void TSoundController::onAmbienceObjectStreamCountChanged(TSoundEffectID SoundEffectID, size_t Count,
                                                          worldmap::TWorldMapExtentX NearestDistance)
{
    m_pAmbienceObjectSound->ambienceObjectStreamCountChanged(SoundEffectID, Count, NearestDistance);
}

void TSoundController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction || pGameAction->type() != soundTriggerGameAction)
            return;
        const auto* pTrigger = dynamic_cast<const input::TGameActionSoundTrigger*>(pGameAction.get());
        if (!pTrigger)
            return;
        // The data is a variant: a window state is handled and returns, and the rest is read as a
        // numeric sound. std::get throws for any other alternative, which the catch below turns
        // into a warning.
        const TSoundTriggerData data = pTrigger->getData();
        if (const auto* pState = std::get_if<TGameWindowState>(&data)) {
            m_pMusic->setGameWindowState(pState->showsStartScreen);
            m_pAmbienceStream->setGameWindowState(pState->showsStartScreen);
            m_pAmbienceObjectSound->setGameWindowState(pState->showsStartScreen);
            // Entering the start screen silences ambience and single shots. Music is only told of
            // the new state and decides for itself.
            if (pState->showsStartScreen) {
                m_pAmbienceStream->stopAmbienceStream(true);
                m_pAmbienceObjectSound->stopAllAmbienceObjectSounds();
                m_pCombatSound->cutOffSingleShotPlayers();
            }
            return;
        }
        const auto& numeric = std::get<TNumericSound>(data);
        const TSingleShotSoundRequest request = createSingleShotRequest(numeric);
        // Keeps one request per sound id, the loudest one. Volumes of 40 and then 70 leave the 70,
        // while 70 and then 40, or two equal ones, leave the first.
        const auto found = m_QueuedSounds.find(request.soundId);
        if (found == m_QueuedSounds.end())
            m_QueuedSounds.insert(request.soundId, request);
        else if (effectiveVolume(request) > effectiveVolume(*found))
            *found = request;
        if (!m_QueuedSoundsTimer.isActive())
            m_QueuedSoundsTimer.start();
    } catch (const std::exception& error) {
        qWarning() << "Handling a sound-trigger game action failed:" << error.what();
    }
}

void TSoundController::onQueuedSoundsTimerTriggered()
{
    try {
        // Requests with id 0 have no sound to play and are skipped. A returned token is moved into
        // keepSingleShotPlayer, which takes over holding the player.
        for (const auto& request : qAsConst(m_QueuedSounds))
            if (request.soundId != 0)
                if (auto token = playSingleShotSound(request))
                    keepSingleShotPlayer(std::move(*token));
    } catch (const std::exception& error) {
        qWarning() << "Playing the queued interface sounds failed:" << error.what();
    }
    // Outside the try block, so the queue is emptied after a failure too and the same batch is not
    // played again on the next run.
    m_QueuedSounds.clear();
}

// Each kind reads its id only when the message carries the matching sound field, and uses 0
// otherwise. Exceptions are not caught here but in TSoundProtocolMessageHandler.
void TSoundController::handleSoundTrigger(const protobuf::protocol::GameserverMessageSoundTrigger& message)
{
    using protobuf::protocol::GameserverMessageSoundTrigger;
    // A kind outside the enumeration arrives unset; its default would read
    // as an ambience stream and fade the playing one out.
    if (!message.has_trigger_type()) {
        qDebug() << "A SoundTrigger of an unknown kind is ignored";
        return;
    }
    switch (message.trigger_type()) {
    case protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM: {
        const auto id = message.sound_case() == GameserverMessageSoundTrigger::kAmbienceStreamId
                            ? static_cast<TSoundEffectID>(message.ambience_stream_id())
                            : TSoundEffectID(0);
        auto& stream = *m_pAmbienceStream;
        // A repeated trigger for the stream that is already playing changes nothing, so the loop
        // is not restarted.
        if (stream.currentStream().id == id && stream.loopPlayer() && stream.loopPlayer()->isPlaying())
            return;
        // startAmbienceStream takes no id, so the requested one has to be set before it. Id 0 asks
        // for silence and stops the stream.
        stream.setRequestedStreamId(id);
        if (id != 0)
            stream.startAmbienceStream(true);
        else
            stream.stopAmbienceStream(false);
        return;
    }
    case protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE:
        m_pMusic->setCurrentMusicTemplate(message.sound_case() == GameserverMessageSoundTrigger::kMusicTemplateId
                                              ? static_cast<TSoundEffectID>(message.music_template_id())
                                              : TSoundEffectID(0));
        return;
    case protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND: {
        const auto id = message.sound_case() == GameserverMessageSoundTrigger::kNumericSoundId
                            ? static_cast<TSoundEffectID>(message.numeric_sound_id())
                            : TSoundEffectID(0);
        // Played at once, without the queue of the interface sounds, so two triggers with the same
        // id are not merged into one.
        const TSingleShotSoundRequest request = createSingleShotRequest({id, nullptr, 0});
        if (request.soundId != 0)
            if (auto token = playSingleShotSound(request))
                keepSingleShotPlayer(std::move(*token));
        return;
    }
    default:
        return;
    }
}

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController)
    : m_pSoundController(std::move(pSoundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(
    orvan::protobuf::protocol::GameserverMessageSoundTrigger SoundTriggerMessage)
{
    try {
        // Without a controller the message is dropped silently.
        if (m_pSoundController)
            m_pSoundController->handleSoundTrigger(SoundTriggerMessage);
    } catch (const std::exception& error) {
        qWarning() << "Handling a sound trigger failed:" << error.what();
    }
}

} // namespace orvan::sound
