// Imbuing's part of a game session: its two storages, its protocol handler,
// the handler's message routes and its requests.
#pragma once

#include "game/sessionparts.h"

namespace orvan::imbuing {

// The dialog's and the tracker's storages.
void makeImbuingStorages(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler, over both storages.
void makeImbuingProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectImbuingMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: the four imbuing requests.
void connectImbuingRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::imbuing
