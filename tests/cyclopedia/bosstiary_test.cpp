// The bosstiary and the boss tracker: the boss list's order and filter, when
// the storages announce a change, and what the boss bestiary handler makes
// of the server's six messages and sends for the pages.
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_bestiary.pb.h"
#include "protobuf/protocol/gameserver_dialogs.pb.h"
#include "staticdata/staticdata.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvan;
using namespace orvan::bossbestiary;
namespace pp = orvan::protobuf::protocol;

namespace bosstiarytest {

// Builds one list entry from just what a test varies. The race id defaults to 1, so entries made
// this way usually share it and a test has to tell them apart by name. Fields not set here, such
// as the tracked flag, keep the defaults of TBosstiaryEntry.
TBosstiaryEntry boss(const char* name, std::int32_t kills, EBossRarity rarity = EBossRarity::Bane,
                     TMonsterRaceID raceId = 1)
{
    TBosstiaryEntry entry;
    entry.raceId = raceId;
    entry.name = QString::fromUtf8(name);
    entry.kills = kills;
    entry.rarity = rarity;
    return entry;
}

// Keeps the order of the entries, so one comparison against a QStringList checks the sorting, the
// number of rows and the names together.
QStringList namesOf(const std::vector<TBosstiaryEntry>& entries)
{
    QStringList names;
    for (const auto& entry : entries)
        names << entry.name;
    return names;
}

// Records each storage signal by name.
struct TStorageLog
{
    // The lambdas write through this, and connect gets no context object that would end the
    // connections with the log. The log must therefore stay at its address, uncopied, for as long
    // as the storages can still signal. Each signal adds one word, so the list shows both how
    // often and in which order they came.
    TStorageLog(TBosstiaryStorage& bosstiary, TBossTrackerStorage& tracker)
    {
        QObject::connect(&bosstiary, &TBosstiaryStorage::unlockKillRequirementsChanged, [this] { names << "kills"; });
        QObject::connect(&bosstiary, &TBosstiaryStorage::bossPointsGrantedChanged, [this] { names << "points"; });
        QObject::connect(&bosstiary, &TBosstiaryStorage::bosstiaryEntriesChanged, [this] { names << "entries"; });
        QObject::connect(&bosstiary, &TBosstiaryStorage::bossSlotsMessageData, [this] { names << "slots"; });
        QObject::connect(&tracker, &TBossTrackerStorage::bossEntriesChanged, [this] { names << "tracker"; });
    }
    // Reading empties the log, so each expectation covers just the signals since the previous
    // call. A test that calls it and ignores the result is throwing away the signals of its own
    // preparation.
    QStringList take()
    {
        QStringList result = names;
        names.clear();
        return result;
    }
    QStringList names;
};

} // namespace bosstiarytest

using namespace bosstiarytest;

// The test framework builds a new fixture for each test, so both storages start empty and the log
// starts clean. The tests call the handler's handle and request methods directly, then look at the
// storages, the log and the collected actions to see what came of them.
class BossBestiaryHandler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Installs the boss table from which the handler takes names and looks. The names are in
        // lower case on purpose: tests expect "The Old Queen" for "the old queen", which shows the
        // capitals are added on the way to the storage. Race id 999 is left out so that tests can
        // use it as an unknown boss.
        staticdata::TStaticData data;
        appearances::TOutfitConfiguration colours;
        colours.m_Head = 10;
        colours.m_Torso = 20;
        colours.m_Legs = 30;
        colours.m_Detail = 40;
        colours.m_SecondAddon = true;
        data.bosses.push_back({700, QStringLiteral("the old queen"), 130, 0, colours, false});
        // The third value is the outfit and the fourth the object. With 0 and 2145 this boss is
        // drawn as an object, while 700 and 702 have an outfit number and no object.
        data.bosses.push_back({701, QStringLiteral("stone warden"), 0, 2145, {}, false});
        data.bosses.push_back({702, QStringLiteral("beta"), 31, 0, {}, false});
        staticdata::installStaticData(data);
        // The vector holds shared pointers, so an action stays alive for inspection after the
        // signal has returned.
        QObject::connect(&handler, &TBossBestiaryProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { actions.push_back(pAction); });
    }
    // The installed data lives outside the fixture. Putting an empty table back keeps these bosses
    // from reaching tests that run later in the same process.
    void TearDown() override { staticdata::installStaticData({}); }

    // Members are built in the order they are declared, and the handler and the log below both
    // need finished storages. Moving the storages further down would pass null pointers to the
    // handler and make the log dereference them.
    std::shared_ptr<TBosstiaryStorage> pBosstiary = std::make_shared<TBosstiaryStorage>();
    std::shared_ptr<TBossTrackerStorage> pTracker = std::make_shared<TBossTrackerStorage>();
    // The tracker storage comes before the bosstiary storage in this argument list, the reverse of
    // the log's constructor.
    TBossBestiaryProtocolMessageHandler handler{nullptr, pTracker, pBosstiary};
    TStorageLog log{*pBosstiary, *pTracker};
    std::vector<std::shared_ptr<input::IGameAction>> actions;
};

