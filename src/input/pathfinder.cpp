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
    QString path = QString::fromLatin1(sourcePath);
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1) + QLatin1Char(' ') + QString::number(line);
}

constexpr const char* pathFinderSourceName = "input/Container";
constexpr qint32 gridMin = -111;
constexpr qint32 gridSize = 223;
constexpr qint32 visibleHalfWidth = 8;
constexpr qint32 visibleHalfHeight = 6;
constexpr qint32 impassableCost = 255;
constexpr qint32 queueGrowth = 800;

using ::orvan::creatures::ECreatureMoveDirection;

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

// The storage of the open queue: an array over the index range 1..size that
// grows in fixed steps whenever an index beyond it is used.
template <typename T>
class TExtendableArray
{
public:
    TExtendableArray() { extend(queueGrowth); }

    T& at(qint32 index)
    {
        if (Q_UNLIKELY(index > m_Size)) {
            while (index > m_Size)
                extend(queueGrowth);
        }
        return m_Items[std::size_t(index - 1)];
    }

private:
    void extend(qint32 step)
    {
        if (qint64(m_Size) + step < 0 || qint64(m_Size) + step > INT_MAX)
            throw TMyException(pathFinderSourceName, 196, QStringLiteral("assertion failed"),
                               {{QStringLiteral("space"), m_Size}, {QStringLiteral("extend"), step}},
                               QStringLiteral("space+extend>=0"));
        m_Items.resize(std::size_t(m_Size + step));
        m_Size += step;
    }

    std::vector<T> m_Items;
    qint32 m_Size = 0;
};

struct TOpenEntry
{
    qint32 key = 0;
    TPathGridNode* node = nullptr;
};

// A 1-based binary min-heap whose nodes know their position in it.
class TOpenQueue
{
public:
    bool isEmpty() const { return m_Count == 0; }

    void push(TPathGridNode* node, qint32 key)
    {
        ++m_Count;
        m_Entries.at(m_Count) = {key, node};
        node->heapIndex = m_Count;
        moveUp(m_Count);
    }

    void lowerKey(TPathGridNode* node, qint32 key)
    {
        m_Entries.at(node->heapIndex).key = key;
        moveUp(node->heapIndex);
    }

    TPathGridNode* pop()
    {
        TPathGridNode* top = m_Entries.at(1).node;
        const TOpenEntry moving = m_Entries.at(m_Count);
        --m_Count;
        if (m_Count > 0) {
            qint32 index = 1;
            for (;;) {
                qint32 child = index * 2;
                if (child > m_Count)
                    break;
                if (child + 1 <= m_Count && m_Entries.at(child + 1).key < m_Entries.at(child).key)
                    ++child;
                if (!(m_Entries.at(child).key < moving.key))
                    break;
                place(index, m_Entries.at(child));
                index = child;
            }
            place(index, moving);
        }
        top->heapIndex = 0;
        return top;
    }

private:
    void place(qint32 index, const TOpenEntry& entry)
    {
        m_Entries.at(index) = entry;
        entry.node->heapIndex = index;
    }

    void moveUp(qint32 index)
    {
        const TOpenEntry moving = m_Entries.at(index);
        while (index > 1) {
            const qint32 parent = index / 2;
            if (!(moving.key < m_Entries.at(parent).key))
                break;
            place(index, m_Entries.at(parent));
            index = parent;
        }
        place(index, moving);
    }

    TExtendableArray<TOpenEntry> m_Entries;
    qint32 m_Count = 0;
};

} // namespace

IBlockedFieldSource::~IBlockedFieldSource() = default;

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

