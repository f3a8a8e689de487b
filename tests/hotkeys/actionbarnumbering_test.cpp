#include "hotkeys/actionbarnumbering.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using orvan::gamewindow::TActionBarNumbering;
using namespace orvan::config;

TEST(ActionBarNumberingTest, ShowOptionsGiveTheirBarsOthersThrow)
{
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowLeft2), 5);
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowBottom1), 1);
    EXPECT_EQ(TActionBarNumbering::actionBarIdForClientOption(actionBarShowRight3), 9);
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
        for (quint8 bar = 0; bar <= 10; ++bar)
            EXPECT_EQ(TActionBarNumbering::containsActionBarId(table, bar),
                      bar >= 3 * position + 1 && bar <= 3 * position + 3)
                << position << " " << int(bar);
    }
    EXPECT_EQ(left.toLeft(4), actionBarShowLeft1);
    EXPECT_THROW(TActionBarNumbering::actionBarsOfPosition(3), std::out_of_range);

    EXPECT_EQ(TActionBarNumbering::showAllOptionsOfPositions().toRight(TActionBarNumbering::Left), actionBarsShowLeft);
    EXPECT_EQ(TActionBarNumbering::lockOptionsOfPositions().toLeft(actionBarRightLocked), TActionBarNumbering::Right);
}
