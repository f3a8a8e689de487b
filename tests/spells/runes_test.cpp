// The rune table against hand-picked rows and the stated facts, and the
// arithmetic of the two cooldown value types.
#include "spells/runes.h"

#include <gtest/gtest.h>

#include <limits>

using namespace orvan::game;
using std::chrono::milliseconds;

TEST(RuneTable, ThirtySixRunesWithoutSecondaryGroup)
{
    const auto& runes = runeDefinitions();
    // This must be an ASSERT: with an empty table the next two lines would dereference begin() and
    // rbegin() of an empty container.
    ASSERT_EQ(runes.size(), 36u);
    EXPECT_EQ(runes.begin()->first, 3148);
    // Reading the ends as the lowest and highest object type relies on a container that iterates
    // in key order.
    EXPECT_EQ(runes.rbegin()->first, 21352);
    for (const auto& [objectType, rune] : runes) {
        SCOPED_TRACE(objectType);
        // The object type is stored twice, as the key and inside the record, and the two must
        // agree.
        EXPECT_EQ(rune.objectTypeId, objectType);
        EXPECT_EQ(rune.groupSecondary, 0);
        EXPECT_EQ(rune.cooldownSecondaryGroup, milliseconds(0));
        EXPECT_TRUE(rune.groupPrimary >= 1 && rune.groupPrimary <= 3);
        // Every rune's spell is in the spell table, except the last two's.
        const bool spellKnown = spellDefinitions().count(rune.spellId) == 1;
        // Comparing two booleans checks both directions. Rune 21352 casts spell 179, so both sides
        // are false and the line passes; adding spell 179 to the spell table would fail here just
        // as removing the spell of another rune would.
        EXPECT_EQ(spellKnown, rune.spellId != 179 && rune.spellId != 180);
    }
}

TEST(RuneTable, HandPickedRows)
{
    const auto& runes = runeDefinitions();
    // A healing rune sits in the healing group though its spell is support.
    const TRuneInfo& healing = runes.at(3152);
    EXPECT_EQ(healing.spellId, 4);
    EXPECT_EQ(healing.groupPrimary, 2);
    // The rune record carries its own primary group. Taking the group from spell 4 instead would
    // give 3 rather than 2, and so a different group cooldown.
    EXPECT_EQ(spellDefinitions().at(4).groupPrimary, 3);
    EXPECT_EQ(healing.minimumCasterLevel, 15);
    EXPECT_DOUBLE_EQ(healing.minimumMagicLevel, 1.0);
    EXPECT_EQ(healing.cooldown, milliseconds(1000));
    EXPECT_EQ(healing.cooldownPrimaryGroup, milliseconds(1000));
    EXPECT_EQ(healing.damagetype, std::optional<std::int32_t>(7));
    EXPECT_EQ(healing.allowedVocations, allVocationsSet());

    const TRuneInfo& druidOnly = runes.at(3165);
    EXPECT_EQ(druidOnly.spellId, 54);
    EXPECT_EQ(druidOnly.manaCost, 1400);
    EXPECT_DOUBLE_EQ(druidOnly.minimumMagicLevel, 18.0);
    EXPECT_EQ(druidOnly.allowedVocations, (TVocationSet{4}));
    EXPECT_EQ(druidOnly.cooldown, milliseconds(6000));
    EXPECT_EQ(druidOnly.cooldownPrimaryGroup, milliseconds(2000));
    // A rune without a damage type holds an empty optional, not a reserved number.
    EXPECT_FALSE(druidOnly.damagetype.has_value());

    const TRuneInfo& holy = runes.at(3182);
    EXPECT_EQ(holy.spellId, 130);
    EXPECT_EQ(holy.allowedVocations, (TVocationSet{2}));
    EXPECT_EQ(holy.damagetype, std::optional<std::int32_t>(5));

    const TRuneInfo& last = runes.at(21352);
    EXPECT_EQ(last.spellId, 179);
    // The parentheses around the braced set are required: the preprocessor would otherwise split
    // the macro argument at the commas inside the braces.
    EXPECT_EQ(last.allowedVocations, (TVocationSet{2, 3, 4}));
    EXPECT_EQ(last.damagetype, std::optional<std::int32_t>(3));
    EXPECT_EQ(runes.at(21351).damagetype, std::optional<std::int32_t>(2));
}

