// One hunting-task slot's view over the stand-in's tasks: its areas, caption
// and buttons per state, what the buttons ask for, and its hover texts.
#include "dialogtestfixture.h"
#include "graphicsdialogtest.h"
#include "preysession.h"

#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace orvan::gamewindow::test {
namespace {

// An image showing that picture of the client's, loaded.
void expectPicture(QQuickItem* pImage, const QString& picture)
{
    // A failed ASSERT leaves this helper but not the test that called it, so the caller goes on
    // with its next check.
    ASSERT_TRUE(pImage) << picture.toStdString();
    EXPECT_EQ(pImage->property("source").toUrl(), QUrl("qrc:/images/" + picture + ".png"));
    // 1: ready; 3: error.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pImage->property("status").toInt() != 2; }, 5000));
    // The wait above ends for a failed load as well, because it only waits for loading (2) to be
    // over. This line is what tells a picture that loaded from one that did not.
    EXPECT_EQ(pImage->property("status").toInt(), 1) << picture.toStdString();
}

// Runs the real page controller over a test session, and each test puts one QML view on top of one
// of its slot controllers. Reports delivered to the session or written to its storage thus travel
// through the same controllers as on the page.
class HuntingTaskView : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        m_pSession->deliverWorldEntry();
        m_pPage = std::make_unique<TPreyHuntingTasksPageController>(nullptr, m_pEngine.get(), root());
        // The world entry has been delivered by now, so the page finds filled slots as soon as it
        // gets the session.
        m_pPage->onGameSessionChanged(m_pSession);
        m_pPage->showDialogTab();
        takeQmlWarnings();
    }
    void TearDown() override
    {
        // The view goes first because it is bound to a slot controller taken from the page, and
        // the page goes before the base class because it was given the engine. Deleting a null
        // view, as after the tests that clean up themselves, does nothing.
        delete m_pView;
        m_pPage.reset();
        TGraphicsDialogTest::TearDown();
    }

    TSinglePreyHuntingTaskController* slot(int index)
    {
        return qobject_cast<TSinglePreyHuntingTaskController*>(m_pPage->taskSlots().at(index));
    }

    // The view over a slot (none for -1), with 5 wildcards and the
    // stand-in's prices.
    QQuickItem* show(int index)
    {
        QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qmlcomponents/SingleHuntingTaskView.qml")));
        // Creation is split in two so that the controller is already set when completeCreate()
        // evaluates the bindings. Created in one step, the view would first run its bindings
        // without a controller.
        QObject* pObject = component.beginCreate(m_pEngine->rootContext());
        EXPECT_NE(pObject, nullptr) << component.errorString().toStdString();
        // Overwrites the pointer without deleting an earlier view. A test that shows several views
        // therefore has to delete each one before the next call.
        m_pView = qobject_cast<QQuickItem*>(pObject);
        // The explicit QObject* makes the variant hold that type, for the null case of -1 as well
        // as for a slot's controller.
        m_pView->setProperty("controller", QVariant::fromValue<QObject*>(index < 0 ? nullptr : slot(index)));
        // The visual parent puts the view into the window's scene, which clicks and hovering need.
        // It does not take ownership, hence the delete in TearDown().
        m_pView->setParentItem(root());
        component.completeCreate();
        // Five wildcards are exactly the price of a reward reroll set below, so with these
        // defaults it is just affordable and one wildcard fewer makes it too dear.
        m_pView->setProperty("preyWildcards", 5);
        m_pView->setProperty("goldRerollPrice", 2000);
        m_pView->setProperty("raceSelectionPrice", 1);
        m_pView->setProperty("cancelHuntingTaskPrice", 100000);
        m_pView->setProperty("rerollRewardPrice", 5);
        return m_pView;
    }
    // The view over a slot after a fresh world entry and, when given, one
    // more message of the stand-in's.
    QQuickItem* showAfter(const std::string* pMessage, int index)
    {
        // A new world entry puts the slots back to their starting states, so a message from an
        // earlier row cannot leak into this one.
        m_pSession->deliverWorldEntry();
        if (pMessage)
            m_pSession->deliver(*pMessage);
        return show(index);
    }
    // Answers null for a part that does not exist at the moment. Parts of an area can appear after
    // show() has returned, which is why the tests wait for them before reading them.
    QQuickItem* item(const char* name) const { return findItem(m_pView, QString::fromLatin1(name)); }
    bool shown(const char* name) const
    {
        // A missing item and a hidden one both answer false. isVisible() also takes the item's
        // parents into account.
        QQuickItem* pItem = item(name);
        return pItem && pItem->isVisible();
    }
    bool enabled(const char* name) const
    {
        // A missing item answers false just as a disabled one does, so a test that needs the
        // difference looks for the item first.
        QQuickItem* pItem = item(name);
        return pItem && pItem->property("enabled").toBool();
    }
    QString caption() const { return item("huntingTaskCaption")->property("text").toString(); }
    QVariant helper(const char* name) const
    {
        // Reads the texts and flags that the view computes in its helper object, so tests can
        // compare what is displayed with the value it came from.
        return m_pView->property("helperData").value<QObject*>()->property(name);
    }

    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
    std::unique_ptr<TPreyHuntingTasksPageController> m_pPage;
    QQuickItem* m_pView = nullptr;
};

