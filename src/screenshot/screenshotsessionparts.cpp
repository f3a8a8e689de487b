/*
 * Wires the screenshot-event handler into a session in three steps that share
 * TScreenshotSessionParts: make the handler, connect it to the message queue, connect its actions
 * to the router. The handler must be made first, as both later steps take its raw pointer from
 * there.
 */
#include "screenshot/screenshotsessionparts.h"

#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "screenshot/screenshotprotocolmessagehandler.h"

namespace orvan::screenshot {

void makeScreenshotProtocolMessageHandlers(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TScreenshotSessionParts> rows[] = {
        {"TScreenshotProtocolMessageHandler",
         [](game::TSessionParts& s, TScreenshotSessionParts& a) {
             // Made without a QObject parent, so that the shared pointer alone decides its
             // lifetime.
             a.m_pScreenshotProtocolMessageHandler = std::make_shared<screenshot::TScreenshotProtocolMessageHandler>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, screenshot);
}

void connectScreenshotMessages(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                               game::TSessionRowLog& log)
{
    // The queue is dereferenced unchecked and must already exist in the common parts.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The route gets a raw pointer; ownership stays with the session's screenshot parts.
    protocol::routes::connectScreenshotRoutes(queue, screenshot.m_pScreenshotProtocolMessageHandler.get(), record);
}

void publishScreenshotGameActions(game::TSessionParts& parts, TScreenshotSessionParts& screenshot,
                                  game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TScreenshotSessionParts> rows[] = {
        {"TScreenshotProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TScreenshotSessionParts& a) {
             // Needs the router in the common parts as well as the handler.
             s.m_pGameActionRouter->connectPublisher(a.m_pScreenshotProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, screenshot);
}

} // namespace orvan::screenshot
