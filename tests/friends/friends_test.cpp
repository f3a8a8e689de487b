// The friend system's storages and protocol handler: each data type of the
// server's message into the storages with its signals, the requests' fields,
// and the messages that must change nothing.
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"

#include "common/warningcapture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace orvan::friends {
namespace {

namespace pp = orvan::protobuf::protocol;

// The character id is the account plus 1000, so account 5 gets 1005 and an expectation on one id
// cannot pass by reading the other.
void setCharacter(pp::FriendCharacterData* p, std::uint32_t account, const char* name, bool main,
                  std::uint32_t level = 30)
{
    p->set_account_id(account);
    p->set_character_id(account + 1000);
    p->set_character_name(name);
    p->set_is_main_character(main);
    p->set_title("Title");
    p->set_world_name("Standin");
    p->set_vocation("Druid");
    p->set_level(level);
    // Set for all characters, because the two consumers differ: the friend list test expects the
    // flag to be dropped, while the account search test expects it to be kept.
    p->set_is_online(true);
    pp::Outfit* pOutfit = p->mutable_outfit();
    // The value has a bit above the low 16 (0x10080 is 65536 + 128). The friend list test expects
    // 0x80 in the storage, so that bit must be gone after the conversion.
    pOutfit->set_outfit_id(0x10080);
    // The four colours probe the palette's limit. 133 is the highest value expected to survive and
    // 134 the first to become 0. 300 cut to eight bits would be 44, a valid colour, so the
    // expected 0 shows that the range check sees the whole number.
    pOutfit->mutable_colors()->set_head(133);
    pOutfit->mutable_colors()->set_torso(134);
    pOutfit->mutable_colors()->set_legs(7);
    pOutfit->mutable_colors()->set_detail(300);
    // Binary 10, so only the second add-on is expected to be on. A value of 3 would not tell the
    // two bits apart.
    pOutfit->set_addons(2);
}

// Leaves all fields but the data type unset, so a test adds just what its case needs. Used alone,
// it gives an empty list or a bare notice of that type. The cast lets the tests write the type as
// its wire number.
pp::GameserverMessageFriendSystemData ofType(int type)
{
    pp::GameserverMessageFriendSystemData message;
    message.set_data_type(static_cast<pp::EFriendSystemDataType>(type));
    return message;
}

// Connects one handler to a fresh set of storages and records what comes out. Signals go into one
// log in the order they fire, whichever object emits them, so a test can check the order across
// storages and handler. Outgoing requests are kept apart in their own list. GoogleTest builds a
// new fixture for each test, so nothing carries over.
class Friends : public ::testing::Test
{
protected:
    Friends()
    {
        // Makes a slot that logs a fixed name and ignores the signal's arguments. It keeps the
        // bare pointer, so the name must outlive the connection; string literals do.
        const auto note = [this](const char* what) { return [this, what] { m_Events.emplace_back(what); }; };
        QObject::connect(m_pStorage->friendListStorage().get(), &TFriendsFriendListStorage::friendListChanged,
                         note("friendListChanged"));
        QObject::connect(m_pStorage->inviteStorage().get(), &TFriendsInviteStorage::inviteListChanged,
                         note("inviteListChanged"));
        QObject::connect(m_pStorage->inviteStorage().get(), &TFriendsInviteStorage::blacklistChanged,
                         note("blacklistChanged"));
        QObject::connect(m_pStorage->accountSearchStorage().get(),
                         &TFriendsAccountSearchStorage::receivedAccountSearchResults,
                         note("receivedAccountSearchResults"));
        QObject::connect(m_pStorage->accountSearchStorage().get(),
                         &TFriendsAccountSearchStorage::receivedNoResultsFound, note("receivedNoResultsFound"));
        QObject::connect(m_pStorage.get(), &TFriendsStorage::accountBadgesChanged, note("accountBadgesChanged"));
        QObject::connect(m_pStorage.get(), &TFriendsStorage::visibilitySettingsChanged,
                         note("visibilitySettingsChanged"));
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::errorReceived, note("errorReceived"));
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::cannotUseFriendSystemError,
                         note("cannotUseFriendSystemError"));
        // Logged with its text, unlike the signals above, so that the error test also proves that
        // the server's wording is passed through, as in "generic Too many requests".
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::genericFriendSystemError,
                         [this](const QString& text) { m_Events.push_back("generic " + text.toStdString()); });
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::newFriendInviteReceived,
                         note("newFriendInviteReceived"));
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::newFriendshipReceived,
                         note("newFriendshipReceived"));
        // The request is copied, since the reference need not stay valid after the emission. The
        // lambda runs directly within the emit, so the requests end up in the order of the calls.
        QObject::connect(&m_Handler, &TFriendsProtocolMessageHandler::sendFriendSystemAction,
                         [this](const pp::GameclientMessageFriendSystemAction& r) { m_Sent.push_back(r); });
    }

    // Hands over the events logged since the last call and leaves the log empty. Each expectation
    // therefore covers only the messages handled in between, and calling it without using the
    // result discards the events of a setup step.
    std::vector<std::string> take()
    {
        std::vector<std::string> events;
        events.swap(m_Events);
        return events;
    }

    // Must stay declared before the handler: members are initialised in declaration order, and the
    // handler is built from this pointer. Both then share the same storages, so a test reads from
    // here what the handler wrote.
    std::shared_ptr<TFriendsStorage> m_pStorage = std::make_shared<TFriendsStorage>(
        std::make_shared<TFriendsFriendListStorage>(), std::make_shared<TFriendsAccountSearchStorage>(),
        std::make_shared<TFriendsInviteStorage>());
    TFriendsProtocolMessageHandler m_Handler{m_pStorage};
    std::vector<std::string> m_Events;
    std::vector<pp::GameclientMessageFriendSystemAction> m_Sent;
};

