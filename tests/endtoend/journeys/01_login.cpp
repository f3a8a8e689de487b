// The start screen, a wrong and then the right password, the character list
// and entering the world.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

// Walks one running client from the start screen through a refused and an accepted login to the
// character list and into the world. The tests share the client's window and the list of recorded
// game events, and each picks up the screen the one before it left, so they need to run in the
// order written. Input goes through real clicks and keys, and waitFor then polls until the screen
// shows the result. The game events serve as a cross-check that no game login happens before a
// character is chosen.
TEST_F(EndToEnd, StartsWithTheLoginMaskOfTheStartScreen)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    // Keys need the focus; without a window manager it comes at once.
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));

    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("startscreen"));
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("passwordField")), nullptr);
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("loginButton")), nullptr);
    EXPECT_TRUE(shownMessageDialogs(clientWindow).empty()) << describeScreen(clientWindow).toStdString();
    saveScreenshot(QStringLiteral("startscreen.png"));
    checkAtEachWindowSize(QStringLiteral("startscreen"), expectReadable);
}

// Polls the captured sound until the title tone outweighs the world entry music while the start
// screen is up.
TEST_F(EndToEnd, TheStartScreenPlaysTheTitleTone)
{
    ASSERT_GT(toneFrequency(titleTone), 0.0);
    // Declared outside the lambda so that the failure message can print the levels of the last
    // poll.
    std::vector<double> lastHalfSecond;
    EXPECT_TRUE(waitFor([&] {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Each poll takes a fresh window of 500 ms: at now = 10000 it covers 9500 to 10000, so
        // sound from before that no longer counts.
        lastHalfSecond = capturedSamples(now - 500, now);
        return startScreenShown() && dominates(lastHalfSecond, titleTone, worldEntryMusicTone);
    })) << toneLevels(lastHalfSecond)
        << ": " << failure(QStringLiteral("titletone"));
}

TEST_F(EndToEnd, AWrongPasswordShowsTheServicesErrorText)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    QQuickItem* pLogin = findVisibleItem(root(), QStringLiteral("loginButton"));
    // An assertion, since the pointers are dereferenced right below.
    ASSERT_TRUE(pEmail && pPassword && pLogin) << failure(QStringLiteral("loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, QStringLiteral("not-the-password"));
    orvan::endtoend::clickItem(pLogin);

    // Matches on the message text, so a dialog with any other error does not pass as the refusal.
    const auto refusal = [](const TShownMessageDialog& dialog) { return dialog.message == wrongCredentialsText; };
    ASSERT_TRUE(waitFor([&] { return messageDialog(refusal).has_value(); }))
        << failure(QStringLiteral("wrongpassword"));
    saveScreenshot(QStringLiteral("wrongpassword.png"));
    expectReadable(QStringLiteral("wrongpassword"));

    // Its one button closes it; the login mask is there for the next try.
    const std::optional<TShownMessageDialog> dialog = messageDialog(refusal);
    // Exactly one label also makes the first() below valid.
    ASSERT_EQ(dialog->buttonLabels.size(), 1) << describeScreen(window()).toStdString();
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*dialog, dialog->buttonLabels.first()));
    // Both conditions have to hold in the same poll: the dialog gone and the start screen showing.
    ASSERT_TRUE(waitFor([&] { return !messageDialog(refusal) && startScreenShown(); }))
        << failure(QStringLiteral("wrongpasswordclosed"));
    EXPECT_TRUE(gameEvents(QStringLiteral("login")).isEmpty()) << "a refused account reached the game server";
}

// Types the full credentials again, relying on the start screen that the refused login returned
// to.
TEST_F(EndToEnd, TheRightPasswordShowsTheAccountsCharacters)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("loginmask2"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    // Return in the password field logs in as the button does.
    QTest::keyClick(&window(), Qt::Key_Return);

    // The hidden third character too: "show hidden" is on by default.
    ASSERT_TRUE(waitFor([] { return characterListShown(3) && characterRow(secondCharacter) != nullptr; }))
        << failure(QStringLiteral("characterlist"));
    // EXPECT rather than ASSERT, so one run reports every missing name along with the names shown.
    for (const QString& name : {TStandinProcess::demoCharacter(), secondCharacter, QStringLiteral("Cato Preview")})
        EXPECT_NE(characterRow(name), nullptr)
            << name.toStdString() << " missing from " << shownCharacters().join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(gameEvents(QStringLiteral("login")).isEmpty()) << "a game login before a character was chosen";
    saveScreenshot(QStringLiteral("characterlist.png"));

    // Both checks run anew at each size, with the step name passed in to label the readability
    // check.
    checkAtEachWindowSize(QStringLiteral("characterlist"), [](const QString& step) {
        expectReadable(step);
        expectListBesideTheStartScreenButtons();
    });
}

TEST_F(EndToEnd, ADoubleClickOnACharacterEntersTheWorld)
{
    // The row comes from the list the previous test left open; there is no login here.
    QQuickItem* pRow = characterRow(TStandinProcess::demoCharacter());
    ASSERT_NE(pRow, nullptr) << failure(QStringLiteral("firstchoice"));
    orvan::endtoend::doubleClickItem(pRow);

    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("firstentry"));
    const QList<QJsonObject> logins = gameEvents(QStringLiteral("login_accepted"));
    // One accepted login over the events so far; a second would fail here, and an empty list would
    // leave first() without an element.
    ASSERT_EQ(logins.size(), 1);
    EXPECT_EQ(logins.first().value(QLatin1String("character")).toString(), TStandinProcess::demoCharacter());
    saveScreenshot(QStringLiteral("gamescreen.png"));
}

} // namespace
} // namespace orvan::endtoend::test
