// The VIP storage and its protocol handler: the server's three VIP messages
// into records and groups, the state changes with their login
// announcement's order, and messages the storage must not apply.
#include "creatures/vipprotocolmessagehandler.h"
#include "creatures/vipstorage.h"
#include "input/chatgameactions.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan::creatures {
namespace {

namespace pp = orvan::protobuf::protocol;

// The status is a plain int so that the case tables can hold wire numbers; the cast turns it into
// the schema's enum. The description is the same for each record, as no test here depends on it.
pp::GameserverMessageBuddyData buddy(std::uint32_t id, const char* name, std::uint32_t icon, bool notify, int status,
                                     std::vector<std::uint32_t> groups = {})
{
    pp::GameserverMessageBuddyData message;
    pp::BuddyInfo* pInfo = message.mutable_buddyinfo();
    pInfo->set_character_id(id);
    pInfo->set_name(name);
    pInfo->set_description("Met at the lake");
    pInfo->set_icon_id(icon);
    pInfo->set_notify_at_login(notify);
    pInfo->set_status(static_cast<pp::EBuddyStatus>(status));
    for (const std::uint32_t group : groups)
        pInfo->add_group_ids(group);
    return message;
}

// Carries only the id and the status. The name in a login announcement therefore has to come from
// a record stored earlier, which is why tests send buddy data first.
pp::GameserverMessageBuddyStatusChange statusChange(std::uint32_t id, int status)
{
    pp::GameserverMessageBuddyStatusChange message;
    message.mutable_buddyinfo()->set_character_id(id);
    message.mutable_buddyinfo()->set_status(static_cast<pp::EBuddyStatus>(status));
    return message;
}

// Marks each group editable; a test that needs a fixed group changes the finished message
// afterwards.
pp::GameserverMessageBuddyGroupData groups(std::vector<std::pair<std::uint32_t, const char*>> list,
                                           std::uint32_t remaining = 3)
{
    pp::GameserverMessageBuddyGroupData message;
    for (const auto& [id, name] : list) {
        pp::BuddyGroupInfo* pGroup = message.add_groups();
        pGroup->set_group_id(id);
        pGroup->set_name(name);
        pGroup->set_editable(true);
    }
    message.set_remaining_groups(remaining);
    return message;
}

// Joins a real handler to a real storage and turns the storage's signals into text lines in one
// shared list. Comparing that list checks which signals came, what they carried and in which
// order, across different signals too.
class VipStorage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The expected login sentence is compared as finished text, so the translations are loaded
        // before a message is handled. A failed load ends the set-up, and the test body does not
        // run.
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
        // Returns two actions for one text, so a single login must show up as two equal "announce"
        // lines. A storage that published just the first action would fail the comparison.
        m_pStorage->setAnnouncementMaker([](const QString& text) {
            return std::vector<std::shared_ptr<input::IGameAction>>{
                std::make_shared<input::TGameActionSetStatusLine>(text, QColor(240, 240, 240)),
                std::make_shared<input::TGameActionSetStatusLine>(text, QColor(1, 2, 3))};
        });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataChangedOrAdded,
                         [this](const TVipData& d) { m_Events.push_back("data " + d.name.toStdString()); });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipStateChanged, [this](TCharacterID id, EVipState s) {
            m_Events.push_back("state " + std::to_string(id) + " " + std::to_string(static_cast<int>(s)));
        });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataRemoved,
                         [this](TCharacterID id) { m_Events.push_back("removed " + std::to_string(id)); });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipGroupDataChanged, [this] { m_Events.push_back("groups"); });
        QObject::connect(m_pStorage.get(), &TVipStorage::loginOrLogoutStateUpdate, [this](EVipState s) {
            m_Events.push_back("loginOrLogout " + std::to_string(static_cast<int>(s)));
        });
        QObject::connect(
            m_pStorage.get(), &TVipStorage::publishGameAction, [this](std::shared_ptr<input::IGameAction> p) {
                // The unchecked cast holds because the maker installed above creates only
                // TGameActionSetStatusLine objects. A maker with another action type needs a
                // different listener here.
                m_Events.push_back("announce " +
                                   static_cast<input::TGameActionSetStatusLine&>(*p).getText().toStdString());
            });
    }
    // The translator is a member of the fixture, so it is taken out of the application before it
    // is destroyed.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Hands over the events so far and leaves the list empty, so each call shows only what
    // happened since the last one. Tests also call it without using the result, to discard the
    // events of their preparation.
    std::vector<std::string> take()
    {
        std::vector<std::string> events;
        events.swap(m_Events);
        return events;
    }

    QTranslator m_Translator;
    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipProtocolMessageHandler m_Handler{m_pStorage};
    std::vector<std::string> m_Events;
};

