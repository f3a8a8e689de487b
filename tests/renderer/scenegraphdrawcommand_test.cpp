// Draw commands: ids from the one counter, the leaf and group equality rules,
// deep copies, the appearance-instance forms and ownership of the tree.
#include "appearances/appearanceinstancespriteinfo.h"
#include "renderer/scenegraphdrawcommand.h"
#include "sprites/spriteidentifier.h"

#include <gtest/gtest.h>

using namespace orvan::renderer;
using orvan::appearances::TSpritesheetAppearanceInstanceSpriteInfo;
using orvan::sprites::isEqualSpriteIdentifier;
using orvan::sprites::TImageResourceSpriteIdentifier;

namespace {

// Counts the identifiers alive, to show what a tree frees.
int g_LiveIdentifiers = 0;

// Both constructors add one and the destructor takes one away, so the counter matches the objects
// alive at any moment. Clone has to be overridden as well: the inherited one knows nothing of this
// type, and its copies would go uncounted.
class TCountedIdentifier : public TImageResourceSpriteIdentifier
{
public:
    TCountedIdentifier()
        : TImageResourceSpriteIdentifier(QStringLiteral("probe"), QRect(0, 0, 32, 32))
    {
        ++g_LiveIdentifiers;
    }
    // The implicit copy constructor would not count, while the destructor still would, and the
    // counter would sink below the true number.
    TCountedIdentifier(const TCountedIdentifier& other)
        : TImageResourceSpriteIdentifier(other)
    {
        ++g_LiveIdentifiers;
    }
    ~TCountedIdentifier() override { --g_LiveIdentifiers; }
    // Goes through the copy constructor, so a clone is counted like any other copy.
    std::unique_ptr<ISpriteIdentifier> clone() const override { return std::make_unique<TCountedIdentifier>(*this); }
};

// Gives an equal identifier on each call, so when two sprites made from it compare as different,
// the identifier is not the cause.
TImageResourceSpriteIdentifier probe()
{
    return TImageResourceSpriteIdentifier(QStringLiteral("probe"), QRect(0, 0, 32, 32));
}

// Each call builds a new command with a new id, so two results are never equal even with the same
// rectangle.
TScenegraphDrawCommandPointer sprite(const QRect& rect = QRect(0, 0, 32, 32))
{
    return std::make_unique<TSpriteScenegraphDrawCommand>(probe(), rect);
}

// A coloured rectangle that answers with an id of the test's choice, since
// the one counter never gives two commands the same id.
class TRectangleWithID : public TColoredRectangleScenegraphDrawCommand
{
public:
    // Only the answer of getID is replaced; the base constructor still runs as for any other
    // rectangle.
    explicit TRectangleWithID(int id)
        : TColoredRectangleScenegraphDrawCommand(Qt::red, QRectF(0, 0, 1, 1))
        , m_ForcedID(id)
    {
    }
    int getID() const override { return m_ForcedID; }

private:
    int m_ForcedID;
};

// Builds a tree in one expression. The group and the children are passed by value, so ownership
// moves in from the caller and comes back with the returned group.
template <typename... TChildren>
TScenegraphDrawCommandPointer groupOf(TScenegraphDrawCommandPointer pGroup, TChildren... children)
{
    // The cast is unchecked: the first argument must be a group, such as a camera or opacity
    // command, and not a sprite or rectangle. The fold below adds the children from left to right,
    // so their order is the argument order, and with no children it adds nothing.
    auto* pWithChilds = static_cast<TScenegraphDrawCommandWithChilds*>(pGroup.get());
    (pWithChilds->addChild(std::move(children)), ...);
    return pGroup;
}

} // namespace