TEST_F(HuntingTaskView, TheGridSelectsTheFirstRaceAndStartsTheChosenAmount)
{
    show(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("huntingTaskRaceCell_5") != nullptr; }, 5000));
    // Nothing has been clicked yet: the grid selects its first race by itself.
    EXPECT_EQ(caption(), qtTrId("preyhuntingtask_selected").arg(QStringLiteral("Loop Rat")));
    EXPECT_TRUE(shown("smallHuntAmountRadio"));
    EXPECT_FALSE(shown("huntProgressBar"));
    EXPECT_EQ(item("huntingTaskRewardBox"), nullptr);
    // Slot 0 rerolls for free, and 5 wildcards pay the selection of all.
    EXPECT_TRUE(enabled("listRerollButton"));
    // A discount text of "0" marks the reroll as free; the regular price of 2000 gold does not
    // apply.
    EXPECT_EQ(item("listRerollPrice")->property("discountText").toString(), QStringLiteral("0"));
    EXPECT_TRUE(enabled("selectAllButton"));
    EXPECT_TRUE(enabled("confirmButton"));

    std::vector<std::pair<int, bool>> starts;
    QObject::connect(
        slot(0), &TSinglePreyHuntingTaskController::requestStartHunt,
        [&starts](prey::TPreyHuntingTaskID, prey::TMonsterRaceID race, bool big) { starts.emplace_back(race, big); });
    // A click on a cell changes the selection and the caption but starts nothing. One request goes
    // out, on confirm, with race 2 and the small amount, since no radio button was touched.
    clickItem(item("huntingTaskRaceCell_2"));
    EXPECT_EQ(caption(), qtTrId("preyhuntingtask_selected").arg(QStringLiteral("Bog Frog")));
    clickItem(item("confirmButton"));
    EXPECT_EQ(starts, (std::vector<std::pair<int, bool>>{{2, false}}));

    // Too few wildcards: the selection of all is refused and marked.
    m_pView->setProperty("preyWildcards", 0);
    // Selecting from all races costs 1 wildcard, so 0 is the first amount that is too small.
    EXPECT_FALSE(enabled("selectAllButton"));
    EXPECT_TRUE(item("selectAllPrice")->property("tooLow").toBool());
    int selections = 0;
    QObject::connect(slot(0), &TSinglePreyHuntingTaskController::requestRaceSelection,
                     [&selections](prey::TPreyHuntingTaskID) { ++selections; });
    // A click on the disabled button must not reach the controller, so the counter has to stay at
    // 0.
    clickItem(item("selectAllButton"));
    EXPECT_EQ(selections, 0);
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(HuntingTaskView, CaptionsAreasAndButtonsFollowTheState)
{
    struct TCase
    {
        const char* name;
        // Null means the state right after a world entry, where slot 0 offers a grid, slot 1 is
        // running and slot 2 is exhausted. Otherwise it points to one more message that changes
        // the slot under test.
        const std::string* message;
        int slot;
        QString caption;
        // The part expected in the upper area; it has to be visible, not just present.
        const char* upper;
        std::vector<const char*> enabledButtons;
        std::vector<const char*> disabledButtons;
    };
    const std::vector<TCase> cases = {
        {"running",
         nullptr,
         1,
         qtTrId("preyhuntingtask_hunting_caption").arg(QStringLiteral("Grey Wolf")),
         "huntedRace",
         {"cancelButton", "rewardRerollButton"},
         {"finishButton"}},
        {"finished",
         &prey::test::preyTaskFinished,
         1,
         qtTrId("preyhuntingtask_hunting_completed_caption").arg(QStringLiteral("Fiendish Boar")),
         "huntedRace",
         {"finishButton"},
         {"cancelButton"}},
        // Exhausted shows the reroll buttons, all disabled.
        {"exhausted",
         nullptr,
         2,
         qtTrId("preyhuntingtask_exhausted_caption"),
         "huntingTaskPlaceholder",
         {},
         {"listRerollButton", "selectAllButton", "confirmButton"}},
        {"locked", &prey::test::preyTaskLocked, 2, qtTrId("prey_locked"), "huntingTaskPlaceholder", {}, {}},
        // The list of all races starts without a selection.
        {"all races",
         &prey::test::preyTaskSelectionAll,
         0,
         qtTrId("preyhuntingtask_select_your_hunt"),
         "huntingTaskRaceList",
         {},
         {"confirmButton"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a reset session and a new view, so the rows do not depend on their order.
        showAfter(c.message, c.slot);
        EXPECT_EQ(caption(), c.caption);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(c.upper); }, 5000));
        for (const char* name : c.enabledButtons)
            EXPECT_TRUE(enabled(name)) << name;
        for (const char* name : c.disabledButtons)
            EXPECT_FALSE(enabled(name)) << name;
        // The hunt's bar turns green once the hunt is done.
        if (QQuickItem* pBar = item("huntProgressBar"))
            expectPicture(findItem(pBar, QStringLiteral("progressFillImage")),
                          c.message == &prey::test::preyTaskFinished ? "progressbar-green-large"
                                                                     : "progressbar-orange-large");
        // Only some states have this bar, so it is checked where it exists. Its fill is the small
        // orange picture in each of them, unlike the hunt's bar, whose colour depends on the
        // state.
        if (QQuickItem* pBar = item("freeRerollBar"))
            expectPicture(findItem(pBar, QStringLiteral("progressFillImage")), "progressbar-orange-small");
        // Leaves null behind, so that TearDown() does not delete the view twice. The old view is
        // also gone before the next row resets the session under it.
        delete std::exchange(m_pView, nullptr);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Each state fills the slot's four areas with its own parts: each area
// holds the part of the state's row and none of the others that area can
// hold; the placeholder's picture tells a locked slot from an exhausted one.
TEST_F(HuntingTaskView, EveryStateFillsItsFourAreas)
{
    // The part that marks each thing an area can hold.
    const std::map<std::string, std::vector<const char*>> parts = {
        {"upperArea", {"huntingTaskRaceGrid", "huntingTaskRaceList", "huntingTaskPlaceholder", "huntedRace"}},
        {"upperRightArea", {"huntingTaskRewardBox"}},
        {"middleArea", {"smallHuntAmountRadio", "huntProgressBar"}},
        {"lowerArea", {"listRerollButton", "selectedRace", "unlockPermanentlyButton", "cancelButton"}},
    };
    struct TCase
    {
        const char* name;
        const std::string* message;
        int slot;
        // Names of the marking parts, taken from the table above. For a null entry the area must
        // have loaded nothing at all, not just hidden its part.
        const char *upper, *upperRight, *middle, *lower; // nullptr: the area stays empty
        // The picture expected in the placeholder, or null for the states that have none.
        const char* placeholder;
    };
    // Running and finished expect the same parts in all four areas. What separates them, the
    // enabled buttons and the colour of the bar, is checked in the test before this one.
    const TCase cases[] = {
        {"race grid", nullptr, 0, "huntingTaskRaceGrid", nullptr, "smallHuntAmountRadio", "listRerollButton", nullptr},
        {"all races", &prey::test::preyTaskSelectionAll, 0, "huntingTaskRaceList", nullptr, "smallHuntAmountRadio",
         "selectedRace", nullptr},
        {"locked", &prey::test::preyTaskLocked, 2, "huntingTaskPlaceholder", "huntingTaskRewardBox", nullptr,
         "unlockPermanentlyButton", "prey-noprey"},
        {"running", nullptr, 1, "huntedRace", "huntingTaskRewardBox", "huntProgressBar", "cancelButton", nullptr},
        {"finished", &prey::test::preyTaskFinished, 1, "huntedRace", "huntingTaskRewardBox", "huntProgressBar",
         "cancelButton", nullptr},
        {"exhausted", nullptr, 2, "huntingTaskPlaceholder", "huntingTaskRewardBox", nullptr, "listRerollButton",
         "preyhuntingtask-exhausted"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        showAfter(c.message, c.slot);
        const std::map<std::string, const char*> expected = {
            {"upperArea", c.upper}, {"upperRightArea", c.upperRight}, {"middleArea", c.middle}, {"lowerArea", c.lower}};
        for (const auto& entry : expected) {
            // Plain variables instead of a structured binding, because the lambda in the wait
            // below has to capture the wanted name.
            const std::string& area = entry.first;
            const char* wanted = entry.second;
            SCOPED_TRACE(area);
            // The search for parts starts at the area and not at the view, so a part that landed
            // in the wrong area is not accepted.
            QQuickItem* pArea = item(area.c_str());
            ASSERT_TRUE(pArea);
            if (wanted)
                EXPECT_TRUE(QTest::qWaitFor([&] { return findItem(pArea, QString::fromLatin1(wanted)); }, 5000));
            // For the race grid row this means that the list, the placeholder and the hunted race
            // must be missing from the upper area. The names are compared as strings, since
            // comparing two char pointers would compare addresses.
            for (const char* part : parts.at(area))
                if (!wanted || std::string(part) != wanted)
                    EXPECT_EQ(findItem(pArea, QString::fromLatin1(part)), nullptr) << part;
            // The area's "item" property is the thing it has loaded. Null here also catches a part
            // that is not in the table above.
            if (!wanted)
                EXPECT_EQ(pArea->property("item").value<QObject*>(), nullptr);
        }
        if (c.placeholder)
            expectPicture(item("huntingTaskPlaceholder"), QString::fromLatin1(c.placeholder));
        // The hunted race is drawn large and unsmoothed.
        if (QQuickItem* pRace = item("huntedRace")) {
            // The size is fixed at 128, whichever race is hunted.
            EXPECT_EQ(pRace->width(), 128);
            EXPECT_FALSE(pRace->smooth());
        }
        delete std::exchange(m_pView, nullptr);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// The reward can be rerolled below five stars only; a slot unlockable only
// in the store offers no temporary unlock; the big amount of a race not yet
// unlocked for it cannot be chosen.
TEST_F(HuntingTaskView, RerollingUnlockingAndTheBigAmountFollowTheirRules)
{
    // States are written straight into the storage that the slot controllers read, without a
    // message. This gives ratings and unlock options that the prepared messages need not contain.
    auto& storage = *m_pSession->preyHuntingTaskStorage;
    prey::TPreyHuntingTaskRaceInfo wolf;
    wolf.raceId = 27;
    wolf.name = QStringLiteral("Grey Wolf");
    // The two values on either side of the limit: four stars can still be improved, five cannot.
    for (const auto& [rating, rerollable] : {std::pair{4, true}, std::pair{5, false}}) {
        SCOPED_TRACE(rating);
        storage.setRunningOrFinished(1, wolf, false, 10, 2, static_cast<std::uint8_t>(rating), false);
        show(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown("rewardRerollButton"); }, 5000));
        // show() sets 5 wildcards and a reroll price of 5, so money is no obstacle in either row
        // and the rating alone decides.
        EXPECT_EQ(enabled("rewardRerollButton"), rerollable);
        delete std::exchange(m_pView, nullptr);
    }

    for (const auto& [option, temporarily] :
         {std::pair{prey::EPreyUnlockOption::PremiumOrStore, true}, std::pair{prey::EPreyUnlockOption::Store, false}}) {
        SCOPED_TRACE(static_cast<int>(option));
        storage.setLocked(2, option);
        show(2);
        // The slot's lower area is in place once the permanent unlock exists. Only then does a
        // missing temporary unlock mean that it is not offered, rather than not built yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("unlockPermanentlyButton") != nullptr; }, 5000));
        EXPECT_TRUE(shown("unlockPermanentlyButton"));
        EXPECT_EQ(shown("unlockTemporarilyButton"), temporarily);
        delete std::exchange(m_pView, nullptr);
    }

    // The flag belongs to the race and not to the slot, so the same wolf is offered twice, once
    // with the big amount unlocked and once without. The small amount stays selectable both times.
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked);
        wolf.bigAmountUnlocked = unlocked;
        storage.setSelection(0, {wolf}, true);
        show(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return item("bigHuntAmountRadio") != nullptr; }, 5000));
        EXPECT_EQ(item("bigHuntAmountRadio")->property("radioEnabled").toBool(), unlocked);
        EXPECT_TRUE(item("smallHuntAmountRadio")->property("radioEnabled").toBool());
        delete std::exchange(m_pView, nullptr);
    }
}

