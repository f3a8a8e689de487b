#include "cyclopedia/cyclopediasessionparts.h"

#include "creatures/creaturestorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::cyclopedia {

void makeCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        // Delayed sounds (a missile's impact) wait the configured delay, or
        // 100 ms in a client without sound.
        {"TCyclopediaMapStorage",
         [](game::TSessionParts& s) {
             s.m_pCyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void connectCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureStorage::playerAdded → TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession",
         [](game::TSessionParts& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pCyclopediaMapStorage.get(),
                              &cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCyclopediaProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pCyclopediaProtocolMessageHandler =
                 std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(s.m_pCyclopediaMapStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectCyclopediaMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCyclopediaRoutes(queue, parts.m_pCyclopediaProtocolMessageHandler.get(), record);
}

void connectCyclopediaRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction → sendCyclopediaMapAction",
         &game::connectRequest<&game::TSessionParts::m_pCyclopediaProtocolMessageHandler,
                               &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                               &protocol::TProtocolMessageQueue::sendCyclopediaMapAction>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::cyclopedia
