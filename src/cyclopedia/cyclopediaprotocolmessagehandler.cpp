/*
 * Translates between the game server's cyclopedia messages and the client's storages. On the way
 * out, a request operation fills a protobuf message and emits it by a signal, without changing a
 * storage. On the way in, a handler narrows the wire values to the client's types and passes the
 * result to the storage concerned, or emits a signal for a dialog. The handlers do this inside
 * runLoggingExceptions, so throwing is how an unacceptable value ends the work on one message.
 * Storages may be null and are tested before use, so an instance that was given only some of them
 * ignores the remaining replies.
 */
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"

#include "analysers/analyserreplies.h"
#include "analysers/huntingsessionstorage.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "game/gameprotocolmessagehandler.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameclient_market.pb.h"
#include "protobuf/protocol/gameclient_stash.pb.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/types_analyser.pb.h"
#include "protocol/converters/protocolvalueconverters.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "staticdata/staticdata.h"

#include <QLoggingCategory>

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>

// The handlers pass this category to runLoggingExceptions, and refused requests warn under it. The
// quoted text is the name that Qt's logging filter rules match.
Q_LOGGING_CATEGORY(lcCyclopediaProtocol, "orvan.cyclopedia.protocol")

namespace orvan::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// Wire ids have 32 bits and client ids 16. The upper half is cut off, not clamped: 0x10005 becomes
// 5. Use this for ids only, since a count cut this way would turn into an unrelated small number.
std::uint16_t lowId(std::uint32_t value)
{
    return static_cast<std::uint16_t>(value & 0xffffu);
}

// QString::fromStdString reads the bytes as UTF-8.
QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Marked noreturn so that functions returning a value can end in this call without a return
// statement after it.
[[noreturn]] void unhandledEnumValue()
{
    throw std::runtime_error("unhandled enum value");
}

// A closed enumeration field that the reader left unset (its value was not
// one of the enumeration's) is rejected like an unknown value.
template <class TMessage, class TValue>
TValue requiredEnum(const TMessage& message, bool (TMessage::*has)() const, TValue (TMessage::*get)() const)
{
    // A protobuf getter returns the field's default when the field is unset. Without this test
    // such a default would pass as a value the server sent.
    if (!(message.*has)())
        unhandledEnumValue();
    return (message.*get)();
}

// Maps by name, not by number, so the two enumerations may number their values differently. With
// no default case, compilers can warn when a range is added to the protocol but not here.
EMonsterAttackType attackTypeOf(pp::EMonsterAttackRange range)
{
    switch (range) {
    case pp::MONSTER_ATTACK_RANGE_MELEE:
        return EMonsterAttackType::Melee;
    case pp::MONSTER_ATTACK_RANGE_RANGED:
        return EMonsterAttackType::Ranged;
    case pp::MONSTER_ATTACK_RANGE_NONE:
        return EMonsterAttackType::None;
    }
    // Reached only by a number that is none of the three ranges, since each case returns.
    unhandledEnumValue();
}

// Gives three answers from one optional field: unset is NotGiven, LOOT_DROP_ONE is One, and any
// other value that is present is Several. Unlike the required fields, an unset drop count doesn't
// throw.
ELootDropKind dropKindOf(const pp::MonsterLoot& loot)
{
    if (!loot.has_drop_count())
        return ELootDropKind::NotGiven;
    return loot.drop_count() == pp::LOOT_DROP_ONE ? ELootDropKind::One : ELootDropKind::Several;
}

// The value is cast by its number, so EMonsterBonusEffectType has to keep the same numbering as
// the protocol's bonus type. An unset type throws.
EMonsterBonusEffectType charmTypeOf(const pp::MonsterBonusEffectDetails& details)
{
    return EMonsterBonusEffectType(int(requiredEnum(details, &pp::MonsterBonusEffectDetails::has_bonus_type,
                                                    &pp::MonsterBonusEffectDetails::bonus_type)));
}

// The text is looked up at each call and so follows the translation installed at that moment.
QString unknownRaceName()
{
    return qtTrId("monsters_unknown_name");
}

// The item list's merge key: an item without tier sorts as tier 0, but only
// entries that agree on having a tier are the same line.
bool itemLess(const TItemInformation& item, std::uint16_t type, std::uint8_t tier)
{
    const std::uint8_t itemTier = item.hasTier ? item.tier : 0;
    // Orders by type first and by tier second: type 100 tier 0, then type 100 tier 2, then type
    // 101. The binary search in itemLines relies on exactly this order.
    return item.objectType < type || (item.objectType == type && itemTier < tier);
}

} // namespace

// The handler shares ownership of what it is given, and a null pointer is accepted for each of
// them. The map's static data isn't among the parameters; it is set later by
// setCyclopediaMapStaticDataStorage.
TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<TItemTrackingStorage> pItemTracking, std::shared_ptr<TItemPriceStorage> pItemPrices,
    std::shared_ptr<TGainWasteStorage> pGainWaste, std::shared_ptr<TImpactStorage> pImpact,
    std::shared_ptr<TDamageInputStorage> pDamageInput, std::shared_ptr<TProgressStorage> pProgress,
    std::shared_ptr<THuntingSessionStorage> pHuntingSession, std::shared_ptr<TPartyHuntStorage> pPartyHunt,
    std::shared_ptr<TMonsterRaceStorage> pMonsterRaces, std::shared_ptr<TMonsterBonusEffectStorage> pBonusEffects,
    std::shared_ptr<TCyclopediaMapStorage> pMapStorage, std::shared_ptr<TCharacterInfoStorage> pCharacterInfo,
    std::shared_ptr<THousesStorage> pHouses, std::shared_ptr<appearances::TAppearancesManager> pAppearances,
    QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
    , m_pClock(std::move(pClock))
    , m_pItemTracking(std::move(pItemTracking))
    , m_pItemPriceStorage(std::move(pItemPrices))
    , m_pGainWaste(std::move(pGainWaste))
    , m_pImpact(std::move(pImpact))
    , m_pDamageInput(std::move(pDamageInput))
    , m_pProgress(std::move(pProgress))
    , m_pHuntingSession(std::move(pHuntingSession))
    , m_pPartyHunt(std::move(pPartyHunt))
    , m_pMonsterRaces(std::move(pMonsterRaces))
    , m_pBonusEffects(std::move(pBonusEffects))
    , m_pMapStorage(std::move(pMapStorage))
    , m_pCharacterInfo(std::move(pCharacterInfo))
    , m_pHouses(std::move(pHouses))
    , m_pAppearances(std::move(pAppearances))
{
}

