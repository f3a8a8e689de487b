// The cyclopedia's side of the game protocol: the requests of the bestiary,
// charms, character information, houses, cyclopedia map, item information
// and party hunt, and the replies that fill the cyclopedia's storages. The
// hunting analysers' replies are handled where the analysers live; their
// storages are passed here and may be empty.
#pragma once

#include "cyclopedia/characterinfotypes.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::config {
class TCharacterConfigurationManager;
}

namespace orvan::appearances {
class TAppearanceInstanceFactory;
class TAppearancesManager;
} // namespace orvan::appearances

namespace orvan::protobuf::protocol {
class GameserverMessageCyclopediaMapData;
class GameserverMessageMarketStatistics;
class GameserverMessageMonsterCyclopedia;
class GameserverMessageMonsterCyclopediaMonsters;
class GameserverMessageMonsterCyclopediaRace;
class GameserverMessageMonsterCyclopediaNewDetails;
class GameserverMessageMonsterCyclopediaBonusEffects;
class GameserverMessageResourceBalance;
class GameserverMessageCyclopediaCharacterInfo;
class CharacterInfoItemList;
class GameserverMessageDead;
class GameserverMessageCyclopediaStaticHouseData;
class GameserverMessageCyclopediaCurrentHouseData;
class GameserverMessageCyclopediaHouseActionResult;
class GameserverMessageKillTracking;
class GameserverMessageImpactTracking;
class GameserverMessageItemWasted;
class GameserverMessageItemLooted;
class GameserverMessagePartyHuntAnalyser;
class GameserverMessageXpChanged;
class GameclientMessageInspectObject;
class GameclientMessageMarketStatistics;
class GameclientMessageOpenMonsterCyclopedia;
class GameclientMessageOpenMonsterCyclopediaMonsters;
class GameclientMessageOpenMonsterCyclopediaRace;
class GameclientMessageMonsterBonusEffectAction;
class GameclientMessageCyclopediaMapAction;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageCyclopediaHouseAction;
class GameclientMessagePartyHuntAnalyser;
} // namespace orvan::protobuf::protocol

namespace orvan::cyclopedia {

struct TItemInformation;

// The analysers' storages, declared where the analysers are built.
class TItemTrackingStorage;
class TItemPriceStorage;
class TGainWasteStorage;
class TImpactStorage;
class TDamageInputStorage;
class TProgressStorage;
class THuntingSessionStorage;
class TPartyHuntStorage;

class TMonsterRaceStorage;
class TMonsterBonusEffectStorage;
class TCyclopediaMapStorage;
class TCyclopediaMapStaticDataStorage;
class TCharacterInfoStorage;

// What the handler needs of the item prices, which the analysers keep: the
// price storage implements it and is handed over with setItemPrices. Without
// it a party price entry carries 0, an item has no loot-value category and
// market statistics are dropped.
class IItemPrices
{
public:
    virtual ~IItemPrices() = default;
    virtual std::uint64_t priceOf(std::uint16_t objectType) const = 0;
    virtual std::uint32_t lootValueCategoryOf(std::uint16_t objectType) const = 0;
    virtual void setMarketPrices(std::map<std::uint16_t, std::uint64_t> prices) = 0;
};

class TCyclopediaProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The collaborators in their fixed order; any may be empty, and the
    // handler then skips what it would do with it.
    TCyclopediaProtocolMessageHandler(
        std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
        std::shared_ptr<::shared::IClockService> pClock, std::shared_ptr<TItemTrackingStorage> pItemTracking,
        std::shared_ptr<TItemPriceStorage> pItemPrices, std::shared_ptr<TGainWasteStorage> pGainWaste,
        std::shared_ptr<TImpactStorage> pImpact, std::shared_ptr<TDamageInputStorage> pDamageInput,
        std::shared_ptr<TProgressStorage> pProgress, std::shared_ptr<THuntingSessionStorage> pHuntingSession,
        std::shared_ptr<TPartyHuntStorage> pPartyHunt, std::shared_ptr<TMonsterRaceStorage> pMonsterRaces,
        std::shared_ptr<TMonsterBonusEffectStorage> pBonusEffects, std::shared_ptr<TCyclopediaMapStorage> pMapStorage,
        std::shared_ptr<TCharacterInfoStorage> pCharacterInfo, std::shared_ptr<THousesStorage> pHouses,
        std::shared_ptr<appearances::TAppearancesManager> pAppearances, QObject* pParent = nullptr);
    // Only the cyclopedia map's storage.
    explicit TCyclopediaProtocolMessageHandler(std::shared_ptr<TCyclopediaMapStorage> pMapStorage,
                                               QObject* pParent = nullptr);
    ~TCyclopediaProtocolMessageHandler() override;

