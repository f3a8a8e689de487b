/*
 * Checks the numbers that the wheel evaluation derives from tile points, socketed gems and fixed
 * tables. The points decide how many vessel tiles of a domain are full, that vessel level decides
 * how many mods of the domain's gem count, and computeSkillWheelSummary gathers what is left into
 * merged lists. The table tests compare lookups by index with literal rows, so a changed or
 * shifted row shows up under its own number. The other tests build small wheels, either through
 * evalGem and wheelWithVesselLevel or by writing points straight into the grid. No state passes
 * between tests, so their order does not matter.
 */
#include "skillwheel/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>

namespace skillwheel {
namespace {

// The mods that are given decide how far up the vessel levels the gem can gain: one mod, two mods,
// or two and a supreme mod. Domains are not checked here, so a test can also build a gem for a
// domain that does not exist.
gems::TInventoryGem evalGem(int domain, int basic, std::optional<int> second = {}, std::optional<int> supreme = {})
{
    gems::TInventoryGem g;
    // The id follows from the domain, so two gems of one domain share an id: domain 2 gives 12 and
    // domain 4 gives 14, the ids the socket test looks up.
    g.id = static_cast<std::uint8_t>(domain + 10);
    g.domain = domain;
    g.basicMod = basic;
    g.secondBasicMod = second;
    g.supremeMod = supreme;
    return g;
}

// Fills the domain's vessel tiles for the vocation: the first `level` of them
// full, with the chain of tiles they need to stay valid.
TSkillWheel wheelWithVesselLevel(int vocation, int domain, int level)
{
    // The tiles are filled in the order domainTiles gives, and each addPoints must succeed, so
    // that order has to reach a tile only after the tiles it depends on. With level 0 the loop
    // stops at once and the wheel stays empty.
    TSkillWheel wheel = emptySkillWheel(vocation);
    int filled = 0;
    for (int tile : domainTiles(domain)) {
        if (filled == level)
            break;
        // The helper asks for 1000 points and relies on addPoints to fill the tile with them; a
        // tile left partly filled would be counted in `filled` but not by getVesselLevel.
        EXPECT_TRUE(addPoints(wheel, tile, 1000)) << tile;
        // Tiles with another medium perk are filled on the way but do not raise the count, so the
        // wheel may hold more full tiles than `level`.
        if (wheel.configuration().getMediumPerk(tile, vocation) == vesselResonanceOfDomain(domain))
            ++filled;
    }
    // Confirms the helper's own count against the function under test. It also catches a level
    // higher than the number of vessel tiles in the domain, where the loop simply runs out.
    EXPECT_EQ(getVesselLevel(wheel, domain), level);
    return wheel;
}

TEST(SkillWheelEvaluation, VesselLevels)
{
    TSkillWheel wheel = emptySkillWheel(0);
    // The points go straight into the grid, past addPoints, so only the evaluation is exercised.
    // Each value is exactly what makes its tile full, and each full vessel tile is worth one
    // level, giving 3.
    wheel.grid.points[14] = 50;
    wheel.grid.points[6] = 150;
    wheel.grid.points[2] = 100;
    EXPECT_EQ(getVesselLevel(wheel, 0), 3);
    // One point short of full is enough to lose the level, which drops to 2. The 99 points still
    // count in full for the tile's small perk, as the hit point sum below shows.
    wheel.grid.points[2] = 99;
    EXPECT_EQ(getVesselLevel(wheel, 0), 2);
    EXPECT_EQ(getVesselLevels(wheel), (TVesselLevels{2, 0, 0, 0}));
    // Domains outside 1..3 count as domain 0.
    EXPECT_EQ(getVesselLevel(wheel, 7), 2);
    EXPECT_EQ(countFullTilesWithMediumPerk(wheel, EMediumPerkType::VesselResonanceTopLeft), 2);
    // Sums take the points of partly filled tiles too, but only of tiles with the asked small
    // perk: 50 comes from tile 14 alone, and the 150 points of tile 6 appear in neither sum.
    EXPECT_EQ(sumPointsOfSmallPerk(wheel, ESmallPerkType::Capacity), 50);
    EXPECT_EQ(sumPointsOfSmallPerk(wheel, ESmallPerkType::HitPoints), 99);
}

TEST(SkillWheelEvaluation, BasicModTable)
{
    struct TCase
    {
        int mod;
        EBonusStat stat;
        // Indexed by vocation 0 to 3, in the order knight, paladin, sorcerer, druid.
        std::array<double, 4> values;
    };
    // The rows as numbered for the gems; 32 to 48 in this order.
    const TCase cases[] = {
        {0, EBonusStat::PhysicalResistance, {1, 1, 1, 1}},
        {7, EBonusStat::DeathResistance, {-1, -1, -1, -1}},
        {29, EBonusStat::ManaDrainResistance, {1.5, 1.5, 1.5, 1.5}},
        {29, EBonusStat::LifeDrainResistance, {1.5, 1.5, 1.5, 1.5}},
        {31, EBonusStat::HitPoints, {300, 200, 100, 100}},
        {32, EBonusStat::HitPoints, {150, 100, 50, 50}},
        {32, EBonusStat::FireResistance, {1, 1, 1, 1}},
        {36, EBonusStat::Mana, {50, 150, 300, 300}},
        {37, EBonusStat::Capacity, {250, 200, 100, 100}},
        {38, EBonusStat::Mana, {100, 300, 600, 600}},
        {39, EBonusStat::Mana, {50, 150, 300, 300}},
        {39, EBonusStat::Capacity, {250, 200, 100, 100}},
        {39, EBonusStat::FireResistance, {0, 0, 0, 0}},
        {43, EBonusStat::IceResistance, {1, 1, 1, 1}},
        {44, EBonusStat::Capacity, {500, 400, 200, 200}},
        {48, EBonusStat::IceResistance, {1, 1, 1, 1}},
        {48, EBonusStat::Capacity, {250, 200, 100, 100}},
    };
    // A stat that the mod does not touch must read as 0 rather than fail; the row for mod 39 with
    // FireResistance covers that case.
    for (const TCase& c : cases)
        for (int vocation = 0; vocation < 4; ++vocation)
            EXPECT_EQ(getBasicModStatValue(c.stat, vocation, c.mod), c.values[vocation])
                << "mod " << c.mod << " stat " << static_cast<int>(c.stat) << " vocation " << vocation;
    // Other code may rely on a mod having one or two effect records, so an empty list counts as an
    // error even for mods without a row above.
    for (int mod = 0; mod < basicModCount; ++mod) {
        const auto& effects = getBasicModEffects(mod);
        EXPECT_TRUE(effects.size() == 1 || effects.size() == 2) << mod;
    }
    // Valid indices run from 0 to 48, so 49 is the first one past the table. It must throw instead
    // of giving an empty list.
    EXPECT_THROW(getBasicModEffects(49), std::out_of_range);
}

TEST(SkillWheelEvaluation, AugmentationStages)
{
    // The result is a pointer that is null for a perk without augmentation, hence the ASSERT
    // before it is dereferenced.
    const TAugmentationStages* focus = getAugmentationStages(EMediumPerkType::AugFocusSpells);
    ASSERT_TRUE(focus);
    ASSERT_EQ(focus->first.size(), 1U);
    // One record can cover several spells with different values: here the same effect gives 12 for
    // spell 24 and 10 for spell 119.
    EXPECT_EQ(focus->first[0].valueBySpell, (std::map<int, int>{{24, 12}, {119, 10}}));
    ASSERT_EQ(focus->second.size(), 2U);
    EXPECT_EQ(focus->second[1].effect, EAugmentationEffect::SecondaryGroupCooldown);
    EXPECT_EQ(focus->second[1].valueBySpell.size(), 2U);
    EXPECT_FALSE(getAugmentationStages(EMediumPerkType::SkillBonusDistance));
    int perks = 0;
    for (int perk = 0; perk < mediumPerkTypeCount; ++perk) {
        // The table lookup and isAugmentationPerk must agree for every perk number, so adding a
        // perk to one of them alone fails here with that number.
        const bool has = getAugmentationStages(static_cast<EMediumPerkType>(perk)) != nullptr;
        EXPECT_EQ(has, isAugmentationPerk(static_cast<EMediumPerkType>(perk))) << perk;
        perks += has;
    }
    // The same number of rows stands in EveryAugmentationStageByValue, each with a different perk.
    // A new augmentation perk therefore needs both this count and a row there.
    EXPECT_EQ(perks, 20);
}

// Every row of the basic modification table, by value: stat and the four
// vocations' values of each record, in record order.
TEST(SkillWheelEvaluation, EveryBasicModRowByValue)
{
    using S = EBonusStat;
    using R = TBasicModEffect;
    // Builds a record whose value does not depend on the vocation, which holds for the resistances
    // and the mitigation multiplier. Hit points, mana and capacity differ by vocation and are
    // spelled out.
    const auto all = [](S stat, double v) { return R{stat, {v, v, v, v}}; };
    // Mods that pair one of these stats with a second effect give half of what the stat's own mod
    // gives: 300 hit points for a knight in row 31 become 150 in rows 32 to 37.
    const R hitPointsHalf{S::HitPoints, {150, 100, 50, 50}};
    const R manaHalf{S::Mana, {50, 150, 300, 300}};
    const R capacityHalf{S::Capacity, {250, 200, 100, 100}};
    // The position in the array is the mod number, so rows must not be reordered. If basicModCount
    // grows without a new row here, the last rows are empty vectors and the size check below fails
    // for them.
    const std::vector<R> rows[basicModCount] = {
        {all(S::PhysicalResistance, 1)},
        {all(S::HolyResistance, 1)},
        {all(S::DeathResistance, 1)},
        {all(S::FireResistance, 2)},
        {all(S::EarthResistance, 2)},
        {all(S::IceResistance, 2)},
        {all(S::EnergyResistance, 2)},
        {all(S::HolyResistance, 1.5), all(S::DeathResistance, -1)},
        {all(S::DeathResistance, 1.5), all(S::HolyResistance, -1)},
        {all(S::FireResistance, 1), all(S::EarthResistance, 1)},
        {all(S::FireResistance, 1), all(S::IceResistance, 1)},
        {all(S::FireResistance, 1), all(S::EnergyResistance, 1)},
        {all(S::EarthResistance, 1), all(S::IceResistance, 1)},
        {all(S::EarthResistance, 1), all(S::EnergyResistance, 1)},
        {all(S::IceResistance, 1), all(S::EnergyResistance, 1)},
        {all(S::FireResistance, 3), all(S::EarthResistance, -2)},
        {all(S::FireResistance, 3), all(S::IceResistance, -2)},
        {all(S::FireResistance, 3), all(S::EnergyResistance, -2)},
        {all(S::EarthResistance, 3), all(S::FireResistance, -2)},
        {all(S::EarthResistance, 3), all(S::IceResistance, -2)},
        {all(S::EarthResistance, 3), all(S::EnergyResistance, -2)},
        {all(S::IceResistance, 3), all(S::EarthResistance, -2)},
        {all(S::IceResistance, 3), all(S::FireResistance, -2)},
        {all(S::IceResistance, 3), all(S::EnergyResistance, -2)},
        {all(S::EnergyResistance, 3), all(S::EarthResistance, -2)},
        {all(S::EnergyResistance, 3), all(S::IceResistance, -2)},
        {all(S::EnergyResistance, 3), all(S::FireResistance, -2)},
        {all(S::ManaDrainResistance, 3)},
        {all(S::LifeDrainResistance, 3)},
        {all(S::ManaDrainResistance, 1.5), all(S::LifeDrainResistance, 1.5)},
        {all(S::MitigationMultiplier, 5)},
        {R{S::HitPoints, {300, 200, 100, 100}}},
        {hitPointsHalf, all(S::FireResistance, 1)},
        {hitPointsHalf, all(S::EnergyResistance, 1)},
        {hitPointsHalf, all(S::EarthResistance, 1)},
        {hitPointsHalf, all(S::IceResistance, 1)},
        {hitPointsHalf, manaHalf},
        {hitPointsHalf, capacityHalf},
        {R{S::Mana, {100, 300, 600, 600}}},
        {manaHalf, capacityHalf},
        {manaHalf, all(S::FireResistance, 1)},
        {manaHalf, all(S::EnergyResistance, 1)},
        {manaHalf, all(S::EarthResistance, 1)},
        {manaHalf, all(S::IceResistance, 1)},
        {R{S::Capacity, {500, 400, 200, 200}}},
        {capacityHalf, all(S::FireResistance, 1)},
        {capacityHalf, all(S::EnergyResistance, 1)},
        {capacityHalf, all(S::EarthResistance, 1)},
        {capacityHalf, all(S::IceResistance, 1)},
    };
    for (int mod = 0; mod < basicModCount; ++mod) {
        const auto& effects = getBasicModEffects(mod);
        // The sizes must match before the loop indexes both lists. A mismatch ends the whole test,
        // so later mods are not compared in that run.
        ASSERT_EQ(effects.size(), rows[mod].size()) << "mod " << mod;
        for (std::size_t i = 0; i < effects.size(); ++i) {
            EXPECT_EQ(effects[i].stat, rows[mod][i].stat) << "mod " << mod << " record " << i;
            // The doubles are compared exactly, which works because whole numbers and 1.5 have
            // exact binary forms. A value such as 1.2 would have to be written with the same
            // rounding as in the table.
            EXPECT_EQ(effects[i].values, rows[mod][i].values) << "mod " << mod << " record " << i;
        }
    }
}

// Every entry of the medium perks' augmentation stages, by value.
TEST(SkillWheelEvaluation, EveryAugmentationStageByValue)
{
    using A = EAugmentationEffect;
    using Rec = TAugmentationRecord;
    // Shorthand for the common record with a single spell. Perk 27 changes two spells at once and
    // so writes its records out.
    const auto one = [](A effect, int spell, int value) { return Rec{effect, {{spell, value}}}; };
    struct TRow
    {
        // The numeric value of EMediumPerkType, cast back for the lookup. Inserting an enumerator
        // before an existing one shifts these numbers and makes the rows fail.
        int perk;
        TAugmentationStage first;
        TAugmentationStage second;
    };
    const TRow rows[] = {
        {10, {one(A::ManaCosts, 105, -30)}, {one(A::MeanDamage, 105, 9)}},
        {11, {one(A::MeanHealing, 158, 2500)}, {one(A::Cooldown, 158, -300)}},
        {12, {one(A::LifeLeech, 59, 5)}, {one(A::MeanDamage, 59, 10)}},
        {13, {one(A::MeanDamage, 106, 4)}, {one(A::Cooldown, 106, -2)}},
        {14, {one(A::ManaCosts, 237, -20)}, {one(A::ChainLength, 237, 1)}},
        {18, {one(A::ManaCosts, 124, -20)}, {one(A::MeanDamage, 124, 12)}},
        {19, {one(A::SecondaryGroupCooldown, 134, -8)}, {one(A::Cooldown, 134, -6)}},
        {20, {one(A::ChainLength, 238, 1)}, {one(A::Duration, 238, 4), one(A::Cooldown, 238, -4)}},
        {21, {one(A::Cooldown, 57, -2)}, {one(A::MeanDamage, 57, 95)}},
        {22, {one(A::SecondaryGroupCooldown, 135, -8)}, {one(A::Cooldown, 135, -6), one(A::SkillIncrease, 135, 5)}},
        {24, {one(A::CriticalDamage, 240, 15)}, {one(A::MeanDamage, 240, 5)}},
        {25, {one(A::MeanDamage, 13, 8)}, {one(A::AffectedArea, 13, 15)}},
        {26, {one(A::AffectedAreaAlt, 244, 1)}, {one(A::SapStrength, 244, 1)}},
        {27,
         {Rec{A::MeanDamage, {{24, 12}, {119, 10}}}},
         {Rec{A::Cooldown, {{24, -4}, {119, -4}}}, Rec{A::SecondaryGroupCooldown, {{24, -4}, {119, -4}}}}},
        {29, {one(A::ManaCosts, 84, -10)}, {one(A::MeanHealing, 84, 15)}},
        {30, {one(A::MeanDamage, 120, 8)}, {one(A::LifeLeech, 120, 5)}},
        {31, {one(A::ManaLeech, 43, 3)}, {one(A::MeanDamage, 43, 15)}},
        {32, {one(A::MeanHealing, 82, 8)}, {one(A::AffectedAreaAlt, 82, 1)}},
        {33, {one(A::MeanHealing, 242, 75)}, {one(A::Cooldown, 242, -10)}},
        {36, {one(A::BoostedEffect, 44, 1)}, {one(A::Cooldown, 44, -6)}},
    };
    // An ASSERT inside this lambda leaves only the lambda, so a wrong size in one stage does not
    // keep the other stage or the remaining perks from being checked. The perk and stage name go
    // into each message because the failing line is shared.
    const auto expectStage = [](const TAugmentationStage& actual, const TAugmentationStage& expected, int perk,
                                const char* pStage) {
        ASSERT_EQ(actual.size(), expected.size()) << "perk " << perk << ' ' << pStage;
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].effect, expected[i].effect) << "perk " << perk << ' ' << pStage << " record " << i;
            EXPECT_EQ(actual[i].valueBySpell, expected[i].valueBySpell)
                << "perk " << perk << ' ' << pStage << " record " << i;
        }
    };
    for (const TRow& row : rows) {
        const TAugmentationStages* pStages = getAugmentationStages(static_cast<EMediumPerkType>(row.perk));
        // Unlike the checks in expectStage, this one ends the test, since the pointer is
        // dereferenced right after it.
        ASSERT_TRUE(pStages) << row.perk;
        expectStage(pStages->first, row.first, row.perk, "first");
        expectStage(pStages->second, row.second, row.perk, "second");
    }
}

