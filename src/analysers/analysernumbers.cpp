/*
 * Computes the weights that turn a window of per-second values into one average, and counts the
 * pieces behind an object instance. The two weight tables are built on first use and then shared
 * by reference.
 */
#include "analysers/analysernumbers.h"

#include "instances/objectappearanceinstances.h"

namespace orvan::cyclopedia {

// For a count of 15 the denominator is 240, so the weights run from 2/240 to 30/240. A count of
// zero gives an empty table, as the loop never divides.
std::vector<double> makeLinearWeights(std::uint32_t count)
{
    std::vector<double> weights;
    weights.reserve(count);
    // The denominator is formed in 32 bits, as every table here is small.
    const double denominator = static_cast<double>(static_cast<std::uint32_t>(count * (count + 1)));
    for (std::uint32_t i = 1; i <= count; ++i)
        weights.push_back(2.0 * i / denominator);
    return weights;
}

const std::vector<double>& sessionWeights()
{
    static const std::vector<double> weights = makeLinearWeights(900);
    return weights;
}

const std::vector<double>& recentWeights()
{
    static const std::vector<double> weights = makeLinearWeights(15);
    return weights;
}

std::uint32_t piecesOfInstance(const std::shared_ptr<appearances::TObjectAppearanceInstance>& pInstance)
{
    // A null instance, or a cumulative type whose instance is of another class, falls through to
    // one piece.
    if (pInstance && pInstance->appearanceType().isCumulative())
        if (const auto* pCumulative =
                dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get()))
            return pCumulative->count();
    return 1;
}

} // namespace orvan::cyclopedia
