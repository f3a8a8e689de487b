/*
 * Works out what a skill wheel grants from the points on its tiles and the gems in its sockets.
 * Full tiles with a vessel perk give each domain a vessel level, and that level decides how much
 * of the gem in that domain counts: the first basic mod from level 1, the second from level 2, the
 * supreme mod at level 3. computeSkillWheelSummary combines the individual evaluations into one
 * result. The mod tables are built on first use and never change afterwards, and apart from the
 * socket helpers at the end no function modifies the wheel.
 */
#include "skillwheel/evaluation.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace skillwheel {
namespace {

using S = EBonusStat;
using A = EAugmentationEffect;

TBasicModEffect all(S stat, double value)
{
    return {stat, {value, value, value, value}};
}

// The parameter order fixes the vocation index used throughout: 0 knight, 1 paladin, 2 sorcerer, 3
// druid.
TBasicModEffect per(S stat, double knight, double paladin, double sorcerer, double druid)
{
    return {stat, {knight, paladin, sorcerer, druid}};
}

// The three Half helpers give half of the corresponding single-stat mod, for mods that pair the
// stat with a second effect: 150 for a knight here against 300 in the pure hit point mod.
TBasicModEffect hitPointsHalf()
{
    return per(S::HitPoints, 150, 100, 50, 50);
}
TBasicModEffect manaHalf()
{
    return per(S::Mana, 50, 150, 300, 300);
}
TBasicModEffect capacityHalf()
{
    return per(S::Capacity, 250, 200, 100, 100);
}

// The position in the list is the basic mod's number, so entries must not be reordered or inserted
// in the middle. Counting from 0, number 7 gives 1.5 holy resistance and takes 1 death resistance.
std::array<std::vector<TBasicModEffect>, basicModCount> buildBasicMods()
{
    const auto pair = [](S first, double a, S second, double b) {
        return std::vector<TBasicModEffect>{all(first, a), all(second, b)};
    };
    return {{
        {all(S::PhysicalResistance, 1)},
        {all(S::HolyResistance, 1)},
        {all(S::DeathResistance, 1)},
        {all(S::FireResistance, 2)},
        {all(S::EarthResistance, 2)},
        {all(S::IceResistance, 2)},
        {all(S::EnergyResistance, 2)},
        pair(S::HolyResistance, 1.5, S::DeathResistance, -1),
        pair(S::DeathResistance, 1.5, S::HolyResistance, -1),
        pair(S::FireResistance, 1, S::EarthResistance, 1),
        pair(S::FireResistance, 1, S::IceResistance, 1),
        pair(S::FireResistance, 1, S::EnergyResistance, 1),
        pair(S::EarthResistance, 1, S::IceResistance, 1),
        pair(S::EarthResistance, 1, S::EnergyResistance, 1),
        pair(S::IceResistance, 1, S::EnergyResistance, 1),
        pair(S::FireResistance, 3, S::EarthResistance, -2),
        pair(S::FireResistance, 3, S::IceResistance, -2),
        pair(S::FireResistance, 3, S::EnergyResistance, -2),
        pair(S::EarthResistance, 3, S::FireResistance, -2),
        pair(S::EarthResistance, 3, S::IceResistance, -2),
        pair(S::EarthResistance, 3, S::EnergyResistance, -2),
        pair(S::IceResistance, 3, S::EarthResistance, -2),
        pair(S::IceResistance, 3, S::FireResistance, -2),
        pair(S::IceResistance, 3, S::EnergyResistance, -2),
        pair(S::EnergyResistance, 3, S::EarthResistance, -2),
        pair(S::EnergyResistance, 3, S::IceResistance, -2),
        pair(S::EnergyResistance, 3, S::FireResistance, -2),
        {all(S::ManaDrainResistance, 3)},
        {all(S::LifeDrainResistance, 3)},
        pair(S::ManaDrainResistance, 1.5, S::LifeDrainResistance, 1.5),
        {all(S::MitigationMultiplier, 5)},
        {per(S::HitPoints, 300, 200, 100, 100)},
        {hitPointsHalf(), all(S::FireResistance, 1)},
        {hitPointsHalf(), all(S::EnergyResistance, 1)},
        {hitPointsHalf(), all(S::EarthResistance, 1)},
        {hitPointsHalf(), all(S::IceResistance, 1)},
        {hitPointsHalf(), manaHalf()},
        {hitPointsHalf(), capacityHalf()},
        {per(S::Mana, 100, 300, 600, 600)},
        {manaHalf(), capacityHalf()},
        {manaHalf(), all(S::FireResistance, 1)},
        {manaHalf(), all(S::EnergyResistance, 1)},
        {manaHalf(), all(S::EarthResistance, 1)},
        {manaHalf(), all(S::IceResistance, 1)},
        {per(S::Capacity, 500, 400, 200, 200)},
        {capacityHalf(), all(S::FireResistance, 1)},
        {capacityHalf(), all(S::EnergyResistance, 1)},
        {capacityHalf(), all(S::EarthResistance, 1)},
        {capacityHalf(), all(S::IceResistance, 1)},
    }};
}

const std::array<std::vector<TBasicModEffect>, basicModCount>& basicMods()
{
    // A function-local static is initialized once, on the first call, even with several threads,
    // so references into the table stay valid from then on.
    static const auto table = buildBasicMods();
    return table;
}

// Supreme mods without a row stay nullopt. The gaps (0 to 3, 5, 21 to 23, 39 to 41, 56 to 58 and
// 73 to 75) are exactly the numbers that getSupremeModKind assigns to a kind other than
// SpellAugmentation, so the two must be changed together.
std::array<std::optional<TSupremeModAugmentation>, supremeModCount> buildSupremeAugmentations()
{
    // index, spell, effect, value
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
    std::array<std::optional<TSupremeModAugmentation>, supremeModCount> table;
    // The first row, {4, 3, 3, 13}, makes supreme mod 4 change spell 3 by 13 through effect 3. The
    // effect is a raw enum number, so renumbering EAugmentationEffect would silently alter the
    // rows.
    for (const auto& row : rows)
        table[row[0]] = TSupremeModAugmentation{row[1], static_cast<A>(row[2]), row[3]};
    return table;
}

const std::array<std::optional<TSupremeModAugmentation>, supremeModCount>& supremeAugmentations()
{
    static const auto table = buildSupremeAugmentations();
    return table;
}

// Keys are EMediumPerkType values, and each entry lists its first stage and then its second. For
// key 10 the first stage changes the mana cost of spell 105 by -30 and the second its mean damage
// by 9. A stage may hold several records, as the second stage of key 20 does.
std::unordered_map<int, TAugmentationStages> buildAugmentationStages()
{
    const auto one = [](A effect, int spell, int value) { return TAugmentationRecord{effect, {{spell, value}}}; };
    std::unordered_map<int, TAugmentationStages> table;
    table[10] = {{one(A::ManaCosts, 105, -30)}, {one(A::MeanDamage, 105, 9)}};
    table[11] = {{one(A::MeanHealing, 158, 2500)}, {one(A::Cooldown, 158, -300)}};
    table[12] = {{one(A::LifeLeech, 59, 5)}, {one(A::MeanDamage, 59, 10)}};
    table[13] = {{one(A::MeanDamage, 106, 4)}, {one(A::Cooldown, 106, -2)}};
    table[14] = {{one(A::ManaCosts, 237, -20)}, {one(A::ChainLength, 237, 1)}};
    table[18] = {{one(A::ManaCosts, 124, -20)}, {one(A::MeanDamage, 124, 12)}};
    table[19] = {{one(A::SecondaryGroupCooldown, 134, -8)}, {one(A::Cooldown, 134, -6)}};
    table[20] = {{one(A::ChainLength, 238, 1)}, {one(A::Duration, 238, 4), one(A::Cooldown, 238, -4)}};
    table[21] = {{one(A::Cooldown, 57, -2)}, {one(A::MeanDamage, 57, 95)}};
    table[22] = {{one(A::SecondaryGroupCooldown, 135, -8)}, {one(A::Cooldown, 135, -6), one(A::SkillIncrease, 135, 5)}};
    table[24] = {{one(A::CriticalDamage, 240, 15)}, {one(A::MeanDamage, 240, 5)}};
    table[25] = {{one(A::MeanDamage, 13, 8)}, {one(A::AffectedArea, 13, 15)}};
    table[26] = {{one(A::AffectedAreaAlt, 244, 1)}, {one(A::SapStrength, 244, 1)}};
    // One record can cover several spells, each with its own value: mean damage goes up by 12 for
    // spell 24 and by 10 for spell 119. The helper one handles a single spell, hence the records
    // written out here.
    table[27] = {{TAugmentationRecord{A::MeanDamage, {{24, 12}, {119, 10}}}},
                 {TAugmentationRecord{A::Cooldown, {{24, -4}, {119, -4}}},
                  TAugmentationRecord{A::SecondaryGroupCooldown, {{24, -4}, {119, -4}}}}};
    table[29] = {{one(A::ManaCosts, 84, -10)}, {one(A::MeanHealing, 84, 15)}};
    table[30] = {{one(A::MeanDamage, 120, 8)}, {one(A::LifeLeech, 120, 5)}};
    table[31] = {{one(A::ManaLeech, 43, 3)}, {one(A::MeanDamage, 43, 15)}};
    table[32] = {{one(A::MeanHealing, 82, 8)}, {one(A::AffectedAreaAlt, 82, 1)}};
    table[33] = {{one(A::MeanHealing, 242, 75)}, {one(A::Cooldown, 242, -10)}};
    table[36] = {{one(A::BoostedEffect, 44, 1)}, {one(A::Cooldown, 44, -6)}};
    return table;
}

const std::unordered_map<int, TAugmentationStages>& augmentationStages()
{
    static const auto table = buildAugmentationStages();
    return table;
}

// A gem counts only in the socket of its own domain. The caller must pass a domain within the
// sockets; an empty socket yields false.
bool gemOfOwnDomain(const TGemSockets& sockets, int domain)
{
    return sockets[domain] && sockets[domain]->domain == domain;
}

// True for a gem with both a second basic mod and a supreme mod; callers rely on this before
// dereferencing supremeMod.
bool isGreater(const gems::TInventoryGem& gem)
{
    return gem.secondBasicMod && gem.supremeMod;
}

int multiplier(int vocation, std::array<int, vocationCount> values)
{
    // An unknown vocation yields 0, so the points functions return 0 for it instead of failing.
    return vocation >= 0 && vocation < vocationCount ? values[vocation] : 0;
}

} // namespace

