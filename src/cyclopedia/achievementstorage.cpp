/*
 * Completes incoming achievement records from a list sorted by id and collects them until reset.
 * addAchievement looks an id up through findAchievement, which searches whichever list
 * achievements() picks: the storage's own or the static data's table. The points, secret total and
 * complete flag are set separately and not derived from the records.
 */
#include "cyclopedia/achievementstorage.h"

#include <algorithm>

namespace orvan::cyclopedia {

namespace {
bool lessById(const staticdata::TAchievementInfo& a, const staticdata::TAchievementInfo& b)
{
    return a.id < b.id;
}
} // namespace

TStaticAchievementStorage::TStaticAchievementStorage(std::vector<staticdata::TAchievementInfo> achievements)
    : m_OwnAchievements(std::move(achievements))
{
    // Stable, so entries sharing an id keep their given order and findAchievement returns the
    // first of them.
    std::stable_sort(m_OwnAchievements->begin(), m_OwnAchievements->end(), lessById);
}

const std::vector<staticdata::TAchievementInfo>& TStaticAchievementStorage::achievements() const
{
    // An own list that is empty still counts as present, so it is not replaced by the static
    // table.
    return m_OwnAchievements ? *m_OwnAchievements : staticdata::achievementTable();
}

const staticdata::TAchievementInfo* TStaticAchievementStorage::findAchievement(std::uint16_t achievementId) const
{
    const auto& list = achievements();
    staticdata::TAchievementInfo key;
    key.id = achievementId;
    // The binary search needs ascending ids. It stops at the first id not below the wanted one:
    // with ids 3 and 7, a search for 5 lands on 7, which the equality test then turns into null.
    auto it = std::lower_bound(list.begin(), list.end(), key, lessById);
    return it != list.end() && it->id == achievementId ? &*it : nullptr;
}

TAchievementStorage::TAchievementStorage()
    : TAchievementStorage(std::make_shared<TStaticAchievementStorage>())
{
}

// The pointer must not be null, since addAchievement dereferences it for every record that is not
// secret.
TAchievementStorage::TAchievementStorage(std::shared_ptr<TStaticAchievementStorage> staticAchievements)
    : m_pStaticAchievements(std::move(staticAchievements))
{
}

void TAchievementStorage::addAchievement(TCharacterInfoAchievementData achievement)
{
    if (!achievement.secret) {
        if (const auto* pEntry = m_pStaticAchievements->findAchievement(achievement.achievementId)) {
            achievement.name = pEntry->name;
            achievement.description = pEntry->description;
            achievement.grade = pEntry->grade;
        } else {
            achievement.name = qtTrId("dummy_unknown");
            // Name and description both show the unknown text, translated at the time of adding.
            achievement.description = achievement.name;
            achievement.grade = 1;
        }
    }
    m_Achievements.push_back(std::move(achievement));
}

void TAchievementStorage::reset()
{
    m_Achievements.clear();
    m_AchievementPoints = 0;
    m_NumberOfSecretAchievements = 0;
    m_Complete = false;
}

} // namespace orvan::cyclopedia
