/*
 * Builds sprites by computing their pixels on QImage. Outfit colouring has two stages: the mask
 * becomes an image of multipliers, then the base is multiplied by it, so white from the first
 * stage means no change in the second. Layers and creature marks are painted with QPainter, while
 * the two colour effects rewrite the scan lines of a converted copy. The only state kept between
 * calls is the map of base-plate tiles, guarded by its own mutex.
 */
#include "sprites/spriteimagecomposition.h"

#include "sprites/spriteslogging.h"

#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QString>

#include <map>

namespace orvan::sprites {

namespace {

constexpr int tileSide = 32;

// Compares the whole pixel, alpha included, so a half-transparent yellow is not the head colour
// and comes out white, which leaves the base unchanged there.
QRgb maskColour(QRgb maskPixel, const QColor& head, const QColor& torso, const QColor& legs, const QColor& detail)
{
    switch (maskPixel) {
    case outfitMaskHead:
        return head.rgb();
    case outfitMaskTorso:
        return torso.rgb();
    case outfitMaskLegs:
        return legs.rgb();
    case outfitMaskDetail:
        return detail.rgb();
    default:
        return 0xffffffff;
    }
}

// Tiles stay for the life of the program. The resolver runs on the GUI
// thread or the render thread, never both at once, but a lock costs nothing
// next to loading the strip.
struct TBaseplateCache
{
    QMutex m_Mutex;
    // Keyed by the tile's pixel offset in the strip, not by plate index, so indices that wrap
    // round to one tile share an entry.
    std::map<int, std::shared_ptr<TSingleSprite>> m_Tiles;
};

TBaseplateCache& baseplateCache()
{
    static TBaseplateCache cache;
    return cache;
}

} // namespace

QImage colouriseOutfitMask(const QImage& mask, const QColor& head, const QColor& torso, const QColor& legs,
                           const QColor& detail)
{
    QImage result(mask.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            result.setPixel(x, y, maskColour(mask.pixel(x, y), head, torso, legs, detail));
    }
    return result;
}

// For a base channel of 200 under a mask channel of 128 the result is 200 * 128 / 255 = 100,
// rounded down. A factor is at most 255, so no channel grows, and one that did not exceed its
// alpha before does not afterwards.
QImage multiplyOutfitColours(const QImage& base, const QImage& colourisedMask)
{
    QImage result(base.size(), QImage::Format_ARGB32_Premultiplied);
    const QRect maskRect = colourisedMask.rect();
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const QRgb b = base.pixel(x, y);
            // A mask smaller than the base leaves the rest of the base as it is.
            const QRgb t = maskRect.contains(x, y) ? colourisedMask.pixel(x, y) : 0xffffffff;
            result.setPixel(
                x, y,
                qRgba(qRed(t) * qRed(b) / 255, qGreen(t) * qGreen(b) / 255, qBlue(t) * qBlue(b) / 255, qAlpha(b)));
        }
    }
    return result;
}

std::shared_ptr<TSingleSprite> composeMaskedSprite(const TSprite& base, const TSprite& mask, const QColor& head,
                                                   const QColor& torso, const QColor& legs, const QColor& detail)
{
    const QImage colourised = colouriseOutfitMask(mask.image(), head, torso, legs, detail);
    return std::make_shared<TSingleSprite>(multiplyOutfitColours(base.image(), colourised));
}

std::shared_ptr<TSingleSprite> composeLayeredSprite(const TSprite& lower, const TSprite& upper)
{
    QImage lowerImage = lower.image();
    QImage upperImage = upper.image();
    lowerImage.convertTo(QImage::Format_ARGB32_Premultiplied);
    upperImage.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A painter cannot work on a null image. Without an upper image the lower one is returned
    // alone; without a lower one the result is null, whatever the upper holds.
    if (!lowerImage.isNull() && !upperImage.isNull()) {
        QPainter painter(&lowerImage);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.drawImage(lowerImage.rect(), upperImage);
    }
    return std::make_shared<TSingleSprite>(std::move(lowerImage));
}

