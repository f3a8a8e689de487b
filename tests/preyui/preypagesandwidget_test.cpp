// The hunting-tasks page's confirmations over the stand-in's tasks, and the
// prey widget's rows and clicks.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "preysession.h"
#include "support/characterconfiguration.h"

#include "config/sidebaroptions.h"
#include "gamewindowbase/messagedialogcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "sidebarwidgets/featurewidgetcontrollers.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

#include <gtest/gtest.h>

namespace orvan::gamewindow::test {
namespace {

namespace pp = orvan::protobuf::protocol;

// Drives two prey views, the hunting-tasks page and the sidebar's prey widget, over a fake session
// that holds real prey storages. Server messages go through the session's protocol handler into
// those storages; the views read them, and the tests look at controller properties, dialog texts
// or QML items. What comes back out is caught by signal: requests to the server in m_Requests,
// game actions in m_Published. Both fixtures build their view on the base fixture's engine and
// root item, so the view is created after the base SetUp and released before the base TearDown.
// The page gets its session in SetUp, while the widget's tests hand it over themselves.
class HuntingTasksPage : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        m_pSession->deliverWorldEntry();
        m_pPage = std::make_unique<TPreyHuntingTasksPageController>(nullptr, m_pEngine.get(), root());
        // Connected without a context object, so the lambda runs directly inside the emit. A test
        // can therefore read m_Requests right after the call that should have sent something,
        // without spinning the event loop.
        QObject::connect(m_pSession->preyProtocolMessageHandler.get(),
                         &prey::TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                         [this](const pp::GameclientMessagePreyHuntingTaskAction& r) { m_Requests.push_back(r); });
        m_pPage->onGameSessionChanged(m_pSession);
        m_pPage->showDialogTab();
    }
    void TearDown() override
    {
        // The page was built on the base fixture's engine and root item, so it goes before the
        // base class takes them down.
        m_pPage.reset();
        TGraphicsDialogTest::TearDown();
    }

    // The index must lie within taskSlots(), which holds three entries with this session: 0 to 2.
    TSinglePreyHuntingTaskController& slot(int index)
    {
        return *qobject_cast<TSinglePreyHuntingTaskController*>(m_pPage->taskSlots().at(index));
    }
    // Yields an empty string while no dialog item exists, so a test that expects a question fails
    // on the comparison instead of dereferencing null.
    QString message() const
    {
        auto& dialog = m_pPage->messageDialog();
        return dialog.dialogItem() ? dialog.dialogItem()->property("message").toString() : QString();
    }

    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
    std::unique_ptr<TPreyHuntingTasksPageController> m_pPage;
    std::vector<pp::GameclientMessagePreyHuntingTaskAction> m_Requests;
};

TEST_F(HuntingTasksPage, TheSlotsAndPricesComeFromTheSession)
{
    ASSERT_EQ(m_pPage->taskSlots().size(), 3);
    EXPECT_EQ(m_pPage->goldRerollPrice(), 2000);
    EXPECT_EQ(m_pPage->raceSelectionPrice(), 1);
    EXPECT_EQ(m_pPage->cancelHuntingTaskPrice(), 100000);
    EXPECT_EQ(m_pPage->rerollRewardPrice(), 5);
    // Losing the session must not leave the old 2000 standing. The price falls back to -1, which
    // cannot be mistaken for a free reroll at 0.
    m_pPage->onGameSessionChanged(nullptr);
    EXPECT_EQ(m_pPage->goldRerollPrice(), -1);
}

TEST_F(HuntingTasksPage, AListRerollIsFreeAffordableOrRefused)
{
    // Slot 0 rerolls for free; slot 1's free reroll is 600 s away.
    slot(0).rerollRaces();
    EXPECT_EQ(message(), qtTrId("prey_confirm_list_reroll_free"));
    // Exactly the reroll price: a balance equal to the price still counts as enough, so the normal
    // question comes up.
    m_pSession->playerData->setBankGold(2000);
    slot(1).rerollRaces();
    EXPECT_EQ(message(),
              qtTrId("prey_confirm_list_reroll_normal").arg(QStringLiteral("2,000"), QStringLiteral("2,000")));
    // One gold below the price turns the same call into a refusal. Here the two arguments differ,
    // which shows their order: the balance 1,999 first, then the price 2,000.
    m_pSession->playerData->setBankGold(1999);
    slot(1).rerollRaces();
    EXPECT_EQ(message(),
              qtTrId("prey_confirm_list_reroll_not_possible").arg(QStringLiteral("1,999"), QStringLiteral("2,000")));
    // Return on the refusal just closes the matter. The empty list also covers the two earlier
    // questions, which were replaced without being accepted.
    m_pPage->messageDialog().onDialogReturnKeyPressed();
    EXPECT_TRUE(m_Requests.empty());
}

