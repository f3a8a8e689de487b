/*
 * Checks which menu actions the chat offers for a channel tab, a chat line and a player name, by
 * comparing the numeric action types in their exact order. Each test builds its own fixture, in
 * which the provider and the name provider work on one shared channel storage, so a channel
 * opened, closed or muted through the fixture shows in the next menu built. An action added,
 * dropped or moved in a menu therefore changes one of the expected lists.
 */
#include "chatsession/chatgameactionprovider.h"

#include "chat/whiteblacklist.h"
#include "chatsession/chatchannelstorage.h"
#include "chatsession/clientchatentryfactory.h"
#include "config/clientoptions.h"
#include "input/chatgameactions.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

using namespace orvan::chat;
using orvan::input::TGameActionPtr;

namespace {

// Stands in for the VIP list with one fixed answer: the exact, case-sensitive name "Vera" is a
// VIP, while "Hero" and "Bo", also used below, are not.
class TVipNames : public orvan::input::IVipNameQuery
{
public:
    bool hasVip(const QString& name) const override { return name == QStringLiteral("Vera"); }
};

struct ProviderFixture
{
    ProviderFixture() { pNames->setWhiteBlacklist(pList); }

    std::vector<qint32> types(const std::vector<TGameActionPtr>& actions) const
    {
        std::vector<qint32> numbers;
        for (const auto& pAction : actions)
            numbers.push_back(pAction->type());
        return numbers;
    }

    // Members are initialised in the order they are declared, and later ones take earlier ones as
    // arguments: pChannels needs pClock, pNames needs pChannels, provider needs pChannels, pNames
    // and pOptions. Keep that order when adding one.
    std::shared_ptr<orvan::testsupport::TSettableClockService> pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>();
    std::shared_ptr<TChatChannelStorage> pChannels =
        std::make_shared<TChatChannelStorage>(100, std::make_shared<TClientChatEntryFactory>(pClock));
    std::shared_ptr<TWhiteBlacklist> pList = std::make_shared<TWhiteBlacklist>();
    std::shared_ptr<orvan::input::TGenericChatGameActionProvider> pNames =
        std::make_shared<orvan::input::TGenericChatGameActionProvider>(
            std::make_shared<TOwnPrivateChannelQuery>(pChannels), std::make_shared<TVipNames>());
    std::shared_ptr<orvan::config::TClientOptions> pOptions = std::make_shared<orvan::config::TClientOptions>();
    TChatGameActionProvider provider{pChannels, pNames, pOptions};
};

} // namespace

TEST(ChatGameActionProviderTest, ChannelTabActionsByKind)
{
    struct Case
    {
        const char* why;
        TChatChannelIdentifierPtr pIdentifier;
        bool own;
        std::vector<qint32> expected;
    };
    ProviderFixture f;
    // The ids sit on both sides of the range edges. As own channels, 10000 and 19999 get both 165
    // and 167, while 9999 gets neither. The team ids 20001 and 20002 get 167 without 165, and
    // 30000 is past both ranges.
    const auto guild = TChannelIDChatChannelIdentifier::create(10001, QStringLiteral("Guild"));
    const auto team = TChannelIDChatChannelIdentifier::create(20001, QStringLiteral("Team"));
    const auto lastGuild = TChannelIDChatChannelIdentifier::create(19999, QStringLiteral("Last Guild"));
    const auto ownTeam = TChannelIDChatChannelIdentifier::create(20002, QStringLiteral("Own Team"));
    const auto gone = TChannelIDChatChannelIdentifier::create(3, QStringLiteral("Gone"));
    const auto firstGuild = TChannelIDChatChannelIdentifier::create(10000, QStringLiteral("First Guild"));
    const auto ownPrivate = TChannelIDChatChannelIdentifier::create(9999, QStringLiteral("Own Private"));
    const auto pastTeams = TChannelIDChatChannelIdentifier::create(30000, QStringLiteral("Past Teams"));
    const Case cases[] = {
        {"local chat", TLocalChatChannelIdentifier::create(), false, {2, 47, 56, 50}},
        {"server log", TServerLogChannelIdentifier::create(), false, {2, 47, 56}},
        {"own guild channel", guild, true, {2, 47, 56, 45, 48, 83, 84, 165, 167, 50}},
        {"own channel at the guild range's end", lastGuild, true, {2, 47, 56, 45, 48, 83, 84, 165, 167, 50}},
        {"team channel", team, false, {2, 47, 56, 45, 48, 167, 50}},
        {"own team channel: join and leave lines, no guild message",
         ownTeam,
         true,
         {2, 47, 56, 45, 48, 83, 84, 167, 50}},
        {"own channel at the guild range's start", firstGuild, true, {2, 47, 56, 45, 48, 83, 84, 165, 167, 50}},
        {"own private channel below the guild range", ownPrivate, true, {2, 47, 56, 45, 48, 83, 84, 50}},
        {"a channel past the team range", pastTeams, false, {2, 47, 56, 45, 48, 50}},
        {"channel no longer open", gone, false, {2, 47, 56, 45}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Compares pointers, not ids, which works because the table row holds a copy of the same
        // shared pointer. The skipped channel is thus asked for without ever being in the storage.
        if (c.pIdentifier != gone)
            f.pChannels->getOrOpenChannel(c.pIdentifier, true)->setOwnChannel(c.own);
        EXPECT_EQ(f.types(f.provider.getChatChannelGameActions(c.pIdentifier)), c.expected);
    }
    // Turns round three states of the team channel left open by the loop. The menu keeps its
    // length and changes in three places: 48 becomes 49, 167 becomes 166 and 50 becomes 51.
    f.pOptions->setBoolOption(orvan::config::EClientOption::consoleShowJoinLeaveMessages, false);
    f.pChannels->findChannel(team)->setMuted(true);
    f.pChannels->findChannel(team)->setSubscribedToServerLog(true);
    EXPECT_EQ(f.types(f.provider.getChatChannelGameActions(team)), (std::vector<qint32>{2, 47, 56, 45, 49, 166, 51}));
}

TEST(ChatGameActionProviderTest, SecondaryChatChooserSortsByDisplayName)
{
    ProviderFixture f;
    // Opened in an order that differs from the expected one, so the result can't come from the
    // order of opening. Names that differ in letter case alone make separate conversations.
    for (const char* name : {"alpha", "Beta", "Alpha"})
        f.pChannels->openPrivateConversation(QString::fromLatin1(name), false);
    const auto actions = f.provider.getChatChannelGameActions(nullptr);
    QStringList names;
    for (std::size_t i = 1; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->type(), 53);
        names << std::dynamic_pointer_cast<orvan::input::TGameActionChatChannel>(actions[i])
                     ->getChannel()
                     ->getDisplayName();
    }
    // The two fixed channels' names are ids without a translator.
    names.removeAll(QStringLiteral("chat_channel_name_local_chat"));
    names.removeAll(QStringLiteral("chat_channel_name_server_log"));
    // Upper case sorts before lower case, so "alpha" comes after "Beta"; a comparison that ignores
    // case would put "Beta" last.
    EXPECT_EQ(names, (QStringList{"Alpha", "Beta", "alpha"}));
}

