// The node mirror on a fake texture provider: reuse by position and kind,
// pools, shrinking groups, the highlight switch, incomplete pictures on a
// missing or temporary texture, and the baked texture under the software
// renderer.
#include "qmlcomponents/scenegraphdrawcommandsnode.h"

#include "config/clientoption.h"
#include "renderer/highlightpulse.h"
#include "renderer/spritetextureprovider.h"
#include "sprites/spriteidentifier.h"

#include <QSGTexture>

#include <gtest/gtest.h>

#include <map>

using namespace orvan::qmlcomponents;
using namespace orvan::renderer;
using orvan::sprites::ISpriteIdentifier;
using orvan::sprites::TEffectWrapperSpritesheetIdentifier;
using orvan::sprites::TImageResourceSpriteIdentifier;

namespace {

// A texture that reports a size of 32 by 32 and an alpha channel but holds no pixels: bind() does
// nothing and the id is 0. The tests compare node state and never render, so no graphics context
// is needed.
class TSizeOnlyTexture : public QSGTexture
{
public:
    int textureId() const override { return 0; }
    QSize textureSize() const override { return QSize(32, 32); }
    bool hasAlphaChannel() const override { return true; }
    bool hasMipmaps() const override { return false; }
    void bind() override {}
};

// Satisfies the provider's constructor, which takes a texture creator. The fake overrides
// getTexture(), so the lookups in these tests are answered from its own map.
class TNoTextures : public orvan::sprites::TQtTextureAtlasTextureCreator
{
public:
    TNoTextures()
        : TQtTextureAtlasTextureCreator(nullptr)
    {
    }
};

// Textures by image-resource name; a baked one answers for an effect
// wrapper and remembers its colour.
class TFakeTextureProvider : public TSpriteTextureProvider
{
public:
    TFakeTextureProvider()
        : TSpriteTextureProvider(nullptr, nullptr, std::make_shared<TNoTextures>())
    {
    }
    // The effect wrapper is tested first, with a pointer cast that yields null for other kinds.
    // What remains must be an image resource: the reference cast throws std::bad_cast for anything
    // else. An unknown name gives null, which is how a test plays a texture that has not arrived
    // yet.
    std::shared_ptr<TSpriteTexture> getTexture(const ISpriteIdentifier& identifier) override
    {
        if (const auto* pBaked = dynamic_cast<const TEffectWrapperSpritesheetIdentifier*>(&identifier)) {
            m_BakedRequests.push_back(pBaked->m_Colour);
            return m_pBaked;
        }
        const auto& resource = dynamic_cast<const TImageResourceSpriteIdentifier&>(identifier);
        // find() rather than operator[], so that asking for a missing name does not leave a null
        // entry in the map.
        const auto it = m_Textures.find(resource.m_ResourceName);
        return it == m_Textures.end() ? nullptr : it->second;
    }
    // Adding a name again replaces its record, so a test can turn a stale texture into a final one
    // between two syncs. Nodes that still hold the old record keep it alive through their own
    // shared pointer, if they have one.
    std::shared_ptr<TSpriteTexture> add(const QString& name, bool stale = false)
    {
        auto pTexture = std::make_shared<TSpriteTexture>(std::make_shared<TSizeOnlyTexture>(), QPoint(), 1.0);
        // Deliberately smaller than the 32 by 32 texture and off its origin, so a node's rectangle
        // shows whether the offset was applied. A sprite at (0, 10) must land at (0 + 2, 10 + 3)
        // with size 28 by 29.
        pTexture->m_DisplayRect = QRect(2, 3, 28, 29);
        pTexture->m_Stale = stale;
        m_Textures[name] = pTexture;
        return pTexture;
    }