TEST_F(VipStorage, StateChangesAnnounceOnlyALoginOfANotifiedVip)
{
    // One row is a change from one wire status to another, with the exact events expected. Going
    // from 0 or 5 to 1 or 4 announces a login if notify is set, while 2 to 1 and 1 to 1 do not. In
    // the rows that end in 4 or 5, loginOrLogout comes before any announcement, and the state
    // signal closes every row.
    struct TCase
    {
        int from;
        int to;
        bool notify;
        std::vector<std::string> events;
    };
    const std::string login = "announce VIP Aldor has logged in.";
    const std::vector<TCase> cases = {
        {0, 1, false, {"state 7 1"}},
        {0, 1, true, {login, login, "state 7 1"}},
        {0, 4, true, {"loginOrLogout 4", login, login, "state 7 4"}},
        {5, 4, true, {"loginOrLogout 4", login, login, "state 7 4"}},
        {2, 1, true, {"state 7 1"}},
        {1, 5, true, {"loginOrLogout 5", "state 7 5"}},
        {1, 1, true, {"state 7 1"}},
        {0, 3, true, {"state 7 3"}},
    };
    for (const TCase& c : cases) {
        // Sends the full record for id 7 again, so each row starts from its own status and notify
        // flag and not from the result of the row before. The following take() drops the "data"
        // event this causes.
        m_Handler.handleBuddyData(buddy(7, "Aldor", 1, c.notify, c.from));
        take();
        m_Handler.handleBuddyStatusChange(statusChange(7, c.to));
        EXPECT_EQ(take(), c.events) << c.from << " to " << c.to << " notify " << c.notify;
        // The new state must be stored in the rows without an announcement as well.
        EXPECT_EQ(static_cast<int>(m_pStorage->vipData(7).state), c.to);
    }
}

TEST_F(VipStorage, StatusOfAnUnknownIdEmitsNothing)
{
    // Id 99 has no record, and a status message must not create one.
    m_Handler.handleBuddyStatusChange(statusChange(99, 4));
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m_pStorage->vipCount(), 0);
}

TEST_F(VipStorage, BuddyDataReplacesTheWholeRecordAndCutsIconAndGroupIds)
{
    // The groups have to arrive before the records, since group ids not yet received are dropped.
    // Group 44 is among them because the id 300 sent below becomes 300 - 256 = 44.
    m_Handler.handleBuddyGroupData(groups({{44, "Hunters"}, {1, "Friends"}, {5, "Guild"}}));
    struct TCase
    {
        std::uint32_t icon;
        std::uint8_t stored;
    };
    // An icon is cut to its low byte first and checked against the range afterwards: 261 becomes 5
    // and is kept, while 11 is out of range and becomes 0. Checking the range first would turn 261
    // into 0.
    for (const TCase c : {TCase{10, 10}, TCase{11, 0}, TCase{261, 5}, TCase{0, 0}}) {
        m_Handler.handleBuddyData(buddy(3, "Bryn", c.icon, false, 1, {300, 1}));
        EXPECT_EQ(m_pStorage->vipData(3).iconId, c.stored) << c.icon;
    }
    // The ids keep the order in which they were sent and are not sorted.
    EXPECT_EQ(m_pStorage->vipData(3).groupIds, (std::vector<std::uint8_t>{44, 1}));
    take();
    m_Handler.handleBuddyData(buddy(3, "Bryn", 2, true, 0, {5}));
    // The state goes from 1 to 0 here, yet a full record is announced with the data signal alone.
    // The groups are now just 5, with nothing left of 44 and 1.
    EXPECT_EQ(take(), (std::vector<std::string>{"data Bryn"}));
    const TVipData stored = m_pStorage->vipData(3);
    EXPECT_EQ(stored.groupIds, (std::vector<std::uint8_t>{5}));
    EXPECT_EQ(stored.state, EVipState::Offline);
    EXPECT_TRUE(stored.notify);
    EXPECT_EQ(m_pStorage->vipCount(), 1);
}