namespace bosstiarytest {

// The order is prowess, expertise, mastery, the same as in TBossGradeValues. There are two
// overloads because the kills and the points tables are separate message types that merely have
// setters of the same names.
void setGrades(pp::BosstiaryUnlockKills* pValues, std::uint32_t p, std::uint32_t e, std::uint32_t m)
{
    pValues->set_prowess(p);
    pValues->set_expertise(e);
    pValues->set_mastery(m);
}

void setGrades(pp::BosstiaryBossPointsGranted* pValues, std::uint32_t p, std::uint32_t e, std::uint32_t m)
{
    pValues->set_prowess(p);
    pValues->set_expertise(e);
    pValues->set_mastery(m);
}

} // namespace bosstiarytest

TEST(BosstiaryOrder, BossesWithKillsComeFirstThenNamesByCodeUnit)
{
    TBosstiaryStorage storage;
    // Kills count here as a yes or no, not as an amount: Alpha with 3 and Zeta with 1 form the
    // first group and are ordered by name, then Beta and Gamma follow with none.
    storage.setBosstiaryEntries({boss("Beta", 0), boss("Zeta", 1), boss("Gamma", 0), boss("Alpha", 3)});
    EXPECT_EQ(namesOf(storage.entries()), QStringList({"Alpha", "Zeta", "Beta", "Gamma"}));
    // Upper case sorts before lower case.
    storage.setBosstiaryEntries({boss("alpha", 2), boss("Beta", 3), boss("Gamma", 12)});
    // All three have kills, so the name alone decides. 'B' is 0x42, 'G' is 0x47 and 'a' is 0x61,
    // which puts "alpha" last; a comparison that ignored case would put it first. Gamma's 12 kills
    // do not lift it above Beta's 3.
    EXPECT_EQ(namesOf(storage.entries()), QStringList({"Beta", "Gamma", "alpha"}));
}

