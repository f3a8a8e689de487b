/*
 * Holds the writing side of the two slot records. Nearly all prey setters go through one helper
 * that compares, stores and then emits, so a repeated report stays silent and a directly connected
 * slot already reads the new value. The set of hunting-task races has its own comparison with the
 * same outcome. The hunting-task record has no setters here: this code works out its payout and
 * clears its task fields, without emitting.
 */
#include "prey/preydata.h"

#include <utility>

namespace orvan::prey {
namespace {

// Stores the value and calls the signal only when it differs.
template <typename TValue, typename TSignal>
void assign(TPreyData* pData, TValue& member, TValue value, TSignal signal)
{
    if (member == value)
        return;
    member = std::move(value);
    (pData->*signal)();
}

} // namespace

TPreyData::TPreyData(TPreyId slot)
    : m_Slot(slot)
{
}

TPreyData::~TPreyData() = default;

void TPreyData::setState(EPreyState state)
{
    assign(this, m_State, state, &TPreyData::stateChanged);
}

void TPreyData::setUnlockOption(EPreyUnlockOption option)
{
    assign(this, m_UnlockOption, option, &TPreyData::unlockOptionChanged);
}

void TPreyData::setTimeLeft(std::int64_t seconds)
{
    assign(this, m_TimeLeft, seconds, &TPreyData::timeLeftChanged);
}

void TPreyData::setBonus(const TPreyBonus& bonus)
{
    assign(this, m_Bonus, bonus, &TPreyData::bonusChanged);
}

void TPreyData::setMonsterInformation(const TPreyMonsterInformation& information)
{
    assign(this, m_MonsterInformation, information, &TPreyData::monsterInformationChanged);
}

void TPreyData::setFreeListRerollTime(std::uint32_t unixTime)
{
    assign(this, m_FreeListRerollTime, unixTime, &TPreyData::timeUntilFreeListRerollChanged);
}

void TPreyData::setMonsterList(std::vector<TPreyMonsterInformation> list)
{
    assign(this, m_MonsterList, std::move(list), &TPreyData::monsterListChanged);
}

void TPreyData::setRaceList(std::vector<TMonsterRaceID> list)
{
    assign(this, m_RaceList, std::move(list), &TPreyData::monsterRaceListChanged);
}

void TPreyData::setAutomaticExtendType(EPreyAutomaticExtendType type)
{
    assign(this, m_AutomaticExtendType, type, &TPreyData::automaticExtendTypeChanged);
}

void TPreyData::setHuntingTaskRaces(const TRaceIDSet& races)
{
    // Neither set holds duplicates, so equal sizes plus every held race found in the new set prove
    // equality. Held {3, 5} against {5, 3} returns early; against {3, 7} the 5 is missing and the
    // new set is stored.
    bool same = races.size() == m_HuntingTaskRaces.size();
    for (auto it = m_HuntingTaskRaces.begin(); same && it != m_HuntingTaskRaces.end(); ++it)
        same = races.count(*it) != 0;
    if (same)
        return;
    m_HuntingTaskRaces = races;
    emit huntingTaskRacesChanged();
}

TPreyHuntingTaskData::TPreyHuntingTaskData(TPreyHuntingTaskID slot)
    : m_Slot(slot)
{
}

TPreyHuntingTaskData::~TPreyHuntingTaskData() = default;

std::uint16_t TPreyHuntingTaskData::getRewardTokens() const
{
    // Calling front() on an empty vector is undefined, so this check must come first.
    if (m_Races.empty())
        return 0;
    const auto& rewards = m_Races.front().rewards;
    // find() leaves the map alone, where operator[] would insert an empty row and not compile on
    // this const reference.
    const auto found = rewards.find(m_RewardRating);
    if (found == rewards.end())
        return 0;
    return m_BigAmountSelected ? found->second.bigReward : found->second.normalReward;
}

void TPreyHuntingTaskData::reset()
{
    // The slot number, the state and the free reroll time survive; a caller that wants those
    // changed must write them itself.
    m_Races.clear();
    m_BigAmountSelected = false;
    m_AmountToHunt = 0;
    m_AmountHunted = 0;
    m_RewardRating = 0;
    m_UnlockOption = EPreyUnlockOption::None;
}

} // namespace orvan::prey
