/*
 * Keeps the premium flag, the end time and the time of the last update, and derives its answers
 * from them on request. An end time of 0 stands for no end. Both writers change all three fields
 * before they signal, so directly connected slots read a consistent state.
 */
#include "game/premiumtimestorage.h"

#include "shared/clock/clockservice.h"

#include <utility>

namespace orvan::game {

namespace {
constexpr std::uint32_t secondsPerDay = 86400;
}

TPremiumTimeStorage::TPremiumTimeStorage(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
{
}

TPremiumTimeStorage::~TPremiumTimeStorage() = default;

bool TPremiumTimeStorage::isPremium() const
{
    return m_Premium;
}

bool TPremiumTimeStorage::isPremiumWithoutEndTime() const
{
    return m_Premium && m_EndTime == 0;
}

bool TPremiumTimeStorage::isPremiumOrHasEndTime() const
{
    return m_Premium || m_EndTime != 0;
}

bool TPremiumTimeStorage::isFreeAccount() const
{
    return premiumStatus() == 0;
}

std::uint32_t TPremiumTimeStorage::remainingPremiumDays() const
{
    // Tested first because the unsigned subtraction would wrap to a huge count. An end 200000
    // seconds after the update gives 2 days, the remainder being cut off.
    if (m_EndTime <= m_LastUpdateTime) {
        return 0;
    }
    return (m_EndTime - m_LastUpdateTime) / secondsPerDay;
}

std::int32_t TPremiumTimeStorage::premiumStatus() const
{
    // Must come before the plain premium test, which is true here as well.
    if (isPremiumWithoutEndTime()) {
        return 2;
    }
    return isPremium() ? 1 : 0;
}

void TPremiumTimeStorage::setPremiumTime(bool premium, std::uint32_t endTime)
{
    m_Premium = premium;
    m_EndTime = endTime;
    const qint64 seconds = m_pClockService->getCurrentDateTime().toMSecsSinceEpoch() / 1000;
    // Seconds since the epoch fit 32 bits until 2106; the low bits are kept.
    m_LastUpdateTime = static_cast<std::uint32_t>(static_cast<quint64>(seconds) & 0xFFFFFFFFu);
    emit premiumTimeChanged();
}

void TPremiumTimeStorage::reset()
{
    m_EndTime = 0;
    m_Premium = false;
    m_LastUpdateTime = 0;
    emit premiumTimeChanged();
}

} // namespace orvan::game
