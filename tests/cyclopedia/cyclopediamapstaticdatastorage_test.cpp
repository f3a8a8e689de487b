// The cyclopedia map's static data: areas, sub-areas and their boxes and
// labels, the floor rule of the queries, the sub-area masks that come back as
// resolved sprites, the marker index, houses, and the small set's map asset.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include "cyclopedia/housesstorage.h"
#include "input/dialoggameactions.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"
#include "staticdata/staticmapdata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan;
using cyclopedia::TCyclopediaMapStaticDataStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

namespace {

// The casts turn the plain int arguments into the unsigned fields of the message, so callers pass
// zero or positive values; a negative one would wrap to a huge coordinate.
void setCoordinate(protobuf::shared::Coordinate* pCoordinate, int x, int y, int z)
{
    pCoordinate->set_x(std::uint32_t(x));
    pCoordinate->set_y(std::uint32_t(y));
    pCoordinate->set_z(std::uint32_t(z));
}

// Appends a record and hands back a pointer into the map, which keeps ownership. Callers use it to
// add what the common fields lack: sub-area ids, a label or the donation flag. Ids may repeat,
// which the first test uses.
protobuf::map::Area* addArea(protobuf::map::Map& map, int id, protobuf::map::AREA_TYPE type, const char* name)
{
    auto* pArea = map.add_areas();
    pArea->set_area_id(std::uint32_t(id));
    pArea->set_area_type(type);
    pArea->set_name(name);
    return pArea;
}

// Places a sub-area's picture by its top left field and its size in fields. The file name follows
// from the id, so 10 gives "subarea-10.png"; the mask test looks for that name in the sprite
// request.
void addSubareaPicture(protobuf::map::Map& map, int subAreaId, int x, int y, int z, int width, int height)
{
    auto* pFile = map.add_resource_files();
    pFile->set_file_type(protobuf::map::MAP_FILE_TYPE_SUBAREA);
    setCoordinate(pFile->mutable_top_left_coordinate(), x, y, z);
    pFile->set_file_name("subarea-" + std::to_string(subAreaId) + ".png");
    pFile->set_fields_width(std::uint32_t(width));
    pFile->set_fields_height(std::uint32_t(height));
    pFile->set_area_id(std::uint32_t(subAreaId));
}

// The size is passed along because serialized protobuf data may hold zero bytes, at which a plain
// C string conversion would stop.
QByteArray bytesOf(const protobuf::map::Map& map)
{
    const std::string bytes = map.SerializeAsString();
    return QByteArray(bytes.data(), int(bytes.size()));
}

// The first half of a render info is the box it covers; its top left corner is what the tests
// compare.
TWorldMapCoordinate originOf(const worldmap::TWorldMapRenderInfo& info)
{
    return info.first.highestTopLeftCoordinate;
}

// The marker storage is declared before the map storage because members are initialised in
// declaration order and m_Storage takes the pointer in its initialiser. Tests change markers
// through m_pMarkers and look at the effect through m_Storage.
class CyclopediaMapStaticDataTest : public ::testing::Test
{
protected:
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    TCyclopediaMapStaticDataStorage m_Storage{m_pMarkers};
};

TEST_F(CyclopediaMapStaticDataTest, areaBoxesAndLabels)
{
    protobuf::map::Map map;
    setCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 7);
    setCoordinate(map.mutable_bottom_right_tile_coordinate(), 300, 300, 7);
    // With no label of its own, this area has to get box and label from its sub-areas. Id 99 has
    // no record, so it can add nothing to the box, yet it stays in the area's id list checked
    // below.
    auto* pUnlabelled = addArea(map, 1, protobuf::map::AREA_TYPE_AREA, "Unlabelled");
    pUnlabelled->add_subarea_ids(10);
    pUnlabelled->add_subarea_ids(11);
    pUnlabelled->add_subarea_ids(99); // no such sub-area
    addArea(map, 2, protobuf::map::AREA_TYPE_AREA, "Empty");
    auto* pLabelled = addArea(map, 3, protobuf::map::AREA_TYPE_AREA, "Labelled");
    setCoordinate(pLabelled->mutable_label_coordinate(), 40, 50, 7);
    pLabelled->set_reject_donations(true);
    addArea(map, 10, protobuf::map::AREA_TYPE_SUBAREA, "West");
    addArea(map, 11, protobuf::map::AREA_TYPE_SUBAREA, "South");
    addArea(map, 12, protobuf::map::AREA_TYPE_NONE, "Skipped");
    // The two repeated ids come after the records they clash with, so a storage that let the last
    // record win would show these names instead.
    addArea(map, 1, protobuf::map::AREA_TYPE_AREA, "Second with id 1");
    addArea(map, 11, protobuf::map::AREA_TYPE_SUBAREA, "Second with id 11");
    addSubareaPicture(map, 10, 0, 0, 7, 100, 100);
    addSubareaPicture(map, 11, 50, 200, 7, 250, 60);
    addSubareaPicture(map, 77, 0, 0, 7, 10, 10); // names no sub-area