// A tile counts only when its points equal the maximum exactly; one point short contributes
// nothing.
int countFullTilesWithMediumPerk(const TSkillWheel& wheel, EMediumPerkType perk)
{
    const TGridConfiguration& configuration = wheel.configuration();
    int count = 0;
    for (int tile = 0; tile < tileCount; ++tile)
        if (configuration.getMediumPerk(tile, wheel.vocation) == perk &&
            wheel.grid.points[tile] == configuration.getMaxPoints(tile))
            ++count;
    return count;
}

// Unlike medium perks, small perks pay per point, so partly filled tiles count too.
int sumPointsOfSmallPerk(const TSkillWheel& wheel, ESmallPerkType perk)
{
    const TGridConfiguration& configuration = wheel.configuration();
    int sum = 0;
    for (int tile = 0; tile < tileCount; ++tile)
        if (configuration.getSmallPerk(tile, wheel.vocation) == perk)
            sum += wheel.grid.points[tile];
    return sum;
}

int getVesselLevel(const TSkillWheel& wheel, int domain)
{
    // Any domain outside 1 to 3 is treated as domain 0 instead of being rejected. The result is
    // the plain number of full tiles with that domain's vessel perk, which the gem functions
    // compare with 0, 1, 2 and 3.
    if (domain < 1 || domain > 3)
        domain = 0;
    return countFullTilesWithMediumPerk(wheel, vesselResonanceOfDomain(domain));
}

