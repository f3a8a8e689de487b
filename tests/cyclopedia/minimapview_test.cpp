// The cyclopedia map's view data: which symbols, zones, map pictures and
// captions the render-info storage lists for the camera, what lies under a
// field, and the draw-command tree built from them; over hand-made map data
// and over the small set's map, masks and pictures.
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/minimaprendererdrawcommands.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "input/dialoggameactions.h"
#include "minimap/minimapmarkerstorage.h"
#include "protobuf/assets/map.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "renderer/highlightpulse.h"
#include "renderer/worldmapcamera.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapRenderInfoStorage;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapRenderInfos;
namespace pp = protobuf::protocol;

namespace {

// Writes into a message that its parent owns, so callers pass the result of a mutable accessor.
// The values are stored unsigned, so negative coordinates do not fit.
void setViewCoordinate(protobuf::shared::Coordinate* pCoordinate, int x, int y, int z)
{
    pCoordinate->set_x(std::uint32_t(x));
    pCoordinate->set_y(std::uint32_t(y));
    pCoordinate->set_z(std::uint32_t(z));
}

// The picture is square: size is its side in fields and goes into both width and height. An area
// id of 0 is used for pictures that belong to no sub-area, such as the satellite ones.
void addMapFile(protobuf::map::Map& map, protobuf::map::MAP_FILE_TYPE type, const std::string& name, int x, int y,
                int z, int size, double scale, int areaId = 0)
{
    auto* pFile = map.add_resource_files();
    pFile->set_file_type(type);
    setViewCoordinate(pFile->mutable_top_left_coordinate(), x, y, z);
    pFile->set_file_name(name);
    pFile->set_fields_width(std::uint32_t(size));
    pFile->set_fields_height(std::uint32_t(size));
    pFile->set_scale_factor(scale);
    pFile->set_area_id(std::uint32_t(areaId));
}

// Area 1 "North" (sub-areas 10 and 11) and area 2 "South" (sub-area 20).
// Sub-area 10's picture covers (100..107, 100..107, 7), its mask only the
// west half; sub-area 11 lies at (120, 100, 7), 20 at (140, 100, 7). An NPC
// of sub-area 10 stands at (101, 101, 7), one of 20 at (141, 101, 7).
// Satellite pictures of (96, 96, 7) exist at 0.25, 0.5 and 1.
class MinimapViewTest : public ::testing::Test
{
protected:
    // Builds the map message, passes it through its serialized form into the static data, resolves
    // one mask, and then connects storage, icons and camera. The mask comes after the map because
    // the picture requests it answers are derived from the map's files.
    void SetUp() override
    {
        // The signal spy in resolveMask records arguments as QVariant, which needs this pointer
        // type registered with Qt's meta-object system.
        qRegisterMetaType<std::shared_ptr<input::IGameAction>>();
        protobuf::map::Map map;
        setViewCoordinate(map.mutable_top_left_tile_coordinate(), 0, 0, 7);
        setViewCoordinate(map.mutable_bottom_right_tile_coordinate(), 512, 512, 7);
        const auto addArea = [&](int id, protobuf::map::AREA_TYPE type, const char* name,
                                 std::initializer_list<int> subAreas) {
            auto* pArea = map.add_areas();
            pArea->set_area_id(std::uint32_t(id));
            pArea->set_area_type(type);
            pArea->set_name(name);
            for (int subArea : subAreas)
                pArea->add_subarea_ids(std::uint32_t(subArea));
        };
        addArea(1, protobuf::map::AREA_TYPE_AREA, "North", {10, 11});
        addArea(2, protobuf::map::AREA_TYPE_AREA, "South", {20});
        addArea(10, protobuf::map::AREA_TYPE_SUBAREA, "Pond", {});
        addArea(11, protobuf::map::AREA_TYPE_SUBAREA, "Hill", {});
        addArea(20, protobuf::map::AREA_TYPE_SUBAREA, "Dune", {});
        addMapFile(map, protobuf::map::MAP_FILE_TYPE_SUBAREA, "subarea-10.png", 100, 100, 7, 8, 1.0, 10);
        addMapFile(map, protobuf::map::MAP_FILE_TYPE_SUBAREA, "subarea-11.png", 120, 100, 7, 8, 1.0, 11);
        addMapFile(map, protobuf::map::MAP_FILE_TYPE_SUBAREA, "subarea-20.png", 140, 100, 7, 8, 1.0, 20);
        // The three pictures cover the same 64 by 64 fields and differ in scale, so a test can see
        // which one is picked. std::to_string writes six decimals, so the first is named
        // satellite-0.250000.png.
        for (double scale : {0.25, 0.5, 1.0})
            addMapFile(map, protobuf::map::MAP_FILE_TYPE_SATELLITE, "satellite-" + std::to_string(scale) + ".png", 96,
                       96, 7, 64, scale);
        // Both stand one field inside the corner of their sub-area's picture, and the sub-area id
        // links them to the area whose grade decides whether they show.
        for (auto [name, x, subArea] : {std::tuple{"Ada", 101, 10}, std::tuple{"Bo", 141, 20}}) {
            auto* pNpc = map.add_npcs();
            pNpc->set_name(name);
            setViewCoordinate(pNpc->mutable_tile_coordinate(), x, 101, 7);
            pNpc->set_subarea_id(std::uint32_t(subArea));
        }
        const std::string bytes = map.SerializeAsString();
        m_pStaticData->setStaticMapData(QByteArray(bytes.data(), int(bytes.size())));
        // Sub-area 10 is the one whose mask picture is answered here; the requests for 11 and 20
        // stay open.
        resolveMask(10);

        m_Storage.setStaticData(m_pStaticData);
        m_Storage.setCyclopediaMapStorage(m_pMapStorage);
        m_Storage.setResourceSpritesManager(&m_Icons);
        // The loop runs over the enum's numeric range and gives each icon a 12 by 12 cell and a
        // path of its own. The draw tests recognise an icon by that path and compute its source
        // rectangle from the cell size.
        for (int key = sprites::RESOURCE_SPRITE_MINIMAP_MARKERS; key <= sprites::RESOURCE_SPRITE_MAP_HOUSE_STATUS;
             ++key) {
            sprites::TResourceSprite& icon = m_Icons.getResourceSprite(static_cast<sprites::EResourceSprite>(key));
            icon.m_CellSize = QSize(12, 12);
            icon.m_Path = QStringLiteral(":/icon-%1.png").arg(key);
        }
        camera().setViewportSize(640, 480);
        // At scale 1 the 640 pixel view is 20 fields wide, x 94 to 114, so it shows sub-area 10
        // but not 11 or 20. Tests that need all three go to scale 0.25, where the view is 80
        // fields wide.
        lookAt({104, 104, 7}, 1.0f);
    }

