// The creature tracker's two lists: which list a message replaces, the four
// signals and their order, the entry's equality and the narrowing of the
// wire's numbers.
#include "cyclopedia/creaturetrackerstorage.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace orvan::cyclopedia;

namespace {

// Records the storage's signals by name, in the order they arrive.
struct TSignalLog
{
    // The lambdas capture this and are connected without a context object, so nothing disconnects
    // them when the log goes. The log must therefore stay at one address while the storage can
    // still emit; the tests declare it after the storage and call no setter once it is gone.
    explicit TSignalLog(TCreatureTrackerStorage& storage)
    {
        QObject::connect(&storage, &TCreatureTrackerStorage::trackedMonstersChanged,
                         [this] { names << "trackedMonstersChanged"; });
        QObject::connect(&storage, &TCreatureTrackerStorage::canTrackMoreMonstersChanged,
                         [this] { names << "canTrackMoreMonstersChanged"; });
        QObject::connect(&storage, &TCreatureTrackerStorage::trackedBossesChanged,
                         [this] { names << "trackedBossesChanged"; });
        QObject::connect(&storage, &TCreatureTrackerStorage::canTrackMoreBossesChanged,
                         [this] { names << "canTrackMoreBossesChanged"; });
    }
    QStringList names;
};

// The thresholds 5, 25 and 250 and the unset unlock flag are fixed, so two calls with the same
// three arguments give equal entries.
TCreatureTrackerEntry entry(TMonsterRaceID raceId, const char* name, std::uint32_t kills)
{
    return TCreatureTrackerEntry::fromWire(raceId, name, kills, 5, 25, 250, false);
}

} // namespace

TEST(CreatureTrackerStorage, EachKindReplacesOnlyItsOwnListAndAnnouncesItWithBothSignals)
{
    TCreatureTrackerStorage storage;
    TSignalLog log(storage);

    storage.setTrackedMonsters({entry(7, "Rat", 3), entry(9, "Cave Rat", 0)});
    EXPECT_EQ(log.names, QStringList({"trackedMonstersChanged", "canTrackMoreMonstersChanged"}));
    storage.setTrackedBosses({entry(900, "Old Queen", 1)});
    // mid(2) skips the two names of the monsters' message. A monster signal sent by the boss
    // setter would show up here as an extra name.
    EXPECT_EQ(log.names.mid(2), QStringList({"trackedBossesChanged", "canTrackMoreBossesChanged"}));

    // A boss list leaves the monsters as they were, and the other way round.
    ASSERT_EQ(storage.trackedMonsters().size(), 2u);
    EXPECT_EQ(storage.trackedMonsters()[1].name, "Cave Rat");
    storage.setTrackedMonsters({entry(11, "Bat", 1)});
    ASSERT_EQ(storage.trackedBosses().size(), 1u);
    EXPECT_EQ(storage.trackedBosses()[0].raceId, 900);
    ASSERT_EQ(storage.trackedMonsters().size(), 1u);
    EXPECT_EQ(storage.trackedMonsters()[0].raceId, 11);
}

TEST(CreatureTrackerStorage, SameListAgainAndEmptyListStillAnnounce)
{
    TCreatureTrackerStorage storage;
    // Both lists are filled before the log connects, so the log holds only what the repeated and
    // the empty list announce.
    storage.setTrackedBosses({entry(900, "Old Queen", 1)});
    storage.setTrackedMonsters({entry(7, "Rat", 3)});
    TSignalLog log(storage);

    storage.setTrackedMonsters({entry(7, "Rat", 3)});
    storage.setTrackedBosses({});
    EXPECT_EQ(log.names, QStringList({"trackedMonstersChanged", "canTrackMoreMonstersChanged", "trackedBossesChanged",
                                      "canTrackMoreBossesChanged"}));
    EXPECT_TRUE(storage.trackedBosses().empty());
    EXPECT_EQ(storage.trackedMonsters().size(), 1u);
}

