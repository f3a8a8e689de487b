// The game actions a click on a minimap field or on a marker can mean; the
// mouse scheme picks one of them, or the context menu offers them.
#pragma once

#include <memory>
#include <vector>

#include "coordinates/worldmapcoordinate.h"

namespace orvan::input {
class IGameAction;
}

namespace orvan::minimap {

struct TMinimapMarker;

class TMinimapGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<input::IGameAction>>;

    virtual ~TMinimapGameActionProvider();
    // Walk there, the smart click of that walk, teleport, context menu and
    // create a marker there.
    virtual TGameActions getGameActionsForField(const worldmap::TWorldMapCoordinate& field) const;
    // The first four for the marker's field, then edit and delete it.
    virtual TGameActions getGameActionsForMarker(const TMinimapMarker& marker) const;

private:
    TGameActions movementActions(const worldmap::TWorldMapCoordinate& field) const;
};

} // namespace orvan::minimap
