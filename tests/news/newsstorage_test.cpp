/*
 * Pins down the rules by which the news storage combines server pages, the data from disk and the
 * account flags, and how it answers questions about the result. The tests build small pages, merge
 * them and then watch the change signal or look entries up. The order of the merges matters, since
 * edit date, category counts and flags decide whether earlier contents stay. Entries are shared
 * pointers, so a test can keep hold of a stored object and change its read state directly.
 */
#include "news/newsstorage.h"

#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace orvan::news;

namespace {

// The default publish date lies well after the epoch, because a date of 0 is a special case when
// the storage chooses a category.
std::shared_ptr<TNewsEntry> entry(TNewsEntryID id, ENewsCategory category, quint32 index = 0,
                                  qint64 publishSeconds = 1767225600, ENewsType type = ENewsType::Regular,
                                  qint32 campaign = 0)
{
    return std::make_shared<TNewsEntry>(id, index, category, type, QStringLiteral("h%1").arg(id), QString(),
                                        QDateTime::fromSecsSinceEpoch(publishSeconds, Qt::UTC), campaign);
}

// Fields not named here keep their defaults. An edit date of 0 equals that of a fresh storage, so
// merging such a page first does not count as an edit.
std::shared_ptr<TNewsData> page(qint32 editDate, std::map<ENewsCategory, int> counts,
                                std::vector<std::shared_ptr<TNewsEntry>> entries)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = editDate;
    pData->categoryCounts = std::move(counts);
    pData->entries = std::move(entries);
    return pData;
}

} // namespace

class NewsStorageTest : public ::testing::Test
{
protected:
    // The clock must be declared before the storage: members are initialised in this order, and
    // the storage takes the clock in its initialiser.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::atSeconds(1767300000);
    TNewsStorage m_Storage{m_pClock};
};

TEST_F(NewsStorageTest, ANewEditDateEmptiesEntriesAndCountsButKeepsKnownDates)
{
    m_Storage.mergeServerNewsData(page(1, {{ENewsCategory::Support, 2}}, {entry(1, ENewsCategory::Support)}));
    // The edit date goes from 1 to 2, which drops entry 1 and also the Support count, though this
    // page does not mention Support. The publish date of entry 1 stays known, so a later page can
    // still be compared with it.
    m_Storage.mergeServerNewsData(page(2, {{ENewsCategory::GameContents, 1}}, {entry(5, ENewsCategory::GameContents)}));
    EXPECT_EQ(m_Storage.entryById(1), nullptr);
    EXPECT_NE(m_Storage.entryById(5), nullptr);
    EXPECT_EQ(m_Storage.categoryCount(ENewsCategory::Support), 0);
    EXPECT_EQ(m_Storage.knownPublishDates().count(1), 1u);
    EXPECT_EQ(m_Storage.maxEditDate(), 2);
}

TEST_F(NewsStorageTest, WhatCountsAsAChangeOfTheServerMerge)
{
    QSignalSpy changed(&m_Storage, &TNewsStorage::contentsChanged);
    m_Storage.mergeServerNewsData(page(0, {}, {entry(1, ENewsCategory::Support)}));
    EXPECT_EQ(changed.count(), 0) << "only new entries, same counts and edit date";
    // The entry has the same id and the same values but is another object, and that alone counts
    // as a replacement.
    m_Storage.mergeServerNewsData(page(0, {}, {entry(1, ENewsCategory::Support)}));
    EXPECT_EQ(changed.count(), 1) << "a replaced entry";
    m_Storage.mergeServerNewsData(page(7, {}, {}));
    EXPECT_EQ(changed.count(), 2) << "a new edit date";
}

TEST_F(NewsStorageTest, ACountFrom12To13DropsThatCategorysEntriesOnly)
{
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    // Gives ids 100 to 111 at indexes 0 to 11, which fills the category up to its count of 12.
    for (quint32 i = 0; i < 12; ++i)
        entries.push_back(entry(100 + i, ENewsCategory::GameContents, i));
    entries.push_back(entry(200, ENewsCategory::Support));
    m_Storage.mergeServerNewsData(page(1, {{ENewsCategory::GameContents, 12}, {ENewsCategory::Support, 1}}, entries));
    QSignalSpy changed(&m_Storage, &TNewsStorage::contentsChanged);
    // The edit date stays at 1, so only the count can cause the drop. 13 differs from 12 and
    // empties GameContents; Support stays at 1 and keeps entry 200.
    m_Storage.mergeServerNewsData(page(1, {{ENewsCategory::GameContents, 13}, {ENewsCategory::Support, 1}}, {}));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(m_Storage.entriesInIndexRange(ENewsCategory::GameContents, 0, 13).isEmpty());
    EXPECT_EQ(m_Storage.categoryCount(ENewsCategory::GameContents), 13);
    EXPECT_NE(m_Storage.entryById(200), nullptr);
    // Setting the count that is already stored reports no change.
    EXPECT_FALSE(m_Storage.setCategoryCount(ENewsCategory::GameContents, 13));
}

