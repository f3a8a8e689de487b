#include "imbuing/imbuingsessionparts.h"

#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::imbuing {

void makeImbuingStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TImbuingStorage",
         [](game::TSessionParts& s) {
             s.m_pImbuingStorage = std::make_shared<TImbuingStorage>();
             return true;
         }},
        {"TImbuementDurationsStorage",
         [](game::TSessionParts& s) {
             s.m_pImbuementDurationsStorage = std::make_shared<TImbuementDurationsStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeImbuingProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TImbuingProtocolMessageHandler",
         [](game::TSessionParts& s) {
             if (!s.m_pImbuingStorage || !s.m_pImbuementDurationsStorage)
                 return false;
             s.m_pImbuingProtocolMessageHandler = std::make_shared<TImbuingProtocolMessageHandler>(
                 s.m_pImbuingStorage, s.m_pImbuementDurationsStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectImbuingMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectImbuingRoutes(queue, parts.m_pImbuingProtocolMessageHandler.get(), record);
}

void connectImbuingRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectImbuingRequests(*parts.m_pProtocolMessageQueue,
                                             parts.m_pImbuingProtocolMessageHandler.get(), record);
}

} // namespace orvan::imbuing
