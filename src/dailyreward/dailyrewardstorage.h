// The per-session picture of the daily rewards as the server last sent it:
// tokens and jokers, the streak, the wall's slots, the resting-area bonuses
// and the history. Only the protocol handler writes it.
#pragma once

#include "dailyreward/dailyrewardrecords.h"

#include <QObject>

namespace orvan::dailyreward {

class TDailyRewardStorage : public QObject
{
    Q_OBJECT

public:
    TDailyRewardStorage();
    ~TDailyRewardStorage() override;

    virtual void setInstantRewardAccessAmount(std::uint32_t amount);
    virtual std::uint32_t instantRewardAccessAmount() const;
    virtual void setDailyRewardJokerAmount(std::uint16_t amount);
    virtual std::uint16_t dailyRewardJokerAmount() const;
    virtual void clearRestingAreaBonuses();
    virtual std::vector<TRestingAreaBonus> restingAreaBonuses() const;
    // Keeps the list sorted by the needed streak length.
    virtual void addRestingAreaBonus(std::uint16_t neededRewardStreakLength, const QString& text);
    virtual void setMaxFreeRewardStreakLength(std::uint16_t length);
    virtual std::uint16_t maxFreeRewardStreakLength() const;
    virtual void setRewardStreakLength(std::uint16_t length);
    virtual std::uint16_t rewardStreakLength() const;
    virtual void setRewardStreakExpiryTime(std::uint32_t time);
    virtual std::uint32_t rewardStreakExpiryTime() const;
    virtual void clearDailyRewards();
    virtual std::vector<TDailyRewardSet> dailyRewards() const;
    virtual void beginAddReward();
    // Throws std::runtime_error when the pending slot lacks a reward; then
    // nothing is appended and the pending slot stays.
    virtual void finishAddReward();
    virtual void setPickItemsReward(bool premium, std::uint8_t pickCount, std::vector<TObjectInfoKey> items);
    // Throws std::invalid_argument when the lists differ in length.
    virtual void setFixedItemsReward(bool premium, std::uint32_t preyWildcards, std::int32_t xpBoost,
                                     const std::vector<TObjectInfoKey>& items, const std::vector<std::uint8_t>& counts);
    virtual void setDailyRewardHistory(std::vector<TDailyRewardHistoryEntry> history);
    virtual std::vector<TDailyRewardHistoryEntry> dailyRewardHistory() const;
    virtual void setNextDailyRewardPosition(std::uint8_t position);
    virtual std::uint8_t nextDailyRewardPosition() const;
    virtual void setDailyRewardUnlockTime(std::uint32_t time);
    virtual std::uint32_t dailyRewardUnlockTime() const;
    virtual void setUsingRewardShrine(bool usingShrine);
    virtual bool isUsingRewardShrine() const;
    virtual void setCollectableState(EDailyRewardCollectableState state, const QString& text);
    virtual EDailyRewardCollectableState collectableState() const;
    virtual QString collectableStateText() const;
    virtual void setJokersNeededForCollecting(std::uint16_t jokers);
    virtual std::uint16_t jokersNeededForCollecting() const;
    virtual void setDailyRewardStreakState(EDailyRewardStreakState state);
    virtual EDailyRewardStreakState dailyRewardStreakState() const;
    virtual void setDailyRewardReadyToPickUp(bool ready);
    virtual bool isDailyRewardReadyToPickUp() const;

signals:
    void instantRewardAccessAmountChanged();
    void dailyRewardJokerAmountChanged();
    void dailyRewardHistoryChanged();
    void jokersNeededForCollectingChanged();
    void dailyRewardStreakStateChanged();
    void dailyRewardReadyToPickUpChanged();
    // The wall's slots or its resting-area bonuses, as a DailyRewardBasic
    // message replaces them (it may arrive after the wall opened).
    void dailyRewardsChanged();
    void restingAreaBonusesChanged();

private:
    std::uint32_t m_InstantRewardAccessAmount = 0;
    std::uint16_t m_DailyRewardJokerAmount = 0;
    std::vector<TRestingAreaBonus> m_RestingAreaBonuses;
    std::uint16_t m_MaxFreeRewardStreakLength = 0;
    std::vector<TDailyRewardSet> m_DailyRewards;
    TDailyRewardSet m_PendingSet;
    std::uint16_t m_RewardStreakLength = 0;
    std::uint32_t m_RewardStreakExpiryTime = 0;
    std::vector<TDailyRewardHistoryEntry> m_DailyRewardHistory;
    std::uint8_t m_NextDailyRewardPosition = 0;
    std::uint32_t m_DailyRewardUnlockTime = 0;
    bool m_UsingRewardShrine = false;
    EDailyRewardCollectableState m_CollectableState = EDailyRewardCollectableState::FullyCollectable;
    QString m_CollectableStateText;
    std::uint16_t m_JokersNeededForCollecting = 0;
    EDailyRewardStreakState m_DailyRewardStreakState = EDailyRewardStreakState::Frozen;
    bool m_DailyRewardReadyToPickUp = false;
};

} // namespace orvan::dailyreward
