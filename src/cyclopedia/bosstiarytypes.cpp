/*
 * Converts wire numbers to boss enums and defines the order and the filter of the boss list. The
 * conversions throw on unknown values, while unlockKillsOfCategory falls back to the bane row. The
 * filter picks a boss's row of kill thresholds by its rarity and uses it to sort the kill count
 * into classes that can be hidden one by one.
 */
#include "cyclopedia/bosstiarytypes.h"

#include <stdexcept>

namespace orvan::bossbestiary {

EBossRarity bossRarityFromProtocol(int value)
{
    switch (value) {
    case 0:
        return EBossRarity::Bane;
    case 1:
        return EBossRarity::Archfoe;
    case 2:
        return EBossRarity::Nemesis;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

EBossUnlockGrade bossUnlockGradeFromProtocol(int value)
{
    switch (value) {
    case 0:
        return EBossUnlockGrade::None;
    case 1:
        return EBossUnlockGrade::Prowess;
    case 2:
        return EBossUnlockGrade::Expertise;
    case 3:
        return EBossUnlockGrade::Mastery;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

const TBossGradeValues& unlockKillsOfCategory(const TBossGradeTable& table, int rarity)
{
    if (rarity == 1)
        return table[1];
    if (rarity == 2)
        return table[2];
    return table[0];
}

bool bosstiaryEntryLess(const TBosstiaryEntry& a, const TBosstiaryEntry& b)
{
    const bool aUnkilled = a.kills == 0;
    const bool bUnkilled = b.kills == 0;
    // Bosses with kills come before those without: for 3 kills against 0 this returns true, and
    // the other way round false. Names decide within each group, compared case-sensitively.
    if (aUnkilled != bUnkilled)
        return bUnkilled;
    return a.name < b.name;
}

bool TBosstiaryFilter::operator==(const TBosstiaryFilter& o) const
{
    return searchString == o.searchString && showBaneBosses == o.showBaneBosses &&
           showArchfoeBosses == o.showArchfoeBosses && showNemesisBosses == o.showNemesisBosses &&
           showNoKillBosses == o.showNoKillBosses && showFewKillsBosses == o.showFewKillsBosses &&
           showProwessBosses == o.showProwessBosses && showExpertiseBosses == o.showExpertiseBosses &&
           showMasteryBosses == o.showMasteryBosses;
}

bool TBosstiaryFilter::accepts(const TBosstiaryEntry& entry, const TBossGradeTable& unlockKills) const
{
    // A search also hides bosses without kills, even when their name matches and showNoKillBosses
    // is on.
    if (!searchString.isEmpty() && (entry.kills == 0 || !entry.name.contains(searchString, Qt::CaseInsensitive)))
        return false;
    switch (entry.rarity) {
    case EBossRarity::Bane:
        if (!showBaneBosses)
            return false;
        break;
    case EBossRarity::Archfoe:
        if (!showArchfoeBosses)
            return false;
        break;
    case EBossRarity::Nemesis:
        if (!showNemesisBosses)
            return false;
        break;
    }
    if (entry.kills == 0 && !showNoKillBosses)
        return false;
    // Each class is tested on its own, so thresholds out of order hide a boss
    // whenever one of its classes is hidden.
    const auto& row = unlockKillsOfCategory(unlockKills, static_cast<int>(entry.rarity));
    const std::int32_t k = entry.kills;
    const auto p = static_cast<std::int32_t>(row.prowess);
    const auto e = static_cast<std::int32_t>(row.expertise);
    const auto m = static_cast<std::int32_t>(row.mastery);
    // With thresholds 25, 100 and 300, kills 1 to 24 are few, 25 to 99 prowess, 100 to 299
    // expertise, and 300 or more mastery. A count equal to a threshold belongs to the higher
    // class.
    if (!showFewKillsBosses && 0 < k && k < p)
        return false;
    if (!showProwessBosses && p <= k && k < e)
        return false;
    if (!showExpertiseBosses && e <= k && k < m)
        return false;
    // While the table still holds its initial zeros, every count from 0 up falls in this class, so
    // hiding mastery then hides all those bosses.
    if (!showMasteryBosses && k >= m)
        return false;
    return true;
}

} // namespace orvan::bossbestiary
