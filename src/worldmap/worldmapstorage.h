// The client's copy of the map volume around the player: fields by
// coordinate, limited to a stored volume (sheared, like every map volume)
// that follows the player. The map handler sets the volume and fills the
// fields, the creature handler moves creatures through it, and drawing,
// picking, light and the minimap read it. Every change of a field and of the
// volume is reported through the two signals.
#pragma once

#include "worldmap/minimapfielddata.h"

#include "coordinates/worldmapcoordinate.h"
#include "coordinates/worldmapcuboid.h"
#include "worldmap/worldmapfield.h"

#include <QObject>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::appearances {
class TCreaturePlaceholderAppearanceInstance;
}

namespace orvan::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
} // namespace orvan::creatures

Q_DECLARE_METATYPE(orvan::worldmap::TWorldMapCuboid)

namespace orvan::worldmap {

using TWorldMapFieldPointer = std::shared_ptr<TWorldMapField>;
using TWorldMapFields = std::vector<std::pair<TWorldMapCoordinate, TWorldMapFieldPointer>>;

class TWorldMapStorage : public QObject
{
    Q_OBJECT

public:
    TWorldMapStorage(std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
                     std::shared_ptr<::shared::IClockService> pClock);
    ~TWorldMapStorage() override;

    // Widens the volume by the margins, stores it and drops every field that
    // no longer lies inside it.
    virtual void setStoredVolume(const TWorldMapCuboid& volume);
    virtual TWorldMapCuboid getStoredVolume() const;
    // Inside the stored volume including shearing.
    virtual bool containsCoordinate(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasField(const TWorldMapCoordinate& coordinate) const;
    virtual TWorldMapFieldPointer getField(const TWorldMapCoordinate& coordinate) const;
    // In coordinate order; the cuboid is tested including shearing.
    virtual TWorldMapFields getFieldsInCuboid(const TWorldMapCuboid& cuboid) const;
    // The same into a vector the caller keeps, so that a frame reuses it.
    void collectFieldsInCuboid(const TWorldMapCuboid& cuboid, TWorldMapFields& fields) const;
    virtual std::vector<std::shared_ptr<creatures::TCreature>>
    getCreaturesInCuboid(const TWorldMapCuboid& cuboid) const;
    // The same into a vector the caller keeps, so that a frame reuses it.
    void collectCreaturesInCuboid(const TWorldMapCuboid& cuboid,
                                  std::vector<std::shared_ptr<creatures::TCreature>>& creatures) const;
    // Null outside the stored volume.
    virtual TWorldMapFieldPointer getOrCreateField(const TWorldMapCoordinate& coordinate);
    // Null removes the field; nothing happens outside the stored volume.
    virtual void setField(const TWorldMapCoordinate& coordinate, const TWorldMapFieldPointer& pField);
    // Throws std::runtime_error when there is no creature at the old place or
    // no field at the new one; then nothing has changed.
    virtual void moveCreature(const TWorldMapCoordinate& oldCoordinate, TStackPosition oldStackPosition,
                              const TWorldMapCoordinate& newCoordinate);
    // Throws std::runtime_error without a field at the coordinate or without
    // a creature behind the placeholder.
    virtual void placeCreature(const std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>& pPlaceholder,
                               const TWorldMapCoordinate& coordinate);
    virtual TAppearanceInstancePointer getAppearanceInstanceAt(const TWorldMapCoordinate& coordinate,
                                                               TStackPosition stackPosition) const;
    // Throws std::runtime_error when no creature placeholder is there.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance>
    getCreatureAppearanceInstanceAt(const TWorldMapCoordinate& coordinate, TStackPosition stackPosition) const;
    virtual std::uint8_t getElevationAt(const TWorldMapCoordinate& coordinate) const;
    virtual std::uint16_t getGroundSpeedAt(const TWorldMapCoordinate& coordinate) const;
    virtual std::uint8_t getWalkStateAt(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasUnpassableObjectAt(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasGroundAt(const TWorldMapCoordinate& coordinate) const;
    virtual bool hasTranslucentObjectAt(const TWorldMapCoordinate& coordinate) const;
    // Open to the sky: no floor above covers the field (a sight-blocking
    // field looks one field further south-east). False underground.
    virtual bool hasNoCoveringFloorAbove(const TWorldMapCoordinate& coordinate) const;
    // A map location picked by the player: null without a field; an
    // unoccupied stack position throws std::out_of_range.
    virtual TAppearanceInstancePointer getAppearanceInstanceAtPosition(const TWorldMapCoordinate& coordinate,
                                                                       TStackPosition stackPosition) const;
    // A step to a neighbour on the same floor is animated; anything else
    // stops the creature where it is.
    virtual void startCreatureMovement(const std::shared_ptr<creatures::TCreature>& pCreature,
                                       const TWorldMapCoordinate& oldCoordinate,
                                       const TWorldMapCoordinate& newCoordinate, std::int32_t oldElevation,
                                       std::int32_t newElevation);
    // Advances every instance of every field to the frame time (milliseconds).
    virtual void updateAppearanceInstances(std::int64_t time);
    // The minimap's view of the map: walking costs of the start's floor for
    // path finding, and the minimap record of one field or one floor.
    virtual minimap::TWaypointCostMap getWaypointCostMap(const TWorldMapCoordinate& start,
                                                         const TWorldMapCoordinate& target) const;
    virtual bool fillMinimapDataOfField(const TWorldMapField& field, minimap::TMinimapDataOfOneField& data) const;
    virtual std::shared_ptr<minimap::TMinimapDataOfOneField> getMinimapDataOfField(const TWorldMapCoordinate& q) const;
    virtual std::map<TWorldMapCoordinate, std::shared_ptr<minimap::TMinimapDataOfOneField>>
    getMinimapDataOfFloor(qint32 floor) const;
    virtual void setHorizontalMargins(qint32 lowX, qint32 highX);
    virtual void setVerticalMargins(qint32 lowY, qint32 highY);

signals:
    void informationAtWorldMapCoordinateHasChanged(orvan::worldmap::TWorldMapCoordinate Coordinate);
    void storedVolumeHasChanged(orvan::worldmap::TWorldMapCuboid NewStoredVolume);

private:
    void connectField(const TWorldMapFieldPointer& pField);
    void disconnectField(const TWorldMapFieldPointer& pField);
    void onFieldChanged(const TWorldMapField* pField);

    TWorldMapCuboid m_StoredVolume;
    std::map<TWorldMapCoordinate, TWorldMapFieldPointer> m_Fields;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint32 m_LowXMargin = 0;
    qint32 m_HighXMargin = 0;
    qint32 m_LowYMargin = 0;
    qint32 m_HighYMargin = 0;
};

} // namespace orvan::worldmap
