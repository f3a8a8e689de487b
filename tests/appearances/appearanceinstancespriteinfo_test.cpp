/*
 * Checks the sprite infos as cache keys, their clones, their behaviour without a sprite record,
 * and the draw offset of an instance. Small helpers build infos from bare ids, so each test can
 * vary one property and see whether isEqualSpriteIdentifier and hashSpriteIdentifier react to it.
 * Properties outside the key, such as the drawn rectangle, must change neither result. The draw
 * offset test stands apart and uses an info merely as a constructor argument.
 */
#include "appearances/appearanceinstancedrawinfo.h"
#include "appearances/appearanceinstancespriteinfo.h"

#include <gtest/gtest.h>

namespace orvan::appearances {
namespace {

using sprites::hashSpriteIdentifier;
using sprites::isEqualSpriteIdentifier;

// The rectangle's size becomes the sprite size that the infos report.
sprites::TSpriteFromSpritesheetInfoPointer sprite(std::uint32_t id, int width = 32, int height = 32)
{
    return std::make_shared<const sprites::TSpriteFromSpritesheetInfo>(id, QStringLiteral("sheet"),
                                                                       QRect(0, 0, width, height), false);
}

// rect is the part to draw and is independent of the record's own rectangle, which stays at 32 x
// 32.
std::shared_ptr<TSpritesheetAppearanceInstanceSpriteInfo> sheetInfo(std::uint32_t id, QRect rect = QRect(0, 0, 32, 32))
{
    return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(id), rect);
}

const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255), Detail(10, 20, 30);

// The base is 64 x 64 and the mask 32 x 32, so a reported size shows which of the two it came
// from. The colour hash is passed on as given and is not derived from the colours here.
std::shared_ptr<TMaskedAppearanceInstanceSpriteInfo> masked(std::uint32_t base, std::uint32_t mask,
                                                            std::uint32_t colorHash, QColor head = Red)
{
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(base, 64, 64), sprite(mask), head, Green, Blue,
                                                                 Detail, colorHash, QRect(0, 0, 64, 64));
}