TVesselLevels getVesselLevels(const TSkillWheel& wheel)
{
    return {getVesselLevel(wheel, 0), getVesselLevel(wheel, 1), getVesselLevel(wheel, 2), getVesselLevel(wheel, 3)};
}

const std::vector<TBasicModEffect>& getBasicModEffects(int basicMod)
{
    // Callers with unchecked mod numbers have to test the range first, as computeSkillWheelSummary
    // does when collecting stats.
    if (basicMod < 0 || basicMod >= basicModCount)
        throw std::out_of_range("invalid array<T, N> subscript");
    return basicMods()[basicMod];
}

// Stat by stat view of one mod: hit points for vocation 0 and mod 31 give 300, and a stat the mod
// does not carry gives 0. A vocation or mod out of range throws.
double getBasicModStatValue(EBonusStat stat, int vocation, int basicMod)
{
    if (vocation < 0 || vocation >= vocationCount)
        throw std::out_of_range("invalid array<T, N> subscript");
    double sum = 0;
    for (const TBasicModEffect& effect : getBasicModEffects(basicMod))
        if (effect.stat == stat)
            sum += effect.values[vocation];
    return sum;
}

double getGemStatValue(EBonusStat stat, int vocation, int vesselLevel, const gems::TInventoryGem& gem)
{
    // Returning here also means that the mods of a gem in a level 0 vessel are not looked up at
    // all, so their numbers cannot throw.
    if (vesselLevel == 0)
        return 0;
    double value = getBasicModStatValue(stat, vocation, gem.basicMod);
    // Level 3 adds nothing beyond level 2 here, because supreme mods are evaluated separately. A
    // gem with mods 3 and 9 gives 2 fire resistance at level 1 and 2 + 1 = 3 from level 2 on.
    if (vesselLevel >= 2 && gem.secondBasicMod)
        value += getBasicModStatValue(stat, vocation, *gem.secondBasicMod);
    return value;
}

