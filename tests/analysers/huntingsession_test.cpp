// The hunting session storage: its once-a-second tick, reset, the kills per
// name and the part's one member.
#include "analysers/huntingsessionstorage.h"
#include "analysers/progressstorage.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan::cyclopedia::test {
namespace {

// A large start time like that of a real clock, so it cannot be confused with the 0 that
// sessionStart() gives before the first frame.
constexpr ::shared::TMilliseconds T = 1700000000000;

// A tick comes only when the frame's time is past nextTick(), and the next one is then set 1,000
// ms after that frame. Ticks therefore never pile up after a long pause.
TEST(HuntingSession, TicksOnTheFirstFrameAfterEachSecond)
{
    THuntingSessionStorage storage(std::make_shared<TProgressStorage>());
    // Before the first frame the length reads 0 minutes.
    EXPECT_EQ(storage.sessionStart(), 0);
    EXPECT_EQ(storage.sessionLengthMinutes(), 0);
    QSignalSpy length(&storage, &THuntingSessionStorage::sessionLengthChanged);
    QSignalSpy experience(&storage, &THuntingSessionStorage::experienceChanged);
    storage.update(T);
    EXPECT_EQ(storage.sessionStart(), T);
    EXPECT_EQ(storage.nextTick(), T + 1000);
    EXPECT_EQ(length.count(), 1);
    // Exactly at nextTick() nothing happens yet; one millisecond later the tick comes.
    storage.update(T + 1000);
    EXPECT_EQ(length.count(), 1);
    EXPECT_EQ(experience.count(), 1);
    // The length first, then the experience.
    std::vector<std::string> heard;
    QObject::connect(&storage, &THuntingSessionStorage::sessionLengthChanged,
                     [&heard] { heard.emplace_back("length"); });
    QObject::connect(&storage, &THuntingSessionStorage::experienceChanged,
                     [&heard] { heard.emplace_back("experience"); });
    storage.update(T + 1001);
    EXPECT_EQ(heard, (std::vector<std::string>{"length", "experience"}));
    EXPECT_EQ(length.count(), 2);
    EXPECT_EQ(experience.count(), 2);
    // Counted from the frame at T + 1001 and not from the planned T + 1000, so a late frame shifts
    // the later ticks.
    EXPECT_EQ(storage.nextTick(), T + 2001);
    storage.update(T + 61 * 60000);
    // The length runs from the first frame at T, however few frames came in between.
    EXPECT_EQ(storage.sessionLengthMinutes(), 61);
}

// The storage and the test share one progress object, so the test can see that a reset of the
// session reaches the experience tracker too.
TEST(HuntingSession, ResetStartsAgainAtZeroAndResetsTheProgress)
{
    auto pProgress = std::make_shared<TProgressStorage>();
    THuntingSessionStorage storage(pProgress);
    storage.update(T);
    storage.update(T + 5 * 60000);
    storage.addKill(QStringLiteral("Rat"));
    pProgress->onExperienceGained(10, 20, T + 5 * 60000);
    // Makes sure there is experience to lose before the reset is tried. The second value of the
    // call, 20, is the one that the actual tracker counts.
    ASSERT_EQ(pProgress->actualExperienceTracker()->getTotalExperience(), 20);
    std::vector<QString> order;
    // The three signals have the same pointer type, so one loop attaches them all, and the
    // comparison inside the slot tells which one was heard.
    for (auto signal : {&THuntingSessionStorage::experienceChanged, &THuntingSessionStorage::sessionLengthChanged,
                        &THuntingSessionStorage::killedMonstersChanged})
        QObject::connect(&storage, signal, &storage, [&order, signal] {
            order.push_back(signal == &THuntingSessionStorage::experienceChanged      ? "experience"
                            : signal == &THuntingSessionStorage::sessionLengthChanged ? "length"
                                                                                      : "kills");
        });
    storage.reset();
    // The start may lie ahead of the last frame until that tick, and the length must read 0 and
    // not a negative number.
    EXPECT_EQ(storage.sessionStart(), storage.nextTick()) << "the session begins again at the next tick";
    EXPECT_EQ(storage.sessionLengthMinutes(), 0);
    EXPECT_TRUE(storage.killedMonsters().empty());
    EXPECT_EQ(pProgress->actualExperienceTracker()->getTotalExperience(), 0);
    EXPECT_EQ(order, (std::vector<QString>{"experience", "length", "kills"}));
}

TEST(HuntingSession, KillsCountPerNameCaseSensitively)
{
    // Counting kills needs no progress object, so none is given.
    THuntingSessionStorage storage(nullptr);
    QSignalSpy kills(&storage, &THuntingSessionStorage::killedMonstersChanged);
    for (const char* name : {"dragon", "Dragon", "dragon"})
        storage.addKill(QString::fromLatin1(name));
    // A repeated name announces itself as well as a new one.
    EXPECT_EQ(kills.count(), 3);
    const THuntingSessionStorage::TKilledMonsters expected{{"Dragon", 1}, {"dragon", 2}};
    EXPECT_EQ(storage.killedMonsters(), expected);
    // The names are sorted by character code, where capital "D" comes before small "d".
    EXPECT_EQ(storage.killedMonsters().begin()->first, "Dragon");
}

TEST(HuntingSession, ShowBaseXpIsThePartsOneMember)
{
    THuntingSessionStorage storage(nullptr);
    EXPECT_EQ(storage.configurationKey(), "huntingsessionanalyser");
    QSignalSpy changed(&storage, &THuntingSessionStorage::configurationChangedFromUserInput);
    storage.setShowBaseXp(false);
    // The flag starts as false, so setting false is no change and sends no signal.
    EXPECT_EQ(changed.count(), 0);
    storage.setShowBaseXp(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.toJson(), (QJsonObject{{"showBaseXp", true}}));
    // The first object lacks the member and turns the true set above back to false; a string does
    // not count as true either.
    for (const QJsonObject& object : {QJsonObject{}, QJsonObject{{"showBaseXp", "yes"}}}) {
        storage.fromJson(object);
        EXPECT_FALSE(storage.showBaseXp());
    }
    // Reading is not user input, so it does not send the signal that a setter sends.
    EXPECT_EQ(changed.count(), 1);
}

} // namespace
} // namespace orvan::cyclopedia::test