TEST(RuneTable, Lookups)
{
    // 3151 lies between the lowest and highest rune but is not one, so the lookup has to test
    // membership and not a range. 0 and 65535 are the limits of the 16-bit object type.
    for (const auto& [objectType, expected] : std::initializer_list<std::pair<std::uint16_t, bool>>{
             {3152, true}, {21352, true}, {17512, true}, {3151, false}, {0, false}, {65535, false}}) {
        EXPECT_EQ(isRuneObjectType(objectType), expected) << objectType;
    }

    // This start value differs from all the expected results, so a lookup that returned true
    // without writing its result would be noticed.
    std::uint16_t objectType = 4711;
    EXPECT_TRUE(findRuneObjectTypeBySpell(4, objectType));
    EXPECT_EQ(objectType, 3152);
    EXPECT_TRUE(findRuneObjectTypeBySpell(179, objectType));
    EXPECT_EQ(objectType, 21352);
    EXPECT_TRUE(findRuneObjectTypeBySpell(168, objectType));
    EXPECT_EQ(objectType, 17512);

    // Reset, because the last successful lookup left 17512 here and the next checks need a known
    // value to find unchanged.
    objectType = 4711;
    // Spell 1 is in the spell table but no rune casts it, so the lookup fails although the
    // identifier itself is valid.
    EXPECT_FALSE(findRuneObjectTypeBySpell(1, objectType));
    EXPECT_EQ(objectType, 4711) << "a failed lookup leaves the out-parameter alone";
    EXPECT_FALSE(findRuneObjectTypeBySpell(0, objectType));
    EXPECT_EQ(objectType, 4711);
}

namespace {

// Arguments are what remains, the full length and the end time. The start is implied as end minus
// total: 1500, 2000, 9000 describes a span that began at 7000.
TCooldownSpan span(std::int64_t remaining, std::int64_t total, std::int64_t end)
{
    return TCooldownSpan{remaining, total, end};
}

} // namespace

// The rules behind the cases: a span with nothing remaining is ignored, of two disjoint spans the
// later one is kept, and overlapping spans become one that reaches from the earlier start to the
// later end. For example 8000 to 10000 merged with 6000 to 8000 gives a total of 4000 ending at
// 10000, and the remaining 1500 comes from the span that ends later.
TEST(CooldownSpan, MergeCases)
{
    const TCooldownSpan none;
    struct TCase
    {
        const char* why;
        TCooldownSpan a;
        TCooldownSpan b;
        TCooldownSpan expected;
    } cases[] = {
        {"nothing running takes the other", none, span(1500, 2000, 9000), span(1500, 2000, 9000)},
        {"merging nothing keeps the span", span(1500, 2000, 9000), none, span(1500, 2000, 9000)},
        {"other ended before this started", span(1000, 2000, 10000), span(0, 1000, 7000), span(1000, 2000, 10000)},
        {"other (not running) is ignored", span(1000, 2000, 10000), span(0, 9000, 20000), span(1000, 2000, 10000)},
        {"other ended before this started, both running", span(1000, 2000, 10000), span(300, 1000, 7000),
         span(1000, 2000, 10000)},
        {"other starts after this ends", span(500, 2000, 5000), span(4500, 2000, 9000), span(4500, 2000, 9000)},
        {"other inside this", span(5500, 6000, 10000), span(4500, 2000, 9000), span(5500, 6000, 10000)},
        {"this inside other", span(4500, 2000, 9000), span(5500, 6000, 10000), span(5500, 6000, 10000)},
        {"partial overlap, other ends later", span(4000, 4000, 10000), span(6000, 2000, 12000),
         span(6000, 6000, 12000)},
        {"partial overlap, this ends later", span(6000, 2000, 12000), span(4000, 4000, 10000), span(6000, 6000, 12000)},
        {"touching ends count as overlap", span(1500, 2000, 10000), span(100, 2000, 8000), span(1500, 4000, 10000)},
        {"same span", span(100, 2000, 8000), span(100, 2000, 8000), span(100, 2000, 8000)},
    };
    for (const auto& c : cases) {
        TCooldownSpan merged = c.a;
        // merge() changes the object and returns that same object, not a copy; the chained calls
        // in the next test depend on it.
        EXPECT_EQ(&merged.merge(c.b), &merged) << c.why;
        EXPECT_EQ(merged, c.expected) << c.why << ": got " << merged.remaining << "/" << merged.total << "/"
                                      << merged.end;
    }
}

