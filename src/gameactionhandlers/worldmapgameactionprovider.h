// What a click at a point of the map view can stand for: every candidate
// action at that point, in one list that the mouse bindings choose from by
// button and modifiers; and, for the hover highlight, which object on the map
// an action concerns.
#pragma once

#include "input/gameaction.h"

#include <QPoint>

#include <memory>
#include <vector>

namespace orvan::appearances {
class TAppearanceInstance;
}
namespace orvan::input {
class TGenericObjectGameActionProvider;
}

namespace orvan::worldmap {

class TWorldMapPicker;
class TWorldMapStorage;

// A point of the camera's projected plane (the field (x, y, z) covers the
// square at (32·(x + z), 32·(y + z))).
struct TWorldMapGameActionRequest
{
    QPoint point;
};

class TWorldMapGameActionProvider
{
public:
    TWorldMapGameActionProvider(std::shared_ptr<TWorldMapPicker> pPicker,
                                std::shared_ptr<input::TGenericObjectGameActionProvider> pObjectProvider);
    virtual ~TWorldMapGameActionProvider();

    virtual std::vector<input::TGameActionPtr> getGameActions(const TWorldMapGameActionRequest& request) const;
    // The object on the map that the action concerns, or null.
    virtual std::shared_ptr<appearances::TAppearanceInstance> findAffectedObject(const input::TGameActionPtr& pAction,
                                                                                 const TWorldMapStorage& storage) const;

private:
    std::shared_ptr<TWorldMapPicker> m_pPicker;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pObjectProvider;
};

} // namespace orvan::worldmap
