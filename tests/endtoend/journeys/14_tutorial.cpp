// The tutorial account's only character plays the tutorial first: its steps
// run in the test "endtoend_tutorial", in a client of their own.
#include "endtoend/endtoend_fixture.h"

namespace orvan::endtoend::test {
namespace {

const QString tutorialEMail = QStringLiteral("tutorial@standin.invalid");
const QString tutorialPassword = QStringLiteral("tutorial-password");
const QString tutorialCharacter = QStringLiteral("Dara Fennick");

// The first hint of the kind in the generated tutorial's hints after the
// replay time (milliseconds): its time and the hint; -1 without one.
std::pair<qint64, QJsonObject> firstTutorialHint(const QString& type, qint64 after = -1)
{
    QFile file(QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/sessiondumps/tutorial-hints.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {-1, {}};
    const QJsonObject actions =
        QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("actions")).toObject();
    std::pair<qint64, QJsonObject> first{-1, {}};
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        const qint64 time = it.key().toLongLong();
        for (const QJsonValue& hint : it.value().toArray()) {
            if (hint.toObject().value(QLatin1String("type")).toString() == type && time > after &&
                (first.first < 0 || time < first.first))
                first = {time, hint.toObject()};
        }
    }
    return first;
}

// The replay's time of the tutorial session now showing, or -1.
qint64 tutorialReplayTime()
{
    const auto* pClient = dynamic_cast<const orvan::client::TGameClient*>(application().gameClient());
    const auto pSession = std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSession>(
        pClient != nullptr ? orvan::client::TGameClientTestPeer::session(*pClient) : nullptr);
    return pSession && pSession->progressClockService() ? pSession->progressClockService()->getProgress() : -1;
}

QList<QJsonObject> tutorialProgressReports()
{
    QList<QJsonObject> reports;
    for (const QJsonValue& value : transcript()) {
        const QJsonObject event = value.toObject();
        if (event.value(QLatin1String("kind")).toString() == QLatin1String("tutorial_progress"))
            reports << event;
    }
    return reports;
}

// The tutorial overlay's item whose bubble shows the text hint of the
// condition (its translated text), or null.
QQuickItem* tutorialTextHintShown(const QJsonObject& condition)
{
    const QString id = condition.value(QLatin1String("conditiondata"))
                           .toObject()
                           .value(QLatin1String("texthint"))
                           .toObject()
                           .value(QLatin1String("text"))
                           .toString();
    const QString text = qtTrId(id.toUtf8().constData());
    if (id.isEmpty() || text == id)
        return nullptr;
    for (QQuickItem* pItem : findItems(root(), QStringLiteral("tutorialOverlayItem"))) {
        if (pItem->property("htmlText").toString() == text &&
            findVisibleItem(pItem, QStringLiteral("tutorialTextBubble")) != nullptr)
            return pItem;
    }
    return nullptr;
}

// Whether the overlay item's blinking frame is on (its hint's border flag).
bool tutorialFrameShown(QQuickItem& item)
{
    QQuickItem* pFrame = findItems(&item, QStringLiteral("tutorialMarkerFrame"), false).value(0);
    return pFrame != nullptr && pFrame->isVisible();
}

class EndToEndTutorial : public EndToEnd
{};

TEST_F(EndToEndTutorial, TheTutorialAccountLogsInWithoutTheCharacterList)
{
    QQuickWindow& clientWindow = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&clientWindow, stepTimeoutMilliseconds));
    clientWindow.requestActivate();
    static_cast<void>(QTest::qWaitForWindowActive(&clientWindow, stepTimeoutMilliseconds));
    ASSERT_TRUE(waitFor(startScreenShown)) << failure(QStringLiteral("tutorial-startscreen"));
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("emailField")), tutorialEMail);
    orvan::endtoend::typeInto(*findVisibleItem(root(), QStringLiteral("passwordField")), tutorialPassword);
    QTest::keyClick(&window(), Qt::Key_Return);

    bool listShown = false;
    ASSERT_TRUE(waitFor([&] {
        listShown = listShown || findVisibleItem(root(), QStringLiteral("characterTable")) != nullptr;
        return gameWindowState() == QLatin1String("INGAME") && tutorialReplayTime() >= 0;
    })) << failure(QStringLiteral("tutorial-entry"));
    EXPECT_FALSE(listShown) << "the character list showed";
    EXPECT_TRUE(waitFor([] { return window().title().endsWith(tutorialCharacter); }))
        << "title \"" << window().title().toStdString() << "\"";
}

