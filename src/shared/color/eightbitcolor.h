// The colour of a one-byte colour code of the game protocol (lights, marks,
// frames): codes 0 to 215 form a 6 x 6 x 6 cube in steps of 51, 216 to 255
// are black; always opaque. Only the low byte of the argument counts.
#pragma once

#include <QColor>

namespace orvan::shared {

inline QColor createColorFromEightBitRGB(int colorValue)
{
    const int v = colorValue & 0xFF;
    if (v >= 216)
        return QColor(0, 0, 0, 255);
    return QColor(v / 36 % 6 * 51, v / 6 % 6 * 51, v % 6 * 51, 255);
}

} // namespace orvan::shared