// Serves the map alone. The map storage is the thirteenth argument, with twelve empty ones before
// it and three after, so a parameter added to the full constructor needs an empty argument at the
// same place here.
TCyclopediaProtocolMessageHandler::TCyclopediaProtocolMessageHandler(std::shared_ptr<TCyclopediaMapStorage> pMapStorage,
                                                                     QObject* pParent)
    : TCyclopediaProtocolMessageHandler({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, std::move(pMapStorage), {}, {},
                                        {}, pParent)
{
}

TCyclopediaProtocolMessageHandler::~TCyclopediaProtocolMessageHandler() = default;

// The houses are handed to the static data both here and when a static house message arrives, so
// it doesn't matter which of the two comes first.
void TCyclopediaProtocolMessageHandler::setCyclopediaMapStaticDataStorage(
    std::shared_ptr<TCyclopediaMapStaticDataStorage> pStaticData)
{
    m_pStaticData = std::move(pStaticData);
    // The map's house markers follow the houses known so far.
    if (m_pStaticData && m_pHouses)
        m_pStaticData->setHouses(m_pHouses);
}

qint64 TCyclopediaProtocolMessageHandler::nowMs() const
{
    // Without a clock the time is 0, so everything stamped during that time carries the same
    // moment. Values that need the calendar time take it separately, with QDateTime as their
    // fallback.
    return m_pClock ? m_pClock->getMilliseconds() : 0;
}

// --- Requests ---

void TCyclopediaProtocolMessageHandler::inspectObjectType(std::uint16_t objectType)
{
    pp::GameclientMessageInspectObject request;
    // Only the location identifier and the type id are set, because this asks about a kind of
    // object and not about one lying at some place.
    request.set_location(pp::LOCATION_IDENTIFIER_ITEMINFO);
    request.mutable_object()->set_type_id(objectType);
    emit sendInspectObject(request);
}

void TCyclopediaProtocolMessageHandler::requestMarketStatistics()
{
    // The request has no fields. The reply is taken up by handleMarketStatisticsMessage, which
    // replaces the average prices.
    emit sendMarketStatistics(pp::GameclientMessageMarketStatistics());
}

void TCyclopediaProtocolMessageHandler::openMonsterCyclopedia()
{
    emit sendOpenMonsterCyclopedia(pp::GameclientMessageOpenMonsterCyclopedia());
}

// Shares its message with openMonsterRaces. The search type tells the server whether to read the
// classification or the list of race ids, so it has to fit the field that is filled.
void TCyclopediaProtocolMessageHandler::openMonsterClassification(const TMonsterClassificationID& classification)
{
    pp::GameclientMessageOpenMonsterCyclopediaMonsters request;
    request.set_search_type(pp::MONSTER_SEARCH_CLASSIFICATION);
    request.set_classification(classification.toStdString());
    emit sendOpenMonsterCyclopediaMonsters(request);
}

void TCyclopediaProtocolMessageHandler::openMonsterRaces(const std::vector<TMonsterRaceID>& races)
{
    pp::GameclientMessageOpenMonsterCyclopediaMonsters request;
    request.set_search_type(pp::MONSTER_SEARCH_RACEID);
    // The ids go out in the given order, duplicates included. An empty vector still sends a
    // request, only without ids.
    for (const TMonsterRaceID race : races)
        request.add_race_ids(race);
    emit sendOpenMonsterCyclopediaMonsters(request);
}

void TCyclopediaProtocolMessageHandler::openMonsterRace(TMonsterRaceID race)
{
    pp::GameclientMessageOpenMonsterCyclopediaRace request;
    request.set_race_id(race);
    emit sendOpenMonsterCyclopediaRace(request);
}

namespace {

// Builds the part that the three charm actions have in common. The race id stays unset, as only an
// assignment names a race.
pp::GameclientMessageMonsterBonusEffectAction bonusEffectRequest(std::uint8_t bonusEffectId,
                                                                 pp::EBonusEffectAction action)
{
    pp::GameclientMessageMonsterBonusEffectAction request;
    request.set_bonus_effect_id(bonusEffectId);
    request.set_action(action);
    return request;
}

} // namespace

void TCyclopediaProtocolMessageHandler::unlockMonsterBonusEffect(std::uint8_t bonusEffectId)
{
    emit sendMonsterBonusEffectAction(bonusEffectRequest(bonusEffectId, pp::BONUS_EFFECT_ACTION_UNLOCK));
}

void TCyclopediaProtocolMessageHandler::assignMonsterBonusEffect(std::uint8_t bonusEffectId, TMonsterRaceID race)
{
    pp::GameclientMessageMonsterBonusEffectAction request =
        bonusEffectRequest(bonusEffectId, pp::BONUS_EFFECT_ACTION_ASSIGN);
    // Added after the common part; without it the server would not learn which race is to get the
    // charm.
    request.set_race_id(race);
    emit sendMonsterBonusEffectAction(request);
}

void TCyclopediaProtocolMessageHandler::unassignMonsterBonusEffect(std::uint8_t bonusEffectId)
{
    emit sendMonsterBonusEffectAction(bonusEffectRequest(bonusEffectId, pp::BONUS_EFFECT_ACTION_UNASSIGN));
}

// Donations use the same message type. Here only the reset area id is set, whereas
// donateForCyclopediaMapArea sets the donation area id and the amount, so the fields present tell
// the two actions apart.
void TCyclopediaProtocolMessageHandler::resetCyclopediaMapViewpoints(std::uint16_t AreaID)
{
    pp::GameclientMessageCyclopediaMapAction request;
    request.set_reset_area_id(AreaID);
    emit sendCyclopediaMapAction(request);
}

// Amounts from 1 to 4294967295 are sent. 4294967296, one more than the limit, would keep only
// zeros in its low 32 bits and go out as a donation of nothing, so it is refused with a warning
// and no signal is emitted.
void TCyclopediaProtocolMessageHandler::donateForCyclopediaMapArea(std::uint16_t AreaID, std::uint64_t Amount)
{
    // The amount goes out in 32 bits: one that does not fit, or nothing, is
    // refused rather than sent as its low bits.
    if (Amount == 0 || Amount > std::numeric_limits<std::uint32_t>::max()) {
        qCWarning(lcCyclopediaProtocol) << "Refused a cyclopedia map donation of" << Amount << "to area" << AreaID
                                        << ": the request carries 1 to" << std::numeric_limits<std::uint32_t>::max();
        return;
    }
    pp::GameclientMessageCyclopediaMapAction request;
    request.set_donation_area_id(AreaID);
    request.set_donation_amount(Amount);
    emit sendCyclopediaMapAction(request);
}

// Requests one page of a list. The entries per page and the page number are passed on as given,
// without a range check.
void TCyclopediaProtocolMessageHandler::openCyclopediaCharacterInfoPage(std::uint32_t characterId,
                                                                        ECharacterInfoDataType pageType,
                                                                        std::uint32_t entriesPerPage,
                                                                        std::uint32_t page)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo request;
    request.set_character_id(characterId);
    request.set_info_type(protocol::toProtobufCyclopediaCharacterInfoType(pageType));
    request.set_entries_per_page(entriesPerPage);
    request.set_page(page);
    emit sendOpenCyclopediaCharacterInfo(request);
    // The account infos are an info type of their own, so asking for the general statistics sends
    // a second request for them. The two replies arrive as separate messages and reach the storage
    // by different cases of applyCharacterInfo.
    if (pageType == ECharacterInfoDataType::GeneralStats)
        openCyclopediaCharacterInfo(characterId, ECharacterInfoDataType::AccountInfos);
}

// The variant without paging: entries per page and page stay unset instead of being sent as 0.
void TCyclopediaProtocolMessageHandler::openCyclopediaCharacterInfo(std::uint32_t characterId,
                                                                    ECharacterInfoDataType pageType)
{
    pp::GameclientMessageOpenCyclopediaCharacterInfo request;
    request.set_character_id(characterId);
    request.set_info_type(protocol::toProtobufCyclopediaCharacterInfoType(pageType));
    emit sendOpenCyclopediaCharacterInfo(request);
}

