// The minimap's visible area: extents per zoom level, scrolling and floor
// bounds, the near test of markers, the pixel mapping, the zoom level kept in
// the character's sidebar options, and the providers' picks.
#include "minimap/minimapvisiblearea.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/statusbarsettingsstorage.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

using namespace orvan;
using minimap::TMinimapVisibleArea;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

namespace {

// The panel's minimap item: 108 x 111 less a pixel on every side.
constexpr int itemWidth = 106;
// Odd, so that halving it for the zoom levels and the centre has to round.
constexpr int itemHeight = 109;

// Returns the area it was given, so that centerOn can be chained to the call.
TMinimapVisibleArea& areaAt(TMinimapVisibleArea& area, int zoomSteps)
{
    area.setViewSize(itemWidth, itemHeight);
    for (int i = 0; i < zoomSteps; ++i)
        zoomSteps > 0 ? area.zoomIn() : area.zoomOut();
    return area;
}

TEST(MinimapVisibleArea, extentPerZoomLevel)
{
    struct Case
    {
        int zoomIns; // from level -1
        float level;
        TWorldMapExtent extent;
    };
    // Each level up halves the extent: 106 x 109 at level 0 becomes 212 x 218 at -1. At level 2 it
    // is 106 / 4 = 26.5 and 109 / 4 = 27.25, which round to 27 and 27.
    const Case cases[] = {
        {0, -1.0f, {212, 218, 1}}, {1, 0.0f, {106, 109, 1}}, {2, 1.0f, {53, 55, 1}}, // 54.5 rounds up
        {3, 2.0f, {27, 27, 1}},    {4, 2.0f, {27, 27, 1}},                           // zooming in at 2 stays at 2
    };
    for (const Case& c : cases) {
        TMinimapVisibleArea area;
        area.setViewSize(itemWidth, itemHeight);
        // A new area starts at level 0, so the first call reaches -1 and the second tests the
        // limit.
        area.zoomOut();
        area.zoomOut(); // at -1 zooming out stays at -1
        for (int i = 0; i < c.zoomIns; ++i)
            area.zoomIn();
        EXPECT_EQ(area.getZoomLevel(), c.level) << c.zoomIns;
        EXPECT_EQ(area.getExtent(), c.extent) << c.zoomIns;
    }
}

TEST(MinimapVisibleArea, zoomKeepsTheCentre)
{
    TMinimapVisibleArea area;
    area.setViewSize(itemWidth, itemHeight);
    area.centerOn({1000, 2000, 7});
    EXPECT_EQ(area.getCenter(), TWorldMapCoordinate(1000, 2000, 7));
    area.zoomIn();
    EXPECT_EQ(area.getCenter(), TWorldMapCoordinate(1000, 2000, 7));
    // Half the extent is cut to a whole number: 53 / 2 gives 26 and 55 / 2 gives 27. The centre is
    // found by adding the same halves back, so it survives zooming.
    EXPECT_EQ(area.getOrigin(), TWorldMapCoordinate(1000 - 26, 2000 - 27, 7));
    // Origin plus extent, so the end is the first field past the area: 974 + 53 = 1027 in x.
    EXPECT_EQ(area.getEnd(), TWorldMapCoordinate(1000 - 26 + 53, 2000 - 27 + 55, 7));
}

TEST(MinimapVisibleArea, scrollAndFloorBounds)
{
    TMinimapVisibleArea area;
    area.setViewSize(itemWidth, itemHeight);
    area.centerOn({20, 30, 7});
    area.scrollHorizontally(-100);
    area.scrollVertically(-100);
    // Scrolling stops at the map's edge instead of going negative.
    EXPECT_EQ(area.getOrigin(), TWorldMapCoordinate(0, 0, 7));
    area.scrollHorizontally(70000);
    area.scrollVertically(70000);
    // The far limit is on the origin: the extent of 106 x 109 must still fit before 65535, which
    // gives 65429 and 65426.
    EXPECT_EQ(area.getOrigin(), TWorldMapCoordinate(65535 - 106, 65535 - 109, 7));

    // Centring near the edge may leave a negative origin until the next scroll.
    area.centerOn({10, 10, 7});
    EXPECT_EQ(area.getOrigin(), TWorldMapCoordinate(10 - 53, 10 - 54, 7));
    // Even a scroll by nothing applies the bounds, here to x.
    area.scrollHorizontally(0);
    EXPECT_EQ(area.getOrigin().getX(), 0);

    area.setFloor(15);
    // A step beyond the lowest or highest floor is ignored: the range is 0 to 15.
    area.changeFloor(+1);
    EXPECT_EQ(area.getFloor(), 15);
    area.setFloor(0);
    area.changeFloor(-1);
    EXPECT_EQ(area.getFloor(), 0);
    // Setting a floor directly is held to the same range.
    area.setFloor(99);
    EXPECT_EQ(area.getFloor(), 15);
}

TEST(MinimapVisibleArea, nearAndTileTests)
{
    TMinimapVisibleArea area;
    area.setViewSize(itemWidth, itemHeight);
    area.centerOn({1000, 1000, 7});
    // At level 0 the area runs from (947, 946) to (1053, 1055).
    const TWorldMapCoordinate origin = area.getOrigin();
    const TWorldMapCoordinate end = area.getEnd();
    struct Case
    {
        TWorldMapCoordinate field;
        bool near;
        const char* why;
    };
    // The margin is five fields, counted from the origin and from the end. In x, 942 and 1058 are
    // near, 941 and 1059 are not.
    const Case cases[] = {
        {{origin.getX() - 5, 1000, 7}, true, "5 west"},
        {{origin.getX() - 6, 1000, 7}, false, "6 west"},
        {{end.getX() + 5, 1000, 7}, true, "5 east of the end"},
        {{end.getX() + 6, 1000, 7}, false, "6 east of the end"},
        {{1000, origin.getY() - 5, 7}, true, "5 north"},
        {{1000, origin.getY() - 6, 7}, false, "6 north"},
        {{1000, 1000, 6}, false, "other floor"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(area.isNearArea(c.field), c.near) << c.why;

    // The tile spans 768 to 1024 and reaches into the area, which begins at 947.
    EXPECT_TRUE(area.intersectsTile(minimap::TMinimapTile(TWorldMapCoordinate(768, 768, 7))));
    EXPECT_FALSE(area.intersectsTile(minimap::TMinimapTile(TWorldMapCoordinate(768, 768, 6))));
    // Begins at 1280, well past the end at 1053.
    EXPECT_FALSE(area.intersectsTile(minimap::TMinimapTile(TWorldMapCoordinate(1280, 768, 7))));

    // A tile's 256 by 256 square overlaps the area, touching is not enough.
    const Case tiles[] = {
        {{end.getX() - 1, 1000, 7}, true, "begins in the last column"},
        {{end.getX(), 1000, 7}, false, "begins after the last column"},
        {{origin.getX() - 255, 1000, 7}, true, "ends in the first column"},
        {{origin.getX() - 256, 1000, 7}, false, "ends before the first column"},
        {{1000, end.getY() - 1, 7}, true, "begins in the last row"},
        {{1000, end.getY(), 7}, false, "begins after the last row"},
        {{1000, origin.getY() - 255, 7}, true, "ends in the first row"},
        {{1000, origin.getY() - 256, 7}, false, "ends before the first row"},
    };
    for (const Case& c : tiles)
        EXPECT_EQ(area.intersectsTile(minimap::TMinimapTile(c.field)), c.near) << c.why;
}

TEST(MinimapVisibleArea, pixelMappingPerZoomLevel)
{
    // One zoom out followed by 0 to 3 zoom ins gives the levels -1 to 2, with scale factors from
    // 0.5 to 4.
    for (int zoomIns : {0, 1, 2, 3}) {
        TMinimapVisibleArea area;
        area.setViewSize(itemWidth, itemHeight);
        area.zoomOut();
        for (int i = 0; i < zoomIns; ++i)
            area.zoomIn();
        // Centred after zooming, because the origin depends on the extent of the level.
        area.centerOn({32369, 32215, 7});
        const double scale = area.getScaleFactor();
        const TWorldMapCoordinate origin = area.getOrigin();
        // The origin's field starts at pixel 0; a field's centre maps back to it.
        for (const TWorldMapCoordinate& field : {origin, TWorldMapCoordinate(32369, 32215, 7),
                                                 TWorldMapCoordinate(origin.getX() + 7, origin.getY() + 3, 7)}) {
            const QPoint pixel = area.mapToView(field.getX(), field.getY());
            // The origin sits on a whole pixel: floor(scale x origin).
            EXPECT_EQ(pixel.x(), qRound((field.getX() + 0.5) * scale - std::floor(scale * origin.getX()))) << zoomIns;
            // A centre on a pixel boundary rounds to the next pixel below scale 2.
            if (scale >= 2.0)
                EXPECT_EQ(area.mapFromView(pixel.x(), pixel.y()), field) << zoomIns;
        }
        // Left out for scale 0.5, where the origin may fall in the middle of a pixel and pixel 0
        // then begins one field earlier.
        if (scale >= 1.0) {
            EXPECT_EQ(area.mapFromView(0.0, 0.0), origin);
            // Just left of the view lies the previous field, so the mapping has to round down and
            // not towards zero.
            EXPECT_EQ(area.mapFromView(-0.01, 0.0).getX(), origin.getX() - 1);
        }
    }
}

TEST(MinimapVisibleArea, zoomLevelLivesInTheSidebarOptions)
{
    QTemporaryDir base;
    // A session with the character's configuration over the folder.
    const auto pSidebars = std::make_shared<config::TSidebarOptions>();
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->characterConfigurationManager =
        testsupport::makeCharacterConfigurationManager(base.path(), {{}, pSidebars});
    // The whole record is read, changed in one value and written back, so the other options keep
    // their values.
    config::TSidebarPanelsOptions stored = pSidebars->getSidebarPanelsOptions();
    stored.minimapZoomLevel = 1.0f;
    pSidebars->setSidebarPanelsOptions(stored);

    TMinimapVisibleArea area;
    area.setViewSize(itemWidth, itemHeight);
    // Setting the session takes over the stored level, replacing the 0 the area started with.
    area.setGameSession(pSession);
    EXPECT_EQ(area.getZoomLevel(), 1.0f);
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(53, 55, 1));

    area.zoomIn();
    // Zooming writes the new level through to the options.
    EXPECT_EQ(pSidebars->getSidebarPanelsOptions().minimapZoomLevel, 2.0f);
    // At the top the record is written back unchanged, which signals nothing.
    QSignalSpy changed(pSidebars.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged);
    area.zoomIn();
    EXPECT_EQ(changed.count(), 0);

    // A change of the options from elsewhere is followed.
    stored.minimapZoomLevel = -1.0f;
    // The area is not called here; it has to follow the options' change signal.
    pSidebars->setSidebarPanelsOptions(stored);
    EXPECT_EQ(area.getExtent(), TWorldMapExtent(212, 218, 1));

    // Without a session the level stays.
    area.setGameSession(nullptr);
    EXPECT_EQ(area.getZoomLevel(), -1.0f);
    // The area itself may zoom, but the options it was connected to before must no longer be
    // written and keep -1.
    area.zoomIn();
    EXPECT_EQ(pSidebars->getSidebarPanelsOptions().minimapZoomLevel, -1.0f);
}

TEST(MinimapVisibleArea, providersPickWhatMeetsTheArea)
{
    auto pArea = std::make_shared<TMinimapVisibleArea>();
    // No zoom steps, so the area runs from (947, 946) to (1053, 1055) and meets the tiles at x 768
    // and 1024.
    areaAt(*pArea, 0).centerOn({1000, 1000, 7});
    auto pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    pTiles->setCurrentFloor(7);
    pTiles->setFieldData({1000, 1000, 7}, Qt::white, 100, false, false); // (768, 768): still being read
    pTiles->setFieldData({1030, 1000, 7}, Qt::white, 100, false, false); // (1024, 768)
    // The disk's answer makes this tile loaded, and only then does the provider show it.
    pTiles->loadingMinimapTileFailed({1024, 768, 7});
    pTiles->setFieldData({1030, 1000, 6}, Qt::white, 100, false, false);
    // Loaded as well and at the same x and y, so the floor alone keeps it out of the result.
    pTiles->loadingMinimapTileFailed({1024, 768, 6});
    minimap::TMinimapRenderProvider tiles(pArea, pTiles);
    const auto images = tiles.getVisibleTileImages();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images.front().origin, TWorldMapCoordinate(1024, 768, 7));
    // The picture is the whole tile, not cut to the part inside the area.
    EXPECT_EQ(images.front().image.size(), QSize(256, 256));

    auto pMarkers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // One marker at the centre, one at the same place on another floor and one far to the east;
    // the first alone is near.
    for (const TWorldMapCoordinate& at :
         {TWorldMapCoordinate(1000, 1000, 7), TWorldMapCoordinate(1000, 1000, 6), TWorldMapCoordinate(2000, 1000, 7)}) {
        minimap::TMinimapMarker marker;
        marker.coordinate = at;
        pMarkers->setMarker(marker);
    }
    minimap::TMinimapMarkerRenderProvider markers(pArea, pMarkers);
    const auto near = markers.getVisibleMarkers();
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near.front()->coordinate, TWorldMapCoordinate(1000, 1000, 7));
}

} // namespace
