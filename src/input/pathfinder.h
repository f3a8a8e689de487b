// Plans the steps from the own character's field towards a destination on
// the same floor: an A* search over the minimap's walking costs in a square
// window around the start, returning at most ten steps that stay in view.
#pragma once

#include "coordinates/creaturemovedirection.h"

#include <QString>
#include <QtGlobal>

#include <climits>
#include <exception>
#include <string>
#include <vector>

namespace orvan::input {

class IBlockedFieldSource;

// An internal failure of the search, with where it happened and the values
// that were involved.
class TMyException : public std::exception
{
public:
    struct TNamedValue
    {
        QString name;
        qint64 value = 0;
    };

    TMyException(const char* sourcePath, int line, const QString& message, const std::vector<TNamedValue>& values = {},
                 const QString& reason = {});
    const char* what() const noexcept override { return m_What.c_str(); }
    const QString& getLocation() const { return m_Location; }

private:
    QString m_Location;
    std::string m_What;
};

// One field of the search, kept small so that the window stays in the
// cache: 20 bytes. A node belongs to the current search only when its
// generation is the search's; the others are filled the first time the search
// reaches them, so that a search touches only the fields it needs.
struct TPathGridNode
{
    // Cheapest known cost from this node to the destination; the ring around
    // the window keeps INT_MIN, so that no search ever improves it.
    qint32 g = INT_MAX;
    // Grid index of the next node towards the destination; -1 for none.
    qint32 parent = -1;
    // Position in the open queue; 0 when not queued.
    qint32 heapIndex = 0;
    qint16 x = 0;
    qint16 y = 0;
    quint16 generation = 0;
    quint8 cost = 0;
    bool blocked = true;
};

// The search nodes for the offsets -111..111 around the start in x and y,
// row by row. The grid is kept from one search to the next.
class TPathGrid
{
public:
    static constexpr qint32 min = -111;
    static constexpr qint32 size = 223;

    TPathGrid();
    // Throws TMyException for an offset outside the grid.
    TPathGridNode& at(qint32 x, qint32 y);
    static constexpr qint32 indexOf(qint32 x, qint32 y) { return (y - min) * size + (x - min); }
    TPathGridNode* nodes() { return m_Nodes.data(); }
    // A generation no node of the grid holds yet: the nodes of earlier
    // searches count as untouched.
    quint16 nextGeneration();

private:
    std::vector<TPathGridNode> m_Nodes;
    quint16 m_Generation = 0;
};

// Throws the failure of a TExtendableArray that cannot grow by the step.
[[noreturn]] void throwExtendableArrayGrowthFailure(qint32 space, qint32 extend);

// Storage over the index range 1..size() that grows by a fixed step whenever
// an index beyond it is used.
template <typename T>
class TExtendableArray
{
public:
    static constexpr qint32 growthStep = 800;

    TExtendableArray() { extend(growthStep); }

    // Grows the range until it holds the index; throws TMyException when the
    // range cannot grow.
    T& at(qint32 index)
    {
        while (Q_UNLIKELY(index > m_Size))
            extend(growthStep);
        return m_Items[std::size_t(index - 1)];
    }
    // For an index known to lie in the range.
    T& operator[](qint32 index) { return m_Items[std::size_t(index - 1)]; }
    qint32 size() const { return m_Size; }

private:
    void extend(qint32 step)
    {
        if (qint64(m_Size) + step < 0 || qint64(m_Size) + step > INT_MAX)
            throwExtendableArrayGrowthFailure(m_Size, step);
        m_Items.resize(std::size_t(m_Size + step));
        m_Size += step;
    }

    std::vector<T> m_Items;
    qint32 m_Size = 0;
};

enum EPathFinderResult : qint32 {
    PATH_COMPLETE = 1,
    PATH_PARTIAL = 2,
    PATH_NONE = 0,
    PATH_DESTINATION_HIGHER = -1,
    PATH_DESTINATION_LOWER = -2,
    PATH_DESTINATION_TOO_FAR = -3,
    PATH_NO_WAY = -4,
    PATH_INTERNAL_ERROR = -5,
};

constexpr qint32 pathFinderSearchRadius = 110;
constexpr qint32 pathFinderMaxSteps = 10;

// The result code above; throws TMyException on an internal failure. The
// output is resized by the search; the caller clears it before.
qint32 findPath(qint32 startX, qint32 startY, qint32 startFloor, qint32 destinationX, qint32 destinationY,
                qint32 destinationFloor, bool exact, std::vector<creatures::ECreatureMoveDirection>& path,
                bool diagonal, const IBlockedFieldSource& source);

} // namespace orvan::input
