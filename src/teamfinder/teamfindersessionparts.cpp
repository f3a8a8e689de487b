#include "teamfinder/teamfindersessionparts.h"

#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfinderstorage.h"

namespace orvan::teamfinder {

void makeTeamFinderStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTeamFinderStorage",
         [](game::TSessionParts& s) {
             s.m_pTeamFinderStorage = std::make_shared<TTeamFinderStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeTeamFinderProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTeamFinderProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pTeamFinderStorage)
                 return false;
             s.m_pTeamFinderProtocolMessageHandler =
                 std::make_shared<TTeamFinderProtocolMessageHandler>(s.m_pTeamFinderStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectTeamFinderMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    if (!parts.m_pTeamFinderProtocolMessageHandler)
        return;
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTeamFinderRoutes(queue, parts.m_pTeamFinderProtocolMessageHandler.get(), record);
}

void connectTeamFinderRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTeamFinderRequests(*parts.m_pProtocolMessageQueue,
                                                parts.m_pTeamFinderProtocolMessageHandler.get(), record);
}

void setTeamFinderWhiteBlacklist(game::TSessionParts& parts,
                                 const std::shared_ptr<chat::TWhiteBlacklist>& pWhiteBlacklist)
{
    if (parts.m_pTeamFinderProtocolMessageHandler)
        parts.m_pTeamFinderProtocolMessageHandler->setWhiteBlacklist(pWhiteBlacklist);
}

} // namespace orvan::teamfinder