std::shared_ptr<TSingleSprite> drawCreatureMarkSprite(const QVector<QColor>& colours)
{
    // An image rather than a pixmap: the resolver may run on the render
    // thread, where pixmaps are not safe. The pixels are the same.
    QImage image(tileSide, tileSide, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before frames are painted over it.
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QPen pen;
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        // The transparent fill changes nothing under source-over painting, so each frame leaves
        // the area inside it for the next one.
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        // A 2-pixel pen is centred on the rectangle's edge, so border 1 and width 30 cover the
        // outermost two pixels on every side. Each step moves in by 2 and shrinks by 4: 30, 26, 22
        // and so on to 2 for the eighth frame, then -2 ends the loop.
        int width = tileSide - 2;
        int border = 1;
        for (const QColor& colour : colours) {
            if (width <= 0)
                break;
            pen.setColor(colour);
            painter.setPen(pen);
            painter.drawRect(border, border, width, width);
            border += 2;
            width -= 4;
        }
    }
    return std::make_shared<TSingleSprite>(std::move(image));
}

std::shared_ptr<TSingleSprite> highlightBaseplateSprite(std::uint8_t plateIndex)
{
    const QImage strip(QString::fromLatin1(highlightBaseplateResource));
    // This also keeps a zero width out of the modulo below. The transparent tile is not cached, so
    // a later call tries the strip again.
    if (strip.width() <= 0) {
        qCWarning(lcSpriteImageComposition)
            << "The base-plate strip" << highlightBaseplateResource << "cannot be loaded; drawing a transparent plate";
        QImage empty(tileSide, tileSide, QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        return std::make_shared<TSingleSprite>(std::move(empty));
    }
    // With a strip 96 pixels wide, plate 4 gives 128 % 96 = 32, the second tile.
    const int offset = (static_cast<int>(plateIndex) * tileSide) % strip.width();
    TBaseplateCache& cache = baseplateCache();
    // Held across both lookup and fill, so two callers cannot cut the same tile twice, and pTile,
    // a reference into the map, is not used outside the lock.
    QMutexLocker locker(&cache.m_Mutex);
    std::shared_ptr<TSingleSprite>& pTile = cache.m_Tiles[offset];
    if (!pTile)
        pTile = std::make_shared<TSingleSprite>(
            strip.copy(offset, 0, tileSide, tileSide).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return pTile;
}

QImage tintSpriteImage(const QImage& image, const QColor& colour)
{
    // The formula works on straight channels: premultiplied storage cannot
    // hold a colour channel above its alpha.
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    const double alphaFactor = colour.alphaF();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb straight = qUnpremultiply(line[x]);
            // Truncated, so a pixel alpha of 200 with a colour alpha of 128 gives 100. A result of
            // 0 is stored as plain 0, the premultiplied form of full transparency.
            const int alpha = static_cast<int>(alphaFactor * qAlpha(straight));
            if (alpha <= 0) {
                line[x] = 0;
                continue;
            }
            // Red 255 over a sprite red of 100 gives 355 * 127 / 255 = 176. The largest sum, 510,
            // gives 254, so a channel cannot overflow its byte.
            line[x] = qPremultiply(qRgba((red + qRed(straight)) * 127 / 255, (green + qGreen(straight)) * 127 / 255,
                                         (blue + qBlue(straight)) * 127 / 255, alpha));
        }
    }
    return result;
}

QImage silhouetteSpriteImage(const QImage& image, const QColor& colour)
{
    // Straight ARGB32 here, because the same colour bits are written beside every alpha; the
    // conversion at the end premultiplies them.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb rgb = colour.rgb() & 0x00ffffff;
    const double alphaFactor = colour.alphaF();
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const auto alpha = static_cast<int>(static_cast<float>(qAlpha(line[x])) / 255.0f * alphaFactor * 255.0);
            line[x] = (static_cast<QRgb>(alpha) << 24) | rgb;
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace orvan::sprites
