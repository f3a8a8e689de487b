/*
 * Creates the mirror root on the first paint for which a texture provider is found, then reuses
 * it, passing it the subclass's command tree at each update. Qt Quick hands the returned root back
 * as the old node next time, so the item stores no pointer to it.
 */
#include "qmlcomponents/scenegraphdrawcommandsrendererquickitem.h"

#include "qmlcomponents/scenegraphdrawcommandsnode.h"
#include "renderer/spritetextureprovider.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace orvan::qmlcomponents {

TScenegraphDrawCommandsRendererQuickItem::TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
}

QSGNode* TScenegraphDrawCommandsRendererQuickItem::updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData*)
{
    // The cast gives null for a missing node as well as for one of another class, and deleting
    // null does nothing.
    auto* pRoot = dynamic_cast<TQSGScenegraphDrawCommandsNode*>(pOldNode);
    if (!pRoot) {
        delete pOldNode;
        if (!m_pTextureProvider) {
            QQmlEngine* pEngine = qmlEngine(this);
            if (pEngine)
                m_pTextureProvider = renderer::TSpriteTextureProvider::fromQmlContext(pEngine->rootContext());
        }
        // Without the provider the item shows nothing and looks again on
        // the next call.
        if (!m_pTextureProvider)
            return nullptr;
        pRoot = new TQSGScenegraphDrawCommandsNode(m_pTextureProvider);
    }
    if (pRoot->syncDrawCommands(buildDrawCommands()))
        onIncompleteSync();
    return pRoot;
}

} // namespace orvan::qmlcomponents
