// Premium state and remaining days on a clock the test sets.
#include "game/premiumtimestorage.h"

#include "shared/clock/clockservice.h"
#include "support/settableclockservice.h"

#include <QDateTime>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace orvan::game;

namespace {

// Seconds since the epoch of the clock's reading in the tests below; the
// reading has a millisecond part, which the storage drops.
constexpr std::uint32_t Now = 1800000000;

// Members are built in declaration order, so the clock must come before the storage and the
// storage before the spy. The spy is attached before a test body runs, so m_Changed also counts a
// test's first update.
class PremiumTimeStorage : public ::testing::Test
{
protected:
    // Sets 1800000000999 ms; the cast keeps the product out of 32 bits. If the 999 ms were rounded
    // up, an end time of Now + 86400 would lie 86399 seconds ahead and give 0 days instead of 1.
    PremiumTimeStorage() { m_pClock->set(qint64(Now) * 1000 + 999); }

    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    TPremiumTimeStorage m_Storage{m_pClock};
    QSignalSpy m_Changed{&m_Storage, &TPremiumTimeStorage::premiumTimeChanged};
};

void expectFresh(const TPremiumTimeStorage& storage)
{
    EXPECT_EQ(storage.premiumStatus(), 0);
    EXPECT_TRUE(storage.isFreeAccount());
    EXPECT_FALSE(storage.isPremium());
    EXPECT_FALSE(storage.isPremiumWithoutEndTime());
    EXPECT_FALSE(storage.isPremiumOrHasEndTime());
    EXPECT_EQ(storage.remainingPremiumDays(), 0u);
}

} // namespace

TEST_F(PremiumTimeStorage, StartsAsAFreeAccount)
{
    expectFresh(m_Storage);
}

// End time 0 stands for no end rather than an end in 1970. With the flag set it gives status 2 and
// 0 remaining days, so zero days alone does not mean that premium is over.
TEST_F(PremiumTimeStorage, PremiumWithoutEndTime)
{
    m_Storage.setPremiumTime(true, 0);
    EXPECT_EQ(m_Changed.count(), 1);
    EXPECT_EQ(m_Storage.premiumStatus(), 2);
    EXPECT_TRUE(m_Storage.isPremiumWithoutEndTime());
    EXPECT_TRUE(m_Storage.isPremiumOrHasEndTime());
    EXPECT_TRUE(m_Storage.isPremium());
    EXPECT_FALSE(m_Storage.isFreeAccount());
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 0u);
}

TEST_F(PremiumTimeStorage, RemainingDaysAreWholeDaysFromTheUpdate)
{
    // Days are the seconds left divided by 86400, rounded down. An end in the past gives 0 too;
    // plain unsigned subtraction for Now - 86400 * 5 would wrap around to 49705 days.
    const struct
    {
        std::uint32_t endTime;
        std::uint32_t days;
    } cases[] = {
        {Now + 86399, 0}, {Now + 86400, 1}, {Now + 86400 * 30 - 1, 29}, {Now + 86400 * 30, 30},
        {Now + 1, 0},     {Now, 0},         {Now - 86400 * 5, 0},       {1, 0},
    };
    for (const auto& c : cases) {
        m_Storage.setPremiumTime(true, c.endTime);
        EXPECT_EQ(m_Storage.remainingPremiumDays(), c.days) << "end time now + " << qint64(c.endTime) - Now;
        // The status follows the flag and not the clock, so it stays 1 even for end times already
        // past.
        EXPECT_EQ(m_Storage.premiumStatus(), 1);
        EXPECT_FALSE(m_Storage.isPremiumWithoutEndTime());
    }
    EXPECT_EQ(m_Changed.count(), static_cast<int>(std::size(cases)));
}

TEST_F(PremiumTimeStorage, DaysDoNotCountDownBetweenUpdates)
{
    m_Storage.setPremiumTime(true, Now + 86400 * 3);
    // The storage keeps the time of its last update, so two days later the answer is still 3. The
    // next update takes the clock again and leaves 3 - 2 = 1.
    m_pClock->advance(86400LL * 2 * 1000);
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 3u);
    m_Storage.setPremiumTime(true, Now + 86400 * 3);
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 1u);
    EXPECT_EQ(m_Changed.count(), 2) << "every update emits, also an unchanged one";
}