TEST_F(HuntingTaskView, ARunningTaskShowsItsProgressRewardAndHoverText)
{
    show(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown("huntProgressBar"); }, 5000));
    // Kills so far and kills needed, as the world entry reports them for slot 1.
    EXPECT_EQ(item("huntProgressBar")->property("label").toString(), QStringLiteral("40 / 200"));
    // Stars are counted from 0. A rating of two lights numbers 0 and 1, so number 2 is the first
    // dark one.
    EXPECT_EQ(item("rewardStar_1")->property("active").toBool(), true);
    EXPECT_EQ(item("rewardStar_2")->property("active").toBool(), false);
    // Stars and bars are the client's own pictures, and they load.
    for (const auto& [name, picture] : std::vector<std::pair<QString, QString>>{{"rewardStar_0", "icon-star-active"},
                                                                                {"rewardStar_1", "icon-star-active"},
                                                                                {"rewardStar_2", "icon-star-inactive"},
                                                                                {"rewardStar_4", "icon-star-inactive"}})
        expectPicture(item(qPrintable(name)), picture);
    expectPicture(findItem(item("huntProgressBar"), QStringLiteral("progressFillImage")), "progressbar-orange-large");
    EXPECT_EQ(helper("ratingText").toString(),
              qtTrId("prey_filled_star").repeated(2) + qtTrId("prey_empty_star").repeated(3));

    // The reward reroll needs its price in wildcards.
    m_pView->setProperty("preyWildcards", 4);
    // One wildcard below the price of 5 disables the button and marks the price; going back to 5
    // enables it again without a new view.
    EXPECT_FALSE(enabled("rewardRerollButton"));
    EXPECT_TRUE(item("rewardRerollPrice")->property("tooLow").toBool());
    m_pView->setProperty("preyWildcards", 5);
    EXPECT_TRUE(enabled("rewardRerollButton"));

    // The signal is declared in QML and has no C++ member function, so it can only be named
    // through the string-based SIGNAL macro.
    QSignalSpy texts(m_pView, SIGNAL(hoverTextChanged(QString)));
    QQuickItem* pRace = item("huntedRace");
    // The mouse is moved in window coordinates, so the item's middle has to be translated out of
    // its own coordinate system first.
    const QPointF centre = pRace->mapToScene(QPointF(pRace->width() / 2, pRace->height() / 2));
    QTest::mouseMove(m_pView->window(), centre.toPoint());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000));
    const QString text = texts.last().at(0).toString();
    // Only the beginning is compared, because more text may follow the slot's own. The check after
    // it makes sure that the prey bonus is not part of that.
    EXPECT_TRUE(text.startsWith(helper("hoverTextRunningSlot").toString())) << text.toStdString();
    // Two stars earn no prey bonus.
    EXPECT_FALSE(text.contains(qtTrId("preyhuntingtask_bonus_text")));
}

