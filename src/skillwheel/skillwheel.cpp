/*
 * Checks and edits the points and gem sockets of a skill wheel. Validity rests on a depth-first
 * search that isValidGrid runs from each tile over one shared flag array, so a chain proven by one
 * run shortens the later ones. The editing functions try a change on a copy and write it back only
 * after isValidGrid accepts it, which leaves the caller's wheel untouched when they refuse. The
 * functions with a tile parameter use it as an array index without a range check, so callers must
 * pass 0 to tileCount - 1.
 */
#include "skillwheel/skillwheel.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace skillwheel {

namespace gems {

// The optional mods compare by presence and then by value, so a gem without a second mod differs
// from one whose second mod is number 0.
bool hasSameAttributes(const TInventoryGem& a, const TInventoryGem& b)
{
    return a.domain == b.domain && a.basicMod == b.basicMod && a.secondBasicMod == b.secondBasicMod &&
           a.supremeMod == b.supremeMod;
}

int gemQuality(const TInventoryGem& gem)
{
    // Tests whether a mod is present, not its value: second mod 0 with supreme mod 0 still gives
    // 2. A supreme mod without a second mod falls through to 0.
    if (gem.secondBasicMod && gem.supremeMod)
        return 2;
    return gem.secondBasicMod ? 1 : 0;
}

} // namespace gems

namespace {

// NotFull is set by isValidGrid before any search, HasPoints by each visit to a tile with points,
// and OnPath by run() after a success. The final check in isValidGrid compares the last two.
enum ETileFlag : std::uint32_t {
    NotFull = 1U << 0,
    HasPoints = 1U << 1,
    OnPath = 1U << 2,
};

// One depth-first search from a start tile towards the centre through full
// tiles. The flags live for one validity check; the visited marks for one
// start tile.
class TPathSearch
{
public:
    // Keeps references to the grid and the flags, so both must outlive the search, and the NotFull
    // flags must be set before the first run().
    TPathSearch(const TSkillGrid& grid, std::array<std::uint32_t, tileCount>& flags)
        : m_Grid(grid)
        , m_Flags(flags)
        , m_Targets(grid.pConfiguration->getTargetTiles())
        , m_Adjacency(tileAdjacency())
    {
    }

    // True when a chain from the start tile reached the centre or a tile
    // already known to be on such a chain; the tiles of that chain then get
    // the on-path flag.
    bool run(int start)
    {
        // Visited marks, path and result are reset for each start, while m_Flags carries over, so
        // later runs can stop at a chain found earlier.
        m_Visited.fill(false);
        m_Path.clear();
        m_Path.push_back(start);
        m_Finished = false;
        m_Found = false;
        step();
        if (m_Found)
            for (int tile : m_Path)
                m_Flags[tile] |= OnPath;
        return m_Found;
    }

private:
    static void checkTile(int tile)
    {
        if (tile < 0 || tile >= tileCount)
            throw std::runtime_error("Tile index " + std::to_string(tile) + " is out of bounds!");
    }

    void finish(bool found)
    {
        m_Finished = true;
        m_Found = found;
    }

    // Handles the last tile of m_Path and calls itself for each neighbour it appends. The start
    // tile may be partly filled, because its own NotFull flag is never looked at; every later tile
    // of the chain must be full. With 20 of 50 points, a tile beside a full target tile is valid,
    // but it can't carry a tile further out.
    void step()
    {
        if (m_Path.empty())
            throw std::runtime_error("Invalid grid path solver call with empty pathData");
        if (m_Finished)
            throw std::runtime_error("Invalid recursive grid path solver call for an already finished path.");
        const int tile = m_Path.back();
        checkTile(tile);
        if (m_Visited[tile])
            throw std::runtime_error("Invalid recursive grid path solver call for an already visited tile: " +
                                     std::to_string(tile));
        if (m_Grid.points[tile] >= 1)
            m_Flags[tile] |= HasPoints;
        m_Visited[tile] = true;
        if (m_Grid.points[tile] < 1) {
            if (m_Path.size() == 1)
                finish(false);
            return;
        }
        if (isTarget(tile) || (m_Flags[tile] & OnPath)) {
            finish(true);
            return;
        }
        for (int neighbour : m_Adjacency[tile]) {
            checkTile(neighbour);
            const std::uint32_t flags = m_Flags[neighbour];
            // This test must come before the on-path test: a partly filled tile can have the
            // on-path flag from its own run, yet no chain may pass through it.
            if (flags & NotFull)
                continue;
            if (flags & OnPath) {
                finish(true);
                return;
            }
            if (m_Visited[neighbour])
                continue;
            m_Path.push_back(neighbour);
            step();
            if (m_Finished)
                return;
        }
        // Only the start tile can end the search as failed. Any other dead end is taken off the
        // path but stays visited, so it isn't tried again in this run and m_Path holds just the
        // live chain.
        if (m_Path.size() == 1)
            finish(false);
        else
            m_Path.pop_back();
    }

    bool isTarget(int tile) const
    {
        for (int target : m_Targets)
            if (target == tile)
                return true;
        return false;
    }

    const TSkillGrid& m_Grid;
    std::array<std::uint32_t, tileCount>& m_Flags;
    const std::array<int, 4>& m_Targets;
    const std::array<std::vector<int>, tileCount>& m_Adjacency;
    std::array<bool, tileCount> m_Visited{};
    std::vector<int> m_Path;
    bool m_Finished = false;
    bool m_Found = false;
};

bool isFull(const TSkillGrid& grid, int tile)
{
    return grid.points[tile] == grid.pConfiguration->getMaxPoints(tile);
}

} // namespace

