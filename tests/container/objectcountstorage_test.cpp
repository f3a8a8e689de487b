// The object-count table: change notification, lookups by type and tier, and
// the trimmed decimal text that lives beside it.
#include "container/objectcountstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::container {
namespace {

// One storage goes through all the writes, so each expected count includes the notices of the
// steps before it.
TEST(ObjectCountStorage, NotifiesOnlyWhenTheTableChanges)
{
    TObjectCountStorage storage;
    QSignalSpy spy(&storage, &TObjectCountStorage::objectCountsChanged);

    storage.clearObjectCounts();
    EXPECT_EQ(spy.count(), 0) << "clearing an empty table";

    const TObjectCountMap counts{{{301, 0}, 5}, {{301, 2}, 1}, {{400, 0}, 9}};
    storage.setObjectCounts(counts);
    EXPECT_EQ(spy.count(), 1);
    storage.setObjectCounts(counts);
    // The argument is what the storage itself returns, so a setter has to compare before it
    // touches its own table.
    storage.setObjectCounts(storage.getObjectCounts());
    EXPECT_EQ(spy.count(), 1) << "an equal table, and the held table itself";

    // The keys stay the same and only the count of {400, 0} moves from 9 to 10, which must still
    // count as a change.
    TObjectCountMap oneCountOff = counts;
    oneCountOff[{400, 0}] = 10;
    storage.setObjectCounts(oneCountOff);
    EXPECT_EQ(spy.count(), 2);

    // The counts are those of the held table, but 400 has become 401. A comparison of counts alone
    // would miss it.
    TObjectCountMap sameCountsOtherKey{{{301, 0}, 5}, {{301, 2}, 1}, {{401, 0}, 10}};
    storage.setObjectCounts(sameCountsOtherKey);
    EXPECT_EQ(spy.count(), 3);

    storage.clearObjectCounts();
    EXPECT_EQ(spy.count(), 4);
    EXPECT_TRUE(storage.getObjectCounts().empty());
}

TEST(ObjectCountStorage, LooksUpExactlyTheKey)
{
    TObjectCountStorage storage;
    // The tiers go in as 2, 0, 1, so the ascending order read back below comes from the table and
    // not from the insertion.
    storage.setObjectCounts({{{301, 2}, 1}, {{301, 0}, 5}, {{301, 1}, 3}});

    EXPECT_EQ(storage.getObjectCount(301), 5u);
    EXPECT_EQ(storage.getObjectCount(301, 0), 5u);
    EXPECT_EQ(storage.getObjectCount(301, 2), 1u);
    // A tier or type that is not in the table reads as 0. There is no fallback to tier 0 of the
    // same type, which would give 5.
    EXPECT_EQ(storage.getObjectCount(301, 3), 0u);
    EXPECT_EQ(storage.getObjectCount(302), 0u);

    std::vector<std::uint8_t> tiers;
    for (const auto& [key, count] : storage.getObjectCounts())
        tiers.push_back(key.m_Tier);
    EXPECT_EQ(tiers, (std::vector<std::uint8_t>{0, 1, 2})) << "tiers of one type in ascending order";
}

// A derived storage that answers from elsewhere: the one-argument lookup
// goes through its override.
class TShiftedStorage : public TObjectCountStorage
{
public:
    using TObjectCountStorage::getObjectCount;
    // Declaring this overload hides the one-argument lookup of the base class, so the using
    // declaration is needed for the call with one argument.
    std::uint32_t getObjectCount(std::uint16_t typeId, std::uint8_t tier) const override
    {
        return 1000u + typeId + tier;
    }
};

TEST(ObjectCountStorage, OneArgumentLookupUsesTheOverride)
{
    TShiftedStorage storage;
    // The table is empty, so only the override can give 1000 + 7 + 0; the tier filled in for the
    // missing argument is 0.
    EXPECT_EQ(storage.getObjectCount(7), 1007u);
}

TEST(FormatDecimalTrimmed, TrimsZerosAndPoint)
{
    // Zeros go only after the decimal point: 100.0 keeps both of its own. Rounding to two decimals
    // comes first, so 0.004 becomes 0.00 and then 0.
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},          {0.5, "0.5"},      {12.25, "12.25"}, {1.50, "1.5"},   {2.00, "2"},
        {1234.5, "1,234.5"}, {1000.0, "1,000"}, {100.0, "100"},   {-3.10, "-3.1"}, {1234567.891, "1,234,567.89"},
        {0.004, "0"},        {10.0, "10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(::shared::formatDecimalTrimmed(c.value), QString::fromLatin1(c.text)) << c.value;
}

} // namespace
} // namespace orvan::container
