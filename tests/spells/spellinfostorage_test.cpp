// The spell storage's view of the table with the server's modifications,
// spoken words in both directions, and the passive-ability storage.
#include "spells/spellinfostorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace orvan::game;
using std::chrono::milliseconds;

namespace {

// The amount is a signed difference added to the table's value, not a new value that replaces it.
TSpellModification change(ESpellModificationType type, std::int32_t amount)
{
    return {type, amount};
}

constexpr auto Mana = ESpellModificationType::Mana;
constexpr auto Cooldown = ESpellModificationType::CooldownMilliseconds;
constexpr auto SecondaryCooldown = ESpellModificationType::SecondaryGroupCooldownMilliseconds;

} // namespace

TEST(SpellInfoStorage, WithoutModificationsServesTheTable)
{
    TSpellInfoStorage storage;
    EXPECT_EQ(storage.spellCount(), 157u);
    EXPECT_EQ(storage.getSpellInfo(1), spellDefinitions().at(1));
    EXPECT_EQ(storage.getSpellInfo(1).formulaRaw, QStringLiteral("exura"));
    // The optional must be checked with ASSERT before the next line dereferences it.
    ASSERT_TRUE(storage.findSpellInfo(24).has_value());
    EXPECT_EQ(*storage.findSpellInfo(24), spellDefinitions().at(24));
    EXPECT_FALSE(storage.findSpellInfo(999).has_value());
    EXPECT_FALSE(storage.findSpellInfo(0).has_value());
    // The two lookups differ on an unknown identifier: findSpellInfo() returns an empty optional,
    // while getSpellInfo() throws.
    EXPECT_THROW(storage.getSpellInfo(999), std::out_of_range);
    // 35 is a gap inside the range 1 to 271, so a mere range check on the identifier would not be
    // enough.
    EXPECT_THROW(storage.getSpellInfo(35), std::out_of_range);
}

TEST(SpellInfoStorage, ModificationsApplyToCopies)
{
    TSpellInfoStorage storage;
    // The spy has to exist before the modifications are set, since it records only the emissions
    // that follow its construction.
    QSignalSpy applied(&storage, &TSpellInfoStorage::spellModificationsApplied);
    // One message may list several changes for a spell, even of the same kind, and the signal
    // still comes once per message. The value 7 stands for a kind that the storage does not know.
    storage.setSpellModifications({
        {1, {change(Mana, -5), change(Mana, -3)}},
        {24, {change(Cooldown, 500), change(SecondaryCooldown, -10000), change(ESpellModificationType(7), 12345)}},
    });
    EXPECT_EQ(applied.count(), 1);

    const TSpellInfo exura = storage.getSpellInfo(1);
    // Changes of the same kind add up: 20 - 5 - 3 = 12.
    EXPECT_EQ(exura.manaCost, 12);
    EXPECT_EQ(exura.cooldown, milliseconds(1000));

    const TSpellInfo flam = storage.getSpellInfo(24);
    EXPECT_EQ(flam.cooldown, milliseconds(40500));
    // Each cooldown has its own kind of change: the spell's own goes from 40000 to 40500, the
    // secondary group's from 40000 to 30000.
    EXPECT_EQ(flam.cooldownSecondaryGroup, milliseconds(30000));
    EXPECT_EQ(flam.cooldownPrimaryGroup, milliseconds(4000)) << "the primary group's cooldown never changes";
    EXPECT_EQ(flam.manaCost, 1100) << "an unknown kind changes nothing";
    EXPECT_EQ(storage.findSpellInfo(24)->cooldown, milliseconds(40500));

    // Other spells and the table itself stay as they were.
    EXPECT_EQ(storage.getSpellInfo(2), spellDefinitions().at(2));
    EXPECT_EQ(spellDefinitions().at(1).manaCost, 20);
    // The static spellInfo() reads the plain table and ignores modifications. It still gives 40000
    // where the storage object gives 40500, so a caller that needs the values in force must ask
    // the object.
    EXPECT_EQ(TSpellInfoStorage::spellInfo(24)->cooldown, milliseconds(40000));
    // A modification of a spell the table lacks is held but changes nothing.
    storage.setSpellModifications({{999, {change(Mana, 1)}}, {24, {change(Cooldown, 500)}}});
    EXPECT_EQ(applied.count(), 2);
    // Spell 1 is not named in the second message, so its cost is back at the table's 20.
    EXPECT_EQ(storage.getSpellInfo(1), spellDefinitions().at(1)) << "a new message replaces all earlier ones";
    // Spell 24 is named again, but only with its own cooldown. The earlier change of -10000 is
    // gone too, which shows that replacement covers the whole message and is not done kind by
    // kind.
    EXPECT_EQ(storage.getSpellInfo(24).cooldownSecondaryGroup, milliseconds(40000));

    storage.clearSpellModifications();
    // A listener on the signal therefore does not hear of clearing, whereas an empty message to
    // setSpellModifications() does reach it.
    EXPECT_EQ(applied.count(), 2) << "clearing emits nothing";
    EXPECT_EQ(storage.getSpellInfo(24), spellDefinitions().at(24));
}

