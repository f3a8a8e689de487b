// The forge's plain records: the entries of the groups the server offers and
// the base data of its prices and rules.
#pragma once

#include <QString>

#include <cstdint>
#include <tuple>
#include <vector>

namespace orvan::exaltation {

// One entry of a forge group.
struct TExaltationObjectCount
{
    std::uint16_t typeId = 0;
    std::uint8_t tier = 0;
    std::uint32_t count = 0;

    bool operator==(const TExaltationObjectCount& other) const
    {
        return std::tie(typeId, tier, count) == std::tie(other.typeId, other.tier, other.count);
    }
    bool operator!=(const TExaltationObjectCount& other) const { return !(*this == other); }
};

// The objects of one kind that can be fused with each other.
using TExaltationFusionGroup = std::vector<TExaltationObjectCount>;

// The sources (with their tiers) and the targets (tier 0) of one transfer.
struct TExaltationTransferGroup
{
    std::vector<TExaltationObjectCount> sources;
    std::vector<TExaltationObjectCount> targets;

    bool operator==(const TExaltationTransferGroup& other) const
    {
        return sources == other.sources && targets == other.targets;
    }
    bool operator!=(const TExaltationTransferGroup& other) const { return !(*this == other); }
};

using TExaltationFusionGroups = std::vector<TExaltationFusionGroup>;
using TExaltationTransferGroups = std::vector<TExaltationTransferGroup>;

struct TExaltationGoldCost
{
    std::uint8_t classification = 0;
    std::uint8_t tier = 0;
    std::uint64_t gold = 0;
};

struct TExaltationTierGoldCost
{
    std::uint8_t tier = 0;
    std::uint64_t gold = 0;
};

struct TExaltationTierCoreCost
{
    std::uint8_t tier = 0;
    std::uint16_t cores = 0;
};

// What the server sends once: the prices and rules. The current dust limit
// is not part of it.
struct TExaltationBaseData
{
    std::uint8_t dustPerSliver = 20;
    std::uint8_t sliversPerConversion = 3;
    std::uint8_t sliversPerCore = 50;
    std::uint16_t dustLimitIncreaseBase = 75;
    std::uint16_t maximumDustLimit = 225;
    std::uint8_t fusionDustCost = 100;
    std::uint8_t convergenceFusionDustCost = 130;
    std::uint8_t transferDustCost = 100;
    std::uint8_t convergenceTransferDustCost = 160;
    std::uint8_t fusionSuccessChance = 50;
    std::uint8_t fusionSuccessChanceBonus = 15;
    std::uint8_t improvedTierLoss = 50;
    std::vector<TExaltationGoldCost> fusionGoldCosts;
    std::vector<TExaltationTierGoldCost> convergenceFusionGoldCosts;
    std::vector<TExaltationTierGoldCost> convergenceTransferGoldCosts;
    std::vector<TExaltationTierCoreCost> transferCoreCosts;
};

} // namespace orvan::exaltation