void TCyclopediaProtocolMessageHandler::requestHouseData(const QString& townName)
{
    // The player's own houses appear in the town list under a translated label. The comparison
    // therefore uses the label of the current language, and ignores case.
    const bool ownHouses = townName.compare(qtTrId("houses_my_houses_town_name"), Qt::CaseInsensitive) == 0;
    pp::GameclientMessageCyclopediaHouseAction request;
    request.set_action(pp::HOUSE_ACTION_REQUESTHOUSEDATA);
    // The label of the own houses isn't a town the server knows, so it must not go out as a name.
    // Real towns are sent as they are.
    request.set_town_name(ownHouses ? std::string() : townName.toStdString());
    emit sendCyclopediaHouseAction(request);
}

// The amount is passed on unchecked. Whether the bid is accepted is up to the server.
void TCyclopediaProtocolMessageHandler::bidForHouse(THouseID house, std::uint64_t amount)
{
    pp::GameclientMessageCyclopediaHouseAction request;
    request.set_action(pp::HOUSE_ACTION_BID);
    request.set_house_id(house);
    request.set_amount(amount);
    emit sendCyclopediaHouseAction(request);
}

void TCyclopediaProtocolMessageHandler::moveOutOfHouse(THouseID house, std::uint32_t date)
{
    pp::GameclientMessageCyclopediaHouseAction request;
    request.set_action(pp::HOUSE_ACTION_MOVEOUT);
    request.set_house_id(house);
    // The date is forwarded in the form the caller supplies; no conversion takes place here.
    request.set_date(date);
    emit sendCyclopediaHouseAction(request);
}

void TCyclopediaProtocolMessageHandler::transferHouse(THouseID house, std::uint32_t date, const QString& newOwner,
                                                      std::uint64_t price)
{
    pp::GameclientMessageCyclopediaHouseAction request;
    request.set_action(pp::HOUSE_ACTION_TRANSFER);
    request.set_house_id(house);
    request.set_date(date);
    request.set_new_owner(newOwner.toStdString());
    // The price travels in the same field as the amount of a bid, and the action tells the server
    // which of the two is meant.
    request.set_amount(price);
    emit sendCyclopediaHouseAction(request);
}

namespace {

// Cancelling, accepting and rejecting need no more than the house id, so the date, amount and
// owner fields stay unset.
pp::GameclientMessageCyclopediaHouseAction houseOnlyRequest(pp::EHouseAction action, THouseID house)
{
    pp::GameclientMessageCyclopediaHouseAction request;
    request.set_action(action);
    request.set_house_id(house);
    return request;
}

} // namespace

void TCyclopediaProtocolMessageHandler::cancelHouseMoveOut(THouseID house)
{
    emit sendCyclopediaHouseAction(houseOnlyRequest(pp::HOUSE_ACTION_CANCELMOVEOUT, house));
}

void TCyclopediaProtocolMessageHandler::cancelHouseTransfer(THouseID house)
{
    emit sendCyclopediaHouseAction(houseOnlyRequest(pp::HOUSE_ACTION_CANCELTRANSFER, house));
}

// Accepting changes nothing locally. The houses storage keeps the pending transfer until
// applyCurrentHouseData receives a new state for the house.
void TCyclopediaProtocolMessageHandler::acceptHouseTransfer(THouseID house)
{
    emit sendCyclopediaHouseAction(houseOnlyRequest(pp::HOUSE_ACTION_ACCEPTTRANSFER, house));
}

void TCyclopediaProtocolMessageHandler::rejectHouseTransfer(THouseID house)
{
    emit sendCyclopediaHouseAction(houseOnlyRequest(pp::HOUSE_ACTION_REJECTTRANSFER, house));
}

// Sends the wish to reset and leaves the party hunt storage untouched; its content changes through
// handlePartyHuntAnalyserMessage.
void TCyclopediaProtocolMessageHandler::resetPartyHuntAnalyser()
{
    pp::GameclientMessagePartyHuntAnalyser request;
    request.set_action(pp::PARTY_HUNT_ACTION_RESET);
    emit sendPartyHuntAnalyser(request);
}

// Mode 0 selects the average market prices and any other number the party leader's prices. In the
// second case the client's own prices follow in one or more further messages, after the mode
// itself.
void TCyclopediaProtocolMessageHandler::setPartyHuntLootPriceMode(int mode)
{
    pp::GameclientMessagePartyHuntAnalyser request;
    request.set_action(pp::PARTY_HUNT_ACTION_SET_PRICE_MODE);
    request.set_price_mode(mode == 0 ? pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES
                                     : pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    emit sendPartyHuntAnalyser(request);
    // Average market prices need no list from this client, and without the appearances there are
    // no marketable types to list.
    if (mode == 0 || !m_pAppearances)
        return;
    std::vector<std::uint16_t> types;
    types.reserve(maxPricesPerRequest);
    for (const appearances::TAppearanceType& type : m_pAppearances->getMarketAppearanceTypes()) {
        types.push_back(type.id());
        // A full batch is sent at once and the vector is then reused. With a limit of 100, for
        // example, 250 types would go out as 100, 100 and 50.
        if (types.size() == maxPricesPerRequest) {
            sendPartyHuntLootPrices(types);
            types.clear();
        }
    }
    // Sends the rest. If the number of types is an exact multiple of the limit, the vector is
    // empty here and sendPartyHuntLootPrices returns without a message.
    sendPartyHuntLootPrices(types);
}

void TCyclopediaProtocolMessageHandler::sendPartyHuntLootPrices(const std::vector<std::uint16_t>& objectTypes)
{
    if (objectTypes.empty())
        return;
    pp::GameclientMessagePartyHuntAnalyser request;
    request.set_action(pp::PARTY_HUNT_ACTION_UPDATE_PRICES);
    for (const std::uint16_t type : objectTypes) {
        pp::PartyLootPrice* pEntry = request.add_prices();
        pEntry->set_object_type_id(type);
        // Without a price source the type is still listed, with a price of 0, so the number of
        // entries doesn't depend on it.
        pEntry->set_price(m_pPrices ? m_pPrices->priceOf(type) : 0);
    }
    emit sendPartyHuntAnalyser(request);
}

// --- The hunting analysers' replies ---

QString TCyclopediaProtocolMessageHandler::monsterName(const std::string& name)
{
    // Keeps the last few decoded names, so that repeated kills of the same monsters don't convert
    // the same bytes again. With 16 entries a plain scan is enough.
    constexpr std::size_t kept = 16;
    for (const auto& [bytes, text] : m_RecentMonsterNames)
        if (bytes == name)
            return text;
    QString text = QString::fromStdString(name);
    // The list grows to 16 entries first. From then on slots are overwritten and the size stays
    // fixed.
    if (m_RecentMonsterNames.size() < kept) {
        m_RecentMonsterNames.emplace_back(name, text);
    } else {
        // The 17th different name replaces slot 0 and the 18th slot 1; after slot 15 it starts
        // over at 0. A hit doesn't move the slot, so the name stored longest ago goes first, even
        // if it was used a moment ago.
        m_RecentMonsterNames[m_NextMonsterNameSlot] = {name, text};
        m_NextMonsterNameSlot = (m_NextMonsterNameSlot + 1) % kept;
    }
    return text;
}

// The kill goes to two places: item tracking with its loot, and the hunting session with the name
// alone. The session counts it even when the factory or the item tracking is absent, which is why
// both branches set the name.
void TCyclopediaProtocolMessageHandler::handleKillTrackingMessage(const pp::GameserverMessageKillTracking& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "KillTracking", [&] {
        QString monster;
        if (m_pFactory && m_pItemTracking) {
            // Item tracking receives two times: the clock's milliseconds from nowMs and the
            // calendar time in seconds. The latter falls back to the system time when there is no
            // clock.
            const qint64 nowSeconds =
                m_pClock ? m_pClock->getCurrentSecondsSinceEpoch() : QDateTime::currentSecsSinceEpoch();
            monster = monsterName(message.creature().name());
            applyKillTracking(message, monster, *m_pFactory, *m_pItemTracking, nowMs(), nowSeconds);
        } else {
            monster = monsterName(message.creature().name());
        }
        if (m_pHuntingSession)
            m_pHuntingSession->addKill(monster);
    });
}