// The reward box is one hover area: the stars and the tokens tell the slot's
// text as the hunted race does, for a running and for a locked slot.
TEST_F(HuntingTaskView, TheRewardBoxsStarsAndTokensTellTheSlotsText)
{
    struct TCase
    {
        const char* name;
        const std::string* message;
        int slot;
        // The part the pointer goes to. It differs from the hunted race, which the previous test
        // already covers.
        const char* hovered;
    };
    // Spelling out TCase gives the braced list its element type; bare braces would leave the loop
    // nothing to deduce it from.
    for (const TCase& c :
         {TCase{"running star", nullptr, 1, "rewardStar_2"}, TCase{"running tokens", nullptr, 1, "rewardTokens"},
          TCase{"locked star", &prey::test::preyTaskLocked, 2, "rewardStar_0"}}) {
        SCOPED_TRACE(c.name);
        showAfter(c.message, c.slot);
        // Filled by the wait's lambda, so after the wait it holds the item that was found visible,
        // ready for the mapping below.
        QQuickItem* pHovered = nullptr;
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return (pHovered = item(c.hovered)) != nullptr && pHovered->isVisible(); }, 5000));
        QSignalSpy texts(m_pView, SIGNAL(hoverTextChanged(QString)));
        // Starts in the corner, so the next move really enters the item. A pointer already resting
        // there from an earlier row would cause no new hover.
        QTest::mouseMove(m_pView->window(), QPoint(0, 0));
        const QPointF centre = pHovered->mapToScene(QPointF(pHovered->width() / 2, pHovered->height() / 2));
        QTest::mouseMove(m_pView->window(), centre.toPoint());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000));
        const QString text = texts.last().at(0).toString();
        // Only the locked row has a message, so its presence decides which text is expected.
        const QString expected =
            c.message ? qtTrId("preyhuntingtask_hover_locked_slot") : helper("hoverTextRunningSlot").toString();
        EXPECT_TRUE(text.startsWith(expected)) << text.toStdString();
        // The pointer leaves before the view is deleted, so the next row does not start with it
        // over the same place.
        QTest::mouseMove(m_pView->window(), QPoint(0, 0));
        delete std::exchange(m_pView, nullptr);
    }
}

