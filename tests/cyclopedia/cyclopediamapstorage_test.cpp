// The cyclopedia map storage fed through the cyclopedia handler's map slot:
// which part of a message counts, what replaces and what accumulates, the
// signals that follow, refused enumeration values, and the map's requests.
#include "cyclopedia/cyclopediamapstorage.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan;
using cyclopedia::TCyclopediaMapStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
namespace pp = protobuf::protocol;

namespace {

// The protocol has a coordinate type of its own, apart from the one in the map asset, so
// makeStaticData brings a second helper with the same body.
void setPosition(pp::Coordinate* pPosition, int x, int y, int z)
{
    pPosition->set_x(std::uint32_t(x));
    pPosition->set_y(std::uint32_t(y));
    pPosition->set_z(std::uint32_t(z));
}

// Area 3 "North" labelled at (40, 50, 7), area 4 "South", sub-area 10 of
// area 3 with its picture at (0, 0, 7) of 100 x 100 fields.
std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> makeStaticData()
{
    protobuf::map::Map map;
    auto setCoordinate = [](protobuf::shared::Coordinate* pCoordinate, int x, int y, int z) {
        pCoordinate->set_x(std::uint32_t(x));
        pCoordinate->set_y(std::uint32_t(y));
        pCoordinate->set_z(std::uint32_t(z));
    };
    // The map's corners span 300 fields on floor 7, which holds everything placed below.
    setCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 7);
    setCoordinate(map.mutable_bottom_right_tile_coordinate(), 300, 300, 7);
    auto* pNorth = map.add_areas();
    pNorth->set_area_id(3);
    pNorth->set_area_type(protobuf::map::AREA_TYPE_AREA);
    pNorth->set_name("North");
    pNorth->add_subarea_ids(10);
    setCoordinate(pNorth->mutable_label_coordinate(), 40, 50, 7);
    auto* pSouth = map.add_areas();
    pSouth->set_area_id(4);
    pSouth->set_area_type(protobuf::map::AREA_TYPE_AREA);
    // The markup in the name is deliberate: the donation tooltip is rich text and has to show
    // these characters escaped.
    pSouth->set_name("South <b>");
    auto* pSubArea = map.add_areas();
    pSubArea->set_area_id(10);
    pSubArea->set_area_type(protobuf::map::AREA_TYPE_SUBAREA);
    pSubArea->set_name("Coast");
    auto* pFile = map.add_resource_files();
    pFile->set_file_type(protobuf::map::MAP_FILE_TYPE_SUBAREA);
    // Sub-area 10 has no label, so its label is the middle of this picture, (50, 50, 7). The raid
    // announcements expect that position for it.
    setCoordinate(pFile->mutable_top_left_coordinate(), 0, 0, 7);
    pFile->set_file_name("subarea-10.png");
    pFile->set_fields_width(100);
    pFile->set_fields_height(100);
    pFile->set_area_id(10);
    // The map goes through its serialized form because the static storage takes bytes, just as it
    // would from the asset file.
    const std::string bytes = map.SerializeAsString();
    auto pStaticData = std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
        std::make_shared<minimap::TMinimapMarkerStorage>());
    pStaticData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));
    return pStaticData;
}

// Messages enter through the handler and the results are read from the storage both share. The
// storage is declared first, as the handler's initialiser needs it. Static data is not set here,
// so tests that need names or labels call makeStaticData themselves.
class CyclopediaMapStorageTest : public ::testing::Test
{
protected:
    void apply(const pp::GameserverMessageCyclopediaMapData& message) { m_Handler.handleCyclopediaMapMessage(message); }

    std::shared_ptr<TCyclopediaMapStorage> m_pStorage = std::make_shared<TCyclopediaMapStorage>();
    cyclopedia::TCyclopediaProtocolMessageHandler m_Handler{m_pStorage};
};

