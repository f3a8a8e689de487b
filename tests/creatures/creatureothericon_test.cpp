// The icon operations of a creature's other icons: kind tests, the cell
// addresses in the two icon strips, equality and the fiendish-monster test.
#include "creatures/creatureothericon.h"

#include <gtest/gtest.h>

namespace orvan::creatures {
namespace {

// The value defaults to 0 because only the equality test gives it another one.
TCreatureOtherIcon playerIcon(std::uint8_t number, std::uint16_t value = 0)
{
    // The index picks the kind by position, and the cast allows numbers such as 255 without
    // needing a named enumerator.
    return TCreatureOtherIcon{TCreatureIcon(std::in_place_index<0>, static_cast<EPlayerIcon>(number)), value};
}

TCreatureOtherIcon creatureIcon(std::uint8_t number, std::uint16_t value = 0)
{
    return TCreatureOtherIcon{TCreatureIcon(std::in_place_index<1>, static_cast<ECreatureIcon>(number)), value};
}

TEST(CreatureOtherIcon, KindsAndAddresses)
{
    struct TCase
    {
        TCreatureOtherIcon m_Icon;
        const char* m_Url;
        bool m_HasIcon;
        bool m_HasCreatureIcon;
        bool m_IsPlayerIcon;
    };
    // A cell is the icon number less one, so 1 gives cell 0 and 255 gives cell 254. Number 0 means
    // no icon and has an empty address, yet a player icon of number 0 still counts as the player
    // kind.
    const TCase cases[] = {
        {playerIcon(1), "image://creaturestateflags-otherplayericons/0", true, false, true},
        {creatureIcon(255), "image://creaturestateflags-othercreatureicons/254", true, true, false},
        {playerIcon(0), "", false, false, true},
        {creatureIcon(0), "", false, false, false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(shared::creatureOtherIconImageUrl(c.m_Icon), QString::fromLatin1(c.m_Url)) << c.m_Url;
        EXPECT_EQ(shared::hasOtherIcon(c.m_Icon), c.m_HasIcon) << c.m_Url;
        EXPECT_EQ(shared::hasOtherCreatureIcon(c.m_Icon), c.m_HasCreatureIcon) << c.m_Url;
        EXPECT_EQ(shared::isOtherPlayerIcon(c.m_Icon), c.m_IsPlayerIcon) << c.m_Url;
    }
    EXPECT_EQ(shared::creatureOtherIconImageUrl(creatureIcon(CREATUREICON_FIENDISH_MONSTER)),
              QStringLiteral("image://creaturestateflags-othercreatureicons/4"));
}

TEST(CreatureOtherIcon, EqualityAndFiendishMonsters)
{
    // The values 1 and 9 differ, so equality must rest on kind and number alone.
    EXPECT_TRUE(iconEquals(playerIcon(3, 1), playerIcon(3, 9)));
    EXPECT_FALSE(iconEquals(playerIcon(3), creatureIcon(3)));
    EXPECT_FALSE(iconEquals(playerIcon(3), playerIcon(4)));
    EXPECT_TRUE(isFiendishMonsterIcon(creatureIcon(5)));
    // Number 5 matches the fiendish monster only as a creature icon; the same number in the player
    // kind must not.
    EXPECT_FALSE(isFiendishMonsterIcon(playerIcon(5)));
    EXPECT_FALSE(isFiendishMonsterIcon(creatureIcon(4)));
}

} // namespace
} // namespace orvan::creatures
