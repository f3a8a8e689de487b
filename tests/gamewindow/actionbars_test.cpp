// The action-bar places on their real containers: the fixed numbering, which
// bars a manager builds from the client options and in which order, the
// toggle actions, the lock button and the game session handed to new bars.
#include "dialogtestfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamewindow/actionbarcontroller.h"
#include "gamewindow/actionbarmanager.h"
#include "input/dialoggameactions.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "support/nullgamesession.h"

#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using namespace orvan::config;

TEST(ActionBarNumbering, OptionsAndTablesGiveTheFixedBarIds)
{
    // Ids run in threes by position: bottom 1 to 3, left 4 to 6, right 7 to 9. The second left bar
    // is 1 * 3 + 2 = 5 and the third right bar 2 * 3 + 3 = 9.
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowLeft2), 5);
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowBottom1), 1);
    EXPECT_EQ(TActionBarManager::actionBarIdForClientOption(actionBarShowRight3), 9);
    // The exception is caught by hand because its text is checked as well as its type. A call that
    // returns normally is reported by the ADD_FAILURE.
    try {
        TActionBarManager::actionBarIdForClientOption(actionBarsShowBottom);
        ADD_FAILURE() << "a show-all option names no bar";
    } catch (const std::invalid_argument& error) {
        // The comparison is exact, so any change to the message's wording has to be made here too.
        EXPECT_STREQ(error.what(), "ClientOption is not manged by any TActionBarManager");
    }
    // Bar 7 is the first right bar, so it belongs to position 2 and not to the left place at
    // position 1.
    EXPECT_FALSE(TActionBarManager::containsActionBarId(TActionBarManager::actionBarsOfPosition(1), 7));
    EXPECT_TRUE(TActionBarManager::containsActionBarId(TActionBarManager::actionBarsOfPosition(2), 7));
}

