// The bosstiary's records: the rarities and unlock grades, the grade tables
// of the static data, one boss of the bosstiary, the boss slots and the
// bosstiary's filter with the order and the test that the boss list uses.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace orvan::bossbestiary {

using cyclopedia::TMonsterRaceID;

enum class EBossRarity : std::int32_t {
    Bane = 0,
    Archfoe = 1,
    Nemesis = 2,
};

enum class EBossUnlockGrade : std::int32_t {
    None = 0,
    Prowess = 1,
    Expertise = 2,
    Mastery = 3,
};

// The wire's values; anything outside the tables throws std::runtime_error
// "unhandled enum value".
EBossRarity bossRarityFromProtocol(int value);
EBossUnlockGrade bossUnlockGradeFromProtocol(int value);

// One value per grade: prowess, expertise, mastery.
struct TBossGradeValues
{
    std::uint32_t prowess = 0;
    std::uint32_t expertise = 0;
    std::uint32_t mastery = 0;

    bool operator==(const TBossGradeValues& o) const
    {
        return prowess == o.prowess && expertise == o.expertise && mastery == o.mastery;
    }
    bool operator!=(const TBossGradeValues& o) const { return !(*this == o); }
};

// One row per rarity: bane, archfoe, nemesis.
using TBossGradeTable = std::array<TBossGradeValues, 3>;

// The row of a rarity: archfoe for 1, nemesis for 2, bane for anything else.
const TBossGradeValues& unlockKillsOfCategory(const TBossGradeTable& table, int rarity);

struct TBosstiaryEntry
{
    TMonsterRaceID raceId = 0;
    // The static data's name, every word capitalised; empty for a boss the
    // static data lacks.
    QString name;
    EBossRarity rarity = EBossRarity::Bane;
    std::int32_t kills = 0;
    bool tracked = false;

    bool operator==(const TBosstiaryEntry& o) const
    {
        return raceId == o.raceId && name == o.name && rarity == o.rarity && kills == o.kills && tracked == o.tracked;
    }
};

// Bosses with kills first, then by name (UTF-16 code units, case-sensitive).
bool bosstiaryEntryLess(const TBosstiaryEntry& a, const TBosstiaryEntry& b);

struct TBosstiaryFilter
{
    QString searchString;
    bool showBaneBosses = true;
    bool showArchfoeBosses = true;
    bool showNemesisBosses = true;
    bool showNoKillBosses = true;
    bool showFewKillsBosses = true;
    bool showProwessBosses = true;
    bool showExpertiseBosses = true;
    bool showMasteryBosses = true;

    bool operator==(const TBosstiaryFilter& o) const;
    bool operator!=(const TBosstiaryFilter& o) const { return !(*this == o); }

    // A search hides every boss without kills: they cannot be found by name.
    bool accepts(const TBosstiaryEntry& entry, const TBossGradeTable& unlockKills) const;
};

inline bool bosstiaryFilterAccepts(const TBosstiaryFilter& filter, const TBosstiaryEntry& entry,
                                   const TBossGradeTable& unlockKills)
{
    return filter.accepts(entry, unlockKills);
}

struct TAssignableBoss
{
    TMonsterRaceID raceId = 0;
    EBossRarity rarity = EBossRarity::Bane;
    QString name;

    bool operator==(const TAssignableBoss& o) const
    {
        return raceId == o.raceId && rarity == o.rarity && name == o.name;
    }
};

struct TBossSlotDetails
{
    EBossRarity rarity = EBossRarity::Bane;
    std::uint32_t kills = 0;
    std::uint32_t currentLootBonus = 0;
    std::uint32_t killBonus = 0;
    EBossUnlockGrade unlockGrade = EBossUnlockGrade::None;
    // The gold that emptying the slot costs.
    std::uint32_t resetPrice = 0;
    bool isInBoostedSlot = false;

    bool operator==(const TBossSlotDetails& o) const
    {
        return rarity == o.rarity && kills == o.kills && currentLootBonus == o.currentLootBonus &&
               killBonus == o.killBonus && unlockGrade == o.unlockGrade && resetPrice == o.resetPrice &&
               isInBoostedSlot == o.isInBoostedSlot;
    }
};

struct TBossSlot
{
    bool unlocked = false;
    // 0 for an empty or locked slot.
    TMonsterRaceID raceId = 0;
    QString name;
    // Only an unlocked slot that holds a boss has details.
    std::optional<TBossSlotDetails> details;
    // Only a locked slot: the boss points that unlock it.
    std::uint32_t unlockBossPoints = 0;

    bool operator==(const TBossSlot& o) const
    {
        return unlocked == o.unlocked && raceId == o.raceId && name == o.name && details == o.details &&
               unlockBossPoints == o.unlockBossPoints;
    }
    bool operator!=(const TBossSlot& o) const { return !(*this == o); }
};

struct TBossSlotsMessageData
{
    std::uint32_t currentBossPoints = 0;
    std::uint32_t maximumBossPoints = 0;
    std::uint32_t currentLootBonus = 0;
    std::uint32_t nextLootBonus = 0;
    bool hasAssignableBosses = false;
    std::vector<TAssignableBoss> assignableBosses;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    bool operator==(const TBossSlotsMessageData& o) const
    {
        return currentBossPoints == o.currentBossPoints && maximumBossPoints == o.maximumBossPoints &&
               currentLootBonus == o.currentLootBonus && nextLootBonus == o.nextLootBonus &&
               hasAssignableBosses == o.hasAssignableBosses && assignableBosses == o.assignableBosses &&
               firstSlot == o.firstSlot && secondSlot == o.secondSlot && boostedSlot == o.boostedSlot;
    }
    bool operator!=(const TBossSlotsMessageData& o) const { return !(*this == o); }
};

} // namespace orvan::bossbestiary