TEST(ScenegraphDrawCommand, EveryConstructorDrawsTheNextIdFromOneCounter)
{
    // Peeking does not use up the id, so the group built next receives exactly this value. No
    // other command may be built in between, or the indices below shift.
    const std::uint32_t first = TScenegraphDrawCommandBase::peekNextID();
    TScenegraphDrawCommandWithChilds group;
    TCameraScenegraphDrawCommand camera{QMatrix4x4()};
    TOpacityScenegraphDrawCommand opacity(0.5f);
    TSpriteScenegraphDrawCommand a(probe(), QRect(0, 0, 32, 32));
    TSpriteScenegraphDrawCommand b(probe(), QRect(0, 0, 32, 32));
    TColoredRectangleScenegraphDrawCommand rectangle(Qt::red, QRect(1, 2, 3, 4));
    const TSpritesheetAppearanceInstanceSpriteInfo info(nullptr, QRect(0, 0, 64, 32));
    TAppearanceInstanceSpriteScenegraphDrawCommand fromInfo(info, 5, 6);
    TAppearanceInstanceSpriteScenegraphDrawCommand moved{TSpriteScenegraphDrawCommand(b)};

    // Listed in the order of construction, since position i must carry id first + i: the group has
    // first, the last entry first + 6. The moved command is left out and checked by itself as
    // first + 7.
    const std::vector<const IScenegraphDrawCommand*> built = {&group, &camera, &opacity, &a, &b, &rectangle, &fromInfo};
    for (std::size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(built[i]->getID(), static_cast<int>(first + i)) << i;
    // The move form takes a new id; its temporary copy kept b's.
    EXPECT_EQ(moved.getID(), static_cast<int>(first + built.size()));
    // Consecutive sprites of the same identifier and rectangle differ.
    EXPECT_FALSE(a.equals(b));
    EXPECT_FALSE(group.isIncomplete());
}

TEST(ScenegraphDrawCommand, EqualityRules)
{
    TSpriteScenegraphDrawCommand spriteCommand(probe(), QRect(0, 0, 32, 32));
    // The clone keeps the id, which is what makes it equal to its source below.
    const auto pCopy = spriteCommand.clone();
    TColoredRectangleScenegraphDrawCommand rectangle(Qt::red, QRectF(0, 0, 1, 1));

    // Leaves: same type and id, whatever else differs.
    TSpriteScenegraphDrawCommand copy(spriteCommand);
    // Only the copy is highlighted, so the two now differ in a field that equality must ignore.
    copy.setHighlightKind(TSpriteScenegraphDrawCommand::HighlightRed);
    EXPECT_TRUE(spriteCommand.equals(copy));
    EXPECT_TRUE(spriteCommand.equals(*pCopy));
    EXPECT_FALSE(rectangle.equals(spriteCommand));
    // Same id, other type: not equal either way round.
    const TRectangleWithID sameID(spriteCommand.getID());
    // Both directions are asked because each call runs the rule of the object on its left, and
    // both have to look at the type as well as the id.
    EXPECT_FALSE(spriteCommand.equals(sameID));
    EXPECT_FALSE(sameID.equals(spriteCommand));

    // Groups: type, child count and children; the own id is not compared.
    TScenegraphDrawCommandWithChilds emptyA;
    TScenegraphDrawCommandWithChilds emptyB;
    EXPECT_FALSE(emptyA.hasChildren());
    EXPECT_TRUE(emptyA.equals(emptyB));
    // Both groups are childless, so the type alone makes them unequal.
    EXPECT_FALSE(emptyA.equals(TOpacityScenegraphDrawCommand(1.0f)));

    QMatrix4x4 moved;
    moved.translate(10, 20);
    // This camera has the identity transform and the next one is moved by 10 and 20. Both hold
    // clones of one sprite, so their children share an id.
    const auto cameraA = groupOf(std::make_unique<TCameraScenegraphDrawCommand>(QMatrix4x4()), spriteCommand.clone());
    const auto cameraB = groupOf(std::make_unique<TCameraScenegraphDrawCommand>(moved), spriteCommand.clone());
    const auto cameraLonger =
        groupOf(std::make_unique<TCameraScenegraphDrawCommand>(moved), spriteCommand.clone(), sprite());
    const auto cameraOther = groupOf(std::make_unique<TCameraScenegraphDrawCommand>(moved), sprite());
    EXPECT_TRUE(cameraA->hasChildren());
    // Equal although transform and id differ: a caller that needs to notice a moved camera has to
    // compare the transforms itself.
    EXPECT_TRUE(cameraA->equals(*cameraB));
    // One child against two; the first child alone would match.
    EXPECT_FALSE(cameraA->equals(*cameraLonger));
    // The child here is a new sprite with the same identifier and rectangle but another id, so the
    // groups differ through their children.
    EXPECT_FALSE(cameraA->equals(*cameraOther));
}

TEST(ScenegraphDrawCommand, CloneIsDeepAndKeepsIdsAndFields)
{
    QMatrix4x4 transform;
    transform.scale(2.0f);
    // The top group holds a camera with a sprite and an opacity group with a rectangle, so the
    // copy has to go down two levels and through each kind of command.
    auto pTree = groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>(),
                         groupOf(std::make_unique<TCameraScenegraphDrawCommand>(transform), sprite()),
                         groupOf(std::make_unique<TOpacityScenegraphDrawCommand>(0.25f),
                                 TScenegraphDrawCommandPointer(
                                     new TColoredRectangleScenegraphDrawCommand(Qt::blue, QRect(1, 2, 3, 4)))));
    // Set to true because a new group starts as false, and a clone that lost the flag would
    // otherwise go unnoticed.
    static_cast<TScenegraphDrawCommandBase*>(pTree.get())->setIncomplete(true);

    const auto pClone = pTree->clone();
    // Stops the test on failure, since equality also vouches for the types and child counts on
    // which the unchecked casts below depend.
    ASSERT_TRUE(pClone->equals(*pTree));
    EXPECT_EQ(pClone->getID(), pTree->getID());
    EXPECT_TRUE(pClone->isIncomplete());
    const auto& children = static_cast<const TScenegraphDrawCommandWithChilds&>(*pClone).getChildren();
    ASSERT_EQ(children.size(), 2u);
    const auto& camera = static_cast<const TCameraScenegraphDrawCommand&>(*children[0]);
    // Group equality does not look at the transform, so it is compared by itself, as are the
    // opacity, colour and rectangle below.
    EXPECT_EQ(camera.getTransform(), transform);
    const auto& original = static_cast<const TScenegraphDrawCommandWithChilds&>(*pTree).getChildren();
    // Different addresses show that the nested sprite was copied and is not shared with the
    // original tree.
    EXPECT_NE(camera.getChildren()[0].get(),
              static_cast<const TCameraScenegraphDrawCommand&>(*original[0]).getChildren()[0].get());
    const auto& opacity = static_cast<const TOpacityScenegraphDrawCommand&>(*children[1]);
    EXPECT_FLOAT_EQ(opacity.getOpacity(), 0.25f);
    const auto& rectangle = static_cast<const TColoredRectangleScenegraphDrawCommand&>(*opacity.getChildren()[0]);
    EXPECT_EQ(rectangle.getColor(), QColor(Qt::blue));
    EXPECT_EQ(rectangle.getRect(), QRectF(1, 2, 3, 4));
}

