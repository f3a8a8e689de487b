// Sprite identifiers and sprites: the hash combination against vectors
// computed apart (hashcombine_vectors.py), equality and hashing of every
// identifier class, identifiers as hash-table keys, sprite sizes and cuts.
#include "sprites/sprite.h"
#include "sprites/spriteidentifier.h"

#include <gtest/gtest.h>

#include <unordered_map>

using namespace orvan::sprites;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

// Checks identifiers mostly through their common interface: small factories build each class
// behind a unique_ptr, and the tests hash, compare and clone the results and use them as
// hash-table keys. Equality and hashing have to agree, because the table finds a key by its hash
// first and confirms it by equality. The fixed hash values pin the exact mixing, so a change in
// the order or choice of hashed fields shows up here. The sprite tests at the end need no
// identifiers; they check sizes, defaults and the pixels cut from a sheet.
std::unique_ptr<ISpriteIdentifier> sheetID(const char* name, float scale = 1.0f)
{
    return std::make_unique<TAssetSpritesheetIdentifier>(QString::fromLatin1(name), scale);
}

std::unique_ptr<ISpriteIdentifier> tileID(int x, int y, int z, int imageKind, float scale = 0.03125f)
{
    return std::make_unique<TMinimapTileSpritesheetIdentifier>(TWorldMapCoordinate(x, y, z), imageKind, scale);
}

std::unique_ptr<ISpriteIdentifier> resourceID(const char* name, QRect rect)
{
    return std::make_unique<TImageResourceSpriteIdentifier>(QString::fromLatin1(name), rect);
}

// Takes over the inner identifier, so each call needs a freshly built one.
std::unique_ptr<ISpriteIdentifier> wrapped(std::unique_ptr<ISpriteIdentifier> inner, int effect, QColor colour)
{
    return std::make_unique<TEffectWrapperSpritesheetIdentifier>(std::move(inner), effect, colour);
}

} // namespace

TEST(HashCombine, MatchesVectorsComputedApart)
{
    struct TVector
    {
        std::uint32_t seed, value, expected;
    };
    // Printed by hashcombine_vectors.py.
    const TVector vectors[] = {
        {0x00000000u, 0x00000000u, 0x64625032u}, {0x00000000u, 0x00000001u, 0x5e2d1772u},
        {0x00000001u, 0x00000000u, 0x5e2d1772u}, {0x00000000u, 0xffffffffu, 0xeb721c8au},
        {0xffffffffu, 0xffffffffu, 0xcf14a5f6u}, {0x61c88647u, 0x00000000u, 0x00000000u},
        {0x12345678u, 0x9abcdef0u, 0xa8116243u}, {0xdeadbeefu, 0x0000002au, 0xf89abdd2u},
    };
    // The vectors are unsigned 32-bit values, and the ones near the top of the range pin the
    // wrap-around.
    for (const TVector& v : vectors)
        EXPECT_EQ(hashCombine(v.seed, v.value), v.expected) << std::hex << v.seed << " " << v.value;
    // Chained as for an identifier with several fields: each result is the seed of the next step.
    EXPECT_EQ(hashCombine(hashCombine(hashCombine(0, 1), 2), 3), 0x127df55eu);
    static_assert(hashCombine(0, 0) == 0x64625032u, "usable in constant expressions");
}

TEST(SpriteIdentifier, MinimapTileHashMixesSignedCoordinatesScaleBitsAndImageKind)
{
    const auto pTile = tileID(100000, -3, 7, 1);
    // The negative y pins how a signed coordinate is turned into unsigned bits. The image kind
    // shows only in the second value: hash() and hashSpriteIdentifier() are expected to differ for
    // the same tile.
    EXPECT_EQ(pTile->hash(), 0xd1f811b6u);
    EXPECT_EQ(hashSpriteIdentifier(*pTile), 0xa762ca9du);
    // Wrapped, the tile enters through its identifier hash (with its kind),
    // not its own hash.
    const auto pWrapper = wrapped(tileID(100000, -3, 7, 1), 1, QColor(0, 0, 255));
    EXPECT_EQ(pWrapper->hash(), 0x5574e3cau);
    EXPECT_EQ(hashSpriteIdentifier(*pWrapper), 0x3f2d0256u);
    // −0.0 and 0.0 are equal and hash alike.
    EXPECT_TRUE(isEqualSpriteIdentifier(*tileID(1, 2, 7, 0, -0.0f), *tileID(1, 2, 7, 0, 0.0f)));
    // The two zeros differ in their sign bit, so hashing the raw bits unchanged would give equal
    // keys different hashes and a lookup could miss.
    EXPECT_EQ(hashSpriteIdentifier(*tileID(1, 2, 7, 0, -0.0f)), hashSpriteIdentifier(*tileID(1, 2, 7, 0, 0.0f)));
}

