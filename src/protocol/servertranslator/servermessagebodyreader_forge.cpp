// The skill wheel and the exaltation forge.
#include "protocol/servertranslator/featurebodyhelpers.h"

#include "protobuf/protocol/gameserver_skillwheel.pb.h"
#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_forge.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

using namespace bodies;

namespace {

// The message carries no count for the tile points, so this constant alone says how many u16
// values to consume; a wrong number would shift every field read after them.
constexpr int skillWheelTileCount = 36;

// These two raw quality bytes decide how many modifier bytes follow in a gem.
constexpr quint8 gemQualityRegular = 1;
constexpr quint8 gemQualityGreater = 2;

// These raw bonus bytes decide what trails an exaltation result: a core count for 2, an object for
// the whole range 4 to 8.
constexpr quint8 fusionBonusNoCoreCost = 2;
constexpr quint8 fusionBonusFirstWithObject = 4;
constexpr quint8 fusionBonusLastWithObject = 8;

// An upgradeable type and a u16 amount.
constexpr quint64 upgradeableTypeAndCountBytes = upgradeableTypeBytes + 2;

// A gem has no length of its own; its size follows from its quality byte. Quality 2 takes 7 bytes,
// with three modifiers, quality 1 takes 6, with two, and other values take 5, with one. Modifiers
// that are not sent stay unset in the message.
void readGem(TServerMessageBodyReader& r, pp::Gem* gem)
{
    gem->set_gem_id(r.u8());
    gem->set_is_locked(r.boolean());
    r.setEnum(gem, &pp::Gem::set_domain_affinity, pp::EGemDomainAffinity_IsValid, r.u8(), "gem domain affinity");
    // The byte is kept in a local because it is needed twice: for the enum field and for the
    // layout of the rest of the gem.
    const quint8 quality = r.u8();
    r.setEnum(gem, &pp::Gem::set_quality, pp::EGemQuality_IsValid, quality, "gem quality");
    gem->set_first_modifier(r.u8());
    if (quality == gemQualityRegular || quality == gemQualityGreater)
        gem->set_second_modifier(r.u8());
    if (quality == gemQualityGreater)
        gem->set_third_modifier(r.u8());
}

void readConvergenceGoldCost(TServerMessageBodyReader& r, pp::ExaltationConvergenceActionGoldCost* cost)
{
    cost->set_upgrade_tier(r.u8());
    cost->set_gold_cost(r.u64());
}

// The group is a u8 count and its objects, so an empty group is a single zero byte. The transfer
// groups below use u16 counts instead.
void readFusionGroup(TServerMessageBodyReader& r, pp::ExaltationFusionGroup* group)
{
    readList(r, r.u8(), upgradeableTypeAndCountBytes, group->mutable_objects(),
             [&r](pp::UpgradeableAppearanceTypeAndCount* object) { readUpgradeableTypeAndCount(r, object); });
}

// Donors come first, then receivers, each list with its own u16 count. The two element layouts
// differ: a donor is an upgradeable type with an amount, a receiver a plain type and a u16 count,
// 4 bytes in all.
void readTransferGroup(TServerMessageBodyReader& r, pp::ExaltationTransferGroup* group)
{
    readList(r, r.u16(), upgradeableTypeAndCountBytes, group->mutable_donors(),
             [&r](pp::UpgradeableAppearanceTypeAndCount* donor) { readUpgradeableTypeAndCount(r, donor); });
    readList(r, r.u16(), 4, group->mutable_receivers(),
             [&r](pp::AppearanceTypeAndCount* receiver) { readTypeAndCount16(r, receiver); });
}

} // namespace

// The character id is sent in either case. When the flag after it is false the message ends there,
// and the remaining fields stay unset.
void TServerMessageBodyReader::read(pp::GameserverMessageSkillWheel* message)
{
    message->set_character_id(u32());
    if (!boolean())
        return;
    setEnum(message, &pp::GameserverMessageSkillWheel::set_open_mode, pp::ESkillWheelOpenMode_IsValid, u8(),
            "skill wheel open mode");
    setEnum(message, &pp::GameserverMessageSkillWheel::set_vocation, pp::EVocation_IsValid, u8(), "vocation");
    message->set_regular_skill_points(u16());
    message->set_special_skill_points(u16());
    // The 36 points take 72 bytes, and the u16 count of the next list follows directly behind
    // them.
    readU16Values(*this, skillWheelTileCount, message->mutable_tile_points());
    readU16Values(*this, u16(), message->mutable_bonus_point_object_type_ids());
    readU8Values(*this, u8(), message->mutable_socketed_gem_ids());
    // The 5 is the size of the smallest gem; the one or two extra modifiers of a better gem come
    // on top of it.
    readList(*this, u8(), 5, message->mutable_gems(), [this](pp::Gem* gem) { readGem(*this, gem); });
}

