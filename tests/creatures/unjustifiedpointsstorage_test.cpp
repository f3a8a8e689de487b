// The unjustified-points storage: each setter keeps the low byte of what it
// gets, leaves the other setter's counters alone and announces every call.
#include "creatures/unjustifiedpointsstorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::creatures {
namespace {

TEST(UnjustifiedPointsStorage, SettersKeepTheLowByteLeaveTheOtherCountersAndAlwaysSignal)
{
    TUnjustifiedPointsStorage storage;
    QSignalSpy changed(&storage, &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged);
    storage.setOpenPvpSituations(0x103);
    storage.setUnjustifiedPoints(1, 2, 3, 4, 5, 6, 0x1FF);
    EXPECT_EQ(storage.openPvpSituations(), 3);
    const std::uint8_t values[] = {storage.progressDay(),   storage.fullKillsToNextSkullDay(),
                                   storage.progressWeek(),  storage.fullKillsToNextSkullWeek(),
                                   storage.progressMonth(), storage.fullKillsToNextSkullMonth(),
                                   storage.skullDuration()};
    const std::uint8_t expected[] = {1, 2, 3, 4, 5, 6, 0xFF};
    EXPECT_TRUE(std::equal(std::begin(values), std::end(values), std::begin(expected)));
    storage.setOpenPvpSituations(7);
    EXPECT_EQ(storage.progressDay(), 1);
    EXPECT_EQ(storage.skullDuration(), 0xFF);
    // The same values again still announce a change.
    storage.setUnjustifiedPoints(1, 2, 3, 4, 5, 6, 0x1FF);
    storage.setOpenPvpSituations(7);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(storage.openPvpSituations(), 7);
}

} // namespace
} // namespace orvan::creatures
