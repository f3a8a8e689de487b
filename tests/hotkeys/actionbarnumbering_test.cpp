/*
 * Checks the arithmetic that spreads action bars 1 to 9 over three places, three bars each: bottom
 * holds 1 to 3, left 4 to 6 and right 7 to 9. The first two tests look bars up from client options
 * and back through the tables of each place, with input that has to throw. The last one builds on
 * the same split to spell out button names under fixed translations. The calls are static, and no
 * test depends on another having run.
 */
#include "common/testtranslator.h"
#include "hotkeys/actionbarnumbering.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using orvan::gamewindow::TActionBarNumbering;
using namespace orvan::config;

TEST(ActionBarNumberingTest, ShowOptionsGiveTheirBarsOthersThrow)
{
    // The second left bar is 3 * 1 + 2 = 5, as left is position 1.
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowLeft2), 5);
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowBottom1), 1);
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowRight3), 9);
    // None of these stands for one single bar: the first shows a whole place, the second locks
    // one, the third has nothing to do with bars.
    for (const EClientOption option : {actionBarsShowBottom, actionBarBottomLocked, vSyncEnabled}) {
        try {
            TActionBarNumbering::actionBarIdForClientOption(option);
            ADD_FAILURE() << "no error for option " << option;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "ClientOption is not manged by any TActionBarManager");
        }
    }
}

TEST(ActionBarNumberingTest, EachPlaceHoldsItsThreeBars)
{
    const auto& left = TActionBarNumbering::actionBarsOfPosition(TActionBarNumbering::Left);
    const auto& right = TActionBarNumbering::actionBarsOfPosition(TActionBarNumbering::Right);
    EXPECT_FALSE(TActionBarNumbering::containsActionBarId(left, 7));
    EXPECT_TRUE(TActionBarNumbering::containsActionBarId(right, 7));
    for (quint32 position = 0; position < TActionBarNumbering::positionCount; ++position) {
        const auto& table = TActionBarNumbering::actionBarsOfPosition(position);
        // Bars 0 and 10 belong to no place, so both outer edges are tried as well; for position 1
        // only 4, 5 and 6 may be found.
        for (quint8 bar = 0; bar <= 10; ++bar)
            EXPECT_EQ(TActionBarNumbering::containsActionBarId(table, bar),
                      bar >= 3 * position + 1 && bar <= 3 * position + 3)
                << position << " " << int(bar);
    }
    EXPECT_EQ(left.toLeft(4), actionBarShowLeft1);
    // Positions run from 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(TActionBarNumbering::actionBarsOfPosition(3), std::out_of_range);

    EXPECT_EQ(TActionBarNumbering::showAllOptionsOfPositions().toRight(TActionBarNumbering::Left), actionBarsShowLeft);
    EXPECT_EQ(TActionBarNumbering::lockOptionsOfPositions().toLeft(actionBarRightLocked), TActionBarNumbering::Right);
}

// A button is named as the player finds it: the place, the bar's number in
// that place (1 to 3, as the options list them) and the button's position,
// without leading zeros. A bar of no place keeps the bare numbers.
TEST(ActionBarNumberingTest, ButtonNamesSayThePlaceTheBarThereAndThePosition)
{
    const orvan::testsupport::TScopedTranslator translator({
        {{"", "bottom"}, QStringLiteral("Bottom")},
        {{"", "left"}, QStringLiteral("Left")},
        {{"", "right"}, QStringLiteral("Right")},
        {{"", "actionbar_button_name"}, QStringLiteral("%1 Bar %2, Button %3")},
        {{"", "actionbar_button_identifier"}, QStringLiteral("%1.%2")},
    });
    // Bar 5 reads as left bar 5 - 3 = 2. Bars 0 and 255 lie outside 1 to 9 and take the identifier
    // pattern, where the button is padded to two digits: 3 becomes 03.
    const struct
    {
        quint8 bar;
        quint32 button;
        const char* name;
    } cases[] = {
        {1, 5, "Bottom Bar 1, Button 5"},
        {3, 50, "Bottom Bar 3, Button 50"},
        {4, 1, "Left Bar 1, Button 1"},
        {5, 12, "Left Bar 2, Button 12"},
        {7, 8, "Right Bar 1, Button 8"},
        {9, 10, "Right Bar 3, Button 10"},
        {0, 3, "0.03"},
        {255, 7, "255.07"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(TActionBarNumbering::actionButtonName(testCase.bar, testCase.button),
                  QString::fromUtf8(testCase.name))
            << int(testCase.bar) << " " << testCase.button;
}
