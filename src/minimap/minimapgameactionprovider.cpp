/*
 * Builds the list of actions that a click on a field or a marker can trigger. Both public methods
 * start from the same four movement entries and append their own, so the first four positions mean
 * the same in either list.
 */
#include "minimap/minimapgameactionprovider.h"

#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "minimap/minimapmarker.h"

namespace orvan::minimap {

TMinimapGameActionProvider::~TMinimapGameActionProvider() = default;

TMinimapGameActionProvider::TGameActions
TMinimapGameActionProvider::movementActions(const worldmap::TWorldMapCoordinate& field) const
{
    auto pWalk = std::make_shared<input::TGameActionPlayerMovementIntent>(
        std::make_shared<input::TMovementIntentTargetCoordinate>(field, false));
    // The smart click is given the very walk object listed before it, so both entries stand for
    // one movement intent.
    return {pWalk, std::make_shared<input::TGameActionSmartClick>(pWalk),
            std::make_shared<input::TGameActionTeleportToCoordinate>(field),
            std::make_shared<input::TGameActionContextMenu>()};
}

TMinimapGameActionProvider::TGameActions
TMinimapGameActionProvider::getGameActionsForField(const worldmap::TWorldMapCoordinate& field) const
{
    TGameActions actions = movementActions(field);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(field));
    return actions;
}

TMinimapGameActionProvider::TGameActions
TMinimapGameActionProvider::getGameActionsForMarker(const TMinimapMarker& marker) const
{
    TGameActions actions = movementActions(marker.coordinate);
    // The edit action gets the marker's values as they are now, not a link to the marker itself.
    input::TMinimapMarkerData data;
    data.coordinate = marker.coordinate;
    data.icon = marker.symbol;
    data.description = marker.description;
    data.timeStamp = marker.lastModified;
    actions.push_back(std::make_shared<input::TGameActionShowDialogEditMinimapMarker>(data));
    // The coordinate is enough to delete a marker, since there is at most one per field.
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(marker.coordinate));
    return actions;
}

} // namespace orvan::minimap
