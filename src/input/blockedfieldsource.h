// What walking plans with: the per-field walking costs the minimap keeps and
// the fields it currently knows to be blocked. The minimap's tile storage
// implements it; the path finder and the movement intent handler only read.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QtGlobal>

#include <set>

namespace orvan::input {

class IBlockedFieldSource
{
public:
    virtual ~IBlockedFieldSource();

    // The field's cost byte: 255 impassable; 254 when its tile is not kept.
    virtual quint8 getWaypointCost(qint32 x, qint32 y, qint32 floor) const = 0;
    // The smallest cost byte of the fields from (x0, y0) to (x1, y1), both
    // corners included, all at non-negative coordinates. Asks every field by
    // default; a source that keeps the costs in rows answers from them.
    virtual quint8 getMinimumWaypointCost(qint32 x0, qint32 y0, qint32 x1, qint32 y1, qint32 floor) const;
    // The fields to walk around.
    virtual const std::set<worldmap::TWorldMapCoordinate>& getAvoidedFields() const = 0;
    // Forgets the avoided fields that are no longer blocked.
    virtual void pruneAvoidedFields() = 0;
};

} // namespace orvan::input
