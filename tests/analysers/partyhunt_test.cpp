// The party hunt storage fed through the analyser reply: empty reports,
// names kept across reports, balances and saturating totals, loot types and
// the leader.
#include "analysers/analyserreplies.h"
#include "analysers/partyhuntstorage.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace orvan::cyclopedia::test {
namespace {

namespace pp = ::orvan::protobuf::protocol;

// Passes hand-built party hunt reports through applyPartyHuntAnalyser into a TPartyHuntStorage and
// checks both the figures it keeps and how often its signals fire. The time handed in, in seconds,
// counts as the moment of the report, and the session start is worked back from it by the reported
// duration. A QSignalSpy counts from its creation on, so its place before or after an apply call
// is part of what a test expects.
constexpr qint64 huntStart = 1700000000;

struct TMember
{
    std::uint32_t id;
    std::uint64_t gain;
    std::uint64_t waste;
};

// Damage is twice the gain and healing twice the waste, so a member's figures show which report
// they came from: a gain of 11 reads back as damage 22. Members and names are separate lists,
// which lets a test leave a member nameless or name one id twice.
pp::GameserverMessagePartyHuntAnalyser report(std::uint32_t leader, std::initializer_list<TMember> members,
                                              std::initializer_list<std::pair<std::uint32_t, const char*>> names,
                                              std::uint32_t duration = 60)
{
    pp::GameserverMessagePartyHuntAnalyser message;
    message.set_session_duration(duration);
    message.set_leader_id(leader);
    message.set_price_mode(pp::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES);
    for (const TMember& member : members) {
        pp::PartyMemberStats* pStats = message.add_member_stats();
        pStats->set_character_id(member.id);
        pStats->set_is_in_party(true);
        pStats->set_gain(member.gain);
        pStats->set_waste(member.waste);
        pStats->set_damage(member.gain * 2);
        pStats->set_healing(member.waste * 2);
    }
    for (const auto& [id, name] : names) {
        pp::PartyMemberName* pName = message.add_member_names();
        pName->set_character_id(id);
        pName->set_name(name);
    }
    return message;
}

TEST(PartyHunt, AnEmptyReportIntoAnEmptyStorageAnnouncesNoData)
{
    TPartyHuntStorage storage;
    QSignalSpy data(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    applyPartyHuntAnalyser(report(0, {}, {}), storage, huntStart);
    EXPECT_EQ(data.count(), 0);
    // The start is taken even from a report without members: 1700000000 - 60 = 1699999940.
    EXPECT_EQ(storage.sessionStart(), huntStart - 60);
}

TEST(PartyHunt, NamesLearnedEarlierStayAndUnknownMembersReadUnknown)
{
    TPartyHuntStorage storage;
    applyPartyHuntAnalyser(report(1, {{1, 10, 0}, {2, 5, 0}}, {{1, "Ann"}, {1, "Second"}}), storage, huntStart);
    ASSERT_EQ(storage.members().size(), 2u);
    // A repeated id keeps its first name.
    EXPECT_EQ(storage.members()[0].name, "Ann");
    // Id 2 came without a name. The comparison holds with or without a loaded translation, as
    // qtTrId returns the id itself when it finds none.
    EXPECT_EQ(storage.members()[1].name, qtTrId("dummy_unknown"));
    QSignalSpy data(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    // No names this time, so Ann can only come from what the storage remembered. The gain going
    // from 10 to 11 makes this report a change.
    applyPartyHuntAnalyser(report(1, {{1, 11, 0}, {2, 5, 0}}, {}), storage, huntStart);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(storage.members()[0].name, "Ann");
    EXPECT_EQ(storage.members()[0].damage, 22u);
}

TEST(PartyHunt, BalancesMayBeNegativeAndTotalsSaturate)
{
    TPartyHuntStorage storage;
    constexpr auto most = std::numeric_limits<std::uint64_t>::max();
    // Member 1 gives 100 - 1600 = -1500. A gain of 2^64 - 1 exceeds a signed balance and stops at
    // its maximum; the total gain stops at the unsigned maximum, where plain addition would wrap
    // round to 98.
    applyPartyHuntAnalyser(report(1, {{1, 100, 1600}, {2, most, 0}, {3, most, 0}}, {{1, "Ann"}}), storage, huntStart);
    EXPECT_EQ(storage.members()[0].balance, -1500);
    EXPECT_EQ(storage.members()[1].balance, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(storage.totalGain(), most);
    EXPECT_EQ(storage.totalWaste(), 1600u);
    EXPECT_EQ(storage.totalBalance(), std::numeric_limits<std::int64_t>::max());

    TPartyHuntStorage loss;
    // Gains of 100 against waste of 2100: away from the limits the total is exact and keeps its
    // sign.
    applyPartyHuntAnalyser(report(1, {{1, 100, 1600}, {2, 0, 500}}, {}), loss, huntStart);
    EXPECT_EQ(loss.totalBalance(), -2000);
}

// A list counts as unchanged only when every record matches in id, name,
// party flag and figures: a report that renames a member, or a list whose
// only change is a member leaving, is taken.
TEST(PartyHunt, ARenameOrALeavingMemberIsAChange)
{
    TPartyHuntStorage storage;
    applyPartyHuntAnalyser(report(1, {{1, 10, 0}}, {{1, "Ann"}}), storage, huntStart);
    QSignalSpy data(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    // A later report may replace a known name; the first one wins only within a single report.
    applyPartyHuntAnalyser(report(1, {{1, 10, 0}}, {{1, "Anna"}}), storage, huntStart);
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(storage.members()[0].name, "Anna");

    std::vector<TPartyMemberData> same = storage.copyMembers();
    storage.setMembers(same, {});
    EXPECT_EQ(data.count(), 1) << "the very records again";
    // The vector is the test's own, so the storage learns of the flag only through setMembers, and
    // the flag is the one difference it can find.
    same[0].isInParty = false;
    storage.setMembers(same, {});
    EXPECT_EQ(data.count(), 2);
    EXPECT_FALSE(storage.members()[0].isInParty);
}

TEST(PartyHunt, AnUnknownLootTypeKeepsTheStoredOne)
{
    TPartyHuntStorage storage;
    auto leaderPrices = report(1, {}, {});
    leaderPrices.set_price_mode(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    applyPartyHuntAnalyser(leaderPrices, storage, huntStart);
    EXPECT_EQ(storage.lootType(), 1u);
    // Field 3 = 2 on the wire: the parser keeps it as an unknown field.
    pp::GameserverMessagePartyHuntAnalyser unknownMode;
    const std::string bytes("\x08\x3c\x10\x01\x18\x02", 6);
    // Parsing succeeds all the same, so the value shows only as a price mode that is not set. The
    // storage must then keep its 1 instead of taking a default.
    ASSERT_TRUE(unknownMode.ParseFromString(bytes));
    QSignalSpy lootType(&storage, &TPartyHuntStorage::lootTypeChanged);
    applyPartyHuntAnalyser(unknownMode, storage, huntStart);
    EXPECT_EQ(lootType.count(), 0);
    EXPECT_EQ(storage.lootType(), 1u);
}

TEST(PartyHunt, TheSameLeaderTwiceAnnouncesOnce)
{
    TPartyHuntStorage storage;
    QSignalSpy leader(&storage, &TPartyHuntStorage::partyLeaderIDChanged);
    QSignalSpy start(&storage, &TPartyHuntStorage::sessionStartChanged);
    // Both spies exist before the first report, so the one signal each counts is that report's.
    // The second yields the same leader and the same start, huntStart - 60.
    applyPartyHuntAnalyser(report(7, {{7, 1, 0}}, {{7, "Lea"}}), storage, huntStart);
    applyPartyHuntAnalyser(report(7, {{7, 1, 0}}, {{7, "Lea"}}), storage, huntStart);
    EXPECT_EQ(leader.count(), 1);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(storage.leaderID(), 7u);
}

TEST(PartyHunt, TheLocalResetForgetsTheReport)
{
    TPartyHuntStorage storage;
    auto message = report(7, {{7, 1, 0}}, {{7, "Lea"}});
    // A loot type other than the one report() sets, so that the reset has a stored value to undo
    // and to announce.
    message.set_price_mode(pp::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    applyPartyHuntAnalyser(message, storage, huntStart);
    QSignalSpy data(&storage, &TPartyHuntStorage::partyHuntDataChanged);
    QSignalSpy lootType(&storage, &TPartyHuntStorage::lootTypeChanged);
    QSignalSpy start(&storage, &TPartyHuntStorage::sessionStartChanged);
    QSignalSpy leader(&storage, &TPartyHuntStorage::partyLeaderIDChanged);
    storage.resetLocal();
    EXPECT_EQ(data.count(), 1);
    EXPECT_EQ(lootType.count(), 1);
    EXPECT_EQ(start.count(), 1);
    EXPECT_EQ(leader.count(), 1);
    EXPECT_TRUE(storage.members().empty());
    // Names outlive reports, so a reset that left them would still call member 7 Lea in the next
    // hunt.
    EXPECT_TRUE(storage.names().empty());
    EXPECT_EQ(storage.totalGain(), 0u);
}

} // namespace
} // namespace orvan::cyclopedia::test
