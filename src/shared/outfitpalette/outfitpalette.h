// The outfit colour palette: 134 colours in 7 rows of 19 (column 0 grey, the
// others hues in steps of 1/18), addressed by the one-byte colour indices of
// outfits.
#pragma once

#include <QColor>

namespace orvan::shared {

inline constexpr int outfitPaletteSize = 134;

// Index 134 and above give white.
QColor colorFromPaletteIndex(int index);
// The first index whose colour equals the colour; 0 when none does.
int paletteIndexOfColor(const QColor& color);
// An index taken through the palette and back: 0..133 stay, 134 and above
// become 0.
int normalizedPaletteIndex(int index);

} // namespace orvan::shared