TEST_F(HuntingTasksPage, AnAcceptSendsTheLatestConfirmationsRequestOnce)
{
    // Selecting from all races costs 1 wildcard, so a balance of 1 means the last one would be
    // spent, and that has its own wording.
    m_pSession->preyStorage->setPreyWildcardAmount(1);
    slot(0).selectAllRaces();
    EXPECT_EQ(message(), qtTrId("prey_confirm_use_prey_wildcard_last")
                             .arg(QStringLiteral("1"), qtTrId("currency_view_preywildcard_tooltip")));
    // Asked while the select-all question is still open. The new question has to replace the
    // pending request as well as the text, or Return would send the select-all action.
    slot(0).startPreyHuntTask(6, true);
    m_pPage->messageDialog().onDialogReturnKeyPressed();
    // A second accept, raised by hand as if the button were clicked after Return. The request was
    // used up by the first accept, so the count stays at 1.
    emit m_pPage->messageDialog().acceptClicked(false);
    ASSERT_EQ(m_Requests.size(), 1u);
    EXPECT_EQ(m_Requests.front().action(), pp::PREY_HUNTING_TASK_START_TASK);
    EXPECT_EQ(m_Requests.front().race_id(), 6u);
    EXPECT_TRUE(m_Requests.front().big_amount());

    // A claim goes without asking.
    slot(1).claimReward();
    ASSERT_EQ(m_Requests.size(), 2u);
    EXPECT_EQ(m_Requests.back().action(), pp::PREY_HUNTING_TASK_CLAIM_REWARD);
}

// Unlocking a locked slot opens the store instead of asking: permanently at
// the hunting-task slot offer, with premium at the premium category; the
// slot itself is not passed on, and nothing goes to the server.
TEST_F(HuntingTasksPage, UnlockingOpensTheStoreAtItsOffer)
{
    std::vector<std::shared_ptr<input::IGameAction>> published;
    // The handler is unused by this path: unlocking leaves the page as a game action, so it is
    // collected from the page's own signal.
    QObject::connect(m_pPage.get(), &TPreyHuntingTasksPageController::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    store::TStoreOpenParameters permanently;
    permanently.kind = 3;
    permanently.kind3Value = 13;
    store::TStoreOpenParameters withPremium;
    withPremium.kind = 1;
    withPremium.kind1Value = 0;
    const struct
    {
        const char* name;
        std::function<void(TSinglePreyHuntingTaskController&)> unlock;
        store::TStoreOpenParameters expected;
    } cases[] = {
        {"permanently", [](TSinglePreyHuntingTaskController& s) { s.unlockSlotPermanently(); }, permanently},
        {"with premium", [](TSinglePreyHuntingTaskController& s) { s.unlockSlotWithPremium(); }, withPremium},
    };
    for (const auto& c : cases) {
        // Emptied per case, so that the size of 1 below counts this case's action and not the one
        // before.
        published.clear();
        c.unlock(slot(2));
        ASSERT_EQ(published.size(), 1u) << c.name;
        // The type number is checked apart from the cast, since other code may tell actions apart
        // by type() without knowing the class.
        ASSERT_EQ(published.front()->type(), 219) << c.name;
        const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published.front());
        ASSERT_TRUE(pStore) << c.name;
        const store::TStoreOpenParameters parameters = pStore->getParameters();
        EXPECT_EQ(parameters.kind, c.expected.kind) << c.name;
        // Both value fields are compared in both cases. The one a case did not set must still hold
        // its default, so a value written to the wrong field shows up by name.
        EXPECT_EQ(parameters.kind1Value, c.expected.kind1Value) << c.name;
        EXPECT_EQ(parameters.kind3Value, c.expected.kind3Value) << c.name;
        // The full comparison comes last and covers whatever else the parameters hold; the single
        // checks before it say which field differs.
        EXPECT_TRUE(parameters == c.expected) << c.name;
    }
    EXPECT_FALSE(m_pPage->messageDialog().isShown());
    EXPECT_TRUE(m_Requests.empty());
}

