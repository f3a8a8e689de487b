// The spell table against its known shape (counts, ranges, which spells
// share which sets) and against rows copied by hand. No translator is installed,
// so a spell's name is its translation id.
#include "spells/spells.h"

#include "spells/spellinfostorage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace orvan::game;
using std::chrono::milliseconds;

namespace {

// Returns a reference, not a copy; the check below that compares addresses needs this.
const std::map<ESpell, TSpellInfo>& table()
{
    return spellDefinitions();
}

// The parameter is a plain function pointer, so only lambdas without captures can be passed. The
// predicate sees the record alone, without its key.
int countIf(bool (*predicate)(const TSpellInfo&))
{
    return static_cast<int>(
        std::count_if(table().begin(), table().end(), [&](const auto& entry) { return predicate(entry.second); }));
}

} // namespace

TEST(SpellTable, HoldsTheIdentifiersOneToTwoSeventyOneWithGapsInAscendingOrder)
{
    // Of the 271 identifiers in the range 157 are used, which leaves 114 gaps. ASSERT stops the
    // test before the ends of an empty table are read.
    ASSERT_EQ(table().size(), 157u);
    EXPECT_EQ(table().begin()->first, 1);
    EXPECT_EQ(table().rbegin()->first, 271);
    for (const auto& [id, info] : table()) {
        EXPECT_EQ(info.enumId, id) << "key and record disagree";
    }
    // The same object on every call: built once.
    EXPECT_EQ(&spellDefinitions(), &table());

    // 0, 272 and 65535 lie outside the range, the others are gaps within it. Both must give an
    // empty optional.
    for (const ESpell missing : {0, 34, 35, 37, 165, 259, 269, 272, 65535}) {
        EXPECT_FALSE(TSpellInfoStorage::spellInfo(missing).has_value()) << missing;
    }
    ASSERT_TRUE(TSpellInfoStorage::spellInfo(271).has_value());
    EXPECT_EQ(TSpellInfoStorage::spellInfo(271)->formulaRaw, QStringLiteral("exori infir min"));
}

TEST(SpellTable, GroupsAndCooldownsHaveTheStatedShape)
{
    // The three counts add up to 157, the size of the table, so together they also prove that no
    // spell has a primary group other than 1, 2 or 3.
    EXPECT_EQ(countIf([](const TSpellInfo& i) { return i.groupPrimary == 1; }), 57);
    EXPECT_EQ(countIf([](const TSpellInfo& i) { return i.groupPrimary == 2; }), 22);
    EXPECT_EQ(countIf([](const TSpellInfo& i) { return i.groupPrimary == 3; }), 78);

    const std::set<std::uint8_t> secondaryGroups{4, 6, 7, 8, 9, 10};
    int withSecondary = 0;
    for (const auto& [id, info] : table()) {
        const bool hasSecondary = info.groupSecondary != 0;
        withSecondary += hasSecondary ? 1 : 0;
        // Group and cooldown must be present together or absent together. Spell 24 has group 7
        // with 40 s; spell 1 has group 0 with 0 s.
        EXPECT_EQ(hasSecondary, info.cooldownSecondaryGroup != milliseconds(0)) << "spell " << id;
        if (hasSecondary) {
            // Checked only for spells that have a secondary group, because 0, which stands for
            // none, is not in the set.
            EXPECT_EQ(secondaryGroups.count(info.groupSecondary), 1u) << "spell " << id;
        }
        const auto primary = info.cooldownPrimaryGroup;
        EXPECT_TRUE(primary == milliseconds(1000) || primary == milliseconds(2000) || primary == milliseconds(4000))
            << "spell " << id;
    }
    EXPECT_EQ(withSecondary, 23);
}

TEST(SpellTable, RuneSpellsAndLevelZeroSpells)
{
    // This agrees with the rune table: 36 runes less the two whose spells, 179 and 180, are not in
    // this table.
    EXPECT_EQ(countIf([](const TSpellInfo& i) { return i.type == ESpellType::Rune; }), 34);
    for (const auto& [id, info] : table()) {
        // This holds in both directions: a level of 0 below identifier 258 fails, and so does a
        // level above 0 from there on.
        EXPECT_EQ(info.minimumCasterLevel == 0, id >= 258) << "spell " << id;
        EXPECT_TRUE(info.type == ESpellType::Rune || info.type == ESpellType::Instant) << "spell " << id;
    }
    // The identifiers 258 to 271 are 14 numbers, and the gaps 259 and 269 leave 12.
    EXPECT_EQ(std::count_if(table().begin(), table().end(), [](const auto& e) { return e.first >= 258; }), 12);
}

