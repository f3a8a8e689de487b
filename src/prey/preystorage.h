// The two prey storages of a game session: the three prey slots with the
// prices and the wildcards, and the three hunting-task slots with their
// prices, the race difficulties, the reward table and the tokens. The prey
// protocol handler is their only writer.
#pragma once

#include "prey/preydata.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::prey {

class TPreyStorage : public QObject
{
    Q_OBJECT

public:
    // The clock turns reported durations into the moments they end.
    explicit TPreyStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* parent = nullptr);
    ~TPreyStorage() override;

    // Every operation with a slot ignores slots 3 and above.
    virtual void setTimeUntilFreeListReroll(TPreyId slot, std::int64_t seconds);
    virtual void setTimeLeft(TPreyId slot, std::int64_t seconds);
    virtual void setAutomaticExtendType(TPreyId slot, EPreyAutomaticExtendType type);
    virtual void setLocked(TPreyId slot, EPreyUnlockOption option);
    virtual void setInactive(TPreyId slot);
    // The time left comes with the report, so that a repeated one is equal
    // all through and signals nothing.
    virtual void setActive(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue, std::uint8_t bonusGrade,
                           const TPreyMonsterInformation& monster, std::int64_t timeLeft = 0);
    virtual void setGridSelection(TPreyId slot, std::vector<TPreyMonsterInformation> monsters);
    virtual void setGridSelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                               std::uint8_t bonusGrade, std::vector<TPreyMonsterInformation> monsters);
    virtual void setBestiarySelection(TPreyId slot, std::vector<TMonsterRaceID> races);
    virtual void setBestiarySelectionChangeMonster(TPreyId slot, EPreyBonusType bonusType, std::uint16_t bonusValue,
                                                   std::uint8_t bonusGrade, std::vector<TMonsterRaceID> races);
    // The number of slots that stopped awaiting their first report (0 or 1).
    virtual std::size_t markSlotDataReceived(TPreyId slot);
    virtual bool isPreyDataComplete() const;
    virtual std::vector<std::shared_ptr<TPreyData>> getPreyDataList() const;
    // The record of one slot, without copying the list; null out of range.
    const TPreyData* preyData(TPreyId slot) const { return slot < m_Slots.size() ? m_Slots[slot].get() : nullptr; }
    virtual void setListRerollPrice(std::uint32_t price);
    virtual std::uint32_t getListRerollPrice() const;
    virtual void setBonusRerollPrice(std::uint32_t price);
    virtual std::uint32_t getBonusRerollPrice() const;
    virtual bool isBonusRerollPossible() const;
    virtual void setChoosePreyPrice(std::uint32_t price);
    virtual std::uint32_t getChoosePreyPrice() const;
    virtual bool isChoosePreyPossible() const;
    virtual void setPreyWildcardAmount(std::uint32_t amount);
    virtual std::uint32_t getPreyWildcardAmount() const;
    // The races of the active slots, looked up by name in the monster table;
    // 0 for a name the table does not hold.
    virtual TRaceIDSet getActivePreyRaceIDs() const;
    virtual void setHuntingTaskRaceIDs(const TRaceIDSet& races);

signals:
    void listRerollPriceChanged();
    void bonusRerollPriceChanged();
    void bonusRerollPossibleChanged();
    void choosePreyPriceChanged();
    void choosePreyPossibleChanged();
    void preyWildcardAmountChanged();

private:
    // What one state report shows; what it leaves out (no unlock option, no
    // bonus, no monster or lists) the slot no longer shows.
    struct TStateReport
    {
        EPreyState state = EPreyState::Inactive;
        EPreyUnlockOption unlockOption = EPreyUnlockOption::None;
        TPreyBonus bonus;
        const TPreyMonsterInformation* pMonster = nullptr;
        std::int64_t timeLeft = 0;
        std::vector<TPreyMonsterInformation>* pMonsters = nullptr;
        std::vector<TMonsterRaceID>* pRaces = nullptr;
    };
    void showStateReport(TPreyId slot, TStateReport report);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyData>> m_Slots;
    std::set<TPreyId> m_SlotsAwaitingData{0, 1, 2};
    std::uint32_t m_ListRerollPrice = 0;
    std::uint32_t m_BonusRerollPrice = 0;
    std::uint32_t m_ChoosePreyPrice = 0;
    std::uint32_t m_PreyWildcards = 0;
};

class TPreyHuntingTaskStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPreyHuntingTaskStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* parent = nullptr);
    ~TPreyHuntingTaskStorage() override;

    virtual std::vector<std::shared_ptr<TPreyHuntingTaskData>> getPreyHuntingTaskDataList() const;
    virtual void setSelection(TPreyHuntingTaskID slot, std::vector<TPreyHuntingTaskRaceInfo> races, bool grid);
    virtual void setRunningOrFinished(TPreyHuntingTaskID slot, const TPreyHuntingTaskRaceInfo& race,
                                      bool bigAmountSelected, std::uint16_t amountToHunt, std::uint16_t amountHunted,
                                      std::uint8_t rewardRating, bool finished);
    virtual void setLocked(TPreyHuntingTaskID slot, EPreyUnlockOption option);
    virtual void setExhausted(TPreyHuntingTaskID slot);
    virtual void setTimeUntilFreeListReroll(TPreyHuntingTaskID slot, std::int64_t seconds);
    // List reroll, race selection, cancel, reward reroll.
    virtual void setPrices(std::uint32_t listReroll, std::uint32_t raceSelection, std::uint32_t cancel,
                           std::uint32_t rewardReroll);
    virtual std::uint32_t getListRerollPrice() const;
    virtual std::uint32_t getRaceSelectionPrice() const;
    virtual std::uint32_t getCancelPrice() const;
    virtual std::uint32_t getRewardRerollPrice() const;
    virtual void setPreyHuntingTaskTokenAmount(std::uint32_t amount);
    virtual std::uint32_t getPreyHuntingTaskTokenAmount() const;
    virtual void setRaceDifficulties(std::unordered_map<TMonsterRaceID, std::int32_t> difficulties);
    // 6 for a race without a difficulty.
    virtual std::int32_t getRaceDifficulty(TMonsterRaceID race) const;
    virtual void setRewardTable(std::vector<TPreyHuntingTaskReward> table);
    // The last row with both values; {6, 0, 0, 0, 0, 0} without one.
    virtual TPreyHuntingTaskReward getReward(std::int32_t difficulty, std::uint8_t rating) const;
    virtual void setActivePreyRaceIDs(const TRaceIDSet& races);
    // The first race of every running (not finished) task.
    virtual TRaceIDSet getRunningTaskRaceIDs() const;

signals:
    void preyHuntingTaskTokensAmountChanged();
    void pricesChanged();

private:
    TPreyHuntingTaskData* slotData(TPreyHuntingTaskID slot) const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::vector<std::shared_ptr<TPreyHuntingTaskData>> m_Slots;
    std::uint32_t m_ListRerollPrice = 0;
    std::uint32_t m_RaceSelectionPrice = 0;
    std::uint32_t m_CancelPrice = 0;
    std::uint32_t m_RewardRerollPrice = 0;
    std::unordered_map<TMonsterRaceID, std::int32_t> m_RaceDifficulties;
    std::vector<TPreyHuntingTaskReward> m_RewardTable;
    std::uint32_t m_Tokens = 0;
};

// The moment a free list reroll comes: 0 (free now) for a count that is not
// positive, else now plus the count, kept in 32 bits.
std::uint32_t freeListRerollTime(const ::shared::IClockService& clock, std::int64_t seconds);

} // namespace orvan::prey
