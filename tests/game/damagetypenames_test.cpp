#include "game/damagetypenames.h"

#include <gtest/gtest.h>

using orvan::game::damageTypeName;

namespace {

// Without a catalogue installed a translation id reads as itself, which shows
// which id each number picks.
TEST(DamageTypeNameTest, NumbersPickTheirIdsAndUnknownNumbersReadAsPhysical)
{
    const std::vector<std::pair<quint32, const char*>> cases{
        {0, "damagetype_physical"},   {1, "damagetype_fire"},
        {2, "damagetype_earth"},      {3, "damagetype_energy"},
        {4, "damagetype_ice"},        {5, "damagetype_holy"},
        {6, "damagetype_death"},      {7, "damagetype_healing"},
        {8, "damagetype_drowning"},   {9, "damagetype_lifeleech"},
        {10, "damagetype_manadrain"}, {11, "damagetype_agony"},
        {12, "damagetype_physical"},  {0xFFFFFFFFu, "damagetype_physical"},
    };
    for (const auto& [number, id] : cases) {
        EXPECT_EQ(damageTypeName(number), QString::fromUtf8(id)) << number;
    }
}

} // namespace
