// The bestiary's records: one monster race with the detail blocks the server
// has revealed so far, its loot, sensitivities and charm, the classification
// summaries and the charms themselves. Plain values that the race and charm
// storages hold and their signals carry.
#pragma once

#include "shared/arithmetic/saturating.h"

#include <QMetaType>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
}

namespace orvan::cyclopedia {

// The client keeps the low 16 bits of the 32-bit race ids on the wire.
using TMonsterRaceID = std::uint16_t;
// A classification is named by the identifier text the server sends.
using TMonsterClassificationID = QString;

enum class EMonsterUnlockState : std::uint8_t {
    Unknown = 0,
    OneOrMore = 1,
    DetailGrade1 = 2,
    DetailGrade2 = 3,
    DetailGrade3 = 4
};
enum class EMonsterDifficulty : std::uint8_t {
    Harmless = 0,
    Trivial = 1,
    Easy = 2,
    Medium = 3,
    Hard = 4,
    Challenging = 5
};
enum class EMonsterRarity : std::uint8_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    VeryRare = 3
};
enum class EMonsterAttackType : std::uint8_t {
    None = 0,
    Melee = 1,
    Ranged = 2
};
enum class ELootDropKind : std::uint8_t {
    NotGiven = 0,
    One = 1,
    Several = 2
};
enum class ELootRarity : std::uint8_t {
    Common = 0,
    Uncommon = 1,
    SemiRare = 2,
    Rare = 3,
    VeryRare = 4
};
// In the protocol's order: physical, fire, earth, energy, ice, holy, death,
// healing, drowning, life drain, mana drain, agony.
enum class EMonsterElement : std::uint8_t {
    Physical = 0,
    Fire,
    Earth,
    Energy,
    Ice,
    Holy,
    Death,
    Healing,
    Drowning,
    LifeDrain,
    ManaDrain,
    Agony
};
enum class EMonsterBonusEffectType : std::uint8_t {
    Offensive = 0,
    Defensive = 1,
    Passive = 2
};

// One charm. The default value is what an unknown charm id yields.
struct TMonsterBonusEffect
{
    std::uint8_t id = 0;
    QString name;
    QString description;
    EMonsterBonusEffectType type = EMonsterBonusEffectType::Defensive;
    std::uint16_t cost = 0;
    std::uint8_t unlocked = 0;
    TMonsterRaceID assignedRace = 0; // 0: assigned to no race
    std::uint32_t clearCost = 0;

    bool operator==(const TMonsterBonusEffect& o) const;
    bool operator!=(const TMonsterBonusEffect& o) const { return !(*this == o); }
};

struct TMonsterLoot
{
    std::uint16_t objectType = 0;
    QString name;
    ELootDropKind dropKind = ELootDropKind::NotGiven;
    ELootRarity rarity = ELootRarity::Common;
    bool specialEvent = false;
    // Empty for object type 0; shared between copies of the race.
    std::shared_ptr<appearances::TAppearanceInstance> appearance;
};

struct TMonsterSensitivity
{
    EMonsterElement element = EMonsterElement::Physical;
    std::int16_t value = 0;
    bool operator==(const TMonsterSensitivity& o) const { return element == o.element && value == o.value; }
};

struct TMonsterSummaryDetails
{
    EMonsterDifficulty difficulty = EMonsterDifficulty::Harmless;
    EMonsterRarity rarity = EMonsterRarity::Common;
    std::vector<TMonsterLoot> loot;
};

struct TMonsterCombatDetails
{
    std::uint16_t bonusPointsOnUnlock = 0;
    EMonsterAttackType attackType = EMonsterAttackType::None;
    bool spellcaster = false;
    std::uint32_t hitPoints = 0;
    std::uint32_t experience = 0;
    std::uint16_t speed = 0;
    std::uint16_t armor = 0;
    double mitigation = 0.0; // a percentage
};

struct TMonsterSensitivitiesAndLocations
{
    std::vector<TMonsterSensitivity> sensitivities;
    QStringList locations;
};

struct TMonsterCharmDetails
{
    bool hasCharm = false;
    bool canAssign = false;
    // The assigned charm's fields while hasCharm is set.
    TMonsterBonusEffect charm;
};

// One bestiary race. The detail blocks are owned: a copy is deep, while loot
// entries keep sharing their appearance instances.
struct TMonsterRace
{
    TMonsterRaceID raceId = 0;
    QString classification; // only a race-details reply carries it
    QString displayName;
    EMonsterUnlockState unlockState = EMonsterUnlockState::Unknown;
    std::uint32_t totalKills = 0;
    std::uint16_t killsForGrade1 = 0;
    std::uint16_t killsForGrade2 = 0;
    std::uint16_t killsForGrade3 = 0;
    std::shared_ptr<appearances::TAppearanceInstance> appearance; // empty: no appearance
    std::optional<TMonsterSummaryDetails> summaryDetails;
    std::optional<TMonsterCombatDetails> combatDetails;
    std::optional<TMonsterSensitivitiesAndLocations> sensitivitiesAndLocations;
    std::optional<TMonsterCharmDetails> charmDetails;
};

struct TMonsterClassificationSummary
{
    TMonsterClassificationID name;
    std::uint32_t totalRaces = 0;
    std::uint32_t knownRaces = 0;

    bool operator==(const TMonsterClassificationSummary& o) const
    {
        return name == o.name && totalRaces == o.totalRaces && knownRaces == o.knownRaces;
    }
    bool operator!=(const TMonsterClassificationSummary& o) const { return !(*this == o); }
};

// Narrowing of received numbers: counts and thresholds stop at the field's
// largest value, so a large count never reads as a small one; identifiers
// keep their low bits, as the server numbers them modulo the field.
template <typename TNarrow, typename TWide>
constexpr TNarrow saturatingCount(TWide value)
{
    static_assert(std::numeric_limits<TNarrow>::is_integer && !std::numeric_limits<TNarrow>::is_signed);
    static_assert(std::numeric_limits<TWide>::is_integer && !std::numeric_limits<TWide>::is_signed);
    return shared::saturatingNarrow<TNarrow>(value);
}

constexpr TMonsterRaceID raceIdFromWire(std::uint32_t wireId)
{
    return TMonsterRaceID(wireId & 0xFFFFu);
}

} // namespace orvan::cyclopedia

Q_DECLARE_METATYPE(orvan::cyclopedia::TMonsterRace)
