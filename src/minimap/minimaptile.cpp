/*
 * Keeps one square of the map as two 8-bit indexed pictures, one of colours and one of waypoint
 * costs, with one pixel per field. A world coordinate becomes a pixel by subtracting the tile's
 * origin. Writes to single fields go through setIndex, which marks the tile as modified only when
 * a value really changes. A tile starts out unseen or with given pictures, and mergeFrom fills its
 * unseen fields from another tile.
 */
#include "minimap/minimaptile.h"

#include <QVector>

#include <algorithm>

namespace orvan::minimap {

namespace {

using worldmap::TWorldMapCoordinate;

// Built on first use and then shared by the tiles made here. C++ initialises a local static once
// even when two threads get here together.
const QVector<QRgb>& colorPalette()
{
    static const QVector<QRgb> palette = [] {
        QVector<QRgb> entries(256);
        for (int i = 0; i < 256; ++i)
            entries[i] = TMinimapTile::colorOfIndex(std::uint8_t(i)).rgba();
        return entries;
    }();
    return palette;
}

// These colours only decide how the picture looks when shown; the cost is the index itself.
// Passable costs are greys, 251 to 253 red, unseen fields magenta and impassable ones yellow.
const QVector<QRgb>& waypointPalette()
{
    static const QVector<QRgb> palette = [] {
        QVector<QRgb> entries(256);
        for (int v = 0; v <= TMinimapTile::maximumWaypointCost; ++v)
            entries[v] = qRgba(v, v, v, 255);
        for (int v = 251; v <= 253; ++v)
            entries[v] = QColor(Qt::red).rgba();
        entries[TMinimapTile::unseenWaypointCost] = QColor(Qt::magenta).rgba();
        entries[TMinimapTile::impassableWaypointCost] = QColor(Qt::yellow).rgba();
        return entries;
    }();
    return palette;
}

QImage filledImage(const QVector<QRgb>& palette, std::uint8_t value)
{
    QImage image(TMinimapTile::tileSize, TMinimapTile::tileSize, QImage::Format_Indexed8);
    image.setColorTable(palette);
    // On an indexed picture an integer fill writes the raw index into each pixel, not a colour.
    image.fill(value);
    return image;
}

// The field must lie on the tile, since nothing is checked here. With the origin at x 32000, y
// 32256, the field x 32005, y 32258 is byte 5 of row 2. The z component plays no part.
std::uint8_t indexAt(const QImage& image, const TWorldMapCoordinate& field, const TWorldMapCoordinate& origin)
{
    return image.constScanLine(field.getY() - origin.getY())[field.getX() - origin.getX()];
}

} // namespace

// Both pictures are null on such a tile, so its fields can be neither read nor set.
TMinimapTile::TMinimapTile() = default;

TMinimapTile::TMinimapTile(const TWorldMapCoordinate& origin)
    : m_Origin(origin)
    , m_ColorImage(filledImage(colorPalette(), unseenColorIndex))
    , m_WaypointImage(filledImage(waypointPalette(), unseenWaypointCost))
{
}

// Takes the pictures as they are; the caller has to test them with isValidPicture first.
TMinimapTile::TMinimapTile(const TWorldMapCoordinate& origin, const QImage& colorImage, const QImage& waypointImage)
    : m_Origin(origin)
    , m_ColorImage(colorImage)
    , m_WaypointImage(waypointImage)
    , m_bLoaded(true)
{
}

TMinimapTile::~TMinimapTile() = default;

// The field access relies on both conditions: one byte per pixel, and a row and column for each
// field of the tile.
bool TMinimapTile::isValidPicture(const QImage& image)
{
    return !image.isNull() && image.width() == tileSize && image.height() == tileSize &&
           image.format() == QImage::Format_Indexed8;
}

// The indices 0 to 215 form a cube of six steps per channel, 51 apart: index = 36 * red + 6 *
// green + blue. Index 100 gives the steps 2, 4 and 4, which is the colour (102, 204, 204). Indices
// from 216 on are black.
QColor TMinimapTile::colorOfIndex(std::uint8_t index)
{
    if (index >= 216)
        return QColor(0, 0, 0);
    return QColor((index / 36) * 51, ((index / 6) % 6) * 51, (index % 6) * 51);
}

// The reverse of colorOfIndex for the cube's own colours: (102, 204, 204) gives 4 + 24 + 72 = 100.
// Other colours round down in each channel, so (100, 210, 50) gives 0 + 24 + 36 = 60. White gives
// the largest result, 215.
std::uint8_t TMinimapTile::indexOfColor(const QColor& color)
{
    return std::uint8_t(color.blue() / 51 + 6 * (color.green() / 51) + 36 * (color.red() / 51));
}

TWorldMapCoordinate TMinimapTile::coordinate() const
{
    return m_Origin;
}

QColor TMinimapTile::getColorAt(const TWorldMapCoordinate& field) const
{
    return colorOfIndex(indexAt(m_ColorImage, field, m_Origin));
}

void TMinimapTile::setIndex(QImage& image, const TWorldMapCoordinate& field, std::uint8_t value)
{
    // Leaving early keeps an unchanged tile unmodified. It also avoids scanLine, which makes
    // QImage copy its pixels when they are shared with a picture handed out earlier.
    if (indexAt(image, field, m_Origin) == value)
        return;
    image.scanLine(field.getY() - m_Origin.getY())[field.getX() - m_Origin.getX()] = value;
    setModified();
}

void TMinimapTile::setColorAt(const TWorldMapCoordinate& field, const QColor& color)
{
    setIndex(m_ColorImage, field, indexOfColor(color));
}

void TMinimapTile::setColorIndexAt(const TWorldMapCoordinate& field, std::uint32_t index)
{
    // Only the low 8 bits count: 300 is stored as 44. Indices of 216 and more are stored
    // unchanged, although getColorAt shows them as black.
    setIndex(m_ColorImage, field, std::uint8_t(index & 0xff));
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getExploreOverlayImage()
{
    if (m_ExploreOverlay.isNull()) {
        QImage overlay(m_ColorImage.size(), QImage::Format_ARGB32_Premultiplied);
        for (int y = 0; y < m_ColorImage.height(); ++y) {
            const uchar* pIndices = m_ColorImage.constScanLine(y);
            auto* pPixels = reinterpret_cast<QRgb*>(overlay.scanLine(y));
            // Opaque black covers the fields whose colour is unseen, and the others are fully
            // transparent. Waypoint costs are not looked at.
            for (int x = 0; x < m_ColorImage.width(); ++x)
                pPixels[x] = pIndices[x] == unseenColorIndex ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
        }
        m_ExploreOverlay = overlay;
    }
    return m_ExploreOverlay;
}

// The raw stored value, which can also be the unseen or impassable mark, so compare it with those
// constants before using it as a cost.
int TMinimapTile::getWaypointCostAt(const TWorldMapCoordinate& field) const
{
    return indexAt(m_WaypointImage, field, m_Origin);
}

void TMinimapTile::setWaypointCostAt(const TWorldMapCoordinate& field, std::uint8_t cost, bool impassable)
{
    // Impassable overrides the cost; otherwise the cost is capped, so a passable field is not
    // stored with more than maximumWaypointCost.
    setIndex(m_WaypointImage, field, impassable ? impassableWaypointCost : std::min(cost, maximumWaypointCost));
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointImage;
}

void TMinimapTile::setFieldAt(const TWorldMapCoordinate& field, const QColor& color, std::uint8_t cost, bool impassable)
{
    setColorAt(field, color);
    setWaypointCostAt(field, cost, impassable);
}

bool TMinimapTile::isLoaded() const
{
    return m_bLoaded;
}

void TMinimapTile::setLoaded(bool loaded)
{
    m_bLoaded = loaded;
}

// The tile's own fields win: a pixel is taken from the other tile only where this one is still
// unseen. Colour and cost are decided separately, so a field can keep its colour and still take
// over a cost.
void TMinimapTile::mergeFrom(const TMinimapTile& other)
{
    // Pictures of another size or kind hold other pixels than these loops
    // read; the tile then keeps its own fields.
    const bool sameShape =
        m_ColorImage.size() == other.m_ColorImage.size() && m_WaypointImage.size() == other.m_WaypointImage.size() &&
        m_ColorImage.format() == QImage::Format_Indexed8 && other.m_ColorImage.format() == QImage::Format_Indexed8 &&
        m_WaypointImage.format() == QImage::Format_Indexed8 &&
        other.m_WaypointImage.format() == QImage::Format_Indexed8;
    if (sameShape) {
        for (int y = 0; y < m_ColorImage.height(); ++y) {
            // The writable scanLine separates the pixels from copies handed out before, so those
            // do not change during the merge.
            uchar* pColors = m_ColorImage.scanLine(y);
            const uchar* pOtherColors = other.m_ColorImage.constScanLine(y);
            for (int x = 0; x < m_ColorImage.width(); ++x) {
                if (pColors[x] == unseenColorIndex)
                    pColors[x] = pOtherColors[x];
            }
        }
        for (int y = 0; y < m_WaypointImage.height(); ++y) {
            uchar* pCosts = m_WaypointImage.scanLine(y);
            const uchar* pOtherCosts = other.m_WaypointImage.constScanLine(y);
            for (int x = 0; x < m_WaypointImage.width(); ++x) {
                if (pCosts[x] == unseenWaypointCost)
                    pCosts[x] = pOtherCosts[x];
            }
        }
    }
    // Set even when no pixel was taken over, also for pictures of different shape: after a merge
    // the tile counts as both modified and loaded.
    setModified();
    setLoaded(true);
}

bool TMinimapTile::isModified() const
{
    return m_bModified;
}

// Only ever sets the flag; no method here clears it.
void TMinimapTile::setModified()
{
    m_bModified = true;
}

} // namespace orvan::minimap
