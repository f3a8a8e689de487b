/*
 * Sets up the tutorial's handler for one session in three steps: it is made, connected to the
 * message queue and hooked to the game action router. The first step fills the pointer in
 * TTutorialSessionParts that the other two read, so it has to run before them.
 */
#include "tutorial/tutorialsessionparts.h"

#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

namespace orvan::tutorial {

void makeTutorialProtocolMessageHandlers(game::TSessionParts& parts, TTutorialSessionParts& tutorial,
                                         game::TSessionRowLog& log)
{
    // The table is built once and serves later sessions too: its functions capture nothing and get
    // the session's parts as arguments.
    static const game::TPartsRow<game::TSessionParts, TTutorialSessionParts> rows[] = {
        {"TTutorialProtocolMessageHandler",
         [](game::TSessionParts& s, TTutorialSessionParts& a) {
             a.m_pTutorialProtocolMessageHandler = std::make_shared<tutorial::TTutorialProtocolMessageHandler>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, tutorial);
}

void connectTutorialMessages(game::TSessionParts& parts, TTutorialSessionParts& tutorial, game::TSessionRowLog& log)
{
    // The queue is dereferenced without a check, so it must exist in the common parts by now.
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTutorialRoutes(queue, tutorial.m_pTutorialProtocolMessageHandler.get(), record);
}

void publishTutorialGameActions(game::TSessionParts& parts, TTutorialSessionParts& tutorial, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TTutorialSessionParts> rows[] = {
        {"TTutorialProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TTutorialSessionParts& a) {
             // The router gets a plain pointer; the shared pointer in the tutorial's parts remains
             // the owner.
             s.m_pGameActionRouter->connectPublisher(a.m_pTutorialProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, tutorial);
}

} // namespace orvan::tutorial
