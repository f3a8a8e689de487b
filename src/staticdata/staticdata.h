// The static-data asset's tables: monster and boss races, achievements,
// houses and quest names. Parsed and installed on the GUI thread whenever the
// asset is handled; read on the GUI thread, without a lock, until the
// process ends.
#pragma once

#include "animation/outfitconfiguration.h"
#include "staticdata/houseinfo.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace orvan::appearances

namespace orvan::staticdata {

struct TMonsterInfo
{
    std::uint16_t raceId = 0;
    QString name;
    std::uint16_t lookType = 0;
    // Non-zero when the race is drawn as this object type, not as an outfit.
    std::uint16_t objectTypeId = 0;
    appearances::TOutfitConfiguration outfit;
    bool hiddenFromTeamFinder = false;
};

struct TAchievementInfo
{
    std::uint16_t id = 0;
    std::uint8_t grade = 0;
    QString name;
    QString description;
};

// What a parse hands to the install step; each list in file order.
struct TStaticData
{
    std::vector<TMonsterInfo> monsters;
    std::vector<TMonsterInfo> bosses;
    std::vector<TAchievementInfo> achievements;
    std::vector<cyclopedia::THouseInfo> houses;
    std::vector<std::pair<std::uint32_t, QString>> quests;
};

using TMonsterTable = std::vector<TMonsterInfo>;

// Bytes that do not decode completely are logged at critical level with the
// asset's name; what was decoded before the fault is returned.
TStaticData parseStaticData(const QByteArray& bytes, const QString& assetName = QStringLiteral("staticdata"));
// Replaces and sorts the four sorted tables; adds only the quest ids that are
// not there yet (the quest table is never emptied).
void installStaticData(TStaticData data);

// The tables, for the readers that walk or search them themselves. Sorted by
// id (equal ids in no fixed order); empty until the asset is installed.
const TMonsterTable& monsterTable();
const TMonsterTable& bossMonsterTable();
const std::vector<TAchievementInfo>& achievementTable();
const std::vector<cyclopedia::THouseInfo>& houseTable();
const QHash<std::uint32_t, QString>& questTable();

// A record with the race id in a table sorted by race id, or null.
const TMonsterInfo* findRecordByID(std::uint16_t raceId, const TMonsterTable& table);
// A copy of the record, or the all-zero record (race id 0) when absent.
TMonsterInfo findMonsterByRaceID(std::uint16_t raceId);
TMonsterInfo findBossMonsterByRaceID(std::uint16_t raceId);
// The monster's name, else the boss's, each word capitalised; the text of
// "monsters_unknown_name" when neither table holds the race.
QString getMonsterName(std::uint16_t raceId);
// The monster's look, else the boss's: its object outfit when it has an
// object type, otherwise its outfit looking south; animations start at 0.
// Empty when neither table holds the race.
std::shared_ptr<appearances::TAppearanceInstance>
createOutfitInstanceForRaceID(std::uint16_t raceId, appearances::TAppearanceInstanceFactory& factory);
// Copies of the bosses not hidden from the team finder, in table order.
std::vector<TMonsterInfo> getTeamFinderBosses();
// Their race ids, in the same order.
std::vector<std::uint16_t> getUnflaggedBossMonsterRaceIds();
// The house, or a record with the id and "dummy_unknown" texts when absent.
cyclopedia::THouseInfo findHouseByID(std::uint32_t houseId);
// Every quest id, in the hash table's order.
std::vector<std::uint32_t> getQuestIDs();

} // namespace orvan::staticdata