TEST(BosstiaryFilter, AcceptsByRaritySearchAndProgress)
{
    // Rows are indexed by rarity: 0 for bane, 1 for archfoe. The nemesis row stays at zero, which
    // is enough because the nemesis cases switch rarity flags and leave the grade flags at their
    // defaults.
    TBossGradeTable kills{};
    kills[0] = {5, 25, 100};
    kills[1] = {10, 50, 200};
    // Each case changes a default filter in one place. The change is a plain function pointer, so
    // the lambdas in the table must not capture anything.
    struct TCase
    {
        const char* what;
        TBosstiaryEntry entry;
        void (*change)(TBosstiaryFilter&);
        bool accepted;
    };
    // With the bane row 5, 25, 100, kills from 1 to 4 count as few, 5 to 24 as prowess, 25 to 99
    // as expertise and 100 upwards as mastery. A boss belongs to its highest grade alone, so at
    // 100 the expertise switch has no effect. The archfoe row 10, 50, 200 makes the same 30 kills
    // prowess instead of expertise. A search adds a condition of its own: a boss without kills is
    // refused even when its name matches.
    const TCase cases[] = {
        {"default shows everything", boss("Old Queen", 0), [](TBosstiaryFilter&) {}, true},
        {"expertise hidden at 30", boss("Old Queen", 30), [](TBosstiaryFilter& f) { f.showExpertiseBosses = false; },
         false},
        {"expertise shown at 30", boss("Old Queen", 30), [](TBosstiaryFilter&) {}, true},
        {"mastery at 100 ignores expertise", boss("Old Queen", 100),
         [](TBosstiaryFilter& f) { f.showExpertiseBosses = false; }, true},
        {"mastery hidden at 100", boss("Old Queen", 100), [](TBosstiaryFilter& f) { f.showMasteryBosses = false; },
         false},
        {"few kills hidden at 4", boss("Old Queen", 4), [](TBosstiaryFilter& f) { f.showFewKillsBosses = false; },
         false},
        {"prowess hidden at 5", boss("Old Queen", 5), [](TBosstiaryFilter& f) { f.showProwessBosses = false; }, false},
        {"prowess hidden, 24 still prowess", boss("Old Queen", 24),
         [](TBosstiaryFilter& f) { f.showProwessBosses = false; }, false},
        {"prowess hidden, 25 is expertise", boss("Old Queen", 25),
         [](TBosstiaryFilter& f) { f.showProwessBosses = false; }, true},
        {"archfoe row: 30 is prowess", boss("Old Queen", 30, EBossRarity::Archfoe),
         [](TBosstiaryFilter& f) { f.showExpertiseBosses = false; }, true},
        {"no kills hidden", boss("Old Queen", 0), [](TBosstiaryFilter& f) { f.showNoKillBosses = false; }, false},
        {"bane hidden", boss("Old Queen", 3), [](TBosstiaryFilter& f) { f.showBaneBosses = false; }, false},
        {"nemesis hidden", boss("Old Queen", 3, EBossRarity::Nemesis),
         [](TBosstiaryFilter& f) { f.showNemesisBosses = false; }, false},
        {"nemesis shown while archfoe hidden", boss("Old Queen", 3, EBossRarity::Nemesis),
         [](TBosstiaryFilter& f) { f.showArchfoeBosses = false; }, true},
        {"search in other case finds", boss("Old Queen", 4), [](TBosstiaryFilter& f) { f.searchString = "QUEEN"; },
         true},
        {"search misses", boss("Old Queen", 4), [](TBosstiaryFilter& f) { f.searchString = "dra"; }, false},
        {"search hides a boss without kills", boss("Old Queen", 0),
         [](TBosstiaryFilter& f) { f.searchString = "queen"; }, false},
    };
    for (const auto& c : cases) {
        // A new filter for each case keeps a switch turned off by one row from deciding the next.
        TBosstiaryFilter filter;
        c.change(filter);
        EXPECT_EQ(bosstiaryFilterAccepts(filter, c.entry, kills), c.accepted) << c.what;
    }
}

TEST(BosstiaryStorage, AFilterChangeAnnouncesTheListAndFilteredEntriesFollowIt)
{
    TBosstiaryStorage storage;
    int announced = 0;
    QObject::connect(&storage, &TBosstiaryStorage::bosstiaryEntriesChanged, [&] { ++announced; });
    // The three names cover the ways through the search for "DRA": Dragon Lord matches and has
    // kills, Draken matches but has none, and Rat King does not match.
    storage.setBosstiaryEntries({boss("Dragon Lord", 4), boss("Draken", 0), boss("Rat King", 2)});
    EXPECT_EQ(announced, 1);
    TBosstiaryFilter filter;
    filter.searchString = "DRA";
    storage.setFilter(filter);
    // The second call passes a filter equal to the stored one and is silent. The count of 2 is
    // therefore one signal for the list and one for the first filter change.
    storage.setFilter(filter);
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(namesOf(storage.filteredEntries()), QStringList({"Dragon Lord"}));
    // Hiding the page drops both silently.
    storage.clearEntriesAndFilter();
    // The count stays at 2 although the list and the filter both changed, so code that listens to
    // the signal is not told about this clearing and must not wait for it.
    EXPECT_EQ(announced, 2);
    EXPECT_TRUE(storage.entries().empty());
    EXPECT_EQ(storage.filter(), TBosstiaryFilter());
}

