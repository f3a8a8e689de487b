// The prey slots and hunting-task slots as the server last reported them:
// what each state report leaves in a slot, which signals it gives, the
// wildcards and prices, and the races the two storages exchange.
#include "prey/preystorage.h"
#include "staticdata/staticdata.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvan::prey {
namespace {

// Seconds that the test clock is set to. The value plus the longest span used here, 7200, still
// fits the 32-bit moments the storages return, so the expected moments can be written as plain
// sums.
constexpr qint64 storageNow = 1'800'000'000;

// The second member stays null. Two calls with the same name therefore give values that differ in
// nothing, which the repeated-report cases need to count as equal.
TPreyMonsterInformation monster(const char* name)
{
    return {QString::fromLatin1(name), nullptr};
}

// The table holds its names in lower case while the tests report "Loop Rat" and "LOOP RAT", so a
// lookup has to ignore case to find race 1.
void installMonsters()
{
    staticdata::TStaticData data;
    // Only the first element spells out the pair type. The loop's list takes its element type from
    // it, and the bare braces after it convert to that type.
    for (const auto& [race, name] : {std::pair<std::uint16_t, const char*>{1, "loop rat"}, {6, "grey wolf"}}) {
        staticdata::TMonsterInfo info;
        info.raceId = race;
        info.name = QString::fromLatin1(name);
        data.monsters.push_back(info);
    }
    staticdata::installStaticData(std::move(data));
}

class PreyStorage : public ::testing::Test
{
protected:
    // Reaches the same object the storage writes to, so a test can read it or watch its signals
    // after any report without fetching it again.
    TPreyData& slot(TPreyId id) { return *m_Storage.getPreyDataList().at(id); }

