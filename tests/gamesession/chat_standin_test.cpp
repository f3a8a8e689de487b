// The chat of a live session against the stand-in's world: others' talk in
// the local chat and over their heads, the NPC's answer with its keyword
// coloured, a private message opening a conversation, the channel list and
// the join and leave lines, each request decoded in the transcript; and the
// "chat-edge" scenario's every mode, odd channels and loot texts.
#include "standinlivesession.h"

#include "chatsession/chatchannelstorage.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatprotocolmessagehandler.h"
#include "chatsession/textstorage.h"
#include "config/clientoptions.h"
#include "game/gamesession.h"
#include "input/chatgameactions.h"
#include "input/gameactionrouter.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

// The decoded chat requests of the transcript with their fields.
std::vector<QJsonObject> chatRequests(const test::TStandinLiveSession& live, const QString& name)
{
    std::vector<QJsonObject> found;
    for (const QJsonObject& event : live.events(QStringLiteral("chat")))
        if (event.value(QLatin1String("request")).toString() == name)
            found.push_back(event);
    return found;
}

bool hasLine(const std::shared_ptr<chat::TChatChannel>& pChannel, const QString& text)
{
    if (!pChannel)
        return false;
    for (chat::TChatEntryID id = pChannel->getFirstEntryId(); id < pChannel->getAfterLastEntryId(); ++id)
        if (pChannel->getEntry(id).text == text)
            return true;
    return false;
}

TEST(ChatStandinTest, TalkNpcPrivateMessagesAndChannelsOfTheDefaultWorld)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.clientOptions().setBoolOption(config::openNewPrivateMessagesInNewTab, true);
    QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0 && live.session().getPlayerCreature().lock(); }));

    const auto pChannels = live.session().getChatChannelStorage();
    const auto pTexts = live.session().getTextStorage();
    const auto pLocal = pChannels->getLocalChatChannel();
    // The second player's say, yell and whisper: three lines, three bubbles.
    ASSERT_TRUE(live.tickUntil([&] { return pLocal->getEntryCount() >= 3; }));
    EXPECT_TRUE(hasLine(pLocal, QStringLiteral("Nice weather today.")));
    EXPECT_TRUE(hasLine(pLocal, QStringLiteral("ANYONE UP FOR THE LAKE?")));
    EXPECT_EQ(pLocal->getEntry(pLocal->getFirstEntryId()).speakerName, QStringLiteral("Party Lumen"));
    EXPECT_EQ(pTexts->getPersonalizedSpeechBubbleCount(), 3);

    QSignalSpy published(live.session().getChatProtocolMessageHandler().get(),
                         &chat::TChatProtocolMessageHandler::publishGameAction);
    QSignalSpy available(live.session().getChatProtocolMessageHandler().get(),
                         &chat::TChatProtocolMessageHandler::currentlyAvailableChannels);
    const auto publish = [&](TGameActionPtr pAction) {
        live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    publish(std::make_shared<TGameActionSendChatMessageToNpc>(QStringLiteral("hi"), QStringLiteral("Aldo Vance"), 8));
    const chat::TChatChannelIdentifierPtr npc = chat::TNpcChatChannelIdentifier::create();
    ASSERT_TRUE(live.tickUntil([&] {
        const auto pNpc = pChannels->findChannel(npc);
        return pNpc && pNpc->getEntryCount() >= 2 && pTexts->getNpcSpeechBubbleCount() == 1;
    }));
    EXPECT_TRUE(pTexts->isAnyNpcSpeechBubbleShowing());
    EXPECT_TRUE(
        pTexts->getNpcSpeechBubble(0).current().text.contains(QStringLiteral("<font color=\"#20a0ff\">job</font>")));
    EXPECT_EQ(pTexts->getNpcSpeechBubble(0).getName(), QStringLiteral("Ysolde"));

    // The first talk brings the second player's private message.
    const auto conversation = chat::TMessageToChatChannelIdentifier::create(QStringLiteral("Party Lumen"));
    ASSERT_TRUE(live.tickUntil([&] { return pChannels->findChannel(conversation) != nullptr; }));
    ASSERT_GE(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<TGameActionPtr>()->type(), 44);
    EXPECT_EQ(pChannels->findChannel(conversation)->getEntryCount(), 1u);
    EXPECT_TRUE(pTexts->isPrivateTextShowing());

    publish(std::make_shared<TGameActionGetChatChannelList>());
    ASSERT_TRUE(live.tickUntil([&] { return available.count() > 0; }));
    const auto list = available.at(0).at(0).value<chat::TChatChannelIdentifierList>();
    ASSERT_GE(list.size(), 3u);
    EXPECT_EQ(list[list.size() - 3]->getKind(), chat::EChatChannelKind::CHANNEL_OWN_PRIVATE_TO_OPEN);
    EXPECT_EQ(list[list.size() - 2]->getKind(), chat::EChatChannelKind::CHANNEL_NPC);
    EXPECT_EQ(list.back()->getKind(), chat::EChatChannelKind::CHANNEL_LOOT);

    publish(std::make_shared<TGameActionChatChannel>(
        EGameActionType::OpenChatChannel, chat::TChannelIDChatChannelIdentifier::create(5, QStringLiteral("Trade"))));
    ASSERT_TRUE(live.tickUntil([&] {
        const auto pTrade = pChannels->findOpenChannelById(5);
        return pTrade && pTrade->getEntryCount() >= 4;
    }));
    const auto pTrade = pChannels->findOpenChannelById(5);
    EXPECT_TRUE(hasLine(pTrade, QStringLiteral("Skull Marked") + qtTrId("chat_user_left_channel")));
    EXPECT_TRUE(hasLine(pTrade, QStringLiteral("Rider Quen") + qtTrId("chat_user_entered_channel")));

    publish(std::make_shared<TGameActionSendChatMessageWithChannelID>(QStringLiteral("selling lamps"), 5, 0));
    ASSERT_TRUE(live.tickUntil([&] { return hasLine(pTrade, QStringLiteral("selling lamps")); }));

    // The requests as the stand-in decoded them.
    const auto talks = chatRequests(live, QStringLiteral("Talk"));
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(talks[0].value(QLatin1String("mode")).toInt(), 12);
    EXPECT_EQ(talks[0].value(QLatin1String("text")).toString(), QStringLiteral("hi"));
    EXPECT_EQ(talks[1].value(QLatin1String("mode")).toInt(), 7);
    EXPECT_EQ(talks[1].value(QLatin1String("channel")).toInt(), 5);
    EXPECT_EQ(chatRequests(live, QStringLiteral("GetChannels")).size(), 1u);
    const auto joins = chatRequests(live, QStringLiteral("JoinChannel"));
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0].value(QLatin1String("channel")).toInt(), 5);
}

