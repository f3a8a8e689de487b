/*
 * Each setter stores the data it was given before it emits, so a slot that reads back through the
 * getters sees the new state. Two containers are kept apart: an ordered race list searched
 * linearly by id, and a map keyed by race id that setBonusEffectRaces fills. findMonsterRace looks
 * in the first and findMonsterInfo in the second, so a race known to one may be absent from the
 * other.
 */
#include "cyclopedia/monsterracestorage.h"

#include <algorithm>

namespace orvan::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<TMonsterRace>();
    // Signals name the classification by its alias; queued connections and
    // spies look the type up by that name.
    qRegisterMetaType<TMonsterClassificationID>("orvan::cyclopedia::TMonsterClassificationID");
}

void TMonsterRaceStorage::setClassificationSummaries(std::vector<TMonsterClassificationSummary> summaries)
{
    if (summaries == m_Summaries)
        return;
    m_Summaries = std::move(summaries);
    emit monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setMonsterClassificationMonsters(const TMonsterClassificationID& classification,
                                                           std::vector<TMonsterRace> races)
{
    m_CurrentClassification = classification;
    m_Races = std::move(races);
    emit monsterClassificationMonstersChanged(m_CurrentClassification);
}

void TMonsterRaceStorage::setRaceDetails(TMonsterRace race)
{
    auto it = std::find_if(m_Races.begin(), m_Races.end(),
                           [&](const TMonsterRace& stored) { return stored.raceId == race.raceId; });
    // Both branches leave the iterator on the stored record; appending can reallocate the vector,
    // so insert's return value replaces the old iterator.
    if (it != m_Races.end())
        *it = std::move(race);
    else
        it = m_Races.insert(m_Races.end(), std::move(race));
    // A copy: a slot may change the list while the signal is delivered.
    const TMonsterRace announced = *it;
    emit monsterRaceDetailsChanged(announced);
}

void TMonsterRaceStorage::setBonusEffectRaces(std::vector<TMonsterRace> races)
{
    // insert_or_assign overwrites an existing entry, where insert would keep the older record.
    for (auto& race : races)
        m_FullyUnlockedRaces.insert_or_assign(race.raceId, std::move(race));
    emit fullyUnlockedMonsterRaceInformationChanged();
}

void TMonsterRaceStorage::clearRaceDetails()
{
    m_Races.clear();
    m_FullyUnlockedRaces.clear();
}

const TMonsterRace* TMonsterRaceStorage::findMonsterRace(TMonsterRaceID raceId) const
{
    auto it =
        std::find_if(m_Races.begin(), m_Races.end(), [&](const TMonsterRace& race) { return race.raceId == raceId; });
    // The pointer aims into m_Races, so it must not be kept across a call that replaces, extends
    // or clears the list.
    return it == m_Races.end() ? nullptr : &*it;
}

} // namespace orvan::cyclopedia

namespace orvan::cyclopedia {

std::shared_ptr<appearances::TAppearanceInstance> TMonsterRaceStorage::findMonsterInfo(TMonsterRaceID raceId) const
{
    const auto found = m_FullyUnlockedRaces.find(raceId);
    // The returned share keeps the picture alive after clearRaceDetails. An entry without a
    // picture gives the same empty result as a missing entry.
    return found == m_FullyUnlockedRaces.end() ? nullptr : found->second.appearance;
}

} // namespace orvan::cyclopedia