// Negative parts are included, so gems can offset each other. The index into levels is the domain,
// in the order getVesselLevels produces.
double getWheelStatValue(const TGemSockets& sockets, EBonusStat stat, const TVesselLevels& levels, int vocation)
{
    double sum = 0;
    for (int domain = 0; domain < domainCount; ++domain)
        if (gemOfOwnDomain(sockets, domain))
            sum += getGemStatValue(stat, vocation, levels[domain], *sockets[domain]);
    return sum;
}

double getSupremeSpecialValue(const TGemSockets& sockets, const TVesselLevels& levels, ESupremeModKind kind)
{
    // The kind doubles as the supreme mod number, which works because mods 0 to 3 are the special
    // ones in the same order as their kinds. Other kinds have no special value and give 0.
    const int index = static_cast<int>(kind);
    const std::optional<double> special = getSupremeModSpecialValue(index);
    if (!special)
        return 0;
    double sum = 0;
    // Values add up per gem: two level 3 vessels that each hold a matching gem with supreme mod 1
    // give 1.5 + 1.5 = 3.
    for (int domain = 0; domain < domainCount; ++domain)
        if (gemOfOwnDomain(sockets, domain) && levels[domain] == 3 && isGreater(*sockets[domain]) &&
            *sockets[domain]->supremeMod == index)
            sum += *special;
    return sum;
}

