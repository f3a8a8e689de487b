// The path finder on hand-made cost fields: result codes, the steps it
// returns and the fields it avoids.
#include "input/blockedfieldsource.h"
#include "input/pathfinder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

using namespace orvan::input;
using orvan::creatures::ECreatureMoveDirection;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

// Far enough from zero that the fields a search can reach stay positive: 1000 - 111 = 889.
// Negative coordinates are treated differently, as a later test shows.
constexpr qint32 startX = 1000;
constexpr qint32 startY = 1000;
constexpr qint32 floorZ = 7;

// Costs by offset from the start; every other field costs 1.
class TFakeCostSource : public IBlockedFieldSource
{
public:
    // Takes absolute map coordinates and turns them into offsets from the start, the form in which
    // set() stores costs. On any other floor the costs set by a test do not apply.
    quint8 getWaypointCost(qint32 x, qint32 y, qint32 floor) const override
    {
        // Counts each request, whatever the field, so tests can tell how much of the map a search
        // looked at.
        ++m_Reads;
        if (floor != floorZ)
            return 1;
        const auto it = m_Costs.find({x - startX, y - startY});
        return it == m_Costs.end() ? 1 : it->second;
    }
    const std::set<TWorldMapCoordinate>& getAvoidedFields() const override { return m_Avoided; }
    // Does nothing, so the avoided fields a test sets stay as they are for the whole search.
    void pruneAvoidedFields() override {}

    void set(qint32 dx, qint32 dy, quint8 cost) { m_Costs[{dx, dy}] = cost; }
    // A ring of impassable fields around an offset.
    void wallAround(qint32 cx, qint32 cy)
    {
        // Sets the eight neighbours and leaves the centre alone, so the walled field itself keeps
        // its cost.
        for (qint32 x = -1; x <= 1; ++x)
            for (qint32 y = -1; y <= 1; ++y)
                if (x != 0 || y != 0)
                    set(cx + x, cy + y, 255);
    }
    // Stored in absolute coordinates on the start's floor, unlike the costs, which are kept by
    // offset.
    void avoid(qint32 dx, qint32 dy) { m_Avoided.emplace(startX + dx, startY + dy, floorZ); }
    qint32 reads() const { return m_Reads; }

    std::map<std::pair<qint32, qint32>, quint8> m_Costs;
    std::set<TWorldMapCoordinate> m_Avoided;
    // Mutable because getWaypointCost is const but has to count.
    mutable qint32 m_Reads = 0;
};

std::pair<qint32, qint32> offsetOf(ECreatureMoveDirection direction)
{
    // Indexed by the direction's numeric value, so the rows must keep the enum's order: clockwise
    // from north, with y growing southwards. East is row 2 and gives {1, 0}.
    static const std::pair<qint32, qint32> offsets[] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                                        {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    return offsets[int(direction)];
}

} // namespace