TEST_F(HuntingTaskView, WithoutAControllerTheSlotReadsExhaustedWithAFreeReroll)
{
    // Shows the view with a null controller, which its bindings have to survive without a QML
    // warning.
    show(-1);
    EXPECT_EQ(caption(), qtTrId("preyhuntingtask_exhausted_caption"));
    // The free reroll is only the view's default. The button below stays disabled all the same,
    // since there is no slot to reroll for.
    EXPECT_TRUE(helper("freeListRerollAvailable").toBool());
    // enabled() would also answer false for a button that does not exist, so its presence is
    // established first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("listRerollButton") != nullptr; }, 5000));
    EXPECT_FALSE(enabled("listRerollButton"));
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test

#include "preyui/preyrenderinfo.h"

namespace orvan::gamewindow::test {
namespace {

// One prey slot's view over the active slot of the stand-in: what it says
// when the pointer is over a disabled button or an option box.
class SinglePreyViewHover : public TGraphicsDialogTest
{
protected:
    void SetUp() override
    {
        TGraphicsDialogTest::SetUp();
        m_pSession->deliverWorldEntry();
        // Wraps the very data object the storage writes to. Tests can therefore change the slot
        // through the storage and see the result in the view.
        m_pInfo =
            std::make_unique<TPreyRenderInfo>(m_pSession->preyStorage->getPreyDataList().at(0), m_pSession->pClock);
        QQmlComponent component(m_pEngine.get(), QUrl(QStringLiteral("qrc:/qmlcomponents/SinglePreyView.qml")));
        m_pView.reset(qobject_cast<QQuickItem*>(component.beginCreate(m_pEngine->rootContext())));
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use the
        // view without checking it again.
        ASSERT_TRUE(m_pView) << component.errorString().toStdString();
        m_pView->setProperty("preyViewModel", QVariant::fromValue<QObject*>(m_pInfo.get()));
        m_pView->setParentItem(root());
        component.completeCreate();
        m_pView->setProperty("allowHoverMouse", true);
        // Two different prices, so that a hover text quoting the wrong one is noticed.
        m_pView->setProperty("bonusRerollPrice", QStringLiteral("5"));
        m_pView->setProperty("choosePreyPrice", QStringLiteral("9"));
        takeQmlWarnings();
    }
    void TearDown() override
    {
        // The view reads from the render info and was created by the engine, so it has to go
        // before both. Left to the destructors, it would outlive the base class's TearDown().
        m_pView.reset();
        m_pInfo.reset();
        TGraphicsDialogTest::TearDown();
    }
    // A state change lays the view out anew over its next frames; a button
    // that moves under a resting pointer keeps its hover. Two frames let
    // the buttons stand still before the pointer goes to one.
    void settleLayout()
    {
        for (int frame = 0; frame < 2; ++frame) {
            // A new spy for each frame makes the wait end on a frame drawn after this point, not
            // on an earlier one.
            QSignalSpy swapped(m_pWindow.get(), &QQuickWindow::frameSwapped);
            // An idle window need not draw anything, so without this request the wait could run
            // out.
            m_pWindow->update();
            ASSERT_TRUE(swapped.wait());
        }
    }
    // The hover text with the pointer over the middle of that item.
    QString hoverOver(const char* name)
    {
        QQuickItem* pItem = findItem(m_pView.get(), QString::fromLatin1(name));
        // ASSERT macros work only in functions that return void. Here a missing item is reported
        // with EXPECT and the function then returns an empty text.
        EXPECT_TRUE(pItem) << name;
        if (!pItem)
            return {};
        QTest::qWaitFor([pItem] { return pItem->isVisible() && pItem->width() > 0; }, 2000);
        // The wait below ends at the first text that differs from this one. If hovering leaves the
        // text unchanged, it runs its full 5 seconds and the old text is returned.
        const QString before = m_pView->property("hoverText").toString();
        const QPoint centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint();
        QTest::mouseMove(m_pWindow.get(), centre);
        QString text;
        QTest::qWaitFor([&] { return (text = m_pView->property("hoverText").toString()) != before; }, 5000);
        return text;
    }

    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
    std::unique_ptr<TPreyRenderInfo> m_pInfo;
    std::unique_ptr<QQuickItem> m_pView;
};

TEST_F(SinglePreyViewHover, TheBonusStarsAndTheBarsAreTheClientsPictures)
{
    const int grade = m_pInfo->property("bonusGrade").toInt();
    // The two limits guarantee at least one lit and one dark star. They also keep grade - 1 and
    // grade within the numbers 0 to 9 used in the names below.
    ASSERT_GT(grade, 0);
    ASSERT_LT(grade, 10);
    // Checks both ends and the border between lit and dark. With a grade of 4, stars 0 and 3 are
    // active while 4 and 9 are not.
    for (int index : {0, grade - 1, grade, 9})
        expectPicture(findItem(m_pView.get(), QStringLiteral("bonusStar_%1").arg(index)),
                      index < grade ? "icon-star-active" : "icon-star-inactive");
    // The fill picture has the same name in every progress bar, so it is looked up inside the
    // time-left bar.
    expectPicture(findItem(findItem(m_pView.get(), QStringLiteral("timeLeftBar")), QStringLiteral("progressFillImage")),
                  "progressbar-orange-large");
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SinglePreyViewHover, AFreeListRerollStaysOpenWhateverThePrice)
{
    // Whether the slot's free list reroll is due, whether the page finds the
    // gold too little, and what the list-reroll button and its price show.
    struct TCase
    {
        const char* name;
        // 0 makes the free reroll due at once; 3600 puts it an hour away, so the gold price
        // applies.
        std::int64_t secondsToFreeReroll;
        bool tooExpensive;
        bool enabled;
        const char* discount;
    };
    const TCase cases[] = {
        {"free, gold too little", 0, true, true, "0"},
        {"free, gold enough", 0, false, true, "0"},
        {"paid, gold too little", 3600, true, false, ""},
        {"paid, gold enough", 3600, false, true, ""},
    };
    const prey::TPreyId slot = m_pSession->preyStorage->getPreyDataList().at(0)->getSlot();
    // Both items are looked up once and used for all rows, because the same view stays in place
    // while its slot and its price flag change.
    const QQuickItem* pButton = findItem(m_pView.get(), QStringLiteral("listRerollButton"));
    const QQuickItem* pPrice = findItem(m_pView.get(), QStringLiteral("listRerollPrice"));
    ASSERT_TRUE(pButton && pPrice);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_pSession->preyStorage->setTimeUntilFreeListReroll(slot, c.secondsToFreeReroll);
        m_pView->setProperty("listRerollTooExpensive", c.tooExpensive);
        EXPECT_EQ(pButton->property("enabled").toBool(), c.enabled);
        EXPECT_EQ(pPrice->property("discountText").toString(), QString::fromLatin1(c.discount));
        // The price is marked exactly when the button is disabled. In the first row the gold is
        // too little, yet nothing is marked, because a free reroll does not need it.
        EXPECT_EQ(pPrice->property("tooLow").toBool(), !c.enabled);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// A box is ticked exactly for its extension and a click asks for the change
// (ticking asks for the box's kind, unticking for none) without ticking by
// itself; an inactive slot's list reroll shows the reactivating picture.
TEST_F(SinglePreyViewHover, TheOptionBoxesAskForAChangeAndAnInactiveSlotReactivates)
{
    std::vector<prey::EPreyAutomaticExtendType> asked;
    QObject::connect(m_pInfo.get(), &TPreyRenderInfo::requestChangeAutoExtendType,
                     [&asked](prey::TPreyId, prey::EPreyAutomaticExtendType type) { asked.push_back(type); });
    const prey::TPreyId slot = m_pSession->preyStorage->getPreyDataList().at(0)->getSlot();
    using prey::EPreyAutomaticExtendType;
    // Plays the server's report, the one thing that ticks a box. It is done before the clicks so
    // that one box starts ticked and the other not.
    m_pSession->preyStorage->setAutomaticExtendType(slot, EPreyAutomaticExtendType::AutomaticBonusReroll);
    QQuickItem* pAuto = findItem(m_pView.get(), QStringLiteral("autoRerollBox"));
    QQuickItem* pLock = findItem(m_pView.get(), QStringLiteral("lockPreyBox"));
    ASSERT_TRUE(pAuto && pLock);
    EXPECT_TRUE(pAuto->property("ticked").toBool());
    EXPECT_FALSE(pLock->property("ticked").toBool());
    // The first click is on the ticked box and asks for NotExtending, the second on the unticked
    // one and asks for LockPrey. Nothing answers these requests, so the slot keeps its automatic
    // reroll and the box its tick.
    clickItem(findItem(m_pView.get(), QStringLiteral("autoRerollBoxTick")));
    clickItem(findItem(m_pView.get(), QStringLiteral("lockPreyBoxTick")));
    EXPECT_EQ(asked, (std::vector<EPreyAutomaticExtendType>{EPreyAutomaticExtendType::NotExtending,
                                                            EPreyAutomaticExtendType::LockPrey}));
    EXPECT_TRUE(pAuto->property("ticked").toBool()) << "the box waits for the server";

    EXPECT_EQ(findItem(m_pView.get(), QStringLiteral("listRerollButton"))->property("image").toString(),
              QStringLiteral("qrc:/images/prey-list-reroll.png"));
    // The same button stays in place and only its picture changes, since a reroll on an inactive
    // slot is what brings it back.
    m_pSession->preyStorage->setInactive(slot);
    EXPECT_EQ(findItem(m_pView.get(), QStringLiteral("listRerollButton"))->property("image").toString(),
              QStringLiteral("qrc:/images/prey-list-reroll-reactivate.png"));
}

// A locked prey slot offers the permanent unlock for both unlock options and
// the temporary one only where premium can unlock it.
TEST_F(SinglePreyViewHover, OnlyASlotPremiumCanUnlockOffersTheTemporaryUnlock)
{
    const prey::TPreyId slot = m_pSession->preyStorage->getPreyDataList().at(0)->getSlot();
    // Absent and hidden count as the same here: in both cases the player is not offered the
    // button.
    const auto visible = [this](const char* name) {
        QQuickItem* pItem = findItem(m_pView.get(), QString::fromLatin1(name));
        return pItem != nullptr && pItem->isVisible();
    };
    using prey::EPreyUnlockOption;
    const struct
    {
        EPreyUnlockOption option;
        bool permanently;
        bool temporarily;
    } options[] = {{EPreyUnlockOption::PremiumOrStore, true, true}, {EPreyUnlockOption::Store, true, false}};
    // Both rows use the same view, so the second one also shows that the temporary unlock
    // disappears again when the option changes.
    for (const auto& row : options) {
        SCOPED_TRACE(static_cast<int>(row.option));
        m_pSession->preyStorage->setLocked(slot, row.option);
        // The render info is waited for first, as the buttons follow from it. Once the permanent
        // unlock is right, the temporary one is read without a further wait.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pInfo->property("isLocked").toBool(); }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return visible("unlockPermanentlyButton") == row.permanently; }));
        EXPECT_EQ(visible("unlockTemporarilyButton"), row.temporarily);
    }
    EXPECT_TRUE(noQmlWarnings());
}

// Hover rows of disabled buttons: a list reroll the gold cannot pay and a
// confirm with nothing chosen.
TEST_F(SinglePreyViewHover, ATooDearListRerollAndANoChoiceConfirmSayWhy)
{
    const prey::TPreyId slot = m_pSession->preyStorage->getPreyDataList().at(0)->getSlot();
    // With a free reroll due, the button would stay enabled whatever the gold, and there would be
    // no refusal to explain. An hour's wait rules that out.
    m_pSession->preyStorage->setTimeUntilFreeListReroll(slot, 3600);
    m_pView->setProperty("listRerollTooExpensive", true);
    EXPECT_EQ(hoverOver("listRerollButton"), qtTrId("prey_hover_list_reroll_reactivate_too_expensive"));

    // A single monster is offered and not chosen. This grid does not select its first entry by
    // itself, so confirm is disabled and has a reason to tell.
    m_pSession->preyStorage->setGridSelection(slot, {{QStringLiteral("Loop Rat"), nullptr}});
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return findItem(m_pView.get(), QStringLiteral("confirmButton"))->isVisible(); }));
    // The change of state moves the buttons. A pointer sent before they stand still could end up
    // beside the confirm button.
    settleLayout();
    EXPECT_EQ(hoverOver("confirmButton"), qtTrId("prey_hover_confirm_disabled"));

    EXPECT_TRUE(noQmlWarnings());
}

// Each unlock button of a locked slot says which unlock it offers.
TEST_F(SinglePreyViewHover, EachUnlockButtonSaysWhichUnlockItOffers)
{
    const prey::TPreyId slot = m_pSession->preyStorage->getPreyDataList().at(0)->getSlot();
    // This option is needed because it is the one that offers both buttons at once.
    m_pSession->preyStorage->setLocked(slot, prey::EPreyUnlockOption::PremiumOrStore);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pInfo->property("isLocked").toBool(); }));
    settleLayout();
    EXPECT_EQ(hoverOver("unlockPermanentlyButton"), qtTrId("prey_hover_unlock_permanently"));
    // The pointer comes straight from the other button. hoverOver() waits for the text to change,
    // so the first button's text is not returned again.
    EXPECT_EQ(hoverOver("unlockTemporarilyButton"), qtTrId("prey_hover_unlock_temporarily"));
    EXPECT_TRUE(noQmlWarnings());
}