// In each case the general errorReceived comes last, after the signals of the specific kind, and
// it still fires when there is no kind at all.
TEST_F(Friends, ErrorKindsEmitTheirSignalsInOrder)
{
    struct TCase
    {
        int kind;
        // When false, the error code is left unset and the kind above is not used for the message.
        bool present;
        std::vector<std::string> events;
    };
    // Kind 2 is reported as a search without a hit: the search storage announces a result and then
    // that nothing was found. The last row has the number 0 like the second, but without a code in
    // the message, so a missing code must not be taken for kind 0.
    const std::vector<TCase> cases = {
        {2, true, {"receivedAccountSearchResults", "receivedNoResultsFound", "errorReceived"}},
        {0, true, {"cannotUseFriendSystemError", "errorReceived"}},
        {1, true, {"generic Too many requests", "errorReceived"}},
        {0, false, {"errorReceived"}},
    };
    for (const TCase& c : cases) {
        auto message = ofType(0);
        if (c.present)
            message.mutable_error()->set_error_code(static_cast<pp::EFriendSystemError>(c.kind));
        // Runs for all the rows and creates the error submessage where the branch above did not.
        // The last row is therefore an error without a code, not a message without an error.
        message.mutable_error()->set_message("Too many requests");
        m_Handler.handleFriendSystemDataMessage(message);
        EXPECT_EQ(take(), c.events) << "kind " << c.kind;
    }
    // The search error leaves no account in the result; id 0 is what a search without a hit looks
    // like to a reader of the storage.
    EXPECT_EQ(m_pStorage->accountSearchStorage()->searchResult().accountId, 0u);
}

