// The start screen of the game window against the stand-in's loopback client
// web service: today's boosted creature and boss, the live numbers and the
// running and coming events arrive in the controller's properties.
#include "config/clientoptions.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/gameactionrouter.h"
#include "news/events.h"
#include "news/startscreenuploaders.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"

#include "dialogtestfixture.h"
#include "newstestsupport.h"
#include "support/settableclockservice.h"
#include "support/standinprocess.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using orvan::gamewindow::TGameWindowController;
using orvan::testsupport::TStandinProcess;

namespace {

// A fixed answer keeps the controller from depending on the caps lock state of the machine that
// runs the test.
class TCapsLockOff : public orvan::gamewindow::ICapsLockState
{
public:
    bool isCapsLockOn() const override { return false; }
};

// The pieces join into one QML document. The line break after "anchors.fill: parent" is needed,
// since it ends that binding before the first property declaration.
const char placeholderQml[] = "import QtQuick 2.15\n"
                              "Item { objectName: \"placeholder\"; anchors.fill: parent\n"
                              "  property bool backgroundImageVisible: false\n"
                              "  property bool backgroundImageSmooth: false }\n";

// Reads each title through the meta-object system, so an entry only has to be a QObject. Order and
// length follow the input, and an entry without a title gives an empty string instead of being
// dropped.
QStringList titles(const QList<QObject*>& entries)
{
    QStringList result;
    for (const QObject* pEntry : entries)
        result.append(pEntry->property("title").toString());
    return result;
}

} // namespace

using StartScreenStandinTest = orvan::gamewindow::test::TDialogTest;

TEST_F(StartScreenStandinTest, BoostedCreatureLiveNumbersAndEventsArrive)
{
    // Declared first and therefore destroyed last: the service outlives the controller and the
    // uploader that talk to it.
    TStandinProcess standin(QStringLiteral("normal"));
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    const QUrl service = standin.announcedUrl(QStringLiteral("client_web_service_url"));
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    auto pFiles = std::make_shared<orvan::newstest::TTestFiles>(base.path());

    QQmlComponent component(m_pEngine.get());
    component.setData(placeholderQml, QUrl());
    std::unique_ptr<QQuickItem> pPlaceholder(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pPlaceholder, nullptr);
    // This sets the visual parent only, which the placeholder's anchors refer to. The unique_ptr
    // above still owns the item.
    pPlaceholder->setParentItem(root());
    // Midday in Berlin today: the stand-in's events lie around today's date.
    auto pClock = orvan::testsupport::TSettableClockService::at(
        QDateTime(QDateTime::currentDateTimeUtc().date(), QTime(11, 0), Qt::UTC));
    auto pController = std::make_unique<TGameWindowController>(
        std::make_shared<orvan::game::TGameActionRouter>(), nullptr, m_pEngine.get(),
        std::make_shared<orvan::config::TClientOptions>(), pPlaceholder.get(), m_pEventFilterManager, QUrl(), service,
        std::make_shared<QNetworkAccessManager>(), pClock, std::make_shared<TCapsLockOff>());
    // A spy records only what is emitted after its construction, so both are attached before the
    // controller gets its files and shows the start screen.
    QSignalSpy live(pController.get(), &TGameWindowController::liveInformationChanged);
    QSignalSpy boosted(pController.get(), &TGameWindowController::boostedCreatureRaceChanged);
    pController->setWebCacheFiles(pFiles);

    // Shares the clock with the controller, so both agree on the day. 11:00 UTC is 12:00 or 13:00
    // in Berlin, on the same calendar date and past the 10:00 start of the game day.
    orvan::news::TEventsUploader events(service, std::make_shared<::shared::TJsonDocumentHttpPostSender>(), pFiles,
                                        pClock);
    // The two connections form a loop: showing the start screen asks for an update, and the
    // finished update hands the schedule to the controller. Both must exist before
    // showStartScreen(), or its signal would reach nobody.
    QObject::connect(&events, &orvan::news::TEventsUploader::updated, pController.get(),
                     &TGameWindowController::onEventScheduleUpdated);
    QObject::connect(pController.get(), &TGameWindowController::startScreenNowDisplayed, &events,
                     &orvan::news::TEventsUploader::requestUpdate);
    pController->showStartScreen();

    // qWaitFor keeps the event loop running, which the network replies need, and gives up after 15
    // seconds. Both signals are awaited because their order isn't fixed here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.count() > 0 && boosted.count() > 0; }, 15000));
    EXPECT_EQ(pController->onlinePlayerCount(), 1234);
    EXPECT_EQ(pController->twitchViewerCount(), 456);
    EXPECT_EQ(pController->boostedCreatureRace(), 1003);
    EXPECT_EQ(pController->boostedBossRace(), 5000);
    // The schedule comes through the uploader, apart from the values above, so it needs its own
    // wait. The list itself is polled because a change signal may also announce that it was just
    // cleared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pController->eventsScheduleCurrent().isEmpty(); }, 15000));
    // Other events may run on the same day, so one title is looked for here, while the upcoming
    // list must match exactly.
    EXPECT_TRUE(titles(pController->eventsScheduleCurrent()).contains(QStringLiteral("Double Loot Week")));
    EXPECT_EQ(titles(pController->eventsScheduleUpcoming()), QStringList{QStringLiteral("Bounty Days")});
    EXPECT_TRUE(pController->eventsScheduleCurrentTooltip().contains(QStringLiteral("<u>Double Loot Week:</u>")));

    // The live numbers refresh every ten minutes on the start screen only.
    ASSERT_NE(pController->liveInformationUploader(), nullptr);
    // The reference points into the controller's uploader and must not be used after the
    // controller is reset below.
    QTimer& liveRefresh = pController->liveInformationUploader()->timer();
    EXPECT_TRUE(liveRefresh.isActive());
    // Ten minutes in milliseconds: 10 * 60 * 1000 = 600000.
    EXPECT_EQ(liveRefresh.interval(), 600000);
    pController->showGameScreen();
    EXPECT_FALSE(liveRefresh.isActive()) << "no live numbers while playing";
    pController->showStartScreen();
    EXPECT_TRUE(liveRefresh.isActive());

    // The controller goes before the placeholder and the engine it was given. Objects released
    // with deleteLater() wait for an event loop, which no longer runs here, so their deletion is
    // delivered by hand.
    pController.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
