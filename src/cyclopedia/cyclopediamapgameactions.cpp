/*
 * Builds the lists of game actions offered for a field or a marker on the cyclopedia map. Both
 * lists start with the same four movement actions; a field then gets marker creation, a marker the
 * last two actions of the minimap's own provider.
 */
#include "cyclopedia/cyclopediamapgameactions.h"

#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "minimap/minimapgameactionprovider.h"
#include "minimap/minimapmarker.h"

namespace orvan::cyclopedia {

namespace {

// Walk and teleport aim at different coordinates, because each floor of difference shifts x and y
// by one. Field (100, 200, 5) seen from floor 7 gives the walk target (98, 198, 7), while the
// teleport keeps (100, 200, 5).
TCyclopediaMapGameActionProvider::TGameActions movementActions(const worldmap::TWorldMapCoordinate& field,
                                                               int referenceFloor)
{
    // The field seen from the reference floor along the map's shear.
    const worldmap::TWorldMapCoordinate target(field.getX() + field.getZ() - referenceFloor,
                                               field.getY() + field.getZ() - referenceFloor, referenceFloor);
    auto pWalk = std::make_shared<input::TGameActionPlayerMovementIntent>(
        std::make_shared<input::TMovementIntentTargetCoordinate>(target, false));
    // The smart click holds the same walk object that stands first in the list.
    return {pWalk, std::make_shared<input::TGameActionSmartClick>(pWalk),
            std::make_shared<input::TGameActionTeleportToCoordinate>(field),
            std::make_shared<input::TGameActionContextMenu>()};
}

} // namespace

TCyclopediaMapGameActionProvider::~TCyclopediaMapGameActionProvider() = default;

TCyclopediaMapGameActionProvider::TGameActions
TCyclopediaMapGameActionProvider::getGameActionsForField(const worldmap::TWorldMapCoordinate& field,
                                                         int referenceFloor) const
{
    TGameActions actions = movementActions(field, referenceFloor);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(field));
    return actions;
}

TCyclopediaMapGameActionProvider::TGameActions
TCyclopediaMapGameActionProvider::getGameActionsForMarker(const minimap::TMinimapMarker& marker,
                                                          int referenceFloor) const
{
    TGameActions actions = movementActions(marker.coordinate, referenceFloor);
    // Edit and delete as the minimap panel offers them.
    const TGameActions markerActions = minimap::TMinimapGameActionProvider().getGameActionsForMarker(marker);
    // Counting from the end needs a marker list of at least two actions that ends with edit and
    // delete.
    actions.insert(actions.end(), markerActions.end() - 2, markerActions.end());
    return actions;
}

} // namespace orvan::cyclopedia
