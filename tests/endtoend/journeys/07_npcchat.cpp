// Talking to the NPC: its keyword links, and an ignored player's answer.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// Follows two conversations through the console, one with the NPC and one with the second player,
// who is then ignored. It needs the chat journey to have run before it, which left the private tab
// and the answer "You wrote: just us". Tabs are switched before each typed line, since the shown
// tab decides who receives it, and requests are counted or read from the end because the
// transcript still holds those of earlier journeys.
TEST_F(EndToEnd, TheNpcLinksItsKeywordsAndAnIgnoredPlayersAnswerShowsNowhere)
{
    const QString localChat = qtTrId("chat_channel_name_local_chat");
    ASSERT_TRUE(showChatTab(localChat)) << failure(QStringLiteral("localchat"));
    sayInChat(QStringLiteral("hi"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("hi")); })) << failure(QStringLiteral("hi"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("mode")).toInt(), 1) << "not said";

    // The NPC's greeting links its keywords; a click on one sends it.
    const QString npcs = qtTrId("chat_channel_name_npcs");
    ASSERT_TRUE(waitFor([&] { return chatTab(npcs) != nullptr; })) << failure(QStringLiteral("npctab"));
    ASSERT_TRUE(showChatTab(npcs));
    QQuickItem* pGreeting = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pGreeting = shownChatLine(QStringLiteral("Welcome, "))) != nullptr; }))
        << failure(QStringLiteral("npcgreeting"));
    // The point is in the greeting's own coordinates; the click below maps it to the scene.
    const std::optional<QPointF> link = linkPoint(*pGreeting, QStringLiteral("job"));
    ASSERT_TRUE(link.has_value()) << "no keyword link in " << pGreeting->property("text").toString().toStdString();
    const int talks = chatRequests(QStringLiteral("Talk")).size();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pGreeting->mapToScene(*link).toPoint());
    ASSERT_TRUE(waitFor([&] { return chatRequests(QStringLiteral("Talk")).size() > talks; }))
        << failure(QStringLiteral("keyword"));
    const QJsonObject keyword = chatRequests(QStringLiteral("Talk")).last();
    EXPECT_EQ(keyword.value(QLatin1String("text")).toString(), QStringLiteral("job"));
    // A line typed in the local chat had mode 1; the link must send its keyword with mode 12
    // instead.
    EXPECT_EQ(keyword.value(QLatin1String("mode")).toInt(), 12) << "not to the NPC";
    EXPECT_TRUE(waitFor([] { return shownChatLine(QStringLiteral("I keep the ")) != nullptr; }))
        << failure(QStringLiteral("npcanswer"));

    // The second player's first private message opened a tab of its name.
    const QString sender = QStringLiteral("Party Lumen");
    ASSERT_TRUE(showChatTab(sender)) << failure(QStringLiteral("privatetab"));
    QQuickItem* pPrivate = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pPrivate = shownChatLine(QStringLiteral("welcome to Standin"))) != nullptr; }))
        << failure(QStringLiteral("privategreeting"));

    // Ignored from the menu of its line, its answer to the next private
    // message shows in no tab; a line said afterwards fences the answer in.
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier,
                      pPrivate->mapToScene(QPointF(pPrivate->width() / 4, pPrivate->height() / 2)).toPoint());
    const QString ignore = qtTrId("context_ignore").arg(sender);
    ASSERT_TRUE(waitFor([&] { return clickMenuEntry(ignore); })) << failure(QStringLiteral("ignoremenu"));
    const QString ignoring = qtTrId("ignoring_player_log_message").arg(sender);
    // The log line shows that the ignoring has taken hold. Without this wait the next message
    // could be answered before it does.
    ASSERT_TRUE(waitFor([&] { return !tabsShowing(ignoring).isEmpty(); })) << failure(QStringLiteral("ignoring"));
    ASSERT_TRUE(showChatTab(sender));
    sayInChat(QStringLiteral("are you there"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("are you there")); }))
        << failure(QStringLiteral("toignored"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("receiver")).toString(), sender);
    ASSERT_TRUE(showChatTab(localChat));
    sayInChat(QStringLiteral("anyone else"));
    // Waits for the line on screen, as its request alone would say nothing about what the console
    // has drawn by then.
    ASSERT_TRUE(waitFor([] { return shownChatLine(QStringLiteral("anyone else")) != nullptr; }))
        << failure(QStringLiteral("fence"));
    // Compared with an empty list, so that a failure can print what was found.
    EXPECT_EQ(tabsShowing(QStringLiteral("You wrote: are you there")), QStringList())
        << failure(QStringLiteral("ignored"));
    // The counterpart to the check above: the older answer is still found, so the search does
    // recognise such lines, and ignoring takes none away afterwards.
    EXPECT_FALSE(tabsShowing(QStringLiteral("You wrote: just us")).isEmpty()) << "the earlier answer went too";
    ASSERT_TRUE(showChatTab(npcs));
    saveScreenshot(QStringLiteral("chat.png"));
}

} // namespace
} // namespace orvan::endtoend::test