void TCyclopediaProtocolMessageHandler::handleImpactTrackingMessage(const pp::GameserverMessageImpactTracking& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "ImpactTracking", [&] {
        // Damage the player took has its own storage; every other impact type goes to the impact
        // storage.
        if (message.impact_type() == pp::IMPACTMESSAGE_DAMAGE_TAKEN) {
            // The test is nested and not joined to the condition above. Joined, damage taken
            // without a damage input storage would fall into the other branch and be counted as
            // impact.
            if (m_pDamageInput)
                applyDamageTaken(message, *m_pDamageInput, nowMs());
        } else if (m_pImpact) {
            applyImpactTracking(message, *m_pImpact, nowMs());
        }
    });
}

void TCyclopediaProtocolMessageHandler::handleItemWastedMessage(const pp::GameserverMessageItemWasted& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "ItemWasted", [&] {
        // Wasted and looted items end up in the same storage, and both need the factory as well.
        // If either is absent, the message is dropped.
        if (m_pFactory && m_pGainWaste)
            applyItemWasted(message, *m_pFactory, *m_pGainWaste, nowMs());
    });
}

void TCyclopediaProtocolMessageHandler::handleItemLootedMessage(const pp::GameserverMessageItemLooted& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "ItemLooted", [&] {
        if (m_pFactory && m_pGainWaste)
            applyItemLooted(message, *m_pFactory, *m_pGainWaste, nowMs());
    });
}

void TCyclopediaProtocolMessageHandler::handlePartyHuntAnalyserMessage(
    const pp::GameserverMessagePartyHuntAnalyser& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "PartyHuntAnalyser", [&] {
        if (!m_pPartyHunt)
            return;
        // The party hunt works with seconds since the epoch, not with the milliseconds of nowMs,
        // and uses the system time when there is no clock.
        const QDateTime nowDateTime = m_pClock ? m_pClock->getCurrentDateTime() : QDateTime::currentDateTime();
        applyPartyHuntAnalyser(message, *m_pPartyHunt, nowDateTime.toSecsSinceEpoch());
    });
}

void TCyclopediaProtocolMessageHandler::handleXpChangedMessage(const pp::GameserverMessageXpChanged& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "XpChanged", [&] {
        if (m_pProgress)
            applyXpChanged(message, *m_pProgress, nowMs());
    });
}

// --- Small replies ---

void TCyclopediaProtocolMessageHandler::handleDeadMessage(const pp::GameserverMessageDead&)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "Dead", [&] { emit requestCloseCyclopediaDialog(); });
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaNewDetailsMessage(
    const pp::GameserverMessageMonsterCyclopediaNewDetails& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MonsterCyclopediaNewDetails", [&] {
        // No storage is involved: the race id is only announced, and the listeners decide whether
        // to request the details.
        emit monsterCyclopediaNewDetailsForMonster(raceIdFromWire(message.race_id()));
    });
}

void TCyclopediaProtocolMessageHandler::handleResourceBalanceMessage(
    const pp::GameserverMessageResourceBalance& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "ResourceBalance", [&] {
        // Balances of other resources arrive by the same message and are ignored here. The
        // presence test comes first because an unset resource would read as the enumeration's
        // default.
        if (!message.has_resource() || message.resource() != pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS ||
            !m_pBonusEffects)
            return;
        // The storage announces only a change.
        m_pBonusEffects->setBonusPoints(message.signed_balance());
    });
}

void TCyclopediaProtocolMessageHandler::handleMarketStatisticsMessage(
    const pp::GameserverMessageMarketStatistics& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MarketStatistics", [&] {
        // The prices are collected in a fresh map and handed over in one piece, so types that the
        // new message leaves out aren't carried over from this map's predecessor.
        std::map<std::uint16_t, std::uint64_t> prices;
        for (const pp::AverageMarketPrice& entry : message.average_prices()) {
            // The map has one price per type and no place for a tier. If entries of tier 1 and
            // above were let through, they would overwrite the price of the plain item.
            if (entry.has_tier() && entry.tier() != 0)
                continue;
            // When a type occurs twice, the later entry wins.
            prices[lowId(entry.type_id())] = entry.average_price();
        }
        if (m_pPrices)
            m_pPrices->setMarketPrices(std::move(prices));
    });
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaHouseActionResulMessage(
    const pp::GameserverMessageCyclopediaHouseActionResult& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "CyclopediaHouseActionResult", [&] {
        // An unset action throws before the dialog is requested. The value is cast by number, so
        // EHouseAction has to keep the protocol's numbering.
        const auto action =
            EHouseAction(int(requiredEnum(message, &pp::GameserverMessageCyclopediaHouseActionResult::has_action,
                                          &pp::GameserverMessageCyclopediaHouseActionResult::action)));
        // The result code is reduced to its low byte: 0x102 arrives as 2.
        emit requestHouseActionResultDialog(message.house_id(), action,
                                            THouseActionErrorCode(message.result_code() & 0xFFu),
                                            message.has_been_outbidden());
    });
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaStaticHouseDataMessage(
    const pp::GameserverMessageCyclopediaStaticHouseData& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "CyclopediaStaticHouseData", [&] {
        if (!m_pHouses)
            return;
        // The counts are narrowed to 8 bits with saturatingCount and not by a mask, because a
        // count that wrapped round would read as a small one.
        m_pHouses->setCharacterHousesInfo(message.info_date(), saturatingCount<quint8>(message.total_count()),
                                          saturatingCount<quint8>(message.house_count()),
                                          saturatingCount<quint8>(message.guildhall_count()));
        m_pHouses->setHousesLimits(saturatingCount<quint8>(message.total_limit()),
                                   saturatingCount<quint8>(message.house_limit()),
                                   saturatingCount<quint8>(message.guildhall_limit()));
        // Houses of the first list get category 0 and those of the second category 1. The second
        // loop runs later, so an id in both lists is set to 1 last.
        for (const std::uint32_t house : message.first_house_ids())
            m_pHouses->setHouseMapCategory(house, 0);
        for (const std::uint32_t house : message.second_house_ids())
            m_pHouses->setHouseMapCategory(house, 1);
        // Runs after the counts, limits and categories are set, so the static data is handed the
        // houses in their new state.
        if (m_pStaticData)
            m_pStaticData->setHouses(m_pHouses);
    });
}

void TCyclopediaProtocolMessageHandler::handleCyclopediaCurrentHouseDataMessage(
    const pp::GameserverMessageCyclopediaCurrentHouseData& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "CyclopediaCurrentHouseData",
                                   [&] { applyCurrentHouseData(message); });
}