TEST(ChatStandinTest, EveryModeOddChannelsAndLootTextsOfTheEdgeScenario)
{
    test::TStandinLiveSession live("chat-edge");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy entered(&live.session(), &IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0 && live.session().getPlayerCreature().lock(); }));

    const auto pChannels = live.session().getChatChannelStorage();
    const auto pTexts = live.session().getTextStorage();
    // The last messages of the packet open the odd channels and write
    // their events.
    ASSERT_TRUE(live.tickUntil([&] {
        const auto pEdge = pChannels->findOpenChannelById(0x20);
        return pEdge && pChannels->findOpenChannelById(0x21) && pEdge->getEntryCount() >= 3;
    }));
    const auto pEdge = pChannels->findOpenChannelById(0x20);
    EXPECT_EQ(pEdge->getIdentifier()->getDisplayName(), QStringLiteral("../../conf/x"));
    EXPECT_TRUE(hasLine(pEdge, QStringLiteral("Edge Talker") + qtTrId("chat_user_entered_channel")));
    EXPECT_TRUE(hasLine(pEdge, QStringLiteral("Edge Talker") + qtTrId("chat_user_left_channel")));
    // The loot text over the map is the last one, escaped before its tags.
    EXPECT_TRUE(pTexts->isInfoTextRich());
    EXPECT_FALSE(pTexts->getInfoText().contains(QStringLiteral("<img")));
    // The session goes on.
    EXPECT_TRUE(live.session().getPlayerCreature().lock());
    // Numbering counts every console line, also those the short backlog
    // dropped again.
    EXPECT_GT(pChannels->getServerLogChannel()->getAfterLastEntryId(), 10u);
}

} // namespace
} // namespace orvan::game
