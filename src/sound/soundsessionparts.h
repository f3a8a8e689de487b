// The sound's part of a game session: the sound storage always; the sound
// handler and the providers only for a client with a sound controller.
#pragma once

#include "game/sessionparts.h"

namespace orvan::sound {

class TGameSessionSoundProvider;
class TObjectSoundController;
class TSoundController;
class TSoundProtocolMessageHandler;

// The sound's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TSoundSessionParts
{
    std::shared_ptr<TSoundController> m_pSoundController;
    std::shared_ptr<TObjectSoundController> m_pObjectSoundController;
    std::shared_ptr<TGameSessionSoundProvider> m_pSoundProvider;
    std::shared_ptr<TSoundProtocolMessageHandler> m_pSoundProtocolMessageHandler;
};

// The sound storage.
void makeSoundStorages(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log);
// The sound handler.
void makeSoundProtocolMessageHandlers(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log);
// The object sounds and the session's sound provider.
void makeSoundProviders(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log);
// The sound handler's received kind, when it exists.
void connectSoundMessages(game::TSessionParts& parts, TSoundSessionParts& sound, game::TSessionRowLog& log);

} // namespace orvan::sound