TEST_F(BossBestiaryHandler, StaticDataAnnouncesEachTableOnlyWhenItChanges)
{
    pp::GameserverMessageBosstiaryStaticData message;
    // The three kills tables and the bane points are filled, while the archfoe and nemesis points
    // are left out. One filled row is enough for the points table to differ from its initial
    // zeros, so both signals are due.
    setGrades(message.mutable_bane_unlock_kills(), 5, 25, 100);
    setGrades(message.mutable_archfoe_unlock_kills(), 10, 50, 200);
    setGrades(message.mutable_nemesis_unlock_kills(), 1, 3, 5);
    setGrades(message.mutable_bane_boss_points(), 5, 15, 30);
    handler.handleBosstiaryStaticDataMessage(message);
    // A message that changes both tables gives two signals, kills first, and not one for each
    // rarity.
    EXPECT_EQ(log.take(), QStringList({"kills", "points"}));
    EXPECT_EQ(pBosstiary->unlockKillRequirements()[1], (TBossGradeValues{10, 50, 200}));
    // Absent tables read as zeros.
    EXPECT_EQ(pBosstiary->bossPointsGranted()[2], TBossGradeValues{});

    // The same values again are compared with the stored ones and announce nothing.
    handler.handleBosstiaryStaticDataMessage(message);
    EXPECT_EQ(log.take(), QStringList());
    // This row was absent and so read as zeros. Setting just its mastery value to 1 changes the
    // points table while the kills table stays equal, so one signal is expected.
    setGrades(message.mutable_nemesis_boss_points(), 0, 0, 1);
    handler.handleBosstiaryStaticDataMessage(message);
    EXPECT_EQ(log.take(), QStringList({"points"}));
}

TEST_F(BossBestiaryHandler, TheBosstiaryIsNamedSortedAndAnnouncedEveryTime)
{
    pp::GameserverMessageBosstiary message;
    // Takes the protocol's own rarity and the unmasked 32-bit race id, so a test can send ids that
    // do not fit the client's type.
    const auto add = [&](std::uint32_t raceId, std::uint32_t kills, pp::EBossRarity rarity, bool tracked) {
        auto* pEntry = message.add_entries();
        pEntry->mutable_boss()->set_race_id(raceId);
        pEntry->mutable_boss()->set_rarity(rarity);
        pEntry->set_kill_count(kills);
        pEntry->set_is_tracked(tracked);
        // The server's grade is never read: the page derives it.
        pEntry->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_MASTERY);
    };
    add(702, 3, pp::BOSS_RARITY_NEMESIS, false);
    add(700, 0, pp::BOSS_RARITY_BANE, true);
    // 0x10000 + 701 is 66237. The client keeps the low 16 bits of a race id, so this row must be
    // found in the table as 701.
    add(0x10000 + 701, 12, pp::BOSS_RARITY_ARCHFOE, false);
    add(999, 1, pp::BOSS_RARITY_BANE, false);
    handler.handleBosstiaryMessage(message);
    // One signal for the whole message, however many rows it has.
    EXPECT_EQ(log.take(), QStringList({"entries"}));
    // The unknown boss keeps its row with an empty name.
    EXPECT_EQ(namesOf(pBosstiary->entries()), QStringList({"", "Beta", "Stone Warden", "The Old Queen"}));
    // Index 2 is a place in the sorted list, not in the message. The three bosses with kills come
    // first by name, with the empty name ahead of "Beta", and The Old Queen follows last with 0
    // kills although it was sent second.
    const auto& warden = pBosstiary->entries()[2];
    EXPECT_EQ(warden.raceId, 701);
    EXPECT_EQ(warden.rarity, EBossRarity::Archfoe);
    EXPECT_EQ(warden.kills, 12);
    EXPECT_TRUE(pBosstiary->entries()[3].tracked);
    EXPECT_EQ(pBosstiary->entries()[1].rarity, EBossRarity::Nemesis);

    // Unlike the static data tables, an identical list is announced again. The empty message that
    // follows is taken as a full replacement, which leaves no rows.
    handler.handleBosstiaryMessage(message);
    handler.handleBosstiaryMessage(pp::GameserverMessageBosstiary());
    EXPECT_EQ(log.take(), QStringList({"entries", "entries"}));
    EXPECT_TRUE(pBosstiary->entries().empty());
}

