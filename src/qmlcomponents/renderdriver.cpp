/*
 * Draws nothing itself: each polish calls update(), and updatePaintNode, which ItemHasContents
 * enables, deletes any old node and returns null.
 */
#include "qmlcomponents/renderdriver.h"

#include <QSGNode>

namespace orvan::qmlcomponents {

TRenderDriver::TRenderDriver(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

QSGNode* TRenderDriver::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    delete pOldNode;
    return nullptr;
}

void TRenderDriver::updatePolish()
{
    QQuickItem::updatePolish();
    update();
}

} // namespace orvan::qmlcomponents
