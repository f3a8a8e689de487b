/*
 * Checks how numeric game codes turn into names, and what each lookup does with a code it does not
 * know: a fallback name, an empty text or an exception. The vocation and spell group tests build a
 * translator first and expect ids followed by brackets. The world type test has none and expects
 * the bare id, and the news categories are fixed English texts.
 */
#include "shared/text/gamedatanames.h"

#include "common/idtranslator.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace orvan::shared;

// Every id translates to itself in brackets, so a test sees that the text
// went through the translation.
QHash<QString, int> ids(std::initializer_list<const char*> names)
{
    // The 0 stands for a text without arguments, which is why the brackets in the expected names
    // are empty.
    QHash<QString, int> result;
    for (const char* name : names)
        result.insert(QString::fromUtf8(name), 0);
    return result;
}

TEST(VocationName, PicksThePlainOrPromotedNameAndFallsBackToNone)
{
    // The translator has to be alive while the names are looked up, so it is a local of the test
    // and is built before the loop.
    const orvan::testsupport::TIdTranslator translator(
        ids({"none", "knight", "druid_promoted", "sorcerer", "sorcerer_promoted", "paladin_promoted"}));
    // Codes 1 to 4 are knight, paladin, sorcerer and druid. Code 0 and codes from 5 up give none,
    // and the promoted flag makes no difference there.
    struct
    {
        bool promoted;
        quint8 vocation;
        const char* expected;
    } const cases[] = {
        {false, 3, "sorcerer()"},
        {true, 3, "sorcerer_promoted()"},
        {false, 1, "knight()"},
        {true, 4, "druid_promoted()"},
        {true, 2, "paladin_promoted()"},
        {false, 0, "none()"},
        {true, 0, "none()"},
        {false, 5, "none()"},
        {true, 255, "none()"},
    };
    // The code is streamed as an int because a quint8 would be printed as a character.
    for (const auto& c : cases)
        EXPECT_EQ(vocationName(c.promoted, c.vocation), QString::fromUtf8(c.expected)) << int(c.vocation);
}

TEST(SpellGroupName, NamesEveryGroupOneToTenAndNothingElse)
{
    // The order matters: the entry at index group - 1 belongs to that group, so group 1 is
    // spell_attack and group 10 the last entry.
    static const char* const names[] = {
        "spell_attack",
        "spell_healing",
        "spell_support",
        "spellcooldown_spell_special",
        "spellcooldown_spell_conjure",
        "spellcooldown_spell_crippling",
        "spellcooldown_spell_focus",
        "spellcooldown_spell_ultimate_strikes",
        "spellcooldown_spell_great_beams",
        "spellcooldown_spell_bursts_of_nature",
    };
    QHash<QString, int> known;
    for (const char* name : names)
        known.insert(QString::fromUtf8(name), 0);
    const orvan::testsupport::TIdTranslator translator(known);
    for (quint8 group = 1; group <= 10; ++group)
        EXPECT_EQ(spellGroupName(group), QString::fromUtf8(names[group - 1]) + QStringLiteral("()")) << int(group);
    // The values just outside the range and the largest quint8 give an empty text, not a fallback
    // name.
    for (const quint8 group : {quint8(0), quint8(11), quint8(255)})
        EXPECT_TRUE(spellGroupName(group).isEmpty()) << int(group);
}

TEST(WorldPvpTypeName, FallsBackToUnknownAfterTheFiveTypes)
{
    // Codes 0 and 4 are the ends of the known range and 5 is the first one past it. The largest
    // 32-bit value shows that the code is not narrowed or read as negative.
    EXPECT_EQ(worldPvpTypeName(0), QStringLiteral("world_pvp_open"));
    EXPECT_EQ(worldPvpTypeName(4), QStringLiteral("world_pvp_retro_hardcore"));
    EXPECT_EQ(worldPvpTypeName(5), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(worldPvpTypeName(0xFFFFFFFFU), QStringLiteral("dummy_unknown"));
}

TEST(NewsCategoryName, IsUntranslatedAndRejectsUnknownCategories)
{
    EXPECT_EQ(newsCategoryName(0), QStringLiteral("CLIENT FEATURES"));
    EXPECT_EQ(newsCategoryName(4), QStringLiteral("SUPPORT"));
    // The exception is caught by hand because its message is compared too. FAIL is reached only
    // when the call returns normally.
    try {
        newsCategoryName(5);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Implement me: missing case statement!");
    }
}

} // namespace
