// The VIP list and the friend system against the stand-in: a VIP added and
// removed, the second player's timed login shown and announced, and a
// friend invitation accepted, each request in the stand-in's transcript.
#include "standinlivesession.h"

#include "creatures/vipstorage.h"
#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"
#include "input/socialgameactions.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;

// The key under which the VIP storage holds the second player. The first test uses it to read that
// player's groups and to watch the state change at the timed login.
constexpr creatures::TCharacterID secondPlayer = 0x10000010;

// Feeds an action straight into the session's internal router, as if a part of the client had
// published it. No ticking happens here: a caller that depends on the server's reply has to wait
// for it.
void publish(TStandinLiveSession& live, std::shared_ptr<input::IGameAction> pAction)
{
    live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
}

TEST(FriendsStandinTest, AVipIsAddedAndRemovedAndTheSecondPlayersLoginIsAnnounced)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QStringList statusLines;
    // Connected before the session logs in, so that no status line is missed. Other actions pass
    // through the same signal and are ignored, as the cast gives null for them.
    QObject::connect(live.session().getGameActionRouter()->getInternalRouter().get(),
                     &TInternalGameActionRouter::publishGameActionInternal,
                     [&statusLines](std::shared_ptr<input::IGameAction> p) {
                         if (const auto pLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(p))
                             statusLines << pLine->getText();
                     });
    ASSERT_TRUE(live.connectUntilCharacterLoaded());
    const auto pVips = live.session().getVipStorage();
    ASSERT_TRUE(pVips);
    ASSERT_TRUE(live.tickUntil([&] { return pVips->vipCount() == 2; }));
    // 255 is the largest id an 8-bit group can have, and it must work like any other: the next
    // line finds a named group under it.
    EXPECT_EQ(pVips->vipData(secondPlayer).groupIds, (std::vector<std::uint8_t>{1, 255}));
    EXPECT_EQ(pVips->findVipGroupByName(QStringLiteral("Hunting Mates")).id, 255);

    publish(live, std::make_shared<input::TGameActionAddNewVip>(QStringLiteral("Rider Quen")));
    // The new entry is awaited by name, since it is not expected right after the action.
    ASSERT_TRUE(live.tickUntil([&] { return !pVips->findVipDataByName(QStringLiteral("Rider Quen")).isNull(); }));
    EXPECT_EQ(live.requests(QStringLiteral("AddBuddy")), 1);
    publish(live, std::make_shared<input::TGameActionRemoveVip>(QStringLiteral("Rider Quen")));
    // Checked without a tick in between: the entry leaves the local list at once, and the request
    // is seen in the transcript only later.
    EXPECT_TRUE(pVips->findVipDataByName(QStringLiteral("Rider Quen")).isNull());
    ASSERT_TRUE(live.tickUntil([&] { return live.requests(QStringLiteral("RemoveBuddy")) == 1; }));

    // The second player logs in five seconds after the entry.
    ASSERT_TRUE(
        live.tickUntil([&] { return pVips->vipData(secondPlayer).state == creatures::EVipState::InitialLogin; }));
    // The line holds either the translated text with the name filled in or the bare text id, which
    // Qt returns when no translation is loaded.
    EXPECT_TRUE(statusLines.contains(QStringLiteral("VIP Party Lumen has logged in.")) ||
                statusLines.contains(QStringLiteral("speech_volume_vip_has_logged_in")))
        << statusLines.join('|').toStdString();
}

// The friend list and the invitations are fetched one after the other, as the account id needed
// for accepting comes from the received invitation.
TEST(FriendsStandinTest, AFriendInvitationIsAccepted)
{
    TStandinLiveSession live("normal");
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(live.connectUntilCharacterLoaded());
    const auto pStorage = live.session().getFriendsStorage();
    const auto pHandler = live.session().getFriendsProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    // Each text of a friend's and an invitation's character lands in its own field.
    pHandler->requestFriendList();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->friendListStorage()->friendList().entries.size() == 2u; }));
    const auto& lumen = pStorage->friendListStorage()->friendList().entries.front().character;
    EXPECT_EQ(lumen.name, QStringLiteral("Party Lumen"));
    EXPECT_EQ(lumen.title, QStringLiteral("Lumen's title"));
    EXPECT_EQ(lumen.world, QStringLiteral("Standin"));
    EXPECT_EQ(lumen.vocation, QStringLiteral("Druid"));
    pHandler->requestInviteList();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->inviteStorage()->receivedInvites().size() == 1u; }));
    const auto& received = pStorage->inviteStorage()->receivedInvites()[0];
    EXPECT_EQ(received.mainCharacterName, QStringLiteral("Incoming Ina"));
    EXPECT_EQ(received.inviterName, QStringLiteral("Incoming Ina"));
    ASSERT_EQ(pStorage->inviteStorage()->sentInvites().size(), 1u);
    // For an invitation sent by the player the inviter is the own character, whereas the received
    // one names the other side.
    EXPECT_EQ(pStorage->inviteStorage()->sentInvites()[0].inviterName, QStringLiteral("Aldo Vance"));
    // Copied out, since the id is still needed after the invitation has been accepted.
    const std::uint32_t inviter = received.accountId;
    int friendships = 0;
    QObject::connect(pHandler.get(), &friends::TFriendsProtocolMessageHandler::newFriendshipReceived,
                     [&friendships] { ++friendships; });
    pHandler->acceptInvite(inviter, friends::EFriendGroup::Friend);
    // The list must gain an entry with the inviter's account and in group 2, the number expected
    // for EFriendGroup::Friend. An empty list gives false, so the ticking goes on.
    ASSERT_TRUE(live.tickUntil([&] {
        const auto& entries = pStorage->friendListStorage()->friendList().entries;
        return std::any_of(entries.begin(), entries.end(),
                           [inviter](const auto& e) { return e.character.accountId == inviter && e.friendGroup == 2; });
    }));
    // Exactly one signal is expected, so a friendship announced twice would fail here.
    EXPECT_EQ(friendships, 1);
    EXPECT_GE(live.requests(QStringLiteral("FriendSystemAction")), 2);
}

} // namespace
} // namespace orvan::game