// Rewards a vessel level that exactly fits the gem's number of mods: one mod at level 1 gives 1,
// two at level 2 give 1, three at level 3 give 2. A higher level than the gem needs gives 0, for
// example a one-mod gem at level 3.
int getVesselGemMatchBonus(const std::optional<gems::TInventoryGem>& socket, int vesselLevel, int domain)
{
    if (!socket || socket->domain != domain)
        return 0;
    if (!socket->secondBasicMod)
        return vesselLevel == 1 ? 1 : 0;
    if (!socket->supremeMod)
        return vesselLevel == 2 ? 1 : 0;
    return vesselLevel == 3 ? 2 : 0;
}

int getLargePerkBonusPoints(const TSkillWheel& wheel, ELargePerkType perk)
{
    const TVesselLevels levels = getVesselLevels(wheel);
    int points = 0;
    for (int domain = 0; domain < domainCount; ++domain) {
        if (!gemOfOwnDomain(wheel.gems, domain) || levels[domain] != 3 || !isGreater(*wheel.gems[domain]))
            continue;
        const int supreme = *wheel.gems[domain]->supremeMod;
        // The bound is tested first because getSupremeModLargePerk throws above 75. A mod without
        // a large perk returns an empty optional, which equals no perk. Two matching gems give 300
        // points.
        if (supreme <= 75 && getSupremeModLargePerk(supreme) == perk)
            points += 150;
    }
    return points;
}

int getDomainPoints(const TSkillWheel& wheel, int domain, int extraPoints)
{
    int sum = extraPoints;
    for (int tile : domainTiles(domain))
        sum += wheel.grid.points[tile];
    // Bonus points cannot lift a domain past the cap: 900 points on tiles plus 150 extra count as
    // 1000.
    return std::clamp(sum, 0, 1000);
}

// Uses the domain that holds this perk for the wheel's vocation and returns 0 if none does. Bonus
// points from gems are not added automatically; the caller passes them in extraPoints.
int getLargePerkLevelOfWheel(const TSkillWheel& wheel, ELargePerkType perk, int extraPoints)
{
    for (int domain = 0; domain < domainCount; ++domain)
        if (wheel.configuration().getLargePerk(domain, wheel.vocation) == perk)
            return wheel.configuration().getLargePerkLevel(getDomainPoints(wheel, domain, extraPoints));
    return 0;
}

int getLargePerkExtraDamageHealing(const TSkillWheel& wheel)
{
    // Indexed by the large perk level, which therefore has to stay within 0 to 3.
    static constexpr int byLevel[] = {0, 4, 9, 20};
    int sum = 0;
    for (int domain = 0; domain < domainCount; ++domain) {
        const ELargePerkType perk = wheel.configuration().getLargePerk(domain, wheel.vocation);
        // Gem bonus points for the domain's own perk are included, so a gem can raise the level.
        // Domains at levels 1, 2, 0 and 3 give 4 + 9 + 0 + 20 = 33.
        const int points = getDomainPoints(wheel, domain, getLargePerkBonusPoints(wheel, perk));
        sum += byLevel[wheel.configuration().getLargePerkLevel(points)];
    }
    return sum;
}