class PreyWidget : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        m_pSession->deliverWorldEntry();
        m_pWidget = std::make_unique<TPreyWidgetController>(root(), m_pEngine.get());
        // Parented to the window's root item, so that the widget is laid out and rendered there
        // and can receive the clicks of the tests.
        m_pWidget->widgetQuickItem()->setParentItem(root());
        m_pWidget->widgetQuickItem()->setWidth(180);
        QObject::connect(m_pWidget.get(), &TPreyWidgetController::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> p) { m_Published.push_back(p); });
    }
    void TearDown() override
    {
        m_pWidget.reset();
        TGraphicsDialogTest::TearDown();
    }

    // Already holds the world entry when a test starts, but the widget does not know it yet. A
    // test can thus change the storages first, start with no session, or swap in a fresh one.
    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
    std::unique_ptr<TPreyWidgetController> m_pWidget;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(PreyWidget, WithoutASessionBothListsAreEmptyAndNothingCanBePaid)
{
    // Without a session both affordability answers are false, although a price of 0 does count as
    // payable once there is one.
    m_pWidget->setGameSession(nullptr);
    EXPECT_TRUE(m_pWidget->preyList().isEmpty());
    EXPECT_TRUE(m_pWidget->preyHuntingTaskList().isEmpty());
    EXPECT_FALSE(m_pWidget->bonusRerollPossible());
    EXPECT_FALSE(m_pWidget->lockPreyPossible());
}

TEST_F(PreyWidget, LockedSlotsGetNoRowAndTheTaskListOpensTheHuntingTasksTab)
{
    // Comes after the world entry and puts the last hunting-task slot into the locked state, in
    // place of the exhausted state it had.
    m_pSession->deliver(prey::test::preyTaskLocked);
    m_pWidget->setGameSession(m_pSession);
    // Locked slots stay in both lists and just have their row hidden, so a row's number remains
    // the slot's index.
    ASSERT_EQ(m_pWidget->preyList().size(), 3);
    ASSERT_EQ(m_pWidget->preyHuntingTaskList().size(), 3);
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    // Also false when the row does not exist. That is why the wait for the last task row comes
    // before the checks: a row not yet created would look like a hidden one.
    const auto visible = [pItem](const char* name) {
        QQuickItem* pRow = findItem(pItem, QString::fromLatin1(name));
        return pRow && pRow->isVisible();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, QStringLiteral("huntingTaskRow_2")) != nullptr; }, 5000));
    EXPECT_TRUE(visible("preyRow_0"));
    EXPECT_TRUE(visible("preyRow_1"));
    EXPECT_FALSE(visible("preyRow_2"));
    EXPECT_TRUE(visible("huntingTaskRow_1"));
    EXPECT_FALSE(visible("huntingTaskRow_2"));

    // Tall enough for both lists, as a sidebar with room gives it.
    pItem->setProperty("widgetHeight", 300);
    // More than one swapped frame has to pass, so that the new height has reached the layout
    // before the clicks are aimed at item positions. An idle window draws nothing by itself, hence
    // the update() on each poll.
    QSignalSpy frames(m_pWindow.get(), &QQuickWindow::frameSwapped);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        m_pWindow->update();
        return frames.count() > 1;
    }));
    clickItem(findItem(pItem, QStringLiteral("huntingTaskListClickArea")));
    clickItem(findItem(pItem, QStringLiteral("preyListClickArea")));
    // The task list was clicked first, so front() is its action with value 1 and back() is the
    // prey list's with value 0.
    ASSERT_EQ(m_Published.size(), 2u);
    const auto pOpen = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(m_Published.front());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getValue(), 1);
    // The prey list opens the prey tab.
    const auto pOpenPrey = std::dynamic_pointer_cast<input::TGameActionOpenPreyDialog>(m_Published.back());
    ASSERT_TRUE(pOpenPrey);
    EXPECT_EQ(pOpenPrey->getValue(), 0);
}

