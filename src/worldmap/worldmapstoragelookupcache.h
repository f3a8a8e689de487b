// Caches the answers of one yes-or-no question about every field of the
// storage's stored volume (ground, translucent object, open sky) as bits,
// recomputing an answer only after a change that can affect it. The cache is
// itself a predicate over coordinates.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace orvan::worldmap {

class TWorldMapStorage;

class TCacheForWorldmapStorageLookupMembers : public QObject, public std::function<bool(const TWorldMapCoordinate&)>
{
    Q_OBJECT

public:
    using TPredicate = std::function<bool(const TWorldMapCoordinate&)>;

    // The offsets lead from a changed field to the fields whose answers
    // depend on it.
    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pStorage, TPredicate predicate,
                                          std::vector<TWorldMapExtent> lookupOffsets);

    bool lookup(const TWorldMapCoordinate& coordinate);
    void rebuild(const orvan::worldmap::TWorldMapCuboid& volume);
    void fieldChanged(const orvan::worldmap::TWorldMapCoordinate& coordinate);

    // The fields below and the diagonal column whose open-sky answers a
    // changed field can change.
    static const std::vector<TWorldMapExtent>& openSkyLookupOffsets();

private:
    // -1 outside the sheared volume.
    qint64 indexOf(const TWorldMapCoordinate& coordinate) const;
    qint64 uncheckedIndexOf(const TWorldMapCoordinate& coordinate) const;
    void recompute(const TWorldMapCoordinate& coordinate, qint64 index);

    std::shared_ptr<TWorldMapStorage> m_pStorage;
    TPredicate m_Predicate;
    std::vector<TWorldMapExtent> m_LookupOffsets;
    std::vector<qint32> m_OffsetIndices;
    TWorldMapCuboid m_Volume;
    std::vector<bool> m_Values;
    std::vector<bool> m_Valid;
};

} // namespace orvan::worldmap
