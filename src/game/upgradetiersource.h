// The upgrade classifications the server's forge prices name, and their
// tiers, for the lists of areas that sit below the forge (the depot search
// and the market filters). The session's exaltation storage answers them.
#pragma once

#include <cstdint>
#include <vector>

namespace orvan::game {

class IUpgradeTierSource
{
public:
    virtual ~IUpgradeTierSource() = default;

    // Ascending.
    virtual std::vector<std::uint8_t> classifications() const = 0;
    // Ascending, with one more than the highest listed; empty for an unknown
    // classification.
    virtual std::vector<std::uint8_t> tiersOfClassification(std::uint8_t classification) const = 0;
    // The union of the above, ascending, each once.
    virtual std::vector<std::uint8_t> allTiers() const = 0;
};

} // namespace orvan::game