TEST(ScenegraphDrawCommand, AppearanceInstanceSpriteFormsAndClone)
{
    const TSpritesheetAppearanceInstanceSpriteInfo info(nullptr, QRect(10, 20, 64, 32));
    TAppearanceInstanceSpriteScenegraphDrawCommand command(info, 100, 200);
    command.setHighlightKind(TSpriteScenegraphDrawCommand::HighlightYellow);
    command.setSmooth(true);
    EXPECT_EQ(command.getType(), IScenegraphDrawCommand::TypeSprite);
    // The position comes from the two arguments and the size from the info's rectangle; its own
    // offset of 10 and 20 is not used.
    EXPECT_EQ(command.getTargetRect(), QRect(100, 200, 64, 32));

    // A clone is a plain sprite command with every field and the same id.
    const auto pClone = command.clone();
    const auto* pSprite = dynamic_cast<const TSpriteScenegraphDrawCommand*>(pClone.get());
    ASSERT_NE(pSprite, nullptr);
    // The derived type is lost in the clone, so code that receives one must not cast it back.
    EXPECT_EQ(dynamic_cast<const TAppearanceInstanceSpriteScenegraphDrawCommand*>(pClone.get()), nullptr);
    EXPECT_TRUE(pClone->equals(command));
    EXPECT_TRUE(isEqualSpriteIdentifier(pSprite->getSpriteIdentifier(), info));
    EXPECT_EQ(pSprite->getHighlightKind(), TSpriteScenegraphDrawCommand::HighlightYellow);
    EXPECT_TRUE(pSprite->isSmooth());

    // The move form keeps identifier and rectangle, not highlight or smoothing.
    TAppearanceInstanceSpriteScenegraphDrawCommand moved{TSpriteScenegraphDrawCommand(*pSprite)};
    // The temporary has the id of the original command, so this shows that the new command did not
    // take it over.
    EXPECT_NE(moved.getID(), command.getID());
    EXPECT_EQ(moved.getTargetRect(), QRect(100, 200, 64, 32));
    EXPECT_TRUE(isEqualSpriteIdentifier(moved.getSpriteIdentifier(), info));
    EXPECT_EQ(moved.getHighlightKind(), TSpriteScenegraphDrawCommand::HighlightNone);
    EXPECT_FALSE(moved.isSmooth());
}

