/*
 * Keeps the rectangle of fields the minimap shows and turns it into a pixel transform, then uses
 * that rectangle to select tiles and markers for drawing. The origin, the extent in fields and the
 * zoom level are the shared state, and the transform is derived from them. A change of view size
 * or zoom goes through updateExtent, which recomputes the extent around the old centre and ends in
 * updateTransform; scrolling and floor changes touch the origin alone and call updateTransform
 * directly. The two render providers hold no picture of their own and ask the area afresh at each
 * call.
 */
#include "minimap/minimapvisiblearea.h"

#include "config/sidebaroptions.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptile.h"
#include "minimap/minimaptilestorage.h"

#include <algorithm>
#include <cmath>

namespace orvan::minimap {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

// Runs updateExtent once so that the transform matches the default 1 x 1 view before a size or a
// session is known.
TMinimapVisibleArea::TMinimapVisibleArea(QObject* pParent)
    : QObject(pParent)
{
    updateExtent();
}

TMinimapVisibleArea::~TMinimapVisibleArea() = default;

void TMinimapVisibleArea::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The connection to the old options object goes before that object is released and replaced,
    // so a late change there cannot alter the zoom of the new session.
    m_Connections.disconnectAll();
    m_pSidebarOptions.reset();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession)
        return;
    const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
    m_pSidebarOptions = pConfiguration ? pConfiguration->sidebarOptions() : nullptr;
    if (!m_pSidebarOptions)
        return;
    m_Connections.add(connect(m_pSidebarOptions.get(), &config::TSidebarOptions::sidebarPanelsOptionsChanged, this,
                              &TMinimapVisibleArea::restoreZoomLevelFromOptions));
    // The signal reports later changes only, so the level already stored has to be fetched once
    // here. With a null session or no options this is not reached and the current zoom stays.
    restoreZoomLevelFromOptions();
}

TWorldMapCoordinate TMinimapVisibleArea::getOrigin() const
{
    return m_Origin;
}

TWorldMapExtent TMinimapVisibleArea::getExtent() const
{
    return m_Extent;
}

void TMinimapVisibleArea::centerOn(const TWorldMapCoordinate& coordinate)
{
    // Halves are integer divisions, and getCenter adds the same half back, so centring and reading
    // the centre agree exactly. With an extent of 5, centring on x 100 gives origin 98, and 98 + 2
    // is 100 again.
    m_Origin = TWorldMapCoordinate(coordinate.getX() - m_Extent.getX() / 2, coordinate.getY() - m_Extent.getY() / 2,
                                   coordinate.getZ());
    updateTransform();
}

TWorldMapCoordinate TMinimapVisibleArea::getCenter() const
{
    return TWorldMapCoordinate(m_Origin.getX() + m_Extent.getX() / 2, m_Origin.getY() + m_Extent.getY() / 2,
                               m_Origin.getZ());
}

TWorldMapCoordinate TMinimapVisibleArea::getTopLeft() const
{
    return m_Origin;
}

TWorldMapCoordinate TMinimapVisibleArea::getEnd() const
{
    return TWorldMapCoordinate(m_Origin.getX() + m_Extent.getX(), m_Origin.getY() + m_Extent.getY(), m_Origin.getZ());
}

void TMinimapVisibleArea::setViewSize(qint32 width, qint32 height)
{
    m_ViewWidth = width;
    m_ViewHeight = height;
    updateExtent();
}

// Treats the area and the tile as half-open rectangles, so a shared edge is not an overlap. An
// area from x 100 with extent 50 covers 100 to 149, and a tile starting at 150 fails the first x
// test.
bool TMinimapVisibleArea::intersectsTile(const TMinimapTile& tile) const
{
    const TWorldMapCoordinate origin = tile.coordinate();
    return origin.getZ() == m_Origin.getZ() && origin.getX() < m_Origin.getX() + m_Extent.getX() &&
           m_Origin.getX() < origin.getX() + TMinimapTile::tileSize &&
           origin.getY() < m_Origin.getY() + m_Extent.getY() &&
           m_Origin.getY() < origin.getY() + TMinimapTile::tileSize;
}

