// The achievements of the character whose information the cyclopedia shows,
// completed from the static data's achievement list: the server sends only
// the id of an achievement that is not secret.
#pragma once

#include "staticdata/staticdata.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace orvan::cyclopedia {

struct TCharacterInfoAchievementData
{
    std::uint16_t achievementId = 0;
    std::uint32_t unlockTime = 0; // seconds since 1970-01-01 UTC, 0 = unknown
    bool secret = false;
    QString name;
    QString description;
    std::uint8_t grade = 0;
};

// The static achievement list, ordered by id.
class TStaticAchievementStorage
{
public:
    // Reads the installed static data, so an asset installed later counts.
    TStaticAchievementStorage() = default;
    // Its own list, sorted here.
    explicit TStaticAchievementStorage(std::vector<staticdata::TAchievementInfo> achievements);

    const std::vector<staticdata::TAchievementInfo>& achievements() const;
    // The entry of that id, or null.
    const staticdata::TAchievementInfo* findAchievement(std::uint16_t achievementId) const;

private:
    std::optional<std::vector<staticdata::TAchievementInfo>> m_OwnAchievements;
};

class TAchievementStorage
{
public:
    TAchievementStorage();
    explicit TAchievementStorage(std::shared_ptr<TStaticAchievementStorage> staticAchievements);

    // A record that is not secret takes name, description and grade from
    // the static list, or the unknown text and grade 1 for an id the list
    // lacks; a secret one keeps what the server sent. Then it is appended:
    // replies accumulate until reset.
    void addAchievement(TCharacterInfoAchievementData achievement);

    const std::vector<TCharacterInfoAchievementData>& achievements() const { return m_Achievements; }
    std::uint16_t achievementPoints() const { return m_AchievementPoints; }
    void setAchievementPoints(std::uint16_t points) { m_AchievementPoints = points; }
    std::uint16_t numberOfSecretAchievements() const { return m_NumberOfSecretAchievements; }
    void setNumberOfSecretAchievements(std::uint16_t number) { m_NumberOfSecretAchievements = number; }
    bool isComplete() const { return m_Complete; }
    void setComplete(bool complete) { m_Complete = complete; }
    // No achievements, points and secret total 0, not complete.
    void reset();

    const std::shared_ptr<TStaticAchievementStorage>& staticAchievements() const { return m_pStaticAchievements; }

private:
    std::shared_ptr<TStaticAchievementStorage> m_pStaticAchievements;
    std::vector<TCharacterInfoAchievementData> m_Achievements;
    std::uint16_t m_AchievementPoints = 0;
    std::uint16_t m_NumberOfSecretAchievements = 0;
    bool m_Complete = false;
};

} // namespace orvan::cyclopedia