    renderer::TWorldMapCamera& camera() { return *m_Storage.getCamera(); }
    void lookAt(const TWorldMapCoordinate& field, float scale)
    {
        camera().setScaleFactor(scale);
        camera().centerAtSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(field));
    }

    // Opaque in the west half of the 8 x 8 picture: the mask.
    void resolveMask(int subAreaId)
    {
        // The spy has to listen before the next call, since the requests for the pictures are
        // published in response to it.
        QSignalSpy published(m_pStaticData.get(), &cyclopedia::TCyclopediaMapStaticDataStorage::publishGameAction);
        m_pStaticData->onGameClientMainWindowInitialized();
        QImage picture(8, 8, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the east half must be cleared explicitly before
        // the west half is painted.
        picture.fill(Qt::transparent);
        // The painter is a temporary that ends with this statement, so painting is finished before
        // the picture is copied into a sprite.
        QPainter(&picture).fillRect(0, 0, 4, 8, Qt::white);
        // Plays the part of the sprite loader: it goes through the published actions, skips those
        // that are not sprite requests or name another picture, and answers the matching one with
        // the painted mask.
        for (const QList<QVariant>& arguments : published) {
            const auto pRequest = arguments.at(0).value<std::shared_ptr<input::IGameAction>>();
            const auto* pResolve = dynamic_cast<const input::TGameActionResolveSprite*>(pRequest.get());
            if (!pResolve)
                continue;
            const auto& identifier =
                dynamic_cast<const sprites::TAssetSpritesheetIdentifier&>(pResolve->getSpriteIdentifier());
            if (identifier.m_SpritesheetID != QStringLiteral("subarea-%1.png").arg(subAreaId))
                continue;
            // The request owns its identifier, so the answer gets a clone of it.
            m_pStaticData->handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
                identifier.clone(), std::make_shared<sprites::TSingleSprite>(picture)));
        }
    }

    // Sends an unlock message through the protocol handler into the map storage, the path a server
    // message takes. The pairs are area id and grade, and they share one fraction. The two id
    // lists feed the first and second id lists of the message; captionColours shows their
    // different colours.
    void unlock(std::vector<std::pair<int, int>> gradedAreas, std::vector<int> fullyExplored = {},
                std::vector<int> unlockable = {}, float fraction = 0.5f)
    {
        pp::GameserverMessageCyclopediaMapData message;
        auto* pUnlock = message.mutable_area_unlock();
        for (const auto& [id, grade] : gradedAreas) {
            auto* pArea = pUnlock->add_unlocked_areas();
            pArea->set_area_id(std::uint32_t(id));
            pArea->set_explore_grade(pp::EExploreGrade(grade));
            pArea->set_explored_fraction(fraction);
        }
        for (int id : fullyExplored)
            pUnlock->add_first_area_ids(std::uint32_t(id));
        for (int id : unlockable)
            pUnlock->add_second_area_ids(std::uint32_t(id));
        m_Handler.handleCyclopediaMapMessage(message);
    }

    // The marker goes into the storage that the static data was built with, from where the
    // render-info storage picks it up. The symbol is narrowed to 8 bits.
    void addMarker(const TWorldMapCoordinate& at, int symbol)
    {
        minimap::TMinimapMarker marker;
        marker.coordinate = at;
        marker.symbol = static_cast<std::uint8_t>(symbol);
        marker.description = QStringLiteral("marker %1").arg(symbol);
        m_pMarkers->setMarker(marker);
    }

    // The position of the alternative held by the variant is the kind, so the result can be
    // compared with the Kind constants. The order of the infos is kept, which lets tests check it
    // too.
    static std::vector<std::size_t> kindsOf(const TWorldMapRenderInfos& infos)
    {
        std::vector<std::size_t> kinds;
        for (const auto& info : infos)
            kinds.push_back(info.second.index());
        return kinds;
    }

    // The order of these members matters. The static data needs the markers and the handler needs
    // the map storage, so those come first. The icons come before the render-info storage, which
    // is given a plain pointer to them, so they are destroyed after it.
    std::shared_ptr<minimap::TMinimapMarkerStorage> m_pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    std::shared_ptr<cyclopedia::TCyclopediaMapStorage> m_pMapStorage =
        std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    cyclopedia::TCyclopediaProtocolMessageHandler m_Handler{m_pMapStorage};
    sprites::TResourceSpritesManager m_Icons;
    // Held by shared pointer because the draw-command provider of the derived fixture takes a
    // share; m_Storage is a shorthand for the same object.
    std::shared_ptr<TMinimapRenderInfoStorage> m_pStorage = std::make_shared<TMinimapRenderInfoStorage>();
    TMinimapRenderInfoStorage& m_Storage = *m_pStorage;
};

