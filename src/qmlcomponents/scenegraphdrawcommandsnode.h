// Mirrors a draw-command tree in Qt Quick scene-graph nodes: one root per
// drawing item walks the tree and its node tree side by side, keeps every
// node whose kind fits the command at its position, swaps the others for
// nodes from per-kind pools, sets only changed properties and reports whether
// the picture is complete (textures loading, pulsing highlights).
#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <QSGOpacityNode>
#include <QSGSimpleMaterial>
#include <QSGSimpleRectNode>
#include <QSGSimpleTextureNode>
#include <QSGTransformNode>

#include <memory>
#include <vector>

namespace orvan::renderer {
class TSpriteTextureProvider;
struct TSpriteTexture;
} // namespace orvan::renderer

namespace orvan::qmlcomponents {

// What the mirror nodes share beside their different Qt base classes. The number from getNodeType
// selects both the fitting command and the pool, so it must agree with getNodeKind, syncChildren
// and releaseNode. resetForReuse runs just before a node enters its pool.
class IQSGScenegraphDrawCommandNode
{
public:
    virtual ~IQSGScenegraphDrawCommandNode();
    virtual int getNodeType() const = 0;
    virtual void resetForReuse() = 0;
};

// Its matrix is never set by the sync and stays the identity, so children draw in the parent's
// coordinates. Being a class apart from TQSGTransformNode, it cannot come back from a pool with an
// old camera matrix, which is why it needs no reset.
class TQSGNodeWithChildren : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return 1; }
    void resetForReuse() override {}
};

// An old matrix may survive in the pool, since syncChildren compares it with the camera's
// transform and overwrites it when the two differ.
class TQSGTransformNode : public QSGTransformNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return 2; }
    void resetForReuse() override {}
};

// As with the camera node, a leftover opacity is corrected by the comparison in syncChildren.
class TQSGOpacityNode : public QSGOpacityNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return 3; }
    void resetForReuse() override {}
};

// Qt's texture node holds only a plain texture pointer; this class adds the shared record that
// keeps the texture alive for as long as the node shows it.
class TQSGSpriteNode : public QSGSimpleTextureNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return 4; }
    void resetForReuse() override;
    virtual void updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                                       const std::shared_ptr<renderer::TSpriteTexture>& pTexture);
    void updateNodeRect();

    const std::shared_ptr<renderer::TSpriteTexture>& getTextureRecord() const { return m_pTexture; }

protected:
    // Steps shared with the highlighted node; whether anything changed.
    bool applyDrawCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                          const std::shared_ptr<renderer::TSpriteTexture>& pTexture);

private:
    // The target as the command gave it, not the drawn rectangle, which is shifted and sized by
    // the texture's display rectangle.
    QRect m_CachedTargetRect;
    std::shared_ptr<renderer::TSpriteTexture> m_pTexture;
};

// The values one highlighted node hands to the shader. updateState compares colour and rectangle
// between two of these to skip uploads.
struct TSpriteDrawCommandHighlightShaderState
{
    QColor m_HighlightColor;
    QRectF m_PositionAndSize;
    // Not owned; it stays valid through the record in the node's base class and is cleared
    // together with it.
    QSGTexture* m_pTexture = nullptr;
};

class TSpriteDrawCommandHighlightShader : public QSGSimpleMaterialShader<TSpriteDrawCommandHighlightShaderState>
{
    // Adds the static createMaterial that the highlighted node's constructor calls, and the
    // factory with which the material makes its shader.
    QSG_DECLARE_SIMPLE_SHADER(TSpriteDrawCommandHighlightShader, TSpriteDrawCommandHighlightShaderState)

public:
    TSpriteDrawCommandHighlightShader();
    QList<QByteArray> attributes() const override;
    void updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                     const TSpriteDrawCommandHighlightShaderState* pOldState) override;
    void resolveUniforms() override;

private:
    // Filled by resolveUniforms once the program is linked. OpenGL ignores an upload to location
    // -1.
    int m_HighlightColorLocation = -1;
    int m_PositionAndSizeLocation = -1;
};

class TQSGHighlightedSpriteNode : public TQSGSpriteNode
{
public:
    TQSGHighlightedSpriteNode();
    ~TQSGHighlightedSpriteNode() override;

