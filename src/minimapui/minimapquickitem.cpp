/*
 * Draws the visible map tiles through the scene graph and reports the mouse entering and leaving
 * to the cursor controller. Image nodes are cached by the tile image's cache key; each frame
 * detaches them all, attaches the ones it needs and deletes the rest, so a node without a parent
 * means one not used in this frame. Nodes are placed in field coordinates, and the single
 * transform above them does the moving and zooming.
 */
#include "minimapui/minimapquickitem.h"

#include "config/clientoption.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "minimap/minimapvisiblearea.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <cmath>

namespace orvan::minimap {

namespace {
Q_LOGGING_CATEGORY(lcMinimapItem, "orvan.minimap.item")
}

TMinimapQuickItem::TMinimapQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    // Without this flag the hover handlers below are not called, and without ItemHasContents the
    // scene graph does not ask the item for a node.
    setAcceptHoverEvents(true);
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

TMinimapQuickItem::~TMinimapQuickItem()
{
    // Nodes out of the tree are ours; those in it go with the tree.
    dropUnparentedNodes();
}

void TMinimapQuickItem::setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                                        std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
{
    m_pRenderProvider = std::move(pRenderProvider);
    m_pVisibleArea = std::move(pVisibleArea);
    m_bSoftwareRenderer = config::activeRenderer() == config::EQtRenderer::Software;
    update();
}

void TMinimapQuickItem::dropUnparentedNodes()
{
    for (auto it = m_ImageNodes.begin(); it != m_ImageNodes.end();) {
        if (it->second->parent() == nullptr) {
            delete it->second;
            // erase returns the next entry, which keeps the walk valid while entries are removed.
            it = m_ImageNodes.erase(it);
        } else {
            ++it;
        }
    }
}

QSGNode* TMinimapQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* /*pData*/)
{
    // The cached image nodes are taken out and put back as this frame needs
    // them; nodes left out are deleted below. The transform node is kept,
    // so the scene graph deletes the nodes it holds when the item goes.
    if (pOldNode)
        pOldNode->removeAllChildNodes();
    // All cached nodes are detached at this point, so deleting the old transform does not take
    // them with it and dropUnparentedNodes can delete them one by one.
    if (!m_pVisibleArea || !m_pRenderProvider || !window()) {
        delete pOldNode;
        dropUnparentedNodes();
        return nullptr;
    }
    try {
        auto* pTransform = pOldNode ? static_cast<QSGTransformNode*>(pOldNode) : new QSGTransformNode();
        pTransform->setMatrix(m_pVisibleArea->getTransform());
        if (m_bSoftwareRenderer) {
            const double scale = m_pVisibleArea->getScaleFactor();
            // The cache key belongs to the unscaled picture and does not change with the zoom, so
            // a new scale has to be noticed here. As no node is attached yet, the drop empties the
            // whole cache.
            const bool changed = scale != m_LastScaleFactor;
            m_LastScaleFactor = scale;
            // The software renderer draws textures unfiltered at their own
            // size: the pictures are made anew at the new scale.
            if (changed)
                dropUnparentedNodes();
        }
        for (const TMinimapTileImage& tile : m_pRenderProvider->getVisibleTileImages()) {
            // The key is read from the provider's image, since the scaled copy made below has a
            // key of its own and would not be found in the next frame.
            const qint64 key = tile.image.cacheKey();
            auto found = m_ImageNodes.find(key);
            if (found == m_ImageNodes.end()) {
                QImage image = tile.image;
                if (m_bSoftwareRenderer && m_LastScaleFactor != 1.0) {
                    // At a scale factor of 0.5, a picture 256 pixels wide is made 128 wide.
                    const QSize size(qRound(image.width() * m_LastScaleFactor),
                                     qRound(image.height() * m_LastScaleFactor));
                    image = image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation);
                }
                QSGImageNode* pNode = window()->createImageNode();
                // The rectangle is in fields and stays 256 by 256 even when the picture was
                // scaled, because the transform turns it into pixels.
                pNode->setRect(QRectF(tile.origin.getX(), tile.origin.getY(), 256, 256));
                pNode->setTexture(window()->createTextureFromImage(image));
                ++m_TexturesMade;
                // Deleting the node then frees its texture too, so dropping nodes from the cache
                // is enough to release both.
                pNode->setOwnsTexture(true);
                pNode->setFiltering(QSGTexture::Nearest);
                found = m_ImageNodes.emplace(key, pNode).first;
            }
            // A node may be appended only while it has no parent.
            if (found->second->parent() == nullptr)
                pTransform->appendChildNode(found->second);
        }
        dropUnparentedNodes();
        return pTransform;
    } catch (const std::exception& error) {
        qCWarning(lcMinimapItem) << "Drawing the minimap failed:" << error.what();
        delete pOldNode;
        dropUnparentedNodes();
        return nullptr;
    }
}

void TMinimapQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    if (change == ItemSceneChange)
        m_ImageNodes.clear();
    QQuickItem::itemChange(change, value);
}

void TMinimapQuickItem::hoverEnterEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverEnterEvent(pEvent);
    if (const auto pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onEnterRegion(gamewindow::TMouseCursorController::EMouseCursorRegion::MINIMAP);
}

void TMinimapQuickItem::hoverLeaveEvent(QHoverEvent* pEvent)
{
    QQuickItem::hoverLeaveEvent(pEvent);
    if (const auto pCursor = gamewindow::TMouseCursorController::instance())
        pCursor->onExitRegion(gamewindow::TMouseCursorController::EMouseCursorRegion::MINIMAP);
}

} // namespace orvan::minimap