// Converts two entries through the handler and checks each narrowing of the wire's wider values on
// the second one, then replaces the list with an empty one.
TEST_F(Friends, FriendListEntriesKeepTheServersOrderAndNormaliseTheOutfit)
{
    auto message = ofType(2);
    // Alphabetical order would put Aldor first, with or without regard to case, so a storage or
    // handler that sorted the list would fail the checks on the first entry.
    for (const auto& [account, name, group] : {std::tuple{5u, "bryn", 3}, std::tuple{6u, "Aldor", 1}}) {
        pp::FriendListEntry* pEntry = message.add_friends();
        // Level 70000 does not fit in 16 bits. Cut off it would become 4464, so the expected 65535
        // tells saturation from truncation.
        setCharacter(pEntry->mutable_character(), account, name, true, 70000);
        pEntry->set_group(static_cast<pp::EFriendSystemGroup>(group));
    }
    m_Handler.handleFriendSystemDataMessage(message);
    EXPECT_EQ(take(), (std::vector<std::string>{"friendListChanged"}));
    const auto& entries = m_pStorage->friendListStorage()->friendList().entries;
    // Stops the test here on a wrong size, since the lines below index both entries.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].character.name, QStringLiteral("bryn"));
    EXPECT_EQ(entries[0].friendGroup, 3);
    const TAccountCharacterListEntry& c = entries[1].character;
    EXPECT_EQ(c.accountId, 6u);
    EXPECT_EQ(c.level, 65535) << "a level saturates";
    EXPECT_EQ(c.outfitId, 0x80);
    EXPECT_EQ(c.headColor, 133);
    EXPECT_EQ(c.torsoColor, 0) << "134 is outside the palette";
    EXPECT_EQ(c.legsColor, 7);
    EXPECT_EQ(c.detailColor, 0);
    EXPECT_FALSE(c.firstAddOn);
    EXPECT_TRUE(c.secondAddOn);
    EXPECT_FALSE(c.isOnline) << "only search results carry the online flag";

    // A list message without entries is a valid, empty list. It replaces the two stored friends
    // and is announced like any other, in contrast to a message with an invalid entry, which is
    // dropped.
    m_Handler.handleFriendSystemDataMessage(ofType(2));
    EXPECT_EQ(take(), (std::vector<std::string>{"friendListChanged"}));
    EXPECT_TRUE(m_pStorage->friendListStorage()->friendList().entries.empty());
}

// A friend is an account: a list that repeats accounts (the largest list
// the wire can carry, of 1,000 accounts) shows the first entry of each, in
// the server's order, and says so with its message kind.
TEST_F(Friends, AFriendListRepeatingAccountsShowsTheFirstEntryOfEach)
{
    auto message = ofType(2);
    // The accounts run down from 1000 to 1 and then start over: index 0 gives account 1000, index
    // 999 gives account 1, index 1000 gives account 1000 again. Server order is thus the reverse
    // of ascending id order, and 65535 - 1000 = 64535 entries are repeats.
    for (int i = 0; i < 65535; ++i) {
        pp::FriendListEntry* pEntry = message.add_friends();
        setCharacter(pEntry->mutable_character(), std::uint32_t(1000 - i % 1000),
                     ("Player " + std::to_string(i)).c_str(), true);
        // 1000 is a multiple of 4, so a repeated account gets the same group each time. The name,
        // which holds the index, is what tells the first entry from a later one.
        pEntry->set_group(static_cast<pp::EFriendSystemGroup>(i % 4));
    }
    // Must exist before the message is handled, or the warning would be emitted without being
    // captured.
    orvan::testsupport::TWarningCapture capture;
    m_Handler.handleFriendSystemDataMessage(message);
    EXPECT_EQ(take(), (std::vector<std::string>{"friendListChanged"}));
    const auto& entries = m_pStorage->friendListStorage()->friendList().entries;
    ASSERT_EQ(entries.size(), 1000u);
    EXPECT_EQ(entries.front().character.accountId, 1000u);
    EXPECT_EQ(entries.front().character.name, QStringLiteral("Player 0"));
    // Account 1 first appears at index 999, so the last entry shown must be "Player 999" and not
    // one of its later repeats such as "Player 1999".
    EXPECT_EQ(entries.back().character.accountId, 1u);
    EXPECT_EQ(entries.back().character.name, QStringLiteral("Player 999"));
    EXPECT_EQ(entries.back().friendGroup, 999 % 4);
    // One summary for the whole list. A warning for each repeat would come to 64535 lines from a
    // single message.
    ASSERT_EQ(capture.warnings().size(), 1);
    EXPECT_EQ(capture.warnings().front(),
              QStringLiteral("GameserverMessageFriendSystemData: the friend list repeats accounts in 64535 of its "
                             "65535 entries; the first entry of each account is shown"));
}

