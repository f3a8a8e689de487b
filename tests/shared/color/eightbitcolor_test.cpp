/*
 * Checks that the low eight bits of a code select a colour from a 6 by 6 by 6 cube, with codes 216
 * to 255 black.
 */
#include "shared/color/eightbitcolor.h"

#include <gtest/gtest.h>

TEST(EightBitColor, ColourCube)
{
    struct TCase
    {
        int code;
        QColor expected;
    };
    // A code is 36 * red + 6 * green + blue, with steps of 51: 36 + 12 + 3 gives 1, 2, 3 and so
    // (51, 102, 153).
    const TCase cases[] = {
        {0, QColor(0, 0, 0)},         {215, QColor(255, 255, 255)},        {216, QColor(0, 0, 0)},
        {511, QColor(0, 0, 0)},       {36 + 12 + 3, QColor(51, 102, 153)}, {180, QColor(255, 0, 0)},
        {256 + 5, QColor(0, 0, 255)},
    };
    for (const TCase& c : cases) {
        const QColor color = orvan::shared::createColorFromEightBitRGB(c.code);
        EXPECT_EQ(color, c.expected) << c.code;
        EXPECT_EQ(color.alpha(), 255);
    }
    // Past the cube the formula would give (0, 0, 51) and (0, 255, 255):
    // the whole range 216 to 255 is black.
    for (const int code : {217, 251})
        EXPECT_EQ(orvan::shared::createColorFromEightBitRGB(code), QColor(0, 0, 0)) << code;
}
