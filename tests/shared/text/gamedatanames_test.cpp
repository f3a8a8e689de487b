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
    QHash<QString, int> result;
    for (const char* name : names)
        result.insert(QString::fromUtf8(name), 0);
    return result;
}

TEST(VocationName, PicksThePlainOrPromotedNameAndFallsBackToNone)
{
    const orvan::testsupport::TIdTranslator translator(
        ids({"none", "knight", "druid_promoted", "sorcerer", "sorcerer_promoted", "paladin_promoted"}));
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
    for (const auto& c : cases)
        EXPECT_EQ(vocationName(c.promoted, c.vocation), QString::fromUtf8(c.expected)) << int(c.vocation);
}

TEST(SpellGroupName, NamesGroupsOneToTenOnly)
{
    const orvan::testsupport::TIdTranslator translator(ids({"spell_attack", "spellcooldown_spell_bursts_of_nature"}));
    EXPECT_EQ(spellGroupName(1), QStringLiteral("spell_attack()"));
    EXPECT_EQ(spellGroupName(10), QStringLiteral("spellcooldown_spell_bursts_of_nature()"));
    EXPECT_EQ(spellGroupName(5), QStringLiteral("spellcooldown_spell_conjure"));
    EXPECT_TRUE(spellGroupName(0).isEmpty());
    EXPECT_TRUE(spellGroupName(11).isEmpty());
}

TEST(WorldPvpTypeName, FallsBackToUnknownAfterTheFiveTypes)
{
    EXPECT_EQ(worldPvpTypeName(0), QStringLiteral("world_pvp_open"));
    EXPECT_EQ(worldPvpTypeName(4), QStringLiteral("world_pvp_retro_hardcore"));
    EXPECT_EQ(worldPvpTypeName(5), QStringLiteral("dummy_unknown"));
    EXPECT_EQ(worldPvpTypeName(0xFFFFFFFFU), QStringLiteral("dummy_unknown"));
}

TEST(NewsCategoryName, IsUntranslatedAndRejectsUnknownCategories)
{
    EXPECT_EQ(newsCategoryName(0), QStringLiteral("CLIENT FEATURES"));
    EXPECT_EQ(newsCategoryName(4), QStringLiteral("SUPPORT"));
    try {
        newsCategoryName(5);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Implement me: missing case statement!");
    }
}

} // namespace