    std::map<QString, std::shared_ptr<TSpriteTexture>> m_Textures;
    // One record answers for every colour; tests tell the requests apart by m_BakedRequests, which
    // keeps them in call order.
    std::shared_ptr<TSpriteTexture> m_pBaked =
        std::make_shared<TSpriteTexture>(std::make_shared<TSizeOnlyTexture>(), QPoint(), 1.0);
    std::vector<QColor> m_BakedRequests;
};

// Builds a sprite command at y = 10 with a 32 by 32 target. A highlight of 0 gives a plain sprite
// node (kind 4), a nonzero one a highlighted node (kind 5).
TScenegraphDrawCommandPointer sprite(const QString& name, int x = 0, int highlight = 0)
{
    auto pSprite = std::make_unique<TSpriteScenegraphDrawCommand>(TImageResourceSpriteIdentifier(name, QRect()),
                                                                  QRect(x, 10, 32, 32));
    pSprite->setHighlightKind(highlight);
    return pSprite;
}

TScenegraphDrawCommandPointer rectangle()
{
    return std::make_unique<TColoredRectangleScenegraphDrawCommand>(Qt::red, QRectF(0, 0, 5, 5));
}

// The children are taken by value and moved on, since command pointers cannot be copied. The fold
// over the comma operator runs left to right, so the argument order is the child order, on which
// reuse by position depends.
template <typename... TChildren>
TScenegraphDrawCommandPointer group(TChildren... children)
{
    auto pGroup = std::make_unique<TScenegraphDrawCommandWithChilds>();
    (pGroup->addChild(std::move(children)), ...);
    return pGroup;
}

// Takes a snapshot of the child pointers. A later sync may move nodes to a pool, and the tests
// compare the old pointers with the new children to prove reuse.
std::vector<QSGNode*> childrenOf(QSGNode* pNode)
{
    std::vector<QSGNode*> children;
    for (QSGNode* pChild = pNode->firstChild(); pChild; pChild = pChild->nextSibling())
        children.push_back(pChild);
    return children;
}

std::vector<int> kindsOf(QSGNode* pNode)
{
    std::vector<int> kinds;
    for (QSGNode* pChild : childrenOf(pNode))
        kinds.push_back(TQSGScenegraphDrawCommandsNode::getNodeKind(pChild));
    return kinds;
}

// The active renderer is global state: it is read when the fixture is built and put back in
// TearDown, so a test may switch it freely. The provider is declared before the root node that
// points to it, and so outlives it.
class NodeMirrorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Provider.add("a");
        m_Provider.add("b");
        m_Provider.add("c");
        m_Provider.add("d");
        m_Provider.add("e");
    }
    void TearDown() override { orvan::config::setActiveRenderer(m_PreviousRenderer); }

    // The node of the tree's outermost command; null while the root has no child.
    QSGNode* top() { return m_Root.firstChild(); }

    orvan::config::EQtRenderer m_PreviousRenderer = orvan::config::activeRenderer();
    TFakeTextureProvider m_Provider;
    TQSGScenegraphDrawCommandsNode m_Root{&m_Provider};
};