// Every record of the supreme mods' augmentation table: index, spell,
// effect, value; every other index has none.
TEST(SkillWheelEvaluation, EverySupremeModAugmentationByValue)
{
    // The effect column holds the enum's numeric value. Row 45, for example, reads spell 260,
    // effect 16, value 8, and the SupremeMods test names the same effect CriticalDamage.
    static constexpr int rows[][4] = {
        {4, 3, 3, 13},      {6, 264, 6, -300},  {7, 261, 6, -1},  {8, 261, 2, 3},   {9, 261, 16, 8},
        {10, 105, 2, 5},    {11, 105, 16, 8},   {12, 80, 2, 2},   {13, 80, 16, 8},  {14, 59, 2, 4},
        {15, 59, 16, 8},    {16, 106, 2, 2},    {17, 106, 16, 8}, {18, 62, 2, 13},  {19, 62, 16, 8},
        {20, 239, 3, 45},   {24, 265, 6, -300}, {25, 238, 6, -2}, {26, 258, 2, 11}, {27, 258, 16, 8},
        {28, 124, 2, 7},    {29, 124, 16, 8},   {30, 122, 2, 3},  {31, 122, 16, 8}, {32, 111, 2, 2},
        {33, 111, 16, 8},   {34, 57, 2, 2},     {35, 57, 16, 8},  {36, 268, 6, -3}, {37, 258, 6, -1},
        {38, 36, 3, 20},    {42, 266, 6, -300}, {43, 13, 6, -1},  {44, 260, 2, 11}, {45, 260, 16, 8},
        {46, 24, 2, 13},    {47, 24, 16, 8},    {48, 13, 2, 11},  {49, 13, 16, 8},  {50, 240, 2, 5},
        {51, 240, 16, 8},   {52, 119, 2, 10},   {53, 119, 16, 8}, {54, 23, 2, 11},  {55, 23, 16, 8},
        {59, 267, 6, -300}, {60, 242, 6, -5},   {61, 262, 2, 6},  {62, 262, 16, 8}, {63, 263, 2, 6},
        {64, 263, 16, 8},   {65, 118, 2, 10},   {66, 118, 16, 8}, {67, 120, 2, 6},  {68, 120, 16, 8},
        {69, 43, 2, 8},     {70, 43, 16, 8},    {71, 84, 3, 13},  {72, 82, 3, 10},
    };
    // Stores pointers to the rows rather than copies; the array is static and outlives the map. If
    // an index stood in the table twice, the later row would win.
    std::map<int, const int*> byIndex;
    for (const auto& row : rows)
        byIndex[row[0]] = row;
    for (int mod = 0; mod < supremeModCount; ++mod) {
        const auto augmentation = getSupremeModAugmentation(mod);
        const auto it = byIndex.find(mod);
        // The gaps are part of the expectation: 0 to 3 are special bonuses, while 5, 21 to 23, 39
        // to 41, 56 to 58 and 73 to 75 are revelation masteries.
        if (it == byIndex.end()) {
            EXPECT_FALSE(augmentation) << mod;
            continue;
        }
        ASSERT_TRUE(augmentation) << mod;
        EXPECT_EQ(augmentation->spellId, it->second[1]) << mod;
        EXPECT_EQ(static_cast<int>(augmentation->effect), it->second[2]) << mod;
        EXPECT_EQ(augmentation->value, it->second[3]) << mod;
    }
}

