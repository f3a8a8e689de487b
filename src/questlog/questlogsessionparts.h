// The quest log's part of a game session: its storage, which is also the
// character part "questtracking", its protocol and game-action handlers,
// their message routes, requests and game-action routing.
#pragma once

#include "game/sessionparts.h"

namespace orvan::questlog {

class TQuestLogGameActionHandler;
class TQuestLogProtocolMessageHandler;
class TQuestLogStorage;

// The quest log's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TQuestLogSessionParts
{
    std::shared_ptr<TQuestLogStorage> m_pQuestLogStorage;
    std::shared_ptr<TQuestLogProtocolMessageHandler> m_pQuestLogProtocolMessageHandler;
    std::shared_ptr<TQuestLogGameActionHandler> m_pQuestLogGameActionHandler;
};

// Before the session's constructor rows, whose quest log row makes the
// storage through this.
void installQuestLogStorageFactory(game::TSessionParts& parts, TQuestLogSessionParts& questLog);
// The protocol handler, once the storage exists.
void makeQuestLogProtocolMessageHandlers(game::TSessionParts& parts, TQuestLogSessionParts& questLog,
                                         game::TSessionRowLog& log);
// The game-action handler.
void makeQuestLogGameActionHandlers(game::TSessionParts& parts, TQuestLogSessionParts& questLog,
                                    game::TSessionRowLog& log);
// The protocol handler's received kinds.
void connectQuestLogMessages(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log);
// A live session's step: the quest log, quest line and tracking requests.
void connectQuestLogRequests(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log);
// The game-action handler receives the session's game actions.
void routeQuestLogGameActions(game::TSessionParts& parts, TQuestLogSessionParts& questLog, game::TSessionRowLog& log);

} // namespace orvan::questlog
