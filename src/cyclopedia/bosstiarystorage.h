// The bosstiary of a game session: the grade tables of the static data, the
// character's kills per boss (kept in the list's order), the filter the boss
// list shows through, and the boss slots. The boss bestiary handler writes
// the data, the bosstiary page the filter.
#pragma once

#include "cyclopedia/bosstiarytypes.h"

#include <QObject>

#include <vector>

namespace orvan::bossbestiary {

class TBosstiaryStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBosstiaryStorage(QObject* pParent = nullptr);

    // Each announces only a change of any of its nine numbers.
    void setUnlockKillRequirements(const TBossGradeTable& table);
    void setBossPointsGranted(const TBossGradeTable& table);
    // Replaces and sorts the list; announces it always.
    void setBosstiaryEntries(std::vector<TBosstiaryEntry> entries);
    // Announces only a record that differs from the stored one.
    void setBossSlotsMessageData(TBossSlotsMessageData data);
    // Announces a different filter through bosstiaryEntriesChanged, since the
    // list the page shows changes with it.
    void setFilter(const TBosstiaryFilter& filter);
    // What hiding the page drops: the list and the filter, both silently.
    void clearEntriesAndFilter();

    const TBossGradeTable& unlockKillRequirements() const { return m_UnlockKills; }
    const TBossGradeTable& bossPointsGranted() const { return m_BossPoints; }
    const std::vector<TBosstiaryEntry>& entries() const { return m_Entries; }
    const TBossSlotsMessageData& bossSlots() const { return m_BossSlots; }
    const TBosstiaryFilter& filter() const { return m_Filter; }
    // The entries the filter accepts, in the list's order.
    std::vector<TBosstiaryEntry> filteredEntries() const;

signals:
    void unlockKillRequirementsChanged();
    void bossPointsGrantedChanged();
    void bosstiaryEntriesChanged();
    void bossSlotsMessageData();

private:
    TBossGradeTable m_UnlockKills{};
    TBossGradeTable m_BossPoints{};
    std::vector<TBosstiaryEntry> m_Entries;
    TBossSlotsMessageData m_BossSlots;
    TBosstiaryFilter m_Filter;
};

} // namespace orvan::bossbestiary
