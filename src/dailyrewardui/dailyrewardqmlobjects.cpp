/*
 * Turns reward records into the values QML binds to. Apart from the amount of an object to pick,
 * everything is computed once in the constructors, so a changed record needs a new object. Weights
 * stay integers in hundredths and become text only in the getters.
 */
#include "dailyrewardui/dailyrewardqmlobjects.h"

#include <QDateTime>

#include <algorithm>

namespace orvan::dailyreward {

TQmlDailyReward::TQmlDailyReward(const std::shared_ptr<TDailyRewardBasic>& pReward)
{
    // An empty pointer leaves all three flags false, so the slot shows as neither kind.
    if (!pReward)
        return;
    m_bPick = pReward->rewardType() == EDailyRewardType::PickItems;
    m_bFixed = pReward->rewardType() == EDailyRewardType::FixedItems;
    if (const auto* pFixed = dynamic_cast<const TDailyRewardFixedItems*>(pReward.get()))
        m_bXpBoost = pFixed->xpBoost != 0;
}

TQmlDailyRewardHistoryEntry::TQmlDailyRewardHistoryEntry(const TDailyRewardHistoryEntry& entry)
    : m_Timestamp(
          QDateTime::fromSecsSinceEpoch(entry.timestamp).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")))
    , m_bBySupport(entry.kind == EDailyRewardHistoryKind::SupportTool)
    , m_Description(entry.description)
    , m_NewLength(entry.newRewardStreakLength)
{
}

QString hundredthsText(std::uint64_t hundredths)
{
    return QString::number(static_cast<double>(hundredths) * 0.01, 'f', 2);
}

TQmlObjectToPick::TQmlObjectToPick(QString name, std::int32_t weight, std::uint16_t objectId)
    : m_Name(std::move(name))
    , m_Weight(weight)
    , m_ObjectId(objectId)
{
}

QString TQmlObjectToPick::singleWeight() const
{
    return hundredthsText(weight());
}

QString TQmlObjectToPick::totalWeight() const
{
    return hundredthsText(std::uint64_t(m_Amount) * weight());
}

void TQmlObjectToPick::setAmount(uint Amount)
{
    // Capping before the cast matters: 300 becomes 255, while the cast alone would give 44.
    const auto narrowed = static_cast<std::uint8_t>(std::min<uint>(Amount, 255));
    if (narrowed == m_Amount)
        return;
    m_Amount = narrowed;
    emit amountChanged();
}

} // namespace orvan::dailyreward
