/*
 * Builds the team finder's objects for one session and links them to the session's message queue.
 * The steps pass their results on through TTeamFinderSessionParts, so their order matters: the
 * storage first, then the handler that works on it, then the connections and the list. Making and
 * connecting both go through the session's row log, each under its own row list.
 */
#include "teamfinder/teamfindersessionparts.h"

#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace orvan::teamfinder {

void makeTeamFinderStorages(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder, game::TSessionRowLog& log)
{
    // The table is static and so shared by all sessions; its functions capture nothing and get the
    // session's parts as arguments.
    static const game::TPartsRow<game::TSessionParts, TTeamFinderSessionParts> rows[] = {
        {"TTeamFinderStorage",
         [](game::TSessionParts& s, TTeamFinderSessionParts& a) {
             a.m_pTeamFinderStorage = std::make_shared<TTeamFinderStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, teamFinder);
}

void makeTeamFinderProtocolMessageHandlers(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTeamFinderSessionParts> rows[] = {
        {"TTeamFinderProtocolMessageHandler",
         [](game::TSessionParts& s, TTeamFinderSessionParts& a) {
             // The handler can't work without a storage. The row then reports false and the
             // handler stays null, which connectTeamFinderMessages and setTeamFinderWhiteBlacklist
             // answer by doing nothing.
             if (!a.m_pTeamFinderStorage)
                 return false;
             a.m_pTeamFinderProtocolMessageHandler =
                 std::make_shared<TTeamFinderProtocolMessageHandler>(a.m_pTeamFinderStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, teamFinder);
}

void connectTeamFinderMessages(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                               game::TSessionRowLog& log)
{
    // Without a handler there is no receiver, so no route is made or recorded.
    if (!teamFinder.m_pTeamFinderProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTeamFinderRoutes(queue, teamFinder.m_pTeamFinderProtocolMessageHandler.get(), record);
}

void connectTeamFinderRequests(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                               game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTeamFinderRequests(*parts.m_pProtocolMessageQueue,
                                                teamFinder.m_pTeamFinderProtocolMessageHandler.get(), record);
}

void setTeamFinderWhiteBlacklist(game::TSessionParts& parts, TTeamFinderSessionParts& teamFinder,
                                 const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    // The list isn't kept here: a call before the handler exists has no effect later, so the
    // handler must be made first.
    if (teamFinder.m_pTeamFinderProtocolMessageHandler)
        teamFinder.m_pTeamFinderProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
}

} // namespace orvan::teamfinder