// Revelation masteries and the large perk each one raises.
TEST(SkillWheelEvaluation, EveryRevelationMasteryLargePerk)
{
    // The 13 masteries reach the large perks 0 to 12 once each, though not in rising order: 21
    // raises perk 3 and 22 raises perk 1.
    static constexpr int rows[][2] = {{5, 0},  {21, 3}, {22, 1}, {23, 2},  {39, 6},  {40, 4}, {41, 5},
                                      {56, 9}, {57, 7}, {58, 8}, {73, 12}, {74, 11}, {75, 10}};
    std::map<int, int> perkOf;
    for (const auto& row : rows)
        perkOf[row[0]] = row[1];
    for (int mod = 0; mod < supremeModCount; ++mod) {
        const auto perk = getSupremeModLargePerk(mod);
        // Tested with count first, because operator[] would insert 0 for a missing mod, and 0 is a
        // real perk, the one mod 5 raises.
        if (!perkOf.count(mod)) {
            EXPECT_FALSE(perk) << mod;
            continue;
        }
        ASSERT_TRUE(perk) << mod;
        EXPECT_EQ(static_cast<int>(*perk), perkOf[mod]) << mod;
    }
}

TEST(SkillWheelEvaluation, GemValuesByVesselLevel)
{
    // Mod 3 gives 2 fire resistance; mod 9 gives 1 fire and 1 earth resistance. Level 0 counts no
    // mod, level 1 only the first (fire 2, earth 0), level 2 both (fire 3, earth 1). Level 3 would
    // add a supreme mod, which this gem lacks, so fire stays 3.
    const gems::TInventoryGem regular = evalGem(3, 3, 9);
    EXPECT_EQ(getGemStatValue(EBonusStat::FireResistance, 0, 0, regular), 0);
    EXPECT_EQ(getGemStatValue(EBonusStat::FireResistance, 0, 1, regular), 2);
    EXPECT_EQ(getGemStatValue(EBonusStat::EarthResistance, 0, 1, regular), 0);
    EXPECT_EQ(getGemStatValue(EBonusStat::FireResistance, 0, 2, regular), 3);
    EXPECT_EQ(getGemStatValue(EBonusStat::EarthResistance, 0, 2, regular), 1);
    EXPECT_EQ(getGemStatValue(EBonusStat::FireResistance, 0, 3, regular), 3);

    TGemSockets sockets;
    sockets[3] = regular;
    sockets[1] = evalGem(2, 3); // a gem of another domain adds nothing
    // The levels are indexed by domain like the sockets. Socket 1 has level 3 but holds a gem of
    // domain 2, so only the gem in socket 3 counts: its first mod at level 1, both mods at level
    // 2.
    EXPECT_EQ(getWheelStatValue(sockets, EBonusStat::FireResistance, {0, 3, 0, 1}, 0), 2);
    EXPECT_EQ(getWheelStatValue(sockets, EBonusStat::FireResistance, {0, 3, 0, 2}, 0), 3);

    const TSkillWheel wheel = [&] {
        TSkillWheel w = wheelWithVesselLevel(0, 3, 2);
        w.gems[3] = regular;
        return w;
    }();
    const TSkillWheelSummary summary = computeSkillWheelSummary(wheel);
    // Only fire and earth are listed, although many more stats exist: stats whose sum is 0 are
    // left out. Both fire contributions, 2 and 1, are merged into one entry.
    ASSERT_EQ(summary.statBonuses.size(), 2U);
    EXPECT_EQ(summary.statBonuses[0], std::make_pair(EBonusStat::FireResistance, 3.0));
    EXPECT_EQ(summary.statBonuses[1], std::make_pair(EBonusStat::EarthResistance, 1.0));
    EXPECT_EQ(summary.vesselMatchBonus, 1);

    // A gem in a vessel of level 0 adds nothing, so the summary lists no
    // stat for it.
    TSkillWheel unlit = emptySkillWheel(0);
    unlit.gems[3] = regular;
    EXPECT_TRUE(computeSkillWheelSummary(unlit).statBonuses.empty());

    // A mod that lowers a stat is listed with its negative value.
    std::optional<std::pair<int, EBonusStat>> lowering;
    // Searches the table for the first mod that lowers a stat for vocation 0 instead of naming
    // one. With the present rows it stops at mod 7, whose second record takes 1 from death
    // resistance.
    for (int mod = 0; mod < basicModCount && !lowering; ++mod)
        for (const TBasicModEffect& effect : getBasicModEffects(mod))
            if (effect.values[0] < 0 && !lowering)
                lowering = std::make_pair(mod, effect.stat);
    ASSERT_TRUE(lowering);
    TSkillWheel lowered = wheelWithVesselLevel(0, 3, 1);
    lowered.gems[3] = evalGem(3, lowering->first);
    const double expected = getBasicModStatValue(lowering->second, 0, lowering->first);
    // Guards the search itself: without a negative value the check below would say nothing about
    // lowered stats.
    ASSERT_LT(expected, 0);
    const auto bonuses = computeSkillWheelSummary(lowered).statBonuses;
    // Looked up anywhere in the list, because the same mod may raise another stat that is listed
    // too; mod 7 also gives 1.5 holy resistance.
    EXPECT_NE(std::find(bonuses.begin(), bonuses.end(), std::make_pair(lowering->second, expected)), bonuses.end())
        << lowering->first;
}

