#include "shared/randomnumbergenerator/randomnumbergenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

namespace {

using shared::TRandomNumberGenerator;

constexpr int draws = 20000;

TEST(RandomNumberGenerator, InstanceIsCreatedOnceAndShared)
{
    const auto first = TRandomNumberGenerator::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, TRandomNumberGenerator::instance());
}

template <typename T>
class RandomIntegerRange : public ::testing::Test
{
};
using IntegerTypes = ::testing::Types<int, unsigned int, long, long long, unsigned long, unsigned long long>;
TYPED_TEST_SUITE(RandomIntegerRange, IntegerTypes);

TYPED_TEST(RandomIntegerRange, StaysInTheClosedRangeAndReachesBothEnds)
{
    TRandomNumberGenerator generator(12345);
    EXPECT_EQ(generator.getRandomNumber(TypeParam(5), TypeParam(5)), TypeParam(5));

    std::set<TypeParam> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(generator.getRandomNumber(TypeParam(0), TypeParam(1)));
    EXPECT_EQ(seen, (std::set<TypeParam>{0, 1}));

    const TypeParam lowest = std::numeric_limits<TypeParam>::min();
    const TypeParam highest = std::numeric_limits<TypeParam>::max();
    bool belowMiddle = false, aboveMiddle = false;
    for (int i = 0; i < 200; ++i) {
        const TypeParam value = generator.getRandomNumber(lowest, highest);
        (value < lowest / 2 + highest / 2 ? belowMiddle : aboveMiddle) = true;
    }
    EXPECT_TRUE(belowMiddle && aboveMiddle);
}

TEST(RandomNumberGenerator, SmallRangeIsUniform)
{
    TRandomNumberGenerator generator(777);
    int counts[10] = {};
    for (int i = 0; i < draws; ++i) {
        const int value = generator.getRandomNumber(-3, 6);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 6);
        ++counts[value + 3];
    }
    for (const int count : counts) {
        EXPECT_GT(count, draws / 10 * 8 / 10);
        EXPECT_LT(count, draws / 10 * 12 / 10);
    }
}

TEST(RandomNumberGenerator, FloatingPointDrawsNeverReachTheMaximum)
{
    TRandomNumberGenerator generator(99);
    const struct
    {
        float minimum, maximum;
        bool spreads;
    } ranges[] = {
        {0.f, 1.f, true},
        {-1.f, 1.f, true},
        {1e7f, 1e7f + 4.f, true},
        // The width of this range does not fit in a float.
        {-3e38f, 3e38f, true},
        // Only the minimum lies below the maximum here, and draws near the
        // top round up to the maximum.
        {16777216.f, 16777218.f, false},
    };
    for (const auto& range : ranges) {
        float smallest = range.maximum, largest = range.minimum;
        for (int i = 0; i < draws; ++i) {
            const float value = generator.getRandomNumber(range.minimum, range.maximum);
            ASSERT_GE(value, range.minimum);
            ASSERT_LT(value, range.maximum);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        if (range.spreads) {
            EXPECT_LT(smallest, range.minimum / 2 + range.maximum / 2) << range.minimum;
            EXPECT_GT(largest, range.minimum / 2 + range.maximum / 2) << range.minimum;
        }
    }
    EXPECT_EQ(generator.getRandomNumber(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < draws; ++i) {
        ASSERT_LT(generator.getRandomNumber(0.0, 1.0), 1.0);
        const double wide = generator.getRandomNumber(-1.7e308, 1.7e308);
        ASSERT_TRUE(std::isfinite(wide));
        ASSERT_LT(wide, 1.7e308);
    }
}

TEST(RandomNumberGenerator, SystemSeedsDiffer)
{
    // Four equal 32-bit values in a row would mean the source is broken.
    const std::uint32_t first = shared::systemRandomSeed();
    bool differs = false;
    for (int i = 0; i < 3; ++i)
        differs |= shared::systemRandomSeed() != first;
    EXPECT_TRUE(differs);
}

} // namespace