// Unlike intersectsTile, both ends are inclusive here. With origin 100, extent 50 and the margin
// of 5, x from 95 to 155 counts as near. The floor must match exactly.
bool TMinimapVisibleArea::isNearArea(const TWorldMapCoordinate& p) const
{
    return p.getZ() == m_Origin.getZ() && p.getX() + nearMargin >= m_Origin.getX() &&
           m_Origin.getX() + m_Extent.getX() >= p.getX() - nearMargin && p.getY() + nearMargin >= m_Origin.getY() &&
           m_Origin.getY() + m_Extent.getY() >= p.getY() - nearMargin;
}

void TMinimapVisibleArea::scrollHorizontally(qint32 dx)
{
    // Clamps the origin so that the area stays on the map: an extent of 200 allows origins from 0
    // to 65335. The lower bound is applied last, so 0 wins when the extent exceeds the map. An
    // origin that centerOn left negative is pulled back to 0 as soon as a scroll would leave it
    // below that.
    const qint32 x = std::max(0, std::min(m_Origin.getX() + dx, highestMapComponent - m_Extent.getX()));
    m_Origin = TWorldMapCoordinate(x, m_Origin.getY(), m_Origin.getZ());
    updateTransform();
}

void TMinimapVisibleArea::scrollVertically(qint32 dy)
{
    const qint32 y = std::max(0, std::min(m_Origin.getY() + dy, highestMapComponent - m_Extent.getY()));
    m_Origin = TWorldMapCoordinate(m_Origin.getX(), y, m_Origin.getZ());
    updateTransform();
}

void TMinimapVisibleArea::changeFloor(qint32 dz)
{
    setFloor(m_Origin.getZ() + dz);
}

qint32 TMinimapVisibleArea::getFloor() const
{
    return m_Origin.getZ();
}

void TMinimapVisibleArea::setFloor(qint32 z)
{
    // Both floor entry points end here, so a step past either end, such as 15 + 1, simply stays on
    // the last floor.
    m_Origin = TWorldMapCoordinate(m_Origin.getX(), m_Origin.getY(), std::clamp(z, 0, deepestFloor));
    updateTransform();
}

QMatrix4x4 TMinimapVisibleArea::getTransform() const
{
    return m_Transform;
}

void TMinimapVisibleArea::zoomIn()
{
    // The steps are whole levels and each doubles the scale, up to level 2, which is 4 pixels per
    // field.
    m_ZoomLevel = std::min(m_ZoomLevel + 1.0f, highestZoomLevel);
    updateExtent();
    storeZoomLevel();
}

void TMinimapVisibleArea::zoomOut()
{
    m_ZoomLevel = std::max(m_ZoomLevel - 1.0f, lowestZoomLevel);
    updateExtent();
    storeZoomLevel();
}

float TMinimapVisibleArea::getScaleFactor() const
{
    // Level -1 gives 0.5 pixels per field, 0 gives 1, 1 gives 2 and 2 gives 4.
    return static_cast<float>(std::pow(2.0, static_cast<double>(m_ZoomLevel)));
}

TWorldMapCoordinate TMinimapVisibleArea::mapFromView(double px, double py) const
{
    bool invertible = false;
    const QMatrix4x4 inverse = m_Transform.inverted(&invertible);
    if (!invertible)
        return m_Origin;
    // Through the inverse in double precision: Qt's own map is float only.
    const float* m = inverse.constData();
    // constData is column-major, so elements 0, 4 and 12 form the x row and 1, 5 and 13 the y row.
    const double x = double(m[0]) * px + double(m[4]) * py + double(m[12]);
    const double y = double(m[1]) * px + double(m[5]) * py + double(m[13]);
    // Floor rather than a plain cast, because a cast rounds towards zero and would put -0.5 into
    // field 0 instead of -1. With scale 2 and origin 100, pixel 3 gives 101.5 and so field 101.
    return TWorldMapCoordinate(static_cast<qint32>(std::floor(x)), static_cast<qint32>(std::floor(y)), m_Origin.getZ());
}

