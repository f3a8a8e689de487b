/*
 * Fills the sound's share of a session from small tables of rows, each a name and a function that
 * makes one part and returns whether it did. The parts build on one another through the two
 * structs passed along: the providers take the storage made before them, and the message routes
 * take the handler. The storages must therefore come before the providers, and the handlers before
 * the connections.
 */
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
void makeSoundStorages(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log)
{
    // The row functions capture nothing and get their session as arguments, so one static table
    // serves every call.
    static const game::TPartsRow<game::TSessionParts, TSoundSessionParts> rows[] = {
        {"TSoundStorage",
         [](game::TSessionParts& s, TSoundSessionParts& a) {
             const std::int64_t delay = a.m_pSoundController
                                            ? a.m_pSoundController->configuration().settings().distanceAttackImpactDelay
                                            : 100;
             // This goes into the common parts and needs no controller, so the row returns true
             // either way.
             s.m_pSoundStorage = std::make_shared<sound::TSoundStorage>(delay);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, sound);
}

void makeSoundProtocolMessageHandlers(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TSoundSessionParts> rows[] = {
        {"TSoundProtocolMessageHandler",
         [](game::TSessionParts& s, TSoundSessionParts& a) {
             // Without a controller the handler pointer keeps its value, and false reports that
             // nothing was made.
             if (!a.m_pSoundController)
                 return false;
             a.m_pSoundProtocolMessageHandler =
                 std::make_shared<sound::TSoundProtocolMessageHandler>(a.m_pSoundController);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, sound);
}

void makeSoundProviders(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TSoundSessionParts> rows[] = {
        {"TObjectSoundController",
         [](game::TSessionParts& s, TSoundSessionParts& a) {
             if (!a.m_pSoundController)
                 return false;
             // The map provider is passed as it stands now, so it must be set before this row
             // runs.
             a.m_pObjectSoundController = std::make_shared<sound::TObjectSoundController>(
                 s.m_pWorldMapRenderProvider, a.m_pSoundController->metadata());
             return true;
         }},
        {"TGameSessionSoundProvider",
         [](game::TSessionParts& s, TSoundSessionParts& a) {
             // The controller is only a condition here; the provider itself is built from the
             // storage alone.
             if (!a.m_pSoundController)
                 return false;
             a.m_pSoundProvider = std::make_shared<sound::TGameSessionSoundProvider>(s.m_pSoundStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::SoundProviders, rows, parts, sound);
}

void connectSoundMessages(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The routes get a plain pointer, so ownership of the handler stays with the sound parts.
    protocol::routes::connectSoundRoutes(queue, sound.m_pSoundProtocolMessageHandler.get(), record);
}

} // namespace orvan::sound
