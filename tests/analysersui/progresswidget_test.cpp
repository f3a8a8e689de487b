// The progress analyser on its real page: its figures without a session and
// without premium status, its main menu, the gauge target entry and the throttled refresh
// over a fake clock.
#include "analyserwidgettest.h"

#include "analysers/progressstorage.h"
#include "analysersui/analysersui.h"
#include "analysersui/progresswidgetcontroller.h"
#include "charactersession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/skillswidgetentry.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "input/dialoggameactions.h"
#include "shared/text/textformatting.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace orvan::gamewindow::test {

class ProgressWidget : public TAnalyserWidgetTest<TProgressWidgetController>
{
protected:
    ProgressWidget()
        : TAnalyserWidgetTest(createProgressWidget)
    {
    }
    // The clock is placed in the session, but the session is not given to the widget here: several
    // tests first check how the widget behaves without one, so each test calls setGameSession
    // itself.
    void SetUp() override
    {
        TAnalyserWidgetTest::SetUp();
        m_pSession->clockService = m_pClock;
    }

    // Fetches the storage from the session's configuration manager, the same one the widget works
    // on once it has the session. Tests use it to feed experience and to see what the widget's
    // menus changed.
    std::shared_ptr<cyclopedia::TProgressStorage> progress() const
    {
        return m_pSession->characterConfigurationManager->progressStorage();
    }

    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        testsupport::TSettableClockService::atSeconds(1700000000);
};

