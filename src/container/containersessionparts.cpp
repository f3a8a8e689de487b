/*
 * Makes the container side of a game session step by step and wires it to the protocol queue and
 * the game-action router. The making and routing steps hand a fixed table of labelled rows to the
 * session's row log, while the connecting steps pass a recorder to a protocol route function.
 * Results are shared through TContainerSessionParts: a later step copies pointers an earlier one
 * stored, so storages must exist before handlers and providers, and handlers before they are
 * connected or routed.
 */
#include "container/containersessionparts.h"

#include "analysers/gainwastestorage.h"
#include "analysers/objectnames.h"
#include "container/containergameactionhandler.h"
#include "container/containergameactionprovider.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerrenderprovider.h"
#include "container/containerstorage.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::container {

namespace {

// The analysers learn and ask object names through the object-info storage.
class TObjectInfoNames : public cyclopedia::IObjectNames
{
public:
    // Takes a share in the storage, so names can be asked and learned for as long as this adapter
    // lives, whoever else lets the storage go.
    explicit TObjectInfoNames(std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pInfos)
        : m_pInfos(std::move(pInfos))
    {
    }
    QString objectName(const appearances::TObjectAppearanceInstanceTypeID& identifier) const override
    {
        return m_pInfos->getName(identifier);
    }
    // Writes into the same storage that the protocol and game-action handlers are given, so a name
    // learnt by the analyser is stored for them too.
    void learnObjectName(const appearances::TObjectAppearanceInstanceTypeID& identifier, const QString& name) override
    {
        m_pInfos->setName(identifier, name);
    }

private:
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> m_pInfos;
};

} // namespace

// Reads nothing from the common parts or from other container pointers, which lets it run first. A
// second run would replace the storages, while the render provider, for one, would keep the
// storage it was given before.
void makeContainerStorages(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log)
{
    // The table is built once and serves every session. Its lambdas therefore capture nothing and
    // reach the session through their arguments alone; a captured pointer would stay that of the
    // first session.
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"TContainerStorage",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pContainerStorage = std::make_shared<container::TContainerStorage>();
             return true;
         }},
        {"TStashStorage",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pStashStorage = std::make_shared<container::TStashStorage>();
             return true;
         }},
        {"TObjectCountStorage",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pObjectCountStorage = std::make_shared<container::TObjectCountStorage>();
             return true;
         }},
        {"TDepotSearchDetailListStorage",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pDepotSearchDetailListStorage = std::make_shared<container::TDepotSearchDetailListStorage>();
             return true;
         }},
        {"TObjectAppearanceInstanceInfoStorage",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pObjectAppearanceInstanceInfoStorage =
                 std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, container);
}

void makeContainerProtocolMessageHandlers(game::TSessionParts& parts, TContainerSessionParts& container,
                                          game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"TContainerProtocolMessageHandler",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             // Passes the pointers as they stand at this moment. A storage still null here would
             // reach the handler as null, so makeContainerStorages comes first, and the common
             // parts must already hold the appearance factory and the clock.
             a.m_pContainerProtocolMessageHandler = std::make_shared<container::TContainerProtocolMessageHandler>(
                 a.m_pContainerStorage, a.m_pStashStorage, a.m_pObjectCountStorage, a.m_pDepotSearchDetailListStorage,
                 a.m_pObjectAppearanceInstanceInfoStorage, s.m_pAppearanceInstanceFactory, s.m_pClock);
             return true;
         }},
        // The waste analyser names what it sees through the object infos and
        // asks the server for the names it lacks.
        {"TGainWasteStorage::requestGetObjectInfo → TContainerProtocolMessageHandler",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             // Without the configuration manager or the info storage the row connects nothing and
             // reports false. The handler is not tested: the row above fills it unconditionally
             // and has to run before this one.
             if (!s.m_pCharacterConfigurationManager || !a.m_pObjectAppearanceInstanceInfoStorage)
                 return false;
             const auto pGainWaste = s.m_pCharacterConfigurationManager->gainWasteStorage();
             // The name source is set before the signals are connected, so the analyser can
             // already look names up when the first change notice arrives.
             pGainWaste->setObjectNames(std::make_shared<TObjectInfoNames>(a.m_pObjectAppearanceInstanceInfoStorage));
             QObject::connect(a.m_pObjectAppearanceInstanceInfoStorage.get(),
                              &TObjectAppearanceInstanceInfoStorage::objectInfosChanged, pGainWaste.get(),
                              &cyclopedia::TGainWasteStorage::onObjectInfosChanged);
             // Closes the circle: a request for missing names goes to the handler, and a change in
             // the info storage comes back through the connection above. Qt ends a connection when
             // its sender or receiver is destroyed; the raw pointers extend no lifetime.
             QObject::connect(pGainWaste.get(), &cyclopedia::TGainWasteStorage::requestGetObjectInfo,
                              a.m_pContainerProtocolMessageHandler.get(),
                              &TContainerProtocolMessageHandler::requestGetObjectInfo);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, container);
}