void TCyclopediaProtocolMessageHandler::applyCurrentHouseData(
    const pp::GameserverMessageCyclopediaCurrentHouseData& message)
{
    // An empty message leaves before beginHouseUpdate, so it doesn't open and close an update that
    // contains nothing.
    if (message.houses().empty() || !m_pHouses)
        return;
    THousesStorage& houses = *m_pHouses;
    // Opens the bracket that the closer's destructor ends. Between the two, several setters may
    // run for one house, and the storage is told when the whole message has been applied.
    houses.beginHouseUpdate();
    // The update is closed also when a house fails, so what was applied is
    // announced; the failure is then reported at the slot's border.
    struct TCloser
    {
        THousesStorage& houses;
        ~TCloser() { houses.endHouseUpdate(); }
    } closer{houses};
    for (const pp::HouseData& house : message.houses()) {
        const THouseID id = house.house_id();
        // Set before the state is looked at, so the flag is also taken over for a house whose
        // state is unset or unknown.
        houses.setHouseRentable(id, house.is_rentable());
        // A state the reader could not take takes the path of an unknown
        // state: only the rentable flag.
        if (!house.has_state())
            continue;
        const int state = house.state();
        // A house with a pending transfer or a pending move-out still has its renter, so these two
        // states count as rented too.
        const bool rented = state == pp::HOUSE_STATE_RENTED || state == pp::HOUSE_STATE_TRANSFERPENDING ||
                            state == pp::HOUSE_STATE_MOVEOUTPENDING;
        // The own-house flag counts only in one of the rented states. For an auctioned or
        // unoccupied house the result is false even if the flag is set.
        const bool ownHouse = rented && house.is_own_house();
        // House error codes occupy one byte on the client's side, so the higher bits are cut off
        // as in the action result.
        const auto reason = [](std::uint32_t code) { return THouseActionErrorCode(code & 0xFFu); };
        // Shared by the three rented states, so they record the renter, the paid-until date and
        // the error codes in the same way.
        const auto setRented = [&] {
            // The codes for moving out and transferring concern the renter only. For somebody
            // else's house 0 is passed instead of whatever the message holds.
            houses.setHouseRented(id, fromUtf8(house.renter_name()), house.paid_until(), house.is_own_house(),
                                  ownHouse ? reason(house.move_out_error_code()) : 0,
                                  ownHouse ? reason(house.transfer_error_code()) : 0);
        };
        switch (state) {
        case pp::HOUSE_STATE_AUCTIONED:
            // With no highest bidder the bid is passed as 0, and the own limit is 0 unless one is
            // set. Values left in those fields therefore never show up as real bids.
            houses.setHouseAuctioned(id, fromUtf8(house.highest_bidder_name()), house.own_bid_limit_set(),
                                     reason(house.bid_error_code()), house.auction_end(),
                                     house.highest_bidder_name().empty() ? 0 : house.highest_bid(),
                                     house.own_bid_limit_set() ? house.own_bid_limit() : 0);
            break;
        case pp::HOUSE_STATE_UNOCCUPIED:
            houses.setHouseUnoccupied(id);
            break;
        case pp::HOUSE_STATE_RENTED:
            setRented();
            break;
        case pp::HOUSE_STATE_TRANSFERPENDING:
            // The renter's data goes in first and the transfer is put on top of it. Both calls are
            // needed, because the second one carries neither the renter nor the paid-until date.
            setRented();
            houses.setHouseTransferPending(
                id, house.transfer_date(), fromUtf8(house.new_owner_name()), house.new_owner_accepted(),
                house.transfer_price(), house.is_offered_to_me(), reason(house.accept_transfer_error_code()),
                reason(house.reject_transfer_error_code()), reason(house.cancel_transfer_error_code()));
            break;
        case pp::HOUSE_STATE_MOVEOUTPENDING:
            // As with a transfer, the house is recorded as rented before the move-out date is
            // added.
            setRented();
            houses.setHouseMoveOutPending(id, house.move_out_date(), reason(house.cancel_move_out_error_code()));
            break;
        // A state number without a case of its own changes nothing beyond the rentable flag and
        // doesn't stop the houses after it.
        default:
            break;
        }
    }
}

// --- Bestiary and charms ---

std::shared_ptr<appearances::TAppearanceInstance>
TCyclopediaProtocolMessageHandler::raceAppearance(TMonsterRaceID race) const
{
    // Without the factory there is no picture. The callers store the empty pointer and still fill
    // in the rest of the race.
    if (!m_pFactory)
        return {};
    return staticdata::createOutfitInstanceForRaceID(race, *m_pFactory);
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMessage(
    const pp::GameserverMessageMonsterCyclopedia& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MonsterCyclopedia", [&] {
        std::vector<TMonsterClassificationSummary> summaries;
        // Reserves the final size, as exactly one summary is added per entry.
        summaries.reserve(std::size_t(message.classifications_size()));
        for (const pp::MonsterClassification& entry : message.classifications())
            summaries.push_back({fromUtf8(entry.name()), entry.race_count(), entry.known_race_count()});
        if (m_pMonsterRaces)
            m_pMonsterRaces->setClassificationSummaries(std::move(summaries));
    });
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaMonstersMessage(
    const pp::GameserverMessageMonsterCyclopediaMonsters& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MonsterCyclopediaMonsters", [&] {
        std::vector<TMonsterRace> races;
        races.reserve(std::size_t(message.monsters_size()));
        // Looked up once: a list has many races not known yet.
        const QString unknownName = unknownRaceName();
        for (const pp::MonsterInClassification& entry : message.monsters()) {
            TMonsterRace race;
            race.raceId = raceIdFromWire(entry.race_id());
            // An unset state throws out of the whole loop. The races reach the storage only after
            // the last entry, so a bad one leaves the stored list as it was and doesn't replace it
            // by half a list.
            race.unlockState = EMonsterUnlockState(int(requiredEnum(
                entry, &pp::MonsterInClassification::has_unlock_state, &pp::MonsterInClassification::unlock_state)));
            race.appearance = raceAppearance(race.raceId);
            // For a race the player hasn't met, the name is replaced by the translated text for
            // unknown and no summary is set. Its rarity isn't read either, so an unset one doesn't
            // matter there.
            if (race.unlockState != EMonsterUnlockState::Unknown) {
                race.displayName = staticdata::getMonsterName(race.raceId);
                TMonsterSummaryDetails summary;
                // The list entry's difficulty isn't read, so the lowest value is filled in. The
                // race's own page sets the real one in applyMonsterCyclopediaRace.
                summary.difficulty = EMonsterDifficulty::Trivial;
                summary.rarity = EMonsterRarity(int(requiredEnum(entry, &pp::MonsterInClassification::has_rarity,
                                                                 &pp::MonsterInClassification::rarity)));
                race.summaryDetails = std::move(summary);
            } else {
                race.displayName = unknownName;
            }
            races.push_back(std::move(race));
        }
        if (m_pMonsterRaces)
            m_pMonsterRaces->setMonsterClassificationMonsters(fromUtf8(message.classification()), std::move(races));
    });
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaRaceMessage(
    const pp::GameserverMessageMonsterCyclopediaRace& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MonsterCyclopediaRace",
                                   [&] { applyMonsterCyclopediaRace(message); });
}