TPathGrid::TPathGrid()
    : m_Nodes(std::size_t(gridSize) * gridSize)
{
}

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
    if (std::abs(dx) + std::abs(dy) == 1 || (diagonal && std::abs(dx) == 1 && std::abs(dy) == 1)) {
        path.push_back(directionOf(dx, dy));
        return PATH_COMPLETE;
    }

    auto pGrid = std::make_unique<TPathGrid>();
    TPathGrid& grid = *pGrid;

    std::vector<worldmap::TWorldMapCoordinate> blockedFields;
    for (const worldmap::TWorldMapCoordinate& field : source.getAvoidedFields()) {
        const bool isStart = field.getX() == startX && field.getY() == startY && field.getZ() == startFloor;
        const bool isDestination =
            field.getX() == destinationX && field.getY() == destinationY && field.getZ() == destinationFloor;
        if (!isStart && !isDestination)
            blockedFields.push_back(field);
    }

    qint32 minCost = INT_MAX;
    // Row by row, in the grid's memory order.
    for (qint32 y = -pathFinderSearchRadius; y <= pathFinderSearchRadius; ++y) {
        for (qint32 x = -pathFinderSearchRadius; x <= pathFinderSearchRadius; ++x) {
            TPathGridNode& node = grid.at(x, y);
            node.x = x;
            node.y = y;
            const qint32 fieldX = startX + x;
            const qint32 fieldY = startY + y;
            node.cost =
                (fieldX < 0 || fieldY < 0) ? 1 : qint32(source.getWaypointCost(fieldX, fieldY, startFloor) & 0xff);
            node.blocked = node.cost == impassableCost;
            minCost = std::min(minCost, node.cost);
        }
    }
    for (const worldmap::TWorldMapCoordinate& field : blockedFields) {
        if (field.getZ() != startFloor || std::abs(field.getX() - startX) >= pathFinderSearchRadius ||
            std::abs(field.getY() - startY) >= pathFinderSearchRadius)
            continue;
        TPathGridNode& node = grid.at(field.getX() - startX, field.getY() - startY);
        node.cost = impassableCost;
        node.blocked = true;
    }
    const qint32 border = pathFinderSearchRadius + 1;
    for (qint32 i = -border; i <= border; ++i) {
        for (qint32 side : {-border, border}) {
            TPathGridNode& vertical = grid.at(side, i);
            vertical.x = side;
            vertical.y = i;
            if (i != -border && i != border) {
                TPathGridNode& horizontal = grid.at(i, side);
                horizontal.x = i;
                horizontal.y = side;
            }
        }
    }

    TOpenQueue queue;
    TPathGridNode& destination = grid.at(dx, dy);
    TPathGridNode& start = grid.at(0, 0);
    destination.g = 0;
    destination.h = minCost * (std::abs(dx) + std::abs(dy));
    destination.f = destination.h;
    queue.push(&destination, minCost * (std::abs(dx) + std::abs(dy) - 1) + destination.cost);

    while (!queue.isEmpty()) {
        TPathGridNode* p = queue.pop();
        const qint32 base = p->g + p->cost;
        if (base >= start.g)
            continue;
        for (qint32 ox = -1; ox <= 1; ++ox) {
            for (qint32 oy = -1; oy <= 1; ++oy) {
                if (ox == 0 && oy == 0)
                    continue;
                const qint32 qx = p->x + ox;
                const qint32 qy = p->y + oy;
                if (std::abs(qx) > pathFinderSearchRadius || std::abs(qy) > pathFinderSearchRadius)
                    continue;
                // Inside the grid: the neighbour lies ox columns and oy rows away.
                TPathGridNode& q = *(p + std::ptrdiff_t(oy) * gridSize + ox);
                const qint32 newG = (ox != 0 && oy != 0) ? base + 2 * p->cost : base;
                if (newG >= q.g)
                    continue;
                q.g = newG;
                q.parent = p;
                if (&q == &start || q.blocked)
                    continue;
                if (q.h == INT_MAX)
                    q.h = minCost * (std::abs(q.x) + std::abs(q.y) - 1) + q.cost;
                q.f = newG + q.h;
                if (q.heapIndex != 0)
                    queue.lowerKey(&q, q.f);
                else
                    queue.push(&q, q.f);
            }
        }
    }

    if (start.g == INT_MAX)
        return PATH_NO_WAY;

    bool stoppedEarly = false;
    qint32 steps = 0;
    const TPathGridNode* node = &start;
    while (node->parent != nullptr) {
        const TPathGridNode* next = node->parent;
        if (steps >= pathFinderMaxSteps || std::abs(next->x) > visibleHalfWidth ||
            std::abs(next->y) > visibleHalfHeight) {
            stoppedEarly = true;
            break;
        }
        if (!exact && next == &destination && destination.cost == impassableCost)
            break;
        path.push_back(directionOf(next->x - node->x, next->y - node->y));
        ++steps;
        node = next;
    }
    if (steps == 0)
        return PATH_NONE;
    return stoppedEarly ? PATH_PARTIAL : PATH_COMPLETE;
}

} // namespace orvan::input
