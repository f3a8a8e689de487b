// What lies under a point of the map view, in the projected plane where the
// field (x, y, z) covers the 32 × 32 square at (32·(x + z), 32·(y + z)): the
// field a click means, the field on the current floor, the light there, the
// objects the click actions may act on, and the creature drawn there.
#pragma once

#include "coordinates/worldmapcoordinate.h"
#include "worldmap/worldmapstorage.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
} // namespace orvan::appearances
namespace orvan::renderer {
class TRenderVolumeProvider;
}

namespace orvan::worldmap {

class TWorldMapField;
class TWorldMapRenderProvider;
class TWorldMapStorage;

struct TWorldMapFieldPick
{
    bool found = false;
    TWorldMapCoordinate coordinate{0, 0, 0};
    std::shared_ptr<TWorldMapField> field;
};

struct TWorldMapPickCandidate
{
    std::uint8_t stackPosition = 0;
    std::shared_ptr<appearances::TAppearanceInstance> object;
};

struct TWorldMapPickResult
{
    bool found = false;
    TWorldMapCoordinate pickedField{0, 0, 0};
    TWorldMapCoordinate walkField{0, 0, 0};
    std::int32_t lightLevel = 255;
    std::int32_t walkState = 0;
    TWorldMapPickCandidate topLookObject;
    TWorldMapPickCandidate topUseObject;
    TWorldMapPickCandidate topMoveableObject;
    TWorldMapPickCandidate topMultiUseObject;
    TWorldMapPickCandidate topCorpseContainer;
    TWorldMapPickCandidate topCreature;
};

class TWorldMapPicker
{
public:
    TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                    std::shared_ptr<TWorldMapStorage> pStorage);
    virtual ~TWorldMapPicker();

    virtual TWorldMapFieldPick pickField(std::int32_t px, std::int32_t py) const;
    virtual TWorldMapFieldPick firstFieldWithGroundOrBottom(const std::vector<TWorldMapCoordinate>& coordinates) const;
    // From the render volume's top floor down to its deepest.
    virtual std::vector<TWorldMapCoordinate> candidateCoordinates(std::int32_t px, std::int32_t py) const;
    virtual TWorldMapCoordinate fieldOnFloor(std::int32_t px, std::int32_t py, std::int32_t floor) const;
    virtual TWorldMapPickResult pick(std::int32_t px, std::int32_t py) const;
    // The creature whose drawn square holds the point, on the centre floor.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> creatureAt(std::int32_t px,
                                                                                            std::int32_t py) const;

private:
    // The field at the coordinate when it holds ground or a bottom object.
    TWorldMapFieldPick groundOrBottomAt(const TWorldMapCoordinate& coordinate) const;

    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapStorage> m_pStorage;
    // creatureAt's list of the area's fields, kept for its memory only.
    mutable TWorldMapFields m_FieldsInArea;
};

} // namespace orvan::worldmap
