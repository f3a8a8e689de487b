// The exiva options storage and its two handlers: the server's options
// applied to the storage, the requests built from a toggle, the dialog's
// wanted options and the VIP menu's entries.
#include "exivaoptions/exivaoptionsgameactions.h"
#include "exivaoptions/exivaoptionshandlers.h"
#include "exivaoptions/exivaoptionsstorage.h"
#include "input/chatgameactions.h"
#include "input/socialgameactions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

#include <vector>

namespace orvan::exivaoptions {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

// Keeps the order of the repeated field, so comparing the result with a QStringList checks the
// order of the names as well as the names themselves.
QStringList namesOf(const google::protobuf::RepeatedPtrField<std::string>& names)
{
    QStringList result;
    for (const std::string& name : names)
        result.append(QString::fromStdString(name));
    return result;
}

// The six flags stand for everyone, guild, party, VIPs, character whitelist and guild whitelist.
// flagsOf() reads requests back in the same order, so the two must stay in step or the tests
// compare the wrong switches. The name lists are changes to apply to the stored whitelists, not
// whole whitelists.
pp::GameserverMessageUpdateExivaOptions update(std::array<bool, 6> flags, QStringList addedCharacters = {},
                                               QStringList removedCharacters = {}, QStringList addedGuilds = {},
                                               QStringList removedGuilds = {})
{
    pp::GameserverMessageUpdateExivaOptions message;
    // This call creates the submessage even when all flags are false. A default-constructed
    // message has none, which is the difference the last case of UpdatesSignalOnlyWhatChanged
    // depends on.
    pp::ExivaOptionsUpdate* pOptions = message.mutable_exivaoptions();
    pOptions->set_allow_everyone(flags[0]);
    pOptions->set_allow_guild(flags[1]);
    pOptions->set_allow_party(flags[2]);
    pOptions->set_allow_vips(flags[3]);
    pOptions->set_allow_character_whitelist(flags[4]);
    pOptions->set_allow_guild_whitelist(flags[5]);
    for (const QString& name : addedCharacters)
        pOptions->add_character_whitelist_additions(name.toStdString());
    for (const QString& name : removedCharacters)
        pOptions->add_character_whitelist_removals(name.toStdString());
    for (const QString& name : addedGuilds)
        pOptions->add_guild_whitelist_additions(name.toStdString());
    for (const QString& name : removedGuilds)
        pOptions->add_guild_whitelist_removals(name.toStdString());
    return message;
}

// Names go in exactly as spelled, so "Anna" and "anna" become two entries.
TExivaWhitelist set(std::initializer_list<const char*> names)
{
    TExivaWhitelist result;
    for (const char* name : names)
        result.insert(QString::fromUtf8(name));
    return result;
}

// Joins one storage with both handlers and records what they emit instead of sending it. Server
// messages go in through m_pHandler and change the storage; player actions go in through
// m_ActionHandler and come out as requests in m_Sent. Nothing feeds a request back, so a test that
// needs the server's answer has to deliver an update itself.
class ExivaOptions : public ::testing::Test
{
protected:
    ExivaOptions()
    {
        QObject::connect(m_pHandler.get(), &TExivaOptionsProtocolMessageHandler::sendSetExivaOptions,
                         [this](const pp::GameclientMessageUpdateExivaOptions& r) { m_Sent.push_back(r); });
        QObject::connect(m_pHandler.get(), &TExivaOptionsProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
        // Actions from both handlers land in the same list, in the order they were published, so
        // m_Published does not tell which handler an action came from.
        QObject::connect(&m_ActionHandler, &TExivaOptionsGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
    }

    // The translator is loaded here and not in the constructor because ASSERT_TRUE returns from
    // the function, which a constructor does not allow. A failed load also keeps the test body
    // from running, where qtTrId() would give back bare ids.
    void SetUp() override
    {
        ASSERT_TRUE(m_Translator.load(QStringLiteral(ORVAN_TRANSLATION_FILE)));
        QCoreApplication::installTranslator(&m_Translator);
    }
    // Uninstalls the translator while the member still exists, so its texts do not reach the next
    // test.
    void TearDown() override { QCoreApplication::removeTranslator(&m_Translator); }

    // Besides reading the values, checks that a request sets all six fields explicitly. A switch
    // that is off must be present as false, since an absent field would read as false too and go
    // unnoticed.
    static std::array<bool, 6> flagsOf(const pp::GameclientMessageUpdateExivaOptions& request)
    {
        const auto& o = request.exivaoptions();
        EXPECT_TRUE(o.has_allow_everyone() && o.has_allow_guild() && o.has_allow_party() && o.has_allow_vips() &&
                    o.has_allow_character_whitelist() && o.has_allow_guild_whitelist());
        return {
            o.allow_everyone(),       o.allow_guild(), o.allow_party(), o.allow_vips(), o.allow_character_whitelist(),
            o.allow_guild_whitelist()};
    }

    // The declaration order matters: the protocol handler is built from the storage, and the
    // action handler from both, so each must come after what it uses.
    std::shared_ptr<TExivaOptionsStorage> m_pStorage = std::make_shared<TExivaOptionsStorage>();
    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pHandler =
        std::make_shared<TExivaOptionsProtocolMessageHandler>(m_pStorage);
    TExivaOptionsGameActionHandler m_ActionHandler{m_pHandler, m_pStorage};
    std::vector<pp::GameclientMessageUpdateExivaOptions> m_Sent;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
    QTranslator m_Translator;
};

TEST_F(ExivaOptions, StorageStartsWithGuildAndPartyAllowed)
{
    // Everyone is off, guild and party are on, and VIPs and both whitelists are off.
    EXPECT_EQ(m_pStorage->flags(), (TExivaOptionFlags{false, true, true, false, false, false}));
    EXPECT_TRUE(m_pStorage->getCharacterWhitelist().empty());
    EXPECT_TRUE(m_pStorage->getGuildWhitelist().empty());
}

// The cases run in order against one storage, each starting from what the previous one left, so
// inserting or moving a case changes the expectations of those after it.
TEST_F(ExivaOptions, UpdatesSignalOnlyWhatChanged)
{
    // The spies are attached before the first message and never cleared, which is why the expected
    // counts are running totals.
    QSignalSpy everyone(m_pStorage.get(), &TExivaOptionsStorage::allowEveryoneChanged);
    QSignalSpy groups(m_pStorage.get(), &TExivaOptionsStorage::allowedGroupsChanged);
    QSignalSpy characters(m_pStorage.get(), &TExivaOptionsStorage::characterWhitelistChanged);
    QSignalSpy guilds(m_pStorage.get(), &TExivaOptionsStorage::guildWhitelistChanged);
    struct TCase
    {
        const char* name;
        pp::GameserverMessageUpdateExivaOptions message;
        // Signals counted since the first case.
        int everyone, groups, characters, guilds;
        TExivaOptionFlags flags;
        TExivaWhitelist characterList, guildList;
    };
    // Switches arrive as complete values but whitelists as changes. The "Cid" case shows the
    // order: additions come first and signal once, then the removals of Cid and Anna signal once
    // together, taking the count from 1 to 3 and leaving bob. With removals first, Cid would
    // remain. In the last case the missing options read as all false, so both switch signals rise
    // to 2, while the lists stay because no names are given.
    const TCase cases[] = {
        {"the initial switches again",
         update({false, true, true, false, false, false}),
         0,
         0,
         0,
         0,
         {false, true, true, false, false, false},
         {},
         {}},
        {"everyone and names added",
         update({true, true, true, false, true, false}, {"Anna", "bob"}, {}, {"Guild"}),
         1,
         1,
         1,
         1,
         {true, true, true, false, true, false},
         set({"Anna", "bob"}),
         set({"Guild"})},
        {"repeated: nothing",
         update({true, true, true, false, true, false}, {"Anna"}, {"nobody"}, {}, {"Other"}),
         1,
         1,
         1,
         1,
         {true, true, true, false, true, false},
         set({"Anna", "bob"}),
         set({"Guild"})},
        {"case matters: anna is another name",
         update({true, true, true, false, true, false}, {}, {"anna", "Bob"}),
         1,
         1,
         1,
         1,
         {true, true, true, false, true, false},
         set({"Anna", "bob"}),
         set({"Guild"})},
        {"added and removed at once ends absent",
         update({true, true, true, false, true, false}, {"Cid"}, {"Cid", "Anna"}),
         1,
         1,
         3,
         1,
         {true, true, true, false, true, false},
         set({"bob"}),
         set({"Guild"})},
        {"without field 1 every switch goes off",
         pp::GameserverMessageUpdateExivaOptions(),
         2,
         2,
         3,
         1,
         {false, false, false, false, false, false},
         set({"bob"}),
         set({"Guild"})},
    };
    for (const TCase& c : cases) {
        m_pHandler->handleUpdateExivaOptionsMessage(c.message);
        EXPECT_EQ(everyone.count(), c.everyone) << c.name;
        EXPECT_EQ(groups.count(), c.groups) << c.name;
        EXPECT_EQ(characters.count(), c.characters) << c.name;
        EXPECT_EQ(guilds.count(), c.guilds) << c.name;
        EXPECT_EQ(m_pStorage->flags(), c.flags) << c.name;
        EXPECT_EQ(m_pStorage->getCharacterWhitelist(), c.characterList) << c.name;
        EXPECT_EQ(m_pStorage->getGuildWhitelist(), c.guildList) << c.name;
    }
}

TEST_F(ExivaOptions, ASuppressedExivaPublishesItsAction)
{
    // The message is empty; its arrival alone is enough to publish the action.
    m_pHandler->handleExivaSuppressedMessage(pp::GameserverMessageExivaSuppressed());
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_TRUE(m_Published[0]->hasType(EGameActionType::ExivaSuppressed));
}

// The dialog hands over whole wanted whitelists, and the request carries what must be added to or
// removed from the stored ones to reach them.
TEST_F(ExivaOptions, WantedWhitelistsAreSentAsSortedDifferences)
{
    // Stores the lists to compare against. Apart from the last switch, these flags are the
    // opposite of those in wanted, so a request filled from the storage instead of the action
    // would fail the check.
    m_pHandler->handleUpdateExivaOptionsMessage(
        update({false, true, false, true, true, true}, {"Bob", "anna"}, {}, {"Knights", "Mages"}));
    struct TCase
    {
        const char* name;
        TExivaWhitelist characters, guilds;
        QStringList added, removed, addedGuilds, removedGuilds;
    };
    // In the second case the stored Bob and anna match neither Anna nor bob, so both old names are
    // removed and both new ones added. Sorting puts capitals before small letters, hence Bob
    // before anna, and spaces before either. A name of two spaces is kept and sent like any other.
    const TCase cases[] = {
        {"equal lists send no names", set({"Bob", "anna"}), set({"Knights", "Mages"}), {}, {}, {}, {}},
        {"case-sensitive comparison",
         set({"Anna", "bob"}),
         set({"Mages"}),
         {"Anna", "bob"},
         {"Bob", "anna"},
         {},
         {"Knights"}},
        {"a blank name is a name",
         set({"  ", "Bob", "anna", "Zed"}),
         set({"Knights", "Mages", "Archers"}),
         {"  ", "Zed"},
         {},
         {"Archers"},
         {}},
    };
    const TExivaOptionFlags wanted{true, false, true, false, false, true};
    for (const TCase& c : cases) {
        m_Sent.clear();
        m_ActionHandler.handleGameAction(
            std::make_shared<input::TGameActionUpdateExivaOptions>(wanted, c.characters, c.guilds));
        // One request goes out even when both lists are equal, because the switches still have to
        // be sent.
        ASSERT_EQ(m_Sent.size(), 1U) << c.name;
        const auto& o = m_Sent[0].exivaoptions();
        EXPECT_EQ(flagsOf(m_Sent[0]), (std::array<bool, 6>{true, false, true, false, false, true})) << c.name;
        EXPECT_EQ(namesOf(o.character_whitelist_additions()), c.added) << c.name;
        EXPECT_EQ(namesOf(o.character_whitelist_removals()), c.removed) << c.name;
        EXPECT_EQ(namesOf(o.guild_whitelist_additions()), c.addedGuilds) << c.name;
        EXPECT_EQ(namesOf(o.guild_whitelist_removals()), c.removedGuilds) << c.name;
    }
    // Requests never change the storage.
    EXPECT_EQ(m_pStorage->getCharacterWhitelist(), set({"Bob", "anna"}));
}

TEST_F(ExivaOptions, ToggleAndVipEntriesKeepTheStoredSwitches)
{
    // Everyone starts off, with a mixed pattern behind it, so a request that loses or swaps the
    // other switches shows up below.
    m_pHandler->handleUpdateExivaOptionsMessage(update({false, true, false, true, false, true}));
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ToggleExivaAllowAll));
    ASSERT_EQ(m_Sent.size(), 1U);
    EXPECT_EQ(flagsOf(m_Sent[0]), (std::array<bool, 6>{true, true, false, true, false, true}));
    EXPECT_EQ(m_Sent[0].exivaoptions().character_whitelist_additions_size(), 0);
    // The toggle asks for the change but leaves the storage alone; the switch turns when the
    // server reports it.
    EXPECT_FALSE(m_pStorage->isEveryoneAllowed());
    ASSERT_EQ(m_Published.size(), 1U);
    const auto pStatus = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published[0]);
    ASSERT_TRUE(pStatus);
    EXPECT_EQ(pStatus->getText(), qtTrId("exivaoptions_toggle_allow_everyone_to_true"));
    // qtTrId() returns the id itself when it finds no translation, so the comparison above would
    // also pass without one. This check makes sure a real text was shown.
    EXPECT_NE(pStatus->getText(), QStringLiteral("exivaoptions_toggle_allow_everyone_to_true"));
    EXPECT_EQ(pStatus->getColor(), QColor(240, 240, 240));

