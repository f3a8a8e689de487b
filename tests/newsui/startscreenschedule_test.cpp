// The game window controller's start-screen schedule: rebuilt once when the
// game day begins, and a rebuild that clears first.
#include "config/clientoptions.h"
#include "gamewindow/capslockstate.h"
#include "gamewindow/gamewindowcontroller.h"
#include "input/gameactionrouter.h"
#include "news/events.h"

#include "dialogtestfixture.h"
#include "newstestsupport.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QSignalSpy>

using orvan::gamewindow::TGameWindowController;
using orvan::newstest::berlin;

namespace {

class TNoCapsLock : public orvan::gamewindow::ICapsLockState
{
public:
    bool isCapsLockOn() const override { return false; }
};

} // namespace

// Gives each test a controller whose clock stands still until moved. Tests pass in the schedule
// and call the timer's slot themselves, so nothing has to wait for real time or a reply.
class StartScreenScheduleTest : public orvan::gamewindow::test::TDialogTest
{
protected:
    void SetUp() override
    {
        // The base goes first, before its engine, root item and event filter manager are used
        // below.
        TDialogTest::SetUp();
        QQmlComponent component(m_pEngine.get());
        component.setData("import QtQuick 2.15\nItem { property bool backgroundImageVisible: false\n"
                          "  property bool backgroundImageSmooth: false }\n",
                          QUrl());
        m_pPlaceholder.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pPlaceholder, nullptr);
        m_pPlaceholder->setParentItem(root());
        m_pController = std::make_unique<TGameWindowController>(
            std::make_shared<orvan::game::TGameActionRouter>(), nullptr, m_pEngine.get(),
            std::make_shared<orvan::config::TClientOptions>(), m_pPlaceholder.get(), m_pEventFilterManager, QUrl(),
            QUrl(), std::make_shared<QNetworkAccessManager>(), m_pClock, std::make_shared<TNoCapsLock>());
    }
    // Takes things down in reverse order. The controller holds a plain pointer to the placeholder,
    // so it and its deferred deletions must be finished before the placeholder goes, and the base
    // with its engine comes last.
    void TearDown() override
    {
        m_pController.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_pPlaceholder.reset();
        TDialogTest::TearDown();
    }

    // Ten seconds before the game day begins at 10:00 in Berlin. The pointer is shared with the
    // controller, so moving this clock moves the controller's time as well.
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        orvan::testsupport::TSettableClockService::at(berlin(2026, 3, 15, 9, 59, 50));
    std::unique_ptr<QQuickItem> m_pPlaceholder;
    std::unique_ptr<TGameWindowController> m_pController;
};

TEST_F(StartScreenScheduleTest, TheListsAreBuiltAgainOnceWhenTheGameDayBegins)
{
    const QDate today(2026, 3, 15);
    // Attached after the set-up, so the counts below hold only what the test causes. They run 2,
    // 2, 4, 4, 4, 6, since each rebuild adds two.
    QSignalSpy changed(m_pController.get(), &TGameWindowController::eventScheduleChanged);
    m_pController->onEventScheduleUpdated(
        {orvan::news::TEventInformation{today, today.addDays(3), QStringLiteral("Fair"), QStringLiteral("Stalls"),
                                        QColor(Qt::red), QColor(Qt::blue), 1, false}});
    EXPECT_EQ(changed.count(), 2) << "cleared, then built";
    // At 09:59:50 on the 15th the game day is still the 14th, so an event starting on the 15th is
    // upcoming and not yet new today.
    EXPECT_EQ(m_pController->eventsScheduleUpcoming().size(), 1);
    EXPECT_TRUE(m_pController->eventsScheduleCurrent().isEmpty());
    EXPECT_FALSE(m_pController->newEventToday());

    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changed.count(), 2) << "still before 10:00";
    // Two seconds past the hour: the check must notice that the start has passed, not hit the
    // exact second.
    m_pClock->setDateTime(berlin(2026, 3, 15, 10, 0, 2));
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(m_pController->eventsScheduleCurrent().size(), 1);
    EXPECT_TRUE(m_pController->eventsScheduleUpcoming().isEmpty());
    EXPECT_TRUE(m_pController->newEventToday());
    // The clock hasn't moved and the lists already belong to this game day, so a further timeout
    // must leave them alone.
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changed.count(), 4) << "once per game day";

    // The next game day: nothing before 10:00, a rebuild at 10:00 sharp.
    m_pClock->setDateTime(berlin(2026, 3, 16, 9, 59, 59));
    // The calendar date has changed to the 16th, but until 10:00 the game day is still the 15th,
    // whose lists are already built.
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    EXPECT_EQ(changed.count(), 4);
    m_pClock->setDateTime(berlin(2026, 3, 16, 10, 0, 0));
    m_pController->onEventsSchedulePreviewUpdateTimerTimeout();
    // Exactly 10:00:00 already counts as the new day, so the boundary is inclusive: 4 + 2 = 6.
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(m_pController->eventsScheduleCurrent().size(), 1) << "the fair runs until the 18th";
}
