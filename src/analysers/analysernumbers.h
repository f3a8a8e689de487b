// The analysers' shared arithmetic: the linearly growing weights of their
// moving averages, and the weight tables every storage reads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::cyclopedia {

// Element i-1 holds 2i / (n (n + 1)) for i = 1 .. n: growing linearly, the
// newest of a window weighs most, and together they add up to 1.
std::vector<double> makeLinearWeights(std::uint32_t count);

// Built once: fifteen minutes of seconds, and fifteen steps.
const std::vector<double>& sessionWeights();
const std::vector<double>& recentWeights();

// The pieces an object instance stands for: its stack's count for a
// cumulative type, else one.
std::uint32_t piecesOfInstance(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pInstance);

} // namespace orvan::cyclopedia
