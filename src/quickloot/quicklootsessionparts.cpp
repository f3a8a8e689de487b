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

void makeQuickLootStorages(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuickLootSessionParts> rows[] = {
        {"TManagedContainerStorage",
         [](game::TSessionParts& s, TQuickLootSessionParts& a) {
             a.m_pManagedContainerStorage = std::make_shared<quickloot::TManagedContainerStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, quickLoot);
}

// The context helper is stateless; the session's own one comes with
// the game-action handlers, after this list.
void makeQuickLootProtocolMessageHandlers(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                          game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuickLootSessionParts> rows[] = {
        // The context helper is stateless; the session's own one comes with
        // the game-action handlers, after this list.
        {"TManagedContainersProtocolMessageHandler",
         [](game::TSessionParts& s, TQuickLootSessionParts& a) {
             a.m_pManagedContainersProtocolMessageHandler =
                 std::make_shared<quickloot::TManagedContainersProtocolMessageHandler>(
                     a.m_pManagedContainerStorage, s.m_pCharacterConfigurationManager,
                     std::make_shared<protocol::TGameActionContextHelper>());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, quickLoot);
}

void makeQuickLootGameActionHandlers(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                     game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuickLootSessionParts> rows[] = {
        {"TQuickLootGameActionHandler",
         [](game::TSessionParts& s, TQuickLootSessionParts& a) {
             a.m_pQuickLootGameActionHandler = std::make_shared<quickloot::TQuickLootGameActionHandler>(
                 a.m_pManagedContainersProtocolMessageHandler,
                 s.m_pCharacterConfigurationManager
                     ? s.m_pCharacterConfigurationManager->quickLootBlackWhitelistStorage()
                     : nullptr,
                 s.m_pClientOptions);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, quickLoot);
}

void connectQuickLootMessages(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectManagedContainersRoutes(queue, quickLoot.m_pManagedContainersProtocolMessageHandler.get(),
                                                     record);
}

void routeQuickLootGameActions(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuickLootSessionParts> rows[] = {
        {"publishGameActionInternal → TQuickLootGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TQuickLootSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pQuickLootGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, quickLoot);
}

void publishQuickLootGameActions(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot,
                                 game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TQuickLootSessionParts> rows[] = {
        {"TQuickLootGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TQuickLootSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pQuickLootGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, quickLoot);
}

void connectQuickLootRequests(game::TSessionParts& parts, TQuickLootSessionParts& quickLoot, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectManagedContainersRequests(
        *parts.m_pProtocolMessageQueue, quickLoot.m_pManagedContainersProtocolMessageHandler.get(), record);
}

} // namespace orvan::quickloot