// Builds one race from its detail page. The unlock state works as a level from 0 to 4, and each
// step adds a block to those below it: a race at level 2 has the summary and the combat details
// but no sensitivities, locations or charm. The storage is called once at the very end, so an
// exception on the way leaves it untouched.
void TCyclopediaProtocolMessageHandler::applyMonsterCyclopediaRace(
    const pp::GameserverMessageMonsterCyclopediaRace& message)
{
    using M = pp::GameserverMessageMonsterCyclopediaRace;
    TMonsterRace race;
    race.raceId = raceIdFromWire(message.race_id());
    race.classification = fromUtf8(message.classification());
    race.unlockState = EMonsterUnlockState(int(requiredEnum(message, &M::has_unlock_state, &M::unlock_state)));
    // The number is used for the comparisons below, so the order of the EMonsterUnlockState values
    // is part of the logic.
    const int unlock = int(race.unlockState);
    race.displayName = unlock != 0 ? staticdata::getMonsterName(race.raceId) : unknownRaceName();
    race.totalKills = message.kill_count();
    // The kill goals have 16 bits on the client's side and are narrowed with saturatingCount,
    // while the kill count above is passed on as it is.
    race.killsForGrade1 = saturatingCount<std::uint16_t>(message.detail_grade1_kills());
    race.killsForGrade2 = saturatingCount<std::uint16_t>(message.detail_grade2_kills());
    race.killsForGrade3 = saturatingCount<std::uint16_t>(message.detail_grade3_kills());
    race.appearance = raceAppearance(race.raceId);

    if (unlock >= 1) {
        TMonsterSummaryDetails summary;
        // Required from level 1 on. At level 0 these fields aren't read, so leaving them unset is
        // no error there.
        summary.difficulty = EMonsterDifficulty(int(requiredEnum(message, &M::has_difficulty, &M::difficulty)));
        summary.rarity = EMonsterRarity(int(requiredEnum(message, &M::has_rarity, &M::rarity)));
        summary.loot.reserve(std::size_t(message.loot_size()));
        for (const pp::MonsterLoot& entry : message.loot()) {
            TMonsterLoot loot;
            loot.objectType = lowId(entry.type_id());
            loot.name = fromUtf8(entry.name());
            loot.rarity = ELootRarity(int(requiredEnum(entry, &pp::MonsterLoot::has_rarity, &pp::MonsterLoot::rarity)));
            loot.dropKind = dropKindOf(entry);
            loot.specialEvent = entry.special_event_only();
            // Type 0 stands for loot without an object, so no picture is created for it; its name
            // and rarity are still listed. The coordinate is a mere filler, since the object isn't
            // on the map.
            if (loot.objectType != 0 && m_pFactory)
                loot.appearance = m_pFactory->createObject(loot.objectType, worldmap::TWorldMapCoordinate(0, 0, 0),
                                                           appearances::TAnimationInfo{nowMs()});
            summary.loot.push_back(std::move(loot));
        }
        race.summaryDetails = std::move(summary);
    }
    if (unlock >= 2) {
        TMonsterCombatDetails combat;
        combat.bonusPointsOnUnlock = saturatingCount<std::uint16_t>(message.bonus_points());
        // Fails in two ways: requiredEnum throws when the range is unset, attackTypeOf when it is
        // none of the known ones.
        combat.attackType = attackTypeOf(requiredEnum(message, &M::has_attack_range, &M::attack_range));
        combat.spellcaster = message.is_spellcaster();
        combat.hitPoints = message.hitpoints();
        combat.experience = message.experience();
        combat.speed = saturatingCount<std::uint16_t>(message.speed());
        combat.armor = saturatingCount<std::uint16_t>(message.armor());
        combat.mitigation = message.mitigation();
        race.combatDetails = combat;
    }
    if (unlock >= 3) {
        TMonsterSensitivitiesAndLocations details;
        details.sensitivities.reserve(std::size_t(message.resistances_size()));
        for (const pp::CreatureResistance& resistance : message.resistances()) {
            const auto element = EMonsterElement(int(requiredEnum(resistance, &pp::CreatureResistance::has_damage_type,
                                                                  &pp::CreatureResistance::damage_type)));
            // Clamped to the range of 16 bits before the cast: 40000 becomes 32767 and -40000
            // becomes -32768. A bare cast would turn 40000 into a negative number.
            const auto value = std::int16_t(std::clamp<std::int32_t>(resistance.sensitivity(), INT16_MIN, INT16_MAX));
            details.sensitivities.push_back({element, value});
        }
        for (const std::string& location : message.locations())
            details.locations << fromUtf8(location);
        race.sensitivitiesAndLocations = std::move(details);
    }
    if (unlock >= 4) {
        TMonsterCharmDetails charm;
        // The two answers exclude each other: with an assigned charm only hasCharm and the charm
        // are set, and without one only the permission to assign is read.
        if (message.has_assigned_bonus_effect()) {
            charm.hasCharm = true;
            // The message names the charm by id only, so its details come from what the bonus
            // effect storage holds at this moment. Without that storage hasCharm is still true,
            // but the charm keeps its default.
            if (m_pBonusEffects)
                charm.charm = m_pBonusEffects->getBonusEffect(
                    std::uint8_t(message.assigned_bonus_effect().bonus_effect_id() & 0xFFu));
        } else {
            charm.canAssign = message.can_assign_bonus_effect();
        }
        race.charmDetails = std::move(charm);
    }
    if (m_pMonsterRaces)
        m_pMonsterRaces->setRaceDetails(std::move(race));
}

void TCyclopediaProtocolMessageHandler::handleMonsterCyclopediaBonusEffectsMessage(
    const pp::GameserverMessageMonsterCyclopediaBonusEffects& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "MonsterCyclopediaBonusEffects",
                                   [&] { applyBonusEffects(message); });
}

// One message feeds two storages. The charms go to the bonus effect storage, and the races worth
// showing beside them, assigned or fully unlocked, go to the race storage.
void TCyclopediaProtocolMessageHandler::applyBonusEffects(
    const pp::GameserverMessageMonsterCyclopediaBonusEffects& message)
{
    std::vector<TMonsterBonusEffect> charms;
    std::vector<TMonsterRace> races;
    charms.reserve(std::size_t(message.bonus_effects_size()));
    for (const pp::MonsterBonusEffectDetails& details : message.bonus_effects()) {
        TMonsterBonusEffect charm;
        charm.id = std::uint8_t(details.bonus_effect_id() & 0xFFu);
        charm.name = fromUtf8(details.name());
        charm.description = fromUtf8(details.description());
        charm.type = charmTypeOf(details);
        charm.cost = saturatingCount<std::uint16_t>(details.price());
        charm.unlocked = details.unlocked() ? 1 : 0;
        // The assignment's presence decides. Without one, assignedRace and clearCost keep their
        // defaults, which stops the defaults of an unset submessage from passing as race 0.
        if (details.has_assignment()) {
            charm.assignedRace = raceIdFromWire(details.assignment().race_id());
            charm.clearCost = details.assignment().removal_price();
            // This race is only partly filled: id, appearance and the mark that it has a charm.
            // The name, kills and details aren't part of this message.
            TMonsterRace race;
            race.raceId = charm.assignedRace;
            race.appearance = raceAppearance(race.raceId);
            TMonsterCharmDetails charmDetails;
            charmDetails.hasCharm = true;
            race.charmDetails = charmDetails;
            races.push_back(std::move(race));
        }
        charms.push_back(std::move(charm));
    }
    // These races follow the assigned ones and carry no charm details, which is how the two groups
    // can be told apart. No check is made whether a race was already added by an assignment.
    for (const std::uint32_t id : message.fully_unlocked_race_ids()) {
        TMonsterRace race;
        race.raceId = raceIdFromWire(id);
        race.appearance = raceAppearance(race.raceId);
        races.push_back(std::move(race));
    }
    // Done before the bonus effect storage is tested, so the races are stored even when that
    // storage is absent.
    if (m_pMonsterRaces)
        m_pMonsterRaces->setBonusEffectRaces(std::move(races));
    if (!m_pBonusEffects)
        return;
    m_pBonusEffects->setBonusEffects(charms);
    m_pBonusEffects->setBonusPoints(message.bonus_points());
    // An absent number means there is no limit, which is not the same as 0 remaining. The named
    // constant keeps the two cases distinct.
    m_pBonusEffects->setRemainingNumberOfAssignableBonusEffects(
        message.has_remaining_assignable_bonus_effects()
            ? std::uint8_t(message.remaining_assignable_bonus_effects() & 0xFFu)
            : TMonsterBonusEffectStorage::kUnlimitedAssignableBonusEffects);
}

