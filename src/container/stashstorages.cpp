/*
 * Holds the state behind the stash and depot search views: free stash slots, the result of one
 * depot search, and owned count, name, value and weight by object key. The first two signal
 * directly from their setters. The third gathers changes through a zero-interval timer, so it
 * needs a running event loop before its listeners hear of them.
 */
#include "container/stashstorages.h"

#include <algorithm>

namespace orvan::container {

TStashStorage::TStashStorage() = default;

TStashStorage::~TStashStorage() = default;

void TStashStorage::setFreeSlots(std::uint16_t freeSlots)
{
    if (freeSlots == m_FreeSlots)
        return;
    m_FreeSlots = freeSlots;
    emit remainingDepotStashSlotsChanged();
}

std::uint16_t TStashStorage::getFreeSlots() const
{
    return m_FreeSlots;
}

bool TStashStorage::hasUnlimitedSize() const
{
    // Unlimited size is a special value of the free-slot number and not a separate flag, so
    // remainingDepotStashSlotsChanged covers changes of both.
    return m_FreeSlots == unlimitedSlots;
}

// The count storage is created once and later only refilled or emptied. Whoever holds the pointer
// from getStashCountStorage therefore follows every later search without fetching it again.
TDepotSearchDetailListStorage::TDepotSearchDetailListStorage()
    : m_pStashCounts(std::make_shared<TObjectCountStorage>())
{
}

TDepotSearchDetailListStorage::~TDepotSearchDetailListStorage() = default;

void TDepotSearchDetailListStorage::clear()
{
    m_SearchedTypeId = 0;
    m_SearchedTier = {};
    m_DepotObjects.clear();
    m_DepotObjectCount = 0;
    m_InboxObjects.clear();
    m_InboxObjectCount = 0;
    // The storage sends its own objectCountsChanged here if it held anything, before
    // detailListChanged. It comes last so that a listener to either signal already finds the other
    // fields reset.
    m_pStashCounts->clearObjectCounts();
    emit detailListChanged();
}

// Replaces the whole result in one go. The two object counts are taken as given and not compared
// with the lengths of the lists. Unlike the count storage, this signals even when the new result
// equals the old one.
void TDepotSearchDetailListStorage::setDetailList(std::uint16_t typeId, TSearchedTier tier, TObjects depotObjects,
                                                  std::uint32_t depotObjectCount, TObjects inboxObjects,
                                                  std::uint32_t inboxObjectCount, const TObjectCountMap& stashCounts)
{
    m_SearchedTypeId = typeId;
    m_SearchedTier = tier;
    m_DepotObjects = std::move(depotObjects);
    m_DepotObjectCount = depotObjectCount;
    m_InboxObjects = std::move(inboxObjects);
    m_InboxObjectCount = inboxObjectCount;
    m_pStashCounts->setObjectCounts(stashCounts);
    emit detailListChanged();
}

std::uint16_t TDepotSearchDetailListStorage::getSearchedTypeID() const
{
    return m_SearchedTypeId;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::getDepotObjects() const
{
    return m_DepotObjects;
}

std::uint32_t TDepotSearchDetailListStorage::getDepotObjectCount() const
{
    return m_DepotObjectCount;
}

TDepotSearchDetailListStorage::TObjects TDepotSearchDetailListStorage::getInboxObjects() const
{
    return m_InboxObjects;
}

std::uint32_t TDepotSearchDetailListStorage::getInboxObjectCount() const
{
    return m_InboxObjectCount;
}

const TObjectCountMap& TDepotSearchDetailListStorage::getStashCounts() const
{
    return m_pStashCounts->getObjectCounts();
}

std::shared_ptr<TObjectCountStorage> TDepotSearchDetailListStorage::getStashCountStorage() const
{
    return m_pStashCounts;
}

std::size_t TDepotSearchDetailListStorage::getNumberOfStashCounts() const
{
    // Counts the table's entries, not the objects: 500 pieces of a type without tier and 2 of the
    // same type with tier 1 give 2.
    return m_pStashCounts->getObjectCounts().size();
}

TSearchedTier TDepotSearchDetailListStorage::getSearchedTier() const
{
    return m_SearchedTier;
}

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage()
{
    // With a single shot at interval 0, the signal goes out once control is back in the event
    // loop. A run of setter calls before that ends in one objectInfosChanged and not one for each
    // call.
    m_Timer.setSingleShot(true);
    m_Timer.setInterval(0);
    connect(&m_Timer, &QTimer::timeout, this, &TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged);
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

void TObjectAppearanceInstanceInfoStorage::resetOwnedCounts()
{
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        it->second.m_OwnedCount = 0;
        // An entry goes only when name, value and weight are empty too; otherwise these details
        // would be lost with the count. Continuing from the iterator that erase returns is needed,
        // as the erased one is no longer valid.
        if (it->second.m_Name.isEmpty() && it->second.m_Value == 0 && it->second.m_Weight == 0)
            it = m_Entries.erase(it);
        else
            ++it;
    }
}

void TObjectAppearanceInstanceInfoStorage::setOwnedCount(const TKey& key, std::uint32_t count)
{
    // Limits before narrowing: 70,000 is kept as 65,535, while a bare cast would leave 4,464. The
    // comparison below uses the limited number, so a change from 70,000 to 80,000 signals nothing.
    const auto narrowed = static_cast<std::uint16_t>(std::min<std::uint32_t>(count, 65535));
    TEntry& entry = m_Entries[key];
    if (entry.m_OwnedCount == narrowed)
        return;
    entry.m_OwnedCount = narrowed;
    m_Timer.start();
}

std::uint16_t TObjectAppearanceInstanceInfoStorage::getOwnedCount(const TKey& key) const
{
    const TEntry* pEntry = find(key);
    return pEntry ? pEntry->m_OwnedCount : 0;
}

void TObjectAppearanceInstanceInfoStorage::setName(const TKey& key, const QString& name)
{
    // Adds an entry for an unknown key, and it stays even when the comparison then returns early.
    // The other setters do the same.
    TEntry& entry = m_Entries[key];
    if (entry.m_Name == name)
        return;
    entry.m_Name = name;
    m_Timer.start();
}

QString TObjectAppearanceInstanceInfoStorage::getName(const TKey& key) const
{
    const TEntry* pEntry = find(key);
    return pEntry ? pEntry->m_Name : QString();
}

void TObjectAppearanceInstanceInfoStorage::setValue(const TKey& key, std::uint32_t value)
{
    TEntry& entry = m_Entries[key];
    if (entry.m_Value == value)
        return;
    entry.m_Value = value;
    m_Timer.start();
}

std::uint32_t TObjectAppearanceInstanceInfoStorage::getValue(const TKey& key) const
{
    const TEntry* pEntry = find(key);
    return pEntry ? pEntry->m_Value : 0;
}

void TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged()
{
    // The signal names no key, so listeners have to read again whatever they show.
    emit objectInfosChanged();
}

void TObjectAppearanceInstanceInfoStorage::setWeight(const TKey& key, std::uint32_t weight)
{
    TEntry& entry = m_Entries[key];
    if (entry.m_Weight == weight)
        return;
    entry.m_Weight = weight;
    m_Timer.start();
}

std::uint32_t TObjectAppearanceInstanceInfoStorage::getWeight(const TKey& key) const
{
    const TEntry* pEntry = find(key);
    return pEntry ? pEntry->m_Weight : 0;
}

// Lets the getters look up a key without adding it. The pointer leads into the table and is for
// immediate use, since resetOwnedCounts may erase the entry.
const TObjectAppearanceInstanceInfoStorage::TEntry* TObjectAppearanceInstanceInfoStorage::find(const TKey& key) const
{
    const auto it = m_Entries.find(key);
    return it == m_Entries.end() ? nullptr : &it->second;
}

} // namespace orvan::container
