/*
 * Checks the texts for the free reroll countdown, the millisecond countdown, percentages and Roman
 * numerals. No translator is set up here, so wording that needs translation appears as its bare
 * ids, while the digits are compared literally. The cases sit on both sides of the points where a
 * text changes its form.
 */
#include "shared/text/countdowntext.h"

#include "shared/text/numberformatting.h"

#include <gtest/gtest.h>

namespace orvan::gamewindow {
namespace {

TEST(CountdownText, FreeListRerollTime)
{
    // Without a translation the ids come back, which shows which were used.
    EXPECT_EQ(formatFreeListRerollTime(0),
              shared::joinStringList({"prey_list_reroll_is_free", "prey_list_reroll_is_free_short"}));
    // Anything from 1 to 60 seconds gives this text, and so does a negative time; only exactly 0
    // counts as free. From 61 on the form is hours and minutes with the seconds cut off, so 61
    // gives 00:01.
    const QString lessThanAMinute =
        shared::joinStringList({"time_less_than_one_minute", "time_less_than_one_minute_short"});
    EXPECT_EQ(formatFreeListRerollTime(1), lessThanAMinute);
    EXPECT_EQ(formatFreeListRerollTime(60), lessThanAMinute);
    EXPECT_EQ(formatFreeListRerollTime(-5), lessThanAMinute);
    EXPECT_EQ(formatFreeListRerollTime(61), "00:01");
    EXPECT_EQ(formatFreeListRerollTime(3600), "01:00");
    EXPECT_EQ(formatFreeListRerollTime(7200), "02:00");
    EXPECT_EQ(formatFreeListRerollTime(72000), "20:00");
}

TEST(CountdownText, MillisecondsCountdown)
{
    // Values are cut, never rounded: 10999 ms shows 10.9 and 59999 ms shows 59. Tenths stop at 11
    // s, minutes with seconds at 11 min, and hours with minutes at 10 h. Minutes after the h have
    // no leading zero, so 3660000 ms, or 61 min, is 1h1.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0.0"},       {100, "0.1"},     {9500, "9.5"},      {10999, "10.9"},   {11000, "11"},
        {59999, "59"},    {60000, "1:00"},  {659999, "10:59"},  {660000, "11m"},   {3600000, "60m"},
        {3660000, "1h1"}, {3900000, "1h5"}, {35999999, "9h59"}, {36000000, "10h"}, {360000000, "100h"},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(formatMillisecondsCountdown(milliseconds), text) << milliseconds;
}

TEST(CountdownText, PercentageAndRomanNumerals)
{
    // The first argument limits the decimals without padding them, so zero is 0 and not 0.00. The
    // second is a fraction: 12.3456 becomes 1234.56 percent, rounded to 1,235.
    EXPECT_EQ(percentageText(2, 0.0), "0");
    EXPECT_EQ(percentageText(1, 0.125), "12.5");
    EXPECT_EQ(percentageText(0, 12.3456), "1,235");
    EXPECT_EQ(percentageText(2, 0.0025), "0.25");
    // Zero and negative numbers have no numeral and give an empty text.
    const std::pair<int, const char*> numerals[] = {{0, ""},     {-3, ""},          {1, "I"},           {4, "IV"},
                                                    {9, "IX"},   {14, "XIV"},       {40, "XL"},         {90, "XC"},
                                                    {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}};
    for (const auto& [number, text] : numerals)
        EXPECT_EQ(toRomanNumeral(number), text) << number;
}

} // namespace
} // namespace orvan::gamewindow