// Three managers share one set of options, as in the game window. The index into both vectors is
// the position: 0 bottom, 1 left, 2 right.
class ActionBars : public TDialogTest
{
protected:
    static void SetUpTestSuite()
    {
        // The containers are loaded from qrc paths, so the resource file must be registered before
        // the first SetUp creates one. Once for the whole suite is enough.
        ASSERT_TRUE(QResource::registerResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(QStringLiteral(ORVAN_GRAPHICS_RESOURCES_FILE)); }

    void SetUp() override
    {
        // The base fixture comes first, because the engine and the root item used below are its
        // own.
        TDialogTest::SetUp();
        m_pOptions = std::make_shared<TClientOptions>();
        // Every bar hidden to start with; each test shows what it needs.
        for (int option = actionBarBottomLocked; option <= actionBarsShowRight; ++option)
            m_pOptions->setBoolOption(static_cast<EClientOption>(option), false);
        // The announcement of the changes above is waited for before any manager exists, so none
        // of them receives a late one left over from the setup.
        settle();
        // The files are indexed by position; the left and right places share the vertical
        // container.
        const std::array<const char*, 3> files{"qrc:/qml/HorizontalActionBarContainer.qml",
                                               "qrc:/qml/VerticalActionBarContainer.qml",
                                               "qrc:/qml/VerticalActionBarContainer.qml"};
        for (quint32 position = 0; position < 3; ++position) {
            QQuickItem* pContainer = qmlcomponents::createQuickItemFromUrl(QUrl(QString::fromLatin1(files[position])),
                                                                           m_pEngine.get(), root(), nullptr);
            // Each place gets the room the game window would give it.
            if (position == 0)
                pContainer->setWidth(600);
            else
                pContainer->setHeight(400);
            m_Containers.push_back(pContainer);
            // The manager gets the container as a plain pointer, so the container must stay alive
            // for as long as the manager does.
            m_Managers.push_back(std::make_shared<TActionBarManager>(pContainer, m_pEngine.get(), root(), m_pOptions,
                                                                     nullptr, nullptr, nullptr, nullptr, position));
        }
    }
    void TearDown() override
    {
        // A manager empties and hides its container when it goes, so the managers must be
        // destroyed while the containers still exist. The base's engine and root item go last.
        m_Managers.clear();
        for (QQuickItem* pContainer : m_Containers)
            delete pContainer;
        m_pOptions.reset();
        TDialogTest::TearDown();
    }

    // The options announce their changes on the next event-loop turn.
    void settle()
    {
        // The spy has to exist before the options are touched, or the announcement could not be
        // counted.
        QSignalSpy changed(m_pOptions.get(), &TClientOptions::actionBarsOptionsChanged);
        // Two flips leave the lock option as it was, for example false, true, false, yet make sure
        // there is a change to announce. Without them a call that sets values already held could
        // wait in vain.
        m_pOptions->setBoolOption(actionBarBottomLocked, !m_pOptions->getBoolOption(actionBarBottomLocked));
        m_pOptions->setBoolOption(actionBarBottomLocked, !m_pOptions->getBoolOption(actionBarBottomLocked));
        // A failed ASSERT leaves only this helper, not the test that called it; the test is still
        // marked as failed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !changed.isEmpty(); }));
    }
    void set(std::initializer_list<std::pair<EClientOption, bool>> values)
    {
        for (const auto& [option, value] : values)
            m_pOptions->setBoolOption(option, value);
        // All values are written before the event loop gets to run, so the managers find the whole
        // set in place when the change is announced.
        settle();
    }
    // The ids come in the order in which the manager holds its bars, which can differ from the
    // order on screen.
    std::vector<TActionBarID> barIds(quint32 position) const
    {
        std::vector<TActionBarID> ids;
        for (const auto& pBar : m_Managers[position]->actionBars())
            ids.push_back(pBar->actionBarId());
        return ids;
    }

    std::shared_ptr<TClientOptions> m_pOptions;
    std::vector<QQuickItem*> m_Containers;
    std::vector<std::shared_ptr<TActionBarManager>> m_Managers;
};

TEST_F(ActionBars, AnInvalidPositionIsRefused)
{
    // Positions run from 0 to 2, so 3 is the first value out of range.
    EXPECT_THROW(
        TActionBarManager(m_Containers[0], m_pEngine.get(), root(), m_pOptions, nullptr, nullptr, nullptr, nullptr, 3),
        std::invalid_argument);
}

TEST_F(ActionBars, ThePlaceSwitchGatesItsBarsWhichAppearInAscendingOrder)
{
    set({{actionBarShowLeft1, true}, {actionBarShowLeft3, true}});
    // Two bars are switched on, but the place's own switch is still off, so nothing is built and
    // the container stays hidden.
    EXPECT_TRUE(barIds(1).empty());
    EXPECT_FALSE(m_Containers[1]->isVisible());

    QSignalSpy count(m_Managers[1].get(), &TActionBarManager::numberOfActionBarsChanged);
    set({{actionBarsShowLeft, true}});
    // The second left bar was never switched on, so id 5 is left out between 4 and 6.
    EXPECT_EQ(barIds(1), (std::vector<TActionBarID>{4, 6}));
    // The signal comes once for each bar added, not once for the rebuild.
    EXPECT_EQ(count.count(), 2);
    EXPECT_EQ(m_Managers[1]->property("actionBarCount").toUInt(), 2u);
    EXPECT_TRUE(m_Containers[1]->isVisible());
    EXPECT_TRUE(barIds(0).empty());
    EXPECT_TRUE(barIds(2).empty());
    EXPECT_TRUE(takeQmlWarnings().isEmpty()) << takeQmlWarnings().join('\n').toStdString();
}

TEST_F(ActionBars, ABarShownLaterIsAppendedWhileTheLayoutFollowsTheIds)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom3, true}});
    set({{actionBarShowBottom2, true}});
    // Bar 3 existed already and stays first in the list; bar 2 is added behind it. The indexes 0
    // and 1 below follow this order.
    ASSERT_EQ(barIds(0), (std::vector<TActionBarID>{3, 2}));
    QQuickItem* pBar3 = m_Managers[0]->actionBars()[0]->quickItem();
    QQuickItem* pBar2 = m_Managers[0]->actionBars()[1]->quickItem();
    // The layout is settled on a later event-loop turn, hence the wait. A larger y is further
    // down, so bar 3 must end up below bar 2.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pBar3->y() > pBar2->y(); }));
}

TEST_F(ActionBars, RebuildsEmitOncePerBarAddedOrRemoved)
{
    set({{actionBarsShowRight, true}, {actionBarShowRight1, true}, {actionBarShowRight2, true}});
    QSignalSpy count(m_Managers[2].get(), &TActionBarManager::numberOfActionBarsChanged);
    // A rebuild with unchanged options must keep the bars it has and emit nothing.
    m_Managers[2]->onActionBarsOptionsChanged();
    EXPECT_EQ(count.count(), 0);
    set({{actionBarsShowRight, false}});
    // Switching off the place alone removes both bars, one signal each, although their own options
    // stay on.
    EXPECT_EQ(count.count(), 2);
    EXPECT_TRUE(barIds(2).empty());
    EXPECT_FALSE(m_Containers[2]->isVisible());
}

