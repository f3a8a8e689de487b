#include "qmlcomponents/worldmapquickitem.h"

#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

namespace orvan::worldmap {

using renderer::TAppearanceInstanceSpriteScenegraphDrawCommand;
using renderer::TCameraScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem* pParent)
    : TScenegraphDrawCommandsRendererQuickItem(pParent)
    , m_pOwnCamera(std::make_shared<renderer::TWorldMapCamera>())
{
}

TWorldMapQuickItem::~TWorldMapQuickItem() = default;

void TWorldMapQuickItem::setRenderProviderViewportAndCamera(std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                                            std::shared_ptr<TWorldMapViewport> pViewport,
                                                            std::shared_ptr<renderer::TWorldMapCamera> pSessionCamera)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pViewport = std::move(pViewport);
    m_pSessionCamera = std::move(pSessionCamera);
    m_pCameraViewport.reset();
    m_Ready = m_pRenderProvider && m_pViewport && m_pSessionCamera;
    update();
}

void TWorldMapQuickItem::setRenderProviderAndCameraViewport(
    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
    std::shared_ptr<renderer::TWorldMapCameraViewport> pCameraViewport)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pCameraViewport = std::move(pCameraViewport);
    m_Ready = m_pRenderProvider && m_pCameraViewport;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_RenderScaleFactor)
        return;
    m_RenderScaleFactor = scaleFactor;
    if (scaleFactor != m_pOwnCamera->getScaleFactor())
        m_pOwnCamera->setScaleFactor(scaleFactor);
    emit scaleFactorChanged();
}

void TWorldMapQuickItem::setSmoothTextureFiltering(bool smooth)
{
    if (smooth == m_SmoothTextureFiltering)
        return;
    m_SmoothTextureFiltering = smooth;
    emit smoothTextureFilteringChanged();
    update();
}

const renderer::TScenegraphDrawCommandPointer& TWorldMapQuickItem::buildDrawCommands()
{
    renderer::TScenegraphDrawCommandPointer pRoot = std::make_unique<TScenegraphDrawCommandWithChilds>();
    if (m_Ready) {
        QMatrix4x4 matrix;
        float scale = 1.0f;
        if (m_pCameraViewport) {
            matrix = m_pCameraViewport->viewMatrix();
            scale = m_pCameraViewport->scaleFactor();
        } else {
            const TWorldMapSubfieldCoordinate position = m_pViewport->getCenterLayerTopLeftSubfieldCoordinate();
            m_pSessionCamera->setSubfieldPosition(position);
            m_pOwnCamera->setSubfieldPosition(position);
            matrix = m_pOwnCamera->getScaledViewMatrix();
            scale = m_pOwnCamera->getScaleFactor();
        }
        QPoint origin = matrix.map(QPoint(0, 0));
        if (scale != 1.0f) {
            origin /= static_cast<qreal>(scale);
            matrix.translate(static_cast<float>(-origin.x()), static_cast<float>(-origin.y()), 0.0f);
            pRoot = std::make_unique<TCameraScenegraphDrawCommand>(matrix);
        }
        auto& group = static_cast<TScenegraphDrawCommandWithChilds&>(*pRoot);
        const auto& records = *m_pRenderProvider->drawRecords();
        group.reserveChildren(records.size());
        for (const TWorldMapDrawRecord& record : records) {
            auto pSprite = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(
                *record.m_pSpriteInfo, record.m_ViewX + origin.x(), record.m_ViewY + origin.y());
            pSprite->setHighlightKind(record.m_Highlight);
            pSprite->setSmooth(m_SmoothTextureFiltering);
            group.addChild(std::move(pSprite));
        }
    }
    m_pDrawCommands = std::move(pRoot);
    return m_pDrawCommands;
}

} // namespace orvan::worldmap
