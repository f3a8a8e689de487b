// The process-wide strength of the pulsing highlight of sprites and the
// minimap, recomputed every frame by the client and read by the renderers.
#pragma once

#include <cstdint>

namespace orvan::renderer {

float highlightPulse();
void setHighlightPulse(float pulse);
// 0.75 × (0.65 + 0.15 × sin(T / 100)) for a frame time T in milliseconds.
float highlightPulseAt(std::int64_t timestampMilliseconds);

} // namespace orvan::renderer