TEST_F(EndToEndTutorial, TheReplayHoldsAtItsFirstConditionUntilAClickFulfilsIt)
{
    // Named apart, not bound as a pair: C++17 lambdas cannot capture bindings.
    const auto conditionHint = firstTutorialHint(QStringLiteral("CONDITION"));
    const auto conditionTime = conditionHint.first;
    const auto& condition = conditionHint.second;
    ASSERT_GE(conditionTime, 0) << "no condition in the generated hints";
    ASSERT_EQ(condition.value(QLatin1String("conditiontype")).toString(), QStringLiteral("AUTOWALK"));

    // The marker's frame over the field, and the replay held at the
    // condition's time, however many frames the window draws.
    QQuickItem* pMarker = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pMarker = findVisibleItem(root(), QStringLiteral("tutorialMarker"));
        return pMarker != nullptr && tutorialReplayTime() >= conditionTime;
    })) << "replay at "
        << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-marker"));
    // The overlay is on: the condition's text hint beside the field, framed
    // as the hint says.
    QQuickItem* pHint = nullptr;
    ASSERT_TRUE(waitFor([&] { return (pHint = tutorialTextHintShown(condition)) != nullptr; }))
        << failure(QStringLiteral("tutorial-overlay"));
    EXPECT_NE(findVisibleItem(root(), QStringLiteral("tutorialOverlay")), nullptr);
    const bool framed = condition.value(QLatin1String("conditiondata"))
                            .toObject()
                            .value(QLatin1String("texthint"))
                            .toObject()
                            .value(QLatin1String("border"))
                            .toBool(true);
    EXPECT_EQ(tutorialFrameShown(*pHint), framed);
    // The replay's clock may run a frame's time past the condition before the
    // next step holds it there (the machine's load makes that frame long).
    EXPECT_TRUE(waitFor([&] { return tutorialReplayTime() == conditionTime; }))
        << "the replay stands at " << tutorialReplayTime() << " ms, not at the condition's " << conditionTime;
    const qint64 heldAt = tutorialReplayTime();
    QSignalSpy frames(&window(), &QQuickWindow::frameSwapped);
    ASSERT_TRUE(waitFor([&] {
        window().update();
        return frames.count() >= 30;
    }));
    EXPECT_EQ(tutorialReplayTime(), heldAt) << "the replay went on past the condition";
    EXPECT_TRUE(tutorialProgressReports().isEmpty()) << "progress reported before the condition was fulfilled";
    saveScreenshot(QStringLiteral("tutorial.png"));

    // A click on the marked field walks there; the replay goes on to the
    // progress report after the condition.
    QTest::mouseMove(&window(), QPoint(1, 1));
    orvan::endtoend::clickItem(pMarker);
    ASSERT_TRUE(waitFor([] { return !tutorialProgressReports().isEmpty(); }))
        << "replay at " << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-progress"));
    EXPECT_GT(tutorialReplayTime(), heldAt);
    const QJsonObject progress = firstTutorialHint(QStringLiteral("TUTORIAL_PROGRESS"), conditionTime).second;
    const QJsonObject report = tutorialProgressReports().first().value(QLatin1String("body")).toObject();
    EXPECT_EQ(report.value(QLatin1String("progress")).toString(),
              progress.value(QLatin1String("tutorialprogress")).toString());
    EXPECT_EQ(report.value(QLatin1String("charactername")).toString(), tutorialCharacter);
    saveScreenshot(QStringLiteral("tutorial-progress.png"));

    // The replay goes on to the next condition's hint, framed.
    const auto nextHint = firstTutorialHint(QStringLiteral("CONDITION"), conditionTime);
    const auto nextTime = nextHint.first;
    const auto& next = nextHint.second;
    ASSERT_GT(nextTime, conditionTime) << "no second condition in the generated hints";
    QQuickItem* pNext = nullptr;
    ASSERT_TRUE(waitFor([&] {
        pNext = tutorialTextHintShown(next);
        return pNext != nullptr && tutorialFrameShown(*pNext);
    })) << "replay at "
        << tutorialReplayTime() << " ms: " << failure(QStringLiteral("tutorial-next-hint"));
    EXPECT_GE(tutorialReplayTime(), nextTime);
    EXPECT_EQ(tutorialTextHintShown(condition), nullptr) << "the fulfilled condition's hint stayed";
    saveScreenshot(QStringLiteral("tutorial-next-hint.png"));
}

TEST_F(EndToEndTutorial, ClosingTheWindowOffersExitAndCancelAndExitEndsTheClient)
{
    QSignalSpy readyToClose(application().gameClient(), SIGNAL(clientReadyToClose()));
    QQuickWindow& clientWindow = window();
    const std::optional<TShownMessageDialog> dialog = askToCloseTheWindow(QStringLiteral("tutorial-exitconfirmation"));
    ASSERT_TRUE(dialog.has_value());
    // Exit and cancel: no logout from a tutorial.
    EXPECT_EQ(dialog->buttonLabels.size(), 2) << dialog->buttonLabels.join(QStringLiteral(", ")).toStdString();
    saveScreenshot(QStringLiteral("tutorial-exitconfirmation.png"));
    orvan::endtoend::clickItem(orvan::endtoend::dialogButton(*dialog, qtTrId("quit_game_exit_button")));
    ASSERT_TRUE(waitFor([&] { return readyToClose.count() > 0 && !clientWindow.isVisible(); }))
        << failure(QStringLiteral("tutorial-exit"));
}

} // namespace
} // namespace orvan::endtoend::test
