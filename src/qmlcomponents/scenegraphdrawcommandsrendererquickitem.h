// The base of every Qt Quick item that draws a draw-command tree: it finds
// the sprite texture provider, keeps one mirror root node and hands it the
// tree the subclass builds, asking for another frame while the picture is
// not final.
#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <QQuickItem>

namespace orvan::renderer {
class TSpriteTextureProvider;
}

namespace orvan::qmlcomponents {

class TScenegraphDrawCommandsRendererQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TScenegraphDrawCommandsRendererQuickItem(QQuickItem* pParent = nullptr);

    // The tree to show; the item keeps it until the next call. Empty draws
    // nothing.
    virtual const renderer::TScenegraphDrawCommandPointer& buildDrawCommands() = 0;

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    // A sync that left the picture unfinished (render side): asks for
    // another frame.
    virtual void onIncompleteSync() { update(); }

private:
    renderer::TSpriteTextureProvider* m_pTextureProvider = nullptr;
};

} // namespace orvan::qmlcomponents