TEST_F(ProgressWidget, WithoutSessionAndWithoutPremium)
{
    // Before setGameSession every figure has a fixed placeholder, and the history already has its
    // full 60 values.
    EXPECT_EQ(m_pWidget->accumulatedXpString(), "0");
    EXPECT_EQ(m_pWidget->timeToNextLevel(), "-");
    EXPECT_EQ(m_pWidget->experiencePointsNeededForNextLevel(), "0");
    EXPECT_FALSE(m_pWidget->isGaugeVisible());
    EXPECT_EQ(m_pWidget->xpGaugeTargetValueString(), "");
    EXPECT_EQ(m_pWidget->xpHistory().size(), 60);

    m_pWidget->setGameSession(m_pSession);
    // Without premium status gauge and graph stay hidden and toggling them
    // opens the store.
    EXPECT_FALSE(m_pWidget->isGaugeVisible());
    EXPECT_FALSE(m_pWidget->isGraphVisible());
    QSignalSpy actions(m_pWidget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    m_pWidget->onShowXPGaugeContextMenu();
    const QList<QObject*> entries = globalContextMenu()->entries();
    // Stops the test if the list has another size, since the first entry is used right after.
    ASSERT_EQ(entries.size(), 1); // no target entry
    auto* pShow = static_cast<TContextMenuEntryItem*>(entries[0]);
    EXPECT_FALSE(pShow->property("checked").toBool());
    emit pShow->toggled(true);
    ASSERT_EQ(actions.count(), 1);
    // The wish is stored even though the store was opened. This is why the gauge appears below as
    // soon as premium status arrives, with no second toggle.
    EXPECT_TRUE(progress()->isExperienceGaugeVisible());

    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    EXPECT_TRUE(m_pWidget->isGaugeVisible());
    m_pWidget->onShowXPGaugeContextMenu();
    // The target entry has joined the show entry, as the gauge is now visible.
    EXPECT_EQ(globalContextMenu()->entries().size(), 2);
}

// The main menu, only with a session: reset, the base-experience switch, then
// the gauge's and the graph's entries.
TEST_F(ProgressWidget, TheMainMenuResetsSwitchesBaseXpAndEndsWithGaugeAndGraph)
{
    // The menu is global and may still hold entries from an earlier test, which would spoil the
    // check for an empty menu.
    globalContextMenu()->clearEntries();
    m_pWidget->onShowContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << "no menu without a session";

    m_pWidget->setGameSession(m_pSession);
    // Premium status is needed for the full menu; the gauge's target entry is missing without it.
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    m_pWidget->onShowContextMenu();
    const QList<QObject*> entries = globalContextMenu()->entries();
    QStringList texts;
    for (QObject* pEntry : entries) {
        const auto* pItem = static_cast<TContextMenuEntryItem*>(pEntry);
        texts << (pItem->isSeparator() ? QStringLiteral("-") : pItem->text());
    }
    EXPECT_EQ(texts, (QStringList{qtTrId("progress_reset"), "-", qtTrId("progress_show_base_xp"), "-",
                                  qtTrId("progress_set_gauge_target"), qtTrId("progress_show_gauge"),
                                  qtTrId("progress_show_graph")}));
    // The comparison above only records a failure and goes on, so this assertion protects the
    // indexed accesses. Separators count as entries: 0 is the reset and 2 the base-experience
    // switch.
    ASSERT_EQ(entries.size(), 7);

    auto* pBase = static_cast<TContextMenuEntryItem*>(entries[2]);
    EXPECT_TRUE(pBase->checkable());
    EXPECT_EQ(pBase->checked(), progress()->showBaseXp());
    // The switch is tested relative to its present value, so the test does not depend on the
    // default.
    const bool before = progress()->showBaseXp();
    emit pBase->toggled(!before);
    EXPECT_EQ(progress()->showBaseXp(), !before);

    // The spy listens to the storage, not the widget, so it proves that the menu entry reaches the
    // data itself.
    QSignalSpy reset(progress().get(), &cyclopedia::TProgressStorage::experienceDataReset);
    emit static_cast<TContextMenuEntryItem*>(entries[0])->triggered();
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(ProgressWidget, TheGraphsAxesAreLabelled)
{
    QQuickItem* pGraph = itemNamed(m_pWidget->widgetQuickItem(), "xpGraph");
    ASSERT_NE(pGraph, nullptr);
    EXPECT_TRUE(showsText(pGraph, QStringLiteral("graphXLabel"), "text", QStringLiteral("progress_xp_graph_x")));
    EXPECT_TRUE(showsText(pGraph, QStringLiteral("graphYLabel"), "text", QStringLiteral("progress_xp_graph_y")));
}

// The shown graph marks its y axis at 0, the middle and the top.
TEST_F(ProgressWidget, TheShownGraphMarksThreeYValues)
{
    m_pWidget->setGameSession(m_pSession);
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    // The graph needs both the premium status and this flag to be shown.
    progress()->setXPGraphVisible(true);
    QQuickItem* pGraph = itemNamed(m_pWidget->widgetQuickItem(), "xpGraph");
    ASSERT_NE(pGraph, nullptr);
    // Lets events run until the page has followed the flag, as the labels inside a hidden graph
    // would not count as visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pGraph->isVisible(); }));
    // No experience was gained, so the top is taken from the controller instead of a fixed number.
    // The middle is halved first and then rounded: a top of 5 would be labelled 3, since
    // std::round takes 2.5 away from zero.
    const double top = m_pWidget->xpGraphMaxY();
    const struct
    {
        const char* label;
        QString text;
    } cases[] = {
        {"graphMaximum", QString::number(std::round(top))},
        {"graphMiddle", QString::number(std::round(top / 2))},
        {"graphMinimum", QStringLiteral("0")},
    };
    // Filled in the order of the cases, top to bottom. A missing label ends the test, so all three
    // heights exist when they are compared.
    std::vector<double> heights;
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.label);
        QQuickItem* pLabel = itemNamed(pGraph, QString::fromLatin1(testCase.label));
        ASSERT_NE(pLabel, nullptr);
        EXPECT_TRUE(pLabel->isVisible());
        EXPECT_EQ(pLabel->property("text").toString(), testCase.text);
        heights.push_back(pLabel->y());
    }
    // Top, middle and bottom, in that order.
    EXPECT_LT(heights[0], heights[1]);
    // In Qt Quick y grows downwards, so the maximum has the smallest value.
    EXPECT_LT(heights[1], heights[2]);
}

