/*
 * Finds a walking route by searching backwards, from the destination to the start, so that the
 * parent links read from the start give the steps in walking order. findPath settles the trivial
 * cases, stamps the fields to avoid, expands nodes from the open queue and then turns the links
 * into directions. Grid and queue are kept per thread between searches; a new generation makes old
 * nodes count as unvisited. Nodes and queue are tied together by heapIndex, which the queue alone
 * maintains while a node is in it.
 */
#include "input/pathfinder.h"

#include "input/blockedfieldsource.h"

#include <QStringList>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orvan::input {

namespace {

// The name under which the search reports its failures.
QString locationOf(const char* sourcePath, int line)
{
    // Without a slash of either kind both lookups give -1 and the whole name stays;
    // "input/Container" with 133 becomes "Container 133".
    QString path = QString::fromLatin1(sourcePath);
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1) + QLatin1Char(' ') + QString::number(line);
}

constexpr const char* pathFinderSourceName = "input/Container";
constexpr qint32 gridMin = TPathGrid::min;
constexpr qint32 gridSize = TPathGrid::size;
constexpr qint32 visibleHalfWidth = 8;
constexpr qint32 visibleHalfHeight = 6;
// The top of the quint8 range, so no walkable field can cost this much.
constexpr qint32 impassableCost = 255;

using ::orvan::creatures::ECreatureMoveDirection;

// Only the signs count, and y grows southwards. A step of 0, 0 would come out as South, so callers
// pass two different fields.
ECreatureMoveDirection directionOf(qint32 dx, qint32 dy)
{
    if (dx > 0)
        return dy < 0 ? ECreatureMoveDirection::NorthEast
                      : (dy > 0 ? ECreatureMoveDirection::SouthEast : ECreatureMoveDirection::East);
    if (dx < 0)
        return dy < 0 ? ECreatureMoveDirection::NorthWest
                      : (dy > 0 ? ECreatureMoveDirection::SouthWest : ECreatureMoveDirection::West);
    return dy < 0 ? ECreatureMoveDirection::North : ECreatureMoveDirection::South;
}

struct TOpenEntry
{
    qint32 key;
    qint32 node;
};

// A 1-based binary min-heap over grid indices whose nodes know their
// position in it. Its storage is kept between searches, so that it grows
// only in the first searches that need more room.
class TOpenQueue
{
public:
    // Needed before each search: one that ended in an exception may have left entries behind.
    // Their stale heapIndex values do no harm, as a node is reset when the next search enters it.
    void reset(TPathGridNode* nodes)
    {
        m_Nodes = nodes;
        m_Count = 0;
    }

    bool isEmpty() const { return m_Count == 0; }

    void push(qint32 node, qint32 key)
    {
        ++m_Count;
        // Called only for its growth: place writes through the unchecked operator[], which would
        // run past the storage without this.
        m_Entries.at(m_Count);
        moveUp(m_Count, {key, node});
    }

    // The node must be queued, since a heapIndex of 0 names no slot, and the new key must not be
    // higher than the old one, because the entry only moves towards the top.
    void lowerKey(qint32 node, qint32 key) { moveUp(m_Nodes[node].heapIndex, {key, node}); }

    // The queue must not be empty. The last entry fills the gap at the top and sinks: with keys 3,
    // 5, 4, 9 the 3 leaves, 4 moves up as the smaller child, and 9 lands in slot 3.
    qint32 pop()
    {
        const qint32 top = m_Entries[1].node;
        const TOpenEntry moving = m_Entries[m_Count];
        --m_Count;
        if (m_Count > 0) {
            qint32 index = 1;
            for (;;) {
                qint32 child = index * 2;
                if (child > m_Count)
                    break;
                if (child + 1 <= m_Count && m_Entries[child + 1].key < m_Entries[child].key)
                    ++child;
                if (!(m_Entries[child].key < moving.key))
                    break;
                place(index, m_Entries[child]);
                index = child;
            }
            place(index, moving);
        }
        // Marks the node as not queued, so that findPath pushes it again if a cheaper way to it
        // turns up later.
        m_Nodes[top].heapIndex = 0;
        return top;
    }

private:
    // Entries are written only here, which keeps each node's heapIndex equal to its slot.
    void place(qint32 index, const TOpenEntry& entry)
    {
        m_Entries[index] = entry;
        m_Nodes[entry.node].heapIndex = index;
    }