TEST_F(BossBestiaryHandler, BossSlotsKeepWhatEachSlotStateCarries)
{
    pp::GameserverMessageBossSlots message;
    message.set_current_boss_points(1200);
    message.set_maximum_boss_points(5000);
    message.set_current_loot_bonus(25);
    message.set_next_loot_bonus(30);
    // An unlocked slot with a boss.
    auto* pFirst = message.mutable_first_slot();
    // An unlocked slot with a race id gets its details filled. The 77 points set below are
    // dropped, as the points to unlock are kept for a locked slot; they read as 0 further down.
    pFirst->set_is_unlocked(true);
    pFirst->mutable_boss()->set_race_id(700);
    pFirst->mutable_boss()->set_rarity(pp::BOSS_RARITY_ARCHFOE);
    pFirst->set_kill_count(14);
    pFirst->set_loot_bonus(40);
    pFirst->set_kill_bonus(2);
    pFirst->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_PROWESS);
    pFirst->set_reset_price(150000);
    pFirst->set_unlock_boss_points(77);
    // A locked slot that still names a boss keeps only its points.
    auto* pSecond = message.mutable_second_slot();
    // is_unlocked is not set, which reads as false. The race id and the 9 kills are sent to show
    // that a locked slot discards them.
    pSecond->mutable_boss()->set_race_id(701);
    pSecond->set_kill_count(9);
    pSecond->set_unlock_boss_points(1500);
    // An unlocked, empty boosted slot.
    auto* pBoosted = message.mutable_boosted_slot();
    pBoosted->set_is_unlocked(true);
    // Without a boss the slot has no details, so these kills have nowhere to go.
    pBoosted->set_kill_count(3);
    auto* pBoss = message.add_selectable_bosses();
    pBoss->set_race_id(702);
    pBoss->set_rarity(pp::BOSS_RARITY_NEMESIS);
    handler.handleBossSlotsMessage(message);
    EXPECT_EQ(log.take(), QStringList({"slots"}));

    const auto& data = pBosstiary->bossSlots();
    EXPECT_EQ(data.currentBossPoints, 1200u);
    EXPECT_EQ(data.nextLootBonus, 30u);
    // A separate flag tells whether the message listed selectable bosses. It is checked together
    // with the size before the first element is read.
    ASSERT_TRUE(data.hasAssignableBosses);
    ASSERT_EQ(data.assignableBosses.size(), 1u);
    EXPECT_EQ(data.assignableBosses[0].name, "Beta");
    EXPECT_EQ(data.assignableBosses[0].rarity, EBossRarity::Nemesis);
    EXPECT_EQ(data.firstSlot.name, "The Old Queen");
    ASSERT_TRUE(data.firstSlot.details);
    EXPECT_EQ(data.firstSlot.details->rarity, EBossRarity::Archfoe);
    EXPECT_EQ(data.firstSlot.details->kills, 14u);
    EXPECT_EQ(data.firstSlot.details->unlockGrade, EBossUnlockGrade::Prowess);
    EXPECT_EQ(data.firstSlot.details->resetPrice, 150000u);
    // The counterpart of the second slot: here the details are present and the points are zero,
    // there the details are absent and the 1500 points are kept.
    EXPECT_EQ(data.firstSlot.unlockBossPoints, 0u);
    EXPECT_FALSE(data.secondSlot.unlocked);
    EXPECT_EQ(data.secondSlot.raceId, 0);
    EXPECT_TRUE(data.secondSlot.name.isEmpty());
    EXPECT_FALSE(data.secondSlot.details);
    EXPECT_EQ(data.secondSlot.unlockBossPoints, 1500u);
    EXPECT_TRUE(data.boostedSlot.unlocked);
    EXPECT_FALSE(data.boostedSlot.details);

    // The slots are compared as a whole with the stored ones, so a repeat is silent.
    handler.handleBossSlotsMessage(message);
    EXPECT_EQ(log.take(), QStringList());
    // A slot that loses its details is a change.
    pFirst->mutable_boss()->set_race_id(0);
    handler.handleBossSlotsMessage(message);
    EXPECT_EQ(log.take(), QStringList({"slots"}));
    EXPECT_FALSE(pBosstiary->bossSlots().firstSlot.details);
    // Removing the list from the message must also clear the flag left by the previous message.
    message.clear_selectable_bosses();
    handler.handleBossSlotsMessage(message);
    EXPECT_FALSE(pBosstiary->bossSlots().hasAssignableBosses);
}