// Builds an unlock message from plain numbers. Despite the field names, the first id list holds
// the fully explored sub-areas and the second the unlockable ones. Each area gets the explored
// fraction 0.5.
pp::GameserverMessageCyclopediaMapData unlockMessage(std::vector<std::pair<int, int>> areas,
                                                     std::vector<int> fullyExplored, std::vector<int> unlockable)
{
    pp::GameserverMessageCyclopediaMapData message;
    auto* pUnlock = message.mutable_area_unlock();
    for (const auto& [id, grade] : areas) {
        auto* pArea = pUnlock->add_unlocked_areas();
        pArea->set_area_id(std::uint32_t(id));
        // A negative grade leaves the field unset, which is how a test produces an entry the
        // storage must refuse.
        if (grade >= 0)
            pArea->set_explore_grade(pp::EExploreGrade(grade));
        pArea->set_explored_fraction(0.5f);
    }
    for (const int id : fullyExplored)
        pUnlock->add_first_area_ids(std::uint32_t(id));
    for (const int id : unlockable)
        pUnlock->add_second_area_ids(std::uint32_t(id));
    return message;
}

TEST_F(CyclopediaMapStorageTest, anUnlockReplacesEverythingAndOnlyTheFirstOfUnlockRaidAndImminentRaidCounts)
{
    QSignalSpy changed(m_pStorage.get(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    QSignalSpy raids(m_pStorage.get(), &TCyclopediaMapStorage::activeRaidAdded);
    // Area 3 comes twice, with grade 3 and then 0. Keeping the first makes it fully explored;
    // letting the last one win would leave it at the lowest grade.
    auto first = unlockMessage({{3, 3}, {4, 1}, {3, 0}}, {10, 11}, {12});
    setPosition(first.mutable_raid()->mutable_position(), 1, 2, 7);
    // This raid is complete and would be added if sent alone. Next to an unlock it is passed over,
    // so the raid signal stays silent and the list empty.
    first.mutable_raid()->set_raid_change(pp::RAID_CHANGE_ADD);
    apply(first);
    EXPECT_TRUE(m_pStorage->isAreaFullyExplored(3)) << "the first entry of a repeated area stays";
    EXPECT_EQ(m_pStorage->getAreaExploreGrade(4), TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_ONE);
    EXPECT_FLOAT_EQ(m_pStorage->getAreaExploredFraction(4), 0.5f);
    EXPECT_TRUE(m_pStorage->isSubAreaFullyExplored(11));
    EXPECT_TRUE(m_pStorage->isSubAreaUnlockable(12));
    EXPECT_EQ(raids.count(), 0);
    EXPECT_TRUE(m_pStorage->getActiveRaids().empty());

    // The second unlock names neither area 3 nor sub-areas 11 and 12, and all three lose their
    // state. Sub-area 10 is named again and remains, which the refused message below relies on.
    apply(unlockMessage({{4, 2}}, {10}, {}));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_FALSE(m_pStorage->isAreaFullyExplored(3));
    EXPECT_EQ(m_pStorage->getAreaExploreGrade(3), TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_NEWBIE);
    EXPECT_FALSE(m_pStorage->isSubAreaFullyExplored(11));
    EXPECT_FALSE(m_pStorage->isSubAreaUnlockable(12));

    // An unset grade (a value outside the enumeration arrives unset) leaves
    // the storage as it was; the slot logs and goes on.
    auto bad = unlockMessage({{5, 1}, {6, -1}}, {20}, {});
    bad.mutable_player_area()->set_area_id(5);
    apply(bad);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(m_pStorage->isSubAreaFullyExplored(10));
    EXPECT_FALSE(m_pStorage->isSubAreaFullyExplored(20));
    EXPECT_EQ(m_pStorage->getPlayerArea(), 0) << "the rest of the message is dropped";
}

// Each query about an area, sub-area or race without an entry answers its
// own default; the known ones are checked with their messages below.
TEST_F(CyclopediaMapStorageTest, eachQueryWithoutAnEntryAnswersItsDefault)
{
    // Some entries are stored first, so the lookups below miss in filled containers and not just
    // in empty ones.
    apply(unlockMessage({{3, 3}}, {11}, {12}));
    // An id used by no entry, neither as area, sub-area nor race.
    const std::uint16_t none = 0x1234;
    EXPECT_EQ(m_pStorage->getAreaExploreGrade(none), TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_NEWBIE);
    EXPECT_FALSE(m_pStorage->isAreaFullyExplored(none));
    EXPECT_EQ(m_pStorage->getAreaExploredFraction(none), 0.0f);
    EXPECT_FALSE(m_pStorage->isSubAreaFullyExplored(none));
    EXPECT_FALSE(m_pStorage->isSubAreaUnlockable(none));
    EXPECT_TRUE(m_pStorage->getSubAreaCreatures(none).empty());
    EXPECT_FALSE(m_pStorage->isRaceKnown(none));
    EXPECT_EQ(m_pStorage->getAreaDonation(none), 0u);
    EXPECT_FALSE(m_pStorage->isImprovedRespawnActive(none));
    EXPECT_EQ(m_pStorage->getImminentRaidCount(none), 0);
    EXPECT_EQ(m_pStorage->getSubAreaImminentRaidCount(none), 0);
}

TEST_F(CyclopediaMapStorageTest, raidsRebuildTheirRenderInfosAndTheLastRemovedStillSignals)
{
    QSignalSpy changed(m_pStorage.get(), &TCyclopediaMapStorage::activeRaidsChanged);
    QSignalSpy added(m_pStorage.get(), &TCyclopediaMapStorage::activeRaidAdded);
    // The raids of this helper differ in x alone; y and floor are fixed, so x serves as the raid's
    // identity in the calls below.
    auto raid = [this](int x, pp::ERaidChange change) {
        pp::GameserverMessageCyclopediaMapData message;
        setPosition(message.mutable_raid()->mutable_position(), x, 20, 7);
        message.mutable_raid()->set_raid_change(change);
        apply(message);
    };
    raid(10, pp::RAID_CHANGE_ADD);
    raid(30, pp::RAID_CHANGE_ADD);
    raid(30, pp::RAID_CHANGE_ADD);
    EXPECT_EQ(added.count(), 3) << "also for a raid already there";
    // Raids are kept by position: the second one at x = 30 signals again but adds no entry, and it
    // is drawn once as well.
    EXPECT_EQ(m_pStorage->getActiveRaids().size(), 2u);
    // The box covers x from 25 to 34 and y from 15 to 24, so it takes in the raid at 30 and leaves
    // out the one at 10.
    const TWorldMapCuboid around(TWorldMapCoordinate(25, 15, 7), worldmap::TWorldMapExtent(10, 10, 1));
    const auto infos = m_pStorage->getActiveRaidRenderInfos(around);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos.front().first.highestTopLeftCoordinate, TWorldMapCoordinate(30, 20, 7));
    EXPECT_TRUE(std::holds_alternative<worldmap::TActiveRaidMapAreaData>(infos.front().second));

    changed.clear();
    raid(99, pp::RAID_CHANGE_REMOVE);
    EXPECT_EQ(changed.count(), 0) << "a raid that is not there changes nothing";
    raid(10, pp::RAID_CHANGE_REMOVE);
    // Taking away one raid while another remains gives two signals; taking away the last gives one
    // more, for a total of three. Code that listens must cope with more than one signal for a
    // single removal.
    EXPECT_EQ(changed.count(), 2);
    raid(30, pp::RAID_CHANGE_REMOVE);
    EXPECT_EQ(changed.count(), 3) << "removing the last raid still signals";
    // Were the render infos not rebuilt on removal, the raid at (30, 20) would still be drawn
    // here.
    EXPECT_TRUE(m_pStorage->getActiveRaidRenderInfos(around).empty());

    // An unset change is dropped.
    pp::GameserverMessageCyclopediaMapData unset;
    // The position is valid but says nothing about adding or removing, so the list has to stay
    // empty.
    setPosition(unset.mutable_raid()->mutable_position(), 10, 20, 7);
    apply(unset);
    EXPECT_TRUE(m_pStorage->getActiveRaids().empty());
}

TEST_F(CyclopediaMapStorageTest, imminentRaidCountsAnnounceWhenTheyRise)
{
    // The announcement needs a place on the map, which comes from the labels in the static data,
    // so that has to be set before the first count arrives.
    m_pStorage->setStaticData(makeStaticData());
    QSignalSpy announced(m_pStorage.get(), &TCyclopediaMapStorage::imminentRaidAnnouncement);
    struct TCase
    {
        int area;
        int subArea; // -1: absent
        int count;
        bool announces;
        TWorldMapCoordinate at;
        float scale;
    };
    // The rows build on each other, since the storage keeps the counts. Area 3 goes 0, 2, 2, 1, 5:
    // the rises to 2 and 5 announce, the repeat and the fall don't. Because the fall to 1 is
    // stored, a later 2 would announce again. An area is announced at scale 0.015625, a sub-area
    // at 0.0625, and an id without a label at (0, 0, 0).
    const TCase cases[] = {
        {3, -1, 2, true, TWorldMapCoordinate(40, 50, 7), 0.015625f},
        {3, -1, 2, false, {}, 0},
        {3, -1, 1, false, {}, 0},
        {3, -1, 5, true, TWorldMapCoordinate(40, 50, 7), 0.015625f},
        {0, 77, 0, false, {}, 0},
        {0, 77, 2, true, TWorldMapCoordinate(0, 0, 0), 0.0625f},
        {3, 10, 1, true, TWorldMapCoordinate(50, 50, 7), 0.0625f},
        // A present subarea 0 is a subarea: area 3 keeps its 5.
        {3, 0, 4, true, TWorldMapCoordinate(0, 0, 0), 0.0625f},
        {9, -1, 0x103, true, TWorldMapCoordinate(0, 0, 0), 0.015625f},
    };
    for (const TCase& c : cases) {
        pp::GameserverMessageCyclopediaMapData message;
        message.mutable_imminent_raid()->set_area_id(std::uint32_t(c.area));
        // Presence of the field, not its value, decides between area and sub-area. The -1 leaves
        // it out, while a 0 is sent and counts as a sub-area.
        if (c.subArea >= 0)
            message.mutable_imminent_raid()->set_subarea_id(std::uint32_t(c.subArea));
        message.mutable_imminent_raid()->set_raid_stage(std::uint32_t(c.count));
        // Cleared for each row, so the spy holds at most this row's announcement and front() is
        // the right one.
        announced.clear();
        apply(message);
        ASSERT_EQ(announced.count(), c.announces ? 1 : 0) << c.area << "/" << c.subArea << " " << c.count;
        if (c.announces) {
            EXPECT_EQ(announced.front().at(0).value<TWorldMapCoordinate>(), c.at);
            EXPECT_FLOAT_EQ(announced.front().at(1).value<float>(), c.scale);
        }
    }
    // The row for sub-area 10 and the one for sub-area 0 also named area 3, with 1 and 4, but its
    // own count is still the 5 set before them.
    EXPECT_EQ(m_pStorage->getImminentRaidCount(3), 5);
    // 0x103 is 259; the low 8 bits leave 3. That is above the earlier 0, so the row announced.
    EXPECT_EQ(m_pStorage->getImminentRaidCount(9), 3) << "only the low 8 bits";
    EXPECT_EQ(m_pStorage->getSubAreaImminentRaidCount(77), 2);

    // Without static data nothing is announced.
    m_pStorage->setStaticData(nullptr);
    // Going from 5 to 9 is a rise and would announce with static data set. The spy still holds the
    // one announcement of the table's last row.
    m_pStorage->setImminentRaidCount(3, false, 9);
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(CyclopediaMapStorageTest, viewpointsPassagesCreaturesAndThePlayerArea)
{
    QSignalSpy viewpointsChanged(m_pStorage.get(), &TCyclopediaMapStorage::viewpointsChanged);
    QSignalSpy passagesChanged(m_pStorage.get(), &TCyclopediaMapStorage::passagesChanged);
    QSignalSpy playerArea(m_pStorage.get(), &TCyclopediaMapStorage::playerAreaChanged);
    pp::GameserverMessageCyclopediaMapData message;
    auto* pViewpoints = message.mutable_viewpoints();
    // Ids are cut to 16 bits and the count to 8, so 0x1000a arrives as 10 and 0x105 as 5.
    pViewpoints->set_subarea_id(0x1000a);
    pViewpoints->set_viewpoint_count(0x105);
    // Both viewpoints have the same position. The stored map lets the later type replace the
    // earlier one, while the render infos keep one entry for each, in the order sent.
    for (const auto type : {pp::VIEWPOINT_TYPE_REACHED, pp::VIEWPOINT_TYPE_CLOSE}) {
        auto* pFound = pViewpoints->add_viewpoints();
        setPosition(pFound->mutable_position(), 5, 6, 7);
        pFound->set_viewpoint_type(type);
    }
    for (int i = 0; i < 2; ++i) {
        auto* pPassage = message.add_passages();
        setPosition(pPassage->mutable_position(), 8, 9, 7);
        // The first passage reaches races 10 and 0x11, the second 11 and 0x11, as 0x10011 is cut
        // to 16 bits. Both stand at the same position, so the second list replaces the first as a
        // whole and race 10 is gone.
        pPassage->add_reachable_race_ids(std::uint32_t(10 + i));
        pPassage->add_reachable_race_ids(0x10011);
    }
    auto* pMonsters = message.add_subarea_monsters();
    pMonsters->set_subarea_id(10);
    for (const auto& [race, known, occurrence] : {std::tuple{101, true, 1}, std::tuple{102, false, 7}}) {
        auto* pRace = pMonsters->add_races();
        pRace->set_race_id(std::uint32_t(race));
        pRace->set_race_flag(known);
        // The 7 is no value of the enumeration, so for race 102 the field stays unset and the
        // storage has to fill in a default.
        if (occurrence <= 2)
            pRace->set_occurrence(pp::EMonsterOccurrencesInVicinity(occurrence));
    }
    // The same message calls race 102 unknown in the sub-area list and known here. The result
    // depends on the order in which the handler takes the parts: this one has to be applied last.
    message.mutable_monster_knowledge()->set_race_id(102);
    message.mutable_monster_knowledge()->set_is_known(true);
    message.mutable_player_area()->set_area_id(3);
    apply(message);

    EXPECT_EQ(m_pStorage->getExploredSubArea(), 10);
    EXPECT_EQ(m_pStorage->getViewpointCount(), 5);
    EXPECT_EQ(viewpointsChanged.count(), 3);
    ASSERT_EQ(m_pStorage->getViewpoints().size(), 1u);
    EXPECT_EQ(m_pStorage->getViewpoints().begin()->second, TCyclopediaMapStorage::EViewpointType::VIEWPOINT_TYPE_CLOSE);
    // The box spans 16 floors from the zero coordinate, so the render info counts below depend on
    // what is stored and not on the view.
    const TWorldMapCuboid all(TWorldMapCoordinate(0, 0, 0), worldmap::TWorldMapExtent(100, 100, 16));
    const auto viewpoints = m_pStorage->getViewpointRenderInfos(all);
    ASSERT_EQ(viewpoints.size(), 2u);
    EXPECT_TRUE(std::get<worldmap::TViewpointMapAreaData>(viewpoints[0].second).reached);
    EXPECT_FALSE(std::get<worldmap::TViewpointMapAreaData>(viewpoints[1].second).reached);

    EXPECT_EQ(passagesChanged.count(), 2);
    EXPECT_EQ(m_pStorage->getPassages().at(TWorldMapCoordinate(8, 9, 7)), (std::vector<std::uint16_t>{11, 0x11}));
    EXPECT_EQ(m_pStorage->getPassageRenderInfos(all).size(), 2u) << "a passage sent again is drawn twice";

    const auto creatures = m_pStorage->getSubAreaCreatures(10);
    ASSERT_EQ(creatures.size(), 2u);
    EXPECT_EQ(creatures[0].occurrence, 1);
    EXPECT_EQ(creatures[1].occurrence, 0) << "a missing occurrence counts as common";
    EXPECT_TRUE(m_pStorage->isRaceKnown(101));
    EXPECT_TRUE(m_pStorage->isRaceKnown(102)) << "the single race flag comes after the sub-areas";
    EXPECT_FALSE(m_pStorage->isRaceKnown(103));

    EXPECT_EQ(m_pStorage->getPlayerArea(), 3);
    // Setting the area it already has signals a second time; the setter does not compare old and
    // new.
    m_pStorage->setPlayerArea(3);
    EXPECT_EQ(playerArea.count(), 2);

    // A bad viewpoint type keeps the viewpoints added before it.
    pp::GameserverMessageCyclopediaMapData bad;
    auto* pGood = bad.mutable_viewpoints()->add_viewpoints();
    setPosition(pGood->mutable_position(), 1, 1, 7);
    pGood->set_viewpoint_type(pp::VIEWPOINT_TYPE_REACHED);
    // The second viewpoint has a position but no type, which makes it the bad entry.
    setPosition(bad.mutable_viewpoints()->add_viewpoints()->mutable_position(), 2, 2, 7);
    apply(bad);
    // The earlier viewpoint at (5, 6, 7) is gone and (1, 1, 7) is there, so the list was emptied
    // before the entries were read. Unlike a refused unlock, a refused viewpoint list leaves the
    // storage changed.
    EXPECT_EQ(m_pStorage->getViewpoints().size(), 1u);
    EXPECT_EQ(m_pStorage->getViewpoints().count(TWorldMapCoordinate(1, 1, 7)), 1u);
}

// Common, rare and dynamic (0, 1, 2) are kept; any other occurrence is stored
// as common. Each race keeps its own value and its place.
TEST_F(CyclopediaMapStorageTest, subAreaCreaturesKeepOccurrencesUpToDynamicAndStoreOthersAsCommon)
{
    using TCreature = TCyclopediaMapStorage::TSubAreaCreature;
    // Each pair is the value given and the value expected. 3 is the first one past the known range
    // and 255 the largest the type can hold. The closing 2 shows that a value after the replaced
    // ones is still kept.
    const std::vector<std::pair<std::uint8_t, std::uint8_t>> occurrences = {{2, 2}, {1, 1},   {0, 0},
                                                                            {3, 0}, {255, 0}, {2, 2}};
    std::vector<std::pair<TCreature, bool>> races;
    // Ids count up from 0x1200, so a changed order or a mix-up between races shows in the id.
    // Every second race is known, starting with the first.
    for (std::size_t i = 0; i < occurrences.size(); ++i)
        races.push_back({TCreature{static_cast<std::uint16_t>(0x1200 + i), occurrences[i].first}, i % 2 == 0});
    // The call goes straight to the storage, so raw numbers such as 255 reach it without a message
    // enumeration in between.
    m_pStorage->setSubAreaCreatures(0x1234, races);
    const auto stored = m_pStorage->getSubAreaCreatures(0x1234);
    ASSERT_EQ(stored.size(), occurrences.size());
    for (std::size_t i = 0; i < occurrences.size(); ++i) {
        // Names the given value when a check in the loop fails. The cast makes it print as a
        // number, since an 8-bit value would print as a character.
        SCOPED_TRACE(int(occurrences[i].first));
        EXPECT_EQ(stored[i].raceId, 0x1200 + i);
        EXPECT_EQ(stored[i].occurrence, occurrences[i].second);
        EXPECT_EQ(m_pStorage->isRaceKnown(static_cast<std::uint16_t>(0x1200 + i)), i % 2 == 0);
    }
}

TEST_F(CyclopediaMapStorageTest, donationsSignalTwiceAndTheTooltipListsTheLargestFirst)
{
    QSignalSpy changed(m_pStorage.get(), &TCyclopediaMapStorage::areaDonationsChanged);
    pp::GameserverMessageCyclopediaMapData message;
    auto* pDonations = message.mutable_area_donations();
    pDonations->set_total_gold_balance(2500);
    // Area 3 comes twice, and its first amount of 500 stays while the 9 is ignored. Area 5 gives
    // nothing and has no row in the tooltip below.
    for (const auto& [area, amount] : {std::pair{3, 500}, std::pair{4, 1500}, std::pair{3, 9}, std::pair{5, 0}}) {
        auto* pDonation = pDonations->add_area_donations();
        pDonation->set_area_id(std::uint32_t(area));
        // Area 4 alone gets the flag, which the storage reports as its improved respawn; the
        // amounts play no part in it.
        pDonation->set_donation_flag(area == 4);
        pDonation->set_donated_gold(std::uint64_t(amount));
    }
    apply(message);
    EXPECT_EQ(changed.count(), 2);
    // The threshold comes from the message's gold balance field, whatever that name suggests.
    EXPECT_EQ(m_pStorage->getDonationThreshold(), 2500u);
    EXPECT_EQ(m_pStorage->getAreaDonation(3), 500u);
    EXPECT_TRUE(m_pStorage->isImprovedRespawnActive(4));
    EXPECT_FALSE(m_pStorage->isImprovedRespawnActive(7));

    // The donations are already stored, but without static data there are no area names to list,
    // so the text for no values is returned.
    EXPECT_EQ(m_pStorage->getAreaDonationsTooltip(), QStringLiteral("area_value_tooltip_no_values"));
    m_pStorage->setStaticData(makeStaticData());
    // Area 4 with 1,500 comes before area 3 with 500, against the order of both ids and message.
    // The name's angle brackets are escaped so they show as text, and amounts get a thousands
    // separator. The captions appear as bare text keys.
    EXPECT_EQ(m_pStorage->getAreaDonationsTooltip(),
              QStringLiteral("<table><tr><th colspan=2 align=center>area_value_tooltip</th></tr>"
                             "<tr><td>South &lt;b&gt;</td><td align=right>1,500</td></tr>"
                             "<tr><td>North</td><td align=right>500</td></tr></table>"));
}

TEST_F(CyclopediaMapStorageTest, theMapRequestsCarryTheirFields)
{
    // Collects each request the handler sends, so refused calls can be recognised by leaving no
    // entry.
    std::vector<pp::GameclientMessageCyclopediaMapAction> sent;
    QObject::connect(&m_Handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
                     [&sent](const pp::GameclientMessageCyclopediaMapAction& request) { sent.push_back(request); });
    m_Handler.resetCyclopediaMapViewpoints(12);
    // The amount's request field holds 32 bits: nothing, or more than it
    // holds, is refused and never cut to its low bits.
    for (const std::uint64_t amount : {0ull, 0x100000000ull, 0x100000005ull, 0xffffffffffull})
        m_Handler.donateForCyclopediaMapArea(3, amount);
    // The largest amount that fits into 32 bits, so it has to go through unchanged.
    m_Handler.donateForCyclopediaMapArea(3, 0xffffffffull);
    // One reset and one donation; the four refused amounts sent nothing.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].has_reset_area_id());
    EXPECT_EQ(sent[0].reset_area_id(), 12u);
    // Both kinds of request use the same message and are told apart by the fields present, so
    // neither may set a field of the other.
    EXPECT_FALSE(sent[0].has_donation_area_id());
    EXPECT_FALSE(sent[1].has_reset_area_id());
    EXPECT_EQ(sent[1].donation_area_id(), 3u);
    EXPECT_EQ(sent[1].donation_amount(), 0xffffffffull);
}

} // namespace
