/*
 * Checks which block of map fields a viewport covers for a centre, a view size and margins, and
 * when it reports a change. A centre is set in subfields, 32 to a field, and picks the origin and
 * the floors; the view size and margins pick the width and height. A QSignalSpy counts
 * worldMapVolumeChanged next to the volume itself, so a signal that is missing or superfluous
 * fails as well as a wrong volume.
 */
#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

TEST(WorldMapViewportTest, CentreDecidesOriginAndFloors)
{
    struct Case
    {
        TWorldMapSubfieldCoordinate center;
        TWorldMapCoordinate origin;
        qint32 depth;
    };
    // Subfield 3200 is field 100. A view of 15 by 11 fields starts 7 left of and 5 above it, and
    // one margin field more gives the origin 92, 94. Below ground the floors run from two above to
    // two below the centre, cut to 8-15: centre 9 gives 8-11 (depth 4), centre 15 gives 13-15
    // (depth 3).
    const Case cases[] = {
        {{3200, 3200, 7}, {92, 94, 0}, 8}, {{3200, 3200, 9}, {92, 94, 8}, 4},   {{3200, 3200, 14}, {92, 94, 12}, 4},
        {{3200, 3200, 8}, {92, 94, 8}, 3}, {{3200, 3200, 15}, {92, 94, 13}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.center.getZ());
        TWorldMapViewport viewport;
        viewport.setCenterSubfieldCoordinate(c.center);
        EXPECT_EQ(viewport.getVolume().highestTopLeftCoordinate, c.origin);
        EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(18, 14, c.depth));
    }
}

TEST(WorldMapViewportTest, SignalsOnlyWhenTheVolumeMoves)
{
    TWorldMapViewport viewport;
    QSignalSpy changed(&viewport, &TWorldMapViewport::worldMapVolumeChanged);
    viewport.setCenterCoordinate({100, 100, 7});
    EXPECT_EQ(viewport.getCenterSubfieldCoordinate(), TWorldMapSubfieldCoordinate(3200, 3200, 7));
    EXPECT_EQ(viewport.getCenterCoordinate(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(changed.count(), 1);

    // Within the same field: nothing moves.
    viewport.setCenterSubfieldCoordinate({3231, 3210, 7});
    EXPECT_EQ(changed.count(), 1);
    // The visible corner keeps the offset inside the field, 31 and 10 subfields here, although the
    // volume stayed put. Its z is the volume's top floor, not the centre's.
    EXPECT_EQ(viewport.getVisibleTopLeftSubfieldCoordinate(),
              TWorldMapSubfieldCoordinate(93 * 32 + 31, 95 * 32 + 10, 0));
    // 3232 is 101 * 32, the first subfield of the next field, so the origin moves by one.
    viewport.setCenterSubfieldCoordinate({3232, 3210, 7});
    EXPECT_EQ(changed.count(), 2);
    viewport.setCenterSubfieldCoordinate({3232, 3210, 6});
    EXPECT_EQ(changed.count(), 2);
    viewport.setCenterSubfieldCoordinate({3232, 3210, 8});
    EXPECT_EQ(changed.count(), 3);
    EXPECT_EQ(viewport.getCenterFloor(), 8);
}

// Each part of the volume a new centre can move, alone: origin x, y, z and
// the depth (below ground the floors grow and shrink at the bottom).
TEST(WorldMapViewportTest, EachPartOfTheVolumeThatMovesSignals)
{
    struct Case
    {
        const char* why;
        TWorldMapSubfieldCoordinate from;
        TWorldMapSubfieldCoordinate to;
        bool moves;
    };
    const Case cases[] = {
        {"origin x", {3200, 3200, 7}, {3232, 3200, 7}, true},
        {"origin y", {3200, 3200, 7}, {3200, 3168, 7}, true},
        {"origin z, to below ground", {3200, 3200, 7}, {3200, 3200, 8}, true},
        {"depth only, floors 8-10 to 8-11", {3200, 3200, 8}, {3200, 3200, 9}, true},
        {"depth only, floors 8-11 to 8-12", {3200, 3200, 9}, {3200, 3200, 10}, true},
        {"depth only, floors 8-12 to 8-11", {3200, 3200, 10}, {3200, 3200, 9}, true},
        {"origin z and depth, floors 12-15 to 13-15", {3200, 3200, 14}, {3200, 3200, 15}, true},
        {"above ground the floors stay 0-7", {3200, 3200, 3}, {3200, 3200, 0}, false},
        {"within the field below ground", {3200, 3200, 10}, {3231, 3231, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TWorldMapViewport viewport;
        viewport.setCenterSubfieldCoordinate(c.from);
        const TWorldMapCuboid before = viewport.getVolume();
        // The spy starts after the first centre is set; otherwise that move would be counted too.
        QSignalSpy changed(&viewport, &TWorldMapViewport::worldMapVolumeChanged);
        viewport.setCenterSubfieldCoordinate(c.to);
        EXPECT_EQ(changed.count(), c.moves ? 1 : 0);
        EXPECT_EQ(viewport.getVolume() != before, c.moves);
    }
}

TEST(WorldMapViewportTest, ViewSizeAndMargins)
{
    TWorldMapViewport viewport;
    QSignalSpy changed(&viewport, &TWorldMapViewport::worldMapVolumeChanged);
    viewport.setViewSizeInPixels(480, 352);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(changed.count(), 0);
    // One pixel beyond 15 fields needs a 16th, so widths round up: 16 fields plus 3 of margin make
    // 19.
    viewport.setViewSizeInPixels(481, 352);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(19, 14, 8));
    EXPECT_EQ(changed.count(), 1);
    // A change of the height alone moves the volume too.
    viewport.setViewSizeInPixels(481, 353);
    EXPECT_EQ(viewport.getVolume().extent, TWorldMapExtent(19, 15, 8));
    EXPECT_EQ(changed.count(), 2);
    viewport.setViewSizeInPixels(481, 352);

    viewport.setViewSizeInPixels(480, 352);
    viewport.setCenterCoordinate({100, 100, 7});
    // The standard area leaves out the margins and holds the centre's floor alone.
    EXPECT_EQ(viewport.getStandardVisibleArea(), TWorldMapCuboid({93, 95, 7}, {15, 11, 1}));
    EXPECT_EQ(viewport.getCenterLayerTopLeftSubfieldCoordinate(),
              TWorldMapSubfieldCoordinate(3200 - 7 * 32, 3200 - 5 * 32, 7));

    // A margin change resets the volume around the centre without a signal.
    changed.clear();
    viewport.setHorizontalMargins(3, 4);
    viewport.setVerticalMargins(0, 0);
    EXPECT_EQ(changed.count(), 0);
    // The 15 visible fields start at 93; margins of 3 and 4 move the origin to 90 and widen the
    // volume to 22.
    EXPECT_EQ(viewport.getVolume(), TWorldMapCuboid({90, 95, 0}, {22, 11, 8}));
}

} // namespace
} // namespace orvan::worldmap
