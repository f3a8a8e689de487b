// A lost connection, entering again with another character, and what is
// asked for again at the next login.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

TEST_F(EndToEnd, ALostConnectionShowsTheStartScreenWithItsMessageThenOkShowsTheList)
{
    ASSERT_EQ(::kill(static_cast<pid_t>(orvan::endtoend::standin().processId()), SIGUSR1), 0);
    ASSERT_TRUE(waitFor([] { return !gameEvents(QStringLiteral("sessions_dropped")).isEmpty(); }))
        << "the stand-in did not drop the session";

    const QString caption = qtTrId("connection_lost_caption");
    // The reason is filled in at run time, so only the text before the placeholder is compared:
    // from "Lost: %1" it would keep "Lost: ".
    const QString messageStart = qtTrId("connection_lost_with_reason").section(QStringLiteral("%1"), 0, 0);
    const auto connectionLost = [&](const TShownMessageDialog& dialog) {
        return dialog.caption == caption && dialog.message.startsWith(messageStart);
    };
    ASSERT_TRUE(waitFor([&] { return startScreenShown() && messageDialog(connectionLost).has_value(); }))
        << failure(QStringLiteral("connectionlost"));
    saveScreenshot(QStringLiteral("connectionlost.png"));
    expectReadable(QStringLiteral("connectionlost"));

    const std::optional<TShownMessageDialog> dialog = messageDialog(connectionLost);
    QQuickItem* pOk = orvan::endtoend::dialogButton(*dialog, qtTrId("ok"));
    ASSERT_NE(pOk, nullptr) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(pOk);
    ASSERT_TRUE(waitFor([&] { return !messageDialog(connectionLost) && characterListShown(3); }))
        << failure(QStringLiteral("listafterconnectionlost"));
}

TEST_F(EndToEnd, ReturnOnAnotherSelectedCharacterEntersAgain)
{
    QQuickItem* pRow = characterRow(secondCharacter);
    ASSERT_NE(pRow, nullptr) << failure(QStringLiteral("secondchoice"));
    orvan::endtoend::clickItem(pRow);
    // The click only selects the row; Return, sent to the window, is what enters.
    QTest::keyClick(&window(), Qt::Key_Return);

    expectInGameAs(secondCharacter, 2, QStringLiteral("secondentry"));
    saveScreenshot(QStringLiteral("gamescreen-again.png"));
}

TEST_F(EndToEnd, TheOpenChannelsAreRequestedAgainAtTheNextLogin)
{
    // The guild channel was open when the connection was lost.
    ASSERT_TRUE(waitFor([] { return chatRequests(QStringLiteral("JoinChannel")).size() == 2; }))
        << failure(QStringLiteral("channelsagain"));
    // The wait above ends at exactly two requests, so first and last are two different ones here.
    EXPECT_EQ(chatRequests(QStringLiteral("JoinChannel")).last().value(QLatin1String("channel")),
              chatRequests(QStringLiteral("JoinChannel")).first().value(QLatin1String("channel")));
}

TEST_F(EndToEnd, TheAssignedRunesInformationIsAskedForAfterTheNextLogin)
{
    // The new session knows no object's name yet; the rune on bar 1 asks.
    const auto askedAfterTheLastEntry = [] {
        // Each entry clears what was asked before it, so only a request after the last entry
        // counts: entry, request, entry gives false, and a further request turns it true.
        bool entered = false;
        bool asked = false;
        for (const QJsonValue& value : transcript()) {
            const QJsonObject event = value.toObject();
            if (event.value(QLatin1String("service")).toString() != QLatin1String("game"))
                continue;
            const QString kind = event.value(QLatin1String("kind")).toString();
            if (kind == QLatin1String("world_entered")) {
                entered = true;
                asked = false;
            } else if (entered && kind == QLatin1String("request") &&
                       event.value(QLatin1String("name")).toString() == QLatin1String("GetObjectInfo")) {
                asked = true;
            }
        }
        return asked;
    };
    // With a single entry, the request that followed it would already satisfy the scan.
    ASSERT_GE(charactersThatEnteredTheWorld().size(), 2);
    EXPECT_TRUE(waitFor(askedAfterTheLastEntry)) << failure(QStringLiteral("objectinfoagain"));
}

// The file dialog on screen, or null.

} // namespace
} // namespace orvan::endtoend::test