// The cooldown values are read without the record; they must stay what the
// modified record says, for every spell and every kind of modification.
TEST(SpellInfoStorage, CooldownValuesAreThoseOfTheModifiedRecord)
{
    TSpellInfoStorage storage;
    // The values are given by position, so their order must follow the fields of
    // TSpellCooldownValues. Two swapped cooldowns would still compile and show up only as failed
    // comparisons.
    const auto fieldsOf = [](const TSpellInfo& info) {
        return TSpellCooldownValues{info.groupPrimary, info.groupSecondary,       info.manaCost,
                                    info.cooldown,     info.cooldownPrimaryGroup, info.cooldownSecondaryGroup};
    };
    // The storage is captured by reference, so each call compares under the modifications in force
    // at that moment. A failed ASSERT leaves only this lambda; the test then goes on with its next
    // step.
    const auto expectAllMatch = [&](const char* reason) {
        SCOPED_TRACE(reason);
        for (const auto& [id, tableRecord] : spellDefinitions()) {
            const auto values = storage.findSpellCooldownValues(id);
            ASSERT_TRUE(values.has_value()) << id;
            EXPECT_EQ(*values, fieldsOf(storage.getSpellInfo(id))) << id;
        }
        // In the second call 999 does have a modification, and it must still yield nothing,
        // because the table decides which spells exist.
        EXPECT_FALSE(storage.findSpellCooldownValues(999).has_value());
        EXPECT_FALSE(storage.findSpellCooldownValues(35).has_value());
    };

    expectAllMatch("without modifications");
    storage.setSpellModifications({
        {1, {change(Cooldown, -5000), change(Cooldown, 250), change(Mana, std::numeric_limits<std::int32_t>::min())}},
        {24, {change(SecondaryCooldown, -10000), change(ESpellModificationType(7), 12345), change(Mana, 3)}},
        {999, {change(Cooldown, 1)}},
    });
    expectAllMatch("with every kind, repeated kinds, a wrapping cost and a spell the table lacks");
    // The two changes are summed without a lower limit: 1000 - 5000 + 250 = -3750 ms.
    EXPECT_EQ(storage.findSpellCooldownValues(1)->cooldown, milliseconds(1000 - 5000 + 250));
    EXPECT_EQ(storage.findSpellCooldownValues(24)->cooldownSecondaryGroup, milliseconds(30000));
    storage.clearSpellModifications();
    expectAllMatch("after clearing");
}

TEST(SpellInfoStorage, ConsumersReadTheNewValuesWhenTold)
{
    TSpellInfoStorage storage;
    std::int32_t seenMana = 0;
    // Sender and receiver live in the same thread, so the slot runs inside
    // setSpellModifications(), before that call returns. It reads the storage itself, hence the
    // new values must be in place before the signal is emitted; otherwise 20 would be seen instead
    // of 27.
    QObject::connect(&storage, &TSpellInfoStorage::spellModificationsApplied, &storage,
                     [&] { seenMana = storage.getSpellInfo(1).manaCost; });
    storage.setSpellModifications({{1, {change(Mana, 7)}}});
    EXPECT_EQ(seenMana, 27);
    // The signal must come for an empty message as well, or seenMana would stay at 27.
    storage.setSpellModifications({});
    EXPECT_EQ(seenMana, 20) << "an empty message removes every modification";
}