// An entry without a valid group makes the handler drop the message before it touches a storage:
// no signal, and the earlier contents stay.
TEST_F(Friends, AFriendGroupOutsideTheTableChangesNothing)
{
    // A valid list goes in first, so that there is something a wrongly accepted message would
    // overwrite.
    auto good = ofType(2);
    setCharacter(good.add_friends()->mutable_character(), 5, "Aldor", true);
    good.mutable_friends(0)->set_group(pp::FRIENDSYSTEM_GROUP_FRIEND);
    m_Handler.handleFriendSystemDataMessage(good);
    // Drops the signal of the valid list, so the emptiness check further down speaks only of the
    // two bad messages.
    take();
    auto bad = ofType(2);
    setCharacter(bad.add_friends()->mutable_character(), 6, "Bryn", true);
    // No group: the wire's value was outside the schema's table.
    m_Handler.handleFriendSystemDataMessage(bad);
    // The same rule for the settings message: a flag is set, but the entry has no friend group to
    // apply it to.
    auto badSettings = ofType(8);
    badSettings.add_settings()->set_show_account_info(true);
    m_Handler.handleFriendSystemDataMessage(badSettings);
    EXPECT_TRUE(take().empty());
    ASSERT_EQ(m_pStorage->friendListStorage()->friendList().entries.size(), 1u);
    EXPECT_EQ(m_pStorage->friendListStorage()->friendList().entries[0].character.name, QStringLiteral("Aldor"));
    // The four default settings are still there. Had the message been stored, its single entry
    // would have replaced them.
    EXPECT_EQ(m_pStorage->visibilitySettings().size(), 4u);
}

// One invitation message feeds both the sent and the received list, and one signal covers the two.
// The blacklist comes in its own message and has its own signal on the same storage.
TEST_F(Friends, InvitationsSplitIntoSentAndReceivedAtOnce)
{
    auto message = ofType(3);
    pp::FriendInviteListEntry* pSent = message.add_invites();
    setCharacter(pSent->mutable_character(), 14, "Outgoing Oto", true);
    // This flag alone decides the side. The check below that the received list is empty shows that
    // the entry is moved to one list and not copied to both.
    pSent->set_is_sent_invitation(true);
    pSent->set_inviter_name("Me");
    pSent->set_invite_date(1799971300);
    m_Handler.handleFriendSystemDataMessage(message);
    EXPECT_EQ(take(), (std::vector<std::string>{"inviteListChanged"}));
    const auto& invites = *m_pStorage->inviteStorage();
    EXPECT_TRUE(invites.receivedInvites().empty());
    ASSERT_EQ(invites.sentInvites().size(), 1u);
    EXPECT_EQ(invites.sentInvites()[0].accountId, 14u);
    EXPECT_EQ(invites.sentInvites()[0].inviterName, QStringLiteral("Me"));
    EXPECT_EQ(invites.sentInvites()[0].inviteDate, 1799971300u);

    auto blacklist = ofType(4);
    setCharacter(blacklist.add_blacklist()->mutable_character(), 11, "Skull Marked", true);
    blacklist.mutable_blacklist(0)->set_blacklist_date(1799000000);
    m_Handler.handleFriendSystemDataMessage(blacklist);
    EXPECT_EQ(take(), (std::vector<std::string>{"blacklistChanged"}));
    ASSERT_EQ(invites.blacklist().size(), 1u);
    // The name comes from the character submessage, which was filled with the main character flag
    // set; the blacklist entry itself has only the date added here.
    EXPECT_EQ(invites.blacklist()[0].mainCharacterName, QStringLiteral("Skull Marked"));
    EXPECT_EQ(invites.blacklist()[0].accountId, 11u);
    EXPECT_TRUE(invites.blacklist()[0].isMainCharacter);
    EXPECT_EQ(invites.blacklist()[0].blacklistDate, 1799000000u);
}