using minimap::KindMinimapMarker;
using minimap::KindNpcMarker;
using minimap::KindPlayerPosition;

TEST_F(MinimapViewTest, symbolFilters)
{
    addMarker({104, 104, 7}, 3);
    addMarker({105, 104, 7}, 5);
    // No marker symbol is shown at first; the player's position always is.
    EXPECT_EQ(kindsOf(m_Storage.getSymbolRenderInfos()), std::vector<std::size_t>{KindPlayerPosition});

    // The filter holds one flag per symbol and is changed by taking the list, setting a flag and
    // handing it back. With flag 3 set, the marker with symbol 5 stays hidden, and the player's
    // position follows the marker in the list.
    QList<bool> filter = m_Storage.getMinimapMarkersFilter();
    filter[3] = true;
    m_Storage.setMinimapMarkersFilter(filter);
    const TWorldMapRenderInfos symbols = m_Storage.getSymbolRenderInfos();
    ASSERT_EQ(kindsOf(symbols), (std::vector<std::size_t>{KindMinimapMarker, KindPlayerPosition}));
    EXPECT_EQ(std::get<worldmap::TMinimapMarkerWorldMapAreaData>(symbols.front().second).symbolId, 3);

    // Of the viewpoints only those reached show.
    pp::GameserverMessageCyclopediaMapData message;
    // The two viewpoints differ in position as well as type, so the surviving coordinate, x 106,
    // tells that the reached one was kept and the close one dropped.
    for (const auto& [x, type] :
         {std::pair{104, pp::VIEWPOINT_TYPE_CLOSE}, std::pair{106, pp::VIEWPOINT_TYPE_REACHED}}) {
        auto* pFound = message.mutable_viewpoints()->add_viewpoints();
        pFound->mutable_position()->set_x(std::uint32_t(x));
        pFound->mutable_position()->set_y(104);
        pFound->mutable_position()->set_z(7);
        pFound->set_viewpoint_type(type);
    }
    m_Handler.handleCyclopediaMapMessage(message);
    std::vector<TWorldMapCoordinate> viewpoints;
    for (const auto& info : m_Storage.getSymbolRenderInfos())
        if (std::holds_alternative<worldmap::TViewpointMapAreaData>(info.second))
            viewpoints.push_back(info.first.highestTopLeftCoordinate);
    EXPECT_EQ(viewpoints, std::vector<TWorldMapCoordinate>{TWorldMapCoordinate(106, 104, 7)});
}

TEST_F(MinimapViewTest, npcMarkersNeedTheOptionAndAnExploredArea)
{
    // Asks the storage anew on each call, so the same helper shows the effect of an option or
    // message that came in between.
    const auto npcNames = [this] {
        QStringList names;
        for (const auto& info : m_Storage.getSymbolRenderInfos())
            if (const auto* pNpc = std::get_if<worldmap::TNPCMarkerWorldMapAreaData>(&info.second))
                names << pNpc->name;
        return names;
    };
    // At scale 0.25 the view spans x 80 to 160 and holds both NPCs, at 101 and 141. A missing name
    // is then due to the option or the grade and not to the view.
    lookAt({120, 104, 7}, 0.25f);
    unlock({{1, 1}, {2, 0}});
    EXPECT_TRUE(npcNames().isEmpty()) << "the option is off";
    m_Storage.showNpcMarkers = true;
    // The option is a plain member, so the storage does not notice the assignment. The lists have
    // to be marked stale by hand before they are rebuilt with it.
    m_Storage.markAllStale();
    // Area 2 has grade 0: its NPC never shows.
    EXPECT_EQ(npcNames(), QStringList{QStringLiteral("Ada")});
    // The grades are swapped, and the NPCs swap with them. No marking is needed here: the change
    // arrives through the map storage.
    unlock({{1, 0}, {2, 3}});
    EXPECT_EQ(npcNames(), QStringList{QStringLiteral("Bo")});
}