TEST_F(PreyWidget, RowTooltipsSayWhatIsHuntedOrWhyNothingIs)
{
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, QStringLiteral("huntingTaskRow_2")) != nullptr; }, 5000));
    // Uses the found row without a null check, so it may be called only once the wait above has
    // seen the rows.
    const auto tooltip = [pItem](const char* name) {
        return findItem(pItem, QString::fromLatin1(name))->property("tooltipText").toString();
    };
    // The active prey names its creature and ends with the click hint; the
    // grid slot is not active yet.
    const QString active = tooltip("preyRow_0");
    // Compares just the first eight characters of the pattern, because the shown text has the
    // creature's data filled in further on.
    EXPECT_TRUE(active.startsWith(qtTrId("prey_hover_prey_view_active").left(8))) << active.toStdString();
    EXPECT_TRUE(active.endsWith(QStringLiteral("<br><br>") + qtTrId("prey_widget_tooltip_click_widget")));
    EXPECT_EQ(tooltip("preyRow_1"), qtTrId("prey_widget_tooltip_inactive"));

    EXPECT_EQ(tooltip("huntingTaskRow_0"), qtTrId("preyhuntingtask_widget_tooltip_inactive"));
    // Task tooltips separate the hint with "<br/>", prey tooltips with "<br>". The comparison is
    // literal, so the two spellings are not interchangeable.
    EXPECT_TRUE(tooltip("huntingTaskRow_1")
                    .endsWith(QStringLiteral("<br/><br/>") + qtTrId("preyhuntingtask_widget_tooltip_click_widget")));
    // The static data spells the name "grey wolf"; the tooltip shows it capitalised.
    EXPECT_TRUE(tooltip("huntingTaskRow_1").contains(QStringLiteral("Grey Wolf")));
    EXPECT_EQ(tooltip("huntingTaskRow_2"), qtTrId("preyhuntingtask_widget_tooltip_exhausted"));
    EXPECT_TRUE(noQmlWarnings());
}

// The character's stored size is applied once the rows are there, a stored
// height of 0 leaves the widget as it is, and the widget saves its size back.
TEST_F(PreyWidget, TheStoredSizeComesAfterTheRowsAndIsSavedBack)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    m_pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder.path());
    // A reference into the session's own configuration, so what the test stores here is what the
    // widget reads, and what the widget saves can be read back below.
    config::TSidebarOptions& options = *m_pSession->characterConfigurationManager->sidebarOptions();
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    struct TCase
    {
        int height;
        bool maximized;
        int shownHeight; // -1: untouched
    };
    for (const TCase& c : {TCase{0, false, -1}, TCase{140, true, 140}, TCase{90, false, 90}}) {
        SCOPED_TRACE(c.height);
        // Each round begins without a session, so that setting it again rebuilds the rows and
        // reads the stored options afresh.
        m_pWidget->setGameSession(nullptr);
        // A marker that none of the cases uses as a height. If it is still 7 afterwards the
        // property was left alone, whereas a 0 would mean the stored 0 had been applied.
        pItem->setProperty("initialContentHeight", 7);
        // Read, changed and written back, so the options' other fields keep their values.
        config::TWidgetOptions stored = options.getPreyWidgetOptions();
        stored.contentHeight = c.height;
        stored.contentMaximized = c.maximized;
        options.setPreyWidgetOptions(stored);
        // Applying the size moves the widget's height.
        int rowsWhenApplied = -1;
        // Notes how many rows exist at the moment the height moves. It stays -1 if the height does
        // not move, is 0 if the size came before the rows, and 3 in the wanted order; with several
        // moves the last one counts.
        const auto probe = QObject::connect(pItem, &QQuickItem::heightChanged,
                                            [&] { rowsWhenApplied = static_cast<int>(m_pWidget->preyList().size()); });
        m_pWidget->setGameSession(m_pSession);
        // The lambda refers to a local of this round, so the connection must end before the next
        // one.
        QObject::disconnect(probe);
        if (c.shownHeight < 0) {
            EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 7);
        } else {
            EXPECT_EQ(pItem->property("initialContentHeight").toInt(), c.shownHeight);
            EXPECT_EQ(pItem->property("maximized").toBool(), c.maximized);
            EXPECT_EQ(rowsWhenApplied, 3) << "applied once the rows were built";
        }
    }

    // Saving keeps the widget's present size.
    pItem->setProperty("maximized", true);
    pItem->setProperty("widgetHeight", 200);
    m_pWidget->saveWidgetOptions();
    // For a maximized widget the stored height is the one maximizedContentHeight() reports, not
    // the raw 200 set as widgetHeight.
    EXPECT_EQ(options.getPreyWidgetOptions().contentHeight, m_pWidget->maximizedContentHeight());
    EXPECT_TRUE(options.getPreyWidgetOptions().contentMaximized);
}

