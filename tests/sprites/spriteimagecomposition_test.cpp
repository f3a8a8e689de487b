// Computed sprite images against images computed here: outfit masks (an
// almost opaque yellow is no mask colour), the multiplication, layers of two
// sizes, creature marks, base plates of the client's resource strip, the
// tint of a half-transparent pixel and the silhouette.
#include "sprites/spriteimagecomposition.h"
#include "support/graphicsresources.h"

#include <gtest/gtest.h>

using namespace orvan::sprites;

namespace {

// QImage leaves new pixels uninitialised, so every test image starts from a fill. The value is
// written raw into premultiplied storage: a half-transparent colour must go through qPremultiply
// first, as no channel may exceed alpha.
QImage filled(int width, int height, QRgb premultiplied)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(premultiplied);
    return image;
}

// Four different opaque colours, so a mask colour sent to the wrong outfit part changes the
// result.
const QColor Head(200, 10, 20), Torso(30, 180, 40), Legs(50, 60, 170), Detail(90, 90, 90);

// Whether the pixel lies on the 2-pixel outline of the square (b, b) of side
// w, as a 2-pixel pen centred on that rectangle paints it.
bool onFrame(int x, int y, int b, int w)
{
    // With b = 1 and w = 30 the outer square spans 0 to 31 and the inner one 2 to 29, which leaves
    // the pixels 0, 1, 30 and 31 on each axis.
    const bool insideOuter = x >= b - 1 && x <= b + w && y >= b - 1 && y <= b + w;
    const bool insideInner = x >= b + 1 && x <= b + w - 2 && y >= b + 1 && y <= b + w - 2;
    return insideOuter && !insideInner;
}

class CompositionTest : public orvan::testsupport::TWithGraphicsResources<>
{
protected:
};

} // namespace

TEST_F(CompositionTest, MaskedSpriteColoursOnlyExactMaskPixels)
{
    // Mask: one pixel of each colour, an alpha-254 yellow, and transparency.
    QImage mask = filled(3, 2, 0);
    mask.setPixel(0, 0, outfitMaskHead);
    mask.setPixel(1, 0, outfitMaskTorso);
    mask.setPixel(2, 0, outfitMaskLegs);
    mask.setPixel(0, 1, outfitMaskDetail);
    // Premultiplied this is (254, 254, 0, 254), one step away from opaque yellow, so a comparison
    // with any tolerance would take it for a mask colour.
    mask.setPixel(1, 1, qPremultiply(qRgba(255, 255, 0, 254)));
    QImage base(3, 2, QImage::Format_ARGB32_Premultiplied);
    // Row by row, index i lies at (i % 3, i / 3). Index 4 meets the alpha-254 yellow and index 5
    // the transparent mask pixel; the latter is half transparent itself, to show that the base's
    // alpha survives.
    const QRgb basePixels[] = {0xff808080, 0xffffffff, 0xff204060, 0xffc0a080, 0xff406080, 0x80402010};
    for (int i = 0; i < 6; ++i)
        base.setPixel(i % 3, i / 3, basePixels[i]);

    const QImage colourised = colouriseOutfitMask(mask, Head, Torso, Legs, Detail);
    EXPECT_EQ(colourised.format(), QImage::Format_ARGB32_Premultiplied);
    // White is the neutral factor of the multiplication below: 255 * b / 255 = b.
    const QRgb expectedColours[] = {Head.rgb(), Torso.rgb(), Legs.rgb(), Detail.rgb(), 0xffffffff, 0xffffffff};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(colourised.pixel(i % 3, i / 3), expectedColours[i]) << i;

    const auto pSprite = composeMaskedSprite(TSingleSprite(base), TSingleSprite(mask), Head, Torso, Legs, Detail);
    const QImage result = pSprite->image();
    EXPECT_EQ(pSprite->scale(), 1.0);
    ASSERT_EQ(result.size(), QSize(3, 2));
    for (int i = 0; i < 6; ++i) {
        const QRgb b = basePixels[i], t = expectedColours[i];
        // Integer division cuts the fraction. For pixel 0 the head colour (200, 10, 20) over 0x80
        // grey gives 200 * 128 / 255 = 100, then 5 and 10. Alpha comes from the base alone.
        const QRgb expected =
            qRgba(qRed(t) * qRed(b) / 255, qGreen(t) * qGreen(b) / 255, qBlue(t) * qBlue(b) / 255, qAlpha(b));
        EXPECT_EQ(result.pixel(i % 3, i / 3), expected) << i;
    }
    // White areas (the alpha-254 yellow among them) leave the base unchanged.
    EXPECT_EQ(result.pixel(1, 1), basePixels[4]);
    EXPECT_EQ(result.pixel(2, 1), basePixels[5]);
}