// The level is the largest one that does not exceed the scale, so 0.3 gives 0.25 and 2.0 gives
// 1.0. A scale below all levels, such as 0.1, falls back to the smallest, and an exact match is
// used as it is.
TEST_F(MinimapViewTest, levelOfDetailIsTheLargestNotAboveTheScale)
{
    struct Case
    {
        float scale;
        float expected;
    };
    const std::set<float> levels{0.25f, 0.5f, 1.0f};
    for (const Case& c : {Case{0.3f, 0.25f}, Case{0.1f, 0.25f}, Case{0.5f, 0.5f}, Case{2.0f, 1.0f}})
        EXPECT_EQ(TMinimapRenderInfoStorage::levelOfDetailFor(levels, c.scale), c.expected) << c.scale;
    // With no levels to choose from, the result is 1.0 whatever the scale.
    EXPECT_EQ(TMinimapRenderInfoStorage::levelOfDetailFor({}, 0.3f), 1.0f);

    // The same rule seen through the storage: of the three satellite pictures over one spot, the
    // single one listed at scale 0.3 is that of level 0.25.
    lookAt({104, 104, 7}, 0.3f);
    const TWorldMapRenderInfos tiles = m_Storage.getMapTileRenderInfos(1);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(std::get<worldmap::TMapTileMapAreaData>(tiles.front().second).levelOfDetail, 0.25f);
}

TEST_F(MinimapViewTest, renderInfosAtAFieldFollowTheMaskAndListTheLaterSymbolFirst)
{
    // The west half of sub-area 10 is masked in, the east half out.
    const auto subAreasAt = [this](const TWorldMapCoordinate& field) {
        std::vector<std::uint16_t> ids;
        for (const auto& info : m_Storage.getRenderInfosAt(field))
            if (const auto* p = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second))
                ids.push_back(p->subAreaId);
        return ids;
    };
    // The picture starts at x 100 with one pixel per field, so field 101 is column 1, inside the
    // opaque columns 0 to 3. Field 106 is column 6 and masked out, and 99 lies before the picture.
    EXPECT_EQ(subAreasAt({101, 103, 7}), std::vector<std::uint16_t>{10});
    EXPECT_TRUE(subAreasAt({106, 103, 7}).empty()) << "a black mask pixel";
    EXPECT_TRUE(subAreasAt({99, 103, 7}).empty());

    // Two markers on one field: both, the later listed first, above the
    // sub-area under them.
    addMarker({102, 102, 7}, 3);
    QList<bool> filter = m_Storage.getMinimapMarkersFilter();
    filter[3] = filter[4] = true;
    m_Storage.setMinimapMarkersFilter(filter);
    // The player stands on the marker's field, so two symbols share it. The symbol list puts the
    // player last, and the lookup reverses that order, so what is drawn on top is found first.
    m_pMapStorage->onPlayerPositionWasUpdated({102, 102, 7});
    const TWorldMapRenderInfos at = m_Storage.getRenderInfosAt({102, 102, 7});
    EXPECT_EQ(kindsOf(at), (std::vector<std::size_t>{KindPlayerPosition, KindMinimapMarker, minimap::KindSubArea}));
}

TEST_F(MinimapViewTest, zonesAndCaptionsOnTheSurfaceOnly)
{
    // Sub-area 11 lies between the two clicked ones and in the same view, yet it gets no zone: the
    // clicked ids decide, not the visible area.
    m_Storage.setClickedAreaIds({10, 20});
    lookAt({120, 104, 7}, 0.25f);
    std::vector<std::uint16_t> zones;
    for (const auto& info : m_Storage.getZoneRenderInfos())
        zones.push_back(std::get<worldmap::TSubAreaWorldMapAreaData>(info.second).subAreaId);
    EXPECT_EQ(zones, (std::vector<std::uint16_t>{10, 20}));
    EXPECT_FALSE(m_Storage.getAreaCaptionRenderInfos().empty());

    // Floor 8 below the same ground.
    camera().changeLayerWithIsometricProjection(8);
    EXPECT_TRUE(m_Storage.getZoneRenderInfos().empty());
    EXPECT_TRUE(m_Storage.getAreaCaptionRenderInfos().empty());
}