// Hash values below come from an independent script of the 32-bit
// combination.
TEST(SpriteInfo, EqualityAndHashAsCacheKeys)
{
    // Equal keys must also hash alike, or a lookup by hash would miss the stored entry. That is
    // why both infos are checked against the same hash value.
    const auto a = sheetInfo(1000, QRect(0, 0, 32, 32));
    const auto b = sheetInfo(1000, QRect(4, 4, 8, 8));
    EXPECT_TRUE(isEqualSpriteIdentifier(*a, *b)) << "the drawn rectangle is no part of the key";
    EXPECT_EQ(hashSpriteIdentifier(*a), 0x35dbf244u);
    EXPECT_EQ(hashSpriteIdentifier(*b), 0x35dbf244u);
    EXPECT_FALSE(isEqualSpriteIdentifier(*a, *sheetInfo(1001)));
    EXPECT_EQ(a->spriteId(), 1000u);
    EXPECT_EQ(b->sourceRect(), QRect(4, 4, 8, 8));

    const std::uint32_t colorHash = TMaskedAppearanceInstanceSpriteInfo::colorHashOf(Red, Green, Blue, Detail);
    EXPECT_EQ(colorHash, 0x7af673u);
    EXPECT_EQ(masked(1000, 1001, colorHash)->hash(), 0x8018363au);
    EXPECT_TRUE(isEqualSpriteIdentifier(*masked(1000, 1001, colorHash), *masked(1000, 1001, 12345)))
        << "equality compares the colours, not the creator's colour hash";
    // Each of the four colours is part of the key: head, torso, legs, detail.
    const QColor colours[4] = {Red, Green, Blue, Detail};
    // Each round replaces one colour with (1, 2, 3), which is none of the four originals. Both
    // infos carry the same colour hash, so the difference can be found only by comparing the
    // colours themselves. same is the control: it differs from the masked info in its rectangle
    // alone.
    for (int changed = 0; changed < 4; ++changed) {
        QColor other[4] = {Red, Green, Blue, Detail};
        other[changed] = QColor(1, 2, 3);
        const TMaskedAppearanceInstanceSpriteInfo same(sprite(1000, 64, 64), sprite(1001), colours[0], colours[1],
                                                       colours[2], colours[3], colorHash, QRect());
        const TMaskedAppearanceInstanceSpriteInfo differing(sprite(1000, 64, 64), sprite(1001), other[0], other[1],
                                                            other[2], other[3], colorHash, QRect());
        EXPECT_TRUE(isEqualSpriteIdentifier(*masked(1000, 1001, colorHash), same));
        EXPECT_FALSE(isEqualSpriteIdentifier(*masked(1000, 1001, colorHash), differing)) << changed;
    }
    // The mask's id is part of the key as well as the base's.
    EXPECT_FALSE(isEqualSpriteIdentifier(*masked(1000, 1001, colorHash), *masked(1000, 1002, colorHash)));
    // The size is the base's 64 x 64, not the mask's 32 x 32.
    EXPECT_EQ(masked(1000, 1001, colorHash)->spriteSize(), QSize(64, 64));

    const TLayeredAppearanceInstanceSpriteInfo layered({sheetInfo(1000), sheetInfo(1001)}, QRect(0, 0, 32, 32));
    EXPECT_EQ(layered.hash(), 0xf65f4362u);
    EXPECT_EQ(layered.spriteSize(), QSize(32, 32));
    // Neither the layers' rectangles nor the outer one count towards equality.
    EXPECT_TRUE(isEqualSpriteIdentifier(
        layered, TLayeredAppearanceInstanceSpriteInfo({sheetInfo(1000, QRect(1, 1, 1, 1)), sheetInfo(1001)}, QRect())));
    // A shorter list that matches the first layer is still a different key.
    EXPECT_FALSE(isEqualSpriteIdentifier(layered, TLayeredAppearanceInstanceSpriteInfo({sheetInfo(1000)}, QRect())));
    // A layer of another class with an equal own hash is not equal.
    EXPECT_FALSE(isEqualSpriteIdentifier(
        TLayeredAppearanceInstanceSpriteInfo({std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(3)}, QRect()),
        TLayeredAppearanceInstanceSpriteInfo({sheetInfo(3)}, QRect())));
    const TLayeredAppearanceInstanceSpriteInfo noLayers({}, QRect());
    EXPECT_EQ(noLayers.hash(), 0u);
    // This is a real size of 0 x 0; a default QSize would be -1 x -1 and compare unequal.
    EXPECT_EQ(noLayers.spriteSize(), QSize(0, 0));

    // The key is the list of colours, so a list holding just the first of them is unequal. There
    // is no sprite to take a rectangle from, yet the source rectangle is 32 x 32.
    const TCreatureMarkAppearanceInstanceSpriteInfo mark({Red, Blue});
    EXPECT_EQ(mark.hash(), 0x7cb29699u);
    EXPECT_TRUE(isEqualSpriteIdentifier(mark, TCreatureMarkAppearanceInstanceSpriteInfo({Red, Blue})));
    EXPECT_FALSE(isEqualSpriteIdentifier(mark, TCreatureMarkAppearanceInstanceSpriteInfo({Red})));
    EXPECT_EQ(mark.colors(), (std::vector<QColor>{Red, Blue}));
    EXPECT_EQ(mark.sourceRect(), QRect(0, 0, 32, 32));

    const TWorldmapHighlightBaseplateSpriteInfo plate(3);
    EXPECT_EQ(hashSpriteIdentifier(plate), 0x1591a462u);
    EXPECT_FALSE(isEqualSpriteIdentifier(plate, TWorldmapHighlightBaseplateSpriteInfo(4)));
    EXPECT_FALSE(isEqualSpriteIdentifier(plate, *sheetInfo(3))) << "another class";

    const TDummyAppearanceInstanceSpriteInfo dummy;
    EXPECT_TRUE(isEqualSpriteIdentifier(dummy, TDummyAppearanceInstanceSpriteInfo()));
    EXPECT_EQ(dummy.hash(), 0u);
    EXPECT_TRUE(dummy.sourceRect().isNull());
    // QRect keeps its corners inclusively: the width is -1 - 0 + 1 = 0, which is what makes the
    // rectangle null.
    EXPECT_EQ(dummy.sourceRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
}

TEST(SpriteInfo, KindsAndClones)
{
    const std::vector<std::shared_ptr<IAppearanceInstanceSpriteInfo>> infos{
        sheetInfo(1000),
        masked(1000, 1001, 7),
        std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
            std::vector<TAppearanceInstanceSpriteInfoPointer>{sheetInfo(1)}, QRect()),
        std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Red}),
        std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(2),
        std::make_shared<TDummyAppearanceInstanceSpriteInfo>(),
    };
    // The expected kinds follow the order of infos. They skip 4 and 6, so the index cannot stand
    // in for the kind.
    const std::int32_t kinds[] = {0, 1, 2, 3, 5, 7};
    for (std::size_t i = 0; i < infos.size(); ++i) {
        // kind is the same for every sprite info; spriteInfoKind is what tells the classes apart.
        EXPECT_EQ(infos[i]->kind(), 2);
        EXPECT_EQ(infos[i]->spriteInfoKind(), kinds[i]);
        const auto pClone = infos[i]->clone();
        EXPECT_TRUE(isEqualSpriteIdentifier(*infos[i], *pClone)) << i;
        EXPECT_EQ(hashSpriteIdentifier(*infos[i]), hashSpriteIdentifier(*pClone)) << i;
        // Goes through each pair in both orders, so equality has to reject a foreign class from
        // either side.
        for (std::size_t j = 0; j < infos.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(isEqualSpriteIdentifier(*infos[i], *infos[j])) << i << " / " << j;
            }
        }
    }
}

