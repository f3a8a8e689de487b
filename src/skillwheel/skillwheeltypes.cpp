/*
 * Sorts medium perks into spell augmentations and the rest, and maps the game's vocations to skill
 * wheel ones.
 */
#include "skillwheel/skillwheeltypes.h"

#include <stdexcept>
#include <string>

namespace skillwheel {

bool isAugmentationPerk(EMediumPerkType perk)
{
    const int p = static_cast<int>(perk);
    // The ranges follow the numbers of EMediumPerkType, so renumbering or inserting a perk means
    // adapting them.
    return (p >= 10 && p <= 14) || (p >= 18 && p <= 22) || (p >= 24 && p <= 27) || (p >= 29 && p <= 33) || p == 36;
}

TSkillWheelVocation TransformCreatureToSkillWheelVocation(int gameVocation)
{
    // Keeps the low 8 bits, so 257 reads as 1 and gives 0, while 261 reads as 5 and throws.
    const auto vocation = static_cast<std::uint8_t>(gameVocation);
    switch (vocation) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 0:
    case 5:
        throw std::invalid_argument("TransformCreatureToSkillWheelVocation: invalid vocation " +
                                    std::to_string(vocation));
    default:
        return 0;
    }
}

} // namespace skillwheel
