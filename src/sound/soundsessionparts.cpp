#include "sound/soundsessionparts.h"

#include "effects/soundstorage.h"
#include "protobuf/protocol/gameserver_effects.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "renderer/worldmaprenderprovider.h"
#include "sound/soundcontroller.h"
#include "sound/soundcontrollerambienceobjectsound.h"

namespace orvan::sound {

// Delayed sounds (a missile's impact) wait the configured delay, or
// 100 ms in a client without sound.
void makeSoundStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TSoundStorage",
         [](game::TSessionParts& s) {
             const std::int64_t delay = s.m_pSoundController
                                            ? s.m_pSoundController->configuration().settings().distanceAttackImpactDelay
                                            : 100;
             s.m_pSoundStorage = std::make_shared<sound::TSoundStorage>(delay);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeSoundProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TSoundProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pSoundProtocolMessageHandler =
                 std::make_shared<sound::TSoundProtocolMessageHandler>(s.m_pSoundController);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeSoundProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TObjectSoundController",
         [](game::TSessionParts& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pObjectSoundController = std::make_shared<sound::TObjectSoundController>(
                 s.m_pWorldMapRenderProvider, s.m_pSoundController->metadata());
             return true;
         }},
        {"TGameSessionSoundProvider",
         [](game::TSessionParts& s) {
             if (!s.m_pSoundController)
                 return false;
             s.m_pSoundProvider = std::make_shared<sound::TGameSessionSoundProvider>(s.m_pSoundStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::SoundProviders, parts, rows);
}

void connectSoundMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectSoundRoutes(queue, parts.m_pSoundProtocolMessageHandler.get(), record);
}

} // namespace orvan::sound
