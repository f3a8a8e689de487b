/*
 * Keeps the news entries by id and decides what a server page or the disk cache may change in
 * them. The server wins: a different edit date discards everything held, while disk data is taken
 * only if it agrees with the counts, edit date and account flags already known. Both merges
 * announce changes through contentsChanged, and saveToDisk packs the state into a snapshot for a
 * signal. The maps have no lock, so calls must come from one thread.
 */
#include "news/newsstorage.h"

#include "shared/clock/clockservice.h"

#include <algorithm>

namespace orvan::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    registerNewsMetaTypes();
}

TNewsStorage::~TNewsStorage() = default;

void TNewsStorage::clearContents()
{
    // Only counts and entries go; known publish dates, the newest read id and the account flags
    // survive.
    m_CategoryCounts.clear();
    m_Entries.clear();
}

int TNewsStorage::categoryCount(ENewsCategory category) const
{
    const auto it = m_CategoryCounts.find(category);
    return it == m_CategoryCounts.end() ? 0 : it->second;
}

bool TNewsStorage::setCategoryCount(ENewsCategory category, int count)
{
    // An unknown category counts as 0, so setting 0 for it changes nothing and stores nothing.
    if (categoryCount(category) == count)
        return false;
    m_CategoryCounts[category] = count;
    bool removed = false;
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (it->second->category() == category) {
            // erase returns the next iterator, which replaces the increment.
            it = m_Entries.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed;
}

void TNewsStorage::mergeServerNewsData(std::shared_ptr<TNewsData> pData)
{
    if (!pData)
        return;
    bool changed = pData->maxEditDate != m_MaxEditDate;
    if (changed)
        clearContents();
    m_MaxEditDate = pData->maxEditDate;
    m_LastUpdateTime = pData->lastUpdateTime;
    // Counts come before entries: a changed count erases its category, which would otherwise throw
    // away the entries of this very page.
    for (const auto& [category, count] : pData->categoryCounts) {
        if (count != categoryCount(category))
            changed |= setCategoryCount(category, count);
    }
    for (const auto& pEntry : pData->entries) {
        // Only an id already held marks a change here, so a page of new ids with the same counts
        // and edit date is stored without contentsChanged.
        changed |= m_Entries.count(pEntry->id()) > 0;
        m_Entries[pEntry->id()] = pEntry;
        m_KnownPublishDates[pEntry->id()] = pEntry->displayFrom();
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::mergeDiskNewsData(std::shared_ptr<TNewsData> pData)
{
    if (!pData)
        return;
    for (const auto& [category, count] : pData->categoryCounts) {
        // Any conflict rejects the whole cache before a member is touched: with 12 stored and 10
        // on disk nothing is merged, while a stored 0 accepts any count.
        const int stored = categoryCount(category);
        if (stored != 0 && stored != count)
            return;
    }
    // Compared as unsigned, so a negative edit date ranks above every positive one; equal dates
    // pass.
    if (static_cast<quint32>(m_MaxEditDate) > static_cast<quint32>(pData->maxEditDate))
        return;
    if (m_bAccountFlagsKnown && (m_bIsReturner != pData->isReturner || m_bShowRewardNews != pData->showRewardNews))
        return;
    m_bIsReturner = pData->isReturner;
    m_bShowRewardNews = pData->showRewardNews;
    m_bAccountFlagsKnown = true;
    m_MaxEditDate = pData->maxEditDate;
    m_NewestReadId = std::max(m_NewestReadId, static_cast<quint32>(pData->idOfNewestReadEntry));
    m_LastUpdateTime = pData->lastUpdateTime;
    bool changed = false;
    for (const auto& [category, count] : pData->categoryCounts) {
        if (count != categoryCount(category))
            changed |= setCategoryCount(category, count);
    }
    for (const auto& pEntry : pData->entries) {
        // An entry already held is kept over the disk copy, but its presence in the cache still
        // marks it read below.
        auto it = m_Entries.find(pEntry->id());
        if (it == m_Entries.end()) {
            it = m_Entries.emplace(pEntry->id(), pEntry).first;
            m_KnownPublishDates[pEntry->id()] = pEntry->displayFrom();
            changed = true;
        }
        if (!it->second->isRead()) {
            it->second->setIsRead(true);
            changed = true;
        }
    }
    if (changed)
        emit contentsChanged();
}

void TNewsStorage::setAccountFlags(bool isReturner, bool showRewardNews)
{
    const bool same = isReturner == m_bIsReturner && showRewardNews == m_bShowRewardNews;
    const bool wasKnown = m_bAccountFlagsKnown;
    m_bIsReturner = isReturner;
    m_bShowRewardNews = showRewardNews;
    m_bAccountFlagsKnown = true;
    // The first flags only fill in the unknown state and keep the entries; a later change drops
    // them, as they were collected under other flags.
    if (!wasKnown || same)
        return;
    clearContents();
    emit contentsChanged();
}

QList<std::shared_ptr<TNewsEntry>> TNewsStorage::entriesInIndexRange(ENewsCategory category, quint32 first,
                                                                     quint32 count) const
{
    QList<std::shared_ptr<TNewsEntry>> result;
    for (const auto& [id, pEntry] : m_Entries) {
        // Unsigned, as the server numbers them: the window may wrap.
        if (pEntry->category() == category && pEntry->index() - first < count)
            result.append(pEntry);
    }
    return result;
}

std::shared_ptr<TNewsEntry> TNewsStorage::findEntryOfType(ENewsType type) const
{
    std::shared_ptr<TNewsEntry> lastReturner;
    for (const auto& [id, pEntry] : m_Entries) {
        if (pEntry->type() != type)
            continue;
        if (type != ENewsType::Returner)
            return pEntry;
        // With reward news on, a returner entry with a nonzero campaign id is wanted, with it off
        // one with id 0. If none fits, the returner entry with the highest id is returned.
        if ((pEntry->campaignId() != 0) == m_bShowRewardNews)
            return pEntry;
        lastReturner = pEntry;
    }
    return lastReturner;
}

std::shared_ptr<TNewsEntry> TNewsStorage::entryById(TNewsEntryID id) const
{
    const auto it = m_Entries.find(id);
    return it == m_Entries.end() ? nullptr : it->second;
}

ENewsCategory TNewsStorage::categoryOfNewestUnreadOrNewestEntry() const
{
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    std::shared_ptr<TNewsEntry> newest;
    std::shared_ptr<TNewsEntry> newestUnread;
    bool anyUnread = false;
    for (const auto& [id, pEntry] : m_Entries) {
        const QDateTime date = pEntry->displayFrom();
        // Entries dated at or before the epoch, or without a valid date, cannot become the newest.
        if (date > epoch && (!newest || date > newest->displayFrom()))
            newest = pEntry;
        if (!pEntry->isRead()) {
            anyUnread = true;
            if (date > epoch && (!newestUnread || date > newestUnread->displayFrom()))
                newestUnread = pEntry;
        }
    }
    // Unread entries take precedence even when none has a usable date; the answer is then
    // GameContents, not the category of the newest read entry.
    if (anyUnread)
        return newestUnread ? newestUnread->category() : ENewsCategory::GameContents;
    return newest ? newest->category() : ENewsCategory::GameContents;
}

void TNewsStorage::markAllEntriesRead()
{
    for (const auto& [id, pEntry] : m_Entries) {
        if (!pEntry->isRead())
            pEntry->setIsRead(true);
        // Raised for entries that were already read too, and never lowered.
        m_NewestReadId = std::max(m_NewestReadId, id);
    }
}

void TNewsStorage::saveToDisk()
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = m_MaxEditDate;
    // The cast keeps the bits, and mergeDiskNewsData casts back, so ids above 2147483647 survive
    // between these two.
    pData->idOfNewestReadEntry = static_cast<qint32>(m_NewestReadId);
    pData->isReturner = m_bIsReturner;
    pData->showRewardNews = m_bShowRewardNews;
    pData->categoryCounts = m_CategoryCounts;
    pData->lastUpdateTime = m_LastUpdateTime;
    // The snapshot has its own list but shares the entry objects, so a later setIsRead shows in it
    // as well.
    for (const auto& [id, pEntry] : m_Entries)
        pData->entries.push_back(pEntry);
    emit startSavingNewsDataToDisk(pData, m_pClock ? m_pClock->getCurrentDateTime() : QDateTime());
}

} // namespace orvan::news