TEST_F(NewsStorageTest, DiskDataThatDoesNotFitChangesNothing)
{
    struct TCase
    {
        const char* name;
        std::function<void(TNewsStorage&)> before;
        std::shared_ptr<TNewsData> disk;
    };
    // Each case first brings a fresh storage into a state the disk data contradicts: edit date 9
    // against 8, a Support count of 4 against 5, or a first account flag that differs from the
    // default in the page. Entry 1 is the marker that must not arrive.
    const TCase cases[] = {
        {"lower edit date", [](TNewsStorage& s) { s.mergeServerNewsData(page(9, {}, {})); },
         page(8, {}, {entry(1, ENewsCategory::Support)})},
        {"differing non-zero count",
         [](TNewsStorage& s) {
             s.mergeServerNewsData(page(0, {{ENewsCategory::Support, 4}}, {}));
         },
         page(0, {{ENewsCategory::Support, 5}}, {entry(1, ENewsCategory::Support)})},
        {"other account flags after the login", [](TNewsStorage& s) { s.setAccountFlags(true, false); },
         page(0, {}, {entry(1, ENewsCategory::Support)})},
    };
    for (const auto& c : cases) {
        TNewsStorage storage(m_pClock);
        c.before(storage);
        // The spy starts after the preparation, so signals caused by that step are not counted.
        QSignalSpy changed(&storage, &TNewsStorage::contentsChanged);
        storage.mergeDiskNewsData(c.disk);
        EXPECT_EQ(storage.entryById(1), nullptr) << c.name;
        EXPECT_EQ(changed.count(), 0) << c.name;
    }
}

// Entry 3 is already stored as unread and entry 4 comes only from the file. After the merge both
// are read, and the storage keeps its own object for id 3, so holders of that pointer see the new
// state.
TEST_F(NewsStorageTest, EveryEntryOfTheFileCountsAsRead)
{
    auto pUnread = entry(3, ENewsCategory::Support);
    m_Storage.mergeServerNewsData(page(0, {}, {pUnread}));
    auto pDisk = page(0, {}, {entry(3, ENewsCategory::Support), entry(4, ENewsCategory::UsefulInfo)});
    pDisk->idOfNewestReadEntry = 4;
    pDisk->isReturner = true;
    m_Storage.mergeDiskNewsData(pDisk);
    EXPECT_TRUE(pUnread->isRead()) << "the stored object is the one marked";
    EXPECT_EQ(m_Storage.entryById(3), pUnread);
    EXPECT_TRUE(m_Storage.entryById(4)->isRead());
    EXPECT_EQ(m_Storage.newestReadId(), 4u);
    // No login has set the flags here, so the disk data supplies them.
    EXPECT_TRUE(m_Storage.accountFlagsKnown());
    EXPECT_TRUE(m_Storage.isReturner());
}

