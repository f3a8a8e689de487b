/*
 * Turns a render provider's draw records into a tree of scene graph commands that is reused from
 * frame to frame. One of two setters supplies the sources: a viewport with a session camera, or a
 * camera viewport with its own matrix and zoom. buildDrawCommands() reads whichever is in charge,
 * chooses a camera or a plain group as root and points the sprite commands below it at the current
 * records. The render scale counts only with the first kind of sources, the smoothing with both;
 * the next build picks them up.
 */
#include "qmlcomponents/worldmapquickitem.h"

#include "appearances/appearanceinstancespriteinfo.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "renderer/worldmaprenderprovider.h"
#include "worldmap/worldmapviewport.h"

namespace orvan::worldmap {

using renderer::TAppearanceInstanceSpriteScenegraphDrawCommand;
using renderer::TCameraScenegraphDrawCommand;
using renderer::TScenegraphDrawCommandWithChilds;

// The own camera exists from the start, so setRenderScaleFactor() can use it without a null check
// before any sources are set.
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
    // buildDrawCommands() prefers the camera viewport whenever there is one; left in place, it
    // would keep deciding the view instead of the viewport passed here.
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
    // The viewport and session camera of an earlier call may stay: they are not read while a
    // camera viewport is set, and without one the item is not ready.
    m_Ready = m_pRenderProvider && m_pCameraViewport;
    update();
}

void TWorldMapQuickItem::setRenderScaleFactor(float scaleFactor)
{
    if (scaleFactor == m_RenderScaleFactor)
        return;
    m_RenderScaleFactor = scaleFactor;
    // The own camera, not the member, supplies the scale when the tree is built, so the two must
    // stay equal.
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
    // The tree is kept from frame to frame and its commands redirected in
    // place: a map frame draws thousands of sprites, and making their
    // commands anew every frame cost as many allocations.
    if (!m_Ready) {
        // A camera root gives way to a plain group here, so an item that is not ready yields an
        // empty tree without a transform.
        if (!m_pDrawCommands || m_pDrawCommands->getType() != renderer::IScenegraphDrawCommand::TypeGroup)
            m_pDrawCommands = std::make_unique<TScenegraphDrawCommandWithChilds>();
        static_cast<TScenegraphDrawCommandWithChilds&>(*m_pDrawCommands).mutableChildren().clear();
        return m_pDrawCommands;
    }
    QMatrix4x4 matrix;
    float scale = 1.0f;
    if (m_pCameraViewport) {
        matrix = m_pCameraViewport->viewMatrix();
        scale = m_pCameraViewport->scaleFactor();
    } else {
        // Both cameras follow the viewport, but the matrix comes from the own one, which carries
        // this item's render scale.
        const TWorldMapSubfieldCoordinate position = m_pViewport->getCenterLayerTopLeftSubfieldCoordinate();
        m_pSessionCamera->setSubfieldPosition(position);
        m_pOwnCamera->setSubfieldPosition(position);
        matrix = m_pOwnCamera->getScaledViewMatrix();
        scale = m_pOwnCamera->getScaleFactor();
    }
    // Where the map's zero point lands in the view, in whole pixels. At scale 1 this offset is
    // added to each sprite, and no transform is needed.
    QPoint origin = matrix.map(QPoint(0, 0));
    const int rootType =
        scale != 1.0f ? renderer::IScenegraphDrawCommand::TypeCamera : renderer::IScenegraphDrawCommand::TypeGroup;
    // The matrix takes back the offset that the sprites get below, so its rounding cancels out.
    // With scale 2 and the zero point at (-300, 100), origin becomes (-150, 50); a record at (160,
    // 40) goes to (10, 90), and the matrix still shows it at (20, 180).
    if (scale != 1.0f) {
        origin /= static_cast<qreal>(scale);
        matrix.translate(static_cast<float>(-origin.x()), static_cast<float>(-origin.y()), 0.0f);
    }
    // The root is remade only when the scale moves to or from 1. The new one starts without
    // children, so that frame builds its sprite commands anew.
    if (!m_pDrawCommands || m_pDrawCommands->getType() != rootType) {
        if (rootType == renderer::IScenegraphDrawCommand::TypeCamera)
            m_pDrawCommands = std::make_unique<TCameraScenegraphDrawCommand>(matrix);
        else
            m_pDrawCommands = std::make_unique<TScenegraphDrawCommandWithChilds>();
    } else if (rootType == renderer::IScenegraphDrawCommand::TypeCamera) {
        static_cast<TCameraScenegraphDrawCommand&>(*m_pDrawCommands).setTransform(matrix);
    }
    auto& children = static_cast<TScenegraphDrawCommandWithChilds&>(*m_pDrawCommands).mutableChildren();
    const auto& records = *m_pRenderProvider->drawRecords();
    // Every child is a sprite command of this item's own making.
    std::size_t count = 0;
    for (const TWorldMapDrawRecord& record : records) {
        // A record without sprite info takes no slot: count follows the commands in use, not the
        // records.
        if (!record.m_pSpriteInfo)
            continue;
        const int x = record.m_ViewX + origin.x();
        const int y = record.m_ViewY + origin.y();
        TAppearanceInstanceSpriteScenegraphDrawCommand* pSprite = nullptr;
        if (count < children.size()) {
            pSprite = static_cast<TAppearanceInstanceSpriteScenegraphDrawCommand*>(children[count].get());
            pSprite->redirect(record.m_pSpriteInfo, x, y);
        } else {
            auto pNew = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(
                std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>(record.m_pSpriteInfo), x, y);
            pSprite = pNew.get();
            children.push_back(std::move(pNew));
        }
        // Set on reused commands too, which otherwise would still show the highlight of the record
        // they served before.
        pSprite->setHighlightKind(record.m_Highlight);
        pSprite->setSmooth(m_SmoothTextureFiltering);
        pSprite->setIncomplete(false);
        ++count;
    }
    // Cuts off what the last frame had in excess: after 500 sprites, a frame of 480 redirects 480
    // commands and drops 20.
    children.resize(count);
    return m_pDrawCommands;
}

} // namespace orvan::worldmap
