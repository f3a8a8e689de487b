// The bestiary's race and charm storages: when their update operations
// announce a change, what replaces and what stays, and the charm queries.
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace orvan::cyclopedia;

namespace {

// Sets only the id, name and unlock state, so everything else keeps the defaults of TMonsterRace.
// A race built here carries neither summary nor combat details, which the details test uses to
// show that a plain record removes stored blocks.
TMonsterRace race(TMonsterRaceID raceId, const char* name, EMonsterUnlockState state = EMonsterUnlockState::OneOrMore)
{
    TMonsterRace r;
    r.raceId = raceId;
    r.displayName = name;
    r.unlockState = state;
    return r;
}

// Type and cost are fixed at values that differ from those of a default charm (Defensive, 0), so a
// stored charm cannot be mistaken for the default one. An assignedRace of 0 means the charm is
// free; any other value is the id of the race that holds it.
TMonsterBonusEffect charm(std::uint8_t id, std::uint8_t unlocked, TMonsterRaceID assignedRace,
                          const char* name = "Charm")
{
    TMonsterBonusEffect c;
    c.id = id;
    c.name = name;
    c.type = EMonsterBonusEffectType::Offensive;
    c.cost = 100;
    c.unlocked = unlocked;
    c.assignedRace = assignedRace;
    return c;
}

// Baseline for the summary tests: name, total, then known count. Order is part of the value, since
// swapping two entries counts as a change.
const std::vector<TMonsterClassificationSummary> kSummaries = {{"Amphibic", 10, 2}, {"Bird", 7, 0}, {"Dragon", 12, 12}};

} // namespace

