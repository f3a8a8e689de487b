// The bosses the character tracks with their cooldowns, in the server's
// order. The boss bestiary handler writes the list; the boss tracker widget
// and the hunting widgets read it.
#pragma once

#include "cyclopedia/monsterrace.h"
#include "protocol/converters/outfitconverter.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace orvan::bossbestiary {

using cyclopedia::TMonsterRaceID;

struct TBossTrackingEntry
{
    TMonsterRaceID raceId = 0;
    // Capitalised; empty for a boss the static data lacks.
    QString name;
    // The boss's look as a plain value: the widgets make their own outfit
    // objects from it, so a row never shares one with the storage.
    protocol::TClientOutfit outfit;
    // Seconds on the session clock's time base (since the Unix epoch).
    std::uint32_t cooldownEnd = 0;

    bool operator==(const TBossTrackingEntry& o) const
    {
        return raceId == o.raceId && name == o.name && outfit == o.outfit && cooldownEnd == o.cooldownEnd;
    }
    bool operator!=(const TBossTrackingEntry& o) const { return !(*this == o); }
};

class TBossTrackerStorage : public QObject
{
    Q_OBJECT

public:
    explicit TBossTrackerStorage(QObject* pParent = nullptr);

    // A list equal to the stored one is dropped without a signal.
    void setBossEntries(std::vector<TBossTrackingEntry> entries);
    const std::vector<TBossTrackingEntry>& bossEntries() const { return m_Entries; }

signals:
    void bossEntriesChanged();

private:
    std::vector<TBossTrackingEntry> m_Entries;
};

} // namespace orvan::bossbestiary
