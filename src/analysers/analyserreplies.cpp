/*
 * Turns decoded server messages into calls on the analysers' storages. Each function reads one
 * message, converts its ids, names and enum values, and passes the result on with the time its
 * caller supplies, so no clock is read here. Kills, used items and looted items also go through
 * the appearance factory, for type data or instances. Impact messages are split between two
 * functions, one for healing and damage done and one for damage taken, whose return values tell
 * whether the message was used.
 */
#include "analysers/analyserreplies.h"

#include "analysers/analyserslogging.h"
#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/impactstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "analysers/progressstorage.h"
#include "appearances/appearancetype.h"
#include "creatures/appearanceinstancefactory.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <QRandomGenerator>
#include <QUuid>

#include <array>

namespace orvan::cyclopedia {

namespace pp = ::orvan::protobuf::protocol;

namespace {

// A random (version 4) id from the program's seeded generator: the kill ids
// only tell kills apart, and the system source behind QUuid::createUuid
// costs more than the rest of a kill.
QUuid newKillId()
{
    // Four random words supply the id's 128 bits, six of which are then overwritten by the fixed
    // version and variant marks.
    std::array<quint32, 4> words{};
    QRandomGenerator::global()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    // The low 12 bits stay random under the version digit 4, and the upper half of the same word
    // fills the field before it. A word of 0xABCD1234 gives 0xABCD and 0x4234.
    const auto version = static_cast<ushort>((words[1] & 0x0FFFU) | 0x4000U);
    // The two top bits become binary 10, the standard variant, so this byte lies between 0x80 and
    // 0xBF.
    const auto variant = static_cast<uchar>((words[2] & 0x3FU) | 0x80U);
    return QUuid(words[0], static_cast<ushort>(words[1] >> 16), version, variant, static_cast<uchar>(words[2] >> 8),
                 static_cast<uchar>(words[2] >> 16), static_cast<uchar>(words[2] >> 24), static_cast<uchar>(words[3]),
                 static_cast<uchar>(words[3] >> 8), static_cast<uchar>(words[3] >> 16),
                 static_cast<uchar>(words[3] >> 24));
}

} // namespace

// Both the message and the type must agree on a stack before the amount counts. The amount then
// wraps at 256, as it does in an instance: 100 stays 100, while 300 counts as 44.
std::uint32_t piecesOfDroppedObject(const pp::AppearanceInstance& loot,
                                    const appearances::TAppearanceInstanceFactory& factory)
{
    // The factory makes a liquid of an object that says it is one, whatever
    // else it says.
    if (loot.HasExtension(pp::liquid_object) || !loot.HasExtension(pp::cumulative_object))
        return 1;
    const auto id = static_cast<appearances::TAppearanceType::ID>(loot.type_id());
    if (!factory.getAppearanceType(appearances::EAppearanceKind::Object, id).isCumulative())
        return 1;
    // The instance keeps the amount in one byte.
    return static_cast<std::uint8_t>(loot.GetExtension(pp::cumulative_object).amount());
}

QString applyKillTracking(const pp::GameserverMessageKillTracking& message,
                          appearances::TAppearanceInstanceFactory& factory, TItemTrackingStorage& tracking,
                          ::shared::TMilliseconds now, qint64 nowSeconds)
{
    // The name is converted once here and shared by the drops and the return value.
    const QString monster = QString::fromStdString(message.creature().name());
    applyKillTracking(message, monster, factory, tracking, now, nowSeconds);
    return monster;
}

void applyKillTracking(const pp::GameserverMessageKillTracking& message, const QString& monster,
                       appearances::TAppearanceInstanceFactory& factory, TItemTrackingStorage& tracking,
                       ::shared::TMilliseconds now, qint64 nowSeconds)
{
    // Stays null when the message has no outfit. The drops share this one instance, so a kill
    // builds at most one creature however much it drops.
    std::shared_ptr<appearances::TAppearanceInstance> pCreature;
    if (message.creature().has_outfit())
        pCreature =
            factory.createOutfitFromMessage(message.creature().outfit(), creatures::ECreatureLookDirection::SOUTH);
    const auto killSeconds = static_cast<std::uint32_t>(nowSeconds);
    // Made before the loop, so that the drops of one kill can be recognised as belonging together.
    const QUuid kill = newKillId();
    std::vector<TDroppedLoot> drops;
    drops.reserve(static_cast<std::size_t>(message.loot_size()));
    for (const pp::AppearanceInstance& loot : message.loot()) {
        // The id is narrowed to 16 bits for the drop record, while piecesOfDroppedObject looks the
        // type up from the message's own id.
        const auto type = static_cast<std::uint16_t>(static_cast<appearances::TAppearanceType::ID>(loot.type_id()));
        drops.emplace_back(monster, pCreature, type, piecesOfDroppedObject(loot, factory), kill, now, killSeconds);
    }
    // Handed over in one call after the loop, so the storage receives the kill as a whole.
    tracking.addDroppedLoot(drops);
}

bool applyImpactTracking(const pp::GameserverMessageImpactTracking& message, TImpactStorage& impact,
                         ::shared::TMilliseconds now)
{
    // A kind the wire did not know arrives unset, and an unset kind reads as
    // healing: it is nothing of this storage's.
    if (!message.has_impact_type()) {
        qCWarning(lcAnalysers) << "An impact of an unknown kind is dropped; amount" << message.amount();
        return false;
    }
    // Damage taken ends in the default branch and returns false without a log line, since it is a
    // valid message that applyDamageTaken accepts.
    switch (message.impact_type()) {
    case pp::IMPACTMESSAGE_HEALING:
        impact.addHealing(message.amount(), now);
        return true;
    case pp::IMPACTMESSAGE_DAMAGE_DONE:
        // An element the wire did not know arrives unset.
        if (!message.has_damage_type()) {
            qCWarning(lcAnalysers) << "An impact of an unknown element is dropped; amount" << message.amount();
            return false;
        }
        // The element travels as its plain enum number, the same form the damage input receives.
        impact.addDamageDealt(message.amount(), static_cast<int>(message.damage_type()), now);
        return true;
    default:
        return false;
    }
}

bool applyDamageTaken(const pp::GameserverMessageImpactTracking& message, TDamageInputStorage& damageInput,
                      ::shared::TMilliseconds now)
{
    // No separate test for an unset kind is needed: it reads as healing and so leaves here.
    if (message.impact_type() != pp::IMPACTMESSAGE_DAMAGE_TAKEN)
        return false;
    if (!message.has_damage_type()) {
        qCWarning(lcAnalysers) << "A damage taken of an unknown element is dropped; amount" << message.amount();
        return false;
    }
    // The time stamped here decides later when the event drops out of the recent window.
    damageInput.addDamageTaken(TDamageTakenEvent{message.amount(), static_cast<int>(message.damage_type()),
                                                 QString::fromStdString(message.source_name()), now});
    return true;
}

void applyPartyHuntAnalyser(const pp::GameserverMessagePartyHuntAnalyser& message, TPartyHuntStorage& partyHunt,
                            qint64 nowSeconds)
{
    // The message gives a duration, so the start is counted back from now: at second 10000 a
    // session of 600 seconds began at 9400. The subtraction runs in 64 bits and only the result is
    // narrowed.
    partyHunt.setSessionStart(static_cast<std::int32_t>(nowSeconds - static_cast<qint64>(message.session_duration())));
    // A mode the wire did not know arrives unset and keeps the stored one.
    if (message.has_price_mode() && (message.price_mode() == pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES ||
                                     message.price_mode() == pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES))
        partyHunt.setLootType(static_cast<std::uint32_t>(message.price_mode()));
    partyHunt.setLeaderID(message.leader_id());
    std::vector<TPartyMemberData> members;
    members.reserve(static_cast<std::size_t>(message.member_stats_size()));
    // The members' names are left empty here, because the message lists names separately by
    // character id.
    for (const pp::PartyMemberStats& stats : message.member_stats())
        members.push_back(TPartyMemberData{stats.character_id(), QString(), stats.is_in_party(), stats.gain(),
                                           stats.waste(), 0, stats.damage(), stats.healing()});
    // Emplace does not replace an entry, so a repeated id keeps its first name.
    TPartyHuntStorage::TNames names;
    for (const pp::PartyMemberName& entry : message.member_names())
        names.emplace(entry.character_id(), QString::fromStdString(entry.name()));
    // Members and names go over together in one call; both locals are moved from and must not be
    // read afterwards.
    partyHunt.setMembers(std::move(members), std::move(names));
}

void applyItemWasted(const pp::GameserverMessageItemWasted& message, appearances::TAppearanceInstanceFactory& factory,
                     TGainWasteStorage& gainWaste, ::shared::TMilliseconds now)
{
    const auto id = static_cast<appearances::TAppearanceType::ID>(message.object_type_id());
    const appearances::TAnimationInfo animation{now};
    std::shared_ptr<appearances::TObjectAppearanceInstance> pObject;
    // A cumulative type needs an instance with a count, here 1, so that piecesOfInstance reads one
    // piece from it. Other types count as one without it.
    if (factory.getAppearanceType(appearances::EAppearanceKind::Object, id).isCumulative())
        pObject = factory.createCumulativeObject(id, 1, animation);
    else
        pObject = factory.createObject(id, {}, animation);
    gainWaste.addWastedItem(TGainWasteItem(pObject, QString()));
}

void applyItemLooted(const pp::GameserverMessageItemLooted& message, appearances::TAppearanceInstanceFactory& factory,
                     TGainWasteStorage& gainWaste, ::shared::TMilliseconds now)
{
    // Built from the whole object message and not just its type id, so that the stack's amount is
    // kept.
    const auto pObject = factory.createObjectFromMessage(message.object(), {}, appearances::TAnimationInfo{now});
    gainWaste.addLootedItem(TGainWasteItem(pObject, QString::fromStdString(message.object_name())));
}

void applyXpChanged(const pp::GameserverMessageXpChanged& message, TProgressStorage& progress,
                    ::shared::TMilliseconds now)
{
    // Base experience goes first and actual experience second; swapping them would mix up the two
    // rates.
    progress.onExperienceGained(message.base_experience(), message.actual_experience(), now);
}

TItemPriceStorage::TMarketPrices marketPricesOf(const pp::GameserverMessageMarketStatistics& message)
{
    TItemPriceStorage::TMarketPrices prices;
    for (const pp::AverageMarketPrice& entry : message.average_prices()) {
        // A missing tier and tier 0 both mean the plain object. The price table is keyed by type
        // id alone, so a tiered price would be mixed up with the plain one.
        if (entry.has_tier() && entry.tier() != 0)
            continue;
        prices.insert(static_cast<std::uint16_t>(entry.type_id()), entry.average_price());
    }
    return prices;
}

} // namespace orvan::cyclopedia