TEST(MonsterRaceStorage, ClassificationSummariesAnnounceOnlyAChange)
{
    struct TCase
    {
        const char* why;
        std::vector<TMonsterClassificationSummary> next;
        int wantSignals;
    };
    const TCase cases[] = {
        {"the same summaries again", kSummaries, 0},
        {"one known count changed", {{"Amphibic", 10, 3}, {"Bird", 7, 0}, {"Dragon", 12, 12}}, 1},
        {"one total changed", {{"Amphibic", 10, 2}, {"Bird", 8, 0}, {"Dragon", 12, 12}}, 1},
        {"a name changed", {{"Amphibic", 10, 2}, {"bird", 7, 0}, {"Dragon", 12, 12}}, 1},
        {"two classifications swapped", {{"Bird", 7, 0}, {"Amphibic", 10, 2}, {"Dragon", 12, 12}}, 1},
        {"one classification fewer", {{"Amphibic", 10, 2}, {"Bird", 7, 0}}, 1},
        {"no classifications", {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh storage per case keeps one case's list from becoming the starting point of the
        // next.
        TMonsterRaceStorage storage;
        storage.setClassificationSummaries(kSummaries);
        // The spy is attached after the baseline is stored, so it counts only what the second call
        // emits.
        QSignalSpy spy(&storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
        storage.setClassificationSummaries(c.next);
        EXPECT_EQ(spy.count(), c.wantSignals);
        // The new list must be readable afterwards whether or not a signal was sent.
        EXPECT_EQ(storage.classificationSummaries(), c.next);
    }
}

TEST(MonsterRaceStorage, ClassificationRacesReplaceTheListAndAlwaysAnnounce)
{
    TMonsterRaceStorage storage;
    QSignalSpy spy(&storage, &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    storage.setMonsterClassificationMonsters("Bird", {race(3, "Crow"), race(4, "Eagle")});
    storage.setMonsterClassificationMonsters("Bird", {race(3, "Crow"), race(4, "Eagle")});
    // Stops the test here if a signal is missing, because at(1) below would read past the end of
    // the spy's list.
    ASSERT_EQ(spy.count(), 2);
    // The first index picks the emission, the second its argument, so this is the classification
    // name sent by the second call.
    EXPECT_EQ(spy.at(1).at(0).toString(), "Bird");
    storage.setMonsterClassificationMonsters("Dragon", {race(9, "Wyrm")});
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(2).at(0).toString(), "Dragon");
    EXPECT_EQ(storage.currentClassification(), "Dragon");
    // Crow and Eagle are gone: the list holds one classification at a time and is not merged by
    // id.
    ASSERT_EQ(storage.monsterRaces().size(), 1u);
    EXPECT_EQ(storage.monsterRaces()[0].displayName, "Wyrm");
}

TEST(MonsterRaceStorage, RaceDetailsReplaceTheRaceOfTheirIdOrAreAppended)
{
    TMonsterRaceStorage storage;
    storage.setMonsterClassificationMonsters("Bird", {race(3, "Crow"), race(4, "Eagle")});
    QSignalSpy spy(&storage, &TMonsterRaceStorage::monsterRaceDetailsChanged);

    // The stored race takes every field of the new one, its blocks included.
    auto details = race(4, "Eagle", EMonsterUnlockState::DetailGrade1);
    details.classification = "Bird";
    details.totalKills = 30;
    details.summaryDetails = TMonsterSummaryDetails{EMonsterDifficulty::Hard, EMonsterRarity::Rare, {}};
    // The optional must hold a value before the next line can write through it.
    details.combatDetails = TMonsterCombatDetails{};
    details.combatDetails->hitPoints = 900;
    storage.setRaceDetails(details);
    // Still two races, so id 4 was overwritten in place at index 1 and not appended.
    ASSERT_EQ(storage.monsterRaces().size(), 2u);
    // This is a reference into the storage, so it is read before the later setRaceDetails calls,
    // which can overwrite the element or move it when the list grows.
    const auto& stored = storage.monsterRaces()[1];
    EXPECT_EQ(stored.classification, "Bird");
    EXPECT_EQ(stored.totalKills, 30u);
    ASSERT_TRUE(stored.combatDetails.has_value());
    EXPECT_EQ(stored.combatDetails->hitPoints, 900u);
    ASSERT_EQ(spy.count(), 1);
    // The signal carries the whole race in a QVariant. A failed conversion would give a default
    // race, which the id and unlock state checks would expose.
    const auto announced = spy.at(0).at(0).value<TMonsterRace>();
    EXPECT_EQ(announced.raceId, 4);
    EXPECT_EQ(announced.unlockState, EMonsterUnlockState::DetailGrade1);

    // The same record again is announced again; a record without blocks
    // takes the blocks away.
    storage.setRaceDetails(details);
    storage.setRaceDetails(race(4, "Eagle"));
    // One signal from the first details call plus one for each of the two calls above.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_FALSE(storage.monsterRaces()[1].combatDetails.has_value());
    EXPECT_FALSE(storage.monsterRaces()[1].summaryDetails.has_value());

    // A race of another classification is appended and announced.
    storage.setRaceDetails(race(77, "Wyrm"));
    ASSERT_EQ(storage.monsterRaces().size(), 3u);
    EXPECT_EQ(storage.monsterRaces()[2].raceId, 77);
    ASSERT_EQ(spy.count(), 4);
    EXPECT_EQ(spy.at(3).at(0).value<TMonsterRace>().displayName, "Wyrm");
    // The lookup gives a pointer and reports an id that was never stored, such as 5, as null.
    ASSERT_NE(storage.findMonsterRace(77), nullptr);
    EXPECT_EQ(storage.findMonsterRace(5), nullptr);
}

TEST(MonsterRaceStorage, FullyUnlockedRacesMergeByIdWithOneSignal)
{
    TMonsterRaceStorage storage;
    QSignalSpy spy(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    storage.setBonusEffectRaces({race(3, "Crow"), race(4, "Eagle")});
    // A later race of the same id wins; races not in the list stay.
    storage.setBonusEffectRaces({race(4, "Old Eagle"), race(9, "Wyrm"), race(4, "New Eagle")});
    // An empty list removes nothing, yet it still announces.
    storage.setBonusEffectRaces({});
    // One signal per call, not per race: the second call carried three records, two with the same
    // id.
    EXPECT_EQ(spy.count(), 3);
    const auto& races = storage.fullyUnlockedMonsterRaces();
    ASSERT_EQ(races.size(), 3u);
    // at() takes a race id here, not a position, which is why at(9) works with three entries.
    EXPECT_EQ(races.at(3).displayName, "Crow");
    EXPECT_EQ(races.at(4).displayName, "New Eagle");
    EXPECT_EQ(races.at(9).displayName, "Wyrm");
}

TEST(MonsterRaceStorage, ClearingForgetsTheRacesSilentlyButKeepsTheOverview)
{
    TMonsterRaceStorage storage;
    storage.setClassificationSummaries(kSummaries);
    storage.setMonsterClassificationMonsters("Bird", {race(3, "Crow")});
    storage.setBonusEffectRaces({race(9, "Wyrm")});
    // All four spies start after the storage is filled, so they record only what clearing and the
    // repeated summaries emit.
    QSignalSpy summaries(&storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    QSignalSpy monsters(&storage, &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    QSignalSpy details(&storage, &TMonsterRaceStorage::monsterRaceDetailsChanged);
    QSignalSpy unlocked(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    storage.clearRaceDetails();
    EXPECT_TRUE(storage.monsterRaces().empty());
    EXPECT_TRUE(storage.fullyUnlockedMonsterRaces().empty());
    EXPECT_EQ(storage.classificationSummaries(), kSummaries);
    EXPECT_EQ(storage.currentClassification(), "Bird");
    // Counts cannot be negative, so a sum of 0 proves that none of the four signals fired.
    EXPECT_EQ(summaries.count() + monsters.count() + details.count() + unlocked.count(), 0);
    // The unchanged summaries still count as unchanged after clearing.
    storage.setClassificationSummaries(kSummaries);
    EXPECT_EQ(summaries.count(), 0);
}

TEST(MonsterRace, NarrowingSaturatesCountsAndKeepsIdLowBits)
{
    // Plain truncation would turn 70000 into 4464 (70000 - 65536); saturating stops at the largest
    // value of the target type.
    EXPECT_EQ(saturatingCount<std::uint16_t>(70000u), 65535);
    EXPECT_EQ(saturatingCount<std::uint16_t>(65535u), 65535);
    EXPECT_EQ(saturatingCount<std::uint16_t>(12u), 12);
    EXPECT_EQ(saturatingCount<std::uint8_t>(256u), 255);
    // The low 32 bits of 2^40 are all zero, so narrowing the input before comparing it with the
    // limit would give 0 instead of 255.
    EXPECT_EQ(saturatingCount<std::uint8_t>(std::uint64_t(1) << 40), 255);
    // Ids are cut rather than clamped: 0x10005 keeps its low 16 bits, 0x0005.
    EXPECT_EQ(raceIdFromWire(0x10005u), 5);
    EXPECT_EQ(raceIdFromWire(0xFFFFu), 0xFFFF);
}

TEST(MonsterBonusEffectStorage, CharmsMergeByIdWithOneSignal)
{
    TMonsterBonusEffectStorage storage;
    QSignalSpy spy(&storage, &TMonsterBonusEffectStorage::bonusEffectsChanged);
    storage.setBonusEffects({charm(1, 1, 0, "Wound"), charm(2, 0, 0, "Enflame")});
    auto changed = charm(1, 1, 77, "Wound");
    // The helper leaves clearCost alone, so setting it here makes the later comparison cover that
    // field too.
    changed.clearCost = 5000;
    storage.setBonusEffects({changed});
    storage.setBonusEffects({});
    EXPECT_EQ(spy.count(), 3);
    ASSERT_EQ(storage.bonusEffects().size(), 2u);
    // Charm 1 was replaced as a whole, while charm 2, absent from the second list, stayed.
    EXPECT_EQ(storage.getBonusEffect(1), changed);
    EXPECT_EQ(storage.getBonusEffect(2).name, "Enflame");
}

TEST(MonsterBonusEffectStorage, UnknownCharmIsTheDefaultCharm)
{
    TMonsterBonusEffectStorage storage;
    storage.setBonusEffects({charm(1, 1, 0)});
    // An id that is not stored yields a default charm rather than an error, so callers can
    // recognise it by its id of 0.
    const auto unknown = storage.getBonusEffect(200);
    EXPECT_EQ(unknown.id, 0);
    EXPECT_TRUE(unknown.name.isEmpty());
    EXPECT_TRUE(unknown.description.isEmpty());
    EXPECT_EQ(unknown.type, EMonsterBonusEffectType::Defensive);
    EXPECT_EQ(unknown.cost, 0);
    EXPECT_EQ(unknown.unlocked, 0);
    EXPECT_EQ(unknown.assignedRace, 0);
    EXPECT_EQ(unknown.clearCost, 0u);
}

TEST(MonsterBonusEffectStorage, AssignableCharmsAreUnlockedUnassignedByAscendingId)
{
    TMonsterBonusEffectStorage storage;
    // Given out of order: locked, assigned, and two that qualify.
    storage.setBonusEffects({charm(9, 1, 0), charm(4, 0, 0), charm(6, 1, 12), charm(2, 1, 0)});
    const auto assignable = storage.assignableBonusEffects();
    ASSERT_EQ(assignable.size(), 2u);
    EXPECT_EQ(assignable[0].id, 2);
    EXPECT_EQ(assignable[1].id, 9);
}

TEST(MonsterBonusEffectStorage, PointsAndAssignableNumberAnnounceOnlyChanges)
{
    TMonsterBonusEffectStorage storage;
    QSignalSpy points(&storage, &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy remaining(&storage, &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    // Points start at 0, so this call is silent. Of the two calls with -20 only the first changes
    // the value, giving one signal in total.
    storage.setBonusPoints(0);
    storage.setBonusPoints(-20);
    storage.setBonusPoints(-20);
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(storage.bonusPoints(), -20);

    storage.setRemainingNumberOfAssignableBonusEffects(TMonsterBonusEffectStorage::kUnlimitedAssignableBonusEffects);
    storage.setRemainingNumberOfAssignableBonusEffects(TMonsterBonusEffectStorage::kUnlimitedAssignableBonusEffects);
    storage.setRemainingNumberOfAssignableBonusEffects(3);
    // The first unlimited value and the change to 3 each announce; the repeated unlimited value
    // does not.
    EXPECT_EQ(remaining.count(), 2);
    EXPECT_EQ(storage.remainingNumberOfAssignableBonusEffects(), 3);

    // Closing the cyclopedia resets silently; the next reply announces.
    storage.setBonusEffects({charm(1, 1, 0)});
    storage.clear();
    EXPECT_TRUE(storage.bonusEffects().empty());
    EXPECT_EQ(storage.bonusPoints(), 0);
    EXPECT_EQ(storage.remainingNumberOfAssignableBonusEffects(), 0);
    // Clearing moved the points from -20 to 0 and the remaining number from 3 to 0, yet neither
    // count rose.
    EXPECT_EQ(points.count(), 1);
    EXPECT_EQ(remaining.count(), 2);
    // The same 3 as before clearing. It announces only because clear() put the stored number back
    // to 0; had the old value been kept, this call would be silent.
    storage.setRemainingNumberOfAssignableBonusEffects(3);
    EXPECT_EQ(remaining.count(), 3);
}