TEST(SpriteIdentifier, EqualityAndHashOfEveryClass)
{
    struct TCase
    {
        const char* why;
        std::unique_ptr<ISpriteIdentifier> a;
        std::unique_ptr<ISpriteIdentifier> b;
        bool equal;
    };
    // Filled by push_back because TCase holds unique_ptrs and can only be moved; an initializer
    // list would have to copy its elements.
    std::vector<TCase> cases;
    // Scales 0.03125 and 1.0 must compare equal, so the scale has to stay out of the hash as well.
    // For tiles the opposite holds, as a case below shows.
    cases.push_back(
        {"sheet: the scale is not part of the identity", sheetID("a.bmp", 0.03125f), sheetID("a.bmp"), true});
    cases.push_back({"sheet: another file", sheetID("a.bmp"), sheetID("b.bmp"), false});
    cases.push_back({"tile: same tile and image", tileID(5, 6, 7, 0), tileID(5, 6, 7, 0), true});
    cases.push_back({"tile: image kind differs", tileID(5, 6, 7, 0), tileID(5, 6, 7, 1), false});
    cases.push_back({"tile: floor differs", tileID(5, 6, 7, 0), tileID(5, 6, 8, 0), false});
    cases.push_back({"tile: scale differs", tileID(5, 6, 7, 0, 1.0f), tileID(5, 6, 7, 0, 0.5f), false});
    cases.push_back({"resource: same name and rectangle", resourceID(":/a.png", QRect(0, 0, 32, 32)),
                     resourceID(":/a.png", QRect(0, 0, 32, 32)), true});
    cases.push_back({"resource: rectangle differs", resourceID(":/a.png", QRect(0, 0, 32, 32)),
                     resourceID(":/a.png", QRect(0, 0, 32, 31)), false});
    cases.push_back({"resource and sheet of one name are different classes", resourceID("a.bmp", QRect()),
                     sheetID("a.bmp"), false});
    // The inner scales are 1.0 and 0.5, yet the wrappers are equal: the inner identifiers are
    // compared by the sheet's own rule.
    cases.push_back({"wrapper: same inner, effect and colour", wrapped(sheetID("a.bmp"), 0, Qt::red),
                     wrapped(sheetID("a.bmp", 0.5f), 0, Qt::red), true});
    cases.push_back({"wrapper: inner of another kind", wrapped(sheetID("a.bmp"), 0, Qt::red),
                     wrapped(tileID(1, 1, 7, 0), 0, Qt::red), false});
    cases.push_back({"wrapper: effect differs", wrapped(sheetID("a.bmp"), 0, Qt::red),
                     wrapped(sheetID("a.bmp"), 1, Qt::red), false});
    // Qt::red has alpha 255, so only the alpha of 128 tells these colours apart.
    cases.push_back({"wrapper: colour differs", wrapped(sheetID("a.bmp"), 0, Qt::red),
                     wrapped(sheetID("a.bmp"), 0, QColor(255, 0, 0, 128)), false});
    cases.push_back({"wrapper and its inner", wrapped(sheetID("a.bmp"), 0, Qt::red), sheetID("a.bmp"), false});

    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(isEqualSpriteIdentifier(*c.a, *c.b), c.equal);
        // Asked both ways round, since a comparison that checks the class of one side only could
        // give different answers.
        EXPECT_EQ(isEqualSpriteIdentifier(*c.b, *c.a), c.equal);
        // Unequal identifiers may share a hash in general; for these fixed inputs differing hashes
        // are demanded, to show that the differing field reaches the hash.
        if (c.equal)
            EXPECT_EQ(hashSpriteIdentifier(*c.a), hashSpriteIdentifier(*c.b));
        else
            EXPECT_NE(hashSpriteIdentifier(*c.a), hashSpriteIdentifier(*c.b));
        // A clone is equal to its original and hashes alike.
        const auto pClone = c.a->clone();
        EXPECT_TRUE(isEqualSpriteIdentifier(*pClone, *c.a));
        EXPECT_EQ(hashSpriteIdentifier(*pClone), hashSpriteIdentifier(*c.a));
    }
}

TEST(SpriteIdentifier, WrapperCloneOwnsItsOwnInnerIdentifier)
{
    auto pWrapper = std::make_unique<TEffectWrapperSpritesheetIdentifier>(sheetID("a.bmp"), 1, Qt::blue);
    const auto pClone = pWrapper->clone();
    // The original goes before the clone is used, so a clone that merely pointed to the original's
    // inner identifier would now read freed memory.
    pWrapper.reset();
    EXPECT_TRUE(isEqualSpriteIdentifier(*pClone, *wrapped(sheetID("a.bmp"), 1, Qt::blue)));
}

