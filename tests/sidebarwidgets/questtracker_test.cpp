// The quest tracker widget over the quest log's tracked missions: the rows'
// order, the five-second highlight on a fake clock, the context menus and
// what they publish.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"

#include "charactersession.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "questlog/questloggameactions.h"
#include "questlog/questlogstorage.h"
#include "sidebarwidgets/featurewidgetcontrollers.h"
#include "support/settableclockservice.h"

#include <QQmlProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {
namespace {

using questlog::TTrackedQuestflag;

// The fixture puts the widget under the test window's root and gives it a session whose clock and
// quest log storage the test controls. The widget starts without a session: each test calls
// setGameSession itself, so the storage can be filled before that call (initial read) or after it
// (change while attached). Published game actions are collected in m_Published and read back
// through lastTrackAction.
class QuestTracker : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below use the fixture's engine, root item
        // and event filter manager.
        TDialogTest::SetUp();
        setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
        // Clock and storage are replaced here, before a test hands the session to the widget, so
        // the widget meets only the test's objects.
        m_pSession->clockService = m_pClock;
        m_pSession->questLogStorage = m_pStorage;
        m_pWidget = std::make_unique<TQuestTrackerWidgetController>(root(), m_pEngine.get());
        // Without a visual parent the item belongs to no scene and could neither be laid out nor
        // clicked.
        m_pWidget->widgetQuickItem()->setParentItem(root());
        QObject::connect(m_pWidget.get(), &TQuestTrackerWidgetController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
    }
    void TearDown() override
    {
        // The widget goes first, while the menu, session and engine it was working with still
        // exist. This also ends the connection whose lambda captures the fixture.
        m_pWidget.reset();
        setGlobalContextMenu(nullptr);
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    // Reads by property name, as a QML binding would. An unknown name gives empty strings, not an
    // error.
    QStringList rowTexts(const char* property) const
    {
        QStringList texts;
        for (QObject* pRow : m_pWidget->questTrackerList())
            texts << QQmlProperty::read(pRow, property).toString();
        return texts;
    }
    // The cast is unchecked, so the list may hold nothing but TQuestTrackerInfo rows.
    QList<bool> highlights() const
    {
        QList<bool> flags;
        for (QObject* pRow : m_pWidget->questTrackerList())
            flags << static_cast<TQuestTrackerInfo*>(pRow)->updated();
        return flags;
    }
    // Looks at the latest action only. Null means either that nothing was published or that the
    // latest action is of another type.
    std::shared_ptr<input::TGameActionChangeTrackedQuestflags> lastTrackAction() const
    {
        return m_Published.empty()
                   ? nullptr
                   : std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(m_Published.back());
    }
    // Emits the entry's signal directly, so its handler runs without a click. A failed size check
    // leaves only this helper, not the calling test.
    void chooseMenuEntry(int index) const
    {
        const QList<QObject*> entries = globalContextMenu()->entries();
        ASSERT_GT(entries.size(), index);
        emit static_cast<TContextMenuEntryItem*>(entries[index])->triggered();
    }

    // Declared before the session because the session's initializer takes this path.
    QTemporaryDir m_Base;
    std::shared_ptr<TCharacterSession> m_pSession = std::make_shared<TCharacterSession>(m_Base.path());
    // Starting at 100000 ms makes an entry with time 0 far older than the 5000 ms highlight.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock =
        std::make_shared<testsupport::TSettableClockService>(100000);
    std::shared_ptr<questlog::TQuestLogStorage> m_pStorage = std::make_shared<questlog::TQuestLogStorage>();
    std::unique_ptr<TQuestTrackerWidgetController> m_pWidget;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(QuestTracker, RowsAreSortedByLineThenMission)
{
    // The ids go in as 1, 2, 3 and come out as 3, 2, 1: line A precedes B, and within A mission b
    // precedes z.
    m_pStorage->setTrackedQuestflags({TTrackedQuestflag{1, "B", "a", "Ba", 0}, TTrackedQuestflag{2, "A", "z", "Az", 0},
                                      TTrackedQuestflag{3, "A", "b", "Ab", 0}});
    m_pWidget->setGameSession(m_pSession);
    EXPECT_EQ(rowTexts("description"), (QStringList{"Ab", "Az", "Ba"}));
    EXPECT_EQ(rowTexts("tooltip"), (QStringList{"A / b", "A / z", "B / a"}));
    // A full list carries time 0: with the clock past five seconds nothing
    // is highlighted and the periodic update returns at once.
    EXPECT_EQ(highlights(), (QList<bool>{false, false, false}));
}

TEST_F(QuestTracker, ASingleUpdateIsHighlightedForFiveSeconds)
{
    m_pWidget->setGameSession(m_pSession);
    m_pStorage->setTrackedQuestflags({TTrackedQuestflag{5, "Line", "m", "old", 0}});
    const qint64 t = m_pClock->getMilliseconds();
    // The update carries no line name and still finds the row by its id 5: the single highlight
    // below shows that it replaced the entry and added none.
    m_pStorage->updateTrackedQuestflag(TTrackedQuestflag{5, {}, "m", "new", t});
    EXPECT_EQ(highlights(), QList<bool>{true});
    auto* pRow = static_cast<TQuestTrackerInfo*>(m_pWidget->questTrackerList()[0]);
    // Attached after the update, so it counts only the end of the highlight. The row pointer is
    // kept across the updates, which must therefore change the row in place.
    QSignalSpy updated(pRow, &TQuestTrackerInfo::updatedChanged);

    // The limit is inclusive: with t = 100000 the row is still highlighted at 105000 and loses the
    // highlight at 105001, with exactly one signal.
    m_pClock->set(t + 5000);
    m_pWidget->triggerUpdate();
    EXPECT_TRUE(pRow->updated());
    EXPECT_EQ(updated.count(), 0);
    m_pClock->set(t + 5001);
    m_pWidget->triggerUpdate();
    EXPECT_FALSE(pRow->updated());
    EXPECT_EQ(updated.count(), 1);
    // Nothing left to evaluate: a clock moved back changes nothing now.
    m_pClock->set(t);
    m_pWidget->triggerUpdate();
    // At t the row's age is 0 again, so evaluating it once more would switch the highlight back
    // on.
    EXPECT_FALSE(pRow->updated());
}

TEST_F(QuestTracker, TheRowMenuUntracksOneMissionAndTheOptionsMenuAll)
{
    // Without a session the row menu does not open.
    m_pWidget->onShowContextMenuForQuestflag(5);
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty());
    m_pWidget->requestConfigurationContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty());

