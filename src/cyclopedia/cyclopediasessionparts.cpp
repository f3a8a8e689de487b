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
    explicit TAnalyserItemPrices(std::shared_ptr<TItemPriceStorage> pPrices)
        : m_pPrices(std::move(pPrices))
    {
    }
    std::uint64_t priceOf(std::uint16_t objectType) const override { return m_pPrices->getLootValue(objectType); }
    std::uint32_t lootValueCategoryOf(std::uint16_t objectType) const override
    {
        return static_cast<std::uint32_t>(m_pPrices->getValueTier(objectType));
    }
    void setMarketPrices(std::map<std::uint16_t, std::uint64_t> prices) override
    {
        TItemPriceStorage::TMarketPrices table;
        for (const auto& [type, price] : prices)
            table.insert(type, price);
        m_pPrices->setMarketPrices(table);
    }

private:
    std::shared_ptr<TItemPriceStorage> m_pPrices;
};

} // namespace

void makeCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TPartyHuntStorage",
         [](game::TSessionParts& s) {
             s.m_pPartyHuntStorage = std::make_shared<TPartyHuntStorage>();
             return true;
         }},
        {"TMonsterRaceStorage",
         [](game::TSessionParts& s) {
             s.m_pMonsterRaceStorage = std::make_shared<TMonsterRaceStorage>();
             return true;
         }},
        {"TCyclopediaMapStorage",
         [](game::TSessionParts& s) {
             s.m_pCyclopediaMapStorage = std::make_shared<TCyclopediaMapStorage>();
             return true;
         }},
        {"TMonsterBonusEffectStorage",
         [](game::TSessionParts& s) {
             s.m_pMonsterBonusEffectStorage = std::make_shared<TMonsterBonusEffectStorage>();
             return true;
         }},
        {"THousesStorage",
         [](game::TSessionParts& s) {
             s.m_pHousesStorage = std::make_shared<THousesStorage>(s.m_pClock);
             return true;
         }},
        {"TCreatureTrackerStorage",
         [](game::TSessionParts& s) {
             s.m_pCreatureTrackerStorage = std::make_shared<TCreatureTrackerStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeCharacterInfoStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCharacterInfoStorage",
         [](game::TSessionParts& s) {
             s.m_pCharacterInfoStorage = std::make_shared<TCharacterInfoStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeBossBestiaryStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBossTrackerStorage",
         [](game::TSessionParts& s) {
             s.m_pBossTrackerStorage = std::make_shared<bossbestiary::TBossTrackerStorage>();
             return true;
         }},
        {"TBosstiaryStorage",
         [](game::TSessionParts& s) {
             s.m_pBosstiaryStorage = std::make_shared<bossbestiary::TBosstiaryStorage>();
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeBossBestiaryProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBossBestiaryProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pBossBestiaryProtocolMessageHandler = std::make_shared<bossbestiary::TBossBestiaryProtocolMessageHandler>(
                 s.m_pMonsterRaceStorage, s.m_pBossTrackerStorage, s.m_pBosstiaryStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectBossBestiaryMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    protocol::routes::connectBossBestiaryRoutes(*parts.m_pProtocolMessageQueue,
                                                parts.m_pBossBestiaryProtocolMessageHandler.get(),
                                                log.recorder(game::ESessionRowList::SignalConnections));
}

void publishBossBestiaryGameActions(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TBossBestiaryProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](game::TSessionParts& s) {
             if (!s.m_pBossBestiaryProtocolMessageHandler)
                 return false;
             s.m_pGameActionRouter->connectPublisher(s.m_pBossBestiaryProtocolMessageHandler.get());
             return true;
         }},
    };
    log.make(game::ESessionRowList::GameActionRouting, parts, rows);
}

void connectCyclopediaStorages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCreatureStorage::playerAdded → TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession",
         [](game::TSessionParts& s) {
             QObject::connect(s.m_pCreatureStorage.get(), &creatures::TCreatureStorage::playerAdded,
                              s.m_pCyclopediaMapStorage.get(),
                              &cyclopedia::TCyclopediaMapStorage::onPlayerCreatureAddedToGameSession);
             return true;
         }},
    };
    log.make(game::ESessionRowList::Storages, parts, rows);
}

void makeCyclopediaProtocolMessageHandlers(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    static const game::TSessionRow rows[] = {
        {"TCyclopediaProtocolMessageHandler",
         [](game::TSessionParts& s) {
             // The analysers' storages of the character's parts; without
             // the manager the handler skips them.
             const auto& pParts = s.m_pCharacterConfigurationManager;
             s.m_pCyclopediaProtocolMessageHandler = std::make_shared<TCyclopediaProtocolMessageHandler>(
                 s.m_pAppearanceInstanceFactory, s.m_pClock, pParts ? pParts->itemTrackingStorage() : nullptr,
                 s.m_pItemPriceStorage, pParts ? pParts->gainWasteStorage() : nullptr,
                 pParts ? pParts->impactStorage() : nullptr, pParts ? pParts->damageInputStorage() : nullptr,
                 pParts ? pParts->progressStorage() : nullptr, pParts ? pParts->huntingSessionStorage() : nullptr,
                 s.m_pPartyHuntStorage, s.m_pMonsterRaceStorage, s.m_pMonsterBonusEffectStorage, s.m_pCyclopediaMapStorage,
                 s.m_pCharacterInfoStorage, s.m_pHousesStorage, s.m_pAppearancesManager);
             // The prices answer the handler's questions and take the market
             // statistics; their one request per world goes out through it.
             if (s.m_pItemPriceStorage) {
                 s.m_pCyclopediaProtocolMessageHandler->setItemPrices(
                     std::make_shared<TAnalyserItemPrices>(s.m_pItemPriceStorage));
                 QObject::connect(s.m_pItemPriceStorage.get(), &TItemPriceStorage::requestMarketStatistics,
                                  s.m_pCyclopediaProtocolMessageHandler.get(),
                                  &TCyclopediaProtocolMessageHandler::requestMarketStatistics);
             }
             return true;
         }},
        {"TBestiaryTrackerProtocolMessageHandler",
         [](game::TSessionParts& s) {
             s.m_pBestiaryTrackerProtocolMessageHandler =
                 std::make_shared<TBestiaryTrackerProtocolMessageHandler>(s.m_pCreatureTrackerStorage);
             return true;
         }},
    };
    log.make(game::ESessionRowList::ProtocolMessageHandlers, parts, rows);
}

void connectCyclopediaMessages(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    auto& queue = *parts.m_pProtocolMessageQueue;
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCyclopediaRoutes(queue, parts.m_pCyclopediaProtocolMessageHandler.get(), record);
    protocol::routes::connectBestiaryTrackerRoutes(queue, parts.m_pBestiaryTrackerProtocolMessageHandler.get(), record);
}

void connectCyclopediaRequests(game::TSessionParts& parts, game::TSessionRowLog& log)
{
    const auto record = log.recorder(game::ESessionRowList::SignalConnections);
    protocol::routes::connectCyclopediaRequests(*parts.m_pProtocolMessageQueue,
                                                parts.m_pCyclopediaProtocolMessageHandler.get(), record);
    protocol::routes::connectBestiaryTrackerRequests(*parts.m_pProtocolMessageQueue,
                                                     parts.m_pBestiaryTrackerProtocolMessageHandler.get(), record);
    protocol::routes::connectBossBestiaryRequests(*parts.m_pProtocolMessageQueue,
                                                  parts.m_pBossBestiaryProtocolMessageHandler.get(), record);
}

} // namespace orvan::cyclopedia
