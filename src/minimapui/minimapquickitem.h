// The minimap drawn in the sidebar's minimap panel ("Minimap" in QML): one
// scene-graph image node per visible tile image, kept between frames while
// the image is unchanged, under one transform from fields to item pixels. A
// changed tile image has a new cache key and so gets a new node.
#pragma once

#include <QQuickItem>

#include <map>
#include <memory>

class QSGNode;

namespace orvan::minimap {

class TMinimapRenderProvider;
class TMinimapVisibleArea;

class TMinimapQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    explicit TMinimapQuickItem(QQuickItem* pParent = nullptr);
    ~TMinimapQuickItem() override;

    void setRenderProviderAndVisibleArea(std::shared_ptr<TMinimapRenderProvider> pRenderProvider,
                                         std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    // For tests: the renderer the item scales for.
    void setSoftwareRenderer(bool software) { m_bSoftwareRenderer = software; }
    // The image nodes kept for the next frame.
    std::size_t cachedImageNodeCount() const { return m_ImageNodes.size(); }
    // Textures made since the item was created.
    std::size_t texturesMade() const { return m_TexturesMade; }

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override;
    // A new window deletes the old one's nodes, the cached ones with them.
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void hoverEnterEvent(QHoverEvent* pEvent) override;
    void hoverLeaveEvent(QHoverEvent* pEvent) override;

private:
    void dropUnparentedNodes();

    std::shared_ptr<TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    double m_LastScaleFactor = 1.0;
    bool m_bSoftwareRenderer = false;
    std::map<qint64, QSGNode*> m_ImageNodes;
    std::size_t m_TexturesMade = 0;
};

} // namespace orvan::minimap

Q_DECLARE_METATYPE(orvan::minimap::TMinimapQuickItem*)
