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
    explicit TSessionQuickLootListQuery(std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> pLootLists)
        : m_pLootLists(std::move(pLootLists))
    {
    }
    bool containsObjectType(std::uint16_t objectTypeId) const override { return m_pLootLists->contains(objectTypeId); }

private:
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> m_pLootLists;
};

} // namespace

void makeGameActionProviders(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPartyGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pPartyGameActionProvider =
                 std::make_shared<creatures::TPartyGameActionProvider>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
        {"TInspectPlayerGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pInspectPlayerGameActionProvider = std::make_shared<creatures::TInspectPlayerGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pClientOptions);
             return true;
         }},
        {"TGenericObjectGameActionProvider",
         [](game::TSessionParts& s) {
             std::shared_ptr<input::IQuickLootListQuery> pLootList;
             if (auto pLootLists = game::characterLootLists(s))
                 pLootList = std::make_shared<TSessionQuickLootListQuery>(std::move(pLootLists));
             s.m_pGenericObjectGameActionProvider = std::make_shared<input::TGenericObjectGameActionProvider>(
                 s.m_pCreatureStorage, s.m_pGenericChatGameActionProvider, s.m_pPartyGameActionProvider,
                 s.m_pInspectPlayerGameActionProvider, pLootList);
             return true;
         }},
        {"TBattleListGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pBattleListGameActionProvider =
                 std::make_shared<creatures::TBattleListGameActionProvider>(s.m_pGenericObjectGameActionProvider);
             return true;
         }},
        {"TWorldMapGameActionProvider",
         [](game::TSessionParts& s) {
             s.m_pWorldMapGameActionProvider = std::make_shared<worldmap::TWorldMapGameActionProvider>(
                 s.m_pWorldMapPicker, s.m_pGenericObjectGameActionProvider);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeCreatureGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreaturesGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pCreaturesGameActionHandler = std::make_shared<creatures::TCreaturesGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pClipboardHelper, s.m_pWorldMapRenderProvider, s.m_pClientOptions);
             return true;
         }},
        {"TPlayerGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pPlayerGameActionHandler =
                 std::make_shared<game::TPlayerGameActionHandler>(s.m_pCreatureStorage, s.m_pPlayerData);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeMapGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TWorldMapGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pWorldMapGameActionHandler =
                 std::make_shared<worldmap::TWorldMapGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
        {"TUseWithGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pUseWithGameActionHandler =
                 std::make_shared<input::TUseWithGameActionHandler>(s.m_pGameActionContextHelper);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeTradeGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pPlayerTradeGameActionHandler = std::make_shared<trade::TPlayerTradeGameActionHandler>(
                 s.m_pCreatureStorage, s.m_pGameActionContextHelper);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void makeBattleListGameActionHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBattleListGameActionHandler",
         [](game::TSessionParts& s) {
             s.m_pBattleListGameActionHandler = std::make_shared<creatures::TBattleListGameActionHandler>(
                 s.m_pCharacterConfigurationManager ? s.m_pCharacterConfigurationManager->sidebarOptions() : nullptr,
                 s.m_pCreatureStorage, s.m_pBattleListRenderProvider);
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionHandlers, parts, rows);
}

void routeCoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TCreaturesGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TPlayerGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TGenericGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pGenericGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void routeMapGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TWorldMapGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pWorldMapGameActionHandler.get());
             return true;
         }},
        {"publishGameActionInternal → TUseWithGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pUseWithGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void routeTradeGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TPlayerTradeGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void routeBattleListGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"publishGameActionInternal → TBattleListGameActionHandler::handleGameAction",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectReceiver(s.m_pBattleListGameActionHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void publishCoreGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGenericGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pGenericGameActionHandler.get());
             return true;
         }},
        {"TUseWithGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pUseWithGameActionHandler.get());
             return true;
         }},
        {"TPlayerGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerGameActionHandler.get());
             return true;
         }},
        {"TCreaturesGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pCreaturesGameActionHandler.get());
             return true;
         }},
        // The VIP list's login announcements.
        {"TVipStorage::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pVipStorage)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pVipStorage.get());
             return true;
         }},
        {"TPlayerTradeGameActionHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerTradeGameActionHandler.get());
             return true;
         }},
        {"TPlayerProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             s.m_pGameActionRouter->connectPublisher(s.m_pPlayerProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectGenericRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectGenericActionsRequests(*parts.m_pProtocolMessageQueue,
                                                    parts.m_pGenericGameActionHandler.get(), record);
}

void connectGenericAccountRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectGenericAccountActionsRequests(*parts.m_pProtocolMessageQueue,
                                                           parts.m_pGenericGameActionHandler.get(), record);
}

void connectCreatureAndPlayerRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCreatureActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     parts.m_pCreaturesGameActionHandler.get(), record);
    protocol::routes::connectPlayerActionsRequests(*parts.m_pProtocolMessageQueue,
                                                   parts.m_pPlayerGameActionHandler.get(), record);
}

void connectMapAndTacticsRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectWorldMapActionsRequests(*parts.m_pProtocolMessageQueue,
                                                     parts.m_pWorldMapGameActionHandler.get(), record);
    protocol::routes::connectUseWithActionsRequests(*parts.m_pProtocolMessageQueue,
                                                    parts.m_pUseWithGameActionHandler.get(), record);
    protocol::routes::connectPlayerTacticsActionsRequests(*parts.m_pProtocolMessageQueue,
                                                          parts.m_pPlayerGameActionHandler.get(), record);
}

void connectTradeAndDialogRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectPlayerTradeActionsRequests(*parts.m_pProtocolMessageQueue,
                                                        parts.m_pPlayerTradeGameActionHandler.get(), record);
    protocol::routes::connectModalDialogRequests(*parts.m_pProtocolMessageQueue,
                                                 parts.m_pServerModalDialogProtocolMessageHandler.get(), record);
}

} // namespace orvan::gameactionhandlers