TEST_F(NodeMirrorTest, ReusesNodesByPositionAndKind)
{
    TScenegraphDrawCommandPointer pTree = group(sprite("a"), sprite("b"), sprite("c"), sprite("d"));
    EXPECT_FALSE(m_Root.syncDrawCommands(pTree));
    ASSERT_EQ(m_Root.childCount(), 1);
    const std::vector<QSGNode*> before = childrenOf(top());
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4, 4, 4}));
    // The node kinds are 1 for a group, 2 for a transform, 3 for opacity, 4 for a sprite, 5 for a
    // highlighted sprite and 6 for a rectangle. The casts in these tests rely on that mapping.
    const auto* pFirst = static_cast<TQSGSpriteNode*>(before[0]);
    EXPECT_EQ(pFirst->rect(), QRectF(2, 13, 28, 29));
    EXPECT_EQ(pFirst->filtering(), QSGTexture::Nearest);

    // Position 3 becomes a rectangle: only it is replaced.
    pTree = group(sprite("a"), sprite("b"), rectangle(), sprite("d", 5));
    // Read before the sync, because top() looks at the live tree each time.
    const QSGNode* pTop = top();
    EXPECT_FALSE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(top(), pTop);
    const std::vector<QSGNode*> after = childrenOf(top());
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4, 6, 4}));
    EXPECT_EQ(after[0], before[0]);
    EXPECT_EQ(after[1], before[1]);
    EXPECT_EQ(after[3], before[3]);
    // Reuse must still update the geometry: x moved from 0 to 5, so the left edge is 5 + 2 = 7.
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(after[3])->rect(), QRectF(7, 13, 28, 29));
    EXPECT_EQ(m_Root.spareNodeCount(4), 1u);

    // The spare sprite node is taken again before a new one is made.
    pTree = group(sprite("a"), sprite("b"), sprite("c"), sprite("d"));
    m_Root.syncDrawCommands(pTree);
    // The pool held exactly one sprite node, the one displaced from the third place, so the same
    // pointer must return. The rectangle node takes its turn in the pool of kind 6.
    EXPECT_EQ(childrenOf(top())[2], before[2]);
    EXPECT_EQ(m_Root.spareNodeCount(6), 1u);
}

TEST_F(NodeMirrorTest, ShrinkingAndEmptyTreesReturnNodesToThePools)
{
    auto pInner = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
    pInner->addChild(sprite("e"));
    TScenegraphDrawCommandPointer pTree =
        group(sprite("a"), sprite("b"), sprite("c"), sprite("d"), TScenegraphDrawCommandPointer(std::move(pInner)));
    m_Root.syncDrawCommands(pTree);
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4, 4, 4, 3}));
    EXPECT_EQ(static_cast<TQSGOpacityNode*>(childrenOf(top())[4])->opacity(), 0.5);

    // Three sprite nodes become spare: c, d and e. The last sat inside the opacity node, so a
    // removed subtree is taken apart and each node goes to the pool of its own kind.
    pTree = group(sprite("a"), sprite("b"));
    m_Root.syncDrawCommands(pTree);
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4}));
    EXPECT_EQ(m_Root.spareNodeCount(4), 3u);
    EXPECT_EQ(m_Root.spareNodeCount(3), 1u);

    // A null tree empties the root. The two remaining sprites join the three spare ones, making
    // five, and the group node goes to pool 1.
    m_Root.syncDrawCommands(TScenegraphDrawCommandPointer());
    EXPECT_EQ(m_Root.childCount(), 0);
    EXPECT_EQ(m_Root.spareNodeCount(4), 5u);
    EXPECT_EQ(m_Root.spareNodeCount(1), 1u);

    // A later tree is built from the pools.
    QMatrix4x4 matrix;
    matrix.translate(3, 4);
    auto pCamera = std::make_unique<TCameraScenegraphDrawCommand>(matrix);
    pCamera->addChild(sprite("a"));
    pTree = std::move(pCamera);
    m_Root.syncDrawCommands(pTree);
    ASSERT_EQ(m_Root.childCount(), 1);
    EXPECT_EQ(TQSGScenegraphDrawCommandsNode::getNodeKind(top()), 2);
    EXPECT_EQ(static_cast<TQSGTransformNode*>(top())->matrix(), matrix);
    // One of the five spare sprite nodes is in use again. No transform node existed before, so
    // pool 2 is still empty.
    EXPECT_EQ(m_Root.spareNodeCount(4), 4u);
    EXPECT_EQ(m_Root.spareNodeCount(2), 0u);

    // The camera's transform node goes back to its own pool.
    m_Root.syncDrawCommands(TScenegraphDrawCommandPointer());
    EXPECT_EQ(m_Root.spareNodeCount(2), 1u);
    EXPECT_EQ(m_Root.spareNodeCount(4), 5u);
}

