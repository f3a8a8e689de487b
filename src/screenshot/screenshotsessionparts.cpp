#include "screenshot/screenshotsessionparts.h"

#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "screenshot/screenshotprotocolmessagehandler.h"

namespace orvan::screenshot {

void makeScreenshotProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TScreenshotProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pScreenshotProtocolMessageHandler = std::make_shared<screenshot::TScreenshotProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectScreenshotMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectScreenshotRoutes(queue, parts.m_pScreenshotProtocolMessageHandler.get(), record);
}

void publishScreenshotGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TScreenshotProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pScreenshotProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::screenshot