// Area captions depend on whether the area was reported and on its fraction. A fraction above 1,
// here 1.5, gives the grey of a finished area, and an area without a report gives white. Sub-area
// captions are decided by the id lists, the sub-area being explored and the clicked one.
TEST_F(MinimapViewTest, captionColours)
{
    using cyclopedia::TCyclopediaMapStorage;
    struct AreaCase
    {
        float fraction;
        bool explored;
        const char* colour;
    };
    for (const AreaCase& c :
         {AreaCase{0.5f, true, "#cc3391"}, AreaCase{1.5f, true, "#8f8f8f"}, AreaCase{0.0f, false, "#ffffff"}}) {
        // A fresh storage in each round keeps an area reported in one case from being known in the
        // next; the last case depends on that.
        TCyclopediaMapStorage storage;
        // The handler wants shared ownership, but the storage lives on the stack, so the pointer
        // gets a deleter that does nothing. The handler is declared second and therefore goes
        // first.
        cyclopedia::TCyclopediaProtocolMessageHandler handler{
            std::shared_ptr<TCyclopediaMapStorage>(&storage, [](TCyclopediaMapStorage*) {})};
        if (c.explored) {
            pp::GameserverMessageCyclopediaMapData message;
            auto* pArea = message.mutable_area_unlock()->add_unlocked_areas();
            pArea->set_area_id(1);
            pArea->set_explore_grade(pp::EExploreGrade(1));
            pArea->set_explored_fraction(c.fraction);
            handler.handleCyclopediaMapMessage(message);
        }
        EXPECT_EQ(TMinimapRenderInfoStorage::areaCaptionColor(storage, 1).name(), QLatin1String(c.colour))
            << c.fraction;
    }
    // A sub-area both fully explored and being explored shows explored.
    unlock({{1, 1}}, {10}, {11});
    pp::GameserverMessageCyclopediaMapData viewpoints;
    viewpoints.mutable_viewpoints()->set_subarea_id(10);
    viewpoints.mutable_viewpoints()->set_viewpoint_count(7);
    m_Handler.handleCyclopediaMapMessage(viewpoints);
    // Confirms that the viewpoint message has made 10 the sub-area being explored. Without this
    // the next check would not show which of its two conditions wins.
    ASSERT_EQ(m_pMapStorage->getExploredSubArea(), 10);
    EXPECT_EQ(TMinimapRenderInfoStorage::subAreaCaptionColor(*m_pMapStorage, 10).name(), QLatin1String("#66ff5e"));
    EXPECT_EQ(TMinimapRenderInfoStorage::subAreaCaptionColor(*m_pMapStorage, 11).name(), QLatin1String("#ffffff"));
    EXPECT_EQ(TMinimapRenderInfoStorage::subAreaCaptionColor(*m_pMapStorage, 20).name(), QLatin1String("#8f8f8f"));
    // The click replaces the grey that sub-area 20 had one line earlier, although nothing about
    // its exploration has changed.
    m_pMapStorage->setClickedArea(20);
    EXPECT_EQ(TMinimapRenderInfoStorage::subAreaCaptionColor(*m_pMapStorage, 20).name(), QLatin1String("#ffd015"));
}

// The draw-command tree.

using renderer::IScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;

// Casting to a reference throws std::bad_cast when the command has no children of its own, so a
// tree of another shape fails the test at once.
const TScenegraphDrawCommandWithChilds& group(const IScenegraphDrawCommand& command)
{
    return dynamic_cast<const TScenegraphDrawCommandWithChilds&>(command);
}

// Builds the command tree on the storage of the base fixture. Of the root's children the tests use
// index 1, the camera command with the floors at 0 and the zones at 1, and index 2, the symbols.
// The tree is addressed by position, so a change in the order of the groups has to be carried over
// here.
class MinimapDrawCommandsTest : public MinimapViewTest
{
protected:
    const TScenegraphDrawCommandWithChilds& build()
    {
        // The tree reflects the settings at the moment of this update, so tests change storage,
        // provider and camera first and call build afterwards.
        m_Provider.updateSpriteDrawCommands();
        return group(*m_Provider.getDrawCommands());
    }
    // The floors group inside the camera command: one child per floor drawn.
    const TScenegraphDrawCommandWithChilds& floors()
    {
        return group(*group(*build().getChildren()[1]).getChildren()[0]);
    }

    minimap::TMinimapRendererScenegraphDrawCommandProvider m_Provider{m_pStorage};
};