TEST(PathFinder, casesTable)
{
    struct TCase
    {
        const char* why;
        std::function<void(TFakeCostSource&)> setUp;
        qint32 dx;
        qint32 dy;
        qint32 floor;
        // True for a destination chosen on the map, which may be stepped onto even when
        // impassable; false for one picked on the minimap, where the path stops before such a
        // field.
        bool exact;
        bool diagonal;
        qint32 result;
        std::vector<ECreatureMoveDirection> steps; // checked when not empty
        qint32 stepCount;                          // -1: not checked
        // An x of -99 means the end is not checked, for cases where several routes are equally
        // good.
        std::pair<qint32, qint32> end;             // offset after the steps
    };
    using D = ECreatureMoveDirection;
    const auto none = [](TFakeCostSource&) {};
    // Most limits are tested from both sides: 110 fields away is searched and 111 is too far, cost
    // 254 can be crossed and 255 cannot, and the same walled-in diagonal destination is tried with
    // both values of "exact".
    const std::vector<TCase> cases = {
        {"same field", none, 0, 0, floorZ, true, false, PATH_NONE, {}, 0, {0, 0}},
        {"one east onto an impassable field, nothing read",
         [](TFakeCostSource& s) { s.set(1, 0, 255); },
         1,
         0,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::East},
         1,
         {1, 0}},
        {"one north", none, 0, -1, floorZ, true, false, PATH_COMPLETE, {D::North}, 1, {0, -1}},
        {"one north-east with the diagonal flag",
         none,
         1,
         -1,
         floorZ,
         true,
         true,
         PATH_COMPLETE,
         {D::NorthEast},
         1,
         {1, -1}},
        {"one north-east without the flag: searched, two straight steps are cheaper",
         none,
         1,
         -1,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {},
         2,
         {1, -1}},
        {"one north-east without the flag, both straight ways impassable: the diagonal",
         [](TFakeCostSource& s) {
             // With both straight neighbours closed, the shortest way in straight steps takes six,
             // so the single diagonal wins. In the case before, two straight steps were enough and
             // beat it.
             s.set(1, 0, 255);
             s.set(0, -1, 255);
         },
         1,
         -1,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::NorthEast},
         1,
         {1, -1}},
        {"higher floor", none, 3, 0, floorZ - 2, true, false, PATH_DESTINATION_HIGHER, {}, 0, {0, 0}},
        {"lower floor", none, 3, 0, floorZ + 1, true, false, PATH_DESTINATION_LOWER, {}, 0, {0, 0}},
        {"111 fields east", none, 111, 0, floorZ, true, false, PATH_DESTINATION_TOO_FAR, {}, 0, {0, 0}},
        {"111 fields north", none, 0, -111, floorZ, true, false, PATH_DESTINATION_TOO_FAR, {}, 0, {0, 0}},
        {"110 fields east: searched, cut at the edge of view",
         none,
         110,
         0,
         floorZ,
         true,
         false,
         PATH_PARTIAL,
         {D::East, D::East, D::East, D::East, D::East, D::East, D::East, D::East},
         8,
         {8, 0}},
        {"impassable destination from the minimap: stops before it",
         [](TFakeCostSource& s) { s.set(3, 0, 255); },
         3,
         0,
         floorZ,
         false,
         false,
         PATH_COMPLETE,
         {D::East, D::East},
         2,
         {2, 0}},
        {"impassable destination from the map: steps onto it",
         [](TFakeCostSource& s) { s.set(3, 0, 255); },
         3,
         0,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::East, D::East, D::East},
         3,
         {3, 0}},
        {"longer than ten steps inside the view", none, 6, 6, floorZ, true, false, PATH_PARTIAL, {}, 10, {-99, 0}},
        {"leaves the view northwards", none, 0, -20, floorZ, true, false, PATH_PARTIAL, {}, 6, {0, -6}},
        {"walled destination",
         [](TFakeCostSource& s) { s.wallAround(5, 0); },
         5,
         0,
         floorZ,
         true,
         false,
         PATH_NO_WAY,
         {},
         0,
         {0, 0}},
        {"walled start",
         [](TFakeCostSource& s) { s.wallAround(0, 0); },
         5,
         0,
         floorZ,
         true,
         false,
         PATH_NO_WAY,
         {},
         0,
         {0, 0}},
        {"walled start, its only way the diagonal onto an impassable destination from the minimap: no step",
         [](TFakeCostSource& s) { s.wallAround(0, 0); },
         1,
         -1,
         floorZ,
         false,
         false,
         PATH_NONE,
         {},
         0,
         {0, 0}},
        {"the same destination chosen on the map: the step onto it",
         [](TFakeCostSource& s) { s.wallAround(0, 0); },
         1,
         -1,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::NorthEast},
         1,
         {1, -1}},
        {"a wall with one gap, whose tile is missing (254): crossed",
         [](TFakeCostSource& s) {
             // The wall spans all rows a search covers, from -110 to 110. A shorter one could be
             // walked around, and the gap would prove nothing.
             for (qint32 y = -110; y <= 110; ++y)
                 s.set(2, y, 255);
             // Replaces the 255 the loop has just written at this offset, so it must come after
             // the loop. 254 is the highest cost that can still be walked.
             s.set(2, 0, 254);
         },
         4,
         0,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::East, D::East, D::East, D::East},
         4,
         {4, 0}},
        {"an avoided field closes the only gap",
         [](TFakeCostSource& s) {
             // Here the gap is left at the default cost of 1, so only the avoided field set below
             // can be what closes it.
             for (qint32 y = -110; y <= 110; ++y)
                 if (y != 0)
                     s.set(2, y, 255);
             s.avoid(2, 0);
         },
         4,
         0,
         floorZ,
         true,
         false,
         PATH_NO_WAY,
         {},
         0,
         {0, 0}},
        {"an avoided destination still counts as reachable",
         [](TFakeCostSource& s) { s.avoid(3, 0); },
         3,
         0,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {D::East, D::East, D::East},
         3,
         {3, 0}},
        {"an avoided destination picked on the minimap is walked onto",
         [](TFakeCostSource& s) { s.avoid(3, 0); },
         3,
         0,
         floorZ,
         false,
         false,
         PATH_COMPLETE,
         {D::East, D::East, D::East},
         3,
         {3, 0}},
        {"an avoided field 110 fields away is not applied",
         [](TFakeCostSource& s) {
             // Closes every way into the destination at (110, 0) from the west. Together with the
             // field north of it, set next, this leaves only (110, 1), since x = 111 lies outside
             // the searched area.
             for (qint32 y = -1; y <= 1; ++y)
                 s.set(109, y, 255);
             s.set(110, -1, 255);
             // This is the last open way in. If avoided fields were applied at this distance the
             // result would be PATH_NO_WAY; PATH_PARTIAL shows that it was still used.
             s.avoid(110, 1);
         },
         110,
         0,
         floorZ,
         true,
         false,
         PATH_PARTIAL,
         {},
         -1,
         {-99, 0}},
        {"expensive fields are walked around",
         [](TFakeCostSource& s) {
             // Straight ahead takes four steps but enters a field of cost 200. Going round by y =
             // 2 or y = -2 takes 4 + 2 + 2 = 8 steps over fields of cost 1.
             for (qint32 y = -1; y <= 1; ++y)
                 s.set(2, y, 200);
         },
         4,
         0,
         floorZ,
         true,
         false,
         PATH_COMPLETE,
         {},
         8,
         {4, 0}},
    };
    for (const TCase& c : cases) {
        // Adds the case's description to each failure below, as the checks are shared by all rows.
        SCOPED_TRACE(c.why);
        TFakeCostSource source;
        c.setUp(source);
        std::vector<ECreatureMoveDirection> path;
        // Offsets become map coordinates here, while the floor is passed as it stands in the
        // table.
        const qint32 result =
            findPath(startX, startY, floorZ, startX + c.dx, startY + c.dy, c.floor, c.exact, path, c.diagonal, source);
        EXPECT_EQ(result, c.result);
        // An empty list means "not compared", so a case that expects no steps relies on its step
        // count of 0.
        if (!c.steps.empty()) {
            EXPECT_EQ(path, c.steps);
        }
        if (c.stepCount >= 0) {
            EXPECT_EQ(qint32(path.size()), c.stepCount);
        }
        // Replays the returned steps from the start to check every field entered, even in cases
        // that list no steps.
        std::pair<qint32, qint32> at{0, 0};
        for (ECreatureMoveDirection step : path) {
            at.first += offsetOf(step).first;
            at.second += offsetOf(step).second;
            const bool isDestination = at == std::make_pair(c.dx, c.dy);
            // Looks in the cost map directly. Calling getWaypointCost would raise the read
            // counter, and the check for zero reads after this loop would fail.
            const auto cost = source.m_Costs.find(at);
            // The one impassable field a path may enter is a destination chosen on the map.
            if (!(c.exact && isDestination)) {
                EXPECT_FALSE(cost != source.m_Costs.end() && cost->second == 255)
                    << "entered an impassable field at " << at.first << "," << at.second;
            }
            // A path ends at the edge of the view, 8 columns and 6 rows from the start: the case
            // 110 fields east stops after 8 steps, the one 20 fields north after 6. Inside the
            // view the limit is ten steps, which cuts the twelve needed for (6, 6).
            EXPECT_LE(std::abs(at.first), 8);
            EXPECT_LE(std::abs(at.second), 6);
        }
        if (c.end.first != -99) {
            EXPECT_EQ(at, c.end);
        }
        // A destination one straight step away is answered without a search, so no cost may be
        // read, even when that field is impassable. Diagonal neighbours have a sum of 2 and are
        // not covered.
        if (std::abs(c.dx) + std::abs(c.dy) == 1) {
            EXPECT_EQ(source.reads(), 0);
        }
    }
}