TEST_F(NodeMirrorTest, AReusedNodeTakesTheChangedProperties)
{
    // Both calls give a tree of the same shape, so that every node is reused and only the
    // properties differ.
    const auto build = [](const QMatrix4x4& matrix, float opacity, const QColor& color, const QRectF& rect,
                          bool smooth) {
        auto pCamera = std::make_unique<TCameraScenegraphDrawCommand>(matrix);
        auto pSprite = sprite("a");
        static_cast<TSpriteScenegraphDrawCommand&>(*pSprite).setSmooth(smooth);
        pCamera->addChild(std::move(pSprite));
        auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(opacity);
        pOpacity->addChild(std::make_unique<TColoredRectangleScenegraphDrawCommand>(color, rect));
        return group(TScenegraphDrawCommandPointer(std::move(pCamera)),
                     TScenegraphDrawCommandPointer(std::move(pOpacity)));
    };
    QMatrix4x4 moved;
    moved.translate(7, 9);
    TScenegraphDrawCommandPointer pTree = build(QMatrix4x4(), 0.5f, Qt::red, QRectF(0, 0, 5, 5), false);
    m_Root.syncDrawCommands(pTree);
    const std::vector<QSGNode*> before = childrenOf(top());
    // Checked fatally, as the next lines index both children and follow them to their own.
    ASSERT_EQ(kindsOf(top()), (std::vector<int>{2, 3}));
    QSGNode* pSpriteNode = before[0]->firstChild();
    QSGNode* pRectangleNode = before[1]->firstChild();

    pTree = build(moved, 0.25f, Qt::blue, QRectF(1, 2, 3, 4), true);
    m_Root.syncDrawCommands(pTree);
    // The pointers must be unchanged first; otherwise the property checks below would pass on
    // freshly made nodes and prove nothing about updating.
    ASSERT_EQ(childrenOf(top()), before);
    ASSERT_EQ(before[0]->firstChild(), pSpriteNode);
    ASSERT_EQ(before[1]->firstChild(), pRectangleNode);
    EXPECT_EQ(static_cast<TQSGTransformNode*>(before[0])->matrix(), moved);
    // 0.25 is exact in binary, so the float compares equal after widening.
    EXPECT_EQ(static_cast<TQSGOpacityNode*>(before[1])->opacity(), 0.25);
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(pSpriteNode)->filtering(), QSGTexture::Linear);
    const auto* pRectangle = static_cast<TQSGColoredRectangleNode*>(pRectangleNode);
    EXPECT_EQ(pRectangle->color(), QColor(Qt::blue));
    EXPECT_EQ(pRectangle->rect(), QRectF(1, 2, 3, 4));
}

TEST_F(NodeMirrorTest, HighlightColourOfEachKindWithThePulseAsAlpha)
{
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::OpenGL);
    const float previousPulse = orvan::renderer::highlightPulse();
    // A fixed pulse gives the alpha check a known target.
    orvan::renderer::setHighlightPulse(0.5f);
    // A kind outside the table still highlights, in yellow.
    TScenegraphDrawCommandPointer pTree = group(sprite("a", 0, 1), sprite("b", 0, 3), sprite("c", 0, 4));
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
    ASSERT_EQ(kindsOf(top()), (std::vector<int>{5, 5, 5}));
    const QColor expected[] = {QColor(0xFF, 0xE1, 0x37), QColor(0, 0xFF, 0), QColor(0xFF, 0xE1, 0x37)};
    const std::vector<QSGNode*> nodes = childrenOf(top());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const QColor& colour = static_cast<TQSGHighlightedSpriteNode*>(nodes[i])->highlightState().m_HighlightColor;
        // rgb() leaves out the alpha, so the colour is compared here and the pulse separately,
        // with a tolerance for the rounding of a stored colour.
        EXPECT_EQ(colour.rgb(), expected[i].rgb()) << i;
        EXPECT_NEAR(colour.alphaF(), 0.5, 0.01) << i;
    }
    orvan::renderer::setHighlightPulse(previousPulse);
}

