/*
 * Answers questions about the grid from constant tables, so no call changes anything and one
 * shared TGridConfiguration can serve all wheels. Tile, domain and vocation numbers index the
 * tables directly; a lookup that takes one runs checkIndex first, because the tables are read with
 * unchecked subscripts. The adjacency lists and the tile-to-domain map are built on first use and
 * then kept. Perk numbers in the tables are cast straight to their enumerations, so table entries
 * and enumerator values must change together.
 */
#include "skillwheel/gridconfiguration.h"

#include <stdexcept>

namespace skillwheel {
namespace {

// The position in tileRules is the tile number, and the perk fields hold raw enumerator values.
// The maxima of a domain's nine tiles add up to 1,000, which is just what getLargePerkLevel asks
// for level 3: domain 0 has 200 + 150 + 100 + 150 + 100 + 75 + 100 + 75 + 50.
struct TTileRule
{
    int maxPoints;
    int smallPerk;
    std::array<int, vocationCount> mediumPerk; // knight, paladin, sorcerer, druid
};

// clang-format off
constexpr std::array<TTileRule, tileCount> tileRules{{
    {200, 2, {8, 17, 35, 28}},  {150, 4, {5, 5, 5, 5}},     {100, 0, {37, 37, 37, 37}},
    {100, 1, {7, 15, 34, 34}},  {150, 0, {38, 38, 38, 38}}, {200, 2, {12, 22, 27, 31}},
    {150, 4, {37, 37, 37, 37}}, {100, 0, {13, 21, 36, 32}}, {75, 1, {6, 6, 6, 6}},
    {75, 3, {38, 38, 38, 38}},  {100, 1, {14, 20, 26, 33}}, {150, 0, {5, 5, 5, 5}},
    {100, 0, {11, 19, 25, 30}}, {75, 1, {7, 15, 34, 34}},   {50, 3, {37, 37, 37, 37}},
    {50, 4, {10, 18, 24, 29}},  {75, 3, {6, 6, 6, 6}},      {100, 1, {38, 38, 38, 38}},
    {100, 4, {39, 39, 39, 39}}, {75, 0, {5, 5, 5, 5}},      {50, 1, {12, 22, 27, 31}},
    {50, 0, {40, 40, 40, 40}},  {75, 4, {7, 15, 34, 34}},   {100, 3, {13, 21, 36, 32}},
    {150, 3, {6, 6, 6, 6}},     {100, 4, {14, 20, 26, 33}}, {75, 0, {39, 39, 39, 39}},
    {75, 4, {5, 5, 5, 5}},      {100, 3, {11, 19, 25, 30}}, {150, 1, {40, 40, 40, 40}},
    {200, 2, {10, 18, 24, 29}}, {150, 3, {39, 39, 39, 39}}, {100, 4, {7, 15, 34, 34}},
    {100, 3, {40, 40, 40, 40}}, {150, 1, {6, 6, 6, 6}},     {200, 2, {9, 16, 23, 35}},
}};

// Per domain, per vocation.
constexpr std::array<std::array<int, vocationCount>, domainCount> largePerks{{
    {0, 0, 0, 0}, {1, 4, 7, 11}, {2, 5, 8, 10}, {3, 6, 9, 12},
}};

// Each tile stands in exactly one row. buildTileDomains inverts this table, and a tile left out
// would silently count as domain 0.
constexpr std::array<std::array<int, 9>, domainCount> domains{{
    {14, 13, 12, 8, 7, 6, 2, 1, 0},
    {15, 16, 17, 9, 10, 11, 3, 4, 5},
    {20, 19, 18, 26, 25, 24, 32, 31, 30},
    {21, 22, 23, 27, 28, 29, 33, 34, 35},
}};
// clang-format on

constexpr std::array<int, 4> targetTiles{14, 15, 20, 21};
// Rings around the centre: 4 tiles, then 8, 12, 8 and finally the 4 corners, with each tile listed
// once.
constexpr std::array<int, tileCount> tilesFromCentre{14, 15, 21, 20, 13, 8,  9,  16, 22, 27, 26, 19,
                                                     12, 7,  2,  3,  10, 17, 23, 28, 33, 32, 25, 18,
                                                     6,  1,  4,  11, 29, 34, 31, 24, 0,  5,  35, 30};

[[noreturn]] void throwSubscript()
{
    throw std::out_of_range("invalid array<T, N> subscript");
}

void checkIndex(int index, int size)
{
    // Negative numbers are refused too, as they would read in front of the table.
    if (index < 0 || index >= size)
        throwSubscript();
}

std::array<std::vector<int>, tileCount> buildAdjacency()
{
    std::array<std::vector<int>, tileCount> adjacency;
    for (int tile = 0; tile < tileCount; ++tile) {
        // Tile 8 is row 1, column 2, so its list becomes 2, 9, 14, 7 and then the diagonal 13. The
        // border tests keep column 5 from linking to column 0 of the next row.
        const int row = tile / 6;
        const int column = tile % 6;
        if (row > 0)
            adjacency[tile].push_back(tile - 6);
        if (column < 5)
            adjacency[tile].push_back(tile + 1);
        if (row < 5)
            adjacency[tile].push_back(tile + 6);
        if (column > 0)
            adjacency[tile].push_back(tile - 1);
    }
    // Entries are one-way, so each link is listed in both directions, as {1, 6} and {6, 1}. Both
    // ends lie in the same domain.
    static constexpr int diagonals[][2] = {
        {1, 6},   {2, 7},   {3, 10},  {4, 11},  {6, 1},   {7, 2},   {7, 12},  {8, 13},  {9, 16},  {10, 3},  {10, 17},
        {11, 4},  {12, 7},  {13, 8},  {16, 9},  {17, 10}, {18, 25}, {19, 26}, {22, 27}, {23, 28}, {24, 31}, {25, 18},
        {25, 32}, {26, 19}, {27, 22}, {28, 23}, {28, 33}, {29, 34}, {31, 24}, {32, 25}, {33, 28}, {34, 29},
    };
    for (const auto& pair : diagonals)
        adjacency[pair[0]].push_back(pair[1]);
    return adjacency;
}

std::array<int, tileCount> buildTileDomains()
{
    std::array<int, tileCount> result{};
    for (int domain = 0; domain < domainCount; ++domain)
        for (int tile : domains[domain])
            result[tile] = domain;
    return result;
}

} // namespace

TGridConfiguration::~TGridConfiguration() = default;

int TGridConfiguration::getMaxPoints(int tile) const
{
    checkIndex(tile, tileCount);
    return tileRules[tile].maxPoints;
}

ESmallPerkType TGridConfiguration::getSmallPerk(int tile, int vocation) const
{
    checkIndex(tile, tileCount);
    // The small perk is the same for all vocations, yet a bad vocation still throws, as it does in
    // getMediumPerk.
    checkIndex(vocation, vocationCount);
    return static_cast<ESmallPerkType>(tileRules[tile].smallPerk);
}

EMediumPerkType TGridConfiguration::getMediumPerk(int tile, int vocation) const
{
    checkIndex(tile, tileCount);
    checkIndex(vocation, vocationCount);
    return static_cast<EMediumPerkType>(tileRules[tile].mediumPerk[vocation]);
}

ELargePerkType TGridConfiguration::getLargePerk(int domain, int vocation) const
{
    checkIndex(domain, domainCount);
    checkIndex(vocation, vocationCount);
    return static_cast<ELargePerkType>(largePerks[domain][vocation]);
}

int TGridConfiguration::getLargePerkLevel(int points) const
{
    // Tested from the highest threshold down, so the first hit is the level: 999 points fail the
    // first test and give 2.
    if (points >= 1000)
        return 3;
    if (points >= 500)
        return 2;
    if (points >= 250)
        return 1;
    return 0;
}

const std::array<int, 4>& TGridConfiguration::getTargetTiles() const
{
    return targetTiles;
}

const std::array<int, tileCount>& TGridConfiguration::getTilesFromCentre() const
{
    return tilesFromCentre;
}

const TGridConfiguration& gridConfiguration()
{
    static const TGridConfiguration configuration;
    return configuration;
}

const std::array<std::vector<int>, tileCount>& tileAdjacency()
{
    static const std::array<std::vector<int>, tileCount> adjacency = buildAdjacency();
    return adjacency;
}

const std::array<int, 9>& domainTiles(int domain)
{
    checkIndex(domain, domainCount);
    return domains[domain];
}

int domainOfTile(int tile)
{
    // The inverse table is built once, on the first call, even if that call then throws for a bad
    // tile.
    static const std::array<int, tileCount> tileDomains = buildTileDomains();
    checkIndex(tile, tileCount);
    return tileDomains[tile];
}

} // namespace skillwheel