    virtual void setCyclopediaMapStaticDataStorage(std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData);
    void setItemPrices(std::shared_ptr<IItemPrices> pPrices) { m_pPrices = std::move(pPrices); }
    // The character's parts, through which an analyser added after the ones
    // this handler names is found (its huntingAnalyser of its class). The
    // analysers handled today come through their own setters; kept so that a
    // later analyser's message reaches its storage without a change to the
    // session's wiring.
    void setCharacterParts(std::shared_ptr<config::TCharacterConfigurationManager> pParts)
    {
        m_pCharacterParts = std::move(pParts);
    }

    virtual void inspectObjectType(std::uint16_t objectType);
    virtual void requestMarketStatistics();
    virtual void openMonsterCyclopedia();
    virtual void openMonsterClassification(const TMonsterClassificationID& classification);
    virtual void openMonsterRaces(const std::vector<TMonsterRaceID>& races);
    virtual void openMonsterRace(TMonsterRaceID race);
    virtual void unlockMonsterBonusEffect(std::uint8_t bonusEffectId);
    virtual void assignMonsterBonusEffect(std::uint8_t bonusEffectId, TMonsterRaceID race);
    virtual void unassignMonsterBonusEffect(std::uint8_t bonusEffectId);
    virtual void resetCyclopediaMapViewpoints(std::uint16_t AreaID);
    virtual void donateForCyclopediaMapArea(std::uint16_t AreaID, std::uint64_t Amount);
    // General statistics also ask for the account information page.
    virtual void openCyclopediaCharacterInfoPage(std::uint32_t characterId, ECharacterInfoDataType pageType,
                                                 std::uint32_t entriesPerPage, std::uint32_t page);
    virtual void openCyclopediaCharacterInfo(std::uint32_t characterId, ECharacterInfoDataType pageType);
    // The translated own-houses town, in any letter case, asks for the
    // character's own houses (an empty town).
    virtual void requestHouseData(const QString& townName);
    virtual void bidForHouse(THouseID house, std::uint64_t amount);
    virtual void moveOutOfHouse(THouseID house, std::uint32_t date);
    virtual void transferHouse(THouseID house, std::uint32_t date, const QString& newOwner, std::uint64_t price);
    virtual void cancelHouseMoveOut(THouseID house);
    virtual void cancelHouseTransfer(THouseID house);
    virtual void acceptHouseTransfer(THouseID house);
    virtual void rejectHouseTransfer(THouseID house);
    virtual void resetPartyHuntAnalyser();
    // 0: average market prices; any other mode: the leader's prices, which
    // follow in requests of at most 400 entries.
    virtual void setPartyHuntLootPriceMode(int mode);
    virtual void sendPartyHuntLootPrices(const std::vector<std::uint16_t>& objectTypes);

    // Applies the parts of one message; throws what the storage throws.
    void applyCyclopediaMapData(const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message);