    m_pWidget->setGameSession(m_pSession);
    // Nothing is tracked, yet the menu opens for the id it is given. The action holds 16-bit ids,
    // so 70005 arrives as 70005 - 65536 = 4469.
    m_pWidget->onShowContextMenuForQuestflag(70005);
    ASSERT_EQ(globalContextMenu()->entries().size(), 1);
    chooseMenuEntry(0);
    ASSERT_TRUE(lastTrackAction());
    EXPECT_EQ(lastTrackAction()->questflagIds(), QList<quint16>{4469});
    EXPECT_EQ(lastTrackAction()->changeKind(), input::TGameActionChangeTrackedQuestflags::Untrack);

    // Remove all with nothing tracked still asks, with an empty list.
    m_pWidget->requestConfigurationContextMenu();
    // Entry 0 opens the quest log and entry 1 removes all tracked missions.
    ASSERT_EQ(globalContextMenu()->entries().size(), 2);
    chooseMenuEntry(1);
    ASSERT_TRUE(lastTrackAction());
    EXPECT_TRUE(lastTrackAction()->questflagIds().isEmpty());

    m_pWidget->requestConfigurationContextMenu();
    chooseMenuEntry(0);
    EXPECT_TRUE(m_Published.back()->hasType(input::EGameActionType::ShowQuestlog));
}

