// The news's part of a game session: its protocol handler, the handler's
// message routes and the MarkGameNewsAsRead request. The news storage is
// the client's; the news dialog hands it to the handler.
#pragma once

#include "game/sessionparts.h"

namespace orvan::news {

class TNewsProtocolMessageHandler;

// The news' components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TNewsSessionParts
{
    std::shared_ptr<TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
};

void makeNewsProtocolMessageHandlers(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log);
// ShowGameNews and LoginSuccess.
void connectNewsMessages(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log);
// A live session's step: MarkGameNewsAsRead.
void connectNewsRequests(game::TSessionParts& parts, TNewsSessionParts& news, game::TSessionRowLog& log);

} // namespace orvan::news