TEST_F(Friends, AccountSearchWithoutAccountDetailsKeepsOnlyIdsFlagsAndCharacters)
{
    // Both rounds send the same fields and differ only in show_account_info, so a difference in
    // the stored result can come only from that flag.
    for (const bool details : {false, true}) {
        auto message = ofType(5);
        pp::FriendAccountSearchResults* pFound = message.mutable_account_search_results();
        pFound->set_show_account_info(details);
        pFound->set_is_online(true);
        pFound->set_is_premium(true);
        pFound->set_is_friend_or_invited(true);
        pFound->set_is_on_blacklist(true);
        pFound->set_account_id(42);
        pFound->set_last_game_login(1799971200);
        pFound->set_loyalty_title("Standin account");
        pFound->add_badges()->set_badge_id(1);
        // Added ahead of the main character on purpose, so that the stored order must differ from
        // the message's order to pass.
        setCharacter(pFound->add_characters(), 42, "Second", false);
        setCharacter(pFound->add_characters(), 42, "Main", true);
        m_Handler.handleFriendSystemDataMessage(message);
        // A hit emits the result signal alone. The same signal followed by receivedNoResultsFound
        // is how a failed search is told apart.
        EXPECT_EQ(take(), (std::vector<std::string>{"receivedAccountSearchResults"}));
        const TAccountSearchResult& r = m_pStorage->accountSearchStorage()->searchResult();
        EXPECT_EQ(r.accountId, 42u);
        EXPECT_TRUE(r.isFriendOrInvited);
        EXPECT_TRUE(r.isOnBlacklist);
        // From here the expected value follows the flag: without account details, what the server
        // sent is replaced by false, 0 or empty. The id and the two relation flags above are kept
        // in both rounds.
        EXPECT_EQ(r.isOnline, details);
        EXPECT_EQ(r.isPremium, details);
        EXPECT_EQ(r.lastGameLogin, details ? 1799971200u : 0u);
        EXPECT_EQ(r.loyaltyTitle.isEmpty(), !details);
        ASSERT_EQ(r.badges.size(), details ? 1u : 0u);
        // The message gives the badge only an id. It must still come out as unlocked and visible,
        // with no description.
        if (details)
            EXPECT_TRUE(r.badges[0].isUnlocked && r.badges[0].isVisible && r.badges[0].description.isEmpty());
        ASSERT_EQ(r.characters.size(), 2u);
        EXPECT_EQ(r.characters[0].name, QStringLiteral("Main")) << "main characters first";
        EXPECT_TRUE(r.hasMainCharacter);
        // The character submessage carried account 42, yet the stored character has 0; in a search
        // result the account id is found on the result itself. Friend list entries, by contrast,
        // keep it on the character.
        EXPECT_EQ(r.characters[0].accountId, 0u);
        // The character's own online flag survives even in the round where the account's online
        // state is hidden.
        EXPECT_TRUE(r.characters[0].isOnline);
    }
    // A result without characters, handled after one that had a main character: the flag must go
    // back to false and not linger from the previous search.
    auto empty = ofType(5);
    empty.mutable_account_search_results()->set_account_id(9);
    m_Handler.handleFriendSystemDataMessage(empty);
    EXPECT_FALSE(m_pStorage->accountSearchStorage()->searchResult().hasMainCharacter);
}