TEST_F(NodeMirrorTest, HighlightSwitchesTheNodeAndKeepsFramesComing)
{
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::OpenGL);
    TScenegraphDrawCommandPointer pTree = group(sprite("a"), sprite("b"));
    m_Root.syncDrawCommands(pTree);
    // Kept to show below that ending the highlight brings this very node back from its pool.
    QSGNode* pPlain = childrenOf(top())[1];

    pTree = group(sprite("a"), sprite("b", 0, 2));
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 5}));
    const auto* pHighlighted = static_cast<TQSGHighlightedSpriteNode*>(childrenOf(top())[1]);
    EXPECT_EQ(pHighlighted->highlightState().m_HighlightColor.rgb(), QColor(0xFF, 0, 0).rgb());
    EXPECT_EQ(pHighlighted->highlightState().m_PositionAndSize, QRectF(2, 13, 28, 29));
    // The highlighted node draws with the ordinary texture of the sprite here; no baked one is
    // requested, as the empty request list at the end confirms.
    EXPECT_EQ(pHighlighted->highlightState().m_pTexture, m_Provider.m_Textures["b"]->m_pTexture.get());
    EXPECT_EQ(m_Root.spareNodeCount(4), 1u);
    // Still highlighted next frame: still incomplete.
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));

    pTree = group(sprite("a"), sprite("b"));
    EXPECT_FALSE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4}));
    EXPECT_EQ(childrenOf(top())[1], pPlain);
    EXPECT_EQ(m_Root.spareNodeCount(5), 1u);
    EXPECT_TRUE(m_Provider.m_BakedRequests.empty());
}

// With the software renderer the highlight colour goes into the texture request instead. QColor
// equality includes the alpha, so the requested colours are opaque and do not carry the pulse.
TEST_F(NodeMirrorTest, SoftwareRendererTakesTheBakedTexture)
{
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::Software);
    TScenegraphDrawCommandPointer pTree = group(sprite("a", 0, 1), sprite("b", 0, 3));
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{5, 5}));
    ASSERT_EQ(m_Provider.m_BakedRequests.size(), 2u);
    EXPECT_EQ(m_Provider.m_BakedRequests[0], QColor(0xFF, 0xE1, 0x37));
    EXPECT_EQ(m_Provider.m_BakedRequests[1], QColor(0, 0xFF, 0));
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(childrenOf(top())[0])->getTextureRecord(), m_Provider.m_pBaked);
}

// The same tree is synced throughout and only the provider changes, so each sync must look the
// textures up again. A missing texture yields no node, a stale one yields a node, and both report
// the picture as incomplete.
TEST_F(NodeMirrorTest, MissingOrTemporaryTexturesAskForAnotherFrame)
{
    TScenegraphDrawCommandPointer pTree = group(sprite("a"), sprite("later"));
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4}));

    m_Provider.add("later", true);
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(top()), (std::vector<int>{4, 4}));

    m_Provider.add("later");
    EXPECT_FALSE(m_Root.syncDrawCommands(pTree));

    // An incomplete command makes the picture incomplete too.
    static_cast<TScenegraphDrawCommandBase&>(*pTree).setIncomplete(true);
    // All textures are final by now, so the result can come only from the command's own flag.
    EXPECT_TRUE(m_Root.syncDrawCommands(pTree));
}

// Unlike a missing texture, a missing provider does not ask for another frame: the sprite is
// skipped, the rectangle is still drawn and the sync returns false.
TEST(NodeMirror, WithoutATextureProviderSpritesLeaveTheirPlace)
{
    TQSGScenegraphDrawCommandsNode root(nullptr);
    TScenegraphDrawCommandPointer pTree = group(rectangle(), sprite("a"));
    EXPECT_FALSE(root.syncDrawCommands(pTree));
    EXPECT_EQ(kindsOf(root.firstChild()), (std::vector<int>{6}));
}

} // namespace
