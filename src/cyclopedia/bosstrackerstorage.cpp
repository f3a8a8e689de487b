/*
 * Replaces the tracked bosses and then signals it; a mere change of order counts as a new list.
 */
#include "cyclopedia/bosstrackerstorage.h"

namespace orvan::bossbestiary {

TBossTrackerStorage::TBossTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

void TBossTrackerStorage::setBossEntries(std::vector<TBossTrackingEntry> entries)
{
    if (entries == m_Entries)
        return;
    m_Entries = std::move(entries);
    emit bossEntriesChanged();
}

} // namespace orvan::bossbestiary
