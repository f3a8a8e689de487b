// The team finder's form objects on a fake clock in a fixed time zone
// (Asia/Tokyo, no summer time): the start time chosen as a local hour and
// minute, the text fields, the checks and the record conversion.
#include "teamfinder/teamsettings.h"

#include "support/settableclockservice.h"

#include <QSignalSpy>

#include "support/scopedtimezone.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace orvan::teamfinder {
namespace {

// The zone object is a fixture member, so it is in force before a test body runs and until after
// it ends. today() builds local times, so the epoch seconds it leads to depend on that zone.
class TeamSettingsTest : public ::testing::Test
{
protected:
    // 2026-12-15 at the given local time.
    static QDateTime today(int hour, int minute) { return QDateTime(QDate(2026, 12, 15), QTime(hour, minute)); }

private:
    orvan::testsupport::TScopedTimeZone m_TimeZone{"Asia/Tokyo"};
};

TEST_F(TeamSettingsTest, SetTimeTakesTheNextOccurrenceOfTheLocalTime)
{
    // At 18:30 the clock makes 18:00 a time already past and 18:30 the exact boundary, the two
    // cases checked first.
    const auto pClock = testsupport::TSettableClockService::at(today(18, 30));
    TTeamStartTimeManager manager(pClock);
    // A manager begins with the immediate start on. Switching it off before the spy exists keeps
    // the counts below to setTime() alone.
    manager.setStartImmediately(false);
    QSignalSpy changed(&manager, &TTeamStartTimeManager::timeChanged);

    // 18:00 is half an hour ago, so it moves to the next day, 16 December. 18:30 equals the
    // clock's time and stays on the 15th: only an earlier time rolls over.
    manager.setTime(18, 0);
    EXPECT_EQ(manager.getStartTime(), quint32(today(18, 0).addDays(1).toSecsSinceEpoch()));
    manager.setTime(18, 30);
    EXPECT_EQ(manager.getStartTime(), quint32(today(18, 30).toSecsSinceEpoch()));
    EXPECT_EQ(manager.hour(), 18);
    EXPECT_EQ(manager.minute(), 30);
    // The same time again still announces.
    manager.setTime(18, 30);
    EXPECT_EQ(changed.count(), 3);

    // A negative hour clears the choice: the start time becomes 0, hour and minute both read -1
    // although the minute passed was 0, and the text says that no time is selected. Clearing
    // announces itself like a chosen time.
    manager.setTime(-1, 0);
    EXPECT_EQ(manager.getStartTime(), 0u);
    EXPECT_EQ(manager.hour(), -1);
    EXPECT_EQ(manager.minute(), -1);
    EXPECT_EQ(manager.localTimeString(), qtTrId("teamfinder_not_time_selected"));
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(TeamSettingsTest, StartImmediatelyAndStoredTimes)
{
    // The start time doubles as a state: 1 means "immediately" and 0 means that no time is chosen.
    // Other values are seconds since the epoch.
    TTeamStartTimeManager manager;
    EXPECT_TRUE(manager.startImmediately());
    EXPECT_EQ(manager.getStartTime(), 1u);
    QSignalSpy changed(&manager, &TTeamStartTimeManager::timeChanged);
    // Storing 1 while the immediate start is already on changes nothing, so no signal is sent.
    manager.setStartTime(1);
    EXPECT_EQ(changed.count(), 0);
    manager.setStartImmediately(false);
    EXPECT_EQ(manager.getStartTime(), 0u);
    manager.setStartTime(1799971200);
    EXPECT_EQ(manager.getStartTime(), 1799971200u);
    // One signal for leaving the immediate start and one for the stored time.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TeamSettingsTest, TextFields)
{
    TTeamSettings settings;
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    EXPECT_EQ(settings.teamSize(), QString());
    // An untouched team size is already empty, so setting it empty again is no change.
    settings.setTeamSize(QString());
    EXPECT_EQ(changed.count(), 0);
    // Text that is no number counts as zero. The team size shows that zero, since its empty state
    // is a separate one, whereas a level of zero is shown as an empty text.
    settings.setTeamSize(QStringLiteral("abc"));
    EXPECT_EQ(settings.teamSize(), QStringLiteral("0"));
    settings.setTeamSize(QString());
    EXPECT_EQ(settings.teamSize(), QString());
    settings.setMinLevel(QStringLiteral("x"));
    EXPECT_EQ(settings.minLevel(), QString());
    settings.setMinLevel(QStringLiteral("45"));
    EXPECT_EQ(settings.minLevel(), QStringLiteral("45"));
    // The three changes are "abc", the emptied team size and "45". The level "x" becomes zero,
    // which the level already was, and sends nothing.
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(TeamSettingsTest, ValidationErrorsInTheirOrder)
{
    // One row holds the form's texts, the number of accepted members passed to the check, and the
    // exact error list expected, order included.
    struct TCase
    {
        const char* teamSize;
        const char* freeSlots;
        const char* minLevel;
        const char* maxLevel;
        bool immediately;
        quint32 accepted;
        QStringList errors;
        // Zero means no time chosen, so a row that names no start time passes only with the
        // immediate start on.
        quint32 startTime = 0;
    };
    const QString range = qtTrId("teamfinder_levelrange_error");
    const QString spots = qtTrId("teamfinder_freespots_error");
    const QString start = qtTrId("teamfinder_starttime_error");
    const QString size = qtTrId("teamfinder_teamsize_error");
    // In the first row 4 free slots and 2 accepted members make 6, too many for a team of 5; with
    // none accepted the same form passes. Four free slots in a team of 4 fail even with nobody
    // accepted. Empty fields are not checked: a minimum of 100 without a maximum is a valid range.
    const TCase cases[] = {
        {"5", "4", "", "", true, 2, {spots}},
        {"5", "4", "", "", true, 0, {}},
        {"4", "4", "", "", true, 0, {spots}},
        {"2", "1", "", "", true, 3, {spots, size}},
        {"2", "", "", "", true, 3, {size}},
        {"", "", "100", "", true, 0, {}},
        {"", "", "100", "50", false, 0, {range, start}},
        // The equal cases pass: a range of one level, a team as large as
        // its accepted members; a chosen time needs no immediate start.
        {"", "", "60", "60", true, 0, {}},
        {"3", "", "", "", true, 3, {}},
        {"", "", "", "", false, 0, {}, 1799971200},
    };
    for (const TCase& c : cases) {
        TTeamSettings settings;
        settings.setTeamSize(QString::fromLatin1(c.teamSize));
        settings.setFreeSlots(QString::fromLatin1(c.freeSlots));
        settings.setMinLevel(QString::fromLatin1(c.minLevel));
        settings.setMaxLevel(QString::fromLatin1(c.maxLevel));
        settings.startTime().setStartImmediately(c.immediately);
        // The immediate rows pass 0 here after the flag was set and still expect no start error,
        // so storing 0 must not switch the immediate start off.
        settings.startTime().setStartTime(c.startTime);
        EXPECT_EQ(settings.validationErrors(c.accepted), c.errors) << c.teamSize << "/" << c.freeSlots;
    }
}

TEST_F(TeamSettingsTest, LoadAndStoreTheRecord)
{
    TTeamParameters stored;
    stored.minLevel = 20;
    stored.maxLevel = 0;
    stored.vocations = {VocationKnight, VocationDruid};
    stored.teamSize = 5;
    stored.freeSlots = notGiven;
    stored.startTime = 1;
    stored.includeParty = true;
    stored.activity = TBossActivity{3001};

    TTeamSettings settings;
    // Switched off first, so that the flag's value after loading shows whether the record's start
    // time of 1 touched it.
    settings.startTime().setStartImmediately(false);
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    settings.loadFromTeamParameters(stored);
    // Several values change in one load, yet changed() is sent once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(settings.knightNeeded() && settings.druidNeeded());
    EXPECT_FALSE(settings.paladinNeeded() || settings.sorcererNeeded());
    // The record has the party flag set, but loading clears it: the flag is not taken over from a
    // record.
    EXPECT_FALSE(settings.includeParty());
    EXPECT_EQ(settings.freeSlots(), QString());
    // "Immediately" loads as no time, and the flag stays as it was.
    EXPECT_EQ(settings.startTime().getStartTime(), 0u);
    EXPECT_FALSE(settings.startTime().startImmediately());

    // The target carries another activity than the loaded record. It must survive the storing,
    // because the form holds no activity of its own.
    TTeamParameters written;
    written.activity = TQuestActivity{2};
    // 70000 does not fit the record's 16 bits and is capped at 65535; plain truncation would give
    // 4464.
    settings.setMaxLevel(QStringLiteral("70000"));
    settings.setIncludeParty(true);
    settings.storeToTeamParameters(written);
    EXPECT_EQ(written.minLevel, 20);
    EXPECT_EQ(written.maxLevel, 65535);
    EXPECT_EQ(written.vocations, (std::set<std::uint8_t>{VocationKnight, VocationDruid}));
    EXPECT_EQ(written.teamSize, 5);
    EXPECT_EQ(written.freeSlots, notGiven);
    EXPECT_EQ(written.startTime, 0u);
    EXPECT_TRUE(written.includeParty);
    EXPECT_EQ(written.activity, TTeamActivity(TQuestActivity{2}));

    // Each flag writes its own vocation, and loading reads it back.
    settings.setKnightNeeded(false);
    settings.setPaladinNeeded(true);
    settings.setSorcererNeeded(true);
    settings.storeToTeamParameters(written);
    EXPECT_EQ(written.vocations, (std::set<std::uint8_t>{VocationPaladin, VocationSorcerer, VocationDruid}));
    TTeamSettings loaded;
    loaded.loadFromTeamParameters(written);
    EXPECT_FALSE(loaded.knightNeeded());
    EXPECT_TRUE(loaded.paladinNeeded() && loaded.sorcererNeeded() && loaded.druidNeeded());
}

// Each value announces itself alone, so that a page's field bound to one
// value is not set back when another changes; a loaded record announces
// only the values it changes, then changed() once.
TEST(TeamSettings, EachValueHasItsOwnSignal)
{
    TTeamSettings settings;
    QSignalSpy minLevel(&settings, &TTeamSettings::minLevelChanged);
    QSignalSpy maxLevel(&settings, &TTeamSettings::maxLevelChanged);
    QSignalSpy teamSize(&settings, &TTeamSettings::teamSizeChanged);
    QSignalSpy freeSlots(&settings, &TTeamSettings::freeSlotsChanged);
    QSignalSpy vocations(&settings, &TTeamSettings::vocationsChanged);
    QSignalSpy party(&settings, &TTeamSettings::includePartyChanged);
    QSignalSpy changed(&settings, &TTeamSettings::changed);
    // Reads all the counters at once, in the order of the spies above, so that one comparison also
    // catches a signal sent by the wrong value.
    const auto counts = [&] {
        return std::vector<int>{minLevel.count(),  maxLevel.count(), teamSize.count(), freeSlots.count(),
                                vocations.count(), party.count(),    changed.count()};
    };
    settings.setMinLevel(QStringLiteral("20"));
    settings.setKnightNeeded(false);
    settings.setTeamSize(QStringLiteral("6"));
    settings.setTeamSize(QStringLiteral("6"));
    // The second "6" equals the first and sends nothing, which leaves three changes for changed().
    EXPECT_EQ(counts(), (std::vector<int>{1, 0, 1, 0, 1, 0, 3}));

    TTeamParameters record;
    record.minLevel = 20;
    record.maxLevel = 40;
    record.teamSize = 6;
    record.freeSlots = notGiven;
    record.vocations = {VocationDruid, VocationPaladin, VocationSorcerer};
    settings.loadFromTeamParameters(record);
    // The record repeats the level 20, the size 6, the empty free slots and the three vocations
    // left after the knight was unticked. Only the maximum level and the party flag, which loading
    // clears, differ, and changed() goes from 3 to 4.
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1, 0, 1, 1, 4}));
}

} // namespace
} // namespace orvan::teamfinder
