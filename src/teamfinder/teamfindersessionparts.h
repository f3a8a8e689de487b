// The team finder's part of a game session: its storage and protocol
// handler, their message routes and requests, and the hand-over of the
// chat's white/black list.
#pragma once

#include "game/sessionparts.h"

namespace orvan::chat {
class TWhiteBlacklist;
}

namespace orvan::teamfinder {

class TTeamFinderProtocolMessageHandler;
class TTeamFinderStorage;

// The team finder's components of one session, which the functions below
// make, connect and route; the session keeps one, and releases it before
// the common parts.
struct TTeamFinderSessionParts
{
    std::shared_ptr<TTeamFinderStorage> m_pTeamFinderStorage;
    std::shared_ptr<TTeamFinderProtocolMessageHandler> m_pTeamFinderProtocolMessageHandler;
};

void makeTeamFinderStorages(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder, game::TSessionRowLog& log);
void makeTeamFinderProtocolMessageHandlers(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                                           game::TSessionRowLog& log);
void connectTeamFinderMessages(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                               game::TSessionRowLog& log);
// A live session's step: the assemble and join requests.
void connectTeamFinderRequests(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                               game::TSessionRowLog& log);
// The session's hand-over of the list its applicants are checked against.
void setTeamFinderWhiteBlacklist(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                                 const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist);

} // namespace orvan::teamfinder
