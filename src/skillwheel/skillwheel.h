// The skill wheel's value records: a gem, the 36 tile points and a whole
// wheel (vocation, points and the four gem sockets), with the grid's rules
// for validity and point editing.
#pragma once

#include "skillwheel/gridconfiguration.h"
#include "skillwheel/skillwheeltypes.h"

#include <array>
#include <cstdint>
#include <optional>

namespace skillwheel {

namespace gems {

struct TInventoryGem
{
    // The server's gem number; only its low 8 bits are kept.
    std::uint8_t id = 0;
    // Locked against destruction; takes no part in comparisons.
    bool locked = false;
    int domain = 0;
    int basicMod = 0;
    std::optional<int> secondBasicMod;
    std::optional<int> supremeMod;

    bool operator==(const TInventoryGem& other) const
    {
        return id == other.id && domain == other.domain && basicMod == other.basicMod &&
               secondBasicMod == other.secondBasicMod && supremeMod == other.supremeMod;
    }
    bool operator!=(const TInventoryGem& other) const { return !(*this == other); }
};

using TGem = TInventoryGem;

// Same domain and mods; the id and the locked flag are not compared.
bool hasSameAttributes(const TInventoryGem& a, const TInventoryGem& b);

// 0 lesser (no second mod), 1 regular, 2 greater (second and supreme mod).
int gemQuality(const TInventoryGem& gem);

} // namespace gems

using TGemSockets = std::array<std::optional<gems::TInventoryGem>, domainCount>;

struct TSkillGrid
{
    const TGridConfiguration* pConfiguration = &gridConfiguration();
    std::array<std::int32_t, tileCount> points{};

    bool operator==(const TSkillGrid& other) const { return points == other.points; }
    bool operator!=(const TSkillGrid& other) const { return !(*this == other); }
};

struct TSkillWheel
{
    const TGridConfiguration* pConfiguration = &gridConfiguration();
    int vocation = 0;
    TSkillGrid grid;
    TGemSockets gems;

    // The configuration takes no part.
    bool operator==(const TSkillWheel& other) const
    {
        return vocation == other.vocation && grid == other.grid && gems == other.gems;
    }
    bool operator!=(const TSkillWheel& other) const { return !(*this == other); }

    const TGridConfiguration& configuration() const { return *pConfiguration; }
};

// All points 0, no gems.
TSkillWheel emptySkillWheel(int vocation);

// Every tile within its maximum, and every point reachable from the centre
// through full tiles.
bool isValidGrid(const TSkillGrid& grid);
// A valid grid, and every socketed gem of its socket's domain with a second
// mod wherever it has a supreme mod.
bool isValidSkillWheel(const TSkillWheel& wheel);

int getTotalPoints(const TSkillWheel& wheel);
void clearPoints(TSkillWheel& wheel);
// Adds delta (negative removes) to the tile, kept within 0..maximum; the
// wheel changes only when the result is valid. True when it changed.
bool addPoints(TSkillWheel& wheel, int tile, int delta);
bool canIncreaseTile(const TSkillWheel& wheel, int tile);
bool canDecreaseTile(const TSkillWheel& wheel, int tile);
// Removes points, from the centre outwards, until the total fits the budget
// and the grid stays valid. True when the wheel changed.
bool limitTotalPoints(TSkillWheel& wheel, int budget);

} // namespace skillwheel
