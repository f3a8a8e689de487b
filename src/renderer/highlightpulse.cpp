#include "renderer/highlightpulse.h"

#include <atomic>
#include <cmath>

namespace orvan::renderer {

namespace {

std::atomic<float> g_HighlightPulse{0.0f};

} // namespace

float highlightPulse()
{
    return g_HighlightPulse.load();
}

void setHighlightPulse(float pulse)
{
    g_HighlightPulse = pulse;
}

float highlightPulseAt(std::int64_t timestampMilliseconds)
{
    return static_cast<float>(0.75 * (0.65 + 0.15 * std::sin(static_cast<double>(timestampMilliseconds) / 100.0)));
}

} // namespace orvan::renderer