TEST(ScenegraphDrawCommand, DestroyingTheTopGroupFreesEveryIdentifier)
{
    // The counts below are relative to this value, so the test does not depend on what else is
    // alive.
    const int before = g_LiveIdentifiers;
    {
        const TCountedIdentifier identifier;
        auto pTree = groupOf(std::make_unique<TScenegraphDrawCommandWithChilds>());
        // Points into the tree that pTree owns, so it may be used only until the reset below.
        auto* pTop = static_cast<TScenegraphDrawCommandWithChilds*>(pTree.get());
        auto pInner = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
        for (int i = 0; i < 3; ++i)
            pInner->addChild(std::make_unique<TSpriteScenegraphDrawCommand>(identifier, QRect()));
        // The inner group is filled first, because the move leaves pInner empty.
        pTop->addChild(std::move(pInner));
        pTop->addChild(std::make_unique<TSpriteScenegraphDrawCommand>(identifier, QRect()));
        auto pClone = pTree->clone();
        // One local identifier, four in the tree (three inside the opacity group, one directly
        // under the top) and four in the clone: nine above the start.
        EXPECT_EQ(g_LiveIdentifiers, before + 1 + 4 + 4);
        pTree.reset();
        // Destroying the original leaves the clone's four identifiers alive, so the two trees
        // share nothing.
        EXPECT_EQ(g_LiveIdentifiers, before + 1 + 4);
    }
    // The end of the block destroyed the clone and the local identifier.
    EXPECT_EQ(g_LiveIdentifiers, before);
}

TEST(ScenegraphDrawCommand, HighlightColours)
{
    EXPECT_EQ(TSpriteScenegraphDrawCommand::highlightColor(1), QColor(0xFF, 0xE1, 0x37));
    EXPECT_EQ(TSpriteScenegraphDrawCommand::highlightColor(2), QColor(0xFF, 0, 0));
    EXPECT_EQ(TSpriteScenegraphDrawCommand::highlightColor(3), QColor(0, 0xFF, 0));
    // Zero gives an invalid colour and not black, so isValid tells whether there is a colour to
    // draw.
    EXPECT_FALSE(TSpriteScenegraphDrawCommand::highlightColor(0).isValid());
}