TEST_F(ActionBars, ToggleActionsReachOnlyTheOwningManager)
{
    const auto toggleBar5 = std::make_shared<input::TGameActionToggleActionBar>(5);
    // Every manager is offered the action. If two acted on it, the second toggle would undo the
    // first, and the option would be false again.
    for (const auto& pManager : m_Managers)
        pManager->handleGameAction(toggleBar5);
    // The option's value changes within the call; only its announcement comes later, so no
    // settling is needed before the check.
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarShowLeft2));
    for (EClientOption option : {actionBarShowBottom2, actionBarShowRight2, actionBarShowLeft1})
        EXPECT_FALSE(m_pOptions->getBoolOption(option)) << option;

    // The number here is a position, not a bar id: 2 is the right place.
    const auto toggleRight = std::make_shared<input::TGameActionToggleActionBars>(2);
    for (const auto& pManager : m_Managers)
        pManager->handleGameAction(toggleRight);
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarsShowRight));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarsShowLeft));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarsShowBottom));

    settle();
    set({{actionBarsShowLeft, true}});
    // Bar 5 was switched on by the toggle action above, and the place's switch is all it still
    // lacked.
    EXPECT_EQ(barIds(1), (std::vector<TActionBarID>{5}));
}

TEST_F(ActionBars, TheLockButtonTogglesThePlacesLockOption)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom1, true}});
    // The spy is created after set, whose settling flips this very lock option twice and could be
    // counted by mistake.
    QSignalSpy locked(m_Managers[0].get(), &TActionBarManager::lockedChanged);
    QQuickItem* pLock = findItem(m_Containers[0], QStringLiteral("actionBarLockButton"));
    ASSERT_NE(pLock, nullptr);
    clickItem(pLock);
    EXPECT_TRUE(m_pOptions->getBoolOption(actionBarBottomLocked));
    EXPECT_FALSE(m_pOptions->getBoolOption(actionBarLeftLocked));
    // The option changes with the click, but the manager hears of it only with the later
    // announcement. The manager, its bar and the button are therefore checked after the wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !locked.isEmpty(); }));
    EXPECT_TRUE(m_Managers[0]->isLocked());
    EXPECT_TRUE(m_Managers[0]->actionBars()[0]->isLocked());
    EXPECT_TRUE(pLock->property("locked").toBool());
}

TEST_F(ActionBars, NewBarsTakeTheRunningSessionAndTheSavingFlag)
{
    const auto pSession = std::make_shared<testsupport::TNullGameSession>();
    // No bar exists yet, so the manager has to remember the session and the flag and pass them on
    // when it builds one.
    m_Managers[1]->setGameSession(pSession);
    m_Managers[1]->setFirstVisibleButtonIdCanBeSaved(false);
    set({{actionBarsShowLeft, true}, {actionBarShowLeft1, true}});
    ASSERT_EQ(barIds(1).size(), 1u);
    EXPECT_EQ(m_Managers[1]->actionBars()[0]->gameSession(), pSession);
    EXPECT_FALSE(m_Managers[1]->actionBars()[0]->firstVisibleButtonIdCanBeSaved());

    // Clearing the session must reach the bar that is already there as well as the one built
    // afterwards, which stands at index 1.
    m_Managers[1]->setGameSession(nullptr);
    EXPECT_EQ(m_Managers[1]->actionBars()[0]->gameSession(), nullptr);
    set({{actionBarShowLeft2, true}});
    EXPECT_EQ(m_Managers[1]->actionBars()[1]->gameSession(), nullptr);
}

TEST_F(ActionBars, ADroppedManagerLeavesItsContainerEmpty)
{
    set({{actionBarsShowBottom, true}, {actionBarShowBottom1, true}});
    // QPointer turns null when its object is destroyed, which shows that the bar's item is really
    // deleted and not merely hidden.
    QPointer<QQuickItem> pBarItem = m_Managers[0]->actionBars()[0]->quickItem();
    m_Managers[0].reset();
    EXPECT_TRUE(pBarItem.isNull());
    // The container outlives its manager here, so its controller property must not keep pointing
    // at the destroyed object.
    EXPECT_EQ(m_Containers[0]->property("controller").value<QObject*>(), nullptr);
    EXPECT_FALSE(m_Containers[0]->isVisible());
}

} // namespace
} // namespace orvan::gamewindow::test