    // Declared before the storage because members are initialised in the order of declaration, and
    // the storage's initialiser already uses the clock.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(storageNow);
    TPreyStorage m_Storage{m_pClock};
};

// One report and the whole picture it has to leave. The fields after the report are compared with
// the slot's getters.
struct TStateCase
{
    const char* name;
    // Takes the storage and the slot as arguments, so that one row can run on a new storage for
    // each of the three slots.
    std::function<void(TPreyStorage&, TPreyId)> report;
    EPreyState state;
    EPreyBonusType bonus;
    // Sizes of the monster list and the race list. Grid states fill the first and bestiary states
    // the second, so no row expects both to be non-zero.
    std::size_t monsters;
    std::size_t races;
};

TEST_F(PreyStorage, EachStateReportLeavesItsPictureInEveryOneOfTheThreeSlots)
{
    const std::vector<TMonsterRaceID> races{1, 6};
    const std::vector<TPreyMonsterInformation> grid{monster("Loop Rat"), monster("Grey Wolf")};
    // Most kinds of report come twice: once complete and once lacking what gives them a meaning,
    // such as the unlock option, the bonus, the monsters or the races. The incomplete one has to
    // end as Inactive with nothing left in the slot, not as a half-filled state.
    const std::vector<TStateCase> cases = {
        {"locked by the store", [](TPreyStorage& s, TPreyId id) { s.setLocked(id, EPreyUnlockOption::Store); },
         EPreyState::Locked, EPreyBonusType::None, 0, 0},
        {"locked without an option", [](TPreyStorage& s, TPreyId id) { s.setLocked(id, EPreyUnlockOption::None); },
         EPreyState::Inactive, EPreyBonusType::None, 0, 0},
        {"inactive", [](TPreyStorage& s, TPreyId id) { s.setInactive(id); }, EPreyState::Inactive, EPreyBonusType::None,
         0, 0},
        {"active",
         [](TPreyStorage& s, TPreyId id) {
             // The time left is not passed here, so the slot must show 0 afterwards, even though
             // 500 was set before the report.
             s.setActive(id, EPreyBonusType::BonusExperience, 20, 5, monster("Loop Rat"));
         },
         EPreyState::Active, EPreyBonusType::BonusExperience, 0, 0},
        {"active without a bonus",
         [](TPreyStorage& s, TPreyId id) { s.setActive(id, EPreyBonusType::None, 20, 5, monster("Loop Rat")); },
         EPreyState::Inactive, EPreyBonusType::None, 0, 0},
        {"grid", [&](TPreyStorage& s, TPreyId id) { s.setGridSelection(id, grid); }, EPreyState::GridSelection,
         EPreyBonusType::None, 2, 0},
        {"empty grid", [](TPreyStorage& s, TPreyId id) { s.setGridSelection(id, {}); }, EPreyState::Inactive,
         EPreyBonusType::None, 0, 0},
        {"grid, change monster",
         [&](TPreyStorage& s, TPreyId id) {
             // Changing the monster keeps the bonus next to the list: type DamageBoost and two
             // monsters. The row after it sends the same grid without a bonus and expects neither
             // to remain.
             s.setGridSelectionChangeMonster(id, EPreyBonusType::DamageBoost, 9, 1, grid);
         },
         EPreyState::GridSelectionChangeMonster, EPreyBonusType::DamageBoost, 2, 0},
        {"grid, change monster without a bonus",
         [&](TPreyStorage& s, TPreyId id) { s.setGridSelectionChangeMonster(id, EPreyBonusType::None, 9, 1, grid); },
         EPreyState::Inactive, EPreyBonusType::None, 0, 0},
        {"bestiary", [&](TPreyStorage& s, TPreyId id) { s.setBestiarySelection(id, races); },
         EPreyState::BestiarySelection, EPreyBonusType::None, 0, 2},
        {"empty bestiary", [](TPreyStorage& s, TPreyId id) { s.setBestiarySelection(id, {}); }, EPreyState::Inactive,
         EPreyBonusType::None, 0, 0},
        {"bestiary, change monster",
         [&](TPreyStorage& s, TPreyId id) {
             // The bestiary variant offers race ids, so the two entries are counted in the race
             // list while the monster list stays empty.
             s.setBestiarySelectionChangeMonster(id, EPreyBonusType::ImprovedLoot, 12, 2, races);
         },
         EPreyState::BestiarySelectionChangeMonster, EPreyBonusType::ImprovedLoot, 0, 2},
        {"bestiary, change monster without races",
         [](TPreyStorage& s, TPreyId id) {
             s.setBestiarySelectionChangeMonster(id, EPreyBonusType::ImprovedLoot, 12, 2, {});
         },
         EPreyState::Inactive, EPreyBonusType::None, 0, 0},
    };
    for (const auto& c : cases) {
        for (TPreyId id = 0; id < 3; ++id) {
            SCOPED_TRACE(std::string(c.name) + ", slot " + std::to_string(id));
            // A new storage for every row and slot. With a shared one all three slots would soon
            // have reported, and the check that the data is still incomplete would fail.
            TPreyStorage storage(m_pClock);
            // A picture from before, which the report replaces entirely.
            storage.setActive(id, EPreyBonusType::DamageReduction, 3, 1, monster("Grey Wolf"));
            // A leftover for the report to clear: each row expects a time left of 0 at the end,
            // also those that say nothing about time.
            storage.setTimeLeft(id, 500);
            c.report(storage, id);
            const TPreyData& data = *storage.getPreyDataList().at(id);
            EXPECT_EQ(data.getState(), c.state);
            EXPECT_EQ(data.getBonusType(), c.bonus);
            EXPECT_EQ(data.getMonsterList().size(), c.monsters);
            EXPECT_EQ(data.getRaceList().size(), c.races);
            EXPECT_EQ(data.getTimeLeft(), 0);
            // Only an active slot names its monster. The change-monster states keep their bonus,
            // yet their monster name has to be empty, so "Grey Wolf" from before must be gone.
            EXPECT_EQ(data.getMonsterInformation().name.isEmpty(), c.state != EPreyState::Active);
            // The row that locks without an option ends as Inactive and so expects None here;
            // Store is left only where the slot really became Locked.
            EXPECT_EQ(data.getUnlockOption(),
                      c.state == EPreyState::Locked ? EPreyUnlockOption::Store : EPreyUnlockOption::None);
            // The other slots still await their first report.
            EXPECT_FALSE(storage.isPreyDataComplete());
        }
    }
}

TEST_F(PreyStorage, ASlotPastTheThirdChangesNothingAndSignalsNothing)
{
    // Held by pointer because a QSignalSpy is a QObject, which can be neither copied nor moved
    // into a vector's storage.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& pData : m_Storage.getPreyDataList())
        spies.push_back(std::make_unique<QSignalSpy>(pData.get(), &TPreyData::stateChanged));
    // Valid slots are 0 to 2, so 3 is the first one past the end. The calls cover states, both
    // times and the received mark, since each of them takes a slot number of its own.
    m_Storage.setLocked(3, EPreyUnlockOption::Store);
    m_Storage.setActive(3, EPreyBonusType::DamageBoost, 1, 1, monster("Loop Rat"));
    m_Storage.setTimeLeft(255, 10);
    m_Storage.setTimeUntilFreeListReroll(3, 10);
    EXPECT_EQ(m_Storage.markSlotDataReceived(3), 0u);
    for (const auto& pSpy : spies)
        EXPECT_EQ(pSpy->count(), 0);
    for (const auto& pData : m_Storage.getPreyDataList()) {
        // Inactive is also what a slot shows before its first report, so this stands for
        // "untouched".
        EXPECT_EQ(pData->getState(), EPreyState::Inactive);
        EXPECT_EQ(pData->getTimeLeft(), 0);
    }
}

// The server repeats its reports: a report equal to what the slot shows
// signals nothing, and a report that differs signals each value that
// changed, once.
TEST_F(PreyStorage, AReportSignalsOnlyTheValuesThatDifferFromWhatTheSlotShows)
{
    const std::vector<TPreyMonsterInformation> grid{monster("Loop Rat"), monster("Grey Wolf")};
    // Shares its first monster with the other grid and differs in the second. One differing entry
    // is enough to make the whole list count as changed, with a single signal.
    const std::vector<TPreyMonsterInformation> otherGrid{monster("Loop Rat"), monster("Cave Bat")};
    using TReport = std::function<void(TPreyStorage&)>;
    // The last argument is the time left, 7200 seconds. The rows below vary one argument of this
    // report at a time, so exactly one signal can be expected from each.
    const TReport active = [](TPreyStorage& s) {
        s.setActive(0, EPreyBonusType::BonusExperience, 20, 5, monster("Loop Rat"), 7200);
    };
    const TReport gridReport = [&](TPreyStorage& s) { s.setGridSelection(0, grid); };
    const struct
    {
        const char* name;
        // Sets up the picture while nobody listens yet; only what the second report emits is
        // compared.
        TReport before;
        TReport report;
        // Compared after sorting, so the order written here does not matter, but a signal that
        // comes twice would still make the lists differ.
        std::vector<std::string> expectedSignals;
    } cases[] = {
        {"active again", active, active, {}},
        {"grid again", gridReport, gridReport, {}},
        {"grid, change monster, again",
         [&](TPreyStorage& s) { s.setGridSelectionChangeMonster(0, EPreyBonusType::DamageBoost, 9, 1, grid); },
         [&](TPreyStorage& s) { s.setGridSelectionChangeMonster(0, EPreyBonusType::DamageBoost, 9, 1, grid); },
         {}},
        {"bestiary again",
         [](TPreyStorage& s) {
             s.setBestiarySelection(0, {1, 6});
         },
         [](TPreyStorage& s) {
             // The list is built anew for the second report, so equality has to come from the
             // contents and not from being the same object.
             s.setBestiarySelection(0, {1, 6});
         },
         {}},
        {"bestiary, change monster, again",
         [](TPreyStorage& s) {
             s.setBestiarySelectionChangeMonster(0, EPreyBonusType::ImprovedLoot, 12, 2, {1, 6});
         },
         [](TPreyStorage& s) {
             s.setBestiarySelectionChangeMonster(0, EPreyBonusType::ImprovedLoot, 12, 2, {1, 6});
         },
         {}},
        {"locked again",
         [](TPreyStorage& s) { s.setLocked(0, EPreyUnlockOption::Store); },
         [](TPreyStorage& s) { s.setLocked(0, EPreyUnlockOption::Store); },
         {}},
        {"inactive again", [](TPreyStorage& s) { s.setInactive(0); }, [](TPreyStorage& s) { s.setInactive(0); }, {}},
        {"active, another bonus value",
         active,
         [](TPreyStorage& s) { s.setActive(0, EPreyBonusType::BonusExperience, 25, 5, monster("Loop Rat"), 7200); },
         {"bonus"}},
        {"active, another monster",
         active,
         [](TPreyStorage& s) { s.setActive(0, EPreyBonusType::BonusExperience, 20, 5, monster("Grey Wolf"), 7200); },
         {"monster"}},
        {"active, another time left",
         active,
         [](TPreyStorage& s) { s.setActive(0, EPreyBonusType::BonusExperience, 20, 5, monster("Loop Rat"), 60); },
         {"time left"}},
        {"grid, one monster another",
         gridReport,
         [&](TPreyStorage& s) { s.setGridSelection(0, otherGrid); },
         {"monster list"}},
        {"grid, then active", gridReport, active, {"bonus", "monster", "monster list", "time left", "state"}},
        {"active, then locked",
         active,
         [](TPreyStorage& s) { s.setLocked(0, EPreyUnlockOption::Store); },
         {"unlock option", "bonus", "monster", "time left", "state"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPreyStorage storage(m_pClock);
        c.before(storage);
        TPreyData& data = *storage.getPreyDataList().at(0);
        std::vector<std::string> seen;
        // Signals that no row expects, such as the free reroll, the extension, the race list and
        // the task races, are connected as well: an unwanted one then shows up in the comparison
        // instead of passing unnoticed.
        for (const auto& [signal, name] : std::vector<std::pair<void (TPreyData::*)(), const char*>>{
                 {&TPreyData::stateChanged, "state"},
                 {&TPreyData::unlockOptionChanged, "unlock option"},
                 {&TPreyData::timeLeftChanged, "time left"},
                 {&TPreyData::timeUntilFreeListRerollChanged, "free reroll"},
                 {&TPreyData::automaticExtendTypeChanged, "extension"},
                 {&TPreyData::bonusChanged, "bonus"},
                 {&TPreyData::monsterInformationChanged, "monster"},
                 {&TPreyData::monsterListChanged, "monster list"},
                 {&TPreyData::monsterRaceListChanged, "race list"},
                 {&TPreyData::huntingTaskRacesChanged, "task races"}}) {
            // Each lambda takes its own copy of the text. Structured bindings cannot be captured
            // by a lambda before C++20, so the name has to become an ordinary variable first.
            const std::string text = name;
            QObject::connect(&data, signal, [&seen, text] { seen.push_back(text); });
        }
        // For "grid, then active" this gives five entries: the state, the bonus, the monster and
        // the time left, which goes from 0 to 7200, are set, and the two-monster list is emptied.
        // The unlock option was None and stays None, so it is silent.
        c.report(storage);
        std::sort(seen.begin(), seen.end());
        std::vector<std::string> expected = c.expectedSignals;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(PreyStorage, TheDataIsCompleteOnceEverySlotReportedAState)
{
    // Without a bonus the slot ends as Inactive, but the report still counts as its first one.
    m_Storage.setActive(0, EPreyBonusType::None, 0, 0, {});
    m_Storage.setTimeLeft(1, 10);
    m_Storage.setInactive(1);
    // Slots 0 and 1 have reported a state by now; slot 2 is the one missing.
    EXPECT_FALSE(m_Storage.isPreyDataComplete());
    // An empty grid leaves slot 2 Inactive, just as it was before. Completeness therefore cannot
    // be read from the states and has to be remembered per slot.
    m_Storage.setGridSelection(2, {});
    EXPECT_TRUE(m_Storage.isPreyDataComplete());
    EXPECT_EQ(m_Storage.markSlotDataReceived(2), 0u);
}

TEST_F(PreyStorage, AFreeRerollCountBecomesTheMomentItEnds)
{
    // The storage receives a span and keeps a moment: 7200 becomes 1'800'007'200. Zero and
    // negative spans both become 0 rather than the present or a past moment.
    for (const auto& [seconds, moment] :
         {std::pair<std::int64_t, std::uint32_t>{0, 0}, {-5, 0}, {1, storageNow + 1}, {7200, storageNow + 7200}}) {
        m_Storage.setTimeUntilFreeListReroll(1, seconds);
        EXPECT_EQ(slot(1).getFreeListRerollTime(), moment) << seconds;
    }
    // Created after the loop, which ended with 7200, so it sees only the repeat. The same span at
    // the same clock time gives the same moment and must stay silent.
    QSignalSpy spy(&slot(1), &TPreyData::timeUntilFreeListRerollChanged);
    m_Storage.setTimeUntilFreeListReroll(1, 7200);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(PreyStorage, WildcardsSignalTheirPossibleAnswersOnEveryChange)
{
    // Prices are set before anything is connected, since a price change signals too and would add
    // entries to the order.
    m_Storage.setBonusRerollPrice(5);
    m_Storage.setChoosePreyPrice(1);
    std::vector<std::string> order;
    for (const auto& [signal, name] :
         {std::pair<void (TPreyStorage::*)(), const char*>{&TPreyStorage::preyWildcardAmountChanged, "amount"},
          {&TPreyStorage::bonusRerollPossibleChanged, "bonus"},
          {&TPreyStorage::choosePreyPossibleChanged, "choose"}}) {
        const std::string text = name;
        QObject::connect(&m_Storage, signal, [&order, text] { order.push_back(text); });
    }

    // The amount is 0 from the start, so this is no change and gives no signal.
    m_Storage.setPreyWildcardAmount(0);
    EXPECT_TRUE(order.empty());

    // Both answers stay false, the three signals still come.
    m_Storage.setPreyWildcardAmount(0);
    // Four wildcards pay the choice at price 1 but not the reroll at price 5. The "bonus" signal
    // comes although its answer does not change, because each change of the amount announces both
    // answers.
    m_Storage.setPreyWildcardAmount(4);
    EXPECT_EQ(order, (std::vector<std::string>{"amount", "bonus", "choose"}));
    EXPECT_FALSE(m_Storage.isBonusRerollPossible());
    EXPECT_TRUE(m_Storage.isChoosePreyPossible());

    // An amount equal to the price is enough.
    m_Storage.setPreyWildcardAmount(5);
    EXPECT_TRUE(m_Storage.isBonusRerollPossible());

    // The change to 5 wildcards added its own entries, which would hide what the price does.
    order.clear();
    // The first call changes the price and signals the bonus answer alone; the second repeats it
    // and is silent. Five wildcards no longer pay a price of 6.
    m_Storage.setBonusRerollPrice(6);
    m_Storage.setBonusRerollPrice(6);
    EXPECT_EQ(order, (std::vector<std::string>{"bonus"}));
    EXPECT_FALSE(m_Storage.isBonusRerollPossible());
}

TEST_F(PreyStorage, TheActiveRacesAreFoundByNameInTheMonsterTable)
{
    installMonsters();
    m_Storage.setActive(0, EPreyBonusType::DamageBoost, 1, 1, monster("Loop Rat"));
    m_Storage.setActive(1, EPreyBonusType::DamageBoost, 1, 1, monster("LOOP RAT"));
    // This slot has a bonus but no active monster, so race 6 must be missing from the set. Slots 0
    // and 1 both resolve to race 1, which the set holds once.
    m_Storage.setGridSelectionChangeMonster(2, EPreyBonusType::DamageBoost, 1, 1, {monster("Grey Wolf")});
    EXPECT_EQ(m_Storage.getActivePreyRaceIDs(), (TRaceIDSet{1}));

    // A name that is not in the table is not left out: it appears as race 0, next to race 1 from
    // the other slots.
    m_Storage.setActive(2, EPreyBonusType::DamageBoost, 1, 1, monster("Unknown Beast"));
    EXPECT_EQ(m_Storage.getActivePreyRaceIDs(), (TRaceIDSet{0, 1}));
}

TEST_F(PreyStorage, HuntingTaskRacesReachEverySlotOnlyWhenTheyDiffer)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& pData : m_Storage.getPreyDataList())
        spies.push_back(std::make_unique<QSignalSpy>(pData.get(), &TPreyData::huntingTaskRacesChanged));
    // Of these four calls two count. The empty set equals the initial one, {6, 1} is a change, {1,
    // 6} is the same set in another order, and {1, 7} is the second change.
    m_Storage.setHuntingTaskRaceIDs({});
    m_Storage.setHuntingTaskRaceIDs({6, 1});
    m_Storage.setHuntingTaskRaceIDs({1, 6});
    m_Storage.setHuntingTaskRaceIDs({1, 7});
    for (const auto& pSpy : spies)
        EXPECT_EQ(pSpy->count(), 2);
    EXPECT_EQ(slot(2).getHuntingTaskRaces(), (TRaceIDSet{1, 7}));
}

class PreyHuntingTaskStorage : public ::testing::Test
{
protected:
    TPreyHuntingTaskData& slot(TPreyHuntingTaskID id) { return *m_Storage.getPreyHuntingTaskDataList().at(id); }

    // Fills the id alone. The other fields keep their defaults, among them isPreySelected, which
    // the marking test further down reads.
    static TPreyHuntingTaskRaceInfo race(TMonsterRaceID id)
    {
        TPreyHuntingTaskRaceInfo info;
        info.raceId = id;
        return info;
    }

    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(storageNow);
    TPreyHuntingTaskStorage m_Storage{m_pClock};
};

TEST_F(PreyHuntingTaskStorage, EachWriteResetsTheSlotAndSignalsOnce)
{
    QSignalSpy spy(&slot(1), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    // The first flag selects the big amount, 40 is the amount to hunt, and the last flag tells a
    // finished task from a running one.
    m_Storage.setRunningOrFinished(1, race(6), true, 40, 10, 2, false);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::Running);
    EXPECT_TRUE(slot(1).isBigAmountSelected());
    EXPECT_EQ(slot(1).getAmountToHunt(), 40);

    // Nothing of the running task may survive the lock: its race, its big amount and its 40 kills
    // are all reset.
    m_Storage.setLocked(1, EPreyUnlockOption::PremiumOrStore);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::Locked);
    EXPECT_EQ(slot(1).getUnlockOption(), EPreyUnlockOption::PremiumOrStore);
    EXPECT_TRUE(slot(1).getRaces().empty());
    EXPECT_FALSE(slot(1).isBigAmountSelected());
    EXPECT_EQ(slot(1).getAmountToHunt(), 0);

    // The flag chooses between the two selection states: true gives the grid, false the list of
    // all races. The unlock option of the earlier lock is gone.
    m_Storage.setSelection(1, {race(1), race(2)}, true);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::SelectionGrid);
    EXPECT_EQ(slot(1).getUnlockOption(), EPreyUnlockOption::None);
    m_Storage.setSelection(1, {race(1)}, false);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::SelectionAll);
    m_Storage.setRunningOrFinished(1, race(6), false, 40, 40, 2, true);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::Finished);
    m_Storage.setExhausted(1);
    EXPECT_EQ(slot(1).getState(), EPreyHuntingTaskState::Exhausted);
    // Six writes to slot 1, one signal each, although every write resets the slot and then fills
    // several values.
    EXPECT_EQ(spy.count(), 6);

