// The hunting analysers and trackers: party hunts, damage and healing,
// looted and wasted objects, killed creatures and average market prices.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_analysers.pb.h"
#include "protobuf/protocol/gameserver_market.pb.h"
#include "protobuf/protocol/types_analyser.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_market.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// These kinds decide which fields follow the amount of an impact message. They are compared with
// the raw byte, not with the enum stored in the message.
constexpr quint8 impactHealing = 0;
constexpr quint8 impactDamageTaken = 2;

} // namespace

void TServerMessageBodyReader::read(pp::GameserverMessagePartyHuntAnalyser* message)
{
    message->set_session_duration(u32());
    message->set_leader_id(u32());
    setEnum(message, &pp::GameserverMessagePartyHuntAnalyser::set_price_mode, pp::EPartyLootPrice_IsValid, u8(),
            "party loot price mode");
    // The third argument is the size of one entry: id 4, party flag 1 and four 64-bit totals, 37
    // bytes in all. It has to change together with the reads in the lambda.
    readList(*this, u8(), 4 + 1 + 4 * 8, message->mutable_member_stats(), [this](pp::PartyMemberStats* stats) {
        stats->set_character_id(u32());
        stats->set_is_in_party(boolean());
        stats->set_gain(u64());
        stats->set_waste(u64());
        stats->set_damage(u64());
        stats->set_healing(u64());
    });
    // Names are optional. Without the flag the body ends here and member_names gets no entries;
    // with it, a second list with its own count follows, and character_id links a name to its
    // stats.
    if (!boolean())
        return;
    readList(*this, u8(), 4 + textBytes, message->mutable_member_names(), [this](pp::PartyMemberName* member) {
        member->set_character_id(u32());
        member->set_name(text());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageImpactTracking* message)
{
    // Kind 0 carries just the amount, kind 2 adds a damage type and a source name, and other kinds
    // add the damage type alone. The byte is kept in a local because both tests below need it.
    const quint8 kind = u8();
    setEnum(message, &pp::GameserverMessageImpactTracking::set_impact_type, pp::EImpactMessage_IsValid, kind,
            "impact kind");
    message->set_amount(u32());
    if (kind != impactHealing)
        setEnum(message, &pp::GameserverMessageImpactTracking::set_damage_type, pp::EDamageType_IsValid, u8(),
                "damage type");
    if (kind == impactDamageTaken)
        message->set_source_name(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageMarketStatistics* message)
{
    // The price takes 8 of the 10 bytes, which leaves 2 for the type. A tier is not counted in
    // that size.
    readList(*this, u16(), 10, message->mutable_average_prices(), [this](pp::AverageMarketPrice* price) {
        readTypeWithTier(*this, price, &pp::AverageMarketPrice::set_type_id, &pp::AverageMarketPrice::set_tier);
        price->set_average_price(u64());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageItemLooted* message)
{
    readAppearanceInstance(message->mutable_object());
    message->set_object_name(text());
}

void TServerMessageBodyReader::read(pp::GameserverMessageKillTracking* message)
{
    // The creature comes before the loot, whose count is a single byte.
    readNameAndOutfit(*this, message->mutable_creature());
    readObjects(*this, u8(), message->mutable_loot());
}

} // namespace orvan::protocol