    int getNodeType() const override { return 5; }
    void resetForReuse() override;
    void updateFromDrawCommand(const renderer::TSpriteScenegraphDrawCommand& command,
                               const std::shared_ptr<renderer::TSpriteTexture>& pTexture) override;
    const TSpriteDrawCommandHighlightShaderState& highlightState() const { return *m_pMaterial->state(); }

private:
    // Owned and deleted by the node. Its state is edited in place, so each edit needs a markDirty
    // call.
    QSGSimpleMaterial<TSpriteDrawCommandHighlightShaderState>* m_pMaterial;
};

// Needs no reset, because syncChildren compares both colour and rectangle with the command
// whenever the node is used.
class TQSGColoredRectangleNode : public QSGSimpleRectNode, public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return 6; }
    void resetForReuse() override {}
};

// Spare nodes of one class; the pool never shrinks.
template <class T>
class TQSGNodePool
{
public:
    TQSGNodePool() = default;
    TQSGNodePool(const TQSGNodePool&) = delete;
    TQSGNodePool& operator=(const TQSGNodePool&) = delete;
    // Frees only the spare nodes; those that were taken and not given back belong to the node
    // tree.
    ~TQSGNodePool()
    {
        while (!m_Spare.empty()) {
            delete m_Spare.back();
            m_Spare.pop_back();
        }
    }
    // The caller owns the node it gets. A reused node keeps whatever its resetForReuse left in
    // place, so its properties must be set before it is shown.
    T* take()
    {
        if (m_Spare.empty())
            return new T();
        T* pNode = m_Spare.back();
        m_Spare.pop_back();
        return pNode;
    }
    // Takes ownership. The node must have no parent and no children, and must not be in the pool
    // already, or two callers would be given the same one.
    void give(T* pNode) { m_Spare.push_back(pNode); }
    std::size_t spareCount() const { return m_Spare.size(); }

private:
    std::vector<T*> m_Spare;
};

// The root of one drawing item. The pools belong to it, so spare nodes are neither shared between
// items nor outlive their root.
class TQSGScenegraphDrawCommandsNode : public QSGTransformNode
{
public:
    explicit TQSGScenegraphDrawCommandsNode(renderer::TSpriteTextureProvider* pTextureProvider);
    ~TQSGScenegraphDrawCommandsNode() override;

    // Whether the picture is not final yet.
    bool syncDrawCommands(const renderer::TScenegraphDrawCommandPointer& pTree);

    QSGNode* syncChildren(QSGNode* pParent, QSGNode* pExisting, const renderer::IScenegraphDrawCommand& command);
    void releaseNode(QSGNode* pNode);
    void releaseChildNodes(QSGNode* pNode);
    static int getNodeKind(const QSGNode* pNode);
    std::shared_ptr<renderer::TSpriteTexture> fetchSpriteTexture(const sprites::ISpriteIdentifier& identifier);

    // Spare nodes per kind 1..6, for tests of reuse.
    std::size_t spareNodeCount(int kind) const;

private:
    QSGNode* replace(QSGNode* pParent, QSGNode* pExisting, QSGNode* pNew);
    QSGNode* syncSprite(QSGNode* pParent, QSGNode* pExisting, int existingKind,
                        const renderer::TSpriteScenegraphDrawCommand& command);

    // Cleared at the start of each sync and only ever set during it, so one unfinished sprite
    // anywhere in the tree is enough.
    bool m_Incomplete = false;
    // Not owned. With null, syncSprite leaves the sprite's position as it was and does not ask for
    // another frame.
    renderer::TSpriteTextureProvider* m_pTextureProvider;
    TQSGNodePool<TQSGNodeWithChildren> m_GroupPool;
    TQSGNodePool<TQSGSpriteNode> m_SpritePool;
    TQSGNodePool<TQSGHighlightedSpriteNode> m_HighlightedSpritePool;
    TQSGNodePool<TQSGOpacityNode> m_OpacityPool;
    TQSGNodePool<TQSGTransformNode> m_TransformPool;
    TQSGNodePool<TQSGColoredRectangleNode> m_ColoredRectanglePool;
    // Collects the current sync's textures, while m_KeptTextures holds those of the sync before;
    // the two are swapped at the end of syncDrawCommands.
    std::vector<std::shared_ptr<renderer::TSpriteTexture>> m_FetchedTextures;
    std::vector<std::shared_ptr<renderer::TSpriteTexture>> m_KeptTextures;
};

} // namespace orvan::qmlcomponents
