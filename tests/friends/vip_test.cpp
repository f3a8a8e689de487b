// The VIP list's game-action handler (requests and the storage's local
// changes) and the VIP widget's provider (which actions a click offers).
#include "creatures/vipstorage.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "friends/friendssessionparts.h"
#include "friends/vipgameactionhandler.h"
#include "friends/vipwidgetgameactionprovider.h"
#include "game/premiumtimestorage.h"
#include "input/chatgameactions.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvan::creatures {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

// Builds an entry with just the fields the tests vary; the others keep the defaults of the type.
// Without a group list the entry belongs to no group.
TVipData record(TCharacterID id, const char* name, EVipState state, std::vector<std::uint8_t> groups = {})
{
    TVipData data;
    data.id = id;
    data.name = QString::fromUtf8(name);
    data.state = state;
    data.groupIds = std::move(groups);
    return data;
}

// Wires a handler to a storage with known groups and entries. Storage changes and the add and
// remove requests share one log, which lets a test check whether the local change or the request
// comes first. Edit and group requests are kept whole in their own lists, since tests inspect
// their fields.
class VipActions : public ::testing::Test
{
protected:
    VipActions()
    {
        // Group 255 is the largest id that fits the 8-bit group ids of an entry. It is here to
        // prove that this value is treated as a normal group and not as "not found".
        m_pStorage->setVipGroups({{1, QStringLiteral("Friends"), false},
                                  {200, QStringLiteral("Hunters"), true},
                                  {255, QStringLiteral("Hunting Mates"), true}},
                                 3);
        // Both entries go in before the signals are connected, so the log starts out empty.
        m_pStorage->insertOrUpdateVipData(record(7, "Aldor", EVipState::Online, {1}));
        m_pStorage->insertOrUpdateVipData(record(8, "Bryn", EVipState::Offline));
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataRemoved,
                         [this](TCharacterID id) { m_Events.push_back("removed " + std::to_string(id)); });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataChangedOrAdded,
                         [this](const TVipData& d) { m_Events.push_back("stored " + d.name.toStdString()); });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendAddBuddy,
                         [this](const pp::GameclientMessageAddBuddy& r) { m_Events.push_back("add " + r.name()); });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendRemoveBuddy,
                         [this](const pp::GameclientMessageRemoveBuddy& r) {
                             m_Events.push_back("remove " + std::to_string(r.buddy_id()));
                         });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendEditBuddy,
                         [this](const pp::GameclientMessageEditBuddy& r) { m_Edits.push_back(r); });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendBuddyGroup,
                         [this](const pp::GameclientMessageBuddyGroup& r) { m_Groups.push_back(r); });
    }

    void handle(std::shared_ptr<input::IGameAction> pAction) { m_Handler.handleGameAction(std::move(pAction)); }

    // Declared before the handler, which is constructed from it.
    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipGameActionHandler m_Handler{m_pStorage};
    std::vector<std::string> m_Events;
    std::vector<pp::GameclientMessageEditBuddy> m_Edits;
    std::vector<pp::GameclientMessageBuddyGroup> m_Groups;
};

// Adding only sends a request and leaves the storage alone, while removing changes the storage at
// once and then sends the id it found for the name.
TEST_F(VipActions, AddAndRemoveByName)
{
    handle(std::make_shared<input::TGameActionAddNewVip>(QStringLiteral("Rider Quen")));
    // The name differs in case from the stored one and must match nothing: no removal and no
    // request. Only the exact spelling on the next line has an effect.
    handle(std::make_shared<input::TGameActionRemoveVip>(QStringLiteral("aldor")));
    handle(std::make_shared<input::TGameActionRemoveVip>(QStringLiteral("Aldor")));
    EXPECT_EQ(m_Events, (std::vector<std::string>{"add Rider Quen", "removed 7", "remove 7"}));
    EXPECT_EQ(m_pStorage->vipCount(), 1);
    EXPECT_FALSE(m_pStorage->findVipDataByName(QStringLiteral("Rider Quen")).id) << "stored only on the answer";
}

