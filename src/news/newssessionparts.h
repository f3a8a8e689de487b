// The news's part of a game session: its protocol handler, the handler's
// message routes and the MarkGameNewsAsRead request. The news storage is
// the client's; the news dialog hands it to the handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::news {

void makeNewsProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log);
// ShowGameNews and LoginSuccess.
void connectNewsMessages(game::TSessionParts& parts, game::TSessionRowLog& log);
// A live session's step: MarkGameNewsAsRead.
void connectNewsRequests(game::TSessionParts& parts, game::TSessionRowLog& log);

} // namespace orvan::news
