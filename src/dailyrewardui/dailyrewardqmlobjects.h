// The small constant objects the reward wall and the pick dialog show: a
// resting-area bonus, the reward of a slot, a history line, and one object to
// pick with its chosen amount.
#pragma once

#include "dailyreward/dailyrewardrecords.h"

#include <QObject>
#include <QString>

namespace orvan::dailyreward {

// One resting-area bonus judged against the streak and premium status at construction. Its
// properties are CONSTANT and have no change signal, so the wall replaces the objects when one of
// these inputs changes.
class TQmlRestingAreaBonus : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool needsPremium READ needsPremium CONSTANT)
    Q_PROPERTY(bool isLockedByPremium READ isLockedByPremium CONSTANT)
    Q_PROPERTY(uint neededRewardStreakLength READ neededRewardStreakLength CONSTANT)
    Q_PROPERTY(bool isLockedByRewardStreakLength READ isLockedByRewardStreakLength CONSTANT)

public:
    // Both limits are inclusive. With a needed length of 5, a free limit of 3, a streak of 4 and
    // no premium, the bonus needs premium and is locked by premium and by streak. With premium and
    // a streak of 5 it still needs premium but has no lock.
    TQmlRestingAreaBonus(std::uint16_t neededLength, std::uint16_t freeLimit, std::uint16_t streakLength, bool premium)
        : m_NeededLength(neededLength)
        , m_bNeedsPremium(neededLength > freeLimit)
        , m_bLockedByPremium(neededLength > freeLimit && !premium)
        , m_bLockedByStreak(neededLength > streakLength)
    {
    }
    bool needsPremium() const { return m_bNeedsPremium; }
    bool isLockedByPremium() const { return m_bLockedByPremium; }
    uint neededRewardStreakLength() const { return m_NeededLength; }
    bool isLockedByRewardStreakLength() const { return m_bLockedByStreak; }

private:
    std::uint16_t m_NeededLength = 0;
    bool m_bNeedsPremium = false;
    bool m_bLockedByPremium = false;
    bool m_bLockedByStreak = false;
};

// Tells QML which kind of reward a slot holds, for the one side of the slot, free or premium, that
// the wall passed in. It copies flags and does not keep the reward alive.
class TQmlDailyReward : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isPickItemsReward READ isPickItemsReward CONSTANT)
    Q_PROPERTY(bool isFixedItemsReward READ isFixedItemsReward CONSTANT)
    Q_PROPERTY(bool containsXPBoost READ containsXPBoost CONSTANT)

public:
    explicit TQmlDailyReward(const std::shared_ptr<TDailyRewardBasic>& pReward);
    bool isPickItemsReward() const { return m_bPick; }
    bool isFixedItemsReward() const { return m_bFixed; }
    bool containsXPBoost() const { return m_bXpBoost; }

private:
    bool m_bPick = false;
    bool m_bFixed = false;
    bool m_bXpBoost = false;
};

// One history line as finished text. The timestamp is formatted in local time at construction, so
// it does not follow a later change of the time zone.
class TQmlDailyRewardHistoryEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp CONSTANT)
    Q_PROPERTY(bool changedBySupport READ changedBySupport CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(uint newRewardStreakLength READ newRewardStreakLength CONSTANT)

public:
    explicit TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry);
    QString timestamp() const { return m_Timestamp; }
    bool changedBySupport() const { return m_bBySupport; }
    QString description() const { return m_Description; }
    uint newRewardStreakLength() const { return m_NewLength; }

private:
    QString m_Timestamp;
    bool m_bBySupport = false;
    QString m_Description;
    uint m_NewLength = 0;
};

// An offered object and the amount chosen for it. QML writes the amount, and amountChanged then
// refreshes the total weight here and the sums in the pick dialog.
class TQmlObjectToPick : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString singleWeight READ singleWeight CONSTANT)
    Q_PROPERTY(uint objectID READ objectID CONSTANT)
    Q_PROPERTY(QString totalWeight READ totalWeight NOTIFY amountChanged)
    Q_PROPERTY(uint amount READ amount WRITE setAmount NOTIFY amountChanged)

public:
    // The weight in hundredths.
    TQmlObjectToPick(QString name, std::int32_t weight, std::uint16_t objectId);

    QString name() const { return m_Name; }
    QString singleWeight() const;
    uint objectID() const { return m_ObjectId; }
    QString totalWeight() const;
    uint amount() const { return m_Amount; }
    // Goes back to unsigned before any arithmetic, so the products with the amount are formed
    // without a sign.
    std::uint32_t weight() const { return static_cast<std::uint32_t>(m_Weight); }

public slots:
    // Amounts beyond one byte keep its largest value.
    void setAmount(uint Amount);

signals:
    // Raised only when the stored amount really differs, which also ends a binding loop that
    // writes the same value back.
    void amountChanged();

private:
    QString m_Name;
    std::int32_t m_Weight = 0;
    std::uint16_t m_ObjectId = 0;
    // One byte is enough for the pick message, whose counts are bytes as well.
    std::uint8_t m_Amount = 0;
};

// Hundredths as a number with two decimals: 1499 is "14.99".
QString hundredthsText(std::uint64_t hundredths);

} // namespace orvan::dailyreward