TEST_F(PremiumTimeStorage, DaysCountFromTheDateAndTimeNotTheRunningMilliseconds)
{
    // The running milliseconds drift from the wall clock (a changed system
    // time, a replay's clock); the end time is a date.
    m_pClock->set(0);
    // The milliseconds read 0 while the date reads Now. Counting from the milliseconds would give
    // 20835 days instead of 2.
    m_pClock->pinDateTime(QDateTime::fromSecsSinceEpoch(Now, Qt::UTC));
    m_Storage.setPremiumTime(true, Now + 86400 * 2);
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 2u);
}

TEST_F(PremiumTimeStorage, ListenersReadTheNewValuesWhenTold)
{
    std::int32_t seenStatus = -1;
    std::uint32_t seenDays = 0;
    // Runs inside setPremiumTime and reset, so both must store their values before they emit.
    QObject::connect(&m_Storage, &TPremiumTimeStorage::premiumTimeChanged, &m_Storage, [&] {
        seenStatus = m_Storage.premiumStatus();
        seenDays = m_Storage.remainingPremiumDays();
    });
    m_Storage.setPremiumTime(true, Now + 86400 * 7);
    EXPECT_EQ(seenStatus, 1);
    EXPECT_EQ(seenDays, 7u);
    m_Storage.reset();
    EXPECT_EQ(seenStatus, 0);
    EXPECT_EQ(seenDays, 0u);
}

// The status is 0 as in a fresh storage, but the end time is kept: isPremiumOrHasEndTime tells the
// two apart, and days are still counted.
TEST_F(PremiumTimeStorage, EndTimeWithoutPremiumFlagIsAFreeAccount)
{
    m_Storage.setPremiumTime(false, Now + 86400 * 2);
    EXPECT_EQ(m_Storage.premiumStatus(), 0);
    EXPECT_TRUE(m_Storage.isFreeAccount());
    EXPECT_FALSE(m_Storage.isPremium());
    EXPECT_TRUE(m_Storage.isPremiumOrHasEndTime());
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 2u);
}

TEST_F(PremiumTimeStorage, ResetRestoresTheFreshState)
{
    m_Storage.setPremiumTime(true, Now + 86400 * 9);
    m_Changed.clear();
    m_Storage.reset();
    EXPECT_EQ(m_Changed.count(), 1);
    expectFresh(m_Storage);
    // The update time went back to 0 as well: an end time counts from 1970
    // only after the next update takes the clock again.
    m_Storage.setPremiumTime(false, Now + 86400);
    EXPECT_EQ(m_Storage.remainingPremiumDays(), 1u);
}

TEST_F(PremiumTimeStorage, IsAPremiumStatusProvider)
{
    m_Storage.setPremiumTime(true, 0);
    const IPremiumStatusProvider& provider = m_Storage;
    EXPECT_TRUE(provider.isPremium());
    // The interface part may sit at another address than the object itself, and qt_metacast
    // returns a void pointer, so the comparison needs the cast pointer.
    EXPECT_EQ(m_Storage.qt_metacast("IPremiumStatusProvider"), static_cast<IPremiumStatusProvider*>(&m_Storage));
    EXPECT_EQ(qobject_cast<IPremiumStatusProvider*>(&m_Storage), static_cast<IPremiumStatusProvider*>(&m_Storage));
    EXPECT_NE(m_Storage.qt_metacast("orvan::game::TPremiumTimeStorage"), nullptr);
}

TEST_F(PremiumTimeStorage, StatusAsksTheVirtualOperations)
{
    class TAlwaysPremium : public TPremiumTimeStorage
    {
    public:
        using TPremiumTimeStorage::TPremiumTimeStorage;
        bool isPremium() const override { return true; }
        bool isPremiumWithoutEndTime() const override { return false; }
    };
    // No update is made, so the stored state alone would give status 0. Status 1 shows that
    // premiumStatus goes through the overridden functions.
    TAlwaysPremium storage(m_pClock);
    EXPECT_EQ(storage.premiumStatus(), 1);
    EXPECT_FALSE(storage.isFreeAccount());
}
