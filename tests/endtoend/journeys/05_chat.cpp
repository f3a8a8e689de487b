// The chat console: saying something, opening channels, keeping the password
// out.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, TheChatConsoleSaysOpensChannelsAndKeepsThePassword)
{
    ASSERT_TRUE(findVisibleItem(root(), QStringLiteral("chatTabs")) != nullptr) << failure(QStringLiteral("chat"));
    sayInChat(QStringLiteral("hello there"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("hello there")); })) << failure(QStringLiteral("say"));
    sayInChat(QStringLiteral("#y over here"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("over here")); })) << failure(QStringLiteral("yell"));
    // The wait above has seen the line without its "#y " prefix, so the last Talk is this one, and
    // its mode tells whether the prefix was understood.
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("mode")).toInt(), 3) << "yelled";

    // The password never leaves: a warning instead.
    const int talks = chatRequests(QStringLiteral("Talk")).size();
    // A line held back leaves no request to wait for, so the test waits for the dialog instead.
    sayInChat(QStringLiteral("my password is ") + TStandinProcess::demoPassword());
    const QString warning = qtTrId("chat_account_warning_caption");
    const auto passwordWarning = [&](const TShownMessageDialog& dialog) { return dialog.caption == warning; };
    ASSERT_TRUE(waitFor([&] { return messageDialog(passwordWarning).has_value(); }))
        << failure(QStringLiteral("passwordwarning"));
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*messageDialog(passwordWarning), qtTrId("ok")));
    sayInChat(QStringLiteral("after the warning"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("after the warning")); }));
    // The line after the warning works as a fence: with 2 Talks before, 3 are right, and 4 would
    // mean that the password line went out ahead of it.
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).size(), talks + 1) << "the line with the password went out";

    // The guild channel from the server's list, and a line into it.
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("chatOpenChannelButton")));
    ASSERT_TRUE(waitFor([] { return channelListRow(QStringLiteral("Standin Guild")) != nullptr; }))
        << failure(QStringLiteral("channellist"));
    orvan::endtoend::doubleClickItem(channelListRow(QStringLiteral("Standin Guild")));
    ASSERT_TRUE(waitFor([] { return !chatRequests(QStringLiteral("JoinChannel")).isEmpty(); }))
        << failure(QStringLiteral("joinchannel"));
    // The channel's number comes from the client's own request, so the check below needs no fixed
    // id. Taking the first one holds as long as no earlier journey joins a channel.
    const int guild = chatRequests(QStringLiteral("JoinChannel")).first().value(QLatin1String("channel")).toInt();
    ASSERT_TRUE(waitFor([] { return chatTab(QStringLiteral("Standin Guild")) != nullptr; }))
        << failure(QStringLiteral("guildtab"));
    orvan::endtoend::clickItem(chatTab(QStringLiteral("Standin Guild")));
    sayInChat(QStringLiteral("guild hello"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("guild hello")); })) << failure(QStringLiteral("guildline"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("channel")).toInt(), guild);

    // A private conversation: its tab, and the answer there.
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("chatOpenChannelButton")));
    ASSERT_TRUE(waitFor([] { return findVisibleItem(root(), QStringLiteral("privateChannelName")) != nullptr; }));
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("privateChannelName")),
                              QStringLiteral("Party Lumen"));
    orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("openButton")));
    ASSERT_TRUE(waitFor([] { return chatTab(QStringLiteral("Party Lumen")) != nullptr; }))
        << failure(QStringLiteral("privatetab"));
    orvan::endtoend::clickItem(chatTab(QStringLiteral("Party Lumen")));
    sayInChat(QStringLiteral("just us"));
    ASSERT_TRUE(waitFor([] { return talked(QStringLiteral("just us")); })) << failure(QStringLiteral("private"));
    EXPECT_EQ(chatRequests(QStringLiteral("Talk")).last().value(QLatin1String("receiver")).toString(),
              QStringLiteral("Party Lumen"));
    const auto shownInOutput = [](const QString& text) {
        for (QQuickItem* pLine : orvan::endtoend::findItems(root(), QStringLiteral("chatLine")))
            if (pLine->property("text").toString().contains(text))
                return true;
        return false;
    };
    // The request is recorded before its answer is drawn, hence a wait of its own.
    EXPECT_TRUE(waitFor([&] { return shownInOutput(QStringLiteral("You wrote: just us")); }))
        << failure(QStringLiteral("privateanswer"));
    saveScreenshot(QStringLiteral("chat-console.png"));
}

} // namespace
} // namespace orvan::endtoend::test