    QSignalSpy assets(&m_Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
    m_Storage.setStaticMapData(bytesOf(map));
    // Three pictures went in and two are announced for loading; the third belongs to id 77, which
    // no record defines.
    EXPECT_EQ(assets.count(), 2);

    const auto& areas = m_Storage.getAreas();
    ASSERT_EQ(areas.size(), 3u);
    EXPECT_EQ(areas.at(1).name, "Unlabelled") << "the first record of an id stays";
    // The box joins both pictures: x runs from 0 to 50 + 250 = 300 and y from 0 to 200 + 60 = 260.
    // The label is its middle, 300 / 2 = 150 and 260 / 2 = 130, on floor 7.
    EXPECT_EQ(areas.at(1).box, TWorldMapCuboid(TWorldMapCoordinate(0, 0, 7), TWorldMapExtent(300, 260, 1)));
    EXPECT_EQ(areas.at(1).label, TWorldMapCoordinate(150, 130, 7));
    // An area without sub-areas gets a box of no width or height but one floor deep. Areas 2 and 3
    // share it and differ in the label: area 2 falls back to the zero coordinate, area 3 keeps the
    // one in its record.
    const TWorldMapCuboid empty(TWorldMapCoordinate(0, 0, 0), TWorldMapExtent(0, 0, 1));
    EXPECT_EQ(areas.at(2).box, empty);
    EXPECT_EQ(areas.at(2).label, TWorldMapCoordinate(0, 0, 0));
    EXPECT_EQ(areas.at(3).box, empty);
    EXPECT_EQ(areas.at(3).label, TWorldMapCoordinate(40, 50, 7));
    EXPECT_TRUE(areas.at(3).rejectDonations);

    EXPECT_EQ(m_Storage.getAreaIdOfSubarea(10), 1);
    EXPECT_EQ(m_Storage.getAreaIdOfSubarea(11), 1);
    // Record 12 is of neither the area nor the sub-area type, so its id resolves to 0, the answer
    // for no area.
    EXPECT_EQ(m_Storage.getAreaIdOfSubarea(12), 0);
    EXPECT_EQ(m_Storage.getAreaName(3), "Labelled");
    EXPECT_TRUE(m_Storage.getAreaName(4).isEmpty());
    EXPECT_EQ(m_Storage.getSubareaName(11), "South") << "the first sub-area record of an id stays too";
    EXPECT_EQ(m_Storage.getSubareaIdsOfArea(1), (std::set<std::uint16_t>{10, 11, 99}));
    EXPECT_TRUE(m_Storage.getSubareaIdsOfArea(5).empty());
    EXPECT_EQ(m_Storage.getAllAreaIds(), (std::set<std::uint16_t>{1, 2, 3}));
    // Sub-areas get a centred label as well: 50 + 250 / 2 = 175 and 200 + 60 / 2 = 230.
    EXPECT_EQ(m_Storage.getSubareas().at(11).label, TWorldMapCoordinate(175, 230, 7));

    // The labels are in the area index as one-field entries.
    const auto captions = m_Storage.getAreasIn(TWorldMapCuboid(TWorldMapCoordinate(149, 129, 7), {3, 3, 1}));
    ASSERT_FALSE(captions.empty());
    bool found = false;
    // The query may return other entries around the label, so the loop looks for one matching
    // entry instead of fixing their number or order. get_if gives null for the other kinds of
    // data, which are passed over.
    for (const auto& info : captions) {
        if (const auto* pArea = std::get_if<worldmap::TAreaWorldMapAreaData>(&info.second))
            found = found || (pArea->areaId == 1 && originOf(info) == TWorldMapCoordinate(150, 130, 7) &&
                              info.first.extent == TWorldMapExtent(1, 1, 1));
    }
    EXPECT_TRUE(found);
}

TEST_F(CyclopediaMapStaticDataTest, queriesTakeTheirFloorsOnly)
{
    protobuf::map::Map map;
    setCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 0);
    setCoordinate(map.mutable_bottom_right_tile_coordinate(), 255, 255, 0);
    // Floor-0 projection: a field (x, y, z) lies at (x + z, y + z).
    for (int floor = 4; floor <= 10; ++floor) {
        auto* pNpc = map.add_npcs();
        // Each step up in floor is offset by one field less in x and y, so the seven NPCs share
        // one projected field: (96, 96, 4) and (90, 90, 10) both lie at (100, 100). Position alone
        // can't tell them apart; the floor must.
        pNpc->set_name("npc on " + std::to_string(floor));
        setCoordinate(pNpc->mutable_tile_coordinate(), 100 - floor, 100 - floor, floor);
    }
    m_Storage.setStaticMapData(bytesOf(map));

