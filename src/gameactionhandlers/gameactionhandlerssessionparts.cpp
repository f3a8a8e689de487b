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
    static const game::TSessionRow rows[] = {
        {"TGenericGameActionHandler::sendToggleWrapState → sendToggleWrapState",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendToggleWrapState,
                               &protocol::TProtocolMessageQueue::sendToggleWrapState>},
        {"TGenericGameActionHandler::sendTurnObject → sendTurnObject",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendTurnObject,
                               &protocol::TProtocolMessageQueue::sendTurnObject>},
        {"TGenericGameActionHandler::sendConfigureShowOffSocket → sendConfigureShowOffSocket",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendConfigureShowOffSocket,
                               &protocol::TProtocolMessageQueue::sendConfigureShowOffSocket>},
        {"TGenericGameActionHandler::sendUseObject → sendUseObject",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendUseObject,
                               &protocol::TProtocolMessageQueue::sendUseObject>},
        {"TGenericGameActionHandler::sendLook → sendLook",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendLook,
                               &protocol::TProtocolMessageQueue::sendLook>},
        {"TGenericGameActionHandler::sendBrowseField → sendBrowseField",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendBrowseField,
                               &protocol::TProtocolMessageQueue::sendBrowseField>},
        {"TGenericGameActionHandler::sendMoveObject → sendMoveObject",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendMoveObject,
                               &protocol::TProtocolMessageQueue::sendMoveObject>},
        {"TGenericGameActionHandler::sendQuitGame → sendQuitGame",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendQuitGame,
                               &protocol::TProtocolMessageQueue::sendQuitGame>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void connectGenericAccountRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TGenericGameActionHandler::sendRequestResourceBalance → sendRequestResourceBalance",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendRequestResourceBalance,
                               &protocol::TProtocolMessageQueue::sendRequestResourceBalance>},
        {"TGenericGameActionHandler::sendTeleport → sendTeleport",
         &game::connectRequest<&game::TSessionParts::m_pGenericGameActionHandler,
                               &input::TGenericGameActionHandler::sendTeleport,
                               &protocol::TProtocolMessageQueue::sendTeleport>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void connectCreatureAndPlayerRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreaturesGameActionHandler::sendAttack → sendAttack",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendAttack,
                               &protocol::TProtocolMessageQueue::sendAttack>},
        {"TCreaturesGameActionHandler::sendFollow → sendFollow",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendFollow,
                               &protocol::TProtocolMessageQueue::sendFollow>},
        {"TCreaturesGameActionHandler::sendLookAtCreature → sendLookAtCreature",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendLookAtCreature,
                               &protocol::TProtocolMessageQueue::sendLookAtCreature>},
        {"TCreaturesGameActionHandler::sendInspectPlayer → sendInspectPlayer",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendInspectPlayer,
                               &protocol::TProtocolMessageQueue::sendInspectPlayer>},
        {"TCreaturesGameActionHandler::sendInviteToParty → sendInviteToParty",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendInviteToParty,
                               &protocol::TProtocolMessageQueue::sendInviteToParty>},
        {"TCreaturesGameActionHandler::sendJoinParty → sendJoinParty",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendJoinParty,
                               &protocol::TProtocolMessageQueue::sendJoinParty>},
        {"TCreaturesGameActionHandler::sendRevokeInvitation → sendRevokeInvitation",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendRevokeInvitation,
                               &protocol::TProtocolMessageQueue::sendRevokeInvitation>},
        {"TCreaturesGameActionHandler::sendPassLeadership → sendPassLeadership",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendPassLeadership,
                               &protocol::TProtocolMessageQueue::sendPassLeadership>},
        {"TCreaturesGameActionHandler::sendLeaveParty → sendLeaveParty",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendLeaveParty,
                               &protocol::TProtocolMessageQueue::sendLeaveParty>},
        {"TCreaturesGameActionHandler::sendShareExperience → sendShareExperience",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendShareExperience,
                               &protocol::TProtocolMessageQueue::sendShareExperience>},
        {"TCreaturesGameActionHandler::sendJoinAggression → sendJoinAggression",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendJoinAggression,
                               &protocol::TProtocolMessageQueue::sendJoinAggression>},
        {"TCreaturesGameActionHandler::sendGreet → sendGreet",
         &game::connectRequest<&game::TSessionParts::m_pCreaturesGameActionHandler,
                               &creatures::TCreaturesGameActionHandler::sendGreet,
                               &protocol::TProtocolMessageQueue::sendGreet>},
        {"TPlayerGameActionHandler::sendMount → sendMount",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendMount,
                               &protocol::TProtocolMessageQueue::sendMount>},
        {"TPlayerGameActionHandler::sendGetOutfit → sendGetOutfit",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendGetOutfit,
                               &protocol::TProtocolMessageQueue::sendGetOutfit>},
        {"TPlayerGameActionHandler::sendSetOutfit → sendSetOutfit",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendSetOutfit,
                               &protocol::TProtocolMessageQueue::sendSetOutfit>},
        {"TPlayerGameActionHandler::sendSetCreaturePodiumConfiguration → sendSetCreaturePodiumConfiguration",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendSetCreaturePodiumConfiguration,
                               &protocol::TProtocolMessageQueue::sendSetCreaturePodiumConfiguration>},
        {"TPlayerGameActionHandler::sendInspectPlayer → sendInspectPlayer",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendInspectPlayer,
                               &protocol::TProtocolMessageQueue::sendInspectPlayer>},
        {"TPlayerGameActionHandler::sendSetHirelingName → sendSetHirelingName",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendSetHirelingName,
                               &protocol::TProtocolMessageQueue::sendSetHirelingName>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void connectMapAndTacticsRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TWorldMapGameActionHandler::sendMoveObject → sendMoveObject",
         &game::connectRequest<&game::TSessionParts::m_pWorldMapGameActionHandler,
                               &worldmap::TWorldMapGameActionHandler::sendMoveObject,
                               &protocol::TProtocolMessageQueue::sendMoveObject>},
        {"TUseWithGameActionHandler::sendUseTwoObjects → sendUseTwoObjects",
         &game::connectRequest<&game::TSessionParts::m_pUseWithGameActionHandler,
                               &input::TUseWithGameActionHandler::sendUseTwoObjects,
                               &protocol::TProtocolMessageQueue::sendUseTwoObjects>},
        {"TUseWithGameActionHandler::sendUseOnCreature → sendUseOnCreature",
         &game::connectRequest<&game::TSessionParts::m_pUseWithGameActionHandler,
                               &input::TUseWithGameActionHandler::sendUseOnCreature,
                               &protocol::TProtocolMessageQueue::sendUseOnCreature>},
        {"TPlayerGameActionHandler::sendSetTactics → sendSetTactics",
         &game::connectRequest<&game::TSessionParts::m_pPlayerGameActionHandler,
                               &game::TPlayerGameActionHandler::sendSetTactics,
                               &protocol::TProtocolMessageQueue::sendSetTactics>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

void connectTradeAndDialogRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPlayerTradeGameActionHandler::sendTradeObject → sendTradeObject",
         &game::connectRequest<&game::TSessionParts::m_pPlayerTradeGameActionHandler,
                               &trade::TPlayerTradeGameActionHandler::sendTradeObject,
                               &protocol::TProtocolMessageQueue::sendTradeObject>},
        {"TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog → sendAnswerModalDialog",
         &game::connectRequest<&game::TSessionParts::m_pServerModalDialogProtocolMessageHandler,
                               &game::TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog,
                               &protocol::TProtocolMessageQueue::sendAnswerModalDialog>},
    };
    log.make(game::ESessionRowList::SignalConnections, parts, rows);
}

} // namespace orvan::gameactionhandlers
