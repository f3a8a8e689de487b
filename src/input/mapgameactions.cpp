#include "input/mapgameactions.h"

#include <cstring>

namespace orvan::input {

float TGameActionOpenCyclopedia::unsetFloatValue()
{
    // The quiet NaN with exactly this bit pattern, as the stored form expects.
    const quint32 bits = 0x7FC00000u;
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace orvan::input