void TServerMessageBodyReader::read(pp::GameserverMessageExaltationBaseData* message)
{
    // The gold costs come grouped by their classification, which each
    // element of the group takes over.
    const quint8 groups = u8();
    // The smallest group is 2 bytes, its classification and a zero element count.
    checkCount(groups, 2);
    for (quint8 group = 0; group < groups; ++group) {
        const quint8 classification = u8();
        // The wire nests the costs in groups while the message has one flat list for them. The 9
        // covers a tier byte and a u64 cost; the classification is not counted, since it is sent
        // once per group and not with the element.
        readList(*this, u8(), 9, message->mutable_fusion_gold_costs(),
                 [this, classification](pp::ExaltationActionGoldCost* cost) {
                     cost->set_classification(classification);
                     cost->set_upgrade_tier(u8());
                     cost->set_gold_cost(u64());
                 });
    }
    readList(*this, u8(), 2, message->mutable_transfer_core_costs(), [this](pp::ExaltationTransferCoreCost* cost) {
        cost->set_upgrade_tier(u8());
        cost->set_core_count(u8());
    });
    readList(*this, u8(), 9, message->mutable_convergence_fusion_gold_costs(),
             [this](pp::ExaltationConvergenceActionGoldCost* cost) { readConvergenceGoldCost(*this, cost); });
    readList(*this, u8(), 9, message->mutable_convergence_transfer_gold_costs(),
             [this](pp::ExaltationConvergenceActionGoldCost* cost) { readConvergenceGoldCost(*this, cost); });
    // From here on the layout is fixed: 15 bytes, all single bytes apart from the two u16 dust
    // limits. Neighbouring fields have the same width, so swapping two calls would raise no error
    // and just exchange their values.
    message->set_dust_per_sliver(u8());
    message->set_slivers_per_conversion(u8());
    message->set_slivers_per_core(u8());
    message->set_dust_limit_cost_offset(u8());
    message->set_current_dust_limit(u16());
    message->set_maximum_dust_limit(u16());
    message->set_fusion_dust_cost(u8());
    message->set_convergence_fusion_dust_cost(u8());
    message->set_transfer_dust_cost(u8());
    message->set_convergence_transfer_dust_cost(u8());
    message->set_fusion_success_chance(u8());
    message->set_fusion_success_chance_bonus(u8());
    message->set_improved_tier_loss_chance(u8());
}

void TServerMessageBodyReader::read(pp::GameserverMessageExaltationDialogRefresh* message)
{
    // Here 1 is the size of an empty fusion group, its u8 object count.
    readList(*this, u16(), 1, message->mutable_fusion_groups(),
             [this](pp::ExaltationFusionGroup* group) { readFusionGroup(*this, group); });
    readList(*this, u16(), 1, message->mutable_convergence_fusion_groups(),
             [this](pp::ExaltationFusionGroup* group) { readFusionGroup(*this, group); });
    // An empty transfer group still holds two u16 counts, hence the 4. The number of groups is a
    // u8 here, unlike the u16 of the fusion lists above.
    readList(*this, u8(), 4, message->mutable_transfer_groups(),
             [this](pp::ExaltationTransferGroup* group) { readTransferGroup(*this, group); });
    readList(*this, u8(), 4, message->mutable_convergence_transfer_groups(),
             [this](pp::ExaltationTransferGroup* group) { readTransferGroup(*this, group); });
    message->set_current_dust_limit(u16());
}

void TServerMessageBodyReader::read(pp::GameserverMessageExaltationHistory* message)
{
    message->set_current_page(u16());
    message->set_number_of_pages(u16());
    // The 6 covers the u32 timestamp, the action byte and the highlight flag, which stands behind
    // the text.
    readList(*this, u8(), 6 + textBytes, message->mutable_entries(), [this](pp::HistoryEntry* entry) {
        entry->set_timestamp(u32());
        entry->set_action_kind(u8());
        entry->set_details(text());
        entry->set_highlight(boolean());
    });
}

void TServerMessageBodyReader::read(pp::GameserverMessageExaltationResult* message)
{
    setEnum(message, &pp::GameserverMessageExaltationResult::set_action, pp::EExaltationAction_IsValid, u8(),
            "exaltation action");
    message->set_is_convergence(boolean());
    message->set_success(boolean());
    // Both objects are read whatever the action and its success, so a failed attempt has the same
    // layout up to the bonus byte.
    readAppearanceTypeUpgradeable(message->mutable_input_object());
    readAppearanceTypeUpgradeable(message->mutable_result_object());
    const quint8 bonus = u8();
    setEnum(message, &pp::GameserverMessageExaltationResult::set_fusion_bonus, pp::EExaltationFusionBonus_IsValid,
            bonus, "exaltation fusion bonus");
    // The tail depends on the bonus: 2 brings one byte with the saved cores, 4 to 8 bring an
    // object, and other values such as 0, 1 or 3 bring nothing. A new bonus that carries data
    // needs a branch here, or its bytes would be left unread.
    if (bonus == fusionBonusNoCoreCost)
        message->set_saved_core_count(u8());
    else if (bonus >= fusionBonusFirstWithObject && bonus <= fusionBonusLastWithObject)
        readAppearanceTypeUpgradeable(message->mutable_bonus_object());
}

} // namespace orvan::protocol