TEST_F(ProgressWidget, GaugeTargetEntry)
{
    m_pWidget->setGameSession(m_pSession);
    QSignalSpy options(m_pWidget.get(), &TProgressWidgetController::optionsChanged);
    // The text is experience per hour and the storage keeps it per second: "360000" becomes
    // 360,000 / 3,600 = 100.
    struct TCase
    {
        const char* text;
        double perSecond;
    };
    // The cases build on each other. "abc" is rejected and must leave the 100 of the case before,
    // without a signal. Fractions are accepted, and "0" is raised to 1 per hour, so the stored
    // target stays above zero.
    for (const TCase& c : {TCase{"360000", 100.0}, TCase{"abc", 100.0}, TCase{"2500000", 2500000.0 / 3600},
                           TCase{"12.01", 12.01 / 3600}, TCase{"0", 1.0 / 3600}}) {
        const int before = options.count();
        m_pWidget->onXPGaugeTargetValueSelected(QString::fromLatin1(c.text));
        EXPECT_DOUBLE_EQ(progress()->getExperienceGaugeTargetValue(), c.perSecond) << c.text;
        EXPECT_EQ(options.count() > before, c.text != std::string("abc")) << c.text;
    }
    // Read back, the target is per hour again and grouped by thousands, whatever the last case
    // left behind.
    m_pWidget->onXPGaugeTargetValueSelected("360000");
    EXPECT_EQ(m_pWidget->xpGaugeTargetValueString(), "360,000");
}

TEST_F(ProgressWidget, RefreshesAreThrottled)
{
    m_pWidget->setGameSession(m_pSession);
    // The spies start after the session is set, so the signals of that step are not counted.
    QSignalSpy texts(m_pWidget.get(), &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy gauge(m_pWidget.get(), &TProgressWidgetController::experienceDataChangedForGauge);
    QSignalSpy graph(m_pWidget.get(), &TProgressWidgetController::experienceDataChangedForGraph);
    const auto pStorage = progress();
    const qint64 start = m_pClock->getMilliseconds();
    // The page's accumulated figure follows the second amount, as the 900 expected below shows.
    pStorage->onExperienceGained(100, 900, start);
    // 40 steps of 25 ms make exactly 1,000 ms. The gauge may refresh at every second step, hence
    // 20 times, and the texts only at step 40. The clock and the time passed to update move
    // together.
    for (int step = 1; step <= 40; ++step) {
        m_pClock->set(start + step * 25);
        pStorage->update(m_pClock->getMilliseconds());
    }
    // A second of frames: one text refresh at its end, the gauge every 50 ms.
    EXPECT_EQ(texts.count(), 1);
    EXPECT_EQ(gauge.count(), 20);
    EXPECT_EQ(graph.count(), 0);
    EXPECT_EQ(m_pWidget->accumulatedXpString(), "900");
    EXPECT_GT(m_pWidget->xpGaugeValue(), 0.0);
    // A reset redraws the graph at once.
    pStorage->reset();
    // No time passes between the last update and the reset, so this single signal cannot come from
    // the regular refresh.
    EXPECT_EQ(graph.count(), 1);
    EXPECT_EQ(m_pWidget->accumulatedXpString(), "0");
}

// The time to the next level counts whole minutes: a little over 5,999 is
// still shown as 5,999, 6,000 is too long to show.
TEST_F(ProgressWidget, TimeToTheNextLevelInWholeMinutes)
{
    m_pSession->playerData = std::make_shared<game::TPlayerData>();
    m_pWidget->setGameSession(m_pSession);
    const qint64 start = m_pClock->getMilliseconds();
    // 901 experience a second ago: 120 a minute.
    progress()->onExperienceGained(0, 901, start);
    progress()->update(start + 1000);
    // Pins the rate the cases below are computed from; with any other rate their minutes would be
    // wrong, so the test stops here.
    ASSERT_NEAR(progress()->actualExperienceTracker()->getExperiencePerMinute(), 120.0, 1e-6);
    m_pSession->playerData->setLevel(50);
    struct TCase
    {
        qint64 needed;
        QString shown;
    };
    // At 120 a minute, 719,880 missing experience takes 5,999 minutes. 60 more is half a minute,
    // which is dropped, and 720,000 reaches 6,000 minutes, where the dash replaces the time.
    for (const TCase& c :
         {TCase{5999 * 120, orvan::shared::formatHoursAndMinutesShortText(5999)},
          TCase{5999 * 120 + 60, orvan::shared::formatHoursAndMinutesShortText(5999)}, TCase{6000 * 120, "-"}}) {
        // Sets the total so that exactly the wanted amount is missing to level 51; the level
        // itself stays at 50.
        m_pSession->playerData->setExperience(game::experienceForLevel(51) - c.needed);
        EXPECT_EQ(m_pWidget->timeToNextLevel(), c.shown) << c.needed;
    }
}

} // namespace orvan::gamewindow::test