namespace {

// A source that knows its cheapest field without reading them all, as the
// minimap's cost tiles do.
class TKnownMinimumSource : public TFakeCostSource
{
public:
    // A lower bound for the costs in any area. It holds as long as no test sets a field to 0,
    // because unset fields cost 1.
    quint8 getMinimumWaypointCost(qint32, qint32, qint32, qint32, qint32) const override { return 1; }
};

} // namespace

TEST(PathFinder, nearDestinationReadsOnlyTheFieldsTheSearchReaches)
{
    TKnownMinimumSource source;
    std::vector<ECreatureMoveDirection> path;
    EXPECT_EQ(findPath(startX, startY, floorZ, startX + 3, startY - 2, floorZ, true, path, false, source),
              PATH_COMPLETE);
    // Three steps east and two north, as no diagonal is cheaper than the two straight steps it
    // replaces.
    EXPECT_EQ(path.size(), 5u);
    // Makes sure that a search ran and was counted; without it, the upper limit below would also
    // hold for a source that was never asked.
    EXPECT_GT(source.reads(), 0);
    // The whole window is 221 by 221 fields, from -110 to 110 in both directions.
    EXPECT_LT(source.reads(), 200) << "the whole window has 48,841 fields";
}

TEST(PathFinder, nothingOfAnEarlierSearchCarriesOver)
{
    // The same grid serves every search: fields an earlier search marked
    // blocked, reached or queued must count as new in the next one.
    TKnownMinimumSource source;
    // The first search has to leave marks of several kinds behind: a closed ring around the start
    // and an avoided field on the row the second search will use.
    source.wallAround(0, 0);
    source.avoid(4, 0);
    std::vector<ECreatureMoveDirection> path;
    EXPECT_EQ(findPath(startX, startY, floorZ, startX + 5, startY, floorZ, true, path, false, source), PATH_NO_WAY);
    source.m_Costs.clear();
    source.m_Avoided.clear();
    // Emptied before each search, so the comparisons see only the steps of the latest one.
    path.clear();
    EXPECT_EQ(findPath(startX, startY, floorZ, startX + 5, startY, floorZ, true, path, false, source), PATH_COMPLETE);
    // The straight row is the single cheapest route. It passes (1, 0) and (4, 0), both closed
    // before, so a leftover mark on either would change the path.
    EXPECT_EQ(path, std::vector<ECreatureMoveDirection>(5, ECreatureMoveDirection::East));
    // A search around another start sees that start's fields, not the old ones.
    source.set(1, 0, 255);
    // With x = 1 closed for y from -1 to 1, the way to (2, 0) is two steps up or down, two across
    // and two back.
    source.set(1, -1, 255);
    source.set(1, 1, 255);
    path.clear();
    EXPECT_EQ(findPath(startX, startY, floorZ, startX + 2, startY, floorZ, true, path, false, source), PATH_COMPLETE);
    EXPECT_EQ(path.size(), 6u) << "around the wall in x = 1, orthogonal steps only";
    path.clear();
    // The wall stays where it is on the map, now four fields west of this start. If costs were
    // kept by offset from the start, the field one step east would still look closed and the path
    // would not be two steps.
    EXPECT_EQ(findPath(startX + 5, startY, floorZ, startX + 7, startY, floorZ, true, path, false, source),
              PATH_COMPLETE);
    EXPECT_EQ(path, std::vector<ECreatureMoveDirection>(2, ECreatureMoveDirection::East));
}

