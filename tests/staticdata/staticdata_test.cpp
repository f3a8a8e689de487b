// The static-data tables from hand-built files: ids cut to their table width,
// a race in both lists, duplicates, quests over two loads, colours past the
// palette, damaged bytes; the lookups' fallbacks; a race's look drawn by the
// factory over the generated appearances.
#include "creatures/appearanceinstancefactory.h"
#include "instances/outfitappearanceinstance.h"
#include "protobuf/staticdata/staticdata.pb.h"
#include "staticdata/staticdata.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::staticdata {
namespace {

namespace ps = ::orvan::protobuf::staticdata;
namespace pp = ::orvan::protobuf::protocol;

// A lookType of 0 leaves the outfit message out altogether instead of writing one with id 0, which
// is how the tests get a monster without an outfit.
void addMonster(ps::StaticData& data, std::uint32_t raceId, const char* name, std::uint32_t lookType = 0)
{
    ps::Monster* pMonster = data.add_monsters();
    pMonster->set_race_id(raceId);
    pMonster->set_name(name);
    if (lookType)
        pMonster->mutable_outfit()->set_outfit_id(lookType);
}

// Returns the new record so that a caller can add an outfit to it. The record belongs to data and
// must not be used after data is gone.
ps::BossMonster* addBoss(ps::StaticData& data, std::uint32_t raceId, const char* name, bool hidden)
{
    ps::BossMonster* pBoss = data.add_boss_monsters();
    pBoss->set_race_id(raceId);
    pBoss->set_name(name);
    pBoss->set_hidden_from_team_finder(hidden);
    return pBoss;
}

void addQuest(ps::StaticData& data, std::uint32_t id, const char* name)
{
    ps::Quest* pQuest = data.add_quests();
    pQuest->set_quest_id(id);
    pQuest->set_name(name);
}

QByteArray bytesOf(const google::protobuf::MessageLite& message)
{
    // The serialised bytes may contain zeros, so the array is built with an explicit length. It
    // holds its own copy and outlives the string.
    const std::string bytes = message.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Goes through the bytes as a real file would, then installs the result in the shared tables that
// the free lookup functions read. Monsters, bosses and houses are replaced by each load, quests
// accumulate, so a test has to load its own records before it looks them up.
void load(const google::protobuf::MessageLite& message)
{
    installStaticData(parseStaticData(bytesOf(message)));
}

QString questName(std::uint32_t id)
{
    return questTable().value(id);
}

TEST(StaticData, RecordsTakeTheirFieldsAndWidths)
{
    ps::StaticData data;
    addMonster(data, 70000, "sand crawler", 129); // 70000 - 65536 = 4464
    addMonster(data, 12, "rat");
    ps::Monster* pStatue = data.add_monsters();
    pStatue->set_race_id(30);
    pp::Outfit* pOutfit = pStatue->mutable_outfit();
    pOutfit->set_outfit_id(0x10081); // low 16 bits: 129
    pOutfit->set_object_type_id(0x20007);
    // Addons are bits: 1 is the first addon and 2 the second, so 3 sets both.
    pOutfit->set_addons(3);
    // The colours sit around the palette's end: 133 is the last index kept and 134 the first that
    // falls back to 0. 300 must be tested before it is cut to a byte, since 300 - 256 = 44 would
    // pass for a valid index.
    pOutfit->mutable_colors()->set_head(134);
    pOutfit->mutable_colors()->set_torso(300);
    pOutfit->mutable_colors()->set_legs(133);
    pOutfit->mutable_colors()->set_detail(21);
    ps::Achievement* pAchievement = data.add_achievements();
    // The id is cut to 16 bits (0x10005 gives 5) and the grade to 8 (0x102 gives 2). Id 2 is added
    // afterwards, so the table has to sort them.
    pAchievement->set_id(0x10005);
    pAchievement->set_grade(0x102);
    pAchievement->set_name("First Steps");
    data.add_achievements()->set_id(2);
    ps::House* pHouse = data.add_houses();
    // Above the signed 32-bit range: a signed comparison would sort this house before house 7.
    pHouse->set_house_id(4000000000u);
    pHouse->set_rent(-250);
    // Cut to 16 bits this is 0x10, so 16; the beds below are cut to 8 bits and leave 3.
    pHouse->set_size(0x10010);
    pHouse->set_max_beds(0x103);
    pHouse->set_is_shop(true);
    pHouse->set_town("Oakford");
    // The only house with a position; the one above has none and reads as (0, 0, 0).
    ps::House* pPlaced = data.add_houses();
    pPlaced->set_house_id(7);
    pPlaced->mutable_position()->set_x(1000);
    pPlaced->mutable_position()->set_y(990);
    pPlaced->mutable_position()->set_z(7);
    load(data);

    // The monster table is sorted by the cut race id.
    ASSERT_EQ(monsterTable().size(), 3u);
    EXPECT_EQ(monsterTable()[0].raceId, 12);
    EXPECT_EQ(monsterTable()[1].raceId, 30);
    EXPECT_EQ(monsterTable()[2].raceId, 4464);
    // The table keeps the name as stored; getMonsterName capitalises each word on the way out.
    EXPECT_EQ(findMonsterByRaceID(4464).name, QStringLiteral("sand crawler"));
    EXPECT_EQ(findMonsterByRaceID(4464).lookType, 129);
    EXPECT_EQ(getMonsterName(4464), QStringLiteral("Sand Crawler"));

    const TMonsterInfo statue = findMonsterByRaceID(30);
    EXPECT_EQ(statue.lookType, 129);
    EXPECT_EQ(statue.objectTypeId, 7);
    EXPECT_EQ(statue.outfit.m_Head, 0); // 134 and above: white, index 0
    EXPECT_EQ(statue.outfit.m_Torso, 0);
    EXPECT_EQ(statue.outfit.m_Legs, 133);
    EXPECT_EQ(statue.outfit.m_Detail, 21);
    EXPECT_TRUE(statue.outfit.m_FirstAddon);
    EXPECT_TRUE(statue.outfit.m_SecondAddon);
    EXPECT_FALSE(statue.hiddenFromTeamFinder);
    // No outfit reads as an all-zero one.
    EXPECT_EQ(findMonsterByRaceID(12).outfit, appearances::TOutfitConfiguration());
    EXPECT_EQ(findMonsterByRaceID(12).lookType, 0);

    ASSERT_EQ(achievementTable().size(), 2u);
    EXPECT_EQ(achievementTable()[0].id, 2);
    EXPECT_EQ(achievementTable()[1].id, 5);
    EXPECT_EQ(achievementTable()[1].grade, 2);
    EXPECT_EQ(achievementTable()[1].name, QStringLiteral("First Steps"));

    ASSERT_EQ(houseTable().size(), 2u);
    EXPECT_EQ(houseTable()[0].houseId, 7u); // unsigned 32-bit order
    const cyclopedia::THouseInfo big = findHouseByID(4000000000u);
    EXPECT_EQ(big.rent, -250);
    EXPECT_EQ(big.size, 16);
    EXPECT_EQ(big.maxBeds, 3);
    EXPECT_TRUE(big.isShop);
    EXPECT_FALSE(big.isGuildHall);
    EXPECT_EQ(big.town, QStringLiteral("Oakford"));
    EXPECT_EQ(big.position, worldmap::TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(findHouseByID(7).position, worldmap::TWorldMapCoordinate(1000, 990, 7));
}

TEST(StaticData, RaceInBothListsIsTheMonsterAndBossesFollowTheirFlag)
{
    ps::StaticData data;
    addMonster(data, 800, "ember drake", 129);
    // The same race id as the monster above but another name and outfit, so each lookup shows
    // which list it answered from.
    addBoss(data, 800, "ember tyrant", false)->mutable_outfit()->set_outfit_id(128);
    addBoss(data, 900, "the unseen", true);
    // Added after race 900 although its id is lower, so the ascending order expected below has to
    // come from sorting.
    addBoss(data, 850, "warden of ash", false);
    load(data);

    EXPECT_EQ(getMonsterName(800), QStringLiteral("Ember Drake"));
    EXPECT_EQ(findBossMonsterByRaceID(800).name, QStringLiteral("ember tyrant"));
    EXPECT_EQ(getMonsterName(900), QStringLiteral("The Unseen")); // a boss only
    EXPECT_TRUE(findBossMonsterByRaceID(900).hiddenFromTeamFinder);
    // A race that is not found gives a record with race id 0. This lookup searches the monsters
    // only and does not fall back to the bosses as getMonsterName does.
    EXPECT_EQ(findMonsterByRaceID(900).raceId, 0);
    // An id below a stored one is not that one: the search finds ids, not
    // neighbours.
    EXPECT_EQ(findMonsterByRaceID(799).raceId, 0);
    // 820 lies between the bosses 800 and 850: the first record not below it is 850, so the search
    // must still compare the id it lands on.
    EXPECT_EQ(findBossMonsterByRaceID(820).raceId, 0);
    EXPECT_EQ(getMonsterName(799), qtTrId("monsters_unknown_name"));

    // Race 900 is hidden and left out. Race 800 stays although a monster shares its id, because
    // only the boss list and its flag count here.
    const std::vector<TMonsterInfo> bosses = getTeamFinderBosses();
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0].raceId, 800);
    EXPECT_EQ(bosses[1].raceId, 850);
    EXPECT_EQ(getUnflaggedBossMonsterRaceIds(), (std::vector<std::uint16_t>{800, 850}));
}

TEST(StaticData, DuplicatesAreKept)
{
    ps::StaticData data;
    addMonster(data, 5, "wolf");
    addMonster(data, 5, "winter wolf");
    addMonster(data, 4, "bear");
    load(data);
    ASSERT_EQ(monsterTable().size(), 3u);
    EXPECT_EQ(monsterTable()[0].raceId, 4);
    const QString name = findMonsterByRaceID(5).name;
    // Which of two equal ids is found is left open, so callers must not rely on file order.
    EXPECT_TRUE(name == QStringLiteral("wolf") || name == QStringLiteral("winter wolf")) << name.toStdString();
}

TEST(StaticData, EmptyFileEmptiesTheTablesAndLookupsFallBack)
{
    ps::StaticData data;
    addMonster(data, 5, "wolf");
    addBoss(data, 6, "alpha", false);
    data.add_houses()->set_house_id(3);
    load(data);
    // An empty message serialises to no bytes at all, and installing its result must still clear
    // what the first load left.
    load(ps::StaticData());

    EXPECT_TRUE(monsterTable().empty());
    EXPECT_TRUE(bossMonsterTable().empty());
    EXPECT_TRUE(houseTable().empty());
    const TMonsterInfo missing = findMonsterByRaceID(5);
    EXPECT_EQ(missing.raceId, 0);
    EXPECT_TRUE(missing.name.isEmpty());
    EXPECT_EQ(missing.outfit, appearances::TOutfitConfiguration());
    EXPECT_EQ(getMonsterName(5), qtTrId("monsters_unknown_name"));
    EXPECT_TRUE(getTeamFinderBosses().empty());
    // The generic search reports a miss with a null pointer, whereas the named lookups turn it
    // into a fallback record.
    EXPECT_EQ(findRecordByID(5, monsterTable()), nullptr);

    const cyclopedia::THouseInfo house = findHouseByID(3);
    // Unlike a missing monster, a missing house keeps the id that was asked for, and its texts all
    // hold the same placeholder.
    EXPECT_EQ(house.houseId, 3u);
    EXPECT_EQ(house.name, qtTrId("dummy_unknown"));
    EXPECT_EQ(house.description, house.name);
    EXPECT_EQ(house.town, house.name);
    EXPECT_EQ(house.rent, 0);
    EXPECT_EQ(house.position, worldmap::TWorldMapCoordinate(0, 0, 0));
}

TEST(StaticData, QuestsKeepTheirFirstNameOverLoads)
{
    ps::StaticData first;
    addQuest(first, 9001, "The Lost Bell");
    // Within one file, too, the first name of an id wins.
    addQuest(first, 9001, "A Later Name");
    addQuest(first, 9002, "Grain for Oakford");
    load(first);
    EXPECT_EQ(questName(9001), QStringLiteral("The Lost Bell"));

    ps::StaticData second;
    addQuest(second, 9001, "Renamed");
    addQuest(second, 9003, "Ashes");
    load(second);
    EXPECT_EQ(questName(9001), QStringLiteral("The Lost Bell"));
    // Quest 9002 is not in the second file and stays: a load adds to the quest table without
    // emptying it.
    EXPECT_EQ(questName(9002), QStringLiteral("Grain for Oakford"));
    EXPECT_EQ(questName(9003), QStringLiteral("Ashes"));
    std::vector<std::uint32_t> ids = getQuestIDs();
    // binary_search needs sorted input, and getQuestIDs is not assumed to give any order. Only
    // membership is checked, since the table may hold quests from earlier loads.
    std::sort(ids.begin(), ids.end());
    for (const std::uint32_t id : {9001u, 9002u, 9003u})
        EXPECT_TRUE(std::binary_search(ids.begin(), ids.end(), id)) << id;
}

TEST(StaticData, DamagedBytesInstallWhatWasReadBefore)
{
    ps::StaticData data;
    addMonster(data, 1, "first");
    addMonster(data, 2, "second");
    // This name alone takes 32 bytes, so removing the last 10 bytes always cuts into this record
    // and leaves the two before it whole.
    addMonster(data, 3, "a third monster with a long name");
    const QByteArray whole = bytesOf(data);

    // Cut inside the third record.
    const TStaticData cut = parseStaticData(whole.left(whole.size() - 10), QStringLiteral("cut.dat"));
    // Whether the cut record itself appears is left open, hence two or three.
    ASSERT_GE(cut.monsters.size(), 2u);
    EXPECT_LE(cut.monsters.size(), 3u);
    EXPECT_EQ(cut.monsters[0].name, QStringLiteral("first"));
    EXPECT_EQ(cut.monsters[1].name, QStringLiteral("second"));
    installStaticData(cut);
    EXPECT_EQ(findMonsterByRaceID(2).name, QStringLiteral("second"));

    // A stray end-group tag before anything: nothing is read, nothing throws.
    for (const QByteArray& bytes : {QByteArray("\x0c\x0a\x02", 3), QByteArray("\xff\xff\xff\xff\xff", 5)}) {
        const TStaticData none = parseStaticData(bytes);
        // A record begun before the damage may remain, so one monster is accepted.
        EXPECT_LE(none.monsters.size(), 1u);
        EXPECT_TRUE(none.houses.empty());
    }
}

TEST(StaticData, RaceLooksComeFromTheFactory)
{
    const auto& set = test::TGeneratedAppearances::instance();
    ASSERT_TRUE(set.error().isEmpty()) << set.error().toStdString();
    appearances::TAppearanceInstanceFactory factory(set.manager());
    const auto citizen = set.role(QStringLiteral("table:citizen")).second;
    const auto wanderer = set.role(QStringLiteral("table:wanderer")).second;
    const auto statue = set.role(QStringLiteral("counted_loop")).second;

    ps::StaticData data;
    ps::Monster* pMonster = data.add_monsters();
    pMonster->set_race_id(40);
    pMonster->mutable_outfit()->set_outfit_id(citizen);
    pMonster->mutable_outfit()->mutable_colors()->set_torso(21);
    pMonster->mutable_outfit()->set_addons(1);
    ps::Monster* pStatue = data.add_monsters();
    pStatue->set_race_id(41);
    // This race carries an outfit id and an object type id; the object must win when the look is
    // created.
    pStatue->mutable_outfit()->set_outfit_id(citizen);
    pStatue->mutable_outfit()->set_object_type_id(statue);
    // Race 40 is in both lists with different outfits, so the type id of the created look tells
    // which list was used.
    addBoss(data, 40, "boss twin", false)->mutable_outfit()->set_outfit_id(wanderer);
    addBoss(data, 42, "only boss", false)->mutable_outfit()->set_outfit_id(wanderer);
    // The tables must be installed before any look is created, because the creation finds the race
    // through them.
    load(data);

    // The cast yields null for any other kind of instance, so the assertion below checks the kind
    // as well as the existence.
    const auto pLook = std::dynamic_pointer_cast<appearances::TCustomizableOutfitAppearanceInstance>(
        createOutfitInstanceForRaceID(40, factory));
    ASSERT_TRUE(pLook);
    EXPECT_EQ(pLook->typeId(), citizen); // the monster's look, not the boss's
    EXPECT_EQ(pLook->idleDirection(), creatures::SOUTH);
    EXPECT_EQ(pLook->outfitConfiguration().m_Torso, 21);
    EXPECT_TRUE(pLook->outfitConfiguration().m_FirstAddon);

    const auto pObject = std::dynamic_pointer_cast<appearances::TObjectOutfitAppearanceInstance>(
        createOutfitInstanceForRaceID(41, factory));
    ASSERT_TRUE(pObject);
    EXPECT_EQ(pObject->typeId(), statue);

    // Race 42 is in the boss list only, so its look comes from there.
    const auto pBoss = createOutfitInstanceForRaceID(42, factory);
    ASSERT_TRUE(pBoss);
    EXPECT_EQ(pBoss->typeId(), wanderer);
    // A race in neither list gives no instance at all, so callers must check for null.
    EXPECT_EQ(createOutfitInstanceForRaceID(43, factory), nullptr);
}

} // namespace
} // namespace orvan::staticdata