// A right click on a row offers to untrack that row's own mission.
TEST_F(QuestTracker, ARightClickOnARowUntracksThatMission)
{
    m_pWidget->setGameSession(m_pSession);
    m_pStorage->setTrackedQuestflags(
        {TTrackedQuestflag{5, "A", "a", "first", 0}, TTrackedQuestflag{9, "B", "b", "second", 0}});
    QQuickItem* pWidget = m_pWidget->widgetQuickItem();
    pWidget->setPosition(QPointF(0, 0));
    // No sidebar sizes the widget here, so the test supplies the width and height that the rows
    // need to be visible and clickable.
    pWidget->setWidth(176);
    pWidget->setProperty("widgetHeight", 300);
    QQuickItem* pRow = nullptr;
    // Rows get their item and size while the event loop runs. The lookup is repeated on each poll,
    // and a non-zero size is required because the click needs an area to hit.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pRow = findItem(pWidget, QStringLiteral("questTrackerRow1"));
        return pRow != nullptr && pRow->isVisible() && pRow->height() > 0 && pRow->width() > 0;
    }));
    // Confirms that index 1 is the mission with id 9 before clicking, so a wrong id later points
    // to the menu and not to the order.
    ASSERT_EQ(QQmlProperty::read(pRow, "text").toString(), QStringLiteral("second"));
    clickItem(pRow, Qt::RightButton);
    ASSERT_EQ(globalContextMenu()->entries().size(), 1);
    chooseMenuEntry(0);
    ASSERT_TRUE(lastTrackAction());
    EXPECT_EQ(lastTrackAction()->questflagIds(), QList<quint16>{9});
    EXPECT_EQ(lastTrackAction()->changeKind(), input::TGameActionChangeTrackedQuestflags::Untrack);
}

TEST_F(QuestTracker, ThePageShowsPlainDescriptions)
{
    m_pWidget->setGameSession(m_pSession);
    // The markup must survive as literal characters, so both the text and its format are checked.
    m_pStorage->setTrackedQuestflags({TTrackedQuestflag{5, "Line", "m", "<i>plain</i>", 0}});
    QQuickItem* pRow = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pRow = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("questTrackerRow0"));
        return pRow != nullptr;
    }));
    EXPECT_EQ(QQmlProperty::read(pRow, "text").toString(), "<i>plain</i>");
    EXPECT_EQ(QQmlProperty::read(pRow, "textFormat").toInt(), Qt::PlainText);
    // The widget is not placed in a sidebar here: the button is pressed
    // through its signal.
    QQuickItem* pButton = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("trackNewQuestButton"));
    ASSERT_TRUE(pButton);
    QMetaObject::invokeMethod(pButton, "clicked");
    ASSERT_FALSE(m_Published.empty());
    EXPECT_TRUE(m_Published.back()->hasType(input::EGameActionType::ShowQuestlog));

    // The options menu opens from the header's context-menu button.
    QQuickItem* pOptions = findItem(m_pWidget->widgetQuickItem(), QStringLiteral("questTrackerOptions"));
    ASSERT_TRUE(pOptions);
    // Comparing only the path leaves the URL's scheme out of the test.
    EXPECT_EQ(QQmlProperty::read(pOptions, "source").toUrl().path(),
              QStringLiteral("/images/skin/classic/button-contextmenu-12x12-idle.png"));
    EXPECT_EQ(QQmlProperty::read(pOptions, "tooltip").toString(),
              shownText(QStringLiteral("quest_tracker_options_tooltip")));
    // The menu is known to be empty here, so the two entries below can only come from the button.
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty());
    QMetaObject::invokeMethod(pOptions, "clicked");
    EXPECT_EQ(globalContextMenu()->entries().size(), 2);
}

} // namespace
} // namespace orvan::gamewindow::test
