// The sound's part of a game session: the sound storage always; the sound
// handler and the providers only for a client with a sound controller.
#pragma once

#include "game/sessionparts.h"

namespace orvan::sound {

// The sound storage.
void makeSoundStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The sound handler.
void makeSoundProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The object sounds and the session's sound provider.
void makeSoundProviders(game::TSessionParts& parts, game::TSessionRowLog& log);
// The sound handler's received kind, when it exists.
void connectSoundMessages(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::sound