    // Shifts larger parents down and writes the moving entry once at the end, so the content of
    // the starting slot is never read.
    void moveUp(qint32 index, const TOpenEntry moving)
    {
        while (index > 1) {
            const qint32 parent = index / 2;
            if (!(moving.key < m_Entries[parent].key))
                break;
            place(index, m_Entries[parent]);
            index = parent;
        }
        place(index, moving);
    }

    TExtendableArray<TOpenEntry> m_Entries;
    TPathGridNode* m_Nodes = nullptr;
    qint32 m_Count = 0;
};

// The neighbours in the order the search visits them (x outer, y inner):
// their grid index offsets and whether they lie diagonally.
struct TNeighbour
{
    // Rows lie 223 nodes apart, so gridSize - 1 = 222 means one row south and one column west.
    qint32 offset;
    bool diagonal;
};
// The order matters for ties: a node's parent changes only for a strictly lower cost, so among
// equal ways the first one found stays.
constexpr TNeighbour neighbours[] = {
    {-gridSize - 1, true}, {-1, false},           {gridSize - 1, true}, {-gridSize, false},
    {gridSize, false},     {-gridSize + 1, true}, {1, false},           {gridSize + 1, true},
};

// What a search reuses: allocating and clearing the 1 MiB grid per search
// would cost more than a short search.
struct TSearchState
{
    TPathGrid grid;
    TOpenQueue queue;
};

} // namespace

IBlockedFieldSource::~IBlockedFieldSource() = default;

// Both corners are inclusive, and an empty rectangle gives 255. The scan stops at 0 because no
// cost can be lower.
quint8 IBlockedFieldSource::getMinimumWaypointCost(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 floor) const
{
    quint8 minimum = 255;
    for (qint32 y = y0; y <= y1; ++y) {
        for (qint32 x = x0; x <= x1; ++x) {
            minimum = std::min(minimum, getWaypointCost(x, y, floor));
            if (minimum == 0)
                return 0;
        }
    }
    return minimum;
}

void throwExtendableArrayGrowthFailure(qint32 space, qint32 extend)
{
    throw TMyException(pathFinderSourceName, 196, QStringLiteral("assertion failed"),
                       {{QStringLiteral("space"), space}, {QStringLiteral("extend"), extend}},
                       QStringLiteral("space+extend>=0"));
}

// Builds text such as "Container 196: assertion failed (space = 5) (extend = 800), reason:" with
// the reason on the next line. what() points into m_What, so the text lives as long as the
// exception.
TMyException::TMyException(const char* sourcePath, int line, const QString& message,
                           const std::vector<TNamedValue>& values, const QString& reason)
    : m_Location(locationOf(sourcePath, line))
{
    QString text = m_Location + QStringLiteral(": ") + message;
    for (const TNamedValue& value : values)
        text +=
            QStringLiteral(" (") + value.name + QStringLiteral(" = ") + QString::number(value.value) + QLatin1Char(')');
    if (!reason.isEmpty())
        text += QStringLiteral(", reason:\n") + reason;
    m_What = text.toStdString();
}

// Positions and the INT_MIN ring are set once and must survive all searches. The ring stops
// expansion at offset 110, so adding a neighbour offset never wraps into another row or leaves the
// grid.
TPathGrid::TPathGrid()
    : m_Nodes(std::size_t(gridSize) * gridSize)
{
    for (qint32 y = gridMin; y < gridMin + gridSize; ++y) {
        for (qint32 x = gridMin; x < gridMin + gridSize; ++x) {
            TPathGridNode& node = m_Nodes[std::size_t(indexOf(x, y))];
            node.x = qint16(x);
            node.y = qint16(y);
            if (std::abs(x) > pathFinderSearchRadius || std::abs(y) > pathFinderSearchRadius)
                node.g = INT_MIN;
        }
    }
}

quint16 TPathGrid::nextGeneration()
{
    // 0 stays reserved for nodes that no search has entered, so counting restarts at 1.
    if (++m_Generation == 0) {
        // Wrapped around: a node of a search long ago could pass for new.
        for (TPathGridNode& node : m_Nodes)
            node.generation = 0;
        m_Generation = 1;
    }
    return m_Generation;
}

