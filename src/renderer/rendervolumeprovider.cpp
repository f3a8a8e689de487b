#include "renderer/rendervolumeprovider.h"

#include "worldmap/worldmapfloorqueries.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <algorithm>

namespace orvan::renderer {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                                             std::shared_ptr<worldmap::TWorldMapStorage> pStorage)
    : m_pViewport(std::move(pViewport))
    , m_pStorage(std::move(pStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::updateRenderVolume()
{
    const TWorldMapCoordinate reference = m_pViewport->getCenterCoordinate();
    const qint32 referenceFloor = reference.getZ();
    qint32 topFloor =
        referenceFloor <= worldmap::highestGroundFloor
            ? 0
            : std::min(std::max(referenceFloor - 2, worldmap::highestGroundFloor + 1), worldmap::deepestFloor);
    if (m_LimitToVisibleFloors)
        topFloor = getFirstVisibleFloor(*m_pStorage, reference);
    const TWorldMapCuboid cut = m_pViewport->getVolume().wholeFloors(topFloor, worldmap::deepestFloor + 1 - topFloor);
    const TWorldMapCoordinate& c = cut.highestTopLeftCoordinate;
    const qint32 shift = referenceFloor - c.getZ();
    m_RenderVolume = TWorldMapCuboid(TWorldMapCoordinate(c.getX() + shift, c.getY() + shift, c.getZ()), cut.extent);
}

TWorldMapCuboid TRenderVolumeProvider::getRenderVolume() const
{
    return m_RenderVolume;
}

void TRenderVolumeProvider::setRenderVolume(const TWorldMapCuboid& volume)
{
    m_RenderVolume = volume;
}

TWorldMapCuboid TRenderVolumeProvider::getVisibleArea() const
{
    return m_pViewport->getStandardVisibleArea();
}

qint32 TRenderVolumeProvider::getVisibleFloor() const
{
    return getVisibleArea().highestTopLeftCoordinate.getZ();
}

std::shared_ptr<worldmap::TWorldMapViewport> TRenderVolumeProvider::getViewport() const
{
    return m_pViewport;
}

void TRenderVolumeProvider::setLimitToVisibleFloors(bool limit)
{
    if (limit == m_LimitToVisibleFloors)
        return;
    m_LimitToVisibleFloors = limit;
    updateRenderVolume();
}

bool TRenderVolumeProvider::isLimitedToVisibleFloors() const
{
    return m_LimitToVisibleFloors;
}

qint32 TRenderVolumeProvider::getFirstVisibleFloor(const worldmap::TWorldMapStorage& storage,
                                                   const TWorldMapCoordinate& reference) const
{
    return worldmap::calculateFirstVisibleFloor(storage, reference);
}

} // namespace orvan::renderer