TEST(PathFinder, extendableArrayGrowsByItsStep)
{
    TExtendableArray<qint32> array;
    EXPECT_EQ(array.size(), 800);
    // Index 800 equals the size and still does not make the array grow; the value is read back
    // below. Growth starts with the first index beyond the size.
    array.at(800) = 7;
    EXPECT_EQ(array.size(), 800);
    array.at(801) = 8;
    EXPECT_EQ(array.size(), 1600);
    // Grows by as many steps of 800 as needed in one call, here two, from 1600 to 3200.
    array.at(2401) = 9;
    EXPECT_EQ(array.size(), 3200);
    // Values written before the array grew must still be there afterwards.
    EXPECT_EQ(array[800], 7);
    EXPECT_EQ(array[801], 8);
    EXPECT_EQ(array[2401], 9);
}

TEST(PathFinder, negativeMapCoordinatesCountAsCheapFields)
{
    // Everything at non-negative coordinates is impassable; only the
    // fields beyond the map's edge can be walked.
    class TWalledSource : public IBlockedFieldSource
    {
    public:
        // Ignores the coordinates and reports every field as impassable. A path can therefore
        // exist only if the finder uses its own cost for negative coordinates and not this answer.
        quint8 getWaypointCost(qint32, qint32, qint32) const override { return 255; }
        const std::set<TWorldMapCoordinate>& getAvoidedFields() const override { return m_None; }
        std::set<TWorldMapCoordinate> m_None;
        void pruneAvoidedFields() override {}
    } source;
    std::vector<ECreatureMoveDirection> path;
    // The start at (0, 0) is impassable too, which does not keep the search from leaving it.
    EXPECT_EQ(findPath(0, 0, floorZ, -3, 0, floorZ, true, path, false, source), PATH_COMPLETE);
    EXPECT_EQ(path, std::vector<ECreatureMoveDirection>(3, ECreatureMoveDirection::West));
}

TEST(PathFinder, gridAccessOutsideTheGridNamesTheOffsets)
{
    TPathGrid grid;
    // Opposite ends of the valid range: offsets run from -111 to 111 on both axes, 223 values
    // each.
    EXPECT_NO_THROW(grid.at(-111, 111));
    try {
        // 112 + 111 = 223 is one past the last index, 222, while y is valid at -3 + 111 = 108. One
        // bad axis is enough to throw.
        grid.at(112, -3);
        FAIL() << "no exception";
    } catch (const TMyException& e) {
        // The whole text is compared, so the message must give both the offsets as passed in and
        // the indexes calculated from them.
        EXPECT_STREQ(e.what(), "Container 133: index out of range (original x: 112, original y: -3, x: 223, y: "
                               "108, xmin: -111, ymin: -111, dx: 223, dy: 223)");
        EXPECT_EQ(e.getLocation(), QStringLiteral("Container 133"));
    }
}