// The bonus needs the vessel level to equal the gem's number of mods, and a higher level is no
// substitute: a gem with one mod gives 1 at level 1 but 0 at levels 2 and 3. Two mods at level 2
// give 1, and three at level 3 give 2.
TEST(SkillWheelEvaluation, VesselMatchBonus)
{
    const std::optional<gems::TInventoryGem> lesser = evalGem(0, 1);
    const std::optional<gems::TInventoryGem> regular = evalGem(0, 1, 2);
    const std::optional<gems::TInventoryGem> greater = evalGem(0, 1, 2, 4);
    EXPECT_EQ(getVesselGemMatchBonus(lesser, 1, 0), 1);
    EXPECT_EQ(getVesselGemMatchBonus(lesser, 2, 0), 0);
    EXPECT_EQ(getVesselGemMatchBonus(regular, 2, 0), 1);
    EXPECT_EQ(getVesselGemMatchBonus(regular, 3, 0), 0);
    EXPECT_EQ(getVesselGemMatchBonus(greater, 3, 0), 2);
    EXPECT_EQ(getVesselGemMatchBonus(greater, 2, 0), 0);
    EXPECT_EQ(getVesselGemMatchBonus(lesser, 3, 0), 0);
    // The last argument is the vessel's domain. A gem of domain 0 gives nothing in domain 1, even
    // with the fitting level.
    EXPECT_EQ(getVesselGemMatchBonus(greater, 3, 1), 0);
    EXPECT_EQ(getVesselGemMatchBonus(std::nullopt, 3, 0), 0);
}

