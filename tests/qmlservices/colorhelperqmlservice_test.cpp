/*
 * Pins the colours that the static helper functions produce from palette indexes, packed RGB
 * codes, health fractions and names. The tests share one predicate that compares a colour's
 * channels, and most of the inputs sit on or beside a limit.
 */
#include "qmlservices/colorhelperqmlservice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using orvan::qmlcomponents::TColorHelperQmlService;

::testing::AssertionResult isRgb(const QColor& color, int red, int green, int blue)
{
    // Validity is tested first, because an invalid QColor also reports 0 for red, green and blue
    // and could otherwise pass as black.
    if (color.isValid() && color.red() == red && color.green() == green && color.blue() == blue && color.alpha() == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << color.name(QColor::HexArgb).toStdString();
}

// Only the lowest eight bits count, so 256 acts as 0 and -1, with all its bits set, acts as 255.
// Index 133 is black, while 134 and 255 give white.
TEST(ColorHelper, PaletteIndexReadsTheLowByte)
{
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitHSV(0), 255, 255, 255));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitHSV(133), 0, 0, 0));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitHSV(134), 255, 255, 255));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitHSV(255), 255, 255, 255));
    // 256 + 133: the low byte is black, not the white of an index past 134.
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitHSV(256 + 133), 0, 0, 0));
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(256),
              TColorHelperQmlService::createColorFromEightBitHSV(0));
    EXPECT_EQ(TColorHelperQmlService::createColorFromEightBitHSV(-1),
              TColorHelperQmlService::createColorFromEightBitHSV(255));
}

// The low byte is read as 36 times red plus 6 times green plus blue, with six steps of 51 for
// each. 215 is 180 + 30 + 5, which is white. From 216 the cube is used up and the result is black.
TEST(ColorHelper, RgbCodeIsAColourCubeThenBlack)
{
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitRGB(215), 255, 255, 255));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitRGB(216), 0, 0, 0));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitRGB(511), 0, 0, 0));
    // The low byte is 53, or 36 + 2 times 6 + 5: red step 1, green step 2, blue step 5, giving 51,
    // 102 and 255.
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromEightBitRGB(256 + 36 + 12 + 5), 51, 102, 255));
}

// A fraction equal to a limit belongs to the band above it. NaN lands in the top band, as
// less-than comparisons with it are false. As floats, 0.04 and 0.95 are slightly below the doubles
// of the same name, so comparing against double limits would put those two rows in the band below.
TEST(ColorHelper, HealthColourByStrictThresholds)
{
    struct
    {
        float fraction;
        int red;
        int green;
        int blue;
    } const cases[] = {
        {-1.0F, 96, 0, 0},
        {0.0F, 96, 0, 0},
        {0.0399F, 96, 0, 0},
        {0.04F, 192, 0, 0},
        {0.0999F, 192, 0, 0},
        {0.1F, 192, 48, 48},
        {0.3F, 192, 192, 0},
        {0.5999F, 192, 192, 0},
        {0.6F, 96, 192, 96},
        {0.9499F, 96, 192, 96},
        {0.95F, 0, 192, 0},
        {1.0F, 0, 192, 0},
        {7.0F, 0, 192, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0, 192, 0},
        {-std::numeric_limits<float>::infinity(), 96, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorForHealthPercent(c.fraction), c.red, c.green, c.blue))
            << c.fraction;
    }
}

// Hex digits are taken in pairs: 20, a0 and ff are 32, 160 and 255. A name that can't be parsed
// gives an invalid colour, which callers can recognise with isValid.
TEST(ColorHelper, NamesAreParsedByQColor)
{
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromName(QStringLiteral("red")), 255, 0, 0));
    EXPECT_TRUE(isRgb(TColorHelperQmlService::createColorFromName(QStringLiteral("#20a0ff")), 32, 160, 255));
    EXPECT_FALSE(TColorHelperQmlService::createColorFromName(QStringLiteral("no such colour")).isValid());
    EXPECT_FALSE(TColorHelperQmlService::createColorFromName(QString()).isValid());
}

} // namespace