// A rarity or grade the client does not know arrives unset from the wire; it
// drops its message, and the stored records stay as they were.
TEST_F(BossBestiaryHandler, ARarityOrGradeOutsideItsTableKeepsTheStoredRecords)
{
    // Makes a message that the typed setters are not meant to produce: it serializes a good one,
    // replaces the first match of a byte pair and parses the result. Both pairs have the same
    // length, so the length prefixes around them stay right. A failed ASSERT leaves the lambda,
    // not the test.
    const auto withByte = [](const google::protobuf::MessageLite& message, const std::string& from,
                             const std::string& to, auto& target) {
        std::string bytes = message.SerializeAsString();
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos);
        bytes.replace(at, from.size(), to);
        ASSERT_TRUE(target.ParseFromString(bytes));
    };
    pp::GameserverMessageBosstiary bosstiary;
    auto* pEntry = bosstiary.add_entries();
    pEntry->mutable_boss()->set_race_id(700);
    pEntry->mutable_boss()->set_rarity(pp::BOSS_RARITY_NEMESIS);
    pEntry->set_kill_count(4);
    handler.handleBosstiaryMessage(bosstiary);
    // Drops the signal of the good message, which is stored as the record to be kept.
    log.take();
    // Field 4 of the boss detail: rarity 3.
    pp::GameserverMessageBosstiary unknownRarity;
    // A field's leading byte is its number shifted left by three plus the wire type, 0 for an
    // enum: 4 * 8 = 32 = 0x20. The byte after it is the value, here changed from 2 to 3.
    withByte(bosstiary, std::string("\x20\x02", 2), std::string("\x20\x03", 2), unknownRarity);
    handler.handleBosstiaryMessage(unknownRarity);
    EXPECT_EQ(log.take(), QStringList());
    ASSERT_EQ(pBosstiary->entries().size(), 1u);
    EXPECT_EQ(pBosstiary->entries()[0].rarity, EBossRarity::Nemesis);

    pp::GameserverMessageBossSlots slotsMessage;
    slotsMessage.set_current_boss_points(10);
    auto* pFirst = slotsMessage.mutable_first_slot();
    pFirst->set_is_unlocked(true);
    pFirst->mutable_boss()->set_race_id(700);
    pFirst->mutable_boss()->set_rarity(pp::BOSS_RARITY_ARCHFOE);
    pFirst->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_MASTERY);
    handler.handleBossSlotsMessage(slotsMessage);
    log.take();
    // Changed together with the grade, so that a message applied in part would show as 20 points.
    // The stored 10 proves that the whole message was dropped.
    slotsMessage.set_current_boss_points(20);
    // Field 6 of the slot: grade 4.
    pp::GameserverMessageBossSlots unknownGrade;
    // Built the same way: 6 * 8 = 48 = 0x30, then mastery's 3 becomes 4.
    withByte(slotsMessage, std::string("\x30\x03", 2), std::string("\x30\x04", 2), unknownGrade);
    handler.handleBossSlotsMessage(unknownGrade);
    EXPECT_EQ(log.take(), QStringList());
    EXPECT_EQ(pBosstiary->bossSlots().currentBossPoints, 10u);
    ASSERT_TRUE(pBosstiary->bossSlots().firstSlot.details);
    EXPECT_EQ(pBosstiary->bossSlots().firstSlot.details->unlockGrade, EBossUnlockGrade::Mastery);
}

TEST(BosstiaryEnums, ValuesOutsideTheirTablesThrow)
{
    EXPECT_EQ(bossRarityFromProtocol(2), EBossRarity::Nemesis);
    EXPECT_EQ(bossUnlockGradeFromProtocol(3), EBossUnlockGrade::Mastery);
    // The number 3 is refused here but accepted as a grade above, so the two tables must not share
    // one range check. The values -1 and 3 lie right outside the rarities.
    for (int bad : {-1, 3, 7})
        EXPECT_THROW(bossRarityFromProtocol(bad), std::runtime_error) << bad;
    for (int bad : {-1, 4})
        EXPECT_THROW(bossUnlockGradeFromProtocol(bad), std::runtime_error) << bad;
}

