/*
 * Builds the cyclopedia's storages and protocol handlers for one session and connects them to the
 * message queue and the game action router. The steps share state only through the two parts
 * structs: storages are made first, handlers then take shared pointers to them, and the
 * connections come last and use raw pointers to the handlers. A step run too early would therefore
 * pass on empty pointers. Single objects are made and linked by tables of named rows given to the
 * log's makeRows, while the message routes get a recorder from the same log. Replies reach the
 * storages through the handlers, and requests leave through the handlers to the queue.
 */
#include "cyclopedia/cyclopediasessionparts.h"

#include "analysers/analyserreplies.h"
#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "analysers/progressstorage.h"
#include "creatures/creaturestorage.h"
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/characterconfigurationmanager.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"

namespace orvan::cyclopedia {

namespace {

// The handler's questions about prices, answered by the client's item prices.
class TAnalyserItemPrices : public IItemPrices
{
public:
    // The storage must not be empty, because the methods below use it without a check. The one
    // place that builds this adapter tests the pointer first.
    explicit TAnalyserItemPrices(std::shared_ptr<TItemPriceStorage> pPrices)
        : m_pPrices(std::move(pPrices))
    {
    }
    // The price given is the storage's loot value for the type, so whatever decides that value
    // there also decides what the handler reports.
    std::uint64_t priceOf(std::uint16_t objectType) const override { return m_pPrices->getLootValue(objectType); }
    std::uint32_t lootValueCategoryOf(std::uint16_t objectType) const override
    {
        // The tier's number itself becomes the category, so renumbering the storage's tiers would
        // change the categories the handler passes on.
        return static_cast<std::uint32_t>(m_pPrices->getValueTier(objectType));
    }
    void setMarketPrices(std::map<std::uint16_t, std::uint64_t> prices) override
    {
        // The interface speaks in standard containers and the storage in its own table type, so
        // the pairs are copied over one by one. For example, 100 at 5 and 200 at 7 become the same
        // two entries.
        TItemPriceStorage::TMarketPrices table;
        // A map holds each type once, so no insert meets an earlier price for the same type in
        // this fresh table.
        for (const auto& [type, price] : prices)
            table.insert(type, price);
        // The table is handed over in one call after it is filled, and an empty map still hands
        // over an empty table.
        m_pPrices->setMarketPrices(table);
    }

private:
    // Shared ownership keeps the price storage alive for as long as the handler holds this
    // adapter.
    std::shared_ptr<TItemPriceStorage> m_pPrices;
};

} // namespace

// Has to run before both functions that make handlers: they pass these pointers by value, so a
// storage created afterwards would not reach a handler that already exists.
void makeCyclopediaStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia, game::TSessionRowLog& log)
{
    // The rows capture nothing and work only on the two arguments, so this static table is built
    // once and can serve one session after another.
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TPartyHuntStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pPartyHuntStorage = std::make_shared<TPartyHuntStorage>();
             return true;
         }},
        {"TMonsterRaceStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pMonsterRaceStorage = std::make_shared<TMonsterRaceStorage>();
             return true;
         }},
        {"TCyclopediaMapStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pCyclopediaMapStorage = std::make_shared<TCyclopediaMapStorage>();
             return true;
         }},
        {"TMonsterBonusEffectStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pMonsterBonusEffectStorage = std::make_shared<TMonsterBonusEffectStorage>();
             return true;
         }},
        {"THousesStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // The session's clock must already be set here, since the storage receives the
             // pointer as it stands at this moment.
             a.m_pHousesStorage = std::make_shared<THousesStorage>(s.m_pClock);
             return true;
         }},
        {"TCreatureTrackerStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pCreatureTrackerStorage = std::make_shared<TCreatureTrackerStorage>();
             return true;
         }},
    };
    // Character information, the boss storages and the map storage's connection are filed under
    // this same Storages list by their own functions, so the order of those calls matters to the
    // list.
    log.makeRows(game::ESessionRowList::Storages, rows, parts, cyclopedia);
}

// Kept as a step of its own so the row can take its own place in the list. It still has to come
// before makeCyclopediaProtocolMessageHandlers, which passes this storage to the handler.
void makeCharacterInfoStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TCharacterInfoStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pCharacterInfoStorage = std::make_shared<TCharacterInfoStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, cyclopedia);
}

// Both storages are constructor arguments of the boss bestiary handler, so this step must precede
// makeBossBestiaryProtocolMessageHandlers.
void makeBossBestiaryStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                              game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TBossTrackerStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pBossTrackerStorage = std::make_shared<bossbestiary::TBossTrackerStorage>();
             return true;
         }},
        {"TBosstiaryStorage",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             a.m_pBosstiaryStorage = std::make_shared<bossbestiary::TBosstiaryStorage>();
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, cyclopedia);
}

void makeBossBestiaryProtocolMessageHandlers(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                             game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TBossBestiaryProtocolMessageHandler",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // The race storage is the same object the cyclopedia handler gets, so both handlers
             // work on one set of races. It comes from makeCyclopediaStorages, the other two from
             // makeBossBestiaryStorages.
             a.m_pBossBestiaryProtocolMessageHandler =
                 std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(
                     a.m_pMonsterRaceStorage, a.m_pBossTrackerStorage, a.m_pBosstiaryStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, cyclopedia);
}

