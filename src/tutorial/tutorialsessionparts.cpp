#include "tutorial/tutorialsessionparts.h"

#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "tutorial/tutorialprotocolmessagehandler.h"

namespace orvan::tutorial {

void makeTutorialProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTutorialProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pTutorialProtocolMessageHandler = std::make_shared<tutorial::TTutorialProtocolMessageHandler>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectTutorialMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectTutorialRoutes(queue, parts.m_pTutorialProtocolMessageHandler.get(), record);
}

void publishTutorialGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TTutorialProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pTutorialProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

} // namespace orvan::tutorial