TEST(ChatGameActionProviderTest, LineActionsForOthersAndOwnStatements)
{
    ProviderFixture f;
    f.pList->addBlacklistEntry(QStringLiteral("Vera"), false);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(0);
    const TChatEntry others(at, Qt::yellow, QStringLiteral("Vera"), 30, true, QStringLiteral("hi"), 9);
    EXPECT_EQ(f.types(f.provider.getChatEntryGameActions(QStringLiteral("<b>Vera</b>: hi"), others, {},
                                                         QStringLiteral("Hero"), 1)),
              (std::vector<qint32>{2, 57, 58, 59, 44, 149, 161, 148, 162}));

    const TChatEntry own(at, Qt::yellow, QStringLiteral("Hero"), 30, true, QStringLiteral("hi"), 9);
    // Hero's own line has none of the entries 44, 149, 161 and 148 that Vera's line has, and gains
    // 141. The calls also differ in their third and last arguments, so not every difference need
    // come from the speaker.
    EXPECT_EQ(f.types(f.provider.getChatEntryGameActions(QStringLiteral("Hero: hi"), own, QStringLiteral("h"),
                                                         QStringLiteral("Hero"), 0)),
              (std::vector<qint32>{2, 57, 58, 59, 141, 162}));

    const TChatEntry plain(EChatEntryKind::ENTRY_PLAIN, at, Qt::white, QStringLiteral("Saved."));
    const auto actions =
        f.provider.getChatEntryGameActions(QStringLiteral("<i>Saved.</i>"), plain, {}, QStringLiteral("Hero"), 0);
    EXPECT_EQ(f.types(actions), (std::vector<qint32>{2, 57, 58, 170}));
    // Index 2 is the action of type 58. The line was handed over as "<i>Saved.</i>", yet the text
    // to copy carries no tags.
    EXPECT_EQ(std::dynamic_pointer_cast<orvan::input::TGameActionCopyTextToClipboard>(actions[2])->getText(),
              QStringLiteral("Saved."));
}

TEST(ChatGameActionProviderTest, OwnPrivateChannelIsOfferedForInvitations)
{
    ProviderFixture f;
    // A second query beside the one inside pNames. Both read the same storage, so they agree on
    // which channel is the own one.
    TOwnPrivateChannelQuery query(f.pChannels);
    EXPECT_FALSE(query.ownPrivateChannelId());
    f.pChannels->openServerChannel(500, QStringLiteral("Hero's Channel"), true, {}, {}, {});
    EXPECT_EQ(query.ownPrivateChannelId(), std::optional<quint16>(500));
    std::vector<TGameActionPtr> actions;
    f.pNames->getPlayerNameGameActions(actions, QStringLiteral("Bo"));
    EXPECT_EQ(f.types(actions), (std::vector<qint32>{44, 61, 149, 160, 123}));
    f.pChannels->closeChannelByServer(500);
    EXPECT_FALSE(query.ownPrivateChannelId());

    // The closed channel stays listed first; a later own channel still takes
    // invitations, in the menu and from the chat line alike.
    f.pChannels->openServerChannel(600, QStringLiteral("Hero's New Channel"), true, {}, {}, {});
    EXPECT_EQ(query.ownPrivateChannelId(), std::optional<quint16>(600));
    actions.clear();
    f.pNames->getPlayerNameGameActions(actions, QStringLiteral("Bo"));
    EXPECT_EQ(f.types(actions), (std::vector<qint32>{44, 61, 149, 160, 123}));
    // Index 1 is the entry of type 61 in the list just compared. Its channel id must be 600, not
    // the closed 500 that is still listed before it.
    const auto pInvite = std::dynamic_pointer_cast<orvan::input::TGameActionChatChannelModeration>(actions[1]);
    ASSERT_TRUE(pInvite);
    EXPECT_EQ(pInvite->getChannelId(), 600);
    EXPECT_EQ(f.pChannels->findOwnPrivateChannel(), f.pChannels->findOpenChannelById(600));
}