TEST(CreatureTrackerStorage, BossesCanBeTrackedWhileFewerThanFifty)
{
    TCreatureTrackerStorage storage;
    EXPECT_TRUE(storage.canTrackMoreBosses());
    std::vector<TCreatureTrackerEntry> bosses;
    // The loop gives ids 1000 to 1048, which is 49 bosses and one below the limit. The fiftieth,
    // 2000, lies outside that run, so no race occurs twice.
    for (std::uint32_t i = 0; i < 49; ++i)
        bosses.push_back(entry(TMonsterRaceID(1000 + i), "Boss", 0));
    storage.setTrackedBosses(bosses);
    EXPECT_TRUE(storage.canTrackMoreBosses());
    bosses.push_back(entry(2000, "Boss", 0));
    storage.setTrackedBosses(bosses);
    EXPECT_FALSE(storage.canTrackMoreBosses());
    // Fifty tracked monsters do not limit the bosses.
    storage.setTrackedBosses({});
    // The same fifty entries now go in as monsters while the boss list is empty. A limit that
    // counted both lists, or the wrong one, would answer false.
    storage.setTrackedMonsters(bosses);
    EXPECT_TRUE(storage.canTrackMoreBosses());
}

TEST(CreatureTrackerEntry, WireNumbersKeepRaceLowBitsAndSaturateThresholds)
{
    // The rows below are positional: the five numbers that go in come first, then the five
    // expected in the same order. A new field has to be added to both halves.
    struct TCase
    {
        const char* why;
        std::uint32_t raceId, kills, t1, t2, t3;
        TMonsterRaceID wantRace;
        std::uint32_t wantKills;
        std::uint16_t want1, want2, want3;
    };
    // 0x1002A is 65,536 + 42, so its low 16 bits leave 42. 65,536 is the first threshold that no
    // longer fits and becomes 65,535, while 4,000,000,000 kills lie beyond a signed 32-bit number
    // and still have to come back whole.
    const TCase cases[] = {
        {"ordinary values pass unchanged", 42, 17, 5, 25, 250, 42, 17, 5, 25, 250},
        {"a race id above 16 bits keeps its low bits", 0x1002A, 0, 1, 2, 3, 0x002A, 0, 1, 2, 3},
        {"thresholds above 65,535 stop there, kills keep all 32 bits", 1, 4000000000u, 70000, 65536, 0xFFFFFFFFu, 1,
         4000000000u, 65535, 65535, 65535},
        {"65,535 itself is kept", 1, 0, 65535, 0, 65534, 1, 0, 65535, 0, 65534},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const auto e = TCreatureTrackerEntry::fromWire(c.raceId, "Rat", c.kills, c.t1, c.t2, c.t3, true);
        EXPECT_EQ(e.raceId, c.wantRace);
        EXPECT_EQ(e.currentKills, c.wantKills);
        EXPECT_EQ(e.killsForDetails1, c.want1);
        EXPECT_EQ(e.killsForDetails2, c.want2);
        EXPECT_EQ(e.killsForDetails3, c.want3);
        EXPECT_TRUE(e.fullyUnlocked);
        // The wire call has no cooldown argument, so a fresh entry has to come out with none.
        EXPECT_FALSE(e.cooldownEnd.has_value());
    }
}

TEST(CreatureTrackerEntry, EqualityComparesEveryFieldButTheCooldown)
{
    const auto base = entry(7, "Rat", 3);
    auto withCooldown = base;
    // The cooldown is the one field that may differ between equal entries, so a change of it alone
    // cannot be noticed by comparing entries.
    withCooldown.cooldownEnd = 1'700'000'000u;
    EXPECT_EQ(base, withCooldown);

    struct TCase
    {
        const char* why;
        void (*change)(TCreatureTrackerEntry&);
    };
    // Each row moves one field to a neighbouring value of the base entry, such as 25 to 26, or
    // changes one letter's case in the name. A new field that takes part in the comparison needs
    // its own row here.
    const TCase cases[] = {
        {"race id", [](TCreatureTrackerEntry& e) { e.raceId = 8; }},
        {"name", [](TCreatureTrackerEntry& e) { e.name = "rat"; }},
        {"current kills", [](TCreatureTrackerEntry& e) { e.currentKills = 4; }},
        {"first threshold", [](TCreatureTrackerEntry& e) { e.killsForDetails1 = 6; }},
        {"second threshold", [](TCreatureTrackerEntry& e) { e.killsForDetails2 = 26; }},
        {"third threshold", [](TCreatureTrackerEntry& e) { e.killsForDetails3 = 251; }},
        {"fully unlocked", [](TCreatureTrackerEntry& e) { e.fullyUnlocked = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Every row starts from a fresh copy, so the entries differ in exactly one field and a
        // field left out of the comparison cannot hide behind another.
        auto changed = base;
        c.change(changed);
        EXPECT_NE(base, changed);
    }
}