    // On floor 6 this view projects to 96 up to 105 in both directions, which includes the (100,
    // 100) shared by the NPCs. All seven would match if the query compared projected positions
    // without the floor.
    const TWorldMapCuboid view(TWorldMapCoordinate(90, 90, 6), TWorldMapExtent(10, 10, 1));
    const auto tiles = m_Storage.getMapTilesIn(TCyclopediaMapStaticDataStorage::LocalMinimap, view, 3);
    std::set<int> floors;
    for (const auto& info : tiles)
        floors.insert(originOf(info).getZ());
    // Three floors asked for from floor 6 give 6, 7 and 8, although both map corners were set on
    // floor 0.
    EXPECT_EQ(floors, (std::set<int>{6, 7, 8}));
    const auto npcs = m_Storage.getMarkersNpcsAndHousesIn(view);
    // The marker query takes the view's one floor, so the NPC of floor 6 is left, at its real
    // coordinate 100 - 6 = 94 and not at the projected one.
    ASSERT_EQ(npcs.size(), 1u);
    EXPECT_EQ(originOf(npcs.front()), TWorldMapCoordinate(94, 94, 6));
    // The 7 here is the kind of map, not a floor. A kind without any tiles gives an empty result.
    EXPECT_TRUE(m_Storage.getMapTilesIn(7, view, 1).empty());
}

TEST_F(CyclopediaMapStaticDataTest, damagedCornersCannotMakeTheTileWalkRunAway)
{
    protobuf::map::Map map;
    setCoordinate(map.mutable_top_left_tile_coordinate(), 65000, 65000, 7);
    // Both values are far beyond 16 bits, and the corner's floor is left unset. Walking tiles up
    // to such an end would take practically forever, so the storage has to limit the corner first.
    map.mutable_bottom_right_tile_coordinate()->set_x(0xffffffffu);
    map.mutable_bottom_right_tile_coordinate()->set_y(0xfffffff0u);
    QByteArray bytes = bytesOf(map);
    // A lone 0xff starts a number that never ends, so parsing fails at the tail. The checks below
    // expect the fields read before it to count all the same.
    bytes.append(char(0xff)); // and a damaged tail
    m_Storage.setStaticMapData(bytes);
    EXPECT_EQ(m_Storage.getMapEnd(), TWorldMapCoordinate(65535, 65535, 8));
    const auto tiles = m_Storage.getMapTilesIn(TCyclopediaMapStaticDataStorage::LocalMinimap,
                                               TWorldMapCuboid(TWorldMapCoordinate(0, 0, 0), {65536, 65536, 1}), 16);
    // The query covers the whole coordinate range on 16 floors, yet the walk stays between the
    // map's corners: three columns by three rows on each floor, 144 tiles.
    EXPECT_EQ(tiles.size(), 3u * 3u * 16u);
}