TEST(SpellInfoStorage, ResultsAreNotClampedAndManaWraps)
{
    TSpellInfoStorage storage;
    // Spell 1 goes below zero and spells 2 and 3 leave the 32-bit range. Overflow of a signed
    // addition is undefined in C++, so the wrapped costs expected here need a sum that is not a
    // plain std::int32_t addition.
    storage.setSpellModifications({
        {1, {change(Mana, -100), change(Cooldown, -5000)}},
        {2, {change(Mana, std::numeric_limits<std::int32_t>::max())}},
        {3, {change(Mana, std::numeric_limits<std::int32_t>::min()), change(Mana, -161)}},
        {24, {change(Cooldown, std::numeric_limits<std::int32_t>::max())}},
    });
    // 20 - 100 = -80 and 1000 - 5000 = -4000: negative results are passed on, so a reader of these
    // values has to cope with them.
    EXPECT_EQ(storage.getSpellInfo(1).manaCost, -80);
    EXPECT_EQ(storage.getSpellInfo(1).cooldown, milliseconds(-4000));
    // 70 + (2^31 - 1) wraps around to -2^31 + 69.
    EXPECT_EQ(storage.getSpellInfo(2).manaCost, std::numeric_limits<std::int32_t>::min() + 69);
    // 160 - 2^31 - 161 wraps around to 2^31 - 1.
    EXPECT_EQ(storage.getSpellInfo(3).manaCost, std::numeric_limits<std::int32_t>::max());
    // Durations are 64 bits wide: no wrap there.
    EXPECT_EQ(storage.getSpellInfo(24).cooldown, milliseconds(40000LL + std::numeric_limits<std::int32_t>::max()));
}

TEST(SpellInfoStorage, IteratesInIdentifierOrderWithModifications)
{
    TSpellInfoStorage storage;
    // The higher identifier is listed first on purpose of the check below: the iteration order
    // comes from the identifiers, not from the message.
    storage.setSpellModifications({{271, {change(Mana, 4)}}, {1, {change(Mana, 1)}}});
    std::size_t count = 0;
    // Starts below the lowest identifier, 1. The strict comparison in the loop then rules out
    // repeated records as well as a wrong order.
    ESpell previous = 0;
    for (const TSpellInfo& info : storage) {
        EXPECT_GT(info.enumId, previous);
        previous = info.enumId;
        ++count;
    }
    EXPECT_EQ(count, 157u);
    EXPECT_EQ(previous, 271);

    auto it = storage.begin();
    EXPECT_EQ(it->enumId, 1);
    EXPECT_EQ(it->manaCost, 21);
    // Post-increment returns the old position, which must stay readable after the iterator has
    // moved on.
    const auto before = it++;
    EXPECT_EQ(before->enumId, 1);
    EXPECT_EQ(it->enumId, 2);
    EXPECT_EQ(it->manaCost, 70);
    EXPECT_NE(it, storage.begin());
    EXPECT_EQ(std::next(storage.begin()), it);
    auto last = storage.begin();
    // 156 steps from the first of 157 records lead to the last one, spell 271, whose cost is the
    // table's 6 plus the modification of 4.
    std::advance(last, 156);
    EXPECT_EQ(last->manaCost, 10);
    EXPECT_EQ(std::next(last), storage.end());
}

