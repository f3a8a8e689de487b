// Decides which map volume the view draws: the viewport's volume cut to the
// floors from the first visible one (or the default top floor) down to 15,
// shifted so that the floors above line up with the viewport's floor.
#pragma once

#include "coordinates/worldmapcuboid.h"

#include <memory>

namespace orvan::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace orvan::worldmap

namespace orvan::renderer {

class TRenderVolumeProvider
{
public:
    TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                          std::shared_ptr<worldmap::TWorldMapStorage> pStorage);
    virtual ~TRenderVolumeProvider();

    virtual void updateRenderVolume();
    virtual worldmap::TWorldMapCuboid getRenderVolume() const;
    virtual void setRenderVolume(const worldmap::TWorldMapCuboid& volume);
    virtual worldmap::TWorldMapCuboid getVisibleArea() const;
    virtual qint32 getVisibleFloor() const;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getViewport() const;
    virtual void setLimitToVisibleFloors(bool limit);
    virtual bool isLimitedToVisibleFloors() const;
    virtual qint32 getFirstVisibleFloor(const worldmap::TWorldMapStorage& storage,
                                        const worldmap::TWorldMapCoordinate& reference) const;

private:
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage;
    worldmap::TWorldMapCuboid m_RenderVolume{worldmap::TWorldMapCoordinate(0, 0, 0),
                                             worldmap::TWorldMapExtent(1, 1, 1)};
    bool m_LimitToVisibleFloors = true;
};

} // namespace orvan::renderer
