// The session's bestiary as the server last described it: the
// classification summaries, the races of the classification open in the
// bestiary, and the races a charm concerns. The cyclopedia handler fills it
// from the bestiary replies; the bestiary and charm pages read it and follow
// its signals.
#pragma once

#include "cyclopedia/monsterrace.h"

#include <QObject>

#include <map>
#include <vector>

namespace orvan::cyclopedia {

class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    explicit TMonsterRaceStorage(QObject* pParent = nullptr);

    // Replaces the summaries and announces them, unless the new list equals
    // the stored one entry by entry (a reordering counts as a change).
    void setClassificationSummaries(std::vector<TMonsterClassificationSummary> summaries);
    // The races of one classification replace the current list; announced
    // every time, also for an identical list, since the page asked for it.
    void setMonsterClassificationMonsters(const TMonsterClassificationID& classification,
                                          std::vector<TMonsterRace> races);
    // Overwrites the first race of the same id or appends the race; always
    // announced with the stored record.
    void setRaceDetails(TMonsterRace race);
    // Each race in order replaces the entry of its id (a later one of the
    // same id wins); entries of other ids stay. Announced once.
    void setBonusEffectRaces(std::vector<TMonsterRace> races);
    // Forgets the race list and the charm-related races when the cyclopedia
    // closes; the summaries and the current classification stay. Silent.
    void clearRaceDetails();

    const std::vector<TMonsterClassificationSummary>& classificationSummaries() const { return m_Summaries; }
    const TMonsterClassificationID& currentClassification() const { return m_CurrentClassification; }
    const std::vector<TMonsterRace>& monsterRaces() const { return m_Races; }
    const std::map<TMonsterRaceID, TMonsterRace>& fullyUnlockedMonsterRaces() const { return m_FullyUnlockedRaces; }
    // The race of that id in the current list, or nullptr.
    const TMonsterRace* findMonsterRace(TMonsterRaceID raceId) const;
    // The picture of a charm-related race, shared with its entry; empty when
    // the race is not among them.
    std::shared_ptr<appearances::TAppearanceInstance> findMonsterInfo(TMonsterRaceID raceId) const;

signals:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(const orvan::cyclopedia::TMonsterClassificationID& classification);
    void monsterRaceDetailsChanged(const orvan::cyclopedia::TMonsterRace& race);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassificationSummary> m_Summaries;
    TMonsterClassificationID m_CurrentClassification;
    std::vector<TMonsterRace> m_Races;
    std::map<TMonsterRaceID, TMonsterRace> m_FullyUnlockedRaces;
};

} // namespace orvan::cyclopedia
