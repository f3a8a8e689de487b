/*
 * Builds one session's game-action providers and handlers, joins them to the action router and
 * wires their requests to the protocol message queue. The steps share two structs, the common
 * parts and the game-action components, and a later step reads what an earlier one stored, so
 * making comes before routing, publishing and connecting. Making and routing steps hand a table of
 * named rows to the session's row log; connecting steps pass a recorder to the route functions
 * instead. The generic handler is used here but has no making row, so it must be in place first.
 */
#include "gameactionhandlers/gameactionhandlerssessionparts.h"

#include "config/lootblackwhitelist.h"
#include "creatures/creaturestorage.h"
#include "creatures/vipstorage.h"
#include "game/battlelistgameactionhandler.h"
#include "game/battlelistrenderprovider.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionparts.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gameactionhandlers/creaturesgameactionhandler.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "gameactionhandlers/playergameactionhandler.h"
#include "gameactionhandlers/playertradegameactionhandler.h"
#include "gameactionhandlers/usewithgameactionhandler.h"
#include "gameactionhandlers/worldmapgameactionhandler.h"
#include "gameactionhandlers/worldmapgameactionprovider.h"
#include "input/gameactioncontexthelper.h"
#include "input/gameactionrouter.h"
#include "input/genericchatgameactionprovider.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "renderer/worldmappicker.h"
#include "renderer/worldmaprenderprovider.h"

namespace orvan::gameactionhandlers {

namespace {

// The generic object provider's view of the character's loot list: whether
// a type is on the list that is active now.
class TSessionQuickLootListQuery : public input::IQuickLootListQuery
{
public:
    // Expects lists that exist, because containsObjectType uses the pointer without a test; the
    // row that makes this query checks for them first.
    explicit TSessionQuickLootListQuery(std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists)
        : m_pLootLists(std::move(pLootLists))
    {
    }
    // Asks the storage on every call and keeps no copy of the answer, so an edit to the lists
    // counts from the next question on.
    bool containsObjectType(std::uint16_t objectTypeId) const override { return m_pLootLists->contains(objectTypeId); }

private:
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists;
};

} // namespace

// The order of the rows is part of the logic: the party and inspection providers go into the
// generic object provider, and that one goes into the battle-list and map providers. A row moved
// above one it depends on would hand over an empty pointer.
void makeGameActionProviders(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                             game::TSessionRowLog& log)
{
    // The table is static, built on the first call and reused by later sessions. Its lambdas
    // therefore capture nothing and take both structs as parameters; a captured reference would
    // stay tied to the session of the first call. The other tables here follow the same pattern.
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TPartyGameActionProvider",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pPartyGameActionProvider =
                 std::make_shared<creatures::TPartyGameActionProvider>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
        {"TInspectPlayerGameActionProvider",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pInspectPlayerGameActionProvider = std::make_shared<creatures::TInspectPlayerGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pClientOptions);
             return true;
         }},
        {"TGenericObjectGameActionProvider",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // Stays empty when characterLootLists gives nothing; the provider then receives a
             // null query, not one that answers false for every type.
             std::shared_ptr<input::IQuickLootListQuery> pLootList;
             if (auto pLootLists = game::characterLootLists(s))
                 pLootList = std::make_shared<TSessionQuickLootListQuery>(std::move(pLootLists));
             // Besides the two providers from the rows above, this takes the generic chat provider
             // from the common parts, which no row here makes.
             a.m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pGenericChatGameActionProvider, a.m_pPartyGameActionProvider,
                 a.m_pInspectPlayerGameActionProvider, pLootList);
             return true;
         }},
        {"TBattleListGameActionProvider",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pBattleListGameActionProvider =
                 std::make_shared<creatures::TBattleListGameActionProvider>(a.m_pGenericObjectGameActionProvider);
             return true;
         }},
        {"TWorldMapGameActionProvider",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pWorldMapGameActionProvider = std::make_shared<worldmap::TWorldMapGameActionProvider>(
                 s.m_pWorldMapPicker, a.m_pGenericObjectGameActionProvider);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, actions);
}

// Has to run before routeCoreGameActions, publishCoreGameActions and
// connectCreatureAndPlayerRequests: they take both handlers out of the struct with get(), which
// gives null for a handler not yet made.
void makeCreatureGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                    game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TCreaturesGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pClipboardHelper, s.m_pWorldMapRenderProvider, s.m_pClientOptions);
             return true;
         }},
        {"TPlayerGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // The same storage pointer as in the row above, so both handlers work on one set of
             // creatures and targets.
             a.m_pPlayerGameActionHandler =
                 std::make_shared<game::TPlayerGameActionHandler>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, actions);
}

// The ties of these two handlers are made later: receiving in routeMapGameActions, requests in
// connectMapAndTacticsRequests and, for the use-with handler alone, publishing in
// publishCoreGameActions.
void makeMapGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                               game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TWorldMapGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pWorldMapGameActionHandler =
                 std::make_shared<worldmap::TWorldMapGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TUseWithGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             a.m_pUseWithGameActionHandler =
                 std::make_shared<input::TUseWithGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, actions);
}

void makeTradeGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                 game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TPlayerTradeGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // The trade handler is needed by three later steps: as receiver in
             // routeTradeGameActions, as publisher in publishCoreGameActions and as the source of
             // requests in connectTradeAndDialogRequests.
             a.m_pPlayerTradeGameActionHandler = std::make_shared<trade::TPlayerTradeGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pGameActionContextHelper);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, actions);
}