// Gone, the widget tells its page that its prey rows are gone first.
TEST_F(PreyWidget, ItsEndEmptiesThePreyListBeforeTheRowsGo)
{
    m_pWidget->setGameSession(m_pSession);
    ASSERT_EQ(m_pWidget->preyList().size(), 3);
    // Clears itself when the row is destroyed, which lets the lambda tell a living row from a
    // deleted one without touching freed memory.
    QPointer<QObject> pFirst = m_pWidget->preyList().front();
    int sizeWhenTold = -1;
    // A plain pointer is needed, because reset() empties the unique_ptr before it deletes the
    // object; m_pWidget would already be null when the signal arrives.
    TPreyWidgetController* pWidget = m_pWidget.get();
    // Three outcomes stay apart: -1 means no signal came, -2 means the row was already gone, and
    // otherwise it is the list's size, wanted as 0.
    QObject::connect(pWidget, &TPreyWidgetController::preyListChanged,
                     [&] { sizeWhenTold = pFirst ? static_cast<int>(pWidget->preyList().size()) : -2; });
    m_pWidget.reset();
    EXPECT_EQ(sizeWhenTold, 0) << "told with the list empty and the rows still there";
    EXPECT_TRUE(pFirst.isNull());
}

// Open before the world entry, as a restored layout opens it at the login:
// the slots' races come while the rows show them, each row reads its
// selected race as it comes, and the running task's row names its creature.
TEST_F(PreyWidget, OpenBeforeTheWorldEntryItsRowsFollowTheRacesAsTheyCome)
{
    // Replaces the fixture's session, which has had its world entry, with one that has received no
    // messages.
    m_pSession = std::make_shared<prey::test::TPreySession>();
    m_pWidget->setGameSession(m_pSession);
    QQuickItem* pItem = m_pWidget->widgetQuickItem();
    // The rows are there before any slot data has come, so the delivery below changes what they
    // show.
    ASSERT_TRUE(QTest::qWaitFor([&] { return findItem(pItem, QStringLiteral("huntingTaskRow_2")) != nullptr; }, 5000));

    m_pSession->deliverWorldEntry();
    // Finds the row anew on each call, since a world entry may replace the item that an earlier
    // call found.
    const auto tooltip = [pItem](const char* name) {
        return findItem(pItem, QString::fromLatin1(name))->property("tooltipText").toString();
    };
    EXPECT_EQ(tooltip("huntingTaskRow_0"), qtTrId("preyhuntingtask_widget_tooltip_inactive"));
    EXPECT_TRUE(tooltip("huntingTaskRow_1").contains(QStringLiteral("Grey Wolf")))
        << tooltip("huntingTaskRow_1").toStdString();
    EXPECT_EQ(tooltip("huntingTaskRow_2"), qtTrId("preyhuntingtask_widget_tooltip_exhausted"));
    // A second world entry, as the next login brings it, replaces the rows.
    m_pSession->deliverWorldEntry();
    EXPECT_TRUE(tooltip("huntingTaskRow_1").contains(QStringLiteral("Grey Wolf")));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(PreyWidget, TheAffordabilityFollowsTheWildcards)
{
    m_pWidget->setGameSession(m_pSession);
    // Created after the session is set, so the signals of that first fill are not counted.
    QSignalSpy bonus(m_pWidget.get(), &TPreyWidgetController::bonusRerollPossibleChanged);
    m_pSession->preyStorage->setPreyWildcardAmount(0);
    // Raises the balance from 0 through the handler, as the server would. The count of 1 covers
    // both steps: together they make one change, to payable.
    m_pSession->deliver(prey::test::preyWildcards);
    EXPECT_TRUE(m_pWidget->bonusRerollPossible());
    EXPECT_EQ(bonus.count(), 1);
    // The delivered balance is below 8, so raising the price alone flips the answer without any
    // change to the wildcards.
    m_pSession->preyStorage->setBonusRerollPrice(8);
    EXPECT_FALSE(m_pWidget->bonusRerollPossible());

    // Locking follows the choice price with its own signal.
    QSignalSpy lock(m_pWidget.get(), &TPreyWidgetController::lockPreyPossibleChanged);
    const int bonusBefore = bonus.count();
    // One above the balance is the lowest price that cannot be paid, whatever amount the message
    // brought.
    m_pSession->preyStorage->setChoosePreyPrice(m_pSession->preyStorage->getPreyWildcardAmount() + 1);
    EXPECT_FALSE(m_pWidget->lockPreyPossible());
    EXPECT_EQ(lock.count(), 1);
    EXPECT_EQ(bonus.count(), bonusBefore);
    // A price of 0 can be paid again. The bonus reroll still costs 8 and stays out of reach, so
    // the two answers do not share a price.
    m_pSession->preyStorage->setChoosePreyPrice(0);
    EXPECT_TRUE(m_pWidget->lockPreyPossible());
    EXPECT_FALSE(m_pWidget->bonusRerollPossible());
}

} // namespace
} // namespace orvan::gamewindow::test