TEST_F(CyclopediaMapStaticDataTest, subareaMaskArrivesAsAResolvedSprite)
{
    protobuf::map::Map map;
    addArea(map, 10, protobuf::map::AREA_TYPE_SUBAREA, "Pond");
    addSubareaPicture(map, 10, 100, 200, 7, 8, 8);
    m_Storage.setStaticMapData(bytesOf(map));
    EXPECT_FALSE(m_Storage.subareaContainsField(10, {101, 201, 7})) << "no mask yet";

    // The spy stores signal arguments as QVariant, so the pointer type has to be known to the
    // meta-type system before the signal is recorded and read back.
    qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
    QSignalSpy published(&m_Storage, &TCyclopediaMapStaticDataStorage::publishGameAction);
    // The storage asks for its masks once the main window is ready. Map data comes first here, so
    // there is one picture to ask for and one request.
    m_Storage.onGameClientMainWindowInitialized();
    ASSERT_EQ(published.count(), 1);
    const auto pRequest = published.first().at(0).value<std::shared_ptr<input::IGameAction>>();
    ASSERT_TRUE(pRequest->hasType(input::EGameActionType::ResolveSprite));
    // The reference points into the action held by pRequest, which stays alive to the end of the
    // test. A cast to the wrong type throws and so fails the test.
    const auto& requested = dynamic_cast<const sprites::TAssetSpritesheetIdentifier&>(
        dynamic_cast<const input::TGameActionResolveSprite&>(*pRequest).getSpriteIdentifier());
    EXPECT_EQ(requested.m_SpritesheetID, "subarea-10.png");

    // Opaque in the left half only.
    QImage picture(8, 8, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the right half has to be cleared for its alpha to be
    // zero.
    picture.fill(Qt::transparent);
    // The painter is a temporary and ends with this statement, so painting is complete before the
    // picture goes into the sprite.
    QPainter(&picture).fillRect(0, 0, 4, 8, Qt::red);
    // The answer carries a copy of the requested identifier; by it the storage can tell which
    // sub-area's mask has arrived.
    m_Storage.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        requested.clone(), std::make_shared<sprites::TSingleSprite>(picture)));

    struct Case
    {
        TWorldMapCoordinate field;
        bool inside;
        const char* why;
    };
    // Mask columns count from the picture's left edge at x = 100. Field 101 is column 1 and
    // opaque, 106 is column 6 and transparent, and 108 would be column 8, one past the last column
    // 7.
    const Case cases[] = {
        {{101, 201, 7}, true, "opaque half"},
        {{106, 201, 7}, false, "transparent half"},
        {{101, 201, 6}, false, "other floor"},
        {{108, 201, 7}, false, "box end passes the box test but lies outside the mask"},
        {{99, 201, 7}, false, "west of the box"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_Storage.subareaContainsField(10, c.field), c.inside) << c.why;
    EXPECT_FALSE(m_Storage.subareaContainsField(11, {101, 201, 7}));

    // Two sub-areas of one picture: the first by id takes the mask.
    protobuf::map::Map twoOfOne;
    // The record with the higher id goes in first, so the result below shows that id order decides
    // and not the order of the records.
    addArea(twoOfOne, 21, protobuf::map::AREA_TYPE_SUBAREA, "Second");
    addArea(twoOfOne, 20, protobuf::map::AREA_TYPE_SUBAREA, "First");
    addSubareaPicture(twoOfOne, 21, 100, 200, 7, 8, 8);
    addSubareaPicture(twoOfOne, 20, 100, 200, 7, 8, 8);
    // File 0 is the one added for sub-area 21; renaming it makes both sub-areas point to the same
    // picture.
    twoOfOne.mutable_resource_files(0)->set_file_name("subarea-20.png");
    TCyclopediaMapStaticDataStorage sharing{m_pMarkers};
    sharing.setStaticMapData(bytesOf(twoOfOne));
    QSignalSpy sharedRequests(&sharing, &TCyclopediaMapStaticDataStorage::publishGameAction);
    sharing.onGameClientMainWindowInitialized();
    ASSERT_FALSE(sharedRequests.isEmpty());
    // The pointer taken out of the variant is a temporary, but the spy's own copy keeps the action
    // alive, so sharedName is valid as long as sharedRequests keeps its entries.
    const auto& sharedName = dynamic_cast<const sprites::TAssetSpritesheetIdentifier&>(
        dynamic_cast<const input::TGameActionResolveSprite&>(
            *sharedRequests.first().at(0).value<std::shared_ptr<input::IGameAction>>())
            .getSpriteIdentifier());
    sharing.handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
        sharedName.clone(), std::make_shared<sprites::TSingleSprite>(picture)));
    EXPECT_TRUE(sharing.subareaContainsField(20, {101, 201, 7}));
    // Sub-area 21 covers the same fields, but with the mask gone to 20 it has none and contains
    // nothing.
    EXPECT_FALSE(sharing.subareaContainsField(21, {101, 201, 7}));
}