TSkillWheel emptySkillWheel(int vocation)
{
    TSkillWheel wheel;
    wheel.vocation = vocation;
    return wheel;
}

bool isValidGrid(const TSkillGrid& grid)
{
    const TGridConfiguration& configuration = *grid.pConfiguration;
    std::array<std::uint32_t, tileCount> flags{};
    for (int tile = 0; tile < tileCount; ++tile) {
        const int maximum = configuration.getMaxPoints(tile);
        if (grid.points[tile] > maximum)
            return false;
        if (grid.points[tile] != maximum)
            flags[tile] = NotFull;
    }
    TPathSearch search(grid, flags);
    for (int tile = 0; tile < tileCount; ++tile)
        search.run(tile);
    // Tiles without points need no chain. A tile with points whose own run found none makes the
    // whole grid invalid.
    for (std::uint32_t f : flags)
        if ((f & HasPoints) && !(f & OnPath))
            return false;
    return true;
}

bool isValidSkillWheel(const TSkillWheel& wheel)
{
    if (!isValidGrid(wheel.grid))
        return false;
    for (int domain = 0; domain < domainCount; ++domain) {
        const auto& gem = wheel.gems[domain];
        if (!gem)
            continue;
        if (gem->domain != domain || (gem->supremeMod && !gem->secondBasicMod))
            return false;
    }
    return true;
}

int getTotalPoints(const TSkillWheel& wheel)
{
    return std::accumulate(wheel.grid.points.begin(), wheel.grid.points.end(), 0);
}

void clearPoints(TSkillWheel& wheel)
{
    wheel.grid.points.fill(0);
}

bool addPoints(TSkillWheel& wheel, int tile, int delta)
{
    const int maximum = wheel.grid.pConfiguration->getMaxPoints(tile);
    // The sum is made in 64 bits, so a very large delta can't overflow before the clamp: 50 points
    // plus 2147483647 ends at the tile's maximum.
    const std::int64_t wanted = std::int64_t{wheel.grid.points[tile]} + delta;
    const int updated = static_cast<int>(std::clamp<std::int64_t>(wanted, 0, maximum));
    if (updated == wheel.grid.points[tile])
        return false;
    TSkillGrid copy = wheel.grid;
    copy.points[tile] = updated;
    if (!isValidGrid(copy))
        return false;
    wheel.grid = copy;
    return true;
}

// Asks whether the tile could be filled completely, not whether one more point fits.
bool canIncreaseTile(const TSkillWheel& wheel, int tile)
{
    if (isFull(wheel.grid, tile))
        return false;
    TSkillGrid copy = wheel.grid;
    copy.points[tile] = copy.pConfiguration->getMaxPoints(tile);
    return isValidGrid(copy);
}

bool canDecreaseTile(const TSkillWheel& wheel, int tile)
{
    // A tile that isn't full carries no other tile, so having a point to remove is enough. A full
    // tile may be part of a chain, and emptying it has to leave a valid grid.
    if (!isFull(wheel.grid, tile))
        return wheel.grid.points[tile] >= 1;
    TSkillGrid copy = wheel.grid;
    copy.points[tile] = 0;
    return isValidGrid(copy);
}

bool limitTotalPoints(TSkillWheel& wheel, int budget)
{
    if (!isValidGrid(wheel.grid) || budget >= getTotalPoints(wheel))
        return false;
    if (budget < 1) {
        clearPoints(wheel);
        return true;
    }
    // All lowering happens on this copy, with total kept in step with its points. For total 120
    // and budget 100, a partly filled tile of 15 drops to 0 (total 105), then one of 30 drops to
    // 25 (total 100) and the loop ends.
    TSkillWheel copy = wheel;
    const auto& order = wheel.configuration().getTilesFromCentre();
    int total = getTotalPoints(copy);
    while (total > budget) {
        bool success = false;
        // Tiles that are not full carry no chain: lowering them first keeps
        // the medium perks the wheel has completed.
        for (int tile : order) {
            int& points = copy.grid.points[tile];
            if (points < 1 || isFull(copy.grid, tile))
                continue;
            const int before = points;
            points -= std::min(points, total - budget);
            total -= before - points;
            if (total > budget)
                continue;
            if (isValidGrid(copy.grid)) {
                success = true;
                break;
            }
            // Puts back the points and the total of this tile only; tiles lowered earlier in the
            // pass stay lowered.
            total += before - points;
            points = before;
        }
        if (!success) {
            for (int tile : order) {
                int& points = copy.grid.points[tile];
                if (points < 1 || !isFull(copy.grid, tile))
                    continue;
                const int before = points;
                points -= std::min(points, total - budget);
                total -= before - points;
                // Unlike the first pass, this one checks after each tile, because lowering a full
                // tile can cut off tiles behind it. If the total is still too high after a
                // success, the outer loop starts again with the partly filled tiles.
                if (isValidGrid(copy.grid)) {
                    success = true;
                    break;
                }
                total += before - points;
                points = before;
            }
        }
        // No tile could be lowered validly, so the copy is dropped and the caller's wheel keeps
        // its points.
        if (!success)
            return false;
    }
    wheel = copy;
    return true;
}

} // namespace skillwheel