    // Plays the server's confirmation. The toggle inverts the stored value, so without this update
    // the second one would ask for true again instead of false.
    m_pHandler->handleUpdateExivaOptionsMessage(update({true, true, false, true, false, true}));
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ToggleExivaAllowAll));
    EXPECT_FALSE(m_Sent.back().exivaoptions().allow_everyone());
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Published.back())->getText(),
              qtTrId("exivaoptions_toggle_allow_everyone_to_false"));

    m_Sent.clear();
    m_ActionHandler.handleGameAction(std::make_shared<input::TGameActionVip>(QStringLiteral("Party Lumen"),
                                                                             EGameActionType::AddVipToExivaWhitelist));
    // The name was never stored, since the addition before was just a request, yet the removal is
    // still sent. VIP entries name their one change directly and are not compared with the stored
    // whitelist.
    m_ActionHandler.handleGameAction(std::make_shared<input::TGameActionVip>(
        QStringLiteral("Party Lumen"), EGameActionType::RemoveVipFromExivaWhitelist));
    ASSERT_EQ(m_Sent.size(), 2U);
    // The stored switches, with everyone now on, travel along unchanged, because each request
    // carries all six.
    EXPECT_EQ(flagsOf(m_Sent[0]), (std::array<bool, 6>{true, true, false, true, false, true}));
    EXPECT_EQ(namesOf(m_Sent[0].exivaoptions().character_whitelist_additions()), QStringList{"Party Lumen"});
    EXPECT_EQ(namesOf(m_Sent[1].exivaoptions().character_whitelist_removals()), QStringList{"Party Lumen"});
    EXPECT_EQ(m_Sent[1].exivaoptions().character_whitelist_additions_size(), 0);

    // Other types and empty pointers send nothing.
    m_Sent.clear();
    m_ActionHandler.handleGameAction(nullptr);
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::ShowExivaOptions));
    // The type is one the handler serves, but this action class carries no name to add, so no
    // request may result.
    m_ActionHandler.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::AddVipToExivaWhitelist));
    EXPECT_TRUE(m_Sent.empty());
}

} // namespace
} // namespace orvan::exivaoptions