void makeContainerRenderProviders(game::TSessionParts& parts, TContainerSessionParts& container,
                                  game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"TContainerRenderProvider",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             // The provider keeps this storage pointer and does not look it up again in the
             // session parts, so the storages must have been made before.
             a.m_pContainerRenderProvider =
                 std::make_shared<container::TContainerRenderProvider>(a.m_pContainerStorage, s.m_pClientOptions);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::RenderProviders, rows, parts, container);
}

// The generic object provider belongs to another part of the session, so the game-action handler
// parts must be filled before this step. They are only read here, hence the const reference.
void makeContainerGameActionProviders(game::TSessionParts& parts, TContainerSessionParts& container,
                                      const gameactionhandlers::TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts,
                                 const gameactionhandlers::TGameActionHandlersSessionParts>
        rows[] = {
            {"TContainerGameActionProvider",
             [](game::TSessionParts& s, TContainerSessionParts& a,
                const gameactionhandlers::TGameActionHandlersSessionParts& actionParts) {
                 // The quick-loot list joins with the quick-loot area, as for the
                 // generic object provider.
                 a.m_pContainerGameActionProvider = std::make_shared<container::TContainerGameActionProvider>(
                     a.m_pContainerStorage, a.m_pStashStorage, a.m_pDepotSearchDetailListStorage, nullptr,
                     actionParts.m_pGenericObjectGameActionProvider, s.m_pAppearancesManager);
                 return true;
             }},
        };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, container, actions);
}

// Shares the container and info storages with the protocol handler, so it follows
// makeContainerStorages. Joining the new handler to the router is left to
// routeContainerGameActions and publishContainerGameActions.
void makeContainerGameActionHandlers(game::TSessionParts& parts, TContainerSessionParts& container,
                                     game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"TContainerGameActionHandler",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             a.m_pContainerGameActionHandler = std::make_shared<container::TContainerGameActionHandler>(
                 s.m_pClientOptions, a.m_pContainerStorage, a.m_pObjectAppearanceInstanceInfoStorage,
                 s.m_pGameActionContextHelper, s.m_pAppearancesManager);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, container);
}

void connectContainerMessages(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The route function gets a plain pointer. The handler stays owned by the session parts and
    // must have been made by makeContainerProtocolMessageHandlers, or null would be passed on.
    protocol::routes::connectContainerRoutes(queue, container.m_pContainerProtocolMessageHandler.get(), record);
}

// Inbound half of the routing: the router gets the game-action handler as a receiver. The handler
// has to exist by now, as get() would otherwise hand over null.
void routeContainerGameActions(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"publishGameActionInternal → TContainerGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pContainerGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, container);
}

// Outbound half of the routing, with the same handler as publisher. Being a step of its own, it
// can be placed apart from routeContainerGameActions in the session's order.
void publishContainerGameActions(game::TSessionParts& parts, TContainerSessionParts& container,
                                 game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TContainerSessionParts> rows[] = {
        {"TContainerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TContainerSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pContainerGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, container);
}

void connectContainerRequests(game::TSessionParts& parts, TContainerSessionParts& container, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The qualified name picks the route function, not this one of the same name. What the handler
    // receives is connected separately, in connectContainerMessages.
    protocol::routes::connectContainerRequests(*parts.m_pProtocolMessageQueue,
                                               container.m_pContainerProtocolMessageHandler.get(), record);
}

// Joins the game-action handler, not the protocol handler, to the queue, so
// makeContainerGameActionHandlers must have run.
void connectContainerGameActionRequests(game::TSessionParts& parts, TContainerSessionParts& container,
                                        game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectContainerActionsRequests(*parts.m_pProtocolMessageQueue,
                                                      container.m_pContainerGameActionHandler.get(), record);
}

} // namespace orvan::container
