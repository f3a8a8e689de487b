#include "quickloot/quicklootsessionparts.h"

#include "config/lootblackwhitelist.h"
#include "game/characterconfigurationmanager.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "quickloot/managedcontainers.h"

namespace orvan::quickloot {

void makeQuickLootStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TManagedContainerStorage",
         [](game::TSessionParts& s) {
             s.m_pManagedContainerStorage = std::make_shared<quickloot::TManagedContainerStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

// The context helper is stateless; the session's own one comes with
// the game-action handlers, after this list.
void makeQuickLootProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        // The context helper is stateless; the session's own one comes with
        // the game-action handlers, after this list.
        {"TManagedContainersProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pManagedContainersProtocolMessageHandler =
                 std::make_shared<quickloot::TManagedContainersProtocolMessageHandler>(
                     s.m_pManagedContainerStorage, s.m_pCharacterConfigurationManager,
                     std::make_shared<protocol::TGameActionContextHelper>());
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void makeQuickLootGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TQuickLootGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pQuickLootGameActionHandler = std::make_shared<quickloot::TQuickLootGameActionHandler>(
                 s.m_pManagedContainersProtocolMessageHandler,
                 s.m_pCharacterConfigurationManager
                     ? s.m_pCharacterConfigurationManager->quickLootBlackWhitelistStorage()
                     : nullptr,
                 s.m_pClientOptions);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void connectQuickLootMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectManagedContainersRoutes(queue, parts.m_pManagedContainersProtocolMessageHandler.get(),
                                                     record);
}

void routeQuickLootGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TQuickLootGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pQuickLootGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishQuickLootGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TQuickLootGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pQuickLootGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectQuickLootRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectManagedContainersRequests(*parts.m_pProtocolMessageQueue,
                                                       parts.m_pManagedContainersProtocolMessageHandler.get(), record);
}

} // namespace orvan::quickloot
