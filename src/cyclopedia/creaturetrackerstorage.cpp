/*
 * Builds tracker entries from wire values and holds two independent lists, one of monsters and one
 * of bosses. A setter replaces its whole list first and then emits two signals, so slots read the
 * new list.
 */
#include "cyclopedia/creaturetrackerstorage.h"

namespace orvan::cyclopedia {

bool TCreatureTrackerEntry::operator==(const TCreatureTrackerEntry& o) const
{
    return raceId == o.raceId && name == o.name && currentKills == o.currentKills &&
           killsForDetails1 == o.killsForDetails1 && killsForDetails2 == o.killsForDetails2 &&
           killsForDetails3 == o.killsForDetails3 && fullyUnlocked == o.fullyUnlocked;
}

TCreatureTrackerEntry TCreatureTrackerEntry::fromWire(std::uint32_t raceId, QString name, std::uint32_t currentKills,
                                                      std::uint32_t killsForDetails1, std::uint32_t killsForDetails2,
                                                      std::uint32_t killsForDetails3, bool fullyUnlocked)
{
    // The kill thresholds are narrowed to 16 bits through saturatingCount, while the current kills
    // keep their full 32 bits.
    TCreatureTrackerEntry entry;
    entry.raceId = raceIdFromWire(raceId);
    entry.name = std::move(name);
    entry.currentKills = currentKills;
    entry.killsForDetails1 = saturatingCount<std::uint16_t>(killsForDetails1);
    entry.killsForDetails2 = saturatingCount<std::uint16_t>(killsForDetails2);
    entry.killsForDetails3 = saturatingCount<std::uint16_t>(killsForDetails3);
    entry.fullyUnlocked = fullyUnlocked;
    return entry;
}

TCreatureTrackerStorage::TCreatureTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

void TCreatureTrackerStorage::setTrackedMonsters(std::vector<TCreatureTrackerEntry> entries)
{
    // Nothing is compared here, so an equal list is announced too. The second signal goes out on
    // every call, whether or not the number of tracked monsters changed.
    m_TrackedMonsters = std::move(entries);
    emit trackedMonstersChanged();
    emit canTrackMoreMonstersChanged();
}

void TCreatureTrackerStorage::setTrackedBosses(std::vector<TCreatureTrackerEntry> entries)
{
    m_TrackedBosses = std::move(entries);
    emit trackedBossesChanged();
    emit canTrackMoreBossesChanged();
}

} // namespace orvan::cyclopedia