TEST_F(SinglePreyViewHover, DisabledButtonsAndOptionBoxesSayWhy)
{
    // The texts below belong to an active slot, so the test stops here if the session starts with
    // another state.
    ASSERT_TRUE(m_pInfo->property("isActive").toBool());
    // The argument is a colour that is filled into the translated text; the expected strings have
    // to contain the same one as the view.
    const QString getMore = qtTrId("prey_hover_bonus_reroll_get_more_in_store").arg(QStringLiteral("#4f8fe0"));
    m_pView->setProperty("choosePreyTooExpensive", true);
    m_pView->setProperty("bonusRerollTooExpensive", true);
    // The hint on getting more comes first and the reason for the refusal after the line break,
    // with the name of the currency filled in.
    EXPECT_EQ(hoverOver("choosePreyButton"), getMore + QStringLiteral("<br>") +
                                                 qtTrId("prey_hover_choose_prey_reactivate_too_expensive")
                                                     .arg(qtTrId("currency_view_preywildcard_tooltip")));
    // Same hint, but a shorter reason that takes no arguments.
    EXPECT_EQ(hoverOver("bonusRerollButton"),
              getMore + QStringLiteral("<br>") + qtTrId("prey_hover_bonus_reroll_shorter"));
    // The warning's four arguments are the colour, the price, the name of the option and the
    // currency. The 5 is the bonus reroll price from SetUp(), since the option keeps rerolling the
    // bonus.
    EXPECT_EQ(hoverOver("autoRerollBox"),
              qtTrId("prey_hover_auto_reroll") + QStringLiteral("<br><br>") +
                  qtTrId("prey_hover_currency_spend_warning")
                      .arg(QStringLiteral("#d33c3c"), QStringLiteral("5"), qtTrId("prey_auto_reroll"),
                           qtTrId("currency_view_preywildcard_tooltip")));
    // The lock costs the prey choice's price, not the bonus reroll's.
    EXPECT_EQ(hoverOver("lockPreyBox"),
              qtTrId("prey_hover_lock_prey") + QStringLiteral("<br><br>") +
                  qtTrId("prey_hover_currency_spend_warning")
                      .arg(QStringLiteral("#d33c3c"), QStringLiteral("9"), qtTrId("prey_lock_prey"),
                           qtTrId("currency_view_preywildcard_tooltip")));
    // The label beside the box has to agree with its hover text, so it shows 9 as well.
    EXPECT_EQ(findItem(m_pView.get(), QStringLiteral("lockPreyBoxPrice"))->property("text").toString(),
              QStringLiteral("9"));
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