// --- Character information ---

void TCyclopediaProtocolMessageHandler::handleCyclopediaCharacterInfoMessage(
    const pp::GameserverMessageCyclopediaCharacterInfo& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "CyclopediaCharacterInfo",
                                   [&] { applyCharacterInfo(message); });
}

// The item page's lines: the five lists merged into one line per object
// type and tier, in the page's sort order.
std::vector<TItemInformation> TCyclopediaProtocolMessageHandler::itemLines(const pp::CharacterInfoItemList& lists) const
{
    std::vector<TItemInformation> items;
    // Adds one list to the lines. The member pointer names the count to fill, so the five lists
    // share this code and differ only in their column.
    const auto merge = [&](const google::protobuf::RepeatedPtrField<pp::CharacterInfoItemDetail>& list,
                           std::uint32_t TItemInformation::*column) {
        items.reserve(items.size() + std::size_t(list.size()));
        for (const pp::CharacterInfoItemDetail& entry : list) {
            const std::uint16_t type = lowId(entry.object_type_id());
            const bool hasTier = entry.has_tier();
            // An absent tier is searched as 0, in agreement with itemLess. hasTier is kept beside
            // it, because an item of tier 0 and one without a tier are different lines.
            const std::uint8_t tier = hasTier ? std::uint8_t(entry.tier() & 0xFFu) : 0;
            // The binary search needs sorted items, and inserting at the place it finds keeps them
            // sorted for the next entry and the next list.
            auto place = std::lower_bound(items.begin(), items.end(), std::make_pair(type, tier),
                                          [](const TItemInformation& item, std::pair<std::uint16_t, std::uint8_t> key) {
                                              return itemLess(item, key.first, key.second);
                                          });
            // Among the lines of the same sort key (at most a tiered and
            // an untiered one) only the one that agrees on the tier is it.
            auto match = place;
            // Steps over a line that has the same type and tier number but differs in having a
            // tier. Example: the list holds type 100 without tier and an entry of type 100 with
            // tier 0 comes in. The search stops at the untiered line, the loop passes it, and as
            // nothing matches a new line is inserted before it.
            while (match != items.end() && match->objectType == type && (match->hasTier ? match->tier : 0) == tier &&
                   match->hasTier != hasTier)
                ++match;
            // The loop also ends at the end of the list or at a line with another key, so the
            // whole key is tested again before the amount is added.
            if (match != items.end() && match->objectType == type && match->hasTier == hasTier &&
                (match->hasTier ? match->tier : 0) == tier) {
                (*match).*column += entry.amount();
                continue;
            }
            TItemInformation line;
            line.objectType = type;
            line.hasTier = hasTier;
            line.tier = tier;
            // The type is tested first, so one that the appearances don't know gets a line with an
            // empty name instead of being looked up.
            if (m_pFactory && m_pFactory->hasAppearanceType(appearances::EAppearanceKind::Object, type))
                line.name = m_pFactory->getAppearanceType(appearances::EAppearanceKind::Object, type).name();
            line.lootValueCategory = m_pPrices ? m_pPrices->lootValueCategoryOf(type) : 0;
            line.*column = entry.amount();
            // Inserts at place and not at match, since match may have moved on. Inserting
            // invalidates both iterators, so they are searched anew for each entry.
            items.insert(place, std::move(line));
        }
    };
    // The same type and tier in several lists gives one line with several counts: 3 in the
    // inventory and 5 in the depot become inventoryCount 3 and depotCount 5. The order of the
    // calls doesn't affect the sorting.
    merge(lists.inventory_items(), &TItemInformation::inventoryCount);
    merge(lists.stash_items(), &TItemInformation::stashCount);
    merge(lists.depot_items(), &TItemInformation::depotCount);
    merge(lists.inbox_items(), &TItemInformation::inboxCount);
    merge(lists.store_inbox_items(), &TItemInformation::storeInboxCount);
    return items;
}

