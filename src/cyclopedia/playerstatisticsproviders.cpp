/*
 * Answers player-data queries from one owned protobuf message per provider, general or combat. A
 * null message is replaced by an empty one at construction, so the getters dereference
 * m_pStatistics without a check and unset fields read as their defaults. Most getters convert a
 * field on demand; the general provider works out experience gain and magic boosts up front,
 * because those are returned by reference. Skill types are split: the general provider gives an
 * empty record for the critical and leech types, the combat provider for all others.
 */
#include "cyclopedia/playerstatisticsproviders.h"

#include "cyclopedia/monsterrace.h"
#include "protobuf/protocol/types_character.pb.h"
#include "protobuf/protocol/types_general.pb.h"

#include <stdexcept>

namespace orvan::cyclopedia {

namespace pp = protobuf::protocol;

namespace {

// The skills rows' type to the protocol's skill id; -1 for none.
std::int32_t protocolSkillId(qint32 skillType)
{
    switch (skillType) {
    case game::skilltype::magicLevel:
        return pp::CHARACTERINFO_SKILLTYPE_MAGIC;
    case game::skilltype::shielding:
        return pp::CHARACTERINFO_SKILLTYPE_SHIELDING;
    case game::skilltype::distanceFighting:
        return pp::CHARACTERINFO_SKILLTYPE_DISTANCE;
    case game::skilltype::clubFighting:
        return pp::CHARACTERINFO_SKILLTYPE_CLUB;
    case game::skilltype::swordFighting:
        return pp::CHARACTERINFO_SKILLTYPE_SWORD;
    case game::skilltype::axeFighting:
        return pp::CHARACTERINFO_SKILLTYPE_AXE;
    case game::skilltype::fistFighting:
        return pp::CHARACTERINFO_SKILLTYPE_FIST;
    case game::skilltype::fishing:
        return pp::CHARACTERINFO_SKILLTYPE_FISHING;
    // getSkill then searches for NONE, so an unlisted type ends in the empty record unless an
    // entry itself reads as NONE.
    default:
        return pp::CHARACTERINFO_SKILLTYPE_NONE;
    }
}

game::TPlayerSkillRecord percentRecord(const pp::PercentSkillInfo& info)
{
    // Same field order as in getSkill: current, base, base with loyalty, progress. No loyalty
    // figure is read here, so the base fills two places: value 12.5 over base 10 gives {12.5, 10,
    // 10, 0}.
    return {double(info.value()), double(info.base_value()), double(info.base_value()), 0.0};
}

} // namespace

TGeneralPlayerStatisticsProvider::TGeneralPlayerStatisticsProvider(
    std::unique_ptr<pp::CharacterInfoGeneralStatistics> pStatistics)
    : m_pStatistics(pStatistics ? std::move(pStatistics) : std::make_unique<pp::CharacterInfoGeneralStatistics>())
{
    const pp::CharacterInfoGeneralStatistics& s = *m_pStatistics;
    // The message holds hundredths, the record holds factors: 150 becomes 1.5. Dividing by 100.0
    // rather than 100 keeps the fraction, which integer division would cut to 1.
    m_ExperienceGain = {s.general_value_4() / 100.0, s.general_value_6() / 100.0, s.general_value_7() / 100.0,
                        s.general_value_8() / 100.0};
    m_Boosts.reserve(std::size_t(s.magic_boosts_size()));
    // Boosts keep the message's order, and repeated elements stay separate entries. A single boost
    // without an element rejects the whole page: the exception leaves the constructor, the message
    // is freed with the member that owns it, and no half-filled provider remains.
    for (const pp::CharacterInfoMagicSkillBoost& boost : s.magic_boosts()) {
        // An element the reader could not take arrives unset.
        if (!boost.has_damage_type())
            throw std::runtime_error("unhandled enum value");
        m_Boosts.emplace_back(quint32(boost.damage_type()), boost.boost());
    }
}

// Defaulted here and not in the header, which only forward-declares the message; deleting it
// through unique_ptr needs the complete type.
TGeneralPlayerStatisticsProvider::~TGeneralPlayerStatisticsProvider() = default;

quint32 TGeneralPlayerStatisticsProvider::getHitpoints() const
{
    return m_pStatistics->hit_points();
}

quint32 TGeneralPlayerStatisticsProvider::getMaxHitpoints() const
{
    return m_pStatistics->max_hit_points();
}

quint32 TGeneralPlayerStatisticsProvider::getMana() const
{
    return m_pStatistics->mana();
}

quint32 TGeneralPlayerStatisticsProvider::getMaxMana() const
{
    return m_pStatistics->max_mana();
}

quint8 TGeneralPlayerStatisticsProvider::getSoulpoints() const
{
    // Narrowed through saturatingCount, since a plain cast to eight bits would wrap 300 to 44.
    return saturatingCount<quint8>(m_pStatistics->general_value_17());
}

game::TPlayerSpeedInfo TGeneralPlayerStatisticsProvider::getSpeedInfo() const
{
    const pp::SkillInfo& speed = m_pStatistics->general_pair_21();
    // The base level fills both base fields; unlike getSkill, no separate loyalty base is read for
    // speed.
    return {saturatingCount<quint16>(speed.level()), saturatingCount<quint16>(speed.base_level()),
            saturatingCount<quint16>(speed.base_level()), double(speed.progress())};
}

qint64 TGeneralPlayerStatisticsProvider::getExperience() const
{
    return qint64(m_pStatistics->experience());
}

quint16 TGeneralPlayerStatisticsProvider::getLevel() const
{
    return saturatingCount<quint16>(m_pStatistics->level());
}

quint8 TGeneralPlayerStatisticsProvider::getLevelPercent() const
{
    return saturatingCount<quint8>(m_pStatistics->level_percent());
}

quint32 TGeneralPlayerStatisticsProvider::getFreeCapacity() const
{
    return m_pStatistics->free_capacity();
}

quint32 TGeneralPlayerStatisticsProvider::getTotalCapacity() const
{
    // The capacity pair carries the total as its level and the base as its base_level. When the
    // pair is unset, protobuf hands out a default instance, so both getters give 0.
    return m_pStatistics->capacity().level();
}

quint32 TGeneralPlayerStatisticsProvider::getBaseCapacity() const
{
    return m_pStatistics->capacity().base_level();
}

game::TPlayerSkillRecord TGeneralPlayerStatisticsProvider::getSkill(qint32 skillType) const
{
    // The range test relies on the four types from criticalHitChance to manaLeech being
    // consecutive (21 to 24); a type inserted between them would be caught too.
    if (skillType >= game::skilltype::criticalHitChance && skillType <= game::skilltype::manaLeech)
        return {};
    const std::int32_t wanted = protocolSkillId(skillType);
    // The first entry of the wanted type wins and later duplicates are ignored. For swordFighting,
    // an entry of type CHARACTERINFO_SKILLTYPE_SWORD with level 90, base 85, loyalty base 87 and
    // progress 40 gives {90, 85, 87, 40}. A skill that was not sent gives the empty record.
    for (const pp::CharacterInfoSkill& entry : m_pStatistics->skills()) {
        if (std::int32_t(entry.skill_type()) != wanted)
            continue;
        const pp::SkillInfo& skill = entry.skill();
        return {double(skill.level()), double(skill.base_level()), double(skill.base_level_with_loyalty()),
                double(skill.progress())};
    }
    return {};
}

quint32 TGeneralPlayerStatisticsProvider::getStaminaMinutes() const
{
    return m_pStatistics->stamina();
}

std::chrono::seconds TGeneralPlayerStatisticsProvider::getFoodTime() const
{
    return std::chrono::seconds(m_pStatistics->food_time());
}

std::chrono::minutes TGeneralPlayerStatisticsProvider::getOfflineTrainingTime() const
{
    // The raw number is taken as minutes, whereas getFoodTime takes its number as seconds; the
    // chrono return type carries the unit to the caller.
    return std::chrono::minutes(m_pStatistics->offline_training());
}

std::chrono::seconds TGeneralPlayerStatisticsProvider::getExperienceBoostTimeLeft() const
{
    return std::chrono::seconds(m_pStatistics->general_value_9());
}

bool TGeneralPlayerStatisticsProvider::isXpBoostOffered() const
{
    return m_pStatistics->general_flag_10();
}

TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider(
    std::unique_ptr<pp::CharacterInfoCombatStatistics> pStatistics)
    : m_pStatistics(pStatistics ? std::move(pStatistics) : std::make_unique<pp::CharacterInfoCombatStatistics>())
{
}

// Delegates with a null pointer so that the main constructor supplies the empty message and
// m_pStatistics is set in this case as well.
TCombatPlayerStatisticsProvider::TCombatPlayerStatisticsProvider()
    : TCombatPlayerStatisticsProvider(nullptr)
{
}

TCombatPlayerStatisticsProvider::~TCombatPlayerStatisticsProvider() = default;

const game::TExperienceGainInfo& TCombatPlayerStatisticsProvider::getExperienceGainInfo() const
{
    // Returned by reference, so it must outlive the call; one static record serves all instances.
    // It equals what the general provider would compute from raw values of 100, 0, 0 and 100.
    static const game::TExperienceGainInfo neutral{1.0, 0.0, 0.0, 1.0};
    return neutral;
}

game::TPlayerSkillRecord TCombatPlayerStatisticsProvider::getSkill(qint32 skillType) const
{
    switch (skillType) {
    case game::skilltype::criticalHitChance:
        return percentRecord(m_pStatistics->critical_hit_chance());
    case game::skilltype::criticalExtraDamage:
        return percentRecord(m_pStatistics->critical_extra_damage());
    case game::skilltype::lifeLeech:
        return percentRecord(m_pStatistics->life_leech());
    case game::skilltype::manaLeech:
        return percentRecord(m_pStatistics->mana_leech());
    default:
        return {};
    }
}

game::TPlayerSkillRecord TCombatPlayerStatisticsProvider::getOnslaught() const
{
    return percentRecord(m_pStatistics->onslaught());
}

game::TPlayerSkillRecord TCombatPlayerStatisticsProvider::getRuse() const
{
    return percentRecord(m_pStatistics->ruse());
}

game::TPlayerSkillRecord TCombatPlayerStatisticsProvider::getMomentum() const
{
    return percentRecord(m_pStatistics->momentum());
}

game::TPlayerSkillRecord TCombatPlayerStatisticsProvider::getTranscendence() const
{
    return percentRecord(m_pStatistics->transcendence());
}

qint64 TCombatPlayerStatisticsProvider::cleavePercent() const
{
    return m_pStatistics->cleave_percent();
}

qint64 TCombatPlayerStatisticsProvider::magicShieldFlatBonus() const
{
    return m_pStatistics->magic_shield_capacity_flat();
}

qint64 TCombatPlayerStatisticsProvider::magicShieldPercentBonus() const
{
    return m_pStatistics->magic_shield_capacity_percent();
}

qint64 TCombatPlayerStatisticsProvider::perfectShotExtraDamage(int range) const
{
    const pp::CharacterInfoCombatStatistics& s = *m_pStatistics;
    // Each distance has its own message field, so the range selects a getter; anything outside 1
    // to 5, such as 0 or 6, gives 0.
    switch (range) {
    case 1:
        return s.perfect_shot_damage_range_1();
    case 2:
        return s.perfect_shot_damage_range_2();
    case 3:
        return s.perfect_shot_damage_range_3();
    case 4:
        return s.perfect_shot_damage_range_4();
    case 5:
        return s.perfect_shot_damage_range_5();
    default:
        return 0;
    }
}

qint64 TCombatPlayerStatisticsProvider::damageReflection() const
{
    return m_pStatistics->damage_reflection();
}

std::vector<TConcoctionEntry> TCombatPlayerStatisticsProvider::getConcoctions() const
{
    std::vector<TConcoctionEntry> concoctions;
    concoctions.reserve(std::size_t(m_pStatistics->concoctions_size()));
    // The mask keeps the low 16 bits of the type id, so 65537 would become 1; it does not clamp as
    // the saturatingCount name suggests for the counts above.
    for (const pp::ConcoctionInformation& concoction : m_pStatistics->concoctions())
        concoctions.push_back(
            {std::uint16_t(concoction.object_type_id() & 0xFFFFu), std::int64_t(concoction.seconds_remaining())});
    return concoctions;
}

std::uint32_t TCombatPlayerStatisticsProvider::attackValue() const
{
    return m_pStatistics->attack_value();
}

std::optional<int> TCombatPlayerStatisticsProvider::attackDamageType() const
{
    // An unset enum field still reads as its default value, which could pass for a real combat
    // type; the presence test keeps "none sent" distinct.
    if (!m_pStatistics->has_attack_damage_type())
        return std::nullopt;
    return m_pStatistics->attack_damage_type();
}

std::uint32_t TCombatPlayerStatisticsProvider::specialAttackConversionPercent() const
{
    return m_pStatistics->special_attack_conversion_percent();
}

std::optional<int> TCombatPlayerStatisticsProvider::specialAttackDamageType() const
{
    if (!m_pStatistics->has_special_attack_damage_type())
        return std::nullopt;
    return m_pStatistics->special_attack_damage_type();
}

std::uint32_t TCombatPlayerStatisticsProvider::defenseValue() const
{
    return m_pStatistics->defense_value();
}

std::uint32_t TCombatPlayerStatisticsProvider::armorValue() const
{
    return m_pStatistics->armor_value();
}

double TCombatPlayerStatisticsProvider::mitigationPercent() const
{
    return m_pStatistics->mitigation_percent();
}

std::uint32_t TCombatPlayerStatisticsProvider::currentBlessings() const
{
    return m_pStatistics->current_blessings();
}

std::uint32_t TCombatPlayerStatisticsProvider::maxBlessings() const
{
    return m_pStatistics->max_blessings();
}

std::vector<TDamageReductionEntry> TCombatPlayerStatisticsProvider::getDamageReductions() const
{
    std::vector<TDamageReductionEntry> reductions;
    reductions.reserve(std::size_t(m_pStatistics->damage_reductions_size()));
    for (const pp::EquipmentDamageReduction& reduction : m_pStatistics->damage_reductions()) {
        TDamageReductionEntry entry;
        // A reduction without a type is still listed, with an empty damageType, so the result has
        // as many entries as the message. The amount stays unscaled: 1250 stands for 12.5 percent.
        if (reduction.has_damage_type())
            entry.damageType = reduction.damage_type();
        entry.hundredthsOfPercent = reduction.reduction();
        reductions.push_back(entry);
    }
    return reductions;
}

} // namespace orvan::cyclopedia