namespace orvan::gamewindow::test {

// With premium status the gauge's and the graph's own menus switch only
// their own flag, both ways, and tell the page.
TEST_F(ProgressWidget, TheGaugeAndGraphMenusSwitchTheirOwnFlag)
{
    globalContextMenu()->clearEntries();
    m_pWidget->onShowXPGraphContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << "no menu without a session";

    m_pWidget->setGameSession(m_pSession);
    auto pPremium = std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    pPremium->setPremiumTime(true, 0);
    m_pWidget->setPremiumTimeStorage(pPremium);
    QSignalSpy options(m_pWidget.get(), &TProgressWidgetController::optionsChanged);
    // Member pointers let one loop body test both menus: which menu to open, where its switch
    // stands and which getter tells whether the part is shown.
    struct TCase
    {
        const char* name;
        void (TProgressWidgetController::*showMenu)();
        int entry; // the gauge menu leads with its target entry
        const char* text;
        bool (TProgressWidgetController::*shown)() const;
    };
    for (const TCase& c : {TCase{"gauge", &TProgressWidgetController::onShowXPGaugeContextMenu, 1,
                                 "progress_show_gauge", &TProgressWidgetController::isGaugeVisible},
                           TCase{"graph", &TProgressWidgetController::onShowXPGraphContextMenu, 0,
                                 "progress_show_graph", &TProgressWidgetController::isGraphVisible}}) {
        // Off comes first and on last, so the gauge is left on when the graph's turn comes. A
        // graph menu that also switched the gauge off would then be noticed.
        for (const bool on : {false, true}) {
            ((*m_pWidget).*c.showMenu)();
            const QList<QObject*> entries = globalContextMenu()->entries();
            // The switch is the last entry in both menus, so the size is its index plus one: 2 for
            // the gauge, 1 for the graph.
            ASSERT_EQ(entries.size(), c.entry + 1) << c.name;
            auto* pEntry = static_cast<TContextMenuEntryItem*>(entries[c.entry]);
            EXPECT_EQ(pEntry->text(), qtTrId(c.text));
            EXPECT_EQ(pEntry->checked(), ((*m_pWidget).*c.shown)()) << c.name;
            const std::vector<bool> before{progress()->isExperienceGaugeVisible(), progress()->isXPGraphVisible()};
            std::vector<bool> expected = before;
            // Position 0 is the gauge's flag and 1 the graph's. Only the tested one may take the
            // new value; the other is compared with its state before the toggle.
            expected[c.entry == 1 ? 0 : 1] = on;
            const int told = options.count();
            emit pEntry->toggled(on);
            EXPECT_EQ((std::vector<bool>{progress()->isExperienceGaugeVisible(), progress()->isXPGraphVisible()}),
                      expected)
                << c.name << " " << on;
            EXPECT_EQ(((*m_pWidget).*c.shown)(), on) << c.name;
            // Requires at least one signal for each toggle without fixing how many.
            EXPECT_GT(options.count(), told) << c.name;
        }
    }
}

} // namespace orvan::gamewindow::test