QPoint TMinimapVisibleArea::mapToView(qint32 x, qint32 y) const
{
    // The half field moves from the corner to the centre. With scale 2 and origin 100, field 101
    // becomes (101.5 - 100) * 2 = 3, which mapFromView turns back into 101.
    return m_Transform.map(QPointF(double(x) + 0.5, double(y) + 0.5)).toPoint();
}

void TMinimapVisibleArea::restoreZoomLevelFromOptions()
{
    if (!m_pSidebarOptions)
        return;
    m_ZoomLevel = m_pSidebarOptions->getSidebarPanelsOptions().minimapZoomLevel;
    updateExtent();
}

// Recomputes how many fields fit the view at the current scale: 100 pixels show 50 fields at scale
// 2 and 200 at scale 0.5. Callers set the view size or zoom level first.
void TMinimapVisibleArea::updateExtent()
{
    // Must be read before m_Extent changes, since getCenter derives the centre from the origin and
    // the old extent. Read later, each zoom or resize would shift the map.
    const TWorldMapCoordinate center = getCenter();
    const float scale = getScaleFactor();
    const auto width = static_cast<qint32>(std::lround(static_cast<float>(m_ViewWidth) / scale));
    const auto height = static_cast<qint32>(std::lround(static_cast<float>(m_ViewHeight) / scale));
    m_Extent = TWorldMapExtent(width, height, 1);
    centerOn(center);
}

void TMinimapVisibleArea::updateTransform()
{
    const float scale = getScaleFactor();
    m_Transform.setToIdentity();
    // Qt multiplies on the right, so a point is translated first, in fields, and scaled
    // afterwards. That is why the offsets below are divided by the scale again. At scale 0.5,
    // origin 101 gives floor(50.5) / 0.5 = 100.
    m_Transform.scale(scale);
    // The origin lands on a whole pixel.
    m_Transform.translate(-std::floor(scale * static_cast<float>(m_Origin.getX())) / scale,
                          -std::floor(scale * static_cast<float>(m_Origin.getY())) / scale);
}

void TMinimapVisibleArea::storeZoomLevel()
{
    if (!m_pSidebarOptions)
        return;
    // Changes one value in a copy and writes the whole set back, so the other panel options keep
    // their values.
    config::TSidebarPanelsOptions options = m_pSidebarOptions->getSidebarPanelsOptions();
    options.minimapZoomLevel = m_ZoomLevel;
    m_pSidebarOptions->setSidebarPanelsOptions(options);
}

TMinimapRenderProvider::TMinimapRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                               std::shared_ptr<TMinimapTileStorage> pTileStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pTileStorage(std::move(pTileStorage))
{
}

TMinimapRenderProvider::~TMinimapRenderProvider() = default;

// Walks over the stored tiles and skips null ones, those not loaded yet and those outside the
// area. With no area or no storage the list is empty.
std::vector<TMinimapTileImage> TMinimapRenderProvider::getVisibleTileImages() const
{
    std::vector<TMinimapTileImage> images;
    if (!m_pVisibleArea || !m_pTileStorage)
        return images;
    for (const auto& [origin, pTile] : m_pTileStorage->getTiles()) {
        if (pTile && pTile->isLoaded() && m_pVisibleArea->intersectsTile(*pTile))
            images.push_back({pTile->coordinate(), pTile->getColorImage()});
    }
    return images;
}

TMinimapMarkerRenderProvider::TMinimapMarkerRenderProvider(std::shared_ptr<TMinimapVisibleArea> pVisibleArea,
                                                           std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pVisibleArea(std::move(pVisibleArea))
    , m_pMarkerStorage(std::move(pMarkerStorage))
{
}

TMinimapMarkerRenderProvider::~TMinimapMarkerRenderProvider() = default;

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerRenderProvider::getVisibleMarkers() const
{
    if (!m_pVisibleArea || !m_pMarkerStorage)
        return {};
    const TMinimapVisibleArea& area = *m_pVisibleArea;
    return m_pMarkerStorage->getMarkersWhere(
        [&area](const TWorldMapCoordinate& coordinate) { return area.isNearArea(coordinate); });
}

} // namespace orvan::minimap
