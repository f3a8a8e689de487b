// The minimap tile: its two pictures, field writes, merging and the
// pictures it refuses.
#include "minimap/minimaptile.h"

#include <gtest/gtest.h>

using namespace orvan::minimap;
using orvan::worldmap::TWorldMapCoordinate;

namespace {
// A tile covers 256 by 256 fields and its origin is a multiple of that: 1024 = 4 * 256 and 768 = 3
// * 256. The field below is 6 to the right and 32 down, so it is pixel (6, 32) of the pictures.
const TWorldMapCoordinate origin(1024, 768, 7);
const TWorldMapCoordinate field(1030, 800, 7);
} // namespace

TEST(MinimapTile, newTileIsUnseenAndUntouched)
{
    TMinimapTile tile(origin);
    EXPECT_EQ(tile.getColorAt(field), QColor(0, 0, 0));
    EXPECT_EQ(tile.getWaypointCostAt(field), 254);
    // The last field the tile covers, in the corner opposite its origin; one further would belong
    // to a neighbouring tile.
    EXPECT_EQ(tile.getWaypointCostAt({1024 + 255, 768 + 255, 7}), 254);
    EXPECT_FALSE(tile.isLoaded());
    EXPECT_FALSE(tile.isModified());
    EXPECT_EQ(tile.getColorImage().size(), QSize(256, 256));
    EXPECT_EQ(tile.getWaypointCostImage().color(254), QColor(Qt::magenta).rgba());
    EXPECT_EQ(tile.getExploreOverlayImage().pixel(3, 3), qRgba(0, 0, 0, 255));
}

TEST(MinimapTile, fieldWritesTable)
{
    struct TCase
    {
        const char* why;
        QColor color;
        std::uint8_t cost;
        bool impassable;
        QColor readColor;
        int readCost;
    };
    // Costs of passable fields are capped, so 251 reads 250. Impassable overrides the given cost,
    // so 3 reads 255. Colours go down to steps of 51 per channel: 50 is below the first step and
    // reads 0, while 102, 153 and 204 are steps 2, 3 and 4 and come back unchanged.
    const TCase cases[] = {
        {"white and a cost above 250", QColor(255, 255, 255), 251, false, QColor(255, 255, 255), 250},
        {"dark grey reads unseen; impassable", QColor(50, 50, 50), 3, true, QColor(0, 0, 0), 255},
        {"a cube colour", QColor(102, 153, 204), 90, false, QColor(102, 153, 204), 90},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        TMinimapTile tile(origin);
        tile.setFieldAt(field, c.color, c.cost, c.impassable);
        EXPECT_EQ(tile.getColorAt(field), c.readColor);
        EXPECT_EQ(tile.getWaypointCostAt(field), c.readCost);
        EXPECT_TRUE(tile.isModified());
    }
    // White is the last of the 6 * 6 * 6 colours: 5 * 36 + 5 * 6 + 5 = 215.
    EXPECT_EQ(TMinimapTile::indexOfColor(QColor(255, 255, 255)), 215);
    // The value a field already holds changes nothing.
    TMinimapTile tile(origin);
    tile.setColorAt(field, QColor(0, 0, 0));
    // One past the last index of a 256-colour palette; the tile must stay unmodified after it as
    // well.
    tile.setColorIndexAt(field, 256);
    EXPECT_FALSE(tile.isModified());
    tile.setWaypointCostAt(field, 40, false);
    tile.setWaypointCostAt(field, 40, false);
    EXPECT_TRUE(tile.isModified());
    EXPECT_EQ(tile.getWaypointCostAt(field), 40);
}

TEST(MinimapTile, mergeKeepsWhatWasSeenAndTakesTheRest)
{
    TMinimapTile disk(origin);
    disk.setFieldAt(field, QColor(255, 0, 0), 100, false);
    disk.setFieldAt({1031, 800, 7}, QColor(0, 255, 0), 120, false);

    // A tile where nothing was seen takes both fields. It then counts as loaded, and as modified
    // because its content has changed.
    TMinimapTile empty(origin);
    empty.mergeFrom(disk);
    EXPECT_EQ(empty.getColorAt(field), QColor(255, 0, 0));
    EXPECT_EQ(empty.getWaypointCostAt({1031, 800, 7}), 120);
    EXPECT_TRUE(empty.isLoaded());
    EXPECT_TRUE(empty.isModified());

    // The choice is made field by field: the one seen here keeps its colour and cost, while its
    // neighbour, still unseen, is taken from the other tile.
    TMinimapTile seen(origin);
    seen.setFieldAt(field, QColor(0, 0, 255), 10, false);
    seen.mergeFrom(disk);
    EXPECT_EQ(seen.getColorAt(field), QColor(0, 0, 255));
    EXPECT_EQ(seen.getWaypointCostAt(field), 10);
    EXPECT_EQ(seen.getColorAt({1031, 800, 7}), QColor(0, 255, 0));
}

TEST(MinimapTile, picturesOfAnotherShapeAreRefusedAndNeverMerged)
{
    QImage small(128, 128, QImage::Format_Indexed8);
    small.setColorCount(256);
    // Any value other than the unseen colour and cost would do, so that a pixel taken over by
    // mistake would show.
    small.fill(7);
    const QImage rgb(256, 256, QImage::Format_RGB32);
    QImage good(256, 256, QImage::Format_Indexed8);
    good.setColorCount(256);
    EXPECT_FALSE(TMinimapTile::isValidPicture(small));
    EXPECT_FALSE(TMinimapTile::isValidPicture(rgb));
    EXPECT_FALSE(TMinimapTile::isValidPicture(QImage()));
    EXPECT_TRUE(TMinimapTile::isValidPicture(good));

    // Merging a tile made of small pictures reads none of their pixels.
    TMinimapTile tile(origin);
    // Building a tile from such pictures is allowed; it is the merge that must leave them out. The
    // field checked is pixel (200, 200), which lies outside a picture of 128 by 128.
    tile.mergeFrom(TMinimapTile(origin, small, small));
    EXPECT_EQ(tile.getColorAt({1024 + 200, 768 + 200, 7}), QColor(0, 0, 0));
    EXPECT_EQ(tile.getWaypointCostAt({1024 + 200, 768 + 200, 7}), 254);
}

TEST(MinimapTile, aTileFromPicturesKeepsTheirPalettesAndIsLoaded)
{
    QImage colors(256, 256, QImage::Format_Indexed8);
    colors.setColorCount(256);
    colors.fill(0);
    // Not a colour of the tile's own palette, whose channels are multiples of 51, so finding it
    // later proves that the picture's palette was kept.
    colors.setColor(9, qRgb(1, 2, 3));
    // The pixel of the test's field. It has to be set after the fill, which would overwrite it.
    colors.setPixel(6, 32, 9);
    QImage costs(256, 256, QImage::Format_Indexed8);
    costs.setColorCount(256);
    costs.fill(77);
    TMinimapTile tile(origin, colors, costs);
    EXPECT_TRUE(tile.isLoaded());
    // Pictures handed to the constructor are the starting state and not a change, so the tile is
    // loaded without being modified.
    EXPECT_FALSE(tile.isModified());
    EXPECT_EQ(tile.getColorImage().color(9), qRgb(1, 2, 3));
    EXPECT_EQ(tile.getColorImage().pixelIndex(6, 32), 9);
    EXPECT_EQ(tile.getWaypointCostAt(field), 77);
}