TEST_F(CyclopediaMapStaticDataTest, markerIndexFollowsTheMarkers)
{
    QSignalSpy changed(&m_Storage, &TCyclopediaMapStaticDataStorage::minimapMarkersChanged);
    minimap::TMinimapMarker marker;
    marker.coordinate = TWorldMapCoordinate(500, 500, 7);
    marker.symbol = 4;
    marker.description = QStringLiteral("Cave");
    m_pMarkers->setMarker(marker);
    // The storage passes the change on directly, without an event loop run in between, so the
    // query below already sees the new marker.
    EXPECT_EQ(changed.count(), 1);
    const TWorldMapCuboid around(TWorldMapCoordinate(495, 495, 7), TWorldMapExtent(10, 10, 1));
    auto found = m_Storage.getMarkersNpcsAndHousesIn(around);
    ASSERT_EQ(found.size(), 1u);
    // std::get throws if the entry is of another kind, so this line also checks that the marker
    // arrives as marker data.
    const auto& data = std::get<worldmap::TMinimapMarkerWorldMapAreaData>(found.front().second);
    EXPECT_EQ(data.symbolId, 4);
    EXPECT_EQ(data.description, "Cave");
    m_pMarkers->removeMarker(marker.coordinate);
    EXPECT_TRUE(m_Storage.getMarkersNpcsAndHousesIn(around).empty());
}

TEST_F(CyclopediaMapStaticDataTest, housesStandOnEveryFloorOfTheirArea)
{
    staticdata::THouseMapArea area;
    area.houseId = 42;
    // The extent's third value counts floors, so starting at 6 with a depth of 2 the house covers
    // floors 6 and 7, both asked for in the loop below.
    area.area = TWorldMapCuboid(TWorldMapCoordinate(100, 100, 6), TWorldMapExtent(5, 5, 2));
    staticdata::installStaticMapData({area});
    cyclopedia::THouseInfo inside;
    inside.houseId = 42;
    inside.position = TWorldMapCoordinate(102, 102, 7);
    cyclopedia::THouseInfo outside;
    outside.houseId = 43;
    // House 43 has no installed map area. Its position lies well within the queries below, so a
    // single hit there means it was left out and not merely out of view.
    outside.position = TWorldMapCoordinate(1, 1, 7);
    auto pHouses = std::make_shared<cyclopedia::THousesStorage>(nullptr, std::vector{inside, outside});
    pHouses->setHouseMapCategory(42, 3);
    pHouses->setHouseMapCategory(43, 0);
    m_Storage.setHouses(pHouses);
    for (int floor : {6, 7}) {
        const auto found = m_Storage.getMarkersNpcsAndHousesIn(
            TWorldMapCuboid(TWorldMapCoordinate(0, 0, floor), TWorldMapExtent(300, 300, 1)));
        ASSERT_EQ(found.size(), 1u) << floor;
        // The marker moves with the projection: on floor 6 it is shifted by 7 - 6 = 1 to (103,
        // 103), since 103 + 6 equals 102 + 7. On its own floor 7 the shift is 0.
        const int shift = 7 - floor;
        EXPECT_EQ(originOf(found.front()), TWorldMapCoordinate(102 + shift, 102 + shift, floor));
        EXPECT_EQ(std::get<worldmap::THouseMarkerWorldMapAreaData>(found.front().second).state, 3);
    }
    // The map areas are installed outside the fixture and would outlive it, so they are emptied
    // again for the tests that follow.
    staticdata::installStaticMapData({});
}