    // The largest number of prices in one party-hunt request.
    static constexpr std::size_t maxPricesPerRequest = 400;

signals:
    void sendInspectObject(const orvan::protobuf::protocol::GameclientMessageInspectObject& InspectObjectMessage);
    void
    sendMarketStatistics(const orvan::protobuf::protocol::GameclientMessageMarketStatistics& MarketStatisticsMessage);
    void sendOpenMonsterCyclopedia(
        const orvan::protobuf::protocol::GameclientMessageOpenMonsterCyclopedia& MonsterCyclopediaMessage);
    void
    sendOpenMonsterCyclopediaMonsters(const orvan::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters&
                                          MonsterCyclopediaMonstersMessage);
    void sendOpenMonsterCyclopediaRace(
        const orvan::protobuf::protocol::GameclientMessageOpenMonsterCyclopediaRace& MonsterCyclopediaRaceMessage);
    void sendMonsterBonusEffectAction(
        const orvan::protobuf::protocol::GameclientMessageMonsterBonusEffectAction& MonsterBonusEffectAction);
    void sendCyclopediaMapAction(const orvan::protobuf::protocol::GameclientMessageCyclopediaMapAction& request);
    void sendOpenCyclopediaCharacterInfo(
        const orvan::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& OpenCyclopediaCharacterInfo);
    void sendCyclopediaHouseAction(
        const orvan::protobuf::protocol::GameclientMessageCyclopediaHouseAction& CyclopediaHousActionMessage);
    void sendPartyHuntAnalyser(const orvan::protobuf::protocol::GameclientMessagePartyHuntAnalyser& Message);
    void monsterCyclopediaNewDetailsForMonster(orvan::cyclopedia::TMonsterRaceID UpdatedMonsterRaceID);
    void requestCloseCyclopediaDialog();
    void requestHouseActionResultDialog(orvan::cyclopedia::THouseID HouseID, orvan::cyclopedia::EHouseAction Action,
                                        orvan::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);

public slots:
    void handleMarketStatisticsMessage(const orvan::protobuf::protocol::GameserverMessageMarketStatistics& message);
    void handleMonsterCyclopediaMessage(const orvan::protobuf::protocol::GameserverMessageMonsterCyclopedia& message);
    void handleMonsterCyclopediaMonstersMessage(
        const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaMonsters& message);
    void handleMonsterCyclopediaRaceMessage(
        const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& message);
    void handleMonsterCyclopediaNewDetailsMessage(
        const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaNewDetails& message);
    void handleMonsterCyclopediaBonusEffectsMessage(
        const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& message);
    void handleResourceBalanceMessage(const orvan::protobuf::protocol::GameserverMessageResourceBalance& message);
    void handleCyclopediaMapMessage(const orvan::protobuf::protocol::GameserverMessageCyclopediaMapData& message);
    void handleCyclopediaCharacterInfoMessage(
        const orvan::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& message);
    void handleDeadMessage(const orvan::protobuf::protocol::GameserverMessageDead& message);
    void handleCyclopediaStaticHouseDataMessage(
        const orvan::protobuf::protocol::GameserverMessageCyclopediaStaticHouseData& message);
    void handleCyclopediaCurrentHouseDataMessage(
        const orvan::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& message);
    void handleCyclopediaHouseActionResulMessage(
        const orvan::protobuf::protocol::GameserverMessageCyclopediaHouseActionResult& message);
    // The hunting analysers' replies.
    void handleKillTrackingMessage(const orvan::protobuf::protocol::GameserverMessageKillTracking& message);
    void handleImpactTrackingMessage(const orvan::protobuf::protocol::GameserverMessageImpactTracking& message);
    void handleItemWastedMessage(const orvan::protobuf::protocol::GameserverMessageItemWasted& message);
    void handleItemLootedMessage(const orvan::protobuf::protocol::GameserverMessageItemLooted& message);
    void handlePartyHuntAnalyserMessage(const orvan::protobuf::protocol::GameserverMessagePartyHuntAnalyser& message);
    void handleXpChangedMessage(const orvan::protobuf::protocol::GameserverMessageXpChanged& message);

private:
    void applyMonsterCyclopediaRace(const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaRace& message);
    void applyBonusEffects(const orvan::protobuf::protocol::GameserverMessageMonsterCyclopediaBonusEffects& message);
    void applyCharacterInfo(const orvan::protobuf::protocol::GameserverMessageCyclopediaCharacterInfo& message);
    std::vector<TItemInformation> itemLines(const orvan::protobuf::protocol::CharacterInfoItemList& lists) const;
    void applyCurrentHouseData(const orvan::protobuf::protocol::GameserverMessageCyclopediaCurrentHouseData& message);
    std::shared_ptr<appearances::TAppearanceInstance> raceAppearance(TMonsterRaceID race) const;
    qint64 nowMs() const;
    // A killed monster's name as a QString: a hunt kills few kinds of
    // monster over and over, so the names of the last few kinds are kept.
    QString monsterName(const std::string& name);

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<TItemTrackingStorage> m_pItemTracking;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<TGainWasteStorage> m_pGainWaste;
    std::shared_ptr<TImpactStorage> m_pImpact;
    std::shared_ptr<config::TCharacterConfigurationManager> m_pCharacterParts;
    std::shared_ptr<TDamageInputStorage> m_pDamageInput;
    std::shared_ptr<TProgressStorage> m_pProgress;
    std::shared_ptr<THuntingSessionStorage> m_pHuntingSession;
    std::shared_ptr<TPartyHuntStorage> m_pPartyHunt;
    std::shared_ptr<TMonsterRaceStorage> m_pMonsterRaces;
    std::shared_ptr<TMonsterBonusEffectStorage> m_pBonusEffects;
    std::shared_ptr<TCyclopediaMapStorage> m_pMapStorage;
    std::shared_ptr<TCharacterInfoStorage> m_pCharacterInfo;
    std::shared_ptr<THousesStorage> m_pHouses;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearances;
    std::shared_ptr<TCyclopediaMapStaticDataStorage> m_pStaticData;
    std::shared_ptr<IItemPrices> m_pPrices;
    std::vector<std::pair<std::string, QString>> m_RecentMonsterNames;
    std::size_t m_NextMonsterNameSlot = 0;
};

} // namespace orvan::cyclopedia

Q_DECLARE_METATYPE(orvan::cyclopedia::EHouseAction)