void makeBattleListGameActionHandlers(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TBattleListGameActionHandler",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // Unlike the other handlers, this one is stored in the common parts. The session
             // releases the game-action components before those, so the common parts still hold
             // this handler when the others are let go. Without a character configuration manager
             // the first argument is null, and the handler is made all the same.
             s.m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
                 s.m_pCharacterConfigurationManager ? s.m_pCharacterConfigurationManager->sidebarOptions() : nullptr,
                 s.m_pCreatureStorage, s.m_pBattleListRenderProvider);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionHandlers, rows, parts, actions);
}

void routeCoreGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                          game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"publishGameActionInternal → TCreaturesGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // The router gets a raw pointer while the struct keeps the ownership. Qt drops a
             // QObject's connections when it is destroyed, so releasing the handler also ends its
             // connections.
             s.m_pGameActionRouter->connectReceiver(a.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TPlayerGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TGenericGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // None of the making steps sets this pointer, so the session must have stored the
             // generic handler before the routing begins.
             s.m_pGameActionRouter->connectReceiver(a.m_pGenericGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, actions);
}

// Qt runs the slots of one signal in the order they were connected. Moving a row, or calling this
// before routeCoreGameActions, can therefore change which handler sees an action first.
void routeMapGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                         game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"publishGameActionInternal → TWorldMapGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pWorldMapGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TUseWithGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pUseWithGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, actions);
}

void routeTradeGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"publishGameActionInternal → TPlayerTradeGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectReceiver(a.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, actions);
}

void routeBattleListGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"publishGameActionInternal → TBattleListGameActionHandler::handleGameAction",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // Read from the common parts, where makeBattleListGameActionHandlers put it; the
             // other struct has only the battle list's provider.
             s.m_pGameActionRouter->connectReceiver(s.m_pBattleListGameActionHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, actions);
}

// The opposite direction of the routing steps: what a component publishes goes into the router,
// which passes actions on to the receivers. A component can be on both sides, as the creatures
// handler is. The world-map and battle-list handlers have no row here, so an action published by
// one of them would need a row of its own.
void publishCoreGameActions(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                            game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TGameActionHandlersSessionParts> rows[] = {
        {"TGenericGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pGenericGameActionHandler.get());
             return true;
         }},
        {"TUseWithGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pUseWithGameActionHandler.get());
             return true;
         }},
        {"TPlayerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"TCreaturesGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        // The VIP list's login announcements.
        {"TVipStorage::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // The VIP storage is the one component tested before its row uses it. When it is
             // empty, the row connects nothing and returns false; the other rows call get()
             // untested and return true.
             if (!s.m_pVipStorage)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pVipStorage.get());
             return true;
         }},
        {"TPlayerTradeGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             s.m_pGameActionRouter->connectPublisher(a.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
        {"TPlayerProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TGameActionHandlersSessionParts& a) {
             // Comes from the common parts and is made by none of the steps here, so it has to
             // exist by now.
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, actions);
}

// The queue is dereferenced without a test, here and in the four connecting steps below, so a
// session without one must leave them out.
void connectGenericRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                            game::TSessionRowLog& log)
{
    // The recorder goes into the route function, so the connections are reported from there under
    // SignalConnections and not as rows of a table.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectGenericActionsRequests(*parts.m_pProtocolMessageQueue,
                                                    actions.m_pGenericGameActionHandler.get(), record);
}

// Same queue and handler as in connectGenericRequests but another group of requests, so neither
// step replaces the other. Qt keeps duplicate connections by default, so running a step twice for
// one session could send a request twice.
void connectGenericAccountRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                   game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectGenericAccountActionsRequests(*parts.m_pProtocolMessageQueue,
                                                           actions.m_pGenericGameActionHandler.get(), record);
}

void connectCreatureAndPlayerRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                      game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCreatureActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     actions.m_pCreaturesGameActionHandler.get(), record);
    // The player handler is tied in two places: these requests here, its tactics requests in
    // connectMapAndTacticsRequests. Leaving out one step cuts off that group alone.
    protocol::routes::connectPlayerActionsRequests(*parts.m_pProtocolMessageQueue,
                                                   actions.m_pPlayerGameActionHandler.get(), record);
}

void connectMapAndTacticsRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                  game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectWorldMapActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     actions.m_pWorldMapGameActionHandler.get(), record);
    protocol::routes::connectUseWithActionsRequests(*parts.m_pProtocolMessageQueue,
                                                    actions.m_pUseWithGameActionHandler.get(), record);
    // The sender is the player handler, so this step depends on makeCreatureGameActionHandlers as
    // well as on makeMapGameActionHandlers.
    protocol::routes::connectPlayerTacticsActionsRequests(*parts.m_pProtocolMessageQueue,
                                                          actions.m_pPlayerGameActionHandler.get(), record);
}

void connectTradeAndDialogRequests(game::TSessionParts& parts, TGameActionHandlersSessionParts& actions,
                                   game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeActionsRequests(*parts.m_pProtocolMessageQueue,
                                                        actions.m_pPlayerTradeGameActionHandler.get(), record);
    // The sender here is a protocol message handler from the common parts, not a game-action
    // handler, so it must exist independently of the making steps above.
    protocol::routes::connectModalDialogRequests(*parts.m_pProtocolMessageQueue,
                                                 parts.m_pServerModalDialogProtocolMessageHandler.get(), record);
}

} // namespace orvan::gameactionhandlers
