/*
 * Turns a point of the projected map plane into the field, objects or creature found there. A
 * point lies on one field per floor, so the floors of the render volume are tried from the
 * smallest z downwards until a field has ground or a bottom object. The full pick builds on that
 * field and adds the walk field, its light level and the candidates for the click actions. The
 * creature search goes another way and compares the point with drawn positions in the viewport's
 * standard area. The render provider and the viewport may be null, while the storage and the
 * volume provider are used unchecked.
 */
#include "renderer/worldmappicker.h"

#include "coordinates/worldmapcuboid.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "renderer/rendervolumeprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

namespace orvan::worldmap {

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                 std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                 std::shared_ptr<TWorldMapStorage> pStorage)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider))
    , m_pRenderProvider(std::move(pRenderProvider))
    , m_pStorage(std::move(pStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

TWorldMapFieldPick TWorldMapPicker::pickField(std::int32_t px, std::int32_t py) const
{
    // The candidates of candidateCoordinates, walked without a list: the
    // hover asks this every frame.
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    // The z extent counts floors, so a top of 5 and an extent of 3 try floors 5, 6 and 7. An
    // extent of 0 tries none and the pick comes back not found.
    const std::int32_t top = volume.highestTopLeftCoordinate.getZ();
    for (std::int32_t z = top; z < top + volume.extent.getZ(); ++z) {
        TWorldMapFieldPick pick = groundOrBottomAt(fieldOnFloor(px, py, z));
        if (pick.found)
            return pick;
    }
    return {};
}

TWorldMapFieldPick TWorldMapPicker::groundOrBottomAt(const TWorldMapCoordinate& coordinate) const
{
    auto pField = m_pStorage->getField(coordinate);
    // A field that has neither lets the point fall through to the next deeper floor. The pointer
    // moves into the result, which keeps the field alive for the caller.
    if (pField && pField->hasGroundOrBottomObject())
        return {true, coordinate, std::move(pField)};
    return {};
}

TWorldMapFieldPick
TWorldMapPicker::firstFieldWithGroundOrBottom(const std::vector<TWorldMapCoordinate>& coordinates) const
{
    for (const TWorldMapCoordinate& coordinate : coordinates) {
        TWorldMapFieldPick pick = groundOrBottomAt(coordinate);
        if (pick.found)
            return pick;
    }
    return {};
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::candidateCoordinates(std::int32_t px, std::int32_t py) const
{
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    const std::int32_t top = volume.highestTopLeftCoordinate.getZ();
    std::vector<TWorldMapCoordinate> coordinates;
    for (std::int32_t z = top; z < top + volume.extent.getZ(); ++z)
        coordinates.push_back(fieldOnFloor(px, py, z));
    return coordinates;
}

TWorldMapCoordinate TWorldMapPicker::fieldOnFloor(std::int32_t px, std::int32_t py, std::int32_t floor) const
{
    // Truncating towards zero, as the map's own coordinates do.
    const std::int64_t shift = static_cast<std::int64_t>(subfieldsPerField) * floor;
    return TWorldMapCoordinate(static_cast<qint32>((px - shift) / subfieldsPerField),
                               static_cast<qint32>((py - shift) / subfieldsPerField), floor);
}

TWorldMapPickResult TWorldMapPicker::pick(std::int32_t px, std::int32_t py) const
{
    TWorldMapPickResult result;
    const TWorldMapFieldPick fieldPick = pickField(px, py);
    if (!fieldPick.found)
        return result;
    const auto pViewport = m_pRenderVolumeProvider->getViewport();
    // Without a viewport the picked field's own floor stands in, and the walk field is then the
    // picked field.
    const std::int32_t currentFloor = pViewport ? pViewport->getCenterFloor() : fieldPick.coordinate.getZ();
    result.pickedField = fieldPick.coordinate;
    result.walkField = fieldOnFloor(px, py, currentFloor);
    // The light is read at the walk field, which can differ from the picked one: picking (10, 10,
    // 6) with the current floor 7 walks to (9, 9, 7).
    result.lightLevel = m_pRenderProvider ? m_pRenderProvider->lightLevelAtField(result.walkField) : 255;
    const TWorldMapField& field = *fieldPick.field;
    result.walkState = field.getWalkState();
    const auto take = [](const TStackPositionAndInstance& entry) {
        return TWorldMapPickCandidate{entry.first, entry.second};
    };
    result.topUseObject = take(field.getTopUseObject());
    result.topLookObject = take(field.getTopLookObject());
    result.topMoveableObject = take(field.getTopMoveableObject());
    result.topMultiUseObject = take(field.getTopMultiUseObject());
    result.topCorpseContainer = take(field.getTopCorpseContainer());
    const TAppearanceInstancePointer pCreature = field.getTopCreature();
    result.topCreature = TWorldMapPickCandidate{field.getStackPosition(pCreature), pCreature};
    result.found = true;
    return result;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapPicker::creatureAt(std::int32_t px,
                                                                                                 std::int32_t py) const
{
    const auto pViewport = m_pRenderVolumeProvider->getViewport();
    if (!pViewport)
        return nullptr;
    const TWorldMapCuboid area = pViewport->getStandardVisibleArea();
    const std::int32_t z = area.highestTopLeftCoordinate.getZ();
    // The shear of the area's floor is taken off the point once, so that each creature's unsheared
    // draw position can be compared directly.
    const std::int64_t qx = static_cast<std::int64_t>(px) - static_cast<std::int64_t>(subfieldsPerField) * z;
    const std::int64_t qy = static_cast<std::int64_t>(py) - static_cast<std::int64_t>(subfieldsPerField) * z;
    // The list is kept for its memory and emptied before returning, so that
    // no field outlives its storage here.
    TWorldMapFields& fields = m_FieldsInArea;
    m_pStorage->collectFieldsInCuboid(area, fields);
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pFound;
    for (const auto& [coordinate, pField] : fields) {
        if (!pField)
            continue;
        auto pPlaceholder =
            std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(pField->getTopCreature());
        const auto pCreature = pPlaceholder ? pPlaceholder->creature() : nullptr;
        if (!pCreature)
            continue;
        const TWorldMapSubfieldCoordinate drawn = pCreature->drawPosition();
        // Both ends count, so a creature drawn at 100 holds 100 to 131. Where creatures overlap,
        // the first in collection order wins.
        if (qx >= drawn.getX() && qx <= drawn.getX() + 31 && qy >= drawn.getY() && qy <= drawn.getY() + 31) {
            pFound = std::move(pPlaceholder);
            break;
        }
    }
    fields.clear();
    return pFound;
}

} // namespace orvan::worldmap