    // There is no slot 3; the call must not fall back to another slot.
    m_Storage.setExhausted(3);
    EXPECT_EQ(spy.count(), 6);
}

TEST_F(PreyHuntingTaskStorage, TheFreeRerollSignalsOnlyAChangeAndSurvivesTheReset)
{
    QSignalSpy spy(&slot(0), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    m_Storage.setTimeUntilFreeListReroll(0, 600);
    m_Storage.setTimeUntilFreeListReroll(0, 600);
    EXPECT_EQ(spy.count(), 1);
    // The exhausted report resets the task but leaves the reroll moment alone, because that comes
    // in a call of its own: 1'800'000'600 is still there afterwards.
    m_Storage.setExhausted(0);
    EXPECT_EQ(slot(0).getFreeListRerollTime(), storageNow + 600);
    m_Storage.setTimeUntilFreeListReroll(0, -1);
    EXPECT_EQ(slot(0).getFreeListRerollTime(), 0u);
}

TEST_F(PreyHuntingTaskStorage, RewardsAndDifficultiesAnswerTheNotFoundRowWhenMissing)
{
    // Each row is a race followed by its difficulty, so race 4 has difficulty 1. Race 5 has no row
    // and gets 6, the same number that leads the not-found reward.
    m_Storage.setRaceDifficulties({{6, 0}, {4, 1}});
    EXPECT_EQ(m_Storage.getRaceDifficulty(4), 1);
    EXPECT_EQ(m_Storage.getRaceDifficulty(5), 6);

    m_Storage.setRewardTable({{1, 3, 100, 20, 200, 50}, {0, 1, 50, 10, 100, 25}, {1, 3, 110, 21, 210, 51}});
    // The last matching row wins.
    EXPECT_EQ(m_Storage.getReward(1, 3), (TPreyHuntingTaskReward{1, 3, 110, 21, 210, 51}));
    // Both keys have to match within one row. Difficulty 1 and rating 1 each occur in the table,
    // but in different rows, so this pair is not found.
    EXPECT_EQ(m_Storage.getReward(1, 1), (TPreyHuntingTaskReward{6, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m_Storage.getReward(5, 3), (TPreyHuntingTaskReward{6, 0, 0, 0, 0, 0}));
}

TEST_F(PreyHuntingTaskStorage, RunningTasksGiveTheirRaceAndActivePreyMarksTheRaces)
{
    m_Storage.setRunningOrFinished(0, race(6), false, 40, 1, 2, false);
    // Finished, as the last flag says, so race 4 is not among the running ones. Slot 2 merely
    // offers race 6 for selection and does not count either.
    m_Storage.setRunningOrFinished(1, race(4), false, 40, 40, 2, true);
    m_Storage.setSelection(2, {race(1), race(6)}, true);
    EXPECT_EQ(m_Storage.getRunningTaskRaceIDs(), (TRaceIDSet{6}));

    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& pData : m_Storage.getPreyHuntingTaskDataList())
        spies.push_back(std::make_unique<QSignalSpy>(pData.get(), &TPreyHuntingTaskData::preyHuntingTaskChanged));
    // Each slot signals once, even slot 1, whose race 4 is not in the set. Slot 2 holds both
    // outcomes: race 1 stays unmarked and race 6 is marked.
    m_Storage.setActivePreyRaceIDs({6});
    for (const auto& pSpy : spies)
        EXPECT_EQ(pSpy->count(), 1);
    EXPECT_TRUE(slot(0).getRaces().front().isPreySelected);
    EXPECT_FALSE(slot(2).getRaces().at(0).isPreySelected);
    EXPECT_TRUE(slot(2).getRaces().at(1).isPreySelected);
}

TEST_F(PreyHuntingTaskStorage, TokensAndPricesSignal)
{
    QSignalSpy tokens(&m_Storage, &TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged);
    QSignalSpy prices(&m_Storage, &TPreyHuntingTaskStorage::pricesChanged);
    // The token amount starts at 0, so only the change to 12 signals. Prices behave differently:
    // the identical second call to setPrices signals again.
    m_Storage.setPreyHuntingTaskTokenAmount(0);
    m_Storage.setPreyHuntingTaskTokenAmount(12);
    m_Storage.setPrices(1, 2, 3, 4);
    m_Storage.setPrices(1, 2, 3, 4);
    EXPECT_EQ(tokens.count(), 1);
    EXPECT_EQ(prices.count(), 2);
    // Fixes the order of the arguments: the second price is for selecting a race, the third for
    // cancelling.
    EXPECT_EQ(m_Storage.getRaceSelectionPrice(), 2u);
    EXPECT_EQ(m_Storage.getCancelPrice(), 3u);
}

} // namespace
} // namespace orvan::prey