// Every render-info kind's icon: its resource key, and none for the kinds
// drawn as pictures or not at all.
TEST(MinimapIcons, keyOfEachKind)
{
    using namespace minimap;
    // A key of -1 means no icon. The passage is the kind listed with both values of selected, as
    // its icon depends on it. The bare 11 shows that an index without a constant in this table
    // gives -1 too.
    const struct
    {
        std::size_t kind;
        bool selected;
        int key;
    } rows[] = {
        {KindNpcMarker, false, 3},
        {KindMinimapMarker, false, 2},
        {KindPassage, true, 5},
        {KindPassage, false, 4},
        {KindViewpoint, false, 6},
        {KindActiveRaid, false, 7},
        {KindPlayerPosition, false, 8},
        {KindHouseMarker, false, 9},
        {KindSubArea, false, -1},
        {KindMapTile, false, -1},
        {KindMinimapTile, false, -1},
        {KindArea, false, -1},
        {11, false, -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(iconKeyOfKind(row.kind, row.selected), row.key) << row.kind << " " << row.selected;
}

// A minimap marker's icon is the column of its symbol in the markers sheet.
TEST_F(MinimapDrawCommandsTest, aMarkerIconIsTheColumnOfItsSymbol)
{
    // Marker symbols are hidden at first, so without this flag the symbol group would hold no
    // marker to look at.
    QList<bool> filter = m_Storage.getMinimapMarkersFilter();
    filter[5] = true;
    m_Storage.setMinimapMarkersFilter(filter);
    addMarker({104, 104, 7}, 5);
    m_Storage.setTileType(minimap::EMinimapTileType::Satellite);
    const QString markers = QStringLiteral(":/icon-%1.png").arg(int(sprites::RESOURCE_SPRITE_MINIMAP_MARKERS));
    std::vector<QRect> sources;
    // The group also holds other symbols, such as the player's position. Commands that are not
    // sprites are passed over, and the icon's path picks out those taken from the markers sheet.
    for (const auto& pChild : group(*build().getChildren()[2]).getChildren()) {
        if (pChild->getType() != IScenegraphDrawCommand::TypeSprite)
            continue;
        const auto& identifier = dynamic_cast<const sprites::TImageResourceSpriteIdentifier&>(
            dynamic_cast<const renderer::TSpriteScenegraphDrawCommand&>(*pChild).getSpriteIdentifier());
        if (identifier.m_ResourceName == markers)
            sources.push_back(identifier.m_SourceRect);
    }
    // Symbol 5 with cells 12 pixels wide starts at x 5 * 12 = 60. A list of exactly one rectangle
    // also shows that the marker is drawn once.
    EXPECT_EQ(sources, (std::vector<QRect>{QRect(60, 0, 12, 12)}));
}

TEST_F(MinimapDrawCommandsTest, floorsAndDarkening)
{
    using minimap::EMinimapTileType;
    struct Case
    {
        int floor;
        EMinimapTileType type;
        float separator;
        std::vector<int> darkeningPerGroup;
    };
    // The minimap type on floor 5 gives three groups, as many as the floors 5 to 7, and its first
    // two carry one darkening rectangle. A separator of 0 keeps the groups but drops the
    // rectangles. In the other cases one floor is drawn, so there is nothing to darken.
    const Case cases[] = {
        {7, EMinimapTileType::Satellite, 0.5f, {0}},     {5, EMinimapTileType::Minimap, 0.5f, {1, 1, 0}},
        {5, EMinimapTileType::Minimap, 0.0f, {0, 0, 0}}, {5, EMinimapTileType::LocalMinimap, 0.5f, {0}},
        {9, EMinimapTileType::Satellite, 0.5f, {0}},
    };
    for (const Case& c : cases) {
        m_Storage.setTileType(c.type);
        m_Provider.levelSeparator = c.separator;
        camera().changeLayerWithIsometricProjection(c.floor);
        const auto& drawn = floors().getChildren();
        // A fatal check, because the loop below uses the index of a drawn group to read the
        // expected list.
        ASSERT_EQ(drawn.size(), c.darkeningPerGroup.size()) << c.floor;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            int rectangles = 0;
            for (const auto& pChild : group(*drawn[i]).getChildren())
                rectangles += pChild->getType() == IScenegraphDrawCommand::TypeColoredRectangle;
            // Counting the rectangles, not just looking for one, would also reveal a floor
            // darkened twice.
            EXPECT_EQ(rectangles, c.darkeningPerGroup[i]) << "floor " << c.floor << " group " << i;
        }
    }
}

TEST_F(MinimapDrawCommandsTest, symbolsAcrossFloorsAndTheSelectedPassage)
{
    QList<bool> filter = m_Storage.getMinimapMarkersFilter();
    filter[3] = true;
    m_Storage.setMinimapMarkersFilter(filter);
    addMarker({104, 104, 7}, 3);
    // The player is placed one floor above the marker, so a single tree shows both ways a symbol
    // is drawn.
    m_pMapStorage->onPlayerPositionWasUpdated({103, 103, 6});
    m_Storage.setTileType(minimap::EMinimapTileType::Satellite);
    const auto& symbols = group(*build().getChildren()[2]);
    // The marker on the camera's floor is drawn as it is, the player's
    // position on floor 6 seen from 7 at opacity 0.4.
    ASSERT_EQ(symbols.getChildren().size(), 2u);
    EXPECT_EQ(symbols.getChildren()[0]->getType(), IScenegraphDrawCommand::TypeSprite);
    // Must hold before the cast below, and it shows that fading is done by wrapping the symbol in
    // an opacity command.
    ASSERT_EQ(symbols.getChildren()[1]->getType(), IScenegraphDrawCommand::TypeOpacity);
    EXPECT_FLOAT_EQ(
        dynamic_cast<const renderer::TOpacityScenegraphDrawCommand&>(*symbols.getChildren()[1]).getOpacity(), 0.4f);

    // Underground, symbols of other floors are not drawn at all.
    camera().changeLayerWithIsometricProjection(9);
    // Even the player's position, listed whatever the marker filter says, is left out here: it is
    // on floor 6 and the camera on 9.
    EXPECT_TRUE(group(*build().getChildren()[2]).getChildren().empty());

    // Without the icons there are no symbols.
    camera().changeLayerWithIsometricProjection(7);
    // The storage accepts a null manager; the tree is still built, with an empty symbol group.
    m_Storage.setResourceSpritesManager(nullptr);
    EXPECT_TRUE(group(*build().getChildren()[2]).getChildren().empty());

    // The selected passage takes the selected icon.
    m_Storage.setResourceSpritesManager(&m_Icons);
    m_Storage.showPassages = true;
    m_pMapStorage->addPassage({104, 104, 7}, {10});
    // The passage is selected by its coordinate, which has to equal the one it was added with.
    m_Storage.setSelectedPassage({104, 104, 7});
    const auto& withPassage = group(*build().getChildren()[2]).getChildren();
    bool selectedIcon = false;
    for (const auto& pChild : withPassage) {
        if (pChild->getType() != IScenegraphDrawCommand::TypeSprite)
            continue;
        const auto& identifier = dynamic_cast<const sprites::TImageResourceSpriteIdentifier&>(
            dynamic_cast<const renderer::TSpriteScenegraphDrawCommand&>(*pChild).getSpriteIdentifier());
        // The result is gathered over all sprites because the marker and other symbols share the
        // group and the passage's place in it is not fixed by this test.
        selectedIcon |= identifier.m_ResourceName ==
                        QStringLiteral(":/icon-%1.png").arg(int(sprites::RESOURCE_SPRITE_MAP_PASSAGE_SELECTED));
    }
    EXPECT_TRUE(selectedIcon);
}

TEST_F(MinimapDrawCommandsTest, zonesPulseOnlyWithHighlightedSubAreas)
{
    // Rebuilds the tree on each call and returns the zones as an opacity command, so the checks
    // below see the state after the latest change.
    const auto zones = [this]() -> const renderer::TOpacityScenegraphDrawCommand& {
        return dynamic_cast<const renderer::TOpacityScenegraphDrawCommand&>(
            *group(*build().getChildren()[1]).getChildren()[1]);
    };
    // The pulse is set through a free function and not on the provider. Its value, 0.5, is what
    // the opacity of the zones is compared with further down.
    renderer::setHighlightPulse(0.5f);
    m_Provider.showZones = true;
    // Showing the zones is not enough to make the command incomplete; that takes a highlighted
    // sub-area, which the click on 10 provides.
    EXPECT_FALSE(zones().isIncomplete()) << "no highlighted sub-area";
    m_Storage.setClickedAreaIds({10});
    EXPECT_TRUE(zones().isIncomplete());
    EXPECT_FLOAT_EQ(zones().getOpacity(), 0.5f);

    m_Storage.setTileType(static_cast<minimap::EMinimapTileType>(3));
    // The setter takes the value 3 without complaint; the error appears when the commands are
    // built, so a wrong type shows up later than it was set.
    EXPECT_THROW(m_Provider.updateSpriteDrawCommands(), std::runtime_error);
}

// The small set's map as the client takes it: the map asset, the sub-area
// masks from their pictures, and a view over the whole map.
class MinimapViewOverTheSmallSet : public ::testing::Test
{
protected:
    // Loads the manifest first, since it names the mask pictures. The map has to be in the static
    // data before the masks are handed over, and the storage is connected when both are complete.
    void SetUp() override
    {
        QFile manifestFile(m_Base.filePath(QStringLiteral("assets.json")));
        ASSERT_TRUE(manifestFile.open(QIODevice::ReadOnly));
        m_Map =
            QJsonDocument::fromJson(manifestFile.readAll()).object().value(QStringLiteral("cyclopedia_map")).toObject();
        m_pStaticData->setStaticMapData(::shared::TFileSystemHelper()
                                            .readMemoryBlob(m_Base.filePath(QStringLiteral("assets/map.dat.lzma")))
                                            ->getData());
        for (const QJsonValue& mask : m_Map.value(QStringLiteral("masks")).toArray()) {
            const QString name = mask[QStringLiteral("file")].toString();
            const QImage picture(m_Base.filePath(QStringLiteral("assets/") + name));
            ASSERT_FALSE(picture.isNull()) << name.toStdString();
            // The masks are delivered directly as resolved sprites, without waiting for a request
            // as the hand-made fixture does.
            m_pStaticData->handleGameAction(std::make_shared<input::TGameActionSpriteResolved>(
                std::make_unique<sprites::TAssetSpritesheetIdentifier>(name, 0.03125f),
                std::make_shared<sprites::TSingleSprite>(picture)));
        }
        m_Storage.setStaticData(m_pStaticData);
        m_Storage.setResourceSpritesManager(&m_Icons);
        camera().setViewportSize(640, 480);
        // At 1/16 a field is 2 pixels wide, so the 640 by 480 view spans 320 by 240 fields around
        // (1000, 1000).
        lookAt(1.0f / 16);
    }

    renderer::TWorldMapCamera& camera() { return *m_Storage.getCamera(); }
    void lookAt(float scale)
    {
        camera().setScaleFactor(scale);
        camera().centerAtSubfieldCoordinate(worldmap::TWorldMapSubfieldCoordinate(TWorldMapCoordinate(1000, 1000, 7)));
    }

    const QDir m_Base{QStringLiteral(ORVAN_ASSETS_SMALL_DIR)};
    QJsonObject m_Map;
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticData =
        std::make_shared<cyclopedia::TCyclopediaMapStaticDataStorage>(
            std::make_shared<minimap::TMinimapMarkerStorage>());
    // Declared before the storage, which is given a plain pointer to the icons, so that they
    // outlive it.
    sprites::TResourceSpritesManager m_Icons;
    TMinimapRenderInfoStorage m_Storage;
};

// Every cell the manifest lists inside a mask lists its sub-area under its
// fields; every cell outside (black) does not, though it lies in the
// sub-area's picture box.
TEST_F(MinimapViewOverTheSmallSet, subAreasUnderAFieldFollowTheGeneratedMasks)
{
    const QJsonArray masks = m_Map.value(QStringLiteral("masks")).toArray();
    // A fatal check on the number of masks: with an empty list the loop below would pass without
    // having tested anything.
    ASSERT_EQ(masks.size(), 2);
    const auto listsSubArea = [this](const TWorldMapCoordinate& field, int subAreaId) {
        for (const auto& info : m_Storage.getRenderInfosAt(field))
            if (const auto* p = std::get_if<worldmap::TSubAreaWorldMapAreaData>(&info.second))
                if (p->subAreaId == subAreaId)
                    return true;
        return false;
    };
    for (const QJsonValue& mask : masks) {
        const int subAreaId = mask[QStringLiteral("subarea")].toInt();
        const int floor = mask[QStringLiteral("origin")][2].toInt();
        int outside = 0;
        for (const QJsonValue& cell : mask[QStringLiteral("cells")].toArray()) {
            const QJsonArray fields = cell[QStringLiteral("fields")].toArray();
            const bool inside = cell[QStringLiteral("inside")].toBool();
            outside += inside ? 0 : 1;
            // The four numbers of a cell are x, y, width and height in fields. The last field is
            // therefore x + width - 1: a cell from 64 with width 32 would end at 95.
            const int x = fields[0].toInt(), y = fields[1].toInt();
            // The cell's first and last field.
            for (const TWorldMapCoordinate& field :
                 {TWorldMapCoordinate(x, y, floor),
                  TWorldMapCoordinate(x + fields[2].toInt() - 1, y + fields[3].toInt() - 1, floor)})
                EXPECT_EQ(listsSubArea(field, subAreaId), inside)
                    << "sub-area " << subAreaId << " at " << field.getX() << "," << field.getY();
        }
        // Requires at least one cell outside the mask, since otherwise a lookup that ignored the
        // mask and used the picture's box would pass as well.
        EXPECT_GT(outside, 0) << "a black mask pixel inside the box of sub-area " << subAreaId;
    }
}

// The map pictures drawn at a scale are the manifest's pictures of the
// level of detail that fits it, each of its kind.
TEST_F(MinimapViewOverTheSmallSet, mapPicturesOfTheLevelOfDetailThatFitsTheScale)
{
    // The scales are compared for equality as doubles, which works because 0.25, 0.5 and 1.0 are
    // exact in binary.
    const auto pictureOf = [this](const QString& kind, double scale) {
        for (const QJsonValue& picture : m_Map.value(QStringLiteral("pictures")).toArray())
            if (picture[QStringLiteral("kind")].toString() == kind &&
                picture[QStringLiteral("scale")].toDouble() == scale)
                return picture.toObject();
        return QJsonObject();
    };
    struct Case
    {
        float scale;
        double level;
    };
    // Satellite and minimap pictures go through the same scales. Comparing the file name shows
    // that the tile type selects the kind and that the two are not mixed.
    for (const auto& [tileType, kind] : {std::pair{minimap::EMinimapTileType::Satellite, "satellite"},
                                         std::pair{minimap::EMinimapTileType::Minimap, "minimap"}}) {
        m_Storage.setTileType(tileType);
        // The scale 0.75 is the telling case: it lies midway between two levels and must take the
        // lower one, 0.5. A scale of 0.1 uses the smallest level and 2.0 the largest.
        for (const Case& c : {Case{0.1f, 0.25}, Case{0.3f, 0.25}, Case{0.5f, 0.5}, Case{0.75f, 0.5}, Case{1.0f, 1.0},
                              Case{2.0f, 1.0}}) {
            lookAt(c.scale);
            const QJsonObject expected = pictureOf(QLatin1String(kind), c.level);
            const TWorldMapRenderInfos tiles = m_Storage.getMapTileRenderInfos(1);
            // One picture is expected per scale; more would mean that several levels of detail are
            // listed on top of each other. The check is fatal because front() follows.
            ASSERT_EQ(tiles.size(), 1u) << kind << " at " << c.scale;
            const auto& tile = std::get<worldmap::TMapTileMapAreaData>(tiles.front().second);
            EXPECT_EQ(tile.pictureFileName, expected[QStringLiteral("file")].toString()) << kind << " at " << c.scale;
            const QJsonArray pixels = expected[QStringLiteral("pixels")].toArray();
            // The size is the picture's own in pixels, taken from the manifest, and does not
            // depend on the scale of the view.
            EXPECT_EQ(tile.pictureSize, QSize(pixels[0].toInt(), pixels[1].toInt())) << kind << " at " << c.scale;
        }
    }
}

} // namespace
