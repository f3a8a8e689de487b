// The last areas' steps begin where a person meets them: on the start
// screen, then in the world as the demo account's first character. Their
// files follow this one, numbered in the order they run.
#include "endtoend/endtoend_fixture.h"
#include "endtoend/pagesweep.h"

namespace orvan::endtoend::test {

class EndToEndFeatures : public EndToEnd
{};

namespace {

// Ends the client as a person ends it: the window's close, then the
// confirmation's exit key.
void closeTheWindowAndExit()
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    const std::optional<TShownMessageDialog> dialog = askToCloseTheWindow(QStringLiteral("features-exitconfirmation"));
    ASSERT_TRUE(dialog.has_value());
    QTest::keyClick(&clientWindow, Qt::Key_E);
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("features-exit"));
}

// The sweep's client starts after a crash: the crash report's dialog, swept
// and answered (33_sweep_session.cpp).
void sweepTheCrashReportOfTheEarlierRun();

TEST_F(EndToEndFeatures, TheStartScreenComesFirst)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    if (qEnvironmentVariableIsSet("ORVAN_ENDTOEND_SWEEP"))
        ASSERT_NO_FATAL_FAILURE(sweepTheCrashReportOfTheEarlierRun());
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("features-startscreen"));
}

// The start screen reads today's boosted creatures, the live numbers and
// the events from the client web service before anyone logs in.
TEST_F(EndToEndFeatures, TheStartScreenShowsTheServicesEventsAndBoostedCreatures)
{
    QQuickItem* pNews = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pNews = findVisibleItem(root(), QStringLiteral("startScreenNews"));
        if (pNews == nullptr || findVisibleItem(pNews, QStringLiteral("boostedCreature")) == nullptr ||
            findVisibleItem(pNews, QStringLiteral("boostedBoss")) == nullptr)
            return false;
        const QStringList texts = visibleTexts(pNews);
        // The season's event stands in the caption's tooltip only.
        return texts.contains(currentStandinEvent) && texts.contains(upcomingStandinEvent) &&
               !texts.contains(seasonalStandinEvent) &&
               shownTexts(pNews, QStringLiteral("liveNumbers")).join(QString()).contains(QLatin1String("1234"));
    })) << visibleTexts(pNews).join(QStringLiteral(" | ")).toStdString()
        << ": " << failure(QStringLiteral("startscreen-events"));
    EXPECT_FALSE(shownTexts(pNews, QStringLiteral("boostedCreature")).join(QString()).trimmed().isEmpty());
    // The boss's name comes from the boss list of the static data, each word capitalised.
    EXPECT_TRUE(
        shownTexts(pNews, QStringLiteral("boostedBoss")).join(QString()).contains(QLatin1String("Warden Of Ash")))
        << shownTexts(pNews, QStringLiteral("boostedBoss")).join(QString()).toStdString();
    for (const QString& request :
         {QStringLiteral("eventschedule"), QStringLiteral("boostedcreature"), QStringLiteral("cacheinfo")})
        EXPECT_TRUE(clientWebServiceAnswered(request)) << request.toStdString() << " was not asked for";
    saveScreenshot(QStringLiteral("startscreen-events.png"));
    expectReadable(QStringLiteral("startscreen-events"));

    // The calendar puts them on their days: the running event over
    // tomorrow, the coming one four days on (a day inside each whatever the
    // server's time zone), neither where it does not run.
    QQuickItem* pCalendarButton = findVisibleItem(root(), QStringLiteral("calendarButton"));
    ASSERT_NE(pCalendarButton, nullptr) << failure(QStringLiteral("calendarbutton"));
    orvan::endtoend::clickItem(pCalendarButton);
    const QDate today = QDateTime::currentDateTimeUtc().date();
    const auto dayShows = [](const QDate& day, const QString& title) {
        QQuickItem* pDay = findVisibleItem(root(), QStringLiteral("day-") + day.toString(Qt::ISODate));
        return pDay != nullptr && visibleTexts(pDay).contains(title);
    };
    ASSERT_TRUE(waitFor([&] {
        return dayShows(today.addDays(1), currentStandinEvent) && dayShows(today.addDays(4), upcomingStandinEvent);
    })) << failure(QStringLiteral("calendar"));
    EXPECT_FALSE(dayShows(today.addDays(-5), currentStandinEvent));
    EXPECT_FALSE(dayShows(today.addDays(-1), upcomingStandinEvent));
    // The season's event colours no day: it is told in the days' tooltips.
    EXPECT_FALSE(dayShows(today, seasonalStandinEvent));
    saveScreenshot(QStringLiteral("calendar.png"));
    expectReadable(QStringLiteral("calendar"));

    // Escape and Return each press "close"; the calendar opens again for
    // the second, and its button closes it when a key did not.
    const auto calendarShown = [] { return findVisibleItem(root(), QStringLiteral("monthGrid")) != nullptr; };
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        if (!calendarShown()) {
            orvan::endtoend::clickItem(findVisibleItem(root(), QStringLiteral("calendarButton")));
            ASSERT_TRUE(waitFor(calendarShown)) << failure(QStringLiteral("calendaragain"));
        }
        if (pressDialogKey(QStringLiteral("calendar"), key, "close"))
            continue;
        QQuickItem* pDialog = findVisibleItem(root(), QStringLiteral("monthGrid"));
        while (pDialog != nullptr && !pDialog->property("caption").isValid())
            pDialog = pDialog->parentItem();
        ASSERT_NE(pDialog, nullptr);
        orvan::endtoend::clickItem(findVisibleItem(pDialog, QStringLiteral("closeButton")));
    }
    ASSERT_TRUE(waitFor([&] { return !calendarShown(); })) << failure(QStringLiteral("calendarclosed"));
    EXPECT_TRUE(startScreenShown());
}

TEST_F(EndToEndFeatures, TheDemoAccountEntersTheWorld)
{
    QQuickItem* pEmail = findVisibleItem(root(), QStringLiteral("emailField"));
    QQuickItem* pPassword = findVisibleItem(root(), QStringLiteral("passwordField"));
    ASSERT_TRUE(pEmail && pPassword) << failure(QStringLiteral("features-loginmask"));
    orvan::endtoend::typeInto(*pEmail, TStandinProcess::demoEMail());
    orvan::endtoend::typeInto(*pPassword, TStandinProcess::demoPassword());
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_TRUE(waitFor([] { return characterRow(TStandinProcess::demoCharacter()) != nullptr; }))
        << failure(QStringLiteral("features-characterlist"));
    orvan::endtoend::doubleClickItem(characterRow(TStandinProcess::demoCharacter()));
    expectInGameAs(TStandinProcess::demoCharacter(), 1, QStringLiteral("features-entry"));
}

} // namespace
} // namespace orvan::endtoend::test
