// The records of the reward wall: the rewards of each slot, the resting-area
// bonuses, the history, and the objects picked for a reward.
#pragma once

#include "instances/objectappearanceinstancetypeid.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvan::dailyreward {

// Names an object of a reward; its name and weight are looked up by it.
using TObjectInfoKey = appearances::TObjectAppearanceInstanceTypeID;

struct TDailyRewardItemWithCount
{
    TObjectInfoKey key;
    std::uint8_t count = 0;

    bool operator==(const TDailyRewardItemWithCount& other) const { return key == other.key && count == other.count; }
};

// In the order in which the objects were offered.
using TDailyRewardItemWithCountList = std::vector<TDailyRewardItemWithCount>;

// With the protocol's numbers.
enum class EDailyRewardType : std::int32_t {
    PickItems = 1,
    FixedItems = 2,
};

class TDailyRewardBasic
{
public:
    virtual ~TDailyRewardBasic() = default;
    virtual EDailyRewardType rewardType() const = 0;
};

// The player picks pickCount objects in total out of items.
class TDailyRewardPickItems : public TDailyRewardBasic
{
public:
    TDailyRewardPickItems(std::uint8_t givenPickCount, std::vector<TObjectInfoKey> givenItems)
        : pickCount(givenPickCount)
        , items(std::move(givenItems))
    {
    }
    EDailyRewardType rewardType() const override { return EDailyRewardType::PickItems; }

    std::uint8_t pickCount = 0;
    std::vector<TObjectInfoKey> items;
};

// A fixed bundle; a boost or wildcard count of 0 grants none.
class TDailyRewardFixedItems : public TDailyRewardBasic
{
public:
    TDailyRewardFixedItems(std::uint32_t givenPreyWildcards, std::int32_t givenXpBoost,
                           TDailyRewardItemWithCountList givenItems)
        : preyWildcards(givenPreyWildcards)
        , xpBoost(givenXpBoost)
        , items(std::move(givenItems))
    {
    }
    EDailyRewardType rewardType() const override { return EDailyRewardType::FixedItems; }

    std::uint32_t preyWildcards = 0;
    std::int32_t xpBoost = 0;
    TDailyRewardItemWithCountList items;
};

// One slot of the wall: what free and premium accounts receive.
struct TDailyRewardSet
{
    std::shared_ptr<TDailyRewardBasic> freeReward;
    std::shared_ptr<TDailyRewardBasic> premiumReward;
};

struct TRestingAreaBonus
{
    std::uint16_t neededRewardStreakLength = 0;
    QString text;
};

// With the protocol's numbers.
enum class EDailyRewardHistoryKind : std::int32_t {
    Collection = 0,
    SupportTool = 1,
    GainJoker = 2,
};

struct TDailyRewardHistoryEntry
{
    std::uint32_t timestamp = 0;
    EDailyRewardHistoryKind kind = EDailyRewardHistoryKind::Collection;
    QString description;
    std::uint16_t newRewardStreakLength = 0;

    bool operator==(const TDailyRewardHistoryEntry& other) const
    {
        return timestamp == other.timestamp && kind == other.kind && description == other.description &&
               newRewardStreakLength == other.newRewardStreakLength;
    }
    bool operator!=(const TDailyRewardHistoryEntry& other) const { return !(*this == other); }
};

// With the numbers of the protocol and of the QML enumeration.
enum class EDailyRewardStreakState : std::int32_t {
    AlreadyCollected = 0,
    Expired = 1,
    Running = 2,
    Frozen = 3,
    NeverCollected = 4,
};

// With the protocol's numbers.
enum class EDailyRewardCollectableState : std::int32_t {
    FullyCollectable = 0,
    PartialCollectable = 1,
    NotCollectable = 2,
};

} // namespace orvan::dailyreward

Q_DECLARE_METATYPE(orvan::dailyreward::TDailyRewardItemWithCountList)
