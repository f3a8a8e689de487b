// The enumerations every part of the skill wheel shares. Their numbers are
// fixed: the grid, evaluation and text tables are indexed by them.
#pragma once

#include <cstdint>

namespace skillwheel {

// The skill-wheel vocation: 0 knight, 1 paladin, 2 sorcerer, 3 druid.
using TSkillWheelVocation = std::uint8_t;
constexpr int vocationCount = 4;
constexpr int domainCount = 4;
constexpr int tileCount = 36;

enum class ESmallPerkType : int {
    HitPoints = 0,
    Mana = 1,
    HealthAndMana = 2,
    Capacity = 3,
    Mitigation = 4
};

enum class EMediumPerkType : int {
    ResistanceFire = 0,
    ResistanceEnergy = 1,
    ResistanceIce = 2,
    ResistanceEarth = 3,
    ResistanceHolyDeath = 4,
    ManaLeech = 5,
    LifeLeech = 6,
    SkillBonusAxeClubSword = 7,
    BattleInstinct = 8,
    BattleHealing = 9,
    AugExoriGran = 10,
    AugExuraGranIco = 11,
    AugExoriMin = 12,
    AugExoriMas = 13,
    AugExetaAmpRes = 14,
    SkillBonusDistance = 15,
    BallisticMastery = 16,
    PositionalTactics = 17,
    AugExevoMasSan = 18,
    AugSwiftFoot = 19,
    AugExanaAmpRes = 20,
    AugExoriGranCon = 21,
    AugSharpshooter = 22,
    FocusMastery = 23,
    AugExevoGranFlamHur = 24,
    AugExevoVisHur = 25,
    AugExoriKor = 26,
    AugFocusSpells = 27,
    HealingLink = 28,
    AugExuraSio = 29,
    AugExevoTeraHur = 30,
    AugExevoGranFrigoHur = 31,
    AugExuraGranMasRes = 32,
    AugExuraGranSio = 33,
    SkillBonusMagic = 34,
    RunicMastery = 35,
    AugUtamoVita = 36,
    VesselResonanceTopLeft = 37,
    VesselResonanceTopRight = 38,
    VesselResonanceBottomLeft = 39,
    VesselResonanceBottomRight = 40,
};
constexpr int mediumPerkTypeCount = 41;

// The vessel resonance perk of a domain 0..3.
constexpr EMediumPerkType vesselResonanceOfDomain(int domain)
{
    return static_cast<EMediumPerkType>(static_cast<int>(EMediumPerkType::VesselResonanceTopLeft) + domain);
}

// Whether the medium perk augments a spell (10-14, 18-22, 24-27, 29-33, 36).
bool isAugmentationPerk(EMediumPerkType perk);

enum class ELargePerkType : int {
    GiftOfLife = 0,
    ExecutionersThrow = 1,
    CombatMastery = 2,
    AvatarOfSteel = 3,
    DivineGrenade = 4,
    DivineEmpowerment = 5,
    AvatarOfLight = 6,
    BeamMastery = 7,
    DrainBody = 8,
    AvatarOfStorm = 9,
    TwinBursts = 10,
    BlessingOfTheGrove = 11,
    AvatarOfNature = 12,
};
constexpr int largePerkTypeCount = 13;

enum class EAugmentationEffect : std::int32_t {
    None = 0,
    ManaCosts = 1,
    MeanDamage = 2,
    MeanHealing = 3,
    Duration = 4,
    ChainLength = 5,
    Cooldown = 6,
    SecondaryGroupCooldown = 7,
    AffectedArea = 8,
    SapStrength = 9,
    // 10 has no kind of its own.
    AffectedAreaAlt = 11,
    BoostedEffect = 12,
    SkillIncrease = 13,
    LifeLeech = 14,
    ManaLeech = 15,
    CriticalDamage = 16,
};

enum class EBonusStat : int {
    PhysicalResistance = 0,
    HolyResistance = 1,
    DeathResistance = 2,
    FireResistance = 3,
    EarthResistance = 4,
    IceResistance = 5,
    EnergyResistance = 6,
    ManaDrainResistance = 7,
    LifeDrainResistance = 8,
    MitigationMultiplier = 9,
    HitPoints = 10,
    Mana = 11,
    Capacity = 12,
};
constexpr int bonusStatCount = 13;

// The game's vocation (0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid; only
// the low 8 bits count) as a skill-wheel vocation. Throws
// std::invalid_argument for 0 and 5, which have no wheel; 6 and above read as
// knight.
TSkillWheelVocation TransformCreatureToSkillWheelVocation(int gameVocation);

} // namespace skillwheel
