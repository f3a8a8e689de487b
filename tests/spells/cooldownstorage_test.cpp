/*
 * Runs a table of small cases against TCooldownStorage, each with a fresh fixture, so no case sees
 * the cooldowns of another. Times are plain millisecond numbers: the writers take start or end
 * times, and the queries work out what remains at the frame time they are given. A query changes
 * nothing in the store; ended records are erased or reset by updateCooldowns, which then emits the
 * change signals. The signal spies are cleared after the set-up where a case counts the signals of
 * a frame.
 */
#include "spells/cooldownstorage.h"

#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>

using namespace orvan::game;

namespace orvan::game {

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of the
// span type. In the unnamed namespace below it would not be found, and failed comparisons would
// lose this readable form.
void PrintTo(const TCooldownSpan& span, std::ostream* out)
{
    *out << "{remaining " << span.remaining << ", total " << span.total << ", end " << span.end << "}";
}

} // namespace orvan::game

namespace {

// Lengths come from the tables, so the cases hold whatever the tables say.
std::int64_t spellTableCooldown(ESpell spell)
{
    // at() throws for a missing key, so this must not be asked for unknownSpell or for spell 179.
    return spellDefinitions().at(spell).cooldown.count();
}

std::int64_t runeTableCooldown(std::uint16_t objectType)
{
    // Throws as well for an object type that is not a rune, such as the 3151 used below.
    return runeDefinitions().at(objectType).cooldown.count();
}

constexpr ESpell healingSpell = 1;             // group 2, no rune casts it
constexpr ESpell runeSpell = 4;                // cast by rune 3152
constexpr ESpell secondaryGroupSpell = 243;    // groups 3 and 6
constexpr std::uint16_t healingRune = 3152;    // group 2
constexpr std::uint16_t tableLessRune = 21352; // its spell 179 is not in the spell table
constexpr ESpell unknownSpell = 999;
// Ability 1 stands in the ability table and 2 does not; the storage answers a report on the latter
// with all-zero records.
constexpr EPassiveAbility knownAbility = 1;
constexpr EPassiveAbility unknownAbility = 2;

// One storage per case. The frame time of each case is a plain number.
struct TFixture
{
    TFixture()
        : storage(&spells, pClock)
        , spellsChanged(&storage, &TCooldownStorage::spellOrSpellGroupCooldownChanged)
        , multiUseChanged(&storage, &TCooldownStorage::multiUseCooldownChanged)
    {
    }

