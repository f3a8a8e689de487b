/*
 * Builds the category object from nine id sets and checks which sets may share an id, how a clash
 * is worded and what the lookups answer. The tests fill an array by position and hand it to make,
 * which spreads it over the constructor. The constructor does the overlap check, so a clash shows
 * up as an exception from make, and overlapMessage turns that into text to compare.
 */
#include "appearancecategories/specialappearancesforprotocolparsing.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using orvan::appearances::TAppearanceTypeIDSet;
using orvan::appearances::TSpecialAppearancesForProtocolParsing;

namespace {

// Sets given by position: 0 cumulative, 1 liquid, 2 container, 3 show-off
// socket, 4 upgradeable, 5 wearout, 6 expire, 7 expire stop, 8 deco item kit.
TSpecialAppearancesForProtocolParsing make(std::array<TAppearanceTypeIDSet, 9> s)
{
    // All nine arguments have the same type, so a swapped pair would still compile; the order here
    // must match the positions listed above.
    return TSpecialAppearancesForProtocolParsing(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]);
}

std::string overlapMessage(std::size_t first, std::size_t second)
{
    // The other seven sets stay empty, so id 100 can clash only between the two given positions.
    std::array<TAppearanceTypeIDSet, 9> sets;
    sets[first] = {100};
    sets[second] = {100};
    try {
        make(sets);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "accepted";
}

TEST(SpecialAppearancesForProtocolParsing, OverlapNamesTheClassesInNameOrder)
{
    struct Case
    {
        std::size_t a, b;
        const char* message;
    };
    // The wording does not depend on which position comes first: {0, 2} and {2, 0} give the same
    // text, with container ahead of cumulative.
    const Case cases[] = {
        {0, 2, "A container appearances can't be at the same time a cumulative appearance and vice versa"},
        {2, 0, "A container appearances can't be at the same time a cumulative appearance and vice versa"},
        {5, 4, "A upgradeable appearances can't be at the same time a wearout appearances and vice versa"},
        {6, 7, "A expire appearances can't be at the same time a expirestop appearances and vice versa"},
        {1, 3, "A liquid appearance can't be at the same time a showoffplattform appearances and vice versa"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(overlapMessage(c.a, c.b), c.message) << c.a << "/" << c.b;
}

TEST(SpecialAppearancesForProtocolParsing, DecoItemKitsMayOverlapAnyClass)
{
    // Id 7 is both cumulative and a deco item kit, and make accepts it.
    std::array<TAppearanceTypeIDSet, 9> sets;
    sets[0] = {7};
    sets[8] = {7, 8};
    const auto categories = make(sets);
    EXPECT_TRUE(categories.isCumulative(7));
    EXPECT_TRUE(categories.isDecoItemKit(7));
    EXPECT_FALSE(categories.isContainer(7));
}

TEST(SpecialAppearancesForProtocolParsing, LookupsAnswerPerClassAndEmptyInstanceHoldsNothing)
{
    std::array<TAppearanceTypeIDSet, 9> sets;
    // Ids 1000 to 1008 are all different, so no pair of classes clashes. Position 8 is then
    // overwritten with 1000, shared with the cumulative set.
    for (std::size_t i = 0; i < sets.size(); ++i)
        sets[i] = {static_cast<std::uint16_t>(1000 + i)};
    sets[8] = {1000};
    const auto c = make(sets);
    EXPECT_TRUE(c.isCumulative(1000));
    EXPECT_TRUE(c.isLiquid(1001));
    EXPECT_TRUE(c.isContainer(1002));
    EXPECT_TRUE(c.isShowOffSocket(1003));
    EXPECT_TRUE(c.isUpgradeable(1004));
    EXPECT_TRUE(c.isWearout(1005));
    EXPECT_TRUE(c.isExpire(1006));
    EXPECT_TRUE(c.isExpireStop(1007));
    EXPECT_TRUE(c.isDecoItemKit(1000));
    EXPECT_FALSE(c.isUpgradeable(1000));

    // Id 1002 is a container in c above, but not in the empty instance.
    const auto& none = TSpecialAppearancesForProtocolParsing::empty();
    EXPECT_TRUE(none.cumulative().empty());
    EXPECT_TRUE(none.decoItemKit().empty());
    EXPECT_FALSE(none.isContainer(1002));
}

} // namespace