TEST(SpellInfoStorage, SpellFormula)
{
    TSpellInfoStorage storage;
    // The parameter is trimmed and added only for spells that take one, so spell 1 ignores it.
    // Without a parameter the words of spell 84 still end in a blank, ready for a name, and an
    // unknown spell gives an empty string.
    const struct
    {
        ESpell spell;
        QString parameter;
        QString expected;
    } cases[] = {
        {84, QStringLiteral("  Bob  "), QStringLiteral("exura sio Bob")},
        {84, QString(), QStringLiteral("exura sio ")},
        {84, QStringLiteral(" \t "), QStringLiteral("exura sio ")},
        {1, QStringLiteral("Bob"), QStringLiteral("exura")},
        {81, QStringLiteral("up"), QStringLiteral("exani hur up")},
        {999, QStringLiteral("Bob"), QString()},
        {0, QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(storage.spellFormula(c.spell, c.parameter), c.expected) << c.spell;
    }
}

TEST(SpellInfoStorage, ParseSpellFormula)
{
    TSpellInfoStorage storage;
    // Words are compared without regard to case and surrounding blanks are dropped. If no spell is
    // accepted, the result is spell 0 with the trimmed text as parameter, so the input is not
    // lost. In "exura gran x" both "exura gran" and "exura" match the beginning, but neither takes
    // a parameter, so both are refused.
    const struct
    {
        QString text;
        ESpell spell;
        QString parameter;
    } cases[] = {
        {QStringLiteral("  EXURA GRAN  "), 2, QString()},
        {QStringLiteral("exura gran mas res"), 82, QString()},
        {QStringLiteral("exura"), 1, QString()},
        // Words without a parameter are taken only when nothing follows.
        {QStringLiteral("exura vita x"), 0, QStringLiteral("exura vita x")},
        {QStringLiteral("exani hur up"), 81, QStringLiteral("up")},
        {QString(), 0, QString()},
        {QStringLiteral("   "), 0, QString()},
        {QStringLiteral("hello there"), 0, QStringLiteral("hello there")},
        // No blank needed after the words; the parameter keeps its case.
        {QStringLiteral("exivaBob"), 20, QStringLiteral("Bob")},
        {QStringLiteral("Exiva  Anna Maria "), 20, QStringLiteral("Anna Maria")},
        // The longest accepted words win.
        {QStringLiteral("exura sio Alice"), 84, QStringLiteral("Alice")},
        {QStringLiteral("exura gran sio Alice"), 242, QStringLiteral("Alice")},
        {QStringLiteral("utevo res ina Rat"), 38, QStringLiteral("Rat")},
        {QStringLiteral("utevo res Rat"), 9, QStringLiteral("Rat")},
        // A longer match that is not accepted leaves the shorter one.
        {QStringLiteral("exura gran x"), 0, QStringLiteral("exura gran x")},
        {QStringLiteral("exura sio"), 84, QString()},
    };
    for (const auto& c : cases) {
        const TSpellFormula formula = storage.parseSpellFormula(c.text);
        EXPECT_EQ(formula.spell, c.spell) << c.text.toStdString();
        EXPECT_EQ(formula.parameter, c.parameter) << c.text.toStdString();
    }
}

TEST(PassiveAbilityInfoStorage, OneAbility)
{
    TPassiveAbilityInfoStorage storage;
    EXPECT_EQ(storage.passiveAbilityCount(), 1u);
    const TPassiveAbilityInfo info = storage.getPassiveAbilityInfo(1);
    EXPECT_EQ(info.enumId, 1);
    EXPECT_EQ(info.name, QStringLiteral("passiveability_name_giftoflife"));
    EXPECT_EQ(info.iconIndex, 0);
    EXPECT_EQ(info.allowedVocations, allVocationsSet());
    EXPECT_FALSE(info.flag);
    EXPECT_EQ(storage.passiveAbilityName(1), QStringLiteral("passiveability_name_giftoflife"));

    // Asking for the name of an unknown ability gives an empty string, while
    // getPassiveAbilityInfo() throws for the same identifier.
    EXPECT_TRUE(storage.passiveAbilityName(2).isEmpty());
    EXPECT_TRUE(storage.passiveAbilityName(0).isEmpty());
    EXPECT_FALSE(storage.findPassiveAbilityInfo(2).has_value());
    EXPECT_THROW(storage.getPassiveAbilityInfo(2), std::out_of_range);

    // Guards the dereference of begin() that follows.
    ASSERT_NE(storage.begin(), storage.end());
    // This iterator yields pairs of key and record, unlike that of the spell storage, which yields
    // the record directly.
    EXPECT_EQ(storage.begin()->second.enumId, 1);
    EXPECT_EQ(std::next(storage.begin()), storage.end());
}
