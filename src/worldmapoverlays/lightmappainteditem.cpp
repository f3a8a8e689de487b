/*
 * Fetches the light map anew on each paint and draws it unscaled from the item's top left corner.
 * The render provider comes from the game session, so without a session, or before a light map
 * exists, a paint draws nothing.
 */
#include "worldmapoverlays/lightmappainteditem.h"

#include "game/gamesession.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapviewport.h"

#include <QPainter>

namespace orvan::worldmap {

TLightmapPaintedItem::TLightmapPaintedItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
}

TLightmapPaintedItem::~TLightmapPaintedItem() = default;

void TLightmapPaintedItem::setGameSession(const std::shared_ptr<game::IGameSession>& pSession)
{
    m_pViewport = pSession ? pSession->getWorldMapViewport() : nullptr;
    m_pRenderProvider = pSession ? pSession->getWorldMapRenderProvider() : nullptr;
}

void TLightmapPaintedItem::paint(QPainter* pPainter)
{
    if (!m_pRenderProvider)
        return;
    // The shared pointer keeps this light map alive until the image is made, even if the provider
    // moves on to another.
    const std::shared_ptr<TLightMap> pLightMap = m_pRenderProvider->lightMap();
    if (!pLightMap)
        return;
    const QImage image = pLightMap->toImage();
    // The item takes the light map's size; its user scales it.
    if (width() != image.width() || height() != image.height())
        setSize(QSizeF(image.width(), image.height()));
    pPainter->drawImage(QPointF(0, 0), image);
}

} // namespace orvan::worldmap