TEST_F(VipStorage, GroupIdsNeverReceivedAreDroppedAndTheEntryStays)
{
    m_Handler.handleBuddyGroupData(groups({{1, "Friends"}}));
    m_Handler.handleBuddyData(buddy(9, "Nobody Grouped", 0, false, 0, {77, 200}));
    // One unknown and one known id in the same record: only 77 goes, so the filter works per id
    // and does not discard the list.
    m_Handler.handleBuddyData(buddy(10, "Half Grouped", 0, false, 0, {77, 1}));
    EXPECT_TRUE(m_pStorage->vipData(9).groupIds.empty());
    EXPECT_EQ(m_pStorage->vipData(10).groupIds, (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(m_pStorage->vipCount(), 2);
}

TEST_F(VipStorage, AStatusOutsideTheTableLeavesTheStorageUnchanged)
{
    m_Handler.handleBuddyData(buddy(7, "Aldor", 1, true, 0));
    take();
    // A status of 6 arrives from the wire as a value the schema does not
    // know: parsed, the field is absent.
    pp::GameserverMessageBuddyStatusChange outside;
    const std::string six = std::string("\x0a\x04\x08\x07\x30\x06", 6);
    ASSERT_TRUE(outside.ParseFromString(six));
    // Confirms that parsing left the status absent. Without this check the test could pass for a
    // different reason than the one it is about.
    ASSERT_FALSE(outside.buddyinfo().has_status());
    m_Handler.handleBuddyStatusChange(outside);
    pp::GameserverMessageBuddyData data;
    ASSERT_TRUE(data.ParseFromString(std::string("\x0a\x09\x08\x08\x12\x03"
                                                 "Eve"
                                                 "\x30\x06",
                                                 11)));
    // The same for a full record: an entry without a usable status is not added at all, so id 8
    // still gives the null record below.
    m_Handler.handleBuddyData(data);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m_pStorage->vipData(7).state, EVipState::Offline);
    EXPECT_TRUE(m_pStorage->vipData(8).isNull());
}

TEST_F(VipStorage, LookupsAndRemoval)
{
    // Id 2 is stored before id 1 so that the order of arrival and the order of ids differ; finding
    // id 1 shows that the search follows the ids.
    m_Handler.handleBuddyData(buddy(2, "Alice", 0, false, 1));
    m_Handler.handleBuddyData(buddy(1, "Alice", 0, false, 0));
    EXPECT_EQ(m_pStorage->findVipDataByName(QStringLiteral("Alice")).id, 1u) << "first in id order";
    EXPECT_TRUE(m_pStorage->findVipDataByName(QStringLiteral("alice")).isNull()) << "case-sensitive";
    EXPECT_TRUE(m_pStorage->vipData(5).isNull());
    take();
    // Removing an id that has no record is allowed and emits nothing.
    m_pStorage->removeVipData(5);
    EXPECT_TRUE(take().empty());
    m_pStorage->removeVipData(2);
    EXPECT_EQ(take(), (std::vector<std::string>{"removed 2"}));
    ASSERT_EQ(m_pStorage->allVipData().size(), 1u);
}

TEST_F(VipStorage, GroupMessagesReplaceTheGroupsOnce)
{
    // The ids 300 and 44 meet in the same slot, so three entries leave two groups. The list comes
    // back in id order, which puts 2 ahead of 44.
    m_Handler.handleBuddyGroupData(groups({{300, "Later"}, {2, "Two"}, {44, "Again"}}, 4));
    EXPECT_EQ(take(), (std::vector<std::string>{"groups"}));
    const std::vector<TVipGroupData> stored = m_pStorage->vipGroups();
    ASSERT_EQ(stored.size(), 2u) << "300 is 44 in its low byte; the later entry wins";
    EXPECT_EQ(stored[0].id, 2);
    EXPECT_EQ(stored[1].name, QStringLiteral("Again"));
    EXPECT_EQ(m_pStorage->remainingGroupCount(), 4u);
    EXPECT_EQ(m_pStorage->findVipGroupByName(QStringLiteral("Two")).id, 2);
    EXPECT_EQ(m_pStorage->findVipGroupByName(QStringLiteral("two")), TVipGroupData());
    EXPECT_TRUE(stored[0].flag) << "field 3 is kept";
    auto fixed = groups({{5, "Fixed"}});
    fixed.mutable_groups(0)->set_editable(false);
    // Also shows replacement: this message holds only group 5.
    m_Handler.handleBuddyGroupData(fixed);
    take();
    EXPECT_FALSE(m_pStorage->vipGroupMap().at(5).flag);
    // An empty list is a valid message: it clears the groups and still signals once.
    m_Handler.handleBuddyGroupData(groups({}, 0));
    EXPECT_EQ(take(), (std::vector<std::string>{"groups"}));
    EXPECT_TRUE(m_pStorage->vipGroupMap().empty());
}

} // namespace
} // namespace orvan::creatures