TEST(SpellTable, IconsAreDistinctAndNamesFollowTheWords)
{
    std::set<std::uint16_t> icons;
    for (const auto& [id, info] : table()) {
        // insert() reports false when the icon is already in the set, so the second spell to use
        // an icon is the one named in the failure.
        EXPECT_TRUE(icons.insert(info.iconIndex).second) << "icon " << info.iconIndex << " used twice";
        // Lower-case words separated by single blanks.
        EXPECT_EQ(info.formulaRaw, info.formulaRaw.toLower()) << "spell " << id;
        // simplified() trims the ends and reduces inner runs of whitespace to one blank. A doubled
        // blank would also produce a doubled underscore in the name derived below.
        EXPECT_EQ(info.formulaRaw, info.formulaRaw.simplified()) << "spell " << id;
        // The translation id follows from the words: "exura gran" becomes spell_name_exura_gran.
        // With a translator installed the name would be the translated text and this comparison
        // would fail.
        QString expectedId = QStringLiteral("spell_name_") + info.formulaRaw;
        expectedId.replace(QLatin1Char(' '), QLatin1Char('_'));
        EXPECT_EQ(info.name, expectedId) << "spell " << id;
    }
    EXPECT_EQ(table().at(173).name, QStringLiteral("spell_name_exevo_infir_frigo_hur"));
    EXPECT_EQ(table().at(2).name, QStringLiteral("spell_name_exura_gran"));
}

TEST(SpellTable, SixSpellsTakeAParameterWithTheirHint)
{
    // The quotation marks around the two name hints are part of the expected text.
    const std::map<ESpell, QString> hints = {
        {9, QStringLiteral("\"Creature Name\"")}, {38, QStringLiteral("\"Creature Name\"")},
        {20, QStringLiteral("\"Player Name\"")},  {84, QStringLiteral("\"Player Name\"")},
        {242, QStringLiteral("\"Player Name\"")}, {81, QStringLiteral("up|down")},
    };
    for (const auto& [id, info] : table()) {
        const auto expected = hints.find(id);
        // Spells outside the list must have an empty hint, so giving a further spell a parameter
        // means extending this map too.
        EXPECT_EQ(info.parameterHints, expected == hints.end() ? QString() : expected->second) << "spell " << id;
    }
    EXPECT_EQ(table().at(81).formulaRaw, QStringLiteral("exani hur"));
    EXPECT_EQ(table().at(242).formulaRaw, QStringLiteral("exura gran sio"));
}

TEST(SpellTable, SharedVocationSets)
{
    EXPECT_EQ(allVocationsSet(), (TVocationSet{1, 2, 3, 4}));
    EXPECT_TRUE(emptyVocationSet().empty());
    const std::set<ESpell> everybody{6, 10, 11, 20, 29, 76, 81, 248};
    const std::set<ESpell> nobody{166, 167, 168};
    for (const auto& [id, info] : table()) {
        // Comparing against the list in both directions catches a spell that gains the full set as
        // well as one that loses it.
        EXPECT_EQ(info.allowedVocations == allVocationsSet(), everybody.count(id) == 1) << "spell " << id;
        // An empty set is a legal value, held by three spells only. For them the loop below has
        // nothing to check.
        EXPECT_EQ(info.allowedVocations.empty(), nobody.count(id) == 1) << "spell " << id;
        for (const auto vocation : info.allowedVocations) {
            EXPECT_TRUE(vocation >= 1 && vocation <= 4) << "spell " << id;
        }
    }
    EXPECT_EQ(table().at(144).allowedVocations, (TVocationSet{1, 4}));  // KD
    EXPECT_EQ(table().at(160).allowedVocations, (TVocationSet{1, 2}));  // KP
    EXPECT_EQ(table().at(1).allowedVocations, (TVocationSet{2, 3, 4})); // PSD
}

namespace {

// The rows are filled by position, so moving a field here means reordering the values in each row.
struct TRow
{
    ESpell id;
    const char* words;
    // Primary group, then secondary group, with 0 for no secondary group.
    std::uint8_t groups[2];
    std::uint16_t level;
    TVocationSet vocations;
    std::int32_t mana;
    // The spell's own cooldown, the primary group's and the secondary group's, in whole seconds;
    // the table itself holds milliseconds.
    std::int64_t cooldownSeconds[3];
    // Empty for a spell without a damage type, such as spell 49.
    std::optional<std::int32_t> damage;
    std::uint16_t icon;
    std::int32_t gold;
    ESpellType type;
    bool premium;
    std::uint8_t soul;
};

} // namespace