TEST_F(CompositionTest, LayersOfTwoSizesScaleTheUpperOne)
{
    QImage lower = filled(64, 64, 0xff0000ff);
    QImage upper = filled(32, 32, 0);
    upper.setPixel(3, 5, 0xffff0000);
    // The last pixel of the smaller image must reach the last row and column of the larger one.
    upper.setPixel(31, 31, 0xff00ff00);
    const auto pSprite = composeLayeredSprite(TSingleSprite(lower), TSingleSprite(upper));
    const QImage result = pSprite->image();
    ASSERT_EQ(result.size(), QSize(64, 64));
    QImage expected = lower;
    // The scale is 64 / 32 = 2, so (3, 5) becomes the block from (6, 10) to (7, 11). Hard edges
    // are expected: smooth scaling would blend neighbours and fail the exact comparison.
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            expected.setPixel(6 + x, 10 + y, 0xffff0000);
            expected.setPixel(62 + x, 62 + y, 0xff00ff00);
        }
    }
    // QImage's comparison also fails on different formats, so the result is converted first.
    EXPECT_EQ(result.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);

    // A half-transparent upper pixel goes over the lower one.
    const auto pHalf = composeLayeredSprite(TSingleSprite(filled(1, 1, 0xff0000ff)),
                                            TSingleSprite(filled(1, 1, qPremultiply(0x80ff0000))));
    const QRgb half = pHalf->image().pixel(0, 0);
    EXPECT_EQ(qAlpha(half), 0xff);
    // Source-over in premultiplied form: red is 0x80 and the lower blue keeps 255 - 128 = 127. The
    // tolerance of 1 leaves room for rounding.
    EXPECT_NEAR(qRed(half), 0x80, 1);
    EXPECT_NEAR(qBlue(half), 0x7f, 1);
}

TEST_F(CompositionTest, CreatureMarkDrawsNestedFramesFirstColourOutermost)
{
    const QVector<QColor> colours = {Qt::red, Qt::green, Qt::blue};
    const QImage mark = drawCreatureMarkSprite(colours)->image();
    ASSERT_EQ(mark.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            QRgb expected = 0;
            for (int i = 0; i < colours.size(); ++i) {
                // Each step moves the frame inwards by its own thickness: frame 0 covers pixels 0
                // and 1 from the edge, frame 1 pixels 2 and 3, frame 2 pixels 4 and 5. They touch
                // without overlapping, and everything further in stays transparent.
                if (onFrame(x, y, 1 + 2 * i, 30 - 4 * i)) {
                    expected = colours[i].rgb();
                    break;
                }
            }
            ASSERT_EQ(mark.pixel(x, y), expected) << x << "," << y;
        }
    }
    // No colours still give a full-size tile, not a null image.
    const QImage empty = drawCreatureMarkSprite({})->image();
    EXPECT_EQ(empty, filled(32, 32, 0));
    // Past eight colours nothing more fits; the eight frames cover the tile.
    const QImage full = drawCreatureMarkSprite(QVector<QColor>(12, Qt::white))->image();
    EXPECT_EQ(full.pixel(0, 0), 0xffffffffu);
    // The eighth frame has b = 15 and w = 2: its outer square spans 14 to 17 and its inner one is
    // empty, so it fills the centre.
    EXPECT_EQ(full.pixel(15, 15), 0xffffffffu);
}

