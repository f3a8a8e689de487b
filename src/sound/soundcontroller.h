// The hub of the sound area: owns the music, ambience-stream, ambience-object
// and combat controllers, drives them each frame, and turns server triggers,
// sound-trigger game actions, the session's positional effects and object
// counts into sound.
#pragma once

#include "protobuf/protocol/gameserver_effects.pb.h"
#include "shared/qtconnection/qtconnectionmanager.h"
#include "sound/soundcontrollerambienceobjectsound.h"
#include "sound/soundcontrollerambiencestream.h"
#include "sound/soundcontrollermusic.h"

#include <QHash>
#include <QTimer>

#include <memory>

namespace orvan::creatures {
class TCreature;
}
namespace orvan::game {
class IGameSession;
}
namespace orvan::input {
class IGameAction;
}

namespace orvan::sound {

// Links a game session to its positional sounds. The session hands it out, and TSoundController
// listens to it and fetches the sounds from the storage.
class TGameSessionSoundProvider : public QObject
{
    Q_OBJECT

public:
    explicit TGameSessionSoundProvider(std::shared_ptr<TSoundStorage> pStorage);
    ~TGameSessionSoundProvider() override;

    // May be null, when the provider was built without a storage.
    const std::shared_ptr<TSoundStorage>& getSoundStorage() const { return m_pStorage; }

signals:
    // Carries no sounds itself; a listener collects them from getSoundStorage() and may do so
    // later, once for several signals.
    void soundsToPlayChanged();

private slots:
    void onSoundsToPlayChanged();

private:
    std::shared_ptr<TSoundStorage> m_pStorage;
    ::shared::TQtConnectionManager m_Connections;
};

// Works for one session at a time. It needs updateWithTimestamp called regularly and
// setGameSession called at each change of session, including null at the end.
class TSoundController : public TSoundControllerBase
{
    Q_OBJECT

public:
    TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadata, std::shared_ptr<TSoundManager> pSoundManager,
                     std::weak_ptr<TSoundPlayerManager> pPlayerManager,
                     std::shared_ptr<TSoundConfiguration> pConfiguration);
    ~TSoundController() override;

    void updateWithTimestamp(::shared::TMilliseconds now) override;
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    void handleSoundTrigger(const protobuf::protocol::GameserverMessageSoundTrigger& message);

    // These references stay valid as long as the controller lives: the four objects are created in
    // the constructor and never replaced.
    TSoundControllerMusic& music() { return *m_pMusic; }
    TSoundControllerAmbienceStream& ambienceStream() { return *m_pAmbienceStream; }
    TSoundControllerAmbienceObjectSound& ambienceObjectSound() { return *m_pAmbienceObjectSound; }
    TSoundControllerCombatSound& combatSound() { return *m_pCombatSound; }

public slots:
    void handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);
    void onAmbienceObjectStreamCountChanged(orvan::sound::TSoundEffectID SoundEffectID, size_t Count,
                                            orvan::worldmap::TWorldMapExtentX NearestDistance);
    void onQueuedSoundsTimerTriggered();

private slots:
    void onEffectSoundsChanged();
    void deferredPlayChangedEffectSounds();
    // Also called directly by setGameSession when the creature is already known.
    void connectToPlayerPositionWasUpdated();
    void onPlayerPositionChanged(orvan::worldmap::TWorldMapCoordinate position);
    void onPlayerDataChanged();

private:
    ::shared::TQtConnectionManager m_Connections;
    // Held strongly, so the session and the player creature live at least until setGameSession is
    // called again.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<creatures::TCreature> m_pPlayerCreature;
    std::shared_ptr<TSoundControllerMusic> m_pMusic;
    std::shared_ptr<TSoundControllerAmbienceStream> m_pAmbienceStream;
    std::shared_ptr<TSoundControllerAmbienceObjectSound> m_pAmbienceObjectSound;
    std::shared_ptr<TSoundControllerCombatSound> m_pCombatSound;
    QTimer m_EffectSoundsTimer;
    // Interface sounds waiting for m_QueuedSoundsTimer, keyed by sound id, so each id plays at
    // most once per run.
    QHash<TSoundEffectID, TSingleShotSoundRequest> m_QueuedSounds;
    QTimer m_QueuedSoundsTimer;
};

// Receives server messages as a slot and keeps exceptions from reaching the sender of the signal.
class TSoundProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController);
    ~TSoundProtocolMessageHandler() override;

public slots:
    void handleSoundTriggerMessage(orvan::protobuf::protocol::GameserverMessageSoundTrigger SoundTriggerMessage);

private:
    // Shared ownership, so the controller outlives this handler's last message.
    std::shared_ptr<TSoundController> m_pSoundController;
};

} // namespace orvan::sound