// Reads the page and the error first and then only the part of the message that belongs to that
// page. With an error no page data is stored.
void TCyclopediaProtocolMessageHandler::applyCharacterInfo(const pp::GameserverMessageCyclopediaCharacterInfo& message)
{
    using M = pp::GameserverMessageCyclopediaCharacterInfo;
    if (!m_pCharacterInfo)
        return;
    TCharacterInfoStorage& storage = *m_pCharacterInfo;
    const auto page =
        protocol::toClientCyclopediaCharacterInfoType(requiredEnum(message, &M::has_info_type, &M::info_type));
    // An unset error code throws, because its default could otherwise be taken for a success.
    const auto error = requiredEnum(message, &M::has_error, &M::error);
    if (error != pp::CHARACTERINFO_ERROR_NO_ERROR) {
        // The signal belongs to the storage, so those who listen there hear of errors at the same
        // place as of data. What was stored for the page before stays.
        emit storage.errorReceived(page, ECharacterInfoErrorType(int(error)));
        return;
    }
    using EPage = ECharacterInfoDataType;
    switch (page) {
    case EPage::Character: {
        const pp::CharacterInfoBaseInformation& base = message.base_information();
        const pp::Outfit& outfit = base.outfit();
        // Keeps the low byte and turns it into a valid palette index, so the outfit's colours
        // can't point outside the palette.
        const auto colour = [](std::uint32_t value) {
            return std::uint8_t(::orvan::shared::normalizedPaletteIndex(int(value & 0xFFu)));
        };
        TCharacterInfoBaseData data;
        data.name = fromUtf8(base.name());
        data.title = fromUtf8(base.title());
        data.vocation = fromUtf8(base.vocation());
        data.level = saturatingCount<std::uint16_t>(base.level());
        data.outfitType = lowId(outfit.outfit_id());
        data.headColor = colour(outfit.colors().head());
        data.torsoColor = colour(outfit.colors().torso());
        data.legsColor = colour(outfit.colors().legs());
        data.detailColor = colour(outfit.colors().detail());
        // The addons are a bit mask: bit 1 is the first addon and bit 2 the second, so 3 means
        // both and 0 none.
        data.firstAddon = (outfit.addons() & 1u) != 0;
        data.secondAddon = (outfit.addons() & 2u) != 0;
        data.ownCharacter = base.is_own_character();
        storage.setBaseInformation(std::move(data));
        break;
    }
    case EPage::GeneralStats:
        // The message belongs to the caller, so the storage gets a copy on the heap that it can
        // own beyond this call.
        storage.setGeneralStatistics(
            std::make_unique<pp::CharacterInfoGeneralStatistics>(message.general_statistics()));
        break;
    case EPage::CombatStats:
        storage.setCombatStatistics(std::make_unique<pp::CharacterInfoCombatStatistics>(message.combat_statistics()));
        break;
    case EPage::Deaths: {
        std::vector<TCharacterInfoDeathData> deaths;
        deaths.reserve(std::size_t(message.deaths_size()));
        for (const pp::CharacterInfoDeath& death : message.deaths())
            deaths.push_back({death.time(), fromUtf8(death.description())});
        // The page numbers go along with the entries, as the message holds one page of the list
        // and not all deaths.
        storage.setDeaths(std::move(deaths), message.current_page(), message.number_of_pages());
        break;
    }
    case EPage::Kills: {
        std::vector<TCharacterInfoKillData> kills;
        kills.reserve(std::size_t(message.kills_size()));
        for (const pp::CharacterInfoKill& kill : message.kills()) {
            // The status is stored as a plain byte, so its range of 0 to 4 is checked here. One
            // bad kill throws before setKills, and then none of the page's kills are stored.
            if (!kill.has_status() || kill.status() < 0 || kill.status() > 4)
                throw std::invalid_argument("Invalid enum value");
            kills.push_back({kill.time(), fromUtf8(kill.description()), std::uint8_t(kill.status())});
        }
        storage.setKills(std::move(kills), message.current_page(), message.number_of_pages());
        break;
    }
    case EPage::Achievements: {
        const pp::CharacterInfoAchievements& achievements = message.achievements();
        TAchievementStorage& target = *storage.achievementStorage();
        target.setAchievementPoints(saturatingCount<std::uint16_t>(achievements.achievement_points()));
        target.setNumberOfSecretAchievements(saturatingCount<std::uint16_t>(achievements.secret_achievement_count()));
        for (const pp::AchievementData& entry : achievements.achievements()) {
            TCharacterInfoAchievementData achievement;
            achievement.achievementId = lowId(entry.achievement_id());
            achievement.unlockTime = entry.unlock_time();
            achievement.secret = entry.is_secret();
            // Only secret achievements take their name, description and grade from the message.
            // For the others just the id, the unlock time and the secret flag are passed on, so
            // their texts have to be found by the id.
            if (achievement.secret) {
                achievement.name = fromUtf8(entry.name());
                achievement.description = fromUtf8(entry.description());
                achievement.grade = saturatingCount<std::uint8_t>(entry.grade());
            }
            target.addAchievement(std::move(achievement));
        }
        // Comes after the loop: the achievements are added one at a time, and this call says that
        // the last one is in.
        storage.setAchievementsComplete();
        break;
    }
    case EPage::Items:
        storage.setItems(itemLines(message.items()));
        break;
    case EPage::OutfitsMountsSummons:
        storage.setOutfitsMountsSummonSkins(message.outfits_mounts_summon_skins());
        break;
    case EPage::StorePurchases:
        storage.setStorePurchases(message.store_purchases());
        break;
    case EPage::InspectCharacter: {
        std::vector<game::TInspectObjectData> objects;
        objects.reserve(std::size_t(message.inspected_objects_size()));
        // Without the factory the objects can't be built. The empty list is still set, so the page
        // doesn't go on showing items inspected before.
        if (m_pFactory) {
            for (const pp::InspectObjectInformation& object : message.inspected_objects())
                objects.push_back(game::inspectObjectDataFromMessage(object, *m_pFactory, nowMs()));
        }
        storage.setInspectedItems(std::move(objects));
        break;
    }
    case EPage::AccountInfos:
        storage.setAccountInfos(message.account_infos());
        break;
    case EPage::Titles:
        storage.setCharacterTitles(message.titles());
        break;
    default:
        // The skill wheel's page belongs to the skill wheel.
        break;
    }
}

// --- Cyclopedia map ---

void TCyclopediaProtocolMessageHandler::handleCyclopediaMapMessage(
    const pp::GameserverMessageCyclopediaMapData& message)
{
    ::shared::runLoggingExceptions(lcCyclopediaProtocol, "CyclopediaMapData", [&] { applyCyclopediaMapData(message); });
}

// Applies one map message, which may hold several parts at once. Only the unlock, the raid and the
// imminent raid exclude one another; the parts after them are each tested on their own. Parts are
// stored as they are read, so an exception in a later one doesn't undo the earlier ones.
void TCyclopediaProtocolMessageHandler::applyCyclopediaMapData(const pp::GameserverMessageCyclopediaMapData& message)
{
    if (!m_pMapStorage)
        return;
    TCyclopediaMapStorage& storage = *m_pMapStorage;
    // Of the unlock, raid and imminent raid parts only the first present one
    // counts.
    if (message.has_area_unlock()) {
        storage.setAreaUnlocks(message.area_unlock());
    } else if (message.has_raid()) {
        const auto& raid = message.raid();
        const auto field = fieldOfPosition(raid.position());
        // An unset change is no change the server meant.
        if (!raid.has_raid_change())
            unhandledEnumValue();
        // Adding and removing are the two changes handled; any other value that is present is
        // passed over in silence.
        if (raid.raid_change() == pp::RAID_CHANGE_ADD)
            storage.addActiveRaid(field);
        else if (raid.raid_change() == pp::RAID_CHANGE_REMOVE)
            storage.removeActiveRaid(field);
    } else if (message.has_imminent_raid()) {
        const auto& raid = message.imminent_raid();
        // The presence of the sub-area id decides which kind is meant. If it is there, the area id
        // is not looked at.
        const bool isSubArea = raid.has_subarea_id();
        // Id and stage are cut to 16 and 8 bits. A stage of 0x101 would therefore be stored as 1.
        storage.setImminentRaidCount(lowId(isSubArea ? raid.subarea_id() : raid.area_id()), isSubArea,
                                     static_cast<std::uint8_t>(raid.raid_stage() & 0xffu));
    }
    if (message.has_viewpoints())
        storage.setViewpoints(message.viewpoints());
    // Passages are handed over one by one, unlike the viewpoints, so a message without passages
    // makes no call.
    for (const auto& passage : message.passages()) {
        std::vector<std::uint16_t> subAreaIds;
        // Despite the field's name, the values are used as sub-area ids, which is what addPassage
        // expects.
        for (const std::uint32_t id : passage.reachable_race_ids())
            subAreaIds.push_back(lowId(id));
        storage.addPassage(fieldOfPosition(passage.position()), subAreaIds);
    }
    for (const auto& subArea : message.subarea_monsters()) {
        // The list starts empty for each sub-area, so creatures of one don't leak into the next.
        // The flag travels beside the creature because TSubAreaCreature has no field for it.
        std::vector<std::pair<TCyclopediaMapStorage::TSubAreaCreature, bool>> races;
        for (const auto& race : subArea.races())
            races.push_back({{lowId(race.race_id()), static_cast<std::uint8_t>(race.occurrence())}, race.race_flag()});
        // Called even when the sub-area has no races, so an empty list reaches the storage as
        // well.
        storage.setSubAreaCreatures(lowId(subArea.subarea_id()), races);
    }
    // Carries a single race with its known flag, so the knowledge about other races isn't touched
    // by it.
    if (message.has_monster_knowledge())
        storage.setRaceKnown(lowId(message.monster_knowledge().race_id()), message.monster_knowledge().is_known());
    if (message.has_area_donations())
        storage.setAreaDonations(message.area_donations());
    if (message.has_player_area())
        storage.setPlayerArea(lowId(message.player_area().area_id()));
}

} // namespace orvan::cyclopedia
