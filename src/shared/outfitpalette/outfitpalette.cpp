/*
 * Computes the colour table from row and column on first use, then serves both directions from it:
 * index to colour by lookup, colour to index by linear search.
 */
#include "shared/outfitpalette/outfitpalette.h"

#include <array>

namespace orvan::shared {

namespace {

constexpr int columns = 19;
constexpr int rows = 7;

struct TSaturationValue
{
    qreal saturation;
    qreal value;
};

constexpr std::array<TSaturationValue, rows> rowShades{{
    {0.25, 1.0},
    {0.25, 0.75},
    {0.5, 0.75},
    {0.667, 0.75},
    {1.0, 1.0},
    {1.0, 0.75},
    {1.0, 0.5},
}};

const std::array<QColor, outfitPaletteSize>& palette()
{
    static const std::array<QColor, outfitPaletteSize> colors = [] {
        std::array<QColor, outfitPaletteSize> result;
        for (int index = 0; index < outfitPaletteSize; ++index) {
            const int row = index / columns;
            const int column = index % columns;
            // Index 133 is row 7, column 0: it becomes 1 - 7/7 = 0, black, and never reads
            // rowShades, which ends at row 6. Index 20 is row 1, column 1: hue 1/18, shade {0.25,
            // 0.75}.
            const QColor hsv = column == 0
                                   ? QColor::fromHsvF(0.0, 0.0, 1.0 - row / qreal(rows))
                                   : QColor::fromHsvF(column / 18.0, rowShades[row].saturation, rowShades[row].value);
            // Held as plain RGB so that equality compares the colour, not its
            // HSV spelling.
            result[index] = QColor::fromRgba(hsv.rgba());
        }
        return result;
    }();
    return colors;
}

} // namespace

QColor colorFromPaletteIndex(int index)
{
    if (index < 0 || index >= outfitPaletteSize)
        return QColor(Qt::white);
    return palette()[index];
}

int paletteIndexOfColor(const QColor& color)
{
    // Alpha survives the conversion, so a translucent colour matches no entry and gives 0.
    const QColor rgb = QColor::fromRgba(color.rgba());
    const auto& colors = palette();
    for (int index = 0; index < outfitPaletteSize; ++index) {
        if (colors[index] == rgb)
            return index;
    }
    return 0;
}

int normalizedPaletteIndex(int index)
{
    // Any index outside the table becomes white, which is first found at index 0.
    return paletteIndexOfColor(colorFromPaletteIndex(index));
}

} // namespace orvan::shared