TEST_F(NewsStorageTest, ChangedAccountFlagsDropTheNewsOnceKnown)
{
    m_Storage.mergeServerNewsData(page(0, {{ENewsCategory::Support, 1}}, {entry(1, ENewsCategory::Support)}));
    QSignalSpy changed(&m_Storage, &TNewsStorage::contentsChanged);
    // The first call only makes the flags known and the second repeats them, so the entry merged
    // before stays and no signal is sent.
    m_Storage.setAccountFlags(true, true);
    m_Storage.setAccountFlags(true, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(m_Storage.hasEntries());
    // Now a known flag changes, from true to false. Entries and counts both go, with a single
    // signal.
    m_Storage.setAccountFlags(false, true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FALSE(m_Storage.hasEntries());
    EXPECT_EQ(m_Storage.categoryCount(ENewsCategory::Support), 0);
}

TEST_F(NewsStorageTest, ReturnerEntriesFollowShowRewardNews)
{
    m_Storage.mergeServerNewsData(page(0, {},
                                       {entry(3, ENewsCategory::Support, 0, 1, ENewsType::Returner, 5),
                                        entry(7, ENewsCategory::Support, 1, 1, ENewsType::Returner, 0),
                                        entry(9, ENewsCategory::Support, 2, 1, ENewsType::Tutorial)}));
    m_Storage.setAccountFlags(false, false);
    // With the second flag false the returner entry with campaign 0 is chosen, which is 7; with
    // the flag true it is the one with a non-zero campaign, which is 3.
    EXPECT_EQ(m_Storage.findEntryOfType(ENewsType::Returner)->id(), 7u);
    m_Storage.setAccountFlags(false, true);
    // The flags changed after they were known: the news are gone.
    EXPECT_EQ(m_Storage.findEntryOfType(ENewsType::Returner), nullptr);
    // A fresh storage gets its flags before the merge, since changing known flags afterwards would
    // drop the entries again.
    TNewsStorage rewards(m_pClock);
    rewards.setAccountFlags(false, true);
    rewards.mergeServerNewsData(page(0, {},
                                     {entry(3, ENewsCategory::Support, 0, 1, ENewsType::Returner, 5),
                                      entry(7, ENewsCategory::Support, 1, 1, ENewsType::Returner, 0)}));
    EXPECT_EQ(rewards.findEntryOfType(ENewsType::Returner)->id(), 3u);
    // A type with no entry gives null; no entry of another type stands in.
    EXPECT_EQ(rewards.findEntryOfType(ENewsType::NewCustomer), nullptr);

    // When no returner entry fits the flag, the last one met stands in.
    TNewsStorage noneFits(m_pClock);
    noneFits.setAccountFlags(false, true);
    noneFits.mergeServerNewsData(page(0, {},
                                      {entry(4, ENewsCategory::Support, 0, 1, ENewsType::Returner, 0),
                                       entry(6, ENewsCategory::Support, 1, 1, ENewsType::Returner, 0)}));
    // Both entries have campaign 0 and the flag asks for a non-zero one. Entry 6 follows entry 4,
    // so it is the last one met.
    EXPECT_EQ(noneFits.findEntryOfType(ENewsType::Returner)->id(), 6u);
}

TEST_F(NewsStorageTest, TheNewestUnreadEntryChoosesTheCategory)
{
    // An empty storage answers with GameContents.
    EXPECT_EQ(m_Storage.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::GameContents);
    auto pOld = entry(1, ENewsCategory::MajorUpdates, 0, 1000);
    auto pNew = entry(2, ENewsCategory::Support, 0, 2000);
    m_Storage.mergeServerNewsData(page(0, {}, {pOld, pNew}));
    pNew->setIsRead(true);
    // Entry 2 is newer but read, so the older unread entry 1 decides.
    EXPECT_EQ(m_Storage.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::MajorUpdates);
    pOld->setIsRead(true);
    // With nothing unread left, the newest entry of all decides, which is entry 2 with date 2000.
    EXPECT_EQ(m_Storage.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::Support);
    m_Storage.mergeServerNewsData(page(0, {}, {entry(3, ENewsCategory::UsefulInfo, 0, 0)}));
    // The answer is neither UsefulInfo, the category of the epoch entry, nor Support, that of the
    // newest read one, but the same default an empty storage gives.
    EXPECT_EQ(m_Storage.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::GameContents)
        << "an unread entry at the epoch counts for nothing but still wins over read ones";

    // Two newest entries of the same date: the lower id decides, read or not.
    TNewsStorage ties(m_pClock);
    auto pLow = entry(5, ENewsCategory::ClientFeatures, 0, 3000);
    auto pHigh = entry(8, ENewsCategory::Support, 0, 3000);
    // The higher id is put in first, so a result that followed the order of arrival would fail
    // here.
    ties.mergeServerNewsData(page(0, {}, {pHigh, pLow}));
    EXPECT_EQ(ties.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::ClientFeatures) << "unread";
    pLow->setIsRead(true);
    pHigh->setIsRead(true);
    EXPECT_EQ(ties.categoryOfNewestUnreadOrNewestEntry(), ENewsCategory::ClientFeatures) << "read";
}

TEST_F(NewsStorageTest, IndexWindowsMarkingAndTheSnapshot)
{
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    // Ids fall from 30 to 6 while indexes rise from 0 to 24, so ordering by id and ordering by
    // index give opposite results.
    for (quint32 i = 0; i < 25; ++i)
        entries.push_back(entry(30 - i, ENewsCategory::GameContents, i));
    m_Storage.mergeServerNewsData(page(4, {{ENewsCategory::GameContents, 25}}, entries));
    // The arguments are a start and a length. Indexes 20 to 29 are asked for and only 20 to 24
    // exist, which are the ids 10 down to 6; the window comes back with 6 in front.
    const auto window = m_Storage.entriesInIndexRange(ENewsCategory::GameContents, 20, 10);
    ASSERT_EQ(window.size(), 5);
    EXPECT_EQ(window.front()->id(), 6u) << "ascending id order";
    m_Storage.markAllEntriesRead();
    // The newest read id is the highest id, although that entry has the lowest index.
    EXPECT_EQ(m_Storage.newestReadId(), 30u);
    QSignalSpy saving(&m_Storage, &TNewsStorage::startSavingNewsDataToDisk);
    m_Storage.saveToDisk();
    ASSERT_EQ(saving.count(), 1);
    const auto pData = saving.at(0).at(0).value<std::shared_ptr<TNewsData>>();
    ASSERT_EQ(pData->entries.size(), 25u);
    EXPECT_EQ(pData->entries.front()->id(), 6u);
    // The snapshot shares its entries with the storage, so a later change to an entry shows in
    // both.
    EXPECT_EQ(pData->entries.front(), m_Storage.entryById(6)) << "the same objects, not copies";
    EXPECT_EQ(pData->idOfNewestReadEntry, 30);
    EXPECT_EQ(pData->maxEditDate, 4);
}
