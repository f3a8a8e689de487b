/*
 * Looks screenshot kinds up in one constant table, which both public functions reach through
 * findKind. A kind without a row is no error: it gets a general name and no option, just as the
 * backlog and manual rows carry none.
 */
#include "screenshot/screenshotkinds.h"

#include <array>

namespace orvan::screenshot {

namespace {

// An empty m_Option means that no client option switches the kind, which isScreenshotAllowed takes
// as allowed.
struct TKindRow
{
    int m_Kind;
    const char* m_Name;
    std::optional<config::EClientOption> m_Option;
};

const std::array<TKindRow, 19>& kindTable()
{
    using namespace config;
    // The array size must equal the number of rows. A larger one still compiles and adds rows with
    // kind 0 and a null name, which findKind(0) would then return.
    static const std::array<TKindRow, 19> table = {{
        {1, "Achievement", screenshotsAchievementEnabled},
        {2, "BestiaryEntryCompleted", screenshotsBestiaryFullEnabled},
        {3, "BestiaryEntryUnlocked", screenshotsBestiaryPartlyEnabled},
        {4, "BossDefeated", screenshotsBossKillEnabled},
        {5, "DeathPvE", screenshotsDeathPvEEnabled},
        {6, "DeathPvP", screenshotsDeathPvPEnabled},
        {7, "LevelUp", screenshotsLevelUpEnabled},
        {8, "PlayerKillAssist", screenshotsPlayerKillAssistEnabled},
        {9, "PlayerKill", screenshotsPlayerKillFullEnabled},
        {10, "PlayerAttacking", screenshotsPvPAttackEnabled},
        {11, "TreasureFound", screenshotsRewardChestEnabled},
        {12, "SkillUp", screenshotsSkillUpEnabled},
        {13, "GiftOfLife", screenshotsGiftOfLifeEnabled},
        {50, "HighestDamageDealt", screenshotsNewMaxDamageEnabled},
        {51, "HighestHealingDone", screenshotsNewMaxHealingEnabled},
        {52, "ValuableLoot", screenshotsTrackedLootEnabled},
        {53, "LowHealth", screenshotsLowHitPointsEnabled},
        {backlogScreenshotKind, "", std::nullopt},
        {manualScreenshotKind, "Hotkey", std::nullopt},
    }};
    return table;
}

const TKindRow* findKind(int kind)
{
    for (const TKindRow& row : kindTable()) {
        if (row.m_Kind == kind)
            return &row;
    }
    return nullptr;
}

} // namespace

QString screenshotEventName(int kind)
{
    const TKindRow* pRow = findKind(kind);
    // Kind 7 gives "LevelUp", kind 14 has no row and gives "Screenshot".
    return QString::fromLatin1(pRow != nullptr ? pRow->m_Name : "Screenshot");
}

std::optional<config::EClientOption> screenshotEventOption(int kind)
{
    const TKindRow* pRow = findKind(kind);
    return pRow != nullptr ? pRow->m_Option : std::nullopt;
}

} // namespace orvan::screenshot