TEST_F(BossBestiaryHandler, TrackingCarriesLooksAndLowCooldownBitsAndIgnoresRepeats)
{
    pp::GameserverMessageBossTracking message;
    const auto add = [&](std::uint32_t raceId, std::uint64_t cooldownEnd) {
        auto* pEntry = message.add_entries();
        pEntry->set_race_id(raceId);
        pEntry->set_cooldown_end(cooldownEnd);
    };
    // Cooldown ends arrive in 64 bits and are stored in 32: 2^32 + 5 becomes 5. The 1,800,000,000
    // of the next entry is below 2^32 and comes through unchanged.
    add(700, (std::uint64_t(1) << 32) + 5);
    add(701, 1'800'000'000);
    add(999, 12);
    handler.handleBossTrackingMessage(message);
    EXPECT_EQ(log.take(), QStringList({"tracker"}));
    const auto& entries = pTracker->bossEntries();
    // The rows keep the message's order, with no sorting by name, which is why the indexes below
    // match the calls above.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].cooldownEnd, 5u);
    EXPECT_EQ(entries[0].name, "The Old Queen");
    EXPECT_EQ(entries[0].outfit.m_OutfitID, 130);
    EXPECT_EQ(entries[0].outfit.m_Legs, 30);
    EXPECT_TRUE(entries[0].outfit.m_SecondAddon);
    EXPECT_FALSE(entries[0].outfit.m_IsObjectOutfit);
    // A boss drawn as an object.
    EXPECT_EQ(entries[1].outfit.m_OutfitID, 2145);
    EXPECT_TRUE(entries[1].outfit.m_IsObjectOutfit);
    // An unknown boss: no name, an empty look.
    EXPECT_TRUE(entries[2].name.isEmpty());
    EXPECT_EQ(entries[2].outfit, protocol::TClientOutfit());

    handler.handleBossTrackingMessage(message);
    EXPECT_EQ(log.take(), QStringList());
    // Ninety seconds more on one entry is enough to make the lists differ and to be announced
    // again.
    message.mutable_entries(1)->set_cooldown_end(1'800'000'090);
    handler.handleBossTrackingMessage(message);
    EXPECT_EQ(log.take(), QStringList({"tracker"}));
    EXPECT_EQ(pTracker->bossEntries()[1].cooldownEnd, 1'800'000'090u);
}

TEST_F(BossBestiaryHandler, OnlyThePodiumNoticeBecomesAGameActionAndHighlightsPassOn)
{
    pp::GameserverMessageShowMessageDialog message;
    // The cast gives a dialog type other than the podium's. Such a message leaves no action at
    // all.
    message.set_dialog_type(static_cast<pp::EMessageDialogType>(20));
    message.set_text("something else");
    handler.handleShowMessageDialogMessage(message);
    EXPECT_TRUE(actions.empty());
    message.set_dialog_type(pp::MESSAGE_BOSSTIARY_PODIUMRECEIVED);
    // C3 A4 is a single letter in UTF-8, so this checks the decoding of the text. The space after
    // it also ends the hex escape in the literal.
    message.set_text("A podium \xC3\xA4 for you");
    handler.handleShowMessageDialogMessage(message);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_TRUE(actions[0]->hasType(input::EGameActionType::ShowBosstiaryMessageDialog));
    const auto pDialog = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(actions[0]);
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->getText(), QString::fromUtf8("A podium \xC3\xA4 for you"));

    std::vector<int> highlights;
    QObject::connect(&handler, &TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight,
                     [&](TMonsterRaceID raceId) { highlights.push_back(raceId); });
    pp::GameserverMessageBosstiaryHighlight highlight;
    // 66236 is cut to its low 16 bits, 700, as in the boss list.
    highlight.set_race_id(0x10000 + 700);
    handler.handleBosstiaryHighlightMessage(highlight);
    // A message without a race id is passed on as 0 and not held back, so a receiver has to expect
    // that value.
    handler.handleBosstiaryHighlightMessage(pp::GameserverMessageBosstiaryHighlight());
    EXPECT_EQ(highlights, (std::vector<int>{700, 0}));
}

TEST_F(BossBestiaryHandler, ThePagesRequestsCarryTheirFields)
{
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edits;
    int opened = 0;
    QObject::connect(
        &handler, &TBossBestiaryProtocolMessageHandler::sendEditBossSlot,
        [&](const pp::GameclientMessageEditBossSlot& m) { edits.emplace_back(m.slot(), m.boss_race_id()); });
    QObject::connect(&handler, &TBossBestiaryProtocolMessageHandler::sendOpenBosstiary,
                     [&](const pp::GameclientMessageOpenBosstiary&) { ++opened; });
    // Adding 10 here and 1 above lets one number tell the two requests apart: 11 means one of
    // each, while 2 or 20 would mean one of them was sent twice.
    QObject::connect(&handler, &TBossBestiaryProtocolMessageHandler::sendOpenBossSlots,
                     [&](const pp::GameclientMessageOpenBossSlots&) { opened += 10; });
    handler.requestOpenBosstiary();
    handler.requestOpenBossSlots();
    handler.requestEditBossSlot(2, 700);
    // Race id 0 goes out like any other and is not taken as a reason to skip the request.
    handler.requestEditBossSlot(1, 0);
    EXPECT_EQ(opened, 11);
    EXPECT_EQ(edits, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 700}, {1, 0}}));
}
