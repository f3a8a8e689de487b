// The races the player tracks, as the server last listed them: one list for
// the bestiary tracker and one for the bosstiary tracker. The bestiary
// tracker handler replaces a list per message; the tracker widgets and the
// bestiary and bosstiary pages read them.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orvan::cyclopedia {

struct TCreatureTrackerEntry
{
    TMonsterRaceID raceId = 0;
    QString name;
    std::uint32_t currentKills = 0;
    // The kill counts at which the three detail grades unlock; the third is
    // the complete entry.
    std::uint16_t killsForDetails1 = 0;
    std::uint16_t killsForDetails2 = 0;
    std::uint16_t killsForDetails3 = 0;
    bool fullyUnlocked = false;
    // Seconds since the Unix epoch; only bosses with a known cooldown.
    std::optional<std::uint32_t> cooldownEnd;

    // The cooldown is left out: it comes from the boss tracker, not from the
    // tracker list, so a list that only repeats itself changes no row.
    bool operator==(const TCreatureTrackerEntry& o) const;
    bool operator!=(const TCreatureTrackerEntry& o) const { return !(*this == o); }

    // An entry from the wire's numbers: the race id keeps its low bits, the
    // thresholds stop at 65,535 so a large one never reads as a small one.
    static TCreatureTrackerEntry fromWire(std::uint32_t raceId, QString name, std::uint32_t currentKills,
                                          std::uint32_t killsForDetails1, std::uint32_t killsForDetails2,
                                          std::uint32_t killsForDetails3, bool fullyUnlocked);
};

class TCreatureTrackerStorage : public QObject
{
    Q_OBJECT

public:
    // The bosstiary offers tracking while fewer bosses are tracked.
    static constexpr std::size_t kMaxTrackedBosses = 50;

    explicit TCreatureTrackerStorage(QObject* pParent = nullptr);

    // Each replaces its own list and announces it with both of its signals,
    // also when nothing changed; the other list stays.
    void setTrackedMonsters(std::vector<TCreatureTrackerEntry> entries);
    void setTrackedBosses(std::vector<TCreatureTrackerEntry> entries);

    const std::vector<TCreatureTrackerEntry>& trackedMonsters() const { return m_TrackedMonsters; }
    const std::vector<TCreatureTrackerEntry>& trackedBosses() const { return m_TrackedBosses; }
    bool canTrackMoreBosses() const { return m_TrackedBosses.size() < kMaxTrackedBosses; }

signals:
    void trackedMonstersChanged();
    void canTrackMoreMonstersChanged();
    void trackedBossesChanged();
    void canTrackMoreBossesChanged();

private:
    std::vector<TCreatureTrackerEntry> m_TrackedMonsters;
    std::vector<TCreatureTrackerEntry> m_TrackedBosses;
};

} // namespace orvan::cyclopedia