TEST_F(CyclopediaMapStaticDataTest, smallSetMapAsset)
{
    const QString base = QStringLiteral(ORVAN_ASSETS_SMALL_DIR);
    const QString path = base + QStringLiteral("/assets/map.dat.lzma");
    const QByteArray bytes = ::shared::TFileSystemHelper().readMemoryBlob(path)->getData();
    ASSERT_FALSE(bytes.isEmpty());
    QSignalSpy assets(&m_Storage, &TCyclopediaMapStaticDataStorage::newAssetDataToLoad);
    m_Storage.setStaticMapData(bytes);

    QFile manifestFile(base + QStringLiteral("/assets.json"));
    ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    // The expected number comes from the manifest, so the asset set can gain or lose pictures
    // without a change here. A broken manifest would read as an empty list and the counts would
    // differ.
    EXPECT_EQ(assets.count(), manifest.value(QStringLiteral("map_pictures")).toArray().size());

    EXPECT_EQ(m_Storage.getAreaName(1), "Oakford Vale");
    EXPECT_EQ(m_Storage.getAreaIdOfSubarea(10), 1);
    EXPECT_EQ(m_Storage.getAreaIdOfSubarea(11), 1);
    // The Vale has no label: its box joins its two sub-areas' pictures.
    const auto& vale = m_Storage.getAreas().at(1);
    EXPECT_EQ(vale.box, TWorldMapCuboid(TWorldMapCoordinate(936, 936, 7), TWorldMapExtent(128, 128, 1)));
    // The middle of the joined box: 936 + 128 / 2 = 1000 in both directions.
    EXPECT_EQ(vale.label, TWorldMapCoordinate(1000, 1000, 7));
    EXPECT_TRUE(m_Storage.getAreas().at(2).rejectDonations);
    // Both kinds of map picture come at every level of detail the manifest lists.
    std::set<float> levels;
    for (const QJsonValue& level : manifest.value(QStringLiteral("cyclopedia_map"))
                                       .toObject()
                                       .value(QStringLiteral("levels_of_detail"))
                                       .toArray())
        levels.insert(float(level.toDouble()));
    // Missing manifest keys would give an empty set, which could match an equally empty storage;
    // this check rules that out. Comparing floats exactly works because 0.25, 0.5 and 1 have exact
    // binary forms.
    EXPECT_EQ(levels, (std::set<float>{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(m_Storage.getLevelsOfDetail(TCyclopediaMapStaticDataStorage::Satellite), levels);
    EXPECT_EQ(m_Storage.getLevelsOfDetail(TCyclopediaMapStaticDataStorage::Minimap), levels);
    const auto npcs = m_Storage.getMarkersNpcsAndHousesIn(
        TWorldMapCuboid(TWorldMapCoordinate(990, 990, 7), TWorldMapExtent(10, 10, 1)));
    ASSERT_EQ(npcs.size(), 1u);
    const auto& npc = std::get<worldmap::TNPCMarkerWorldMapAreaData>(npcs.front().second);
    EXPECT_EQ(npc.name, "Ysolde");
    EXPECT_EQ(npc.areaId, 1);
}

} // namespace