void connectBossBestiaryMessages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                 game::TSessionRowLog& log)
{
    // The queue is dereferenced and must exist. The handler goes in as a raw pointer, so ownership
    // stays with the session's parts, and it has to be made before this call.
    protocol::routes::connectBossBestiaryRoutes(*parts.m_pProtocolMessageQueue,
                                                cyclopedia.m_pBossBestiaryProtocolMessageHandler.get(),
                                                log.recorder(game::ESessionRowList::SignalConnections));
}

void publishBossBestiaryGameActions(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                    game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TBossBestiaryProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // Without a handler there is nothing to publish: the row reports false and leaves the
             // router untouched. With one, the router itself must exist.
             if (!a.m_pBossBestiaryProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(a.m_pBossBestiaryProtocolMessageHandler.get());
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::GameActionRouting, rows, parts, cyclopedia);
}

void connectCyclopediaStorages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TCreatureStorage::playerAdded → TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // Qt does not replay earlier signals, so this connection has to be in place before
             // the player's creature is added, or the map storage would not hear of it. Qt drops
             // the connection when either object is destroyed.
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              a.m_pCyclopediaMapStorage.get(),
                              &cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::Storages, rows, parts, cyclopedia);
}

void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                                           game::TSessionRowLog& log)
{
    static const game::TPartsRow<game::TSessionParts, TCyclopediaSessionParts> rows[] = {
        {"TCyclopediaProtocolMessageHandler",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // The analysers' storages of the character's parts; without
             // the manager the handler skips them.
             const auto& pParts = s.m_pCharacterConfigurationManager;
             // Six analyser storages are fetched from the manager once, here, so a manager set
             // later would not supply them to this handler. The price storage comes from the
             // common parts and the party hunt storage from the cyclopedia's own.
             a.m_pCyclopediaProtocolMessageHandler = std::make_shared<TCyclopediaProtocolMessageHandler>(
                 s.m_pAppearanceInstanceFactory, s.m_pClock, pParts ? pParts->itemTrackingStorage() : nullptr,
                 s.m_pItemPriceStorage, pParts ? pParts->gainWasteStorage() : nullptr,
                 pParts ? pParts->impactStorage() : nullptr, pParts ? pParts->damageInputStorage() : nullptr,
                 pParts ? pParts->progressStorage() : nullptr, pParts ? pParts->huntingSessionStorage() : nullptr,
                 a.m_pPartyHuntStorage, a.m_pMonsterRaceStorage, a.m_pMonsterBonusEffectStorage,
                 a.m_pCyclopediaMapStorage, a.m_pCharacterInfoStorage, a.m_pHousesStorage, s.m_pAppearancesManager);
             a.m_pCyclopediaProtocolMessageHandler->setCharacterParts(pParts);
             // The prices answer the handler's questions and take the market
             // statistics; their one request per world goes out through it.
             if (s.m_pItemPriceStorage) {
                 // Ownership runs one way, from handler to adapter to price storage, so no cycle
                 // keeps them alive. Without a price storage no adapter is set and the handler
                 // uses its fallbacks for missing prices.
                 a.m_pCyclopediaProtocolMessageHandler->setItemPrices(
                     std::make_shared<TAnalyserItemPrices>(s.m_pItemPriceStorage));
                 // Closes a loop: the storage asks through the handler, and the prices in the
                 // reply return to the same storage through the adapter. The connection itself
                 // keeps neither object alive.
                 QObject::connect(s.m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics,
                                  a.m_pCyclopediaProtocolMessageHandler.get(),
                                  &TCyclopediaProtocolMessageHandler::requestMarketStatistics);
             }
             return true;
         }},
        {"TBestiaryTrackerProtocolMessageHandler",
         [](game::TSessionParts& s, TCyclopediaSessionParts& a) {
             // The tracker storage is the handler's only argument here and comes from
             // makeCyclopediaStorages.
             a.m_pBestiaryTrackerProtocolMessageHandler =
                 std::make_shared<TBestiaryTrackerProtocolMessageHandler>(a.m_pCreatureTrackerStorage);
             return true;
         }},
    };
    log.makeRows(game::ESessionRowList::ProtocolMessageHandlers, rows, parts, cyclopedia);
}

void connectCyclopediaMessages(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    // One recorder serves both calls, so the connections of both handlers are recorded under the
    // same list.
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    // The raw pointers are read now, so both handlers must already be made; replacing one later
    // would need its routes connected again.
    protocol::routes::connectCyclopediaRoutes(queue, cyclopedia.m_pCyclopediaProtocolMessageHandler.get(), record);
    protocol::routes::connectBestiaryTrackerRoutes(queue, cyclopedia.m_pBestiaryTrackerProtocolMessageHandler.get(),
                                                   record);
}

// The outgoing direction for all three handlers, the boss bestiary's included, although its
// incoming messages have a separate function. Both functions that make handlers must therefore
// have run.
void connectCyclopediaRequests(game::TSessionParts& parts, TCyclopediaSessionParts& cyclopedia,
                               game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCyclopediaRequests(*parts.m_pProtocolMessageQueue,
                                                cyclopedia.m_pCyclopediaProtocolMessageHandler.get(), record);
    protocol::routes::connectBestiaryTrackerRequests(*parts.m_pProtocolMessageQueue,
                                                     cyclopedia.m_pBestiaryTrackerProtocolMessageHandler.get(), record);
    protocol::routes::connectBossBestiaryRequests(*parts.m_pProtocolMessageQueue,
                                                  cyclopedia.m_pBossBestiaryProtocolMessageHandler.get(), record);
}

} // namespace orvan::cyclopedia