TEST_F(CompositionTest, BaseplatesAreTilesOfTheStripAndWrapAround)
{
    const QImage strip =
        QImage(QString::fromLatin1(highlightBaseplateResource)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(strip.isNull());
    ASSERT_EQ(strip.height(), 32);
    const int tiles = strip.width() / 32;
    // With a single tile, index 1 would already wrap to tile 0 and the checks below would say
    // nothing.
    ASSERT_GE(tiles, 2);

    const auto pFirst = highlightBaseplateSprite(0);
    EXPECT_EQ(pFirst->image(), strip.copy(0, 0, 32, 32));
    EXPECT_EQ(highlightBaseplateSprite(1)->image(), strip.copy(32, 0, 32, 32));
    // The two tiles must differ, otherwise the wrap-around checks could not tell them apart.
    EXPECT_NE(highlightBaseplateSprite(1)->image(), pFirst->image());
    // An index past the strip wraps around to the same shared sprite.
    EXPECT_EQ(highlightBaseplateSprite(static_cast<std::uint8_t>(tiles)), pFirst);
    EXPECT_EQ(highlightBaseplateSprite(static_cast<std::uint8_t>(tiles + 1))->image(), strip.copy(32, 0, 32, 32));
}

TEST_F(CompositionTest, TintWorksOnStraightChannelsAndStoresPremultiplied)
{
    QImage image = filled(3, 1, 0);
    image.setPixel(0, 0, 0xffffffff);                             // white, opaque
    image.setPixel(1, 0, qPremultiply(qRgba(200, 100, 50, 128))); // half transparent
    // (2, 0) stays fully transparent.

    const QImage black = tintSpriteImage(image, QColor(0, 0, 0));
    EXPECT_EQ(black.format(), QImage::Format_ARGB32_Premultiplied);
    // Black adds nothing and white gives (0 + 255) * 127 / 255 = 127, while the opaque alpha stays
    // 255.
    EXPECT_EQ(black.pixel(0, 0), qRgba(127, 127, 127, 255));
    EXPECT_EQ(black.pixel(2, 0), 0u);

    const QColor colour(100, 200, 0, 128);
    const QImage tinted = tintSpriteImage(image, colour);
    // The stored pixel has lost precision: red 200 at alpha 128 is kept as 100 and comes back as
    // 199. The expectation therefore starts from the value read back, not from the 200 written
    // above.
    const QRgb straight = qUnpremultiply(image.pixel(1, 0));
    // The cast cuts: 128 / 255 * 128 = 64.25 becomes 64.
    const int alpha = static_cast<int>(colour.alphaF() * qAlpha(straight));
    const QRgb expected = qPremultiply(qRgba((100 + qRed(straight)) * 127 / 255, (200 + qGreen(straight)) * 127 / 255,
                                             (0 + qBlue(straight)) * 127 / 255, alpha));
    EXPECT_EQ(tinted.pixel(1, 0), expected);
    // Premultiplied storage: no channel above alpha.
    EXPECT_LE(qRed(tinted.pixel(1, 0)), qAlpha(tinted.pixel(1, 0)));
    EXPECT_LE(qGreen(tinted.pixel(1, 0)), qAlpha(tinted.pixel(1, 0)));

    // A tint of alpha 0 clears even the opaque pixel, and premultiplied storage then holds zero in
    // the colour channels too.
    EXPECT_EQ(tintSpriteImage(image, QColor(255, 255, 255, 0)), filled(3, 1, 0));
}

TEST_F(CompositionTest, SilhouetteKeepsTheShapeInTheColour)
{
    QImage image = filled(3, 1, 0);
    image.setPixel(0, 0, 0xff123456);
    image.setPixel(1, 0, qPremultiply(qRgba(10, 20, 30, 0x80)));
    const QColor colour(250, 100, 20, 200);
    const QImage silhouette = silhouetteSpriteImage(image, colour);
    EXPECT_EQ(silhouette.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage straight = silhouette.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < 3; ++x) {
        // The product is cut, not rounded: pixel alpha 128 with colour alpha 200 gives 128 * 200 /
        // 255 = 100.39, so 100.
        const int alpha = static_cast<int>(qAlpha(image.pixel(x, 0)) / 255.0f * colour.alphaF() * 255);
        const QRgb pixel = straight.pixel(x, 0);
        EXPECT_EQ(qAlpha(pixel), alpha) << x;
        // At alpha 0 premultiplied storage keeps no colour to compare. At alpha 100 one stored
        // step is 2.55 straight steps, hence the tolerance of 2.
        if (alpha > 0) {
            // Straight channels come back within rounding of the colour.
            EXPECT_NEAR(qRed(pixel), 250, 2) << x;
            EXPECT_NEAR(qGreen(pixel), 100, 2) << x;
            EXPECT_NEAR(qBlue(pixel), 20, 2) << x;
        }
    }
    EXPECT_EQ(silhouette.pixel(2, 0), 0u);
}
