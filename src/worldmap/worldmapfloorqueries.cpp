/*
 * Answers whether floors above cover a position by probing the stored fields there.
 * calculateFirstVisibleFloor and isNotCoveredByGroundAbove scan the objects of those fields, while
 * hasNoCoveringFloorAbove reads the cached coversFloorBelow. Floor numbers fall with height, and
 * the sheared checks move one field in x and y for each floor up.
 */
#include "worldmap/worldmapfloorqueries.h"

#include "worldmap/worldmapstorage.h"

#include <algorithm>

namespace orvan::worldmap {

namespace {

// Held inside [low, high]; an empty range gives low, never undefined order.
qint32 clampInto(qint32 value, qint32 low, qint32 high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

bool TWorldMapStorage::hasNoCoveringFloorAbove(const TWorldMapCoordinate& coordinate) const
{
    if (coordinate.getZ() > highestGroundFloor)
        return false;
    const TWorldMapFieldPointer pOwn = getField(coordinate);
    const qint32 shift = pOwn && pOwn->isSightBlocking() ? 1 : 0;
    const qint32 x = coordinate.getX() + shift;
    const qint32 y = coordinate.getY() + shift;
    const TWorldMapCuboid volume = getStoredVolume();
    const TWorldMapCoordinate& origin = volume.highestTopLeftCoordinate;
    const TWorldMapCoordinate& end = volume.lowestBottomRightCoordinate;

    qint32 coveringFloor = highestGroundFloor;
    bool floor0Covers = false;
    for (qint32 floor = 0; floor < highestGroundFloor; ++floor) {
        // The stored volume shifts by one field per floor, so x is carried to the origin's floor,
        // clamped there and carried back. With origin x 100 on floor 0, x 96 on floor 3 becomes
        // 99, is held at 100 and returns as 97.
        const qint32 fieldX =
            clampInto(x + floor - origin.getZ(), origin.getX(), end.getX() - 1) + origin.getZ() - floor;
        const qint32 fieldY =
            clampInto(y + floor - origin.getZ(), origin.getY(), end.getY() - 1) + origin.getZ() - floor;
        const TWorldMapFieldPointer pField = getField(TWorldMapCoordinate(fieldX, fieldY, floor));
        if (!pField || !pField->coversFloorBelow())
            continue;
        // Floor 0 alone never counts as cover; it only takes the place of another covering floor
        // found later.
        if (floor == 0) {
            floor0Covers = true;
            continue;
        }
        coveringFloor = floor0Covers ? 0 : floor;
        break;
    }
    return coveringFloor >= coordinate.getZ();
}

qint32 calculateFirstVisibleFloor(const TWorldMapStorage& storage, const TWorldMapCoordinate& playerPosition)
{
    const qint32 px = playerPosition.getX();
    const qint32 py = playerPosition.getY();
    const qint32 pz = playerPosition.getZ();
    qint32 result = pz <= highestGroundFloor ? 0 : std::min(std::max(pz - 2, highestGroundFloor + 1), deepestFloor);
    for (qint32 x = std::max(px - 1, 0); x <= px + 1; ++x) {
        for (qint32 y = std::max(py - 1, 0); y <= py + 1; ++y) {
            if (x != px && y != py)
                continue;
            const TWorldMapFieldPointer pOwn = storage.getField(TWorldMapCoordinate(x, y, pz));
            if (pOwn && pOwn->hasSightBlockingObject())
                continue;
            // The bound is the current result, so later columns can only increase it: cover found
            // on floor 5 gives 6, and from then on floors 5 and up are not searched.
            for (qint32 floor = pz - 1; floor >= std::max(result, 0); --floor) {
                const TWorldMapFieldPointer pSheared =
                    storage.getField(TWorldMapCoordinate(x + pz - floor, y + pz - floor, floor));
                if (pSheared && pSheared->hasGroundOrBottomObject() && !pSheared->hasDontHideObject()) {
                    result = floor + 1;
                    break;
                }
                const TWorldMapFieldPointer pAbove = storage.getField(TWorldMapCoordinate(x, y, floor));
                if (pAbove && pAbove->hasGround() && !pAbove->hasDontHideObject()) {
                    result = floor + 1;
                    break;
                }
            }
        }
    }
    return result;
}

bool isNotCoveredByGroundAbove(const TWorldMapStorage& storage, const TWorldMapCoordinate& coordinate,
                               qint32 lowestFloor)
{
    const qint32 z = coordinate.getZ();
    for (qint32 floor = z - 1; floor >= lowestFloor; --floor) {
        // Two floors up this reads the field at x + 2, y + 2. A field that is not stored counts as
        // open.
        const TWorldMapFieldPointer pField =
            storage.getField(TWorldMapCoordinate(coordinate.getX() + z - floor, coordinate.getY() + z - floor, floor));
        if (pField && pField->hasGround())
            return false;
    }
    return true;
}

} // namespace orvan::worldmap
