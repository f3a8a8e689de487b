// The object categories as a plain value, so that the lists and dialogs that
// name a category need none of the appearance type's sprite headers.
#pragma once

#include <cstdint>

namespace orvan::appearances {

// 1 to 25 are the market categories of the asset file.
enum class EObjectCategory : std::int32_t {
    None = 0,
    Armors = 1,
    Amulets = 2,
    Boots = 3,
    Containers = 4,
    Decoration = 5,
    Food = 6,
    HelmetsHats = 7,
    Legs = 8,
    Others = 9,
    Potions = 10,
    Rings = 11,
    Runes = 12,
    Shields = 13,
    Tools = 14,
    Valuables = 15,
    Ammunition = 16,
    Axes = 17,
    Clubs = 18,
    DistanceWeapons = 19,
    Swords = 20,
    WandsRods = 21,
    PremiumScrolls = 22,
    OrvanCoins = 23,
    CreatureProducts = 24,
    Quiver = 25,
    Unsorted = 28,
    Gold = 30,
};

} // namespace orvan::appearances
