/*
 * Turns the static-data bytes into tables that last for the life of the process, and answers
 * lookups by id from them. parseStaticData touches no table; readers see its result once
 * installStaticData has moved it into the single TTables instance. Installing also sorts the
 * monster, boss, achievement and house lists by id, an order the binary searches in the find
 * functions depend on. Quests sit in a hash instead, which grows from one install to the next. A
 * lookup that misses gives null, a default record or a placeholder text, depending on the
 * function.
 */
#include "staticdata/staticdata.h"

#include "creatures/appearanceinstancefactory.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/staticdata/staticdata.pb.h"
#include "qmlservices/texthelperqmlservice.h"
#include "shared/outfitpalette/outfitpalette.h"
#include "staticdata/staticdatalogging.h"

#include <algorithm>

namespace orvan::staticdata {

namespace ps = ::orvan::protobuf::staticdata;
namespace pp = ::orvan::protobuf::protocol;

namespace {

// The four vectors are kept sorted by id from one install to the next; code that fills them must
// restore that order before anyone searches.
struct TTables
{
    TMonsterTable monsters;
    TMonsterTable bosses;
    std::vector<TAchievementInfo> achievements;
    std::vector<cyclopedia::THouseInfo> houses;
    QHash<std::uint32_t, QString> quests;
};

TTables& tables()
{
    // Built on the first call, so the tables exist for any reader whatever the order in which the
    // program's static objects are constructed.
    static TTables instance;
    return instance;
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Through the palette and back, so that every index names a colour the
// palette has; 134 and above become white's index.
std::uint8_t paletteIndex(std::uint32_t wireIndex)
{
    // Compared as unsigned before the cast to int, so a huge value such as 4000000000 is caught by
    // the limit instead of turning into a negative index.
    const int index = wireIndex < static_cast<std::uint32_t>(shared::outfitPaletteSize) ? static_cast<int>(wireIndex)
                                                                                        : shared::outfitPaletteSize;
    return static_cast<std::uint8_t>(shared::paletteIndexOfColor(shared::colorFromPaletteIndex(index)));
}

// Shared by monsters and bosses, whose messages carry the same three parts. hiddenFromTeamFinder
// keeps its default false here; the boss loop in parseStaticData sets it afterwards.
TMonsterInfo monsterInfo(std::uint32_t raceId, const std::string& name, const pp::Outfit& outfit)
{
    TMonsterInfo info;
    // The record's ids are 16 bits wide, so the cast keeps the low 16 bits of the wider message
    // value.
    info.raceId = static_cast<std::uint16_t>(raceId);
    info.name = fromUtf8(name);
    info.lookType = static_cast<std::uint16_t>(outfit.outfit_id());
    info.objectTypeId = static_cast<std::uint16_t>(outfit.object_type_id());
    const pp::OutfitColor& colors = outfit.colors();
    info.outfit.m_Head = paletteIndex(colors.head());
    info.outfit.m_Torso = paletteIndex(colors.torso());
    info.outfit.m_Legs = paletteIndex(colors.legs());
    info.outfit.m_Detail = paletteIndex(colors.detail());
    // The addons are a bit mask: 1 is the first only, 2 the second only, 3 both.
    info.outfit.m_FirstAddon = (outfit.addons() & 1u) != 0;
    info.outfit.m_SecondAddon = (outfit.addons() & 2u) != 0;
    return info;
}

cyclopedia::THouseInfo houseInfo(const ps::House& house)
{
    cyclopedia::THouseInfo info;
    info.houseId = house.house_id();
    info.name = fromUtf8(house.name());
    info.description = fromUtf8(house.description());
    info.size = static_cast<std::uint16_t>(house.size());
    info.maxBeds = static_cast<std::uint8_t>(house.max_beds());
    info.rent = house.rent();
    info.town = fromUtf8(house.town());
    info.isGuildHall = house.is_guild_hall();
    info.isShop = house.is_shop();
    const pp::Coordinate& position = house.position();
    info.position = worldmap::TWorldMapCoordinate(static_cast<qint32>(position.x()), static_cast<qint32>(position.y()),
                                                  static_cast<qint32>(position.z()));
    return info;
}

void sortByRaceId(TMonsterTable& table)
{
    std::sort(table.begin(), table.end(),
              [](const TMonsterInfo& a, const TMonsterInfo& b) { return a.raceId < b.raceId; });
}

// One shared record for every miss; callers copy it, so the reference never leaves this unit.
const TMonsterInfo& defaultMonsterInfo()
{
    static const TMonsterInfo info;
    return info;
}

// Monsters are searched first, so an id present in both tables resolves to the monster. The
// pointer goes into a table and is good only until the next install.
const TMonsterInfo* findMonsterOrBoss(std::uint16_t raceId)
{
    if (const TMonsterInfo* pInfo = findRecordByID(raceId, tables().monsters))
        return pInfo;
    return findRecordByID(raceId, bossMonsterTable());
}

} // namespace

TStaticData parseStaticData(const QByteArray& bytes, const QString& assetName)
{
    ps::StaticData message;
    // A failed parse is only logged: the message keeps the entries read up to the fault, and the
    // conversion below runs on them as usual.
    if (!message.ParseFromArray(bytes.constData(), bytes.size()))
        qCCritical(lcStaticData).noquote()
            << QStringLiteral("The static data asset '%1' does not decode completely; installing the %2 records "
                              "decoded before the error")
                   .arg(assetName,
                        QString::number(message.monsters_size() + message.boss_monsters_size() +
                                        message.achievements_size() + message.houses_size() + message.quests_size()));

    TStaticData data;
    data.monsters.reserve(static_cast<std::size_t>(message.monsters_size()));
    for (const ps::Monster& monster : message.monsters())
        data.monsters.push_back(monsterInfo(monster.race_id(), monster.name(), monster.outfit()));
    data.bosses.reserve(static_cast<std::size_t>(message.boss_monsters_size()));
    for (const ps::BossMonster& boss : message.boss_monsters()) {
        data.bosses.push_back(monsterInfo(boss.race_id(), boss.name(), boss.outfit()));
        // back() is the record pushed on the line before.
        data.bosses.back().hiddenFromTeamFinder = boss.hidden_from_team_finder();
    }
    data.achievements.reserve(static_cast<std::size_t>(message.achievements_size()));
    for (const ps::Achievement& achievement : message.achievements()) {
        TAchievementInfo info;
        info.id = static_cast<std::uint16_t>(achievement.id());
        info.grade = static_cast<std::uint8_t>(achievement.grade());
        info.name = fromUtf8(achievement.name());
        info.description = fromUtf8(achievement.description());
        data.achievements.push_back(std::move(info));
    }
    data.houses.reserve(static_cast<std::size_t>(message.houses_size()));
    for (const ps::House& house : message.houses())
        data.houses.push_back(houseInfo(house));
    data.quests.reserve(static_cast<std::size_t>(message.quests_size()));
    for (const ps::Quest& quest : message.quests())
        data.quests.emplace_back(quest.quest_id(), fromUtf8(quest.name()));
    return data;
}

void installStaticData(TStaticData data)
{
    TTables& all = tables();
    // Replaces the whole table, so a load without monsters leaves it empty. References to the
    // table itself stay valid, but pointers to its records, as findRecordByID returns them, do
    // not.
    all.monsters = std::move(data.monsters);
    sortByRaceId(all.monsters);
    all.bosses = std::move(data.bosses);
    sortByRaceId(all.bosses);
    all.achievements = std::move(data.achievements);
    std::sort(all.achievements.begin(), all.achievements.end(),
              [](const TAchievementInfo& a, const TAchievementInfo& b) { return a.id < b.id; });
    all.houses = std::move(data.houses);
    std::sort(all.houses.begin(), all.houses.end(),
              [](const cyclopedia::THouseInfo& a, const cyclopedia::THouseInfo& b) { return a.houseId < b.houseId; });
    // Names already known stay: a later load only adds quests.
    for (auto& quest : data.quests) {
        // insert would overwrite an existing value, hence the test. It also settles duplicates
        // within one load: of two entries with id 7, the first in file order stays.
        if (!all.quests.contains(quest.first))
            all.quests.insert(quest.first, std::move(quest.second));
    }
}

const TMonsterTable& monsterTable()
{
    return tables().monsters;
}

const TMonsterTable& bossMonsterTable()
{
    return tables().bosses;
}

const std::vector<TAchievementInfo>& achievementTable()
{
    return tables().achievements;
}

const std::vector<cyclopedia::THouseInfo>& houseTable()
{
    return tables().houses;
}

const QHash<std::uint32_t, QString>& questTable()
{
    return tables().quests;
}

const TMonsterInfo* findRecordByID(std::uint16_t raceId, const TMonsterTable& table)
{
    // Finds the first record whose id is not below raceId. In a table with ids 3, 7 and 9, asking
    // for 7 stops at 7, 8 stops at 9 and is rejected by the comparison below, and 10 reaches the
    // end, which must be tested before found is dereferenced.
    const auto found = std::lower_bound(table.begin(), table.end(), raceId,
                                        [](const TMonsterInfo& info, std::uint16_t id) { return info.raceId < id; });
    if (found == table.end() || found->raceId != raceId)
        return nullptr;
    return &*found;
}

TMonsterInfo findMonsterByRaceID(std::uint16_t raceId)
{
    const TMonsterInfo* pInfo = findRecordByID(raceId, tables().monsters);
    return pInfo ? *pInfo : defaultMonsterInfo();
}

TMonsterInfo findBossMonsterByRaceID(std::uint16_t raceId)
{
    const TMonsterInfo* pInfo = findRecordByID(raceId, bossMonsterTable());
    return pInfo ? *pInfo : defaultMonsterInfo();
}

QString getMonsterName(std::uint16_t raceId)
{
    // Capitalised on each call; the table keeps the name as the asset spells it.
    if (const TMonsterInfo* pInfo = findMonsterOrBoss(raceId))
        return qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(pInfo->name);
    return qtTrId(QT_TRID_NOOP("monsters_unknown_name"));
}

std::shared_ptr<appearances::TAppearanceInstance>
createOutfitInstanceForRaceID(std::uint16_t raceId, appearances::TAppearanceInstanceFactory& factory)
{
    const TMonsterInfo* pInfo = findMonsterOrBoss(raceId);
    if (!pInfo)
        return nullptr;
    const appearances::TAnimationInfo startAtZero{0};
    // The object type takes precedence: when it is set, lookType and the outfit colours are not
    // used.
    if (pInfo->objectTypeId != 0)
        return factory.createObjectOutfit(pInfo->objectTypeId, startAtZero);
    return factory.createOutfit(pInfo->lookType, creatures::SOUTH, pInfo->outfit, startAtZero);
}

// Returns copies, so the list stays usable after a later install replaces the boss table.
std::vector<TMonsterInfo> getTeamFinderBosses()
{
    std::vector<TMonsterInfo> bosses;
    for (const TMonsterInfo& boss : bossMonsterTable())
        if (!boss.hiddenFromTeamFinder)
            bosses.push_back(boss);
    return bosses;
}

std::vector<std::uint16_t> getUnflaggedBossMonsterRaceIds()
{
    std::vector<std::uint16_t> raceIds;
    // Goes through the same filter, so entry n here belongs to entry n of getTeamFinderBosses as
    // long as no install comes between the two calls.
    for (const TMonsterInfo& boss : getTeamFinderBosses())
        raceIds.push_back(boss.raceId);
    return raceIds;
}

cyclopedia::THouseInfo findHouseByID(std::uint32_t houseId)
{
    const auto& houses = tables().houses;
    const auto found =
        std::lower_bound(houses.begin(), houses.end(), houseId,
                         [](const cyclopedia::THouseInfo& house, std::uint32_t id) { return house.houseId < id; });
    if (found != houses.end() && found->houseId == houseId)
        return *found;
    // The size, beds, rent and position stay zero and both flags false. The text is looked up on
    // each call, so it follows the translation installed at that moment.
    cyclopedia::THouseInfo unknown;
    unknown.houseId = houseId;
    unknown.name = qtTrId(QT_TRID_NOOP("dummy_unknown"));
    unknown.description = unknown.name;
    unknown.town = unknown.name;
    return unknown;
}

std::vector<std::uint32_t> getQuestIDs()
{
    const auto& quests = tables().quests;
    // Copies the keys alone, without touching the names; callers that need a stable order have to
    // sort the result.
    return std::vector<std::uint32_t>(quests.keyBegin(), quests.keyEnd());
}

} // namespace orvan::staticdata