TEST(SkillWheelEvaluation, RevelationMasteryAndLargePerks)
{
    TSkillWheel wheel = wheelWithVesselLevel(0, 1, 3);
    // Supreme mod 22 raises large perk 1, ExecutionersThrow, by 150 points. It needs vessel level
    // 3, which also makes the three mods match for a bonus of 2.
    wheel.gems[1] = evalGem(1, 0, 1, 22);
    EXPECT_EQ(getLargePerkBonusPoints(wheel, ELargePerkType::ExecutionersThrow), 150);
    EXPECT_EQ(getLargePerkBonusPoints(wheel, ELargePerkType::GiftOfLife), 0);
    const TSkillWheelSummary summary = computeSkillWheelSummary(wheel);
    ASSERT_EQ(summary.revelationMasteries.size(), 1U);
    EXPECT_EQ(summary.revelationMasteries[0].largePerk, ELargePerkType::ExecutionersThrow);
    EXPECT_EQ(summary.revelationMasteries[0].bonusPoints, 150);
    EXPECT_EQ(summary.revelationMasteries[0].supremeMod, 22);
    EXPECT_EQ(summary.vesselMatchBonus, 2);

    TSkillWheel lower = wheelWithVesselLevel(0, 1, 2);
    // The same gem at vessel level 2 isolates the level as the cause: its supreme mod no longer
    // counts, so neither the points nor the summary entry remain.
    lower.gems[1] = wheel.gems[1];
    EXPECT_EQ(getLargePerkBonusPoints(lower, ELargePerkType::ExecutionersThrow), 0);
    EXPECT_TRUE(computeSkillWheelSummary(lower).revelationMasteries.empty());

    // Two full vessels with the same mastery add up; the summary lists the
    // perk once, with the sum.
    TSkillWheel twice = emptySkillWheel(0);
    // Fills every tile to its own maximum directly, which brings the vessels of all four domains
    // to level 3 without caring about the order of tiles.
    for (int tile = 0; tile < tileCount; ++tile)
        twice.grid.points[tile] = twice.configuration().getMaxPoints(tile);
    twice.gems[0] = evalGem(0, 0, 1, 22);
    twice.gems[1] = evalGem(1, 0, 1, 22);
    EXPECT_EQ(getLargePerkBonusPoints(twice, ELargePerkType::ExecutionersThrow), 300);
    const auto masteries = computeSkillWheelSummary(twice).revelationMasteries;
    ASSERT_EQ(masteries.size(), 1U);
    EXPECT_EQ(masteries[0].bonusPoints, 300);

    // Large-perk levels from the domain's points plus the bonus.
    TSkillWheel domain0 = emptySkillWheel(2);
    domain0.grid.points[14] = 50;
    domain0.grid.points[13] = 75;
    domain0.grid.points[12] = 100;
    domain0.grid.points[8] = 24;
    // 50 + 75 + 100 + 24 = 249, one point below the 250 that level 1 needs. One bonus point in the
    // third argument closes the gap just as a point on the wheel does.
    EXPECT_EQ(getDomainPoints(domain0, 0, 0), 249);
    EXPECT_EQ(getLargePerkLevelOfWheel(domain0, ELargePerkType::GiftOfLife, 0), 0);
    EXPECT_EQ(getLargePerkExtraDamageHealing(domain0), 0);
    EXPECT_EQ(getLargePerkLevelOfWheel(domain0, ELargePerkType::GiftOfLife, 1), 1);
    domain0.grid.points[8] = 25;
    EXPECT_EQ(getLargePerkExtraDamageHealing(domain0), 4);
    // 50 + 75 + 100 + 75 + 100 + 100 = 500 in total.
    domain0.grid.points[8] = 75;
    domain0.grid.points[7] = 100;
    domain0.grid.points[6] = 100; // 500 points: level 2
    EXPECT_EQ(getLargePerkExtraDamageHealing(domain0), 9);
    // Bonus points cannot push the result out of 0 to 1000: 500 + 5000 is cut to 1000 and 500 -
    // 5000 to 0.
    EXPECT_EQ(getDomainPoints(domain0, 0, 5000), 1000);
    EXPECT_EQ(getDomainPoints(domain0, 0, -5000), 0);
    for (int tile : domainTiles(0))
        domain0.grid.points[tile] = domain0.configuration().getMaxPoints(tile);
    EXPECT_EQ(getLargePerkExtraDamageHealing(domain0), 20);
    // A knight has no beam mastery.
    EXPECT_EQ(getLargePerkLevelOfWheel(emptySkillWheel(0), ELargePerkType::BeamMastery, 1000), 0);
}

