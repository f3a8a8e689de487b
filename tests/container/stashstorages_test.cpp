// The stash, depot-search detail list and object-information storages.
#include "container/stashstorages.h"
#include "containerfixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvan::container::test {
namespace {

using TKey = appearances::TObjectAppearanceInstanceTypeID;

TEST(StashStorage, FreeSlots)
{
    TStashStorage stash;
    QSignalSpy spy(&stash, &TStashStorage::remainingDepotStashSlotsChanged);
    // 65535 is the value that reads as an unlimited stash; any smaller number such as 12 is a real
    // count of free slots.
    stash.setFreeSlots(65535);
    EXPECT_TRUE(stash.hasUnlimitedSize());
    stash.setFreeSlots(65535);
    EXPECT_EQ(spy.count(), 1);
    stash.setFreeSlots(12);
    EXPECT_FALSE(stash.hasUnlimitedSize());
    EXPECT_EQ(spy.count(), 2);
}

TEST(DepotSearchDetailList, SetAndClear)
{
    const TContainerObjects objects;
    TDepotSearchDetailListStorage list;
    QSignalSpy changed(&list, &TDepotSearchDetailListStorage::detailListChanged);
    // The spy stays on the storage object held at this moment. The second notice after clear()
    // arrives only if the list empties this object instead of putting a new one in its place.
    QSignalSpy countsChanged(list.getStashCountStorage().get(), &TObjectCountStorage::objectCountsChanged);

    // The totals are given apart from the object lists: one depot object with a total of 7, and no
    // inbox object with a total of 3. Neither getter may derive its answer from the list size.
    list.setDetailList(301, {true, 2}, {objects.plain("table:bag")}, 7, {}, 3, {{{301, 0}, 4}});
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(countsChanged.count(), 1);
    EXPECT_EQ(list.getSearchedTypeID(), 301);
    EXPECT_TRUE(list.getSearchedTier().m_HasTier);
    EXPECT_EQ(list.getSearchedTier().m_Tier, 2);
    EXPECT_EQ(list.getDepotObjects().size(), 1u);
    EXPECT_EQ(list.getDepotObjectCount(), 7u);
    EXPECT_EQ(list.getInboxObjectCount(), 3u);
    EXPECT_EQ(list.getNumberOfStashCounts(), 1u);

    list.clear();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(countsChanged.count(), 2);
    EXPECT_EQ(list.getSearchedTypeID(), 0);
    EXPECT_FALSE(list.getSearchedTier().m_HasTier);
    EXPECT_TRUE(list.getDepotObjects().empty());
    EXPECT_EQ(list.getNumberOfStashCounts(), 0u);
}

TEST(ObjectInfoStorage, OneNoticePerEventLoopPass)
{
    TObjectAppearanceInstanceInfoStorage infos;
    QSignalSpy spy(&infos, &TObjectAppearanceInstanceInfoStorage::objectInfosChanged);
    // Three writes to three different keys, by two different setters, have to share a single
    // notice.
    infos.setOwnedCount(TKey::plain(100), 3);
    infos.setOwnedCount(TKey::plain(101), 4);
    infos.setName(TKey::plain(102), QStringLiteral("sword"));
    EXPECT_EQ(spy.count(), 0) << "announced from the event loop, not from the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return spy.count() > 0; }));
    // The wait above returns at the first notice, so the loop runs once more to let a surplus one
    // show up before the exact count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);

    infos.setOwnedCount(TKey::plain(100), 3);
    infos.setName(TKey::plain(102), QStringLiteral("sword"));
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1) << "setting equal values starts nothing";
}

TEST(ObjectInfoStorage, KeysCountsAndReset)
{
    TObjectAppearanceInstanceInfoStorage infos;
    // The write uses a cumulative key with count 5 and the reads use a plain key and count 99, yet
    // all three reach the same entry.
    infos.setOwnedCount(TKey::cumulative(100, 5), 7);
    EXPECT_EQ(infos.getOwnedCount(TKey::plain(100)), 7) << "kind and count are no part of the key";
    EXPECT_EQ(infos.getOwnedCount(TKey::cumulative(100, 99)), 7);
    EXPECT_EQ(infos.getOwnedCount(TKey::upgradeable(100, 1)), 0) << "the tier is";
    EXPECT_EQ(infos.getOwnedCount(TKey::liquid(100, appearances::ELiquidType::WINE)), 0) << "the liquid too";

    const struct
    {
        // The input has 32 bits and the stored count 16, so larger values are held at 65535. Plain
        // truncation would turn 65536 into 0 and 70000 into 4464.
        std::uint32_t count;
        std::uint16_t stored;
    } counts[] = {{0, 0}, {1, 1}, {65535, 65535}, {65536, 65535}, {70000, 65535}, {0xFFFFFFFFu, 65535}};
    for (const auto& c : counts) {
        infos.setOwnedCount(TKey::plain(200), c.count);
        EXPECT_EQ(infos.getOwnedCount(TKey::plain(200)), c.stored) << c.count << " saturates";
    }

    // Entry 300 has a name and a count, 400 only a value, and 100 from above only a count. The
    // reset has to take the counts and leave names and values alone.
    infos.setName(TKey::plain(300), QStringLiteral("shield"));
    infos.setOwnedCount(TKey::plain(300), 2);
    infos.setValue(TKey::plain(400), 9);
    infos.resetOwnedCounts();
    EXPECT_EQ(infos.getOwnedCount(TKey::plain(300)), 0);
    EXPECT_EQ(infos.getName(TKey::plain(300)), QStringLiteral("shield")) << "a named entry stays";
    EXPECT_EQ(infos.getValue(TKey::plain(400)), 9u);
    EXPECT_EQ(infos.getName(TKey::plain(100)), QString());
    // Nothing was ever set for 999; a lookup of an unknown key gives the zero value.
    EXPECT_EQ(infos.getValue(TKey::plain(999)), 0u);
}

} // namespace
} // namespace orvan::container::test