    // The order of the members matters. Storage is built from spells and pClock, and the spies
    // from storage, and members are initialized in the order of their declaration, not in that of
    // the initializer list.
    TSpellInfoStorage spells;
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(4'200);
    TCooldownStorage storage;
    QSignalSpy spellsChanged;
    QSignalSpy multiUseChanged;
};

using TCase = std::pair<const char*, std::function<void(TFixture&, TCooldownStorage&)>>;

TEST(CooldownStorageTest, EdgeCasesOnAFakeFrameTime)
{
    const std::vector<TCase> cases{
        {"a delay of 0 ends a running spell cooldown at once; the entry goes at the next later frame",
         [](TFixture& t, TCooldownStorage& s) {
             // The second argument is the end time, not a length. At 10000 this leaves 11000 -
             // 10000 = 1000, while the total is the full length from the table.
             s.startSpellCooldown(healingSpell, 11'000);
             EXPECT_EQ(s.spellCooldown(healingSpell, 10'000),
                       (TCooldownInfo{1'000, spellTableCooldown(healingSpell), 11'000}));
             // Moves the end to the given time. With nothing remaining the query answers an
             // all-zero record, although the entry is still stored.
             s.endSpellCooldown(healingSpell, 10'000);
             EXPECT_EQ(s.spellCooldown(healingSpell, 10'000), TCooldownInfo{});
             EXPECT_TRUE(s.activeSpellCooldowns(10'000).empty());
             t.spellsChanged.clear();
             // An entry goes when its end lies before the frame time: 10000 is not before 10000,
             // but it is before 10001.
             s.updateCooldowns(10'000);
             EXPECT_EQ(t.spellsChanged.count(), 0) << "an end equal to the frame time stays";
             s.updateCooldowns(10'001);
             EXPECT_EQ(t.spellsChanged.count(), 1);
             s.updateCooldowns(10'002);
             EXPECT_EQ(t.spellsChanged.count(), 1) << "nothing left to erase";
         }},
        {"a group whose end equals the frame time survives that frame",
         [](TFixture& t, TCooldownStorage& s) {
             s.setSpellGroupCooldown(2, 1'000, 3'000);
             t.spellsChanged.clear();
             s.updateCooldowns(3'000);
             EXPECT_EQ(t.spellsChanged.count(), 0);
             // Position 1 in the list is group 2, as the ids start at 1. The total is end minus
             // start, 3000 - 1000 = 2000.
             EXPECT_EQ(s.spellGroupCooldowns(3'000).at(1), (TSpellGroupCooldownEntry{2, 0, 2'000}));
             s.updateCooldowns(3'001);
             EXPECT_EQ(t.spellsChanged.count(), 1);
             // An idle group is listed with total 1, not 0. The query for a single group answers
             // an idle one with all zeros instead, as a later case shows.
             EXPECT_EQ(s.spellGroupCooldowns(3'001).at(1), (TSpellGroupCooldownEntry{2, 0, 1}))
                 << "start and end are back at 0";
         }},
        {"the group list never holds conjure (5), which is still answered alone",
         [](TFixture&, TCooldownStorage& s) {
             s.setSpellGroupCooldown(5, 0, 4'000);
             const auto groups = s.spellGroupCooldowns(1'000);
             // Ids 1 to 10 without 5 make nine entries. The ASSERT guards the indexed loop below,
             // and a failure leaves this lambda alone, so the following cases still run.
             ASSERT_EQ(groups.size(), 9u);
             const std::vector<std::uint8_t> expectedIds{1, 2, 3, 4, 6, 7, 8, 9, 10};
             for (std::size_t i = 0; i < groups.size(); ++i) {
                 EXPECT_EQ(groups[i], (TSpellGroupCooldownEntry{expectedIds[i], 0, 1})) << "idle group " << i;
             }
             EXPECT_EQ(s.spellGroupCooldown(5, 1'000), (TCooldownInfo{3'000, 4'000, 4'000}));
         }},
        {"a group above 10 is answered and reset like the others but never listed",
         [](TFixture& t, TCooldownStorage& s) {
             s.setSpellGroupCooldown(11, 500, 2'500);
             EXPECT_EQ(s.spellGroupCooldown(11, 1'000), (TCooldownInfo{1'500, 2'000, 2'500}));
             for (const auto& group : s.spellGroupCooldowns(1'000)) {
                 EXPECT_NE(group.groupId, 11);
             }
             t.spellsChanged.clear();
             s.updateCooldowns(2'501);
             EXPECT_EQ(t.spellsChanged.count(), 1);
             // Asked at time 0, an end still at 2500 would give 2500 remaining. The zeros
             // therefore prove that the frame reset the record.
             EXPECT_EQ(s.spellGroupCooldown(11, 0), TCooldownInfo{}) << "its end is 0 now";
         }},
        {"a cooldown of a spell the table lacks is stored but never reported",
         [](TFixture& t, TCooldownStorage& s) {
             s.startSpellCooldown(unknownSpell, 5'000);
             s.startSpellCooldown(179, 5'000);
             // Both cooldowns run until 5000, so at time 0 the zeros come from the missing table
             // entry and not from the time.
             EXPECT_EQ(s.spellCooldown(unknownSpell, 0), TCooldownInfo{});
             EXPECT_EQ(s.spellActionCooldown(unknownSpell, 0), TCooldownInfo{});
             EXPECT_TRUE(s.activeSpellCooldowns(0).empty());
             // The idle multi-use record (remaining 0) gives way to the merged
             // all-zero records.
             EXPECT_EQ(s.runeCooldown(tableLessRune, 0), TCooldownInfo{});
             t.spellsChanged.clear();
             s.updateCooldowns(5'001);
             // Two entries go in this frame but the signal comes once, so it counts changed
             // frames, not erased entries.
             EXPECT_EQ(t.spellsChanged.count(), 1) << "the stored entries are erased like any other";
         }},
        {"a fresh multi-use cooldown is remaining 0, total 1, end 0",
         [](TFixture& t, TCooldownStorage& s) {
             EXPECT_EQ(s.multiUseCooldown(123), (TCooldownInfo{0, 1, 0}));
             // Whether the object type is a rune decides the shape of the idle answer: the raw
             // multi-use record with total 1, or a merged record with total 0.
             EXPECT_EQ(s.runeCooldown(3151, 123), (TCooldownInfo{0, 1, 0})) << "not a rune: the multi-use record";
             EXPECT_EQ(s.runeCooldown(healingRune, 123), TCooldownInfo{}) << "a rune: merged with all-zero records";
             s.setMultiUseCooldown(1'000, 3'000);
             EXPECT_EQ(s.multiUseCooldown(2'000), (TCooldownInfo{1'000, 2'000, 3'000}));
             // Remaining stops at 0 instead of going to 4000 past the end as -1000. Total and end
             // stay as they were, because a query does not reset the record.
             EXPECT_EQ(s.multiUseCooldown(4'000), (TCooldownInfo{0, 2'000, 3'000})) << "until a frame resets it";
             t.multiUseChanged.clear();
             s.updateCooldowns(3'000);
             EXPECT_EQ(t.multiUseChanged.count(), 0);
             s.updateCooldowns(3'001);
             EXPECT_EQ(t.multiUseChanged.count(), 1);
             EXPECT_EQ(s.multiUseCooldown(3'001), (TCooldownInfo{0, 1, 0}));
         }},
        {"a passive ability the table does not know yields all-zero records after a report",
         [](TFixture& t, TCooldownStorage& s) {
             s.setPassiveAbilityCooldown(unknownAbility, 5'000, 60'000, true);
             s.setPassiveAbilityCounter(unknownAbility, 1, 3);
             EXPECT_EQ(s.passiveAbilityCooldown(unknownAbility), TPassiveAbilityCooldown{});
             EXPECT_EQ(s.passiveAbilityCounter(unknownAbility), TPassiveAbilityCounter{});
             EXPECT_EQ(s.passiveAbilityCooldown(knownAbility), TPassiveAbilityCooldown{}) << "not reported yet";

             s.setPassiveAbilityCooldown(knownAbility, 5'000, 60'000, false);
             s.setPassiveAbilityCounter(knownAbility, 1, 3);
             // The record keeps the reported values and adds 4200 from the clock. No frame time is
             // passed to this writer or to its query.
             EXPECT_EQ(s.passiveAbilityCooldown(knownAbility), (TPassiveAbilityCooldown{5'000, 60'000, 4'200, false}))
                 << "stamped with the session clock's time";
             EXPECT_EQ(s.passiveAbilityCounter(knownAbility), (TPassiveAbilityCounter{1, 3}));
             // The largest possible frame time lies past any end, so whatever a frame could expire
             // would be gone after this call.
             s.updateCooldowns(std::numeric_limits<std::int64_t>::max());
             EXPECT_EQ(s.passiveAbilityCounter(knownAbility), (TPassiveAbilityCounter{1, 3}))
                 << "frames never touch passive records";
         }},
        {"every writer emits its signal, also without a change",
         [](TFixture& t, TCooldownStorage& s) {
             // The fixture watches just the spell and multi-use signals. These two spies are made
             // before the loop so that they see both rounds.
             QSignalSpy passiveChanged(&s, &TCooldownStorage::passiveAbilityCooldownChanged);
             QSignalSpy counterChanged(&s, &TCooldownStorage::passiveAbilityCounterChanged);
             t.spellsChanged.clear();
             t.multiUseChanged.clear();
             // The second round repeats the same values. Start, end and group each emit the spell
             // signal, so two rounds give 3 * 2 = 6, and each of the other writers gives 2.
             for (int round = 0; round < 2; ++round) {
                 s.startSpellCooldown(healingSpell, 100);
                 s.endSpellCooldown(healingSpell, 100);
                 s.setSpellGroupCooldown(1, 0, 100);
                 s.setMultiUseCooldown(0, 100);
                 s.setPassiveAbilityCooldown(knownAbility, 1, 2, true);
                 s.setPassiveAbilityCounter(knownAbility, 1, 2);
             }
             EXPECT_EQ(t.spellsChanged.count(), 6);
             EXPECT_EQ(t.multiUseChanged.count(), 2);
             EXPECT_EQ(passiveChanged.count(), 2);
             EXPECT_EQ(counterChanged.count(), 2);
         }},
        {"a spell that a rune casts takes the rune's length, others their modified definition's",
         [](TFixture& t, TCooldownStorage& s) {
             s.startSpellCooldown(runeSpell, 10'000);
             // The query is made at 9000, before the end at 10000, because an ended cooldown would
             // answer with total 0.
             EXPECT_EQ(s.spellCooldown(runeSpell, 9'000).total, runeTableCooldown(healingRune));
             TSpellModifications modifications;
             modifications[healingSpell] = {{ESpellModificationType::CooldownMilliseconds, 500}};
             modifications[runeSpell] = {{ESpellModificationType::CooldownMilliseconds, 500}};
             t.spells.setSpellModifications(std::move(modifications));
             // The 500 ms modification of a spell that a rune casts has no effect on its length,
             // while the same one lengthens the healing spell below.
             EXPECT_EQ(s.spellCooldown(runeSpell, 9'000).total, runeTableCooldown(healingRune));
             s.startSpellCooldown(healingSpell, 10'000);
             EXPECT_EQ(s.spellCooldown(healingSpell, 9'000).total, spellTableCooldown(healingSpell) + 500);
             EXPECT_EQ(s.spellActionCooldown(healingSpell, 9'000).total, spellTableCooldown(healingSpell) + 500);
         }},
        {"the action cooldown merges the spell's own with its groups'",
         [](TFixture&, TCooldownStorage& s) {
             const std::int64_t own = spellTableCooldown(healingSpell);
             const std::uint8_t group = spellDefinitions().at(healingSpell).groupPrimary;
             s.startSpellCooldown(healingSpell, own); // runs from 0 to its length
             // The groups are still idle and add nothing to the span.
             EXPECT_EQ(s.spellActionCooldown(healingSpell, 100), (TCooldownInfo{own - 100, own, own}));
             // A group cooldown from the middle of it to past its end: one span
             // from the spell's start to the group's end.
             s.setSpellGroupCooldown(group, own / 2, own + 1'500);
             // Overlapping spans join into one from the earliest start to the latest end. With a
             // length of 1000, say, 0 to 1000 and 500 to 2500 become 0 to 2500, and at 100 that
             // leaves 2400 of 2500.
             EXPECT_EQ(s.spellActionCooldown(healingSpell, 100),
                       (TCooldownInfo{own + 1'400, own + 1'500, own + 1'500}));
             // Once the spell's own has ended, the group alone.
             EXPECT_EQ(s.spellActionCooldown(healingSpell, own), (TCooldownInfo{1'500, own / 2 + 1'500, own + 1'500}));
         }},
        {"a rune's cooldown merges the multi-use cooldown with its spell's and group's",
         [](TFixture&, TCooldownStorage& s) {
             const std::uint8_t group = runeDefinitions().at(healingRune).groupPrimary;
             s.setMultiUseCooldown(0, 1'000);
             EXPECT_EQ(s.runeCooldown(healingRune, 200), (TCooldownInfo{800, 1'000, 1'000}));
             // Spans that do not touch are not joined. The answer is the one ending later, and
             // because it has not begun at 200, remaining 8000 - 200 = 7800 is larger than its
             // total of 3000.
             s.setSpellGroupCooldown(group, 5'000, 8'000); // later, apart: the later one wins
             EXPECT_EQ(s.runeCooldown(healingRune, 200), (TCooldownInfo{7'800, 3'000, 8'000}));
             EXPECT_EQ(s.runeCooldown(3151, 200), (TCooldownInfo{800, 1'000, 1'000})) << "not a rune";
         }},
        {"a rune waits for its spell's own cooldown",
         [](TFixture&, TCooldownStorage& s) {
             const std::int64_t length = runeTableCooldown(healingRune);
             // The end lies half a length after the frame time 1000, so the spell is in the middle
             // of its run: half the length remains of the full one.
             s.startSpellCooldown(runeSpell, 1'000 + length / 2);
             EXPECT_EQ(s.runeCooldown(healingRune, 1'000), (TCooldownInfo{length / 2, length, 1'000 + length / 2}))
                 << "idle multi-use and groups: the spell's span alone";
         }},
        {"the action cooldown waits for the secondary group too",
         [](TFixture&, TCooldownStorage& s) {
             const std::uint8_t secondary = spellDefinitions().at(secondaryGroupSpell).groupSecondary;
             // A secondary group of 0 means that the spell has none, and then the case would test
             // nothing.
             ASSERT_NE(secondary, 0);
             s.setSpellGroupCooldown(secondary, 0, 5'000);
             EXPECT_EQ(s.spellActionCooldown(secondaryGroupSpell, 1'000), (TCooldownInfo{4'000, 5'000, 5'000}));
             EXPECT_EQ(s.spellActionCooldown(healingSpell, 1'000), TCooldownInfo{})
                 << "a spell outside that group is free";
         }},
        {"active spell cooldowns ascend by id with the spell's length",
         [](TFixture&, TCooldownStorage& s) {
             // Started out of order on purpose: 4, 999, 1, 2. Spell 999 is not in the table and
             // spell 2 ended at 500, so at 1000 just 1 and 4 remain, with 2000 - 1000 and 3000 -
             // 1000 left.
             s.startSpellCooldown(runeSpell, 3'000);
             s.startSpellCooldown(unknownSpell, 3'000);
             s.startSpellCooldown(healingSpell, 2'000);
             s.startSpellCooldown(2, 500);
             EXPECT_EQ(s.activeSpellCooldowns(1'000),
                       (std::vector<TSpellCooldownEntry>{{healingSpell, 1'000, spellTableCooldown(healingSpell)},
                                                         {runeSpell, 2'000, runeTableCooldown(healingRune)}}));
         }},
    };
    // The trace adds the case's description to a failure, since all cases share one test.
    for (const auto& [why, run] : cases) {
        SCOPED_TRACE(why);
        TFixture fixture;
        run(fixture, fixture.storage);
    }
}

} // namespace