TEST(SkillWheelEvaluation, SupremeMods)
{
    EXPECT_EQ(getSupremeModKind(0), ESupremeModKind::Dodge);
    EXPECT_EQ(getSupremeModKind(3), ESupremeModKind::ManaLeech);
    EXPECT_EQ(getSupremeModKind(4), ESupremeModKind::SpellAugmentation);
    EXPECT_EQ(getSupremeModKind(5), ESupremeModKind::RevelationMastery);
    EXPECT_EQ(getSupremeModKind(75), ESupremeModKind::RevelationMastery);
    // Written as try and catch because the message is compared too, not just the type. Without an
    // exception, ADD_FAILURE reports it. A std::out_of_range, as the basic mods throw, is no
    // runtime_error and would not be caught here.
    try {
        getSupremeModKind(76);
        ADD_FAILURE();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Invalid SupremeMod value");
    }
    EXPECT_EQ(getSupremeModSpecialValue(0), 0.25);
    // These are the float values 1.2 and 0.4 widened to double. The comparison is exact, so a
    // table holding the double 1.2 would fail, while 0.25 above is the same in both types.
    EXPECT_EQ(getSupremeModSpecialValue(2), 1.2000000476837158);
    EXPECT_EQ(getSupremeModSpecialValue(3), 0.4000000059604645);
    EXPECT_FALSE(getSupremeModSpecialValue(4));
    EXPECT_EQ(getSupremeModLargePerk(74), ELargePerkType::BlessingOfTheGrove);
    EXPECT_FALSE(getSupremeModLargePerk(4));
    EXPECT_EQ(getSupremeModAugmentation(45)->spellId, 260);
    EXPECT_EQ(getSupremeModAugmentation(45)->effect, EAugmentationEffect::CriticalDamage);
    EXPECT_FALSE(getSupremeModAugmentation(5));
    // Past the end this lookup gives an empty result, whereas getSupremeModKind throws for the
    // same index.
    EXPECT_FALSE(getSupremeModAugmentation(76));
    int records = 0;
    for (int mod = 0; mod < supremeModCount; ++mod) {
        const bool plain = getSupremeModKind(mod) == ESupremeModKind::SpellAugmentation;
        // Exactly the mods of kind SpellAugmentation have a record. The total of 59 equals the
        // number of rows in EverySupremeModAugmentationByValue, so a new record has to be entered
        // in both places.
        EXPECT_EQ(getSupremeModAugmentation(mod).has_value(), plain) << mod;
        records += plain;
    }
    EXPECT_EQ(records, 59);

    // Two greater gems with the same augmentation at level 3 add up; the
    // dodge bonus counts per gem.
    TSkillWheel wheel = emptySkillWheel(1);
    for (int tile = 0; tile < tileCount; ++tile)
        wheel.grid.points[tile] = wheel.configuration().getMaxPoints(tile);
    wheel.gems[0] = evalGem(0, 0, 1, 45);
    wheel.gems[1] = evalGem(1, 0, 1, 45);
    wheel.gems[2] = evalGem(2, 0, 1, 0);
    wheel.gems[3] = evalGem(3, 0, 1, 0);
    const TSkillWheelSummary summary = computeSkillWheelSummary(wheel);
    // Mod 45 is worth 8 per gem, so two gems share one entry with value 16 and gemCount 2. Mod 0
    // gives 0.25 dodge per gem, hence 0.5, and four matching gems with three mods give 4 * 2 = 8.
    ASSERT_EQ(summary.augmentations.size(), 1U);
    EXPECT_EQ(summary.augmentations[0].supremeMod, 45);
    EXPECT_EQ(summary.augmentations[0].value, 16);
    EXPECT_EQ(summary.augmentations[0].gemCount, 2);
    ASSERT_EQ(summary.specialBonuses.size(), 1U);
    EXPECT_EQ(summary.specialBonuses[0], std::make_pair(ESupremeModKind::Dodge, 0.5));
    EXPECT_EQ(summary.vesselMatchBonus, 8);

    // Below vessel level 3 a greater gem's special bonus does not count.
    TSkillWheel level2 = wheelWithVesselLevel(1, 2, 2);
    level2.gems[2] = evalGem(2, 0, 1, 0);
    EXPECT_EQ(getSupremeSpecialValue(level2.gems, getVesselLevels(level2), ESupremeModKind::Dodge), 0);
    EXPECT_TRUE(computeSkillWheelSummary(level2).specialBonuses.empty());
    // Nor does its augmentation.
    level2.gems[2] = evalGem(2, 0, 1, 45);
    EXPECT_TRUE(computeSkillWheelSummary(level2).augmentations.empty());
}