TEST(CooldownSpan, SpellGroupMergeGivesTheLongestWait)
{
    // Own cooldown 2 s, primary group 4 s, secondary group 40 s, all started
    // at 1000: the player waits for the secondary group.
    TCooldownSpan result;
    // The first merge fills the empty result. Each later span starts at the same moment but ends
    // later, so it encloses the result so far and replaces it.
    result.merge(span(2000, 2000, 3000)).merge(span(4000, 4000, 5000)).merge(span(40000, 40000, 41000));
    EXPECT_EQ(result, span(40000, 40000, 41000));
}

TEST(AnchoredCooldown, RemainingAndProgress)
{
    // The last field tells whether time runs. While it is false the moment asked for has no
    // effect: 3000 stays, and progress is 3000 / 6000 = 0.5.
    const TAnchoredCooldown held{3000, 6000, 10000, false};
    for (const std::int64_t at : {0LL, 10000LL, 13000LL, 1000000LL}) {
        EXPECT_EQ(held.remainingAt(at), 3000) << at;
        EXPECT_DOUBLE_EQ(held.progressAt(at), 0.5) << at;
    }

    const TAnchoredCooldown running{3000, 6000, 10000, true};
    EXPECT_EQ(running.remainingAt(10000), 3000);
    EXPECT_EQ(running.remainingAt(11500), 1500);
    // Progress is the share still remaining, so it falls towards 0: 1500 / 6000 = 0.25.
    EXPECT_DOUBLE_EQ(running.progressAt(11500), 0.25);
    EXPECT_EQ(running.remainingAt(13000), 0);
    EXPECT_EQ(running.remainingAt(20000), 0);
    EXPECT_DOUBLE_EQ(running.progressAt(20000), 0.0);
    // Before the anchor more remains than at the anchor; progress stops at 1.
    EXPECT_EQ(running.remainingAt(0), 13000);
    // Unlimited, this would be 13000 / 6000, more than 2.
    EXPECT_DOUBLE_EQ(running.progressAt(0), 1.0);

    // A total of 0 must give 0 instead of a division by zero. The next two lines check the limits
    // on held values: -500 / 1000 becomes 0 and 5000 / 1000 becomes 1.
    EXPECT_DOUBLE_EQ((TAnchoredCooldown{3000, 0, 10000, true}.progressAt(10000)), 0.0);
    EXPECT_DOUBLE_EQ((TAnchoredCooldown{-500, 1000, 0, false}.progressAt(0)), 0.0);
    EXPECT_DOUBLE_EQ((TAnchoredCooldown{5000, 1000, 0, false}.progressAt(0)), 1.0);

    EXPECT_EQ(held, (TAnchoredCooldown{3000, 6000, 10000, false}));
    EXPECT_NE(held, running);
    // Equality includes the anchor even for a held cooldown, where it does not influence the
    // remaining time.
    EXPECT_NE(held, (TAnchoredCooldown{3000, 6000, 10001, false}));
}