TEST(SpellTable, HandPickedRowsMatchInEveryField)
{
    // The rows cover both spell types, spells with and without a secondary group, an empty
    // vocation set, a level of 0 and long cooldowns of 1800 s and 7200 s.
    const TRow rows[] = {
        {1, "exura", {2, 0}, 8, {2, 3, 4}, 20, {1, 1, 0}, 7, 5, 0, ESpellType::Instant, false, 0},
        {4, "adura gran", {3, 0}, 15, {4}, 120, {2, 2, 0}, 7, 73, 600, ESpellType::Rune, false, 2},
        {24, "exevo gran mas flam", {1, 7}, 60, {3}, 1100, {40, 4, 40}, 1, 48, 8000, ESpellType::Instant, true, 0},
        {49, "exevo con flam", {3, 0}, 25, {2}, 290, {2, 2, 0}, std::nullopt, 108, 1000, ESpellType::Instant, false, 3},
        {92,
         "exevo gran mort",
         {3, 0},
         41,
         {3},
         250,
         {1800, 2, 0},
         std::nullopt,
         141,
         5000,
         ESpellType::Instant,
         true,
         0},
        {168, "adori dis min vis", {3, 0}, 1, {}, 5, {2, 2, 0}, 3, 129, 0, ESpellType::Rune, false, 0},
        {239, "exura med ico", {2, 0}, 300, {1}, 90, {1, 1, 0}, 7, 4, 500000, ESpellType::Instant, true, 0},
        {260, "exevo max mort", {1, 9}, 0, {3}, 140, {10, 2, 6}, 6, 157, 0, ESpellType::Instant, true, 0},
        {264, "uteta res eq", {3, 0}, 0, {1}, 800, {7200, 2, 0}, std::nullopt, 148, 0, ESpellType::Instant, true, 0},
        {271, "exori infir min", {1, 0}, 0, {1}, 6, {6, 2, 0}, std::nullopt, 160, 0, ESpellType::Instant, false, 0},
    };
    for (const TRow& row : rows) {
        // Names the spell in each failure below, as the comparisons themselves show only the
        // differing values.
        SCOPED_TRACE(row.id);
        // at() throws for a missing identifier, so a row whose spell has left the table fails the
        // test and does not pass unnoticed.
        const TSpellInfo& info = table().at(row.id);
        EXPECT_EQ(info.formulaRaw, QString::fromUtf8(row.words));
        EXPECT_EQ(info.groupPrimary, row.groups[0]);
        EXPECT_EQ(info.groupSecondary, row.groups[1]);
        EXPECT_EQ(info.minimumCasterLevel, row.level);
        EXPECT_EQ(info.allowedVocations, row.vocations);
        EXPECT_EQ(info.manaCost, row.mana);
        // Converts the row's seconds: 40 for spell 24 becomes 40000 ms, and 7200 for spell 264
        // becomes 7200000 ms.
        EXPECT_EQ(info.cooldown, milliseconds(row.cooldownSeconds[0] * 1000));
        EXPECT_EQ(info.cooldownPrimaryGroup, milliseconds(row.cooldownSeconds[1] * 1000));
        EXPECT_EQ(info.cooldownSecondaryGroup, milliseconds(row.cooldownSeconds[2] * 1000));
        // Two empty optionals compare equal, while an empty one differs from every number, 0
        // included.
        EXPECT_EQ(info.damagetype, row.damage);
        EXPECT_EQ(info.iconIndex, row.icon);
        EXPECT_EQ(info.goldPrice, row.gold);
        EXPECT_EQ(info.type, row.type);
        EXPECT_EQ(info.premiumOnly, row.premium);
        EXPECT_EQ(info.soulPointsCost, row.soul);
    }
}

TEST(SpellTable, SpellTypeNames)
{
    EXPECT_EQ(spellTypeName(ESpellType::Instant), QStringLiteral("spelllist_spell_type_instant"));
    EXPECT_EQ(spellTypeName(ESpellType::Rune), QStringLiteral("spelllist_spell_type_rune"));
    // A value that is neither Instant nor Rune gives an empty name instead of an error.
    EXPECT_TRUE(spellTypeName(static_cast<ESpellType>(0)).isEmpty());
}
