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
    using TQueue = protocol::TProtocolMessageQueue;
    using THandler = TImbuingProtocolMessageHandler;
    static const game::TSessionRow rows[] = {
        {"TImbuingProtocolMessageHandler::sendApplyImbuement → sendApplyImbuement",
         [](game::TSessionParts& s) {
             return s.m_pImbuingProtocolMessageHandler &&
                    game::connectRequest<&game::TSessionParts::m_pImbuingProtocolMessageHandler,
                                         &THandler::sendApplyImbuement, &TQueue::sendApplyImbuement>(s);
         }},
        {"TImbuingProtocolMessageHandler::sendApplyClearingCharm → sendApplyClearingCharm",
         [](game::TSessionParts& s) {
             return s.m_pImbuingProtocolMessageHandler &&
                    game::connectRequest<&game::TSessionParts::m_pImbuingProtocolMessageHandler,
                                         &THandler::sendApplyClearingCharm, &TQueue::sendApplyClearingCharm>(s);
         }},
        {"TImbuingProtocolMessageHandler::sendCloseImbuingDialog → sendCloseImbuingDialog",
         [](game::TSessionParts& s) {
             return s.m_pImbuingProtocolMessageHandler &&
                    game::connectRequest<&game::TSessionParts::m_pImbuingProtocolMessageHandler,
                                         &THandler::sendCloseImbuingDialog, &TQueue::sendCloseImbuingDialog>(s);
         }},
        {"TImbuingProtocolMessageHandler::sendTrackImbuementsMessage → sendTrackImbuementsMessage",
         [](game::TSessionParts& s) {
             return s.m_pImbuingProtocolMessageHandler &&
                    game::connectRequest<&game::TSessionParts::m_pImbuingProtocolMessageHandler,
                                         &THandler::sendTrackImbuementsMessage, &TQueue::sendTrackImbuementsMessage>(s);
         }},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::imbuing
