#include "shared/outfitpalette/outfitpalette.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using orvan::shared::colorFromPaletteIndex;
using orvan::shared::normalizedPaletteIndex;
using orvan::shared::paletteIndexOfColor;

TEST(OutfitPaletteTest, GreyColumnRunsFromWhiteToBlack)
{
    EXPECT_EQ(colorFromPaletteIndex(0), QColor(255, 255, 255));
    EXPECT_EQ(colorFromPaletteIndex(133), QColor(0, 0, 0));
    // Row 1 of the grey column: value 6/7.
    EXPECT_EQ(colorFromPaletteIndex(19), QColor::fromRgba(QColor::fromHsvF(0, 0, 6.0 / 7).rgba()));
    // Row 4, column 6: full saturation and value at hue 120 degrees.
    EXPECT_EQ(colorFromPaletteIndex(4 * 19 + 6), QColor(0, 255, 0));
}

TEST(OutfitPaletteTest, EveryIndexSurvivesTheRoundTripAndIndicesPastTheEndBecomeZero)
{
    std::set<QRgb> colors;
    for (int index = 0; index < orvan::shared::outfitPaletteSize; ++index) {
        EXPECT_EQ(normalizedPaletteIndex(index), index);
        colors.insert(colorFromPaletteIndex(index).rgba());
    }
    EXPECT_EQ(colors.size(), std::size_t(orvan::shared::outfitPaletteSize));
    for (int index : {134, 200, 255}) {
        EXPECT_EQ(colorFromPaletteIndex(index), QColor(Qt::white));
        EXPECT_EQ(normalizedPaletteIndex(index), 0);
    }
    EXPECT_EQ(paletteIndexOfColor(QColor(1, 2, 3)), 0);
}

} // namespace