TEST_F(VipActions, AnEditKeepsTheStoredStateAndSendsNeitherNameNorState)
{
    // The state differs from the stored Online on purpose. An edit must not overwrite what is
    // known about a character's presence, so Offline has to be ignored.
    TVipData edited = record(7, "Aldor", EVipState::Offline, {200, 1});
    edited.description = QStringLiteral("Tank");
    edited.iconId = 4;
    edited.notify = true;
    handle(std::make_shared<input::TGameActionRequestVipDataUpdate>(edited));
    // The edit is stored locally straight away, with one signal, without waiting for an answer.
    EXPECT_EQ(m_Events, (std::vector<std::string>{"stored Aldor"}));
    EXPECT_EQ(m_pStorage->vipData(7).state, EVipState::Online);
    EXPECT_EQ(m_pStorage->vipData(7).description, QStringLiteral("Tank"));
    ASSERT_EQ(m_Edits.size(), 1u);
    const pp::BuddyInfo& sent = m_Edits[0].buddy();
    EXPECT_EQ(sent.character_id(), 7u);
    // Name and status must be absent, not empty or zero.
    EXPECT_FALSE(sent.has_name());
    EXPECT_FALSE(sent.has_status());
    EXPECT_EQ(sent.description(), "Tank");
    EXPECT_EQ(sent.icon_id(), 4u);
    EXPECT_TRUE(sent.notify_at_login());
    ASSERT_EQ(sent.group_ids_size(), 2);
    // The groups go out in the order of the edit, 200 before 1, and are not sorted.
    EXPECT_EQ(sent.group_ids(0), 200u);
    EXPECT_EQ(sent.group_ids(1), 1u);

    // An entry the storage does not hold keeps its own state.
    handle(std::make_shared<input::TGameActionRequestVipDataUpdate>(record(30, "New", EVipState::Pending)));
    // There is no stored state to preserve for id 30, so the Pending it came with is used.
    EXPECT_EQ(m_pStorage->vipData(30).state, EVipState::Pending);
}

// Six actions lead to three requests. Removal gets a name and has to look up the id, so a name
// that is not in the storage ends there.
TEST_F(VipActions, GroupRequests)
{
    handle(std::make_shared<input::TGameActionAddNewVipGroup>(QStringLiteral("Guild")));
    handle(std::make_shared<input::TGameActionRequestVipGroupUpdate>(200, QStringLiteral("Raiders"), 1));
    handle(std::make_shared<input::TGameActionRemoveVipGroup>(QStringLiteral("Hunting Mates")));
    handle(std::make_shared<input::TGameActionRemoveVipGroup>(QStringLiteral("Nobody")));
    handle(std::make_shared<input::TGameActionOpenEditVipDialog>(QStringLiteral("Aldor")));
    handle(std::make_shared<input::TGameActionOpenEditVipGroupDialog>(QStringLiteral("Hunters")));
    ASSERT_EQ(m_Groups.size(), 3u) << "an unknown name sends nothing; 125 and 130 are not this handler's";
    EXPECT_EQ(m_Groups[0].add().name(), "Guild");
    EXPECT_EQ(m_Groups[1].edit().group_id(), 200u);
    EXPECT_EQ(m_Groups[1].edit().name(), "Raiders");
    // Checked first, because reading the id through an unset submessage would quietly give a
    // default value.
    ASSERT_TRUE(m_Groups[2].has_remove());
    EXPECT_EQ(m_Groups[2].remove().group_id(), 255u) << "a real group 255 is removed";
    EXPECT_TRUE(m_Edits.empty());
}

// A watched character's login shows in the status line in light grey and
// in the server log in the status messages' colour, that same grey.
TEST(VipLoginAnnouncement, StatusLineThenServerLogInGrey)
{
    const QString text = QStringLiteral("VIP Aldor has logged in.");
    // The order matters to the checks below: status line first, log message second. Each action is
    // cast to its concrete type and the test stops if the cast fails, before the pointer is used.
    const auto actions = friends::vipLoginAnnouncement(text);
    ASSERT_EQ(actions.size(), 2u);
    const auto pLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(actions[0]);
    ASSERT_TRUE(pLine);
    EXPECT_EQ(pLine->getText(), text);
    EXPECT_EQ(pLine->getColor(), QColor(240, 240, 240));
    const auto pLog = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(actions[1]);
    ASSERT_TRUE(pLog);
    EXPECT_EQ(pLog->type(), 156);
    EXPECT_EQ(pLog->getText(), text);
    EXPECT_EQ(pLog->getColor(), QColor(240, 240, 240));
}

// Answers with a fixed value, so that each case can pick its premium status.
class TPremium : public game::IPremiumStatusProvider
{
public:
    explicit TPremium(bool premium)
        : m_Premium(premium)
    {
    }
    bool isPremium() const override { return m_Premium; }
    bool m_Premium;
};

