// The cyclopedia map's game actions: selecting what a click picked (a
// passage, a house, a sub-area) and the standard actions of a field or a
// marker on the map (walk, smart click, teleport, context menu, markers).
#pragma once

#include "cyclopedia/maprenderinfo.h"
#include "input/gameaction.h"

#include <memory>
#include <vector>

namespace orvan::minimap {
struct TMinimapMarker;
}

namespace orvan::input {

class TGameActionCyclopediaMapSelectionItem : public gameactions::TGameActionSimple
{
public:
    TGameActionCyclopediaMapSelectionItem(const worldmap::TWorldMapCoordinate& field,
                                          worldmap::TGenericWorldMapAreaData areaData)
        : TGameActionSimple(EGameActionType::CyclopediaMapSelectionItem)
        , m_Field(field)
        , m_AreaData(std::move(areaData))
    {
    }
    const worldmap::TWorldMapCoordinate& getField() const { return m_Field; }
    const worldmap::TGenericWorldMapAreaData& getAreaData() const { return m_AreaData; }

private:
    worldmap::TWorldMapCoordinate m_Field;
    worldmap::TGenericWorldMapAreaData m_AreaData;
};

} // namespace orvan::input

namespace orvan::cyclopedia {

class TCyclopediaMapGameActionProvider
{
public:
    using TGameActions = std::vector<std::shared_ptr<input::IGameAction>>;

    virtual ~TCyclopediaMapGameActionProvider();
    // Walk (to the field seen from the reference floor), its smart click,
    // teleport, context menu and create a marker.
    virtual TGameActions getGameActionsForField(const worldmap::TWorldMapCoordinate& field, int referenceFloor) const;
    // The first four for the marker's field, then edit and delete it.
    virtual TGameActions getGameActionsForMarker(const minimap::TMinimapMarker& marker, int referenceFloor) const;
};

} // namespace orvan::cyclopedia