// The checked counterpart of indexOf: offset 0, 0 is column 111, row 111, hence index 111 * 223 +
// 111 = 24864.
TPathGridNode& TPathGrid::at(qint32 x, qint32 y)
{
    const qint32 column = x - gridMin;
    const qint32 row = y - gridMin;
    if (column < 0 || column >= gridSize || row < 0 || row >= gridSize)
        throw TMyException(pathFinderSourceName, 133,
                           QStringLiteral("index out of range (original x: %1, original y: %2, x: %3, y: %4, "
                                          "xmin: %5, ymin: %6, dx: %7, dy: %8)")
                               .arg(x)
                               .arg(y)
                               .arg(column)
                               .arg(row)
                               .arg(gridMin)
                               .arg(gridMin)
                               .arg(gridSize)
                               .arg(gridSize));
    return m_Nodes[std::size_t(row) * gridSize + std::size_t(column)];
}

qint32 findPath(qint32 startX, qint32 startY, qint32 startFloor, qint32 destinationX, qint32 destinationY,
                qint32 destinationFloor, bool exact, std::vector<creatures::ECreatureMoveDirection>& path,
                bool diagonal, const IBlockedFieldSource& source)
{
    // Floor numbers grow downwards, so a smaller number lies higher.
    if (destinationFloor < startFloor)
        return PATH_DESTINATION_HIGHER;
    if (destinationFloor > startFloor)
        return PATH_DESTINATION_LOWER;
    const qint32 dx = destinationX - startX;
    const qint32 dy = destinationY - startY;
    if (std::abs(dx) > pathFinderSearchRadius || std::abs(dy) > pathFinderSearchRadius)
        return PATH_DESTINATION_TOO_FAR;
    if (dx == 0 && dy == 0)
        return PATH_NONE;
    // A neighbour is answered without looking at its cost or at exact. The diagonal flag counts
    // only here: when it is false, a diagonal neighbour goes through the search, which may still
    // use diagonal steps.
    if (std::abs(dx) + std::abs(dy) == 1 || (diagonal && std::abs(dx) == 1 && std::abs(dy) == 1)) {
        path.push_back(directionOf(dx, dy));
        return PATH_COMPLETE;
    }

    // One state per thread lets threads search at the same time. The source is called while the
    // state is in use, so it must not call findPath itself.
    thread_local TSearchState state;
    TPathGridNode* const nodes = state.grid.nodes();
    const quint16 generation = state.grid.nextGeneration();
    // Fills a node the first time this search reaches it.
    const auto enter = [&](TPathGridNode& node) {
        // Nodes hold offsets from the start, the source expects map coordinates. Negative ones are
        // never passed to it.
        const qint32 fieldX = startX + node.x;
        const qint32 fieldY = startY + node.y;
        const qint32 cost =
            (fieldX < 0 || fieldY < 0) ? 1 : qint32(source.getWaypointCost(fieldX, fieldY, startFloor) & 0xff);
        node.g = INT_MAX;
        node.parent = -1;
        node.heapIndex = 0;
        node.cost = quint8(cost);
        node.blocked = cost == impassableCost;
        node.generation = generation;
    };

    // The estimate needs the cheapest field of the window; fields beyond the
    // map's edge cost 1.
    qint32 minCost = INT_MAX;
    {
        const qint32 x0 = startX - pathFinderSearchRadius;
        const qint32 y0 = startY - pathFinderSearchRadius;
        const qint32 x1 = startX + pathFinderSearchRadius;
        const qint32 y1 = startY + pathFinderSearchRadius;
        // With startX = 50 the window begins at -60, so some fields cost 1 and the minimum cannot
        // be higher. Too high a minimum would overestimate the rest of the way and could miss the
        // cheapest route.
        if (x0 < 0 || y0 < 0)
            minCost = 1;
        const qint32 insideX0 = std::max(x0, 0);
        const qint32 insideY0 = std::max(y0, 0);
        if (insideX0 <= x1 && insideY0 <= y1)
            minCost = std::min(minCost, qint32(source.getMinimumWaypointCost(insideX0, insideY0, x1, y1, startFloor)));
    }
    // Stamping a field with the current generation keeps the search from entering it and asking
    // for its real cost. Start and destination are exempt, and the limit keeps the ring untouched.
    for (const worldmap::TWorldMapCoordinate& field : source.getAvoidedFields()) {
        const bool isStart = field.getX() == startX && field.getY() == startY && field.getZ() == startFloor;
        const bool isDestination =
            field.getX() == destinationX && field.getY() == destinationY && field.getZ() == destinationFloor;
        if (isStart || isDestination || field.getZ() != startFloor ||
            std::abs(field.getX() - startX) >= pathFinderSearchRadius ||
            std::abs(field.getY() - startY) >= pathFinderSearchRadius)
            continue;
        TPathGridNode& node = state.grid.at(field.getX() - startX, field.getY() - startY);
        node.g = INT_MAX;
        node.parent = -1;
        node.heapIndex = 0;
        node.cost = impassableCost;
        node.blocked = true;
        node.generation = generation;
    }

    TOpenQueue& queue = state.queue;
    queue.reset(nodes);
    const qint32 destinationIndex = TPathGrid::indexOf(dx, dy);
    const qint32 startIndex = TPathGrid::indexOf(0, 0);
    TPathGridNode& destination = nodes[destinationIndex];
    TPathGridNode& start = nodes[startIndex];
    // Both must be entered before the loop: it compares with start.g, which may still hold a value
    // from an earlier search.
    enter(destination);
    enter(start);
    destination.g = 0;
    // The destination is queued even if blocked, so a route up to an unwalkable field can be
    // found. With minCost 10, offset 3, 2 and cost 50 the key is 10 * (5 - 1) + 50 = 90.
    queue.push(destinationIndex, minCost * (std::abs(dx) + std::abs(dy) - 1) + destination.cost);

    while (!queue.isEmpty()) {
        const qint32 pIndex = queue.pop();
        const TPathGridNode& p = nodes[pIndex];
        // g leaves out the node's own cost; it is added here, as the price of stepping onto p.
        const qint32 base = p.g + p.cost;
        // Any way to the start through p costs at least base, so it cannot beat the one already
        // found.
        if (base >= start.g)
            continue;
        // A diagonal step costs three times the field: with p.g = 100 and p.cost = 50 a straight
        // neighbour gets 150, a diagonal one 250.
        const qint32 diagonalG = base + 2 * p.cost;
        for (const TNeighbour& neighbour : neighbours) {
            const qint32 qIndex = pIndex + neighbour.offset;
            TPathGridNode& q = nodes[qIndex];
            if (q.generation != generation) {
                // The ring around the window holds INT_MIN: never entered.
                if (q.g == INT_MIN)
                    continue;
                enter(q);
            }
            const qint32 newG = neighbour.diagonal ? diagonalG : base;
            if (newG >= q.g)
                continue;
            q.g = newG;
            q.parent = pIndex;
            // Such a node keeps its cost and parent but is never expanded, so no route leads
            // through a blocked field or back through the start.
            if (qIndex == startIndex || q.blocked)
                continue;
            // The estimate towards the start: a function of the node alone.
            const qint32 f = newG + minCost * (std::abs(q.x) + std::abs(q.y) - 1) + q.cost;
            if (q.heapIndex != 0)
                queue.lowerKey(qIndex, f);
            else
                queue.push(qIndex, f);
        }
    }

    if (start.g == INT_MAX)
        return PATH_NO_WAY;

    bool stoppedEarly = false;
    qint32 steps = 0;
    const TPathGridNode* node = &start;
    // Only the destination has no parent, so reaching it ends the walk.
    while (node->parent >= 0) {
        const TPathGridNode* next = &nodes[node->parent];
        // The offsets count from the start: a straight route of 14 steps east stops before x = 9
        // with 8 steps and is partial. A route of exactly ten steps within view reaches the
        // destination first and is complete.
        if (steps >= pathFinderMaxSteps || std::abs(next->x) > visibleHalfWidth ||
            std::abs(next->y) > visibleHalfHeight) {
            stoppedEarly = true;
            break;
        }
        // Stops on the field before an impassable destination, which still counts as complete;
        // with exact the step onto it is included.
        if (!exact && next == &destination && destination.cost == impassableCost)
            break;
        path.push_back(directionOf(next->x - node->x, next->y - node->y));
        ++steps;
        node = next;
    }
    // Happens when the very first step would enter an impassable destination and exact is false.
    if (steps == 0)
        return PATH_NONE;
    return stoppedEarly ? PATH_PARTIAL : PATH_COMPLETE;
}

} // namespace orvan::input