TEST(SpriteIdentifier, KeysAHashTable)
{
    // The two functors work on the identifiers behind the pointers. With the default ones the key
    // would be the address, and the freshly built keys below would never be found.
    std::unordered_map<std::unique_ptr<ISpriteIdentifier>, int, TSpriteIdentifierHash, TSpriteIdentifierEqual> table;
    table.emplace(sheetID("a.bmp"), 1);
    table.emplace(tileID(1, 2, 7, 0), 2);
    table.emplace(tileID(1, 2, 7, 1), 3);
    table.emplace(wrapped(sheetID("a.bmp"), 0, Qt::red), 4);
    // Equal to the first key despite its scale, so nothing is inserted and the stored value stays
    // 1.
    EXPECT_FALSE(table.emplace(sheetID("a.bmp", 0.03125f), 5).second);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table.at(sheetID("a.bmp")), 1);
    EXPECT_EQ(table.at(tileID(1, 2, 7, 1)), 3);
    EXPECT_EQ(table.at(wrapped(sheetID("a.bmp", 2.0f), 0, Qt::red)), 4);
    // The tile is a key by itself, but wrapping it makes another identity.
    EXPECT_EQ(table.count(wrapped(tileID(1, 2, 7, 0), 0, Qt::red)), 0u);
}

TEST(Sprite, SizesOfSpriteTypes)
{
    // Types outside 0 to 3 give a size of zero by zero, which is not the same as a default QSize
    // of -1 by -1.
    const std::pair<int, QSize> table[] = {{0, QSize(32, 32)}, {1, QSize(32, 64)}, {2, QSize(64, 32)},
                                           {3, QSize(64, 64)}, {4, QSize(0, 0)},   {-1, QSize(0, 0)}};
    for (const auto& [type, size] : table)
        EXPECT_EQ(spriteSizeOfSpriteType(type), size) << type;
}

TEST(Sprite, SingleSpriteKeepsImageAndScale)
{
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::green);
    const TSingleSprite sprite(image, 0.03125f);
    // 0.03125 is 1/32, exact in binary, so the float can be compared with a double without a
    // tolerance.
    EXPECT_EQ(sprite.scale(), 0.03125);
    EXPECT_EQ(sprite.size(), QSize(20, 10));
    EXPECT_EQ(sprite.image(), image);
    EXPECT_TRUE(sprite.m_MayUseAtlas);
    EXPECT_FALSE(sprite.m_TrimToOpaquePixels);
    EXPECT_FALSE(sprite.m_DoNotCacheTexture);
    EXPECT_EQ(TSingleSprite(image).scale(), 1.0);
}

TEST(Sprite, CutsItsRectangleOutOfTheSheet)
{
    // Every pixel of the sheet names its own place.
    auto pSheet = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
    // Red and green hold the low eight bits of x and y, blue the bits above them: (300, 260)
    // becomes red 44, green 4, blue 1 + 16 = 17. Full alpha keeps premultiplication from altering
    // these values.
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x)
            pSheet->setPixel(x, y, qRgba(x & 0xff, y & 0xff, (x >> 8) | ((y >> 8) << 4), 0xff));

    // A QRect made from two points includes both corners, so 64 to 95 is 32 pixels wide.
    const QRect rect(QPoint(64, 32), QPoint(95, 63));
    const TSpriteInSpritesheet sprite(pSheet, rect);
    EXPECT_EQ(sprite.size(), QSize(32, 32));
    EXPECT_EQ(sprite.scale(), 1.0);
    EXPECT_EQ(sprite.image(), pSheet->copy(rect));
    EXPECT_EQ(sprite.image().format(), QImage::Format_ARGB32_Premultiplied);

    const TSpriteInSpritesheet opaque(pSheet, rect, 1.0, true);
    EXPECT_EQ(opaque.image().format(), QImage::Format_RGB32);
    // Pixel (5, 7) of the cut lies at (64 + 5, 32 + 7) = (69, 39) in the sheet.
    EXPECT_EQ(opaque.image().pixel(5, 7), pSheet->pixel(69, 39));

    // The sprite keeps the sheet alive; parts past the sheet's edge are
    // transparent.
    const TSpriteInSpritesheet edge(pSheet, QRect(368, 368, 32, 32));
    pSheet.reset();
    const QImage cut = edge.image();
    EXPECT_EQ(cut.size(), QSize(32, 32));
    // The cut starts at 368 in a sheet of 384, so 16 columns and rows are covered: 15 is the last
    // index inside, 16 the first beyond the right or bottom edge.
    EXPECT_EQ(qAlpha(cut.pixel(15, 15)), 0xff);
    EXPECT_EQ(cut.pixel(16, 0), 0u);
    EXPECT_EQ(cut.pixel(0, 16), 0u);
}