TSkillWheelSummary computeSkillWheelSummary(const TSkillWheel& wheel)
{
    TSkillWheelSummary summary;
    const TVesselLevels levels = getVesselLevels(wheel);

    // Collects only the stats that some gem mentions. The set lists each stat once however many
    // gems carry it, and makes the output follow the enum order.
    std::set<int> stats;
    for (const auto& gem : wheel.gems) {
        // Mods outside the table never enter a stored wheel; a summary is no
        // place to fail on one.
        if (!gem || gem->basicMod < 0 || gem->basicMod >= basicModCount)
            continue;
        for (const TBasicModEffect& effect : getBasicModEffects(gem->basicMod))
            stats.insert(static_cast<int>(effect.stat));
        if (gem->secondBasicMod && *gem->secondBasicMod >= 0 && *gem->secondBasicMod < basicModCount)
            for (const TBasicModEffect& effect : getBasicModEffects(*gem->secondBasicMod))
                stats.insert(static_cast<int>(effect.stat));
    }
    for (int stat : stats) {
        const double value = getWheelStatValue(wheel.gems, static_cast<EBonusStat>(stat), levels, wheel.vocation);
        // Drops stats that cancel out or come from gems that do not count yet. Mod 3 gives 2 fire
        // resistance and mod 18 takes 2, so together they are not listed. The tolerance absorbs
        // rounding, and abs keeps negative totals in the summary.
        if (std::abs(value) > 0.00001)
            summary.statBonuses.emplace_back(static_cast<EBonusStat>(stat), value);
    }

    for (int kind = 0; kind <= 3; ++kind) {
        const double value = getSupremeSpecialValue(wheel.gems, levels, static_cast<ESupremeModKind>(kind));
        // An exact comparison is enough, since the sum is either an untouched 0 or made of
        // positive constants.
        if (value != 0)
            summary.specialBonuses.emplace_back(static_cast<ESupremeModKind>(kind), value);
    }

    // Keyed by supreme mod number, so gems with the same mod share one entry and the result is
    // sorted by that number.
    std::map<int, TSkillWheelSummary::TAugmentation> augmentations;
    for (int domain = 0; domain < domainCount; ++domain) {
        const auto& gem = wheel.gems[domain];
        if (levels[domain] != 3 || !gem || !gem->supremeMod)
            continue;
        const auto record = getSupremeModAugmentation(*gem->supremeMod);
        if (!record)
            continue;
        // A new entry starts with value and count at 0, so first and repeated gems go through the
        // same additions: two gems with supreme mod 4 end at value 26 and count 2.
        auto [it, inserted] = augmentations.try_emplace(
            *gem->supremeMod,
            TSkillWheelSummary::TAugmentation{*gem->supremeMod, record->spellId, record->effect, 0, 0});
        it->second.value += record->value;
        ++it->second.gemCount;
    }
    for (const auto& entry : augmentations)
        summary.augmentations.push_back(entry.second);

    for (int domain = 0; domain < domainCount; ++domain) {
        const auto& gem = wheel.gems[domain];
        // The upper bound has to precede the lookup below, which throws for numbers above 75.
        if (levels[domain] != 3 || !gem || !gem->supremeMod || *gem->supremeMod > 75)
            continue;
        const auto perk = getSupremeModLargePerk(*gem->supremeMod);
        if (!perk)
            continue;
        bool listed = false;
        // One entry per perk is enough because getLargePerkBonusPoints already sums over all
        // domains; a second entry would show the same total twice. The supreme mod kept is that of
        // the lowest domain.
        for (const auto& mastery : summary.revelationMasteries)
            listed = listed || mastery.largePerk == *perk;
        if (!listed)
            summary.revelationMasteries.push_back({*perk, getLargePerkBonusPoints(wheel, *perk), *gem->supremeMod});
    }

    for (int domain = 0; domain < domainCount; ++domain)
        summary.vesselMatchBonus += getVesselGemMatchBonus(wheel.gems[domain], levels[domain], domain);
    return summary;
}

ESupremeModKind getSupremeModKind(int supremeMod)
{
    // Callers that must not fail have to check the range of 0 to 75 themselves.
    if (supremeMod < 0 || supremeMod > 75)
        throw std::runtime_error("Invalid SupremeMod value");
    switch (supremeMod) {
    case 0:
        return ESupremeModKind::Dodge;
    case 1:
        return ESupremeModKind::CriticalExtraDamage;
    case 2:
        return ESupremeModKind::LifeLeech;
    case 3:
        return ESupremeModKind::ManaLeech;
    case 5:
    case 21:
    case 22:
    case 23:
    case 39:
    case 40:
    case 41:
    case 56:
    case 57:
    case 58:
    case 73:
    case 74:
    case 75:
        return ESupremeModKind::RevelationMastery;
    // Every number not listed above is a spell augmentation, so a new mod of another kind needs
    // its own case.
    default:
        return ESupremeModKind::SpellAugmentation;
    }
}

