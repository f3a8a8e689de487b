// The reward wall's collect action of a pick-items reward: it carries the
// objects the player picked.
#pragma once

#include "dailyreward/dailyrewardrecords.h"
#include "input/gameaction.h"

namespace orvan::input {

class TGameActionCollectPickItemsDailyReward : public gameactions::TGameActionSimple
{
public:
    explicit TGameActionCollectPickItemsDailyReward(dailyreward::TDailyRewardItemWithCountList items)
        : TGameActionSimple(EGameActionType::CollectPickItemsDailyReward)
        , m_Items(std::move(items))
    {
    }
    const dailyreward::TDailyRewardItemWithCountList& getItems() const { return m_Items; }

private:
    dailyreward::TDailyRewardItemWithCountList m_Items;
};

} // namespace orvan::input