TEST(SkillWheelEvaluation, SmallPerksAndSockets)
{
    EXPECT_EQ(getHitPointsForPoints(10, 0), 30);
    EXPECT_EQ(getManaForPoints(10, 2), 60);
    EXPECT_EQ(getCapacityForPoints(10, 1), 40);
    // A number outside the four vocations gives 0 instead of an error.
    EXPECT_EQ(getManaForPoints(10, 5), 0);
    // Per point and vocation (knight, paladin, sorcerer, druid).
    const struct
    {
        int vocation;
        int hitPoints;
        int mana;
        int capacity;
    } perPoint[] = {{0, 3, 1, 5}, {1, 2, 3, 4}, {2, 1, 6, 2}, {3, 1, 6, 2}};
    for (const auto& c : perPoint) {
        EXPECT_EQ(getHitPointsForPoints(1, c.vocation), c.hitPoints) << c.vocation;
        EXPECT_EQ(getManaForPoints(1, c.vocation), c.mana) << c.vocation;
        EXPECT_EQ(getCapacityForPoints(1, c.vocation), c.capacity) << c.vocation;
    }

    TGemSockets sockets;
    // socketGem chooses the socket from the gem's own domain. The second gem, id 14, finds no
    // socket and is dropped without disturbing the first.
    socketGem(sockets, evalGem(2, 4));
    socketGem(sockets, evalGem(4, 4)); // no such domain
    EXPECT_TRUE(isGemSocketed(sockets, 12));
    EXPECT_FALSE(isGemSocketed(sockets, 14));
    EXPECT_EQ(getSocketedGemId(sockets, 2), 12);
    EXPECT_FALSE(getSocketedGemId(sockets, 1));
    clearSocket(sockets, 2);
    EXPECT_FALSE(isGemSocketed(sockets, 12));
}

} // namespace
} // namespace skillwheel