TEST(SpriteInfo, WithoutASpriteRecord)
{
    // A pattern position outside the layout gives an info without a record.
    const TSpritesheetAppearanceInstanceSpriteInfo empty(nullptr, QRect(0, 0, 32, 32));
    // A null record reads as id 0, hash 0 and size 0 x 0 instead of being dereferenced.
    EXPECT_EQ(empty.spriteId(), 0u);
    EXPECT_EQ(empty.hash(), 0u);
    EXPECT_EQ(empty.spriteSize(), QSize(0, 0));
    // It counts as sprite id 0.
    EXPECT_TRUE(isEqualSpriteIdentifier(empty, TSpritesheetAppearanceInstanceSpriteInfo(nullptr, QRect())));
    EXPECT_TRUE(isEqualSpriteIdentifier(empty, *sheetInfo(0)));
    EXPECT_FALSE(isEqualSpriteIdentifier(empty, *sheetInfo(1)));
    const TMaskedAppearanceInstanceSpriteInfo maskedEmpty(nullptr, nullptr, Red, Green, Blue, Detail, 0, QRect());
    EXPECT_EQ(maskedEmpty.spriteSize(), QSize(0, 0));
    // Both null sprites count as id 0. The infos are equal although one reports 0 x 0 and the
    // other 64 x 64, so the size is not part of the key.
    EXPECT_EQ(maskedEmpty.hash(), masked(0, 0, 0)->hash());
    EXPECT_TRUE(isEqualSpriteIdentifier(maskedEmpty, *masked(0, 0, 0)));
    EXPECT_FALSE(isEqualSpriteIdentifier(maskedEmpty, *masked(0, 1, 0)));
}

TEST(DrawInfo, ElevationMovesTheSpriteUpAndLeft)
{
    // The numbers work out as x = 32 - 2 - 8 = 22 and y = 0 - 3 - 8 = -11, with z staying 1. The
    // elevation of 8 is taken off both axes, and the field coordinate comes back unchanged.
    const TAppearanceInstanceDrawInfo info(nullptr, sheetInfo(1), worldmap::TWorldMapCoordinate(100, 200, 7),
                                           worldmap::TWorldMapSubfieldExtent(2, 3, 8),
                                           worldmap::TWorldMapSubfieldExtent(32, 0, 1), 0, 1);
    const auto [field, offset] = info.getDrawOffset();
    EXPECT_EQ(field, worldmap::TWorldMapCoordinate(100, 200, 7));
    EXPECT_EQ(offset, worldmap::TWorldMapSubfieldExtent(22, -11, 1));
}

} // namespace
} // namespace orvan::appearances