// Runs four message types through one fixture without emptying the log in between, so the single
// check near the end also covers the order of their signals.
TEST_F(Friends, BadgesSettingsNoticesAndUnknownTypes)
{
    auto badges = ofType(6);
    pp::FriendBadgeEntry* pBadge = badges.add_badges();
    pBadge->set_badge_id(2);
    pBadge->set_badge_name("Explorer");
    pBadge->set_badge_description("Saw the lake.");
    // The two flags get different values, so a mix-up of the fields would show. The false set here
    // is expected in isUnlocked, and the true below it in isVisible.
    pBadge->set_is_visible(false); // field 4: unlocked
    pBadge->set_is_unlocked(true); // field 5: visible
    m_Handler.handleFriendSystemDataMessage(badges);
    ASSERT_EQ(m_pStorage->accountBadges().size(), 1u);
    EXPECT_FALSE(m_pStorage->accountBadges()[0].isUnlocked);
    EXPECT_TRUE(m_pStorage->accountBadges()[0].isVisible);

    auto settings = ofType(8);
    pp::FriendSettingsEntry* pSetting = settings.add_settings();
    pSetting->set_friend_group(pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
    pSetting->set_allow_inspect(true);
    pp::FriendSettingsEntry* pCharacterOnly = settings.add_settings();
    pCharacterOnly->set_friend_group(pp::FRIENDSYSTEM_GROUP_FRIEND);
    pCharacterOnly->set_show_character_info(true);
    pp::FriendSettingsEntry* pAccountOnly = settings.add_settings();
    pAccountOnly->set_friend_group(pp::FRIENDSYSTEM_GROUP_NOFRIEND);
    pAccountOnly->set_show_account_info(true);
    m_Handler.handleFriendSystemDataMessage(settings);
    const auto stored = m_pStorage->visibilitySettings();
    // The three entries replace the four defaults and are not merged into them. The loop below
    // indexes this vector, so a wrong size has to stop the test.
    ASSERT_EQ(stored.size(), 3u);
    // One flag set apiece, in the message's order.
    for (const auto& [index, group, character, account, inspect] :
         {std::make_tuple(0, 3, false, false, true), std::make_tuple(1, 2, true, false, false),
          std::make_tuple(2, 0, false, true, false)}) {
        // Groups are stored as their schema numbers: close friend is 3, friend is 2 and no friend
        // is 0.
        EXPECT_EQ(stored[index].friendGroup, group) << index;
        EXPECT_EQ(stored[index].showCharacterInfo, character) << index;
        EXPECT_EQ(stored[index].showAccountInfo, account) << index;
        EXPECT_EQ(stored[index].allowInspect, inspect) << index;
    }

    // Types 1 and 7 are bare notices. The handler emits a signal for each and needs no further
    // field.
    m_Handler.handleFriendSystemDataMessage(ofType(1));
    m_Handler.handleFriendSystemDataMessage(ofType(7));
    EXPECT_EQ(take(), (std::vector<std::string>{"accountBadgesChanged", "visibilitySettingsChanged",
                                                "newFriendInviteReceived", "newFriendshipReceived"}));
    // A data type above 8 arrives without its field.
    m_Handler.handleFriendSystemDataMessage(pp::GameserverMessageFriendSystemData());
    EXPECT_TRUE(take().empty());
}

// The calls below fix the positions in the list of sent requests: the first is at index 0, the
// last at index 16. The expected actions and the index arithmetic depend on that order, so a new
// call in the middle shifts both.
TEST_F(Friends, RequestsCarryTheirFields)
{
    using A = pp::EFriendSystemAction;
    m_Handler.requestFriendList();
    m_Handler.requestInviteList();
    m_Handler.requestBlacklist();
    m_Handler.requestBadges();
    m_Handler.requestSettings();
    // The ids count up from 1 to 8 over the calls at index 5 to 12, which is why the loop below
    // expects a target id of index - 4; acceptInvite at index 11 has id 7.
    m_Handler.sendInvite(1);
    m_Handler.declineInvite(2);
    m_Handler.cancelInvite(3);
    m_Handler.addToBlacklist(4);
    m_Handler.removeFromBlacklist(5);
    m_Handler.removeFriend(6);
    m_Handler.acceptInvite(7, EFriendGroup::CloseFriend);
    m_Handler.changeFriendGroup(8, EFriendGroup::Contact);
    // The first letter is outside ASCII, so the check on the search text proves that the name goes
    // out as UTF-8.
    m_Handler.searchAccount(QStringLiteral("Äldor"));
    m_Handler.changeBadgeVisibility(9, true);
    m_Handler.setCharacterTitle(0);
    m_Handler.changeSetting({2, true, false, true});
    const std::vector<A> actions = {
        pp::FRIENDSYSTEM_ACTION_LOADFRIENDLIST,        pp::FRIENDSYSTEM_ACTION_LOADINVITELIST,
        pp::FRIENDSYSTEM_ACTION_LOADBLACKLIST,         pp::FRIENDSYSTEM_ACTION_LOADBADGES,
        pp::FRIENDSYSTEM_ACTION_LOADSETTINGS,          pp::FRIENDSYSTEM_ACTION_SENDINVITE,
        pp::FRIENDSYSTEM_ACTION_DECLINEINVITE,         pp::FRIENDSYSTEM_ACTION_CANCELINVITE,
        pp::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST,        pp::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST,
        pp::FRIENDSYSTEM_ACTION_REMOVEFRIEND,          pp::FRIENDSYSTEM_ACTION_ACCEPTINVITE,
        pp::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP,     pp::FRIENDSYSTEM_ACTION_SEARCHACCOUNT,
        pp::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY, pp::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE,
        pp::FRIENDSYSTEM_ACTION_CHANGESETTING};
    // Has to stop the test on a mismatch, since everything below indexes the sent requests.
    ASSERT_EQ(m_Sent.size(), actions.size());
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(m_Sent[i].action(), actions[i]) << i;
        // Checks presence as well as value: the load requests, the search, and the badge, title
        // and setting requests must leave the target id out altogether instead of sending 0.
        EXPECT_EQ(m_Sent[i].has_target_id(), i >= 5 && i <= 12) << i;
        if (m_Sent[i].has_target_id())
            EXPECT_EQ(m_Sent[i].target_id(), i - 4) << i;
        // Only accepting an invitation and changing a group carry a group, at index 11 and 12.
        EXPECT_EQ(m_Sent[i].has_group(), i == 11 || i == 12) << i;
    }
    EXPECT_EQ(m_Sent[11].group(), pp::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
    EXPECT_EQ(m_Sent[12].group(), pp::FRIENDSYSTEM_GROUP_CONTACT);
    EXPECT_EQ(m_Sent[13].search_text(), "Äldor");
    EXPECT_EQ(m_Sent[14].badge_id(), 9u);
    EXPECT_TRUE(m_Sent[14].badge_visible());
    // 0 is a real choice here and has to be present in the message. Were it treated as unset, the
    // server could not tell it from a missing field.
    EXPECT_TRUE(m_Sent[15].has_title_id()) << "title 0 is sent";
    EXPECT_EQ(m_Sent[15].title_id(), 0u);
    EXPECT_EQ(m_Sent[16].setting().friend_group(), pp::FRIENDSYSTEM_GROUP_FRIEND);
    EXPECT_TRUE(m_Sent[16].setting().show_character_info());
    EXPECT_FALSE(m_Sent[16].setting().show_account_info());
    EXPECT_TRUE(m_Sent[16].setting().allow_inspect());

    // Each flag travels in its own field: one flag set apiece.
    for (const TVisibilitySetting& setting :
         {TVisibilitySetting{3, true, false, false}, TVisibilitySetting{1, false, true, false},
          TVisibilitySetting{0, false, false, true}}) {
        m_Handler.changeSetting(setting);
        // Refers to the newest request and is valid only until the next one is appended; each
        // round binds it anew.
        const pp::FriendSettingsEntry& sent = m_Sent.back().setting();
        EXPECT_EQ(sent.friend_group(), setting.friendGroup);
        EXPECT_EQ(sent.show_character_info(), setting.showCharacterInfo) << setting.friendGroup;
        EXPECT_EQ(sent.show_account_info(), setting.showAccountInfo) << setting.friendGroup;
        EXPECT_EQ(sent.allow_inspect(), setting.allowInspect) << setting.friendGroup;
    }
}

// Exercises the storages directly, without a handler, where local edits, default settings and
// results without a main character are decided.
TEST(FriendsStorages, LocalEditsAndDefaults)
{
    TFriendsFriendListStorage storage;
    int changes = 0;
    QObject::connect(&storage, &TFriendsFriendListStorage::friendListChanged, [&changes] { ++changes; });
    TFriendList list;
    // Account 1 is in the list twice, as A and C, because the storage accepts repeats and its
    // edits are expected to act on the first match only.
    for (const auto& [account, name] : {std::pair{1u, "A"}, std::pair{2u, "B"}, std::pair{1u, "C"}}) {
        TFriendList::TFriendEntry entry;
        entry.character.accountId = account;
        entry.character.name = QString::fromUtf8(name);
        list.entries.push_back(entry);
    }
    storage.setFriendList(list);
    // Neither this nor the next call finds an entry. With the signal from setFriendList they bring
    // the count to 3.
    storage.removeFriend(99);
    storage.setFriendGroup(99, 2);
    EXPECT_EQ(changes, 3) << "an unknown account still announces a change";
    storage.setFriendGroup(1, 2);
    // Takes out A, the entry just regrouped, and leaves C, which has the same account. B and C
    // remain, in their old order.
    storage.removeFriend(1);
    ASSERT_EQ(storage.friendList().entries.size(), 2u);
    EXPECT_EQ(storage.friendList().entries[0].character.name, QStringLiteral("B"));
    EXPECT_EQ(storage.friendList().entries[1].friendGroup, 0) << "only the first entry was regrouped";
    // With A gone, the lookup for account 1 finds C. An account that is not in the list gives an
    // empty name.
    EXPECT_EQ(storage.friendList().mainCharacterName(1), QStringLiteral("C"));
    EXPECT_TRUE(storage.friendList().mainCharacterName(99).isEmpty());

    TFriendsStorage aggregate(std::make_shared<TFriendsFriendListStorage>(),
                              std::make_shared<TFriendsAccountSearchStorage>(),
                              std::make_shared<TFriendsInviteStorage>());
    const auto defaults = aggregate.visibilitySettings();
    ASSERT_EQ(defaults.size(), 4u);
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        // The defaults hold one entry for each group from 0 to 3, in that order and with all flags
        // off, so index and group number agree until a caller replaces the settings.
        EXPECT_EQ(defaults[i].friendGroup, static_cast<int>(i));
        EXPECT_FALSE(defaults[i].showCharacterInfo || defaults[i].showAccountInfo || defaults[i].allowInspect);
    }
    // Replaces the whole set. Groups missing from the new list are not filled up with defaults, so
    // one entry is left.
    aggregate.setVisibilitySettings({{1, true, true, true}});
    EXPECT_EQ(aggregate.visibilitySettings().size(), 1u);

    // Characters without a main character leave the account without one.
    TFriendsAccountSearchStorage search;
    TAccountSearchResult result;
    // Neither character is marked as main. Both must be kept, and the storage must work out that
    // there is no main character.
    result.characters.resize(2);
    result.characters[1].name = QStringLiteral("Second");
    search.setSearchResult(result);
    EXPECT_FALSE(search.searchResult().hasMainCharacter);
    EXPECT_EQ(search.searchResult().characters.size(), 2u);
}

} // namespace
} // namespace orvan::friends
