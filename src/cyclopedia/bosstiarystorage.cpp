/*
 * Holds the bosstiary's tables, boss list, slots and filter and signals their changes. Setters
 * store before they emit, so a listener reads the new state. The stored list is always complete
 * and sorted; filteredEntries applies the filter anew on every call.
 */
#include "cyclopedia/bosstiarystorage.h"

#include <algorithm>

namespace orvan::bossbestiary {

TBosstiaryStorage::TBosstiaryStorage(QObject* pParent)
    : QObject(pParent)
{
}

void TBosstiaryStorage::setUnlockKillRequirements(const TBossGradeTable& table)
{
    // The filtered list depends on this table too, yet bosstiaryEntriesChanged is not emitted
    // here.
    if (table == m_UnlockKills)
        return;
    m_UnlockKills = table;
    emit unlockKillRequirementsChanged();
}

void TBosstiaryStorage::setBossPointsGranted(const TBossGradeTable& table)
{
    if (table == m_BossPoints)
        return;
    m_BossPoints = table;
    emit bossPointsGrantedChanged();
}

void TBosstiaryStorage::setBosstiaryEntries(std::vector<TBosstiaryEntry> entries)
{
    // Sorting once here lets filteredEntries keep the order by simply walking the list.
    std::sort(entries.begin(), entries.end(), &bosstiaryEntryLess);
    m_Entries = std::move(entries);
    emit bosstiaryEntriesChanged();
}

void TBosstiaryStorage::setBossSlotsMessageData(TBossSlotsMessageData data)
{
    if (data == m_BossSlots)
        return;
    m_BossSlots = std::move(data);
    emit bossSlotsMessageData();
}

void TBosstiaryStorage::setFilter(const TBosstiaryFilter& filter)
{
    if (filter == m_Filter)
        return;
    m_Filter = filter;
    emit bosstiaryEntriesChanged();
}

// Grade tables and boss slots stay.
void TBosstiaryStorage::clearEntriesAndFilter()
{
    m_Entries.clear();
    m_Filter = TBosstiaryFilter();
}

std::vector<TBosstiaryEntry> TBosstiaryStorage::filteredEntries() const
{
    std::vector<TBosstiaryEntry> result;
    for (const auto& entry : m_Entries)
        if (bosstiaryFilterAccepts(m_Filter, entry, m_UnlockKills))
            result.push_back(entry);
    return result;
}

} // namespace orvan::bossbestiary
