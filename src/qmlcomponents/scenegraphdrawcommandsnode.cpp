/*
 * Brings a Qt Quick node tree in line with a draw-command tree. syncDrawCommands starts the walk,
 * and syncChildren recurses through it, returning the node that now stands at each position so
 * that its caller can step on to the next sibling. Sprites take their own path through syncSprite,
 * which needs a texture before it touches a node. Nodes that no longer fit go through releaseNode,
 * which empties and resets them for their pool. During one sync m_Incomplete collects the reasons
 * for another frame, and the textures fetched stay held until the following sync has ended.
 */
#include "qmlcomponents/scenegraphdrawcommandsnode.h"

#include "config/clientoption.h"
#include "renderer/highlightpulse.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteidentifier.h"

#include <QOpenGLFunctions>

#include <typeinfo>

namespace orvan::qmlcomponents {

using renderer::IScenegraphDrawCommand;
using renderer::TSpriteScenegraphDrawCommand;
using renderer::TSpriteTexture;

IQSGScenegraphDrawCommandNode::~IQSGScenegraphDrawCommandNode() = default;

namespace {

// syncSprite sends every non-zero kind to the highlighted node, so a kind for which highlightColor
// gives no valid colour is drawn in the colour of kind 1.
QColor highlightColorOfKind(std::int32_t kind)
{
    const QColor color = TSpriteScenegraphDrawCommand::highlightColor(kind);
    return color.isValid() ? color : TSpriteScenegraphDrawCommand::highlightColor(1);
}

} // namespace

// A spare node must not keep a texture alive. The null record also makes the next texture differ
// in applyDrawCommand, so setTexture runs again before the node returns to the tree.
void TQSGSpriteNode::resetForReuse()
{
    m_pTexture.reset();
    m_CachedTargetRect = QRect();
}

// The drawn rectangle depends on both the target rectangle and the texture's m_DisplayRect, so a
// change of either recalculates it. Filtering is compared on its own and does not count towards
// the result, because it moves nothing.
bool TQSGSpriteNode::applyDrawCommand(const TSpriteScenegraphDrawCommand& command,
                                      const std::shared_ptr<TSpriteTexture>& pTexture)
{
    bool changed = false;
    if (command.getTargetRect() != m_CachedTargetRect) {
        m_CachedTargetRect = command.getTargetRect();
        changed = true;
    }
    if (pTexture != m_pTexture) {
        m_pTexture = pTexture;
        setTexture(m_pTexture ? m_pTexture->m_pTexture.get() : nullptr);
        changed = true;
    }
    const QSGTexture::Filtering filtering = command.isSmooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    if (this->filtering() != filtering)
        setFiltering(filtering);
    if (changed)
        updateNodeRect();
    return changed;
}

void TQSGSpriteNode::updateFromDrawCommand(const TSpriteScenegraphDrawCommand& command,
                                           const std::shared_ptr<TSpriteTexture>& pTexture)
{
    applyDrawCommand(command, pTexture);
}

// The target rectangle gives only the origin; offset and size come from the texture. A target at
// (64, 32) with a display rectangle at (4, 6) of 24 by 20 is drawn at (68, 38), again 24 by 20.
// Without a texture the previous rectangle stays.
void TQSGSpriteNode::updateNodeRect()
{
    if (!m_pTexture)
        return;
    const QRect& sprite = m_pTexture->m_DisplayRect;
    const QRectF drawn(m_CachedTargetRect.topLeft() + sprite.topLeft(), sprite.size());
    if (drawn != rect())
        setRect(drawn);
}

TSpriteDrawCommandHighlightShader::TSpriteDrawCommandHighlightShader()
{
    setShaderSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/worldmap-highlight.vsh"));
    setShaderSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/worldmap-highlight.fsh"));
}

// The order counts: the names are bound by index to the attributes of the node's geometry, which
// holds the position first and the texture coordinate second.
QList<QByteArray> TSpriteDrawCommandHighlightShader::attributes() const
{
    return {QByteArrayLiteral("aVertex"), QByteArrayLiteral("aTexCoord")};
}

void TSpriteDrawCommandHighlightShader::resolveUniforms()
{
    m_HighlightColorLocation = program()->uniformLocation("highlightColor");
    m_PositionAndSizeLocation = program()->uniformLocation("positionAndSize");
}

void TSpriteDrawCommandHighlightShader::updateState(const TSpriteDrawCommandHighlightShaderState* pNewState,
                                                    const TSpriteDrawCommandHighlightShaderState* pOldState)
{
    // Uniform values stay in the shader program, so they are uploaded only when they differ from
    // the state drawn before. There is no such state when the shader has just been activated, and
    // then both are sent.
    if (!pOldState || pOldState->m_HighlightColor != pNewState->m_HighlightColor ||
        pOldState->m_PositionAndSize != pNewState->m_PositionAndSize) {
        const QColor& c = pNewState->m_HighlightColor;
        program()->setUniformValue(m_HighlightColorLocation, static_cast<GLfloat>(c.redF()),
                                   static_cast<GLfloat>(c.greenF()), static_cast<GLfloat>(c.blueF()),
                                   static_cast<GLfloat>(c.alphaF()));
        const QRectF& r = pNewState->m_PositionAndSize;
        program()->setUniformValue(m_PositionAndSizeLocation, static_cast<GLfloat>(r.x()), static_cast<GLfloat>(r.y()),
                                   static_cast<GLfloat>(r.width()), static_cast<GLfloat>(r.height()));
    }
    // Bound outside the comparison above, because the texture binding belongs to the OpenGL
    // context and other materials change it between draws.
    if (pNewState->m_pTexture)
        pNewState->m_pTexture->bind();
}

TQSGHighlightedSpriteNode::TQSGHighlightedSpriteNode()
    : m_pMaterial(TSpriteDrawCommandHighlightShader::createMaterial())
{
    // Blending makes the renderer honour the alpha of the highlight colour although the material
    // sits in the opaque slot.
    m_pMaterial->setFlag(QSGMaterial::Blending);
    setOpaqueMaterial(m_pMaterial);
}

// The node owns its material by hand, without Qt's ownership flag. It is detached before the
// delete so that the base class never holds a pointer to a freed material.
TQSGHighlightedSpriteNode::~TQSGHighlightedSpriteNode()
{
    setOpaqueMaterial(nullptr);
    delete m_pMaterial;
}

void TQSGHighlightedSpriteNode::resetForReuse()
{
    TQSGSpriteNode::resetForReuse();
    // The state holds a plain pointer, and the base call above may have dropped the last owner of
    // that texture.
    m_pMaterial->state()->m_pTexture = nullptr;
}

void TQSGHighlightedSpriteNode::updateFromDrawCommand(const TSpriteScenegraphDrawCommand& command,
                                                      const std::shared_ptr<TSpriteTexture>& pTexture)
{
    // Must come first: it stores the shared record that keeps the plain texture pointer below
    // valid, and it may move the rectangle that rect() then returns.
    applyDrawCommand(command, pTexture);
    auto* pState = m_pMaterial->state();
    pState->m_pTexture = pTexture ? pTexture->m_pTexture.get() : nullptr;
    pState->m_PositionAndSize = rect();
    QColor color = highlightColorOfKind(command.getHighlightKind());
    // The pulse replaces whatever alpha the highlight colour had, so the colour of a kind supplies
    // only red, green and blue.
    color.setAlphaF(static_cast<qreal>(renderer::highlightPulse()));
    pState->m_HighlightColor = color;
    // The state is changed in place, which the scene graph cannot notice by itself; without this
    // mark the pulse would not be redrawn.
    markDirty(QSGNode::DirtyMaterial);
}

TQSGScenegraphDrawCommandsNode::TQSGScenegraphDrawCommandsNode(renderer::TSpriteTextureProvider* pTextureProvider)
    : m_pTextureProvider(pTextureProvider)
{
}

TQSGScenegraphDrawCommandsNode::~TQSGScenegraphDrawCommandsNode() = default;

// Gives 1 to 6 for the pooled classes and 0 for null or for a node that is not a mirror node.
// Callers rely on the number for their static_cast to the concrete class.
int TQSGScenegraphDrawCommandsNode::getNodeKind(const QSGNode* pNode)
{
    if (pNode == nullptr)
        return 0;
    // Called for every node of every frame: the pools make nodes of these
    // exact classes, whose type is a comparison away, where a cast to the
    // mirror interface walks the class hierarchy each time.
    const std::type_info& type = typeid(*pNode);
    if (type == typeid(TQSGSpriteNode))
        return 4;
    if (type == typeid(TQSGNodeWithChildren))
        return 1;
    if (type == typeid(TQSGTransformNode))
        return 2;
    if (type == typeid(TQSGOpacityNode))
        return 3;
    if (type == typeid(TQSGHighlightedSpriteNode))
        return 5;
    if (type == typeid(TQSGColoredRectangleNode))
        return 6;
    // Reached only by nodes of other classes: one that implements the mirror interface reports its
    // own number, and any other gives 0.
    const auto* pMirror = dynamic_cast<const IQSGScenegraphDrawCommandNode*>(pNode);
    return pMirror ? pMirror->getNodeType() : 0;
}

std::size_t TQSGScenegraphDrawCommandsNode::spareNodeCount(int kind) const
{
    switch (kind) {
    case 1:
        return m_GroupPool.spareCount();
    case 2:
        return m_TransformPool.spareCount();
    case 3:
        return m_OpacityPool.spareCount();
    case 4:
        return m_SpritePool.spareCount();
    case 5:
        return m_HighlightedSpritePool.spareCount();
    case 6:
        return m_ColoredRectanglePool.spareCount();
    default:
        return 0;
    }
}

bool TQSGScenegraphDrawCommandsNode::syncDrawCommands(const renderer::TScenegraphDrawCommandPointer& pTree)
{
    m_Incomplete = false;
    if (!pTree) {
        releaseChildNodes(this);
    } else {
        // The root has at most one child, the node of the top command. With any other count the
        // children are released and the tree is built from nothing.
        QSGNode* pExisting = nullptr;
        if (childCount() == 1)
            pExisting = firstChild();
        else
            releaseChildNodes(this);
        syncChildren(this, pExisting, *pTree);
    }
    // Last sync's textures are let go only after this sync has fetched its own, so a texture used
    // in both never loses its last owner in between. One fetched in sync 1 is held through sync 2
    // and dropped at its end unless sync 2 fetched it too or a node still uses it.
    m_KeptTextures.clear();
    m_KeptTextures.swap(m_FetchedTextures);
    return m_Incomplete;
}

// The new node goes in before the old one leaves, because the old one marks the position. With no
// existing node the position is past the last child, so appending keeps the drawing order.
QSGNode* TQSGScenegraphDrawCommandsNode::replace(QSGNode* pParent, QSGNode* pExisting, QSGNode* pNew)
{
    if (pExisting) {
        pParent->insertChildNodeAfter(pNew, pExisting);
        pParent->removeChildNode(pExisting);
        releaseNode(pExisting);
    } else {
        pParent->appendChildNode(pNew);
    }
    return pNew;
}

// Returns null when a sprite has neither a texture nor an earlier node. If the second of three new
// sprites has no texture yet, the tree holds nodes for the first and third; on the next sync the
// second command takes over the third's node and the third gets a new one.
QSGNode* TQSGScenegraphDrawCommandsNode::syncChildren(QSGNode* pParent, QSGNode* pExisting,
                                                      const IScenegraphDrawCommand& command)
{
    if (command.isIncomplete())
        m_Incomplete = true;
    const int existingKind = getNodeKind(pExisting);
    QSGNode* pNode = pExisting;
    switch (command.getType()) {
    case IScenegraphDrawCommand::TypeGroup:
        if (existingKind != 1)
            pNode = replace(pParent, pExisting, m_GroupPool.take());
        break;
    case IScenegraphDrawCommand::TypeCamera: {
        if (existingKind != 2)
            pNode = replace(pParent, pExisting, m_TransformPool.take());
        auto* pTransform = static_cast<TQSGTransformNode*>(pNode);
        const auto& camera = static_cast<const renderer::TCameraScenegraphDrawCommand&>(command);
        if (pTransform->matrix() != camera.getTransform())
            pTransform->setMatrix(camera.getTransform());
        break;
    }
    case IScenegraphDrawCommand::TypeOpacity: {
        if (existingKind != 3)
            pNode = replace(pParent, pExisting, m_OpacityPool.take());
        auto* pOpacity = static_cast<TQSGOpacityNode*>(pNode);
        const auto& layer = static_cast<const renderer::TOpacityScenegraphDrawCommand&>(command);
        if (pOpacity->opacity() != static_cast<qreal>(layer.getOpacity()))
            pOpacity->setOpacity(static_cast<qreal>(layer.getOpacity()));
        break;
    }
    case IScenegraphDrawCommand::TypeSprite:
        pNode = syncSprite(pParent, pExisting, existingKind, static_cast<const TSpriteScenegraphDrawCommand&>(command));
        break;
    case IScenegraphDrawCommand::TypeColoredRectangle: {
        if (existingKind != 6)
            pNode = replace(pParent, pExisting, m_ColoredRectanglePool.take());
        auto* pRectangle = static_cast<TQSGColoredRectangleNode*>(pNode);
        const auto& filled = static_cast<const renderer::TColoredRectangleScenegraphDrawCommand&>(command);
        if (pRectangle->color() != filled.getColor())
            pRectangle->setColor(filled.getColor());
        if (pRectangle->rect() != filled.getRect())
            pRectangle->setRect(filled.getRect());
        break;
    }
    default:
        break;
    }

    // A node fresh from a pool has no children, so the cursor starts at null and every child below
    // is appended.
    QSGNode* pCursor = pNode ? pNode->firstChild() : nullptr;
    const int type = command.getType();
    // The range decides which commands are cast to TScenegraphDrawCommandWithChilds, so a type
    // value placed between TypeGroup and TypeOpacity must belong to a class derived from it.
    if (pNode && type >= IScenegraphDrawCommand::TypeGroup && type <= IScenegraphDrawCommand::TypeOpacity &&
        command.hasChildren()) {
        const auto& group = static_cast<const renderer::TScenegraphDrawCommandWithChilds&>(command);
        for (const auto& pChild : group.getChildren()) {
            pCursor = syncChildren(pNode, pCursor, *pChild);
            if (pCursor)
                pCursor = pCursor->nextSibling();
        }
    }
    // Whatever the cursor has not passed has no command any more: with five child nodes and three
    // commands the last two are released. The sibling is read first because removal unlinks the
    // node.
    while (pNode && pCursor) {
        QSGNode* pNext = pCursor->nextSibling();
        pNode->removeChildNode(pCursor);
        releaseNode(pCursor);
        pCursor = pNext;
    }
    return pNode;
}

// Keeps, updates or replaces the node for one sprite. A plain and a highlighted node never stand
// in for each other, so a sprite that gains or loses its highlight changes nodes.
QSGNode* TQSGScenegraphDrawCommandsNode::syncSprite(QSGNode* pParent, QSGNode* pExisting, int existingKind,
                                                    const TSpriteScenegraphDrawCommand& command)
{
    if (!m_pTextureProvider)
        return pExisting;
    const std::int32_t highlight = command.getHighlightKind();
    const bool highlighted = highlight >= 1 && highlight <= 3;
    std::shared_ptr<TSpriteTexture> pTexture;
    if (highlighted && config::activeRenderer() == config::EQtRenderer::Software) {
        // The software renderer has no shaders: the provider bakes the tint.
        const sprites::TEffectWrapperSpritesheetIdentifier baked(
            command.getSpriteIdentifier().clone(), 0, TSpriteScenegraphDrawCommand::highlightColor(highlight));
        pTexture = fetchSpriteTexture(baked);
    } else {
        pTexture = fetchSpriteTexture(command.getSpriteIdentifier());
    }
    // Until the texture arrives the earlier node stays as it is, which avoids a gap in the
    // picture, and the flag asks for another try.
    if (!pTexture) {
        m_Incomplete = true;
        return pExisting;
    }
    QSGNode* pNode = pExisting;
    if (highlight != 0) {
        if (existingKind == 5) {
            static_cast<TQSGHighlightedSpriteNode*>(pExisting)->updateFromDrawCommand(command, pTexture);
        } else {
            // The node is filled while still detached, so it never stands in the tree without a
            // texture.
            TQSGHighlightedSpriteNode* pNew = m_HighlightedSpritePool.take();
            pNew->updateFromDrawCommand(command, pTexture);
            pNode = replace(pParent, pExisting, pNew);
        }
        // The pulse changes every frame.
        m_Incomplete = true;
    } else if (existingKind == 4) {
        static_cast<TQSGSpriteNode*>(pExisting)->updateFromDrawCommand(command, pTexture);
    } else {
        TQSGSpriteNode* pNew = m_SpritePool.take();
        pNew->updateFromDrawCommand(command, pTexture);
        pNode = replace(pParent, pExisting, pNew);
    }
    // A stale texture is good enough to draw now, but the picture is not final until a current one
    // replaces it.
    if (pTexture->m_Stale)
        m_Incomplete = true;
    return pNode;
}

std::shared_ptr<TSpriteTexture>
TQSGScenegraphDrawCommandsNode::fetchSpriteTexture(const sprites::ISpriteIdentifier& identifier)
{
    if (!m_pTextureProvider)
        return nullptr;
    std::shared_ptr<TSpriteTexture> pTexture = m_pTextureProvider->getTexture(identifier);
    // A stale record is returned for drawing but not held here; only the node that shows it keeps
    // it.
    if (pTexture && !pTexture->m_Stale)
        m_FetchedTextures.push_back(pTexture);
    return pTexture;
}

void TQSGScenegraphDrawCommandsNode::releaseChildNodes(QSGNode* pNode)
{
    while (QSGNode* pChild = pNode->firstChild()) {
        pNode->removeChildNode(pChild);
        releaseNode(pChild);
    }
}

// Takes a node that its caller has already detached. The children are released first, each to the
// pool of its own kind, so a spare node is always empty and deleting a foreign node does not take
// pooled ones with it.
void TQSGScenegraphDrawCommandsNode::releaseNode(QSGNode* pNode)
{
    const int kind = getNodeKind(pNode);
    releaseChildNodes(pNode);
    if (kind == 0) {
        delete pNode;
        return;
    }
    // QSGNode and the mirror interface are unrelated bases, so only a dynamic_cast leads from one
    // to the other. It succeeds here because a kind other than 0 proves that the node implements
    // the interface.
    dynamic_cast<IQSGScenegraphDrawCommandNode*>(pNode)->resetForReuse();
    switch (kind) {
    case 1:
        m_GroupPool.give(static_cast<TQSGNodeWithChildren*>(pNode));
        break;
    case 2:
        m_TransformPool.give(static_cast<TQSGTransformNode*>(pNode));
        break;
    case 3:
        m_OpacityPool.give(static_cast<TQSGOpacityNode*>(pNode));
        break;
    case 4:
        m_SpritePool.give(static_cast<TQSGSpriteNode*>(pNode));
        break;
    case 5:
        m_HighlightedSpritePool.give(static_cast<TQSGHighlightedSpriteNode*>(pNode));
        break;
    case 6:
        m_ColoredRectanglePool.give(static_cast<TQSGColoredRectangleNode*>(pNode));
        break;
    default:
        break;
    }
}

} // namespace orvan::qmlcomponents