// Reduces the actions to their type numbers. Comparing the result as a list checks the order of
// the menu as well as its contents.
std::vector<qint32> typesOf(const std::vector<input::TGameActionPtr>& actions)
{
    std::vector<qint32> types;
    for (const auto& p : actions)
        types.push_back(p->type());
    return types;
}

// Goes from the actions of the list as a whole, through those of one entry, to those of a group.
// An entry's menu begins with the list's actions and adds its own behind them.
TEST(VipWidgetProvider, ActionsByPremiumWorldTypeStateAndGroup)
{
    auto pStorage = std::make_shared<TVipStorage>();
    pStorage->setVipGroups({{1, QStringLiteral("Friends"), false}, {2, QStringLiteral("Mine"), true}}, 3);
    // Aldor and Bryn differ in state, and only Bryn is put on the whitelist below. In the table,
    // action 44 occurs in rows for Aldor and in none for Bryn.
    pStorage->insertOrUpdateVipData(record(7, "Aldor", EVipState::InitialLogin));
    pStorage->insertOrUpdateVipData(record(8, "Bryn", EVipState::Offline));
    auto pExiva = std::make_shared<exivaoptions::TExivaOptionsStorage>();
    pExiva->addToCharacterWhitelist({QStringLiteral("Bryn")});
    TVipWidgetGameActionProvider provider(pStorage, pExiva);

    std::vector<input::TGameActionPtr> actions;
    provider.getVipListGameActions(actions, false, false);
    EXPECT_EQ(typesOf(actions), (std::vector<qint32>{2, 122, 132, 133, 134, 135, 138}));
    // The vector is reused for each call, so it is cleared to keep the previous actions out of the
    // comparison.
    actions.clear();
    provider.getVipListGameActions(actions, true, true);
    // With both flags set, 136 and 137 take the place of 135 and 138; the first five actions do
    // not depend on the flags.
    EXPECT_EQ(typesOf(actions), (std::vector<qint32>{2, 122, 132, 133, 134, 136, 137}));

    struct TCase
    {
        const char* what;
        bool premium;
        std::int32_t worldType;
        const char* name;
        const char* group;
        // Only what follows the seven common actions, which the loop puts in front.
        std::vector<qint32> tail;
    };
    // Premium adds 127, and a group marked true in the storage adds 129 and 130 as well; a fixed
    // or unknown group does not. World type 1 ends the menu with 260, or with 261 for a
    // whitelisted name. An empty name drops all the entry's own actions, so that only 127 is left.
    const std::vector<TCase> cases = {
        {"no premium, no world type", false, -1, "Aldor", "Mine", {59, 124, 125, 44, 149}},
        {"premium, editable group", true, 0, "Aldor", "Mine", {127, 129, 130, 59, 124, 125, 44, 149}},
        {"premium, fixed group", true, 0, "Bryn", "Friends", {127, 59, 124, 125, 149}},
        {"premium, unknown group", true, 0, "Bryn", "Nobody", {127, 59, 124, 125, 149}},
        {"optional PvP, not whitelisted", false, 1, "Aldor", "", {59, 124, 125, 44, 149, 260}},
        {"optional PvP, whitelisted", false, 1, "Bryn", "", {59, 124, 125, 149, 261}},
        {"empty name", true, 1, "", "", {127}},
    };
    for (const TCase& c : cases) {
        // The provider keeps both settings between calls, so each row sets them again and does not
        // inherit those of the row before.
        provider.setPremiumStatusProvider(std::make_shared<TPremium>(c.premium));
        provider.setWorldType(c.worldType);
        actions.clear();
        provider.getVipEntryGameActions(actions, QString::fromUtf8(c.name), QString::fromUtf8(c.group), false, false);
        std::vector<qint32> expected = {2, 122, 132, 133, 134, 135, 138};
        expected.insert(expected.end(), c.tail.begin(), c.tail.end());
        EXPECT_EQ(typesOf(actions), expected) << c.what;
    }
    // The last row left premium switched on. Taking the provider away must count as no premium, so
    // even the editable group "Mine" offers nothing.
    provider.setPremiumStatusProvider(nullptr);
    actions.clear();
    provider.getVipGroupGameActions(actions, QStringLiteral("Mine"));
    EXPECT_TRUE(actions.empty());
}

} // namespace
} // namespace orvan::creatures