std::optional<double> getSupremeModSpecialValue(int supremeMod)
{
    switch (getSupremeModKind(supremeMod)) {
    case ESupremeModKind::Dodge:
        return 0.25;
    case ESupremeModKind::CriticalExtraDamage:
        return 1.5;
    case ESupremeModKind::LifeLeech:
        // The value passes through float, so the double is about 1.20000005, not the double
        // nearest to 1.2; compare it with a tolerance. The same holds for 0.4F below.
        return static_cast<double>(1.2F);
    case ESupremeModKind::ManaLeech:
        return static_cast<double>(0.4F);
    default:
        return std::nullopt;
    }
}

std::optional<ELargePerkType> getSupremeModLargePerk(int supremeMod)
{
    // Maps the supreme mod to the ELargePerkType number. The order within a group is not regular
    // (21, 22 and 23 lead to 3, 1 and 2), so it cannot be computed from the mod.
    static const std::map<int, int> perks{{5, 0},  {21, 3}, {22, 1}, {23, 2},  {39, 6},  {40, 4}, {41, 5},
                                          {56, 9}, {57, 7}, {58, 8}, {73, 12}, {74, 11}, {75, 10}};
    // Called only for its range check: an invalid number throws here, while a valid one without a
    // large perk returns nullopt.
    getSupremeModKind(supremeMod);
    const auto it = perks.find(supremeMod);
    if (it == perks.end())
        return std::nullopt;
    return static_cast<ELargePerkType>(it->second);
}

// Does not throw, in contrast to getSupremeModKind: numbers out of range and mods without a spell
// augmentation both give nullopt.
std::optional<TSupremeModAugmentation> getSupremeModAugmentation(int supremeMod)
{
    if (supremeMod < 0 || supremeMod >= supremeModCount)
        return std::nullopt;
    return supremeAugmentations()[supremeMod];
}

const TAugmentationStages* getAugmentationStages(EMediumPerkType perk)
{
    const auto& table = augmentationStages();
    const auto it = table.find(static_cast<int>(perk));
    // The pointer refers into the static table, so the caller does not own it and it stays valid.
    // Perks without stages give nullptr.
    return it == table.end() ? nullptr : &it->second;
}

// Multipliers are listed by vocation index. Ten points give 30 hit points for vocation 0 and 10
// for vocation 2; mana and capacity below work the same way with their own rates.
int getHitPointsForPoints(int points, int vocation)
{
    return points * multiplier(vocation, {3, 2, 1, 1});
}

int getManaForPoints(int points, int vocation)
{
    return points * multiplier(vocation, {1, 3, 6, 6});
}

int getCapacityForPoints(int points, int vocation)
{
    return points * multiplier(vocation, {5, 4, 2, 2});
}

void socketGem(TGemSockets& sockets, const gems::TInventoryGem& gem)
{
    // The socket is chosen by the gem's own domain, so a gem placed here always passes
    // gemOfOwnDomain. A gem already in that socket is replaced, and a domain out of range is
    // ignored.
    if (gem.domain >= 0 && gem.domain < domainCount)
        sockets[gem.domain] = gem;
}

void clearSocket(TGemSockets& sockets, int domain)
{
    // Clearing an empty socket or an invalid domain has no effect.
    if (domain >= 0 && domain < domainCount)
        sockets[domain].reset();
}

// Searches all sockets by gem id, whatever domain the gem belongs to.
bool isGemSocketed(const TGemSockets& sockets, int gemId)
{
    for (const auto& socket : sockets)
        if (socket && socket->id == gemId)
            return true;
    return false;
}

std::optional<int> getSocketedGemId(const TGemSockets& sockets, int domain)
{
    // The range test comes first so that the socket is not indexed with an invalid domain; an
    // empty socket gives the same nullopt.
    if (domain < 0 || domain >= domainCount || !sockets[domain])
        return std::nullopt;
    return sockets[domain]->id;
}

} // namespace skillwheel
