// The container windows on real items: the storage controller's ramp-up,
// display queue and sidebar placement over a test session's container
// storage, and one window's properties, cursor regions, drops, filter menu,
// close request and its size saved to the next login.
#include "dialogtestfixture.h"
#include "gamesession/testsession.h"
#include "sidebarscenetest.h"

#include "analysers/itempricestorage.h"
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containerstorage.h"
#include "containerui/containercontroller.h"
#include "containerui/containerstoragecontroller.h"
#include "creatures/appearanceinstancefactory.h"
#include "game/characterconfigurationmanager.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/dialogcontrollerbase.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "input/containergameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactiontype.h"
#include "input/mouseinputmapping/builtinmousebindings.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "input/objectgameactions.h"
#include "protobuf/assets/shared.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "support/appearancetypebuilder.h"

#include "support/generatedappearances.h"
#include "support/widgetoptionssaving.h"

#include <QQmlContext>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using TRegion = TMouseCursorController::EMouseCursorRegion;

// The tests change the session's container storage and then look at the windows the controller
// made in answer. The sidebar scene, the options and the input mapper are real objects, and
// sidebars 0 and 1 are the ones the tests place windows in.
class ContainerWindows : public TSidebarSceneTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        orvan::shared::registerImageProviders(*m_pEngine);
        loadSidebarScene();
        m_pSidebars->addSidebar(TSidebarManager::RIGHT);
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(), m_pOptions);
        // The cursor controller is also reachable through a global instance, which TearDown has to
        // reset so that it does not carry over into the next test.
        TMouseCursorController::setInstance(m_pCursor);
        m_pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
        m_pController = std::make_unique<TContainerStorageController>(m_pSidebars, m_pMapper, m_pOptions,
                                                                      item("dialogPlaceholder"));
        m_pSession = newSession();
        // The session comes last, when the controller is complete. Ramp-up is still unfinished at
        // this point, so a test that wants its windows placed from the queue has to call
        // setLoginRampUpFinished(true) itself.
        m_pController->setGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The controller goes first, while the scene, the sessions and the cursor controller it
        // was working with still exist. The base class is torn down last, after everything built
        // on top of it has gone.
        m_pController.reset();
        dropSidebarScene();
        m_pSessions.clear();
        m_pSession.reset();
        // The global instance is cleared before the fixture gives up its own pointer, so both
        // references are gone when the base class tears down.
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        TDialogTest::TearDown();
    }

    // Each session is also kept in m_pSessions, so one that a test replaces lives on until
    // TearDown and does not vanish in the middle of the switch. The caller still has to store the
    // result in m_pSession, which storage() reads, and pass it to the controller.
    std::shared_ptr<orvan::test::TTestSession> newSession()
    {
        auto pSession = m_Services.makeSession();
        pSession->initialize(orvan::test::makeMetaInfo());
        m_pSessions.push_back(pSession);
        return pSession;
    }
    std::shared_ptr<container::TContainerStorage> storage() const { return m_pSession->getContainerStorage(); }
    // Stands for the server sending a container. Using an id that is already open sends that
    // container anew, and the existing window takes over the new fields. The window can be looked
    // up as soon as this returns; its place in a sidebar may come later.
    void open(container::TContainerID id, std::uint32_t slotCount = 8, bool updatable = true,
              std::shared_ptr<container::TViewFilterOptions> pFilters = nullptr)
    {
        container::TContainer::TFields fields;
        fields.m_ContainerId = id;
        fields.m_Name = QStringLiteral("bag");
        fields.m_NumberOfSlots = slotCount;
        fields.m_IsUpdatable = updatable;
        fields.m_pViewFilterOptions = std::move(pFilters);
        storage()->addContainer(std::make_shared<container::TContainer>(fields));
    }
    // Gives null when the id has no window. The controller owns the window, so the pointer must
    // not be used after the container is removed, the session is replaced or a replay starts.
    TContainerController* window(container::TContainerID id) const
    {
        const auto& windows = m_pController->containerControllers();
        const auto it = windows.find(id);
        return it == windows.end() ? nullptr : it->second.get();
    }
    std::size_t widgetsIn(TSidebarID id) const { return m_pSidebars->sidebar(id)->widgetPane()->childItems().size(); }
    // Hands the action straight to the controller, without any mouse or key input in between.
    void publish(const std::shared_ptr<input::IGameAction>& pAction) { m_pController->handleGameAction(pAction); }
    static std::shared_ptr<input::IGameAction> openIn(TSidebarID sidebar, container::TContainerID id)
    {
        return std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(sidebar, id);
    }

    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<TMouseCursorController> m_pCursor;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper;
    std::unique_ptr<TContainerStorageController> m_pController;
    orvan::test::TSessionServices m_Services;
    std::vector<std::shared_ptr<orvan::test::TTestSession>> m_pSessions;
    std::shared_ptr<orvan::test::TTestSession> m_pSession;
};

TEST_F(ContainerWindows, RampUpWindowsWaitAndLaterOnesArePlacedOnePerPass)
{
    open(0);
    ASSERT_NE(window(0), nullptr);
    // A container that arrives during ramp-up gets its window at once, but the window belongs to
    // no sidebar and is not queued for one either.
    EXPECT_EQ(window(0)->parentSidebarId(), noSidebarID);
    EXPECT_EQ(m_pController->queuedForDisplay(), 0u);

    m_pController->setLoginRampUpFinished(true);
    open(1);
    open(1); // the second report only refreshes the window
    open(2);
    // The ids 0, 1 and 2 give three windows, but only 1 and 2 are queued: 0 came before the end of
    // ramp-up, and the second report of 1 adds neither a window nor a queue entry.
    EXPECT_EQ(m_pController->containerControllers().size(), 3u);
    EXPECT_EQ(m_pController->queuedForDisplay(), 2u);
    // One window per event-loop pass: the queue is seen with one entry left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->queuedForDisplay() == 1; }));
    EXPECT_NE(window(1)->parentSidebarId(), noSidebarID);
    EXPECT_EQ(window(2)->parentSidebarId(), noSidebarID);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window(2)->parentSidebarId() != noSidebarID; }));
    // Even after the queue has run empty, the window from the ramp-up is still outside the
    // sidebars. Finishing ramp-up does not queue it afterwards.
    EXPECT_EQ(window(0)->parentSidebarId(), noSidebarID);
    EXPECT_TRUE(noQmlWarnings());
}

// The world's market prices arrive while windows are open: each window takes
// its container anew (here a marker set on the container since its last
// report shows only through that).
TEST_F(ContainerWindows, NewMarketPricesRefreshTheOpenWindows)
{
    // A copy of the fixture's services with only the price storage exchanged. The session is
    // therefore built by hand instead of through newSession(), and has to be added to m_pSessions
    // here.
    game::TGameSessionServices services = m_Services.gameSessionServices();
    auto pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(m_Services.m_pAppearancesManager);
    services.pItemPriceStorage = pPrices;
    auto pSession = std::make_shared<orvan::test::TTestSession>(services);
    pSession->initialize(orvan::test::makeMetaInfo());
    m_pSessions.push_back(pSession);
    m_pSession = pSession;
    m_pController->setGameSession(pSession);
    // The signal is emitted on pPrices further down, so the test means something only if the
    // session really uses this very storage.
    ASSERT_EQ(pSession->getCharacterConfigurationManager()->itemPriceStorage(), pPrices);

    container::TContainer::TFields fields;
    fields.m_ContainerId = 4;
    fields.m_Name = QStringLiteral("bag");
    fields.m_NumberOfSlots = 8;
    // The test keeps its own pointer to the container that the storage holds, which lets it change
    // the container later without a report through the storage.
    auto pBag = std::make_shared<container::TContainer>(fields);
    storage()->addContainer(pBag);
    ASSERT_NE(window(4), nullptr);
    ASSERT_TRUE(window(4)->tutorialMarkerIDs().isEmpty());

    pBag->setTutorialMarker(9, 0);
    // No event loop runs between the signal and the checks, so the windows have to refresh within
    // the signal itself.
    emit pPrices->marketPricesAvailable();
    ASSERT_FALSE(window(4)->tutorialMarkerIDs().isEmpty());
    EXPECT_EQ(window(4)->tutorialMarkerIDs().front(), 9);
}

TEST_F(ContainerWindows, QueuedIdsWithoutWindowAreSkipped)
{
    // With ramp-up finished both containers are queued for display. No event loop runs before the
    // removal, so id 3 is still waiting in the queue when its window goes.
    m_pController->setLoginRampUpFinished(true);
    open(3);
    open(4);
    QSignalSpy removed(m_pController.get(), &TContainerStorageController::containerRemovedFromStorage);
    storage()->removeContainer(3);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(window(3), nullptr);

    // A new session drops every window at once; its ramp-up starts anew.
    m_pSession = newSession();
    // The windows are dropped inside this call, as the next line looks without any event loop
    // pass.
    m_pController->setGameSession(m_pSession);
    EXPECT_TRUE(m_pController->containerControllers().empty());
    EXPECT_FALSE(m_pController->isLoginRampUpFinished());
    // Ids queued under the old session may still come up after their windows have gone. Each has
    // to be passed over, which leaves both sidebars empty.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->queuedForDisplay() == 0; }));
    EXPECT_EQ(widgetsIn(0) + widgetsIn(1), 0u);
    storage()->removeContainer(7); // no window: ignored
    // The count is still 1 from container 3. Neither the windows dropped with the old session nor
    // the removal of an id without a window is reported as a container removed from storage.
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(ContainerWindows, ClosedContainerForgetsItsSizeSoAReopenedOneStartsAnew)
{
    const auto pSidebarOptions = m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    open(5);
    // Gives the window a state that differs from what a newly opened one shows, so that a leftover
    // entry would be noticed after reopening.
    window(5)->setMaximizedWithInitialContentHeight(90, false);
    window(5)->saveWidgetOptions();
    ASSERT_EQ(pSidebarOptions->getOptionsForAllContainers().count(5), 1u);
    // Removing the container has to delete the entry for 5 as well. If it stayed, the next
    // container with that number, possibly quite another bag, would open with the old size.
    storage()->removeContainer(5);
    EXPECT_EQ(pSidebarOptions->getOptionsForAllContainers().count(5), 0u);
    open(5);
    EXPECT_TRUE(window(5)->isMaximized());
}

// A window's size as the player leaves it is saved under its own container
// number, by value, the other containers' entries kept; the character's
// files carry it to the next login, where that container's window opens
// with it.
TEST_F(ContainerWindows, AWindowsSizeIsSavedUnderItsContainerAndReadBackAtTheNextLogin)
{
    constexpr quint32 characterId = 7;
    constexpr container::TContainerID bag = 5;
    // An entry for container 9, which has no window in this test. It has to come through each save
    // unchanged, which shows that saving one window does not rewrite the whole table.
    const config::TWidgetOptions other{0x55, false};
    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(characterId);
    const auto pOptions = m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    pOptions->setOptionsForAllContainers({{9, other}});
    // Looks the entry up afresh on each call, so it can be polled. A missing entry reads as height
    // -1 and maximized, which satisfies neither the wait for the new height nor the wait for the
    // minimized state.
    const auto stored = [&](container::TContainerID id) {
        const auto& all = pOptions->getOptionsForAllContainers();
        const auto it = all.find(id);
        return it == all.end() ? config::TWidgetOptions{-1, true} : it->second;
    };
    m_pController->setLoginRampUpFinished(true);
    open(bag, 40);
    // The window is placed from the event loop, and the height limits are read from its item only
    // after that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window(bag) && window(bag)->parentSidebarId() != noSidebarID; }));
    QQuickItem* pItem = window(bag)->widgetQuickItem();
    const int smallest = pItem->property("minContentHeight").toInt();
    const int largest = pItem->property("maxContentHeight").toInt();
    // The two heights used below lie at two thirds and one third of this range. With limits of 60
    // and 150 they are 120 and 90; the least range allowed, 31, still keeps them 10 apart.
    ASSERT_GT(largest - smallest, 30);
    // A height between the limits, by the stored record, then a smaller one
    // by the resize strip.
    const int opened = smallest + (largest - smallest) * 2 / 3;
    const int resized = smallest + (largest - smallest) / 3;
    // The setter replaces the whole table, so the entry for 9 has to be passed again. The open
    // window follows the new record at once, without an event loop pass.
    pOptions->setOptionsForAllContainers({{9, other}, {bag, config::TWidgetOptions{opened, true}}});
    EXPECT_EQ(window(bag)->maximizedContentHeight(), opened);

    // Now the change goes the other way, from the item to the options. The saving may take some
    // passes of the event loop, hence the wait.
    testsupport::resizeWidgetContentTo(pItem, resized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stored(bag).contentHeight == resized; })) << stored(bag).contentHeight;
    EXPECT_TRUE(stored(bag).contentMaximized);
    // Minimizing changes only the flag. The stored height stays that of the maximized window, so
    // it can be restored to its former size later.
    ASSERT_TRUE(testsupport::pressWidgetHeaderButton(pItem, "minimizeButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stored(bag).contentMaximized; }));
    EXPECT_EQ(stored(bag).contentHeight, resized);
    EXPECT_EQ(stored(9), other);
    // Just the bag and container 9: resizing and minimizing the one window has left no entry under
    // another number.
    EXPECT_EQ(pOptions->getOptionsForAllContainers().size(), 2u);

    // The next login: the files read, then the server sends the bag again.
    m_pSession->getCharacterConfigurationManager()->saveConfiguration();
    m_pSession = newSession();
    m_pController->setGameSession(m_pSession);
    // The new session begins with its own configuration, so the character's files have to be read
    // before the bag is opened. The same character id leads to the files saved above.
    m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(characterId);
    const auto& read = m_pSession->getCharacterConfigurationManager()->sidebarOptions()->getOptionsForAllContainers();
    ASSERT_EQ(read.count(bag), 1u);
    EXPECT_EQ(read.at(bag), (config::TWidgetOptions{resized, false}));
    m_pController->setLoginRampUpFinished(true);
    open(bag, 40);
    ASSERT_NE(window(bag), nullptr);
    // No event loop runs between open() and these checks, so the saved size is in effect before
    // the window has a place in a sidebar.
    EXPECT_FALSE(window(bag)->isMaximized());
    EXPECT_EQ(window(bag)->maximizedContentHeight(), resized);
    EXPECT_TRUE(noQmlWarnings());
}

// A container the server sends anew starts its grid at the top; a change of
// its objects keeps the player's scroll position.
TEST_F(ContainerWindows, ANewContainerScrollsItsGridToTheTop)
{
    open(6, 40);
    QQuickItem* pGrid = findItem(window(6)->widgetQuickItem(), QStringLiteral("slotGrid"));
    ASSERT_NE(pGrid, nullptr);
    // Moves the grid away from the top by hand, so that both keeping the position and resetting it
    // can be told from the starting state.
    pGrid->setProperty("contentY", 100.0);
    storage()->createObjectInContainer(6, 0, nullptr);
    EXPECT_EQ(pGrid->property("contentY").toDouble(), 100.0) << "a change is no new container";
    // The id is the same but the container is a new one sent by the server, and this alone resets
    // the position. The grid item found above stays in use, as the window is kept.
    open(6, 40);
    EXPECT_EQ(pGrid->property("contentY").toDouble(), 0.0);
}

TEST_F(ContainerWindows, OpenInSidebarTakesTheWindowOutFirstAnd255PlacesItAutomatically)
{
    // Opened during ramp-up, so the window is in no sidebar and not queued. Each placement seen
    // below comes from the published action alone.
    open(6);
    publish(openIn(1, 6));
    EXPECT_EQ(window(6)->parentSidebarId(), 1);
    EXPECT_EQ(widgetsIn(1), 1u);
    // noSidebarID as the target leaves the choice to the controller, which picks sidebar 0 here.
    // The window has to leave sidebar 1 first, or it would be listed in both; the two widget
    // counts check this.
    publish(openIn(noSidebarID, 6));
    EXPECT_EQ(window(6)->parentSidebarId(), 0);
    EXPECT_EQ(widgetsIn(1), 0u);
    EXPECT_EQ(widgetsIn(0), 1u);

    // An id without a window gets one; the replay's start drops it again, as
    // the storage does not hold that container.
    publish(openIn(0, 9));
    ASSERT_NE(window(9), nullptr);
    // At the start of a replay the windows are compared with the storage: 9 was only ever asked
    // for by the action, while 6 was really added through open() and therefore stays.
    publish(std::make_shared<input::gameactions::TGameActionSimple>(
        input::toNumber(input::EGameActionType::SessiondumpSessionStarted)));
    EXPECT_EQ(window(9), nullptr);
    EXPECT_NE(window(6), nullptr);
}

TEST_F(ContainerWindows, PropertyChangesReachQmlOncePerPassAndTheIconAtOnce)
{
    open(0, 8);
    TContainerController* pWindow = window(0);
    // Lets the notice for the first report go by before the spies are attached, so they count only
    // what the second report causes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWindow->caption() != QString(); }));
    QSignalSpy properties(pWindow, &TContainerController::containerPropertyChanged);
    QSignalSpy icon(pWindow, &TContainerController::containerIconChanged);
    // A page shows empty slots up to the capacity.
    EXPECT_EQ(pWindow->slotModel().rowCount(), 8);

    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, 2854);
    const auto type = std::make_unique<appearances::TAppearanceType>(builder.build());
    container::TContainer::TFields fields;
    fields.m_ContainerId = 0;
    fields.m_Name = QStringLiteral("backpack");
    fields.m_NumberOfSlots = 20;
    fields.m_HasParent = true;
    fields.m_pContainerObject =
        std::make_shared<appearances::TObjectAppearanceInstance>(*type, appearances::TAnimationInfo());
    // The second report for id 0 changes the name, the slot count, the parent flag and the icon
    // object together.
    storage()->addContainer(std::make_shared<container::TContainer>(fields));
    EXPECT_EQ(icon.count(), 1);
    EXPECT_EQ(pWindow->objectID(), 2854u);
    // The icon is already announced and the new object id readable, while the other properties are
    // still waiting for the event loop. Nothing has run it since the report.
    EXPECT_EQ(properties.count(), 0);
    ASSERT_TRUE(properties.wait(5000));
    // Several properties have changed, but they share one notice.
    EXPECT_EQ(properties.count(), 1);
    EXPECT_TRUE(pWindow->levelUpButtonVisible());
    EXPECT_EQ(pWindow->numberOfContainerSlots(), 20u);
    // The model follows the new capacity and grows from 8 to 20 rows, although the container holds
    // no objects.
    EXPECT_EQ(pWindow->slotModel().rowCount(), 20);
}

TEST_F(ContainerWindows, TurningUpdatableOffLeavesTheHoveredRegionAtOnce)
{
    open(0, 8, true);
    TContainerController* pWindow = window(0);
    QQuickItem* pItem = pWindow->widgetQuickItem();
    // Raises the signal of the QML item as if the pointer had entered slot 2, so no real mouse
    // position is needed.
    QMetaObject::invokeMethod(pItem, "slotEntered", Q_ARG(int, 2));
    EXPECT_EQ(m_pCursor->topRegion(), TRegion::CONTAINER);
    EXPECT_EQ(pWindow->hoveredSlot(), 2);

    open(0, 8, false);
    // The pointer has not moved and no exit signal came, yet the hovered slot is back at -1 and
    // the region is left. Otherwise the cursor would go on showing a region that no longer fits
    // the container.
    EXPECT_EQ(pWindow->hoveredSlot(), -1);
    EXPECT_NE(m_pCursor->topRegion(), TRegion::CONTAINER);
    QMetaObject::invokeMethod(pItem, "slotEntered", Q_ARG(int, 1));
    // Entering a slot of a container that is not updatable gives the region without dropping, and
    // the exit has to leave that same region again.
    EXPECT_EQ(m_pCursor->topRegion(), TRegion::CONTAINER_NO_DROP);
    QMetaObject::invokeMethod(pItem, "slotExited", Q_ARG(int, 1));
    EXPECT_NE(m_pCursor->topRegion(), TRegion::CONTAINER_NO_DROP);
}

TEST_F(ContainerWindows, DropsTargetTheSlotOrAnySlotForTheEmptyArea)
{
    auto* pDragAndDrop = new TDragAndDropController(root(), nullptr, m_Services.m_pFactory, root());
    // The controller is made available to QML under its context property name before the window
    // opens, and the name is cleared at the end so that the engine does not refer to it any
    // longer.
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 pDragAndDrop);
    open(2, 8);
    TContainerController* pWindow = window(2);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(pWindow, &TSidebarWidgetControllerBase::publishGameAction,
                     [&](const std::shared_ptr<input::IGameAction>& pAction) { published.push_back(pAction); });

    // Begins a drag and then raises the drop signal for the slot. The source is slot 0 of
    // container 7, which differs from window 2, so the source and the target cannot be mixed up in
    // the checks.
    const auto dropAt = [&](int slot) {
        pDragAndDrop->startDrag(
            root(), std::make_shared<input::TGameActionMoveObject>(
                        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(7, 0), nullptr, 1));
        QMetaObject::invokeMethod(pWindow->widgetQuickItem(), "slotDragDropped", Q_ARG(int, slot));
    };
    dropAt(-1);
    dropAt(3);
    // Without a payload nothing goes out.
    QMetaObject::invokeMethod(pWindow->widgetQuickItem(), "slotDragDropped", Q_ARG(int, 4));
    // Three drop signals but two actions: each drop uses up its payload, so the third finds none
    // left over from the one before.
    ASSERT_EQ(published.size(), 2u);
    std::vector<qint32> targets;
    for (const auto& pAction : published) {
        const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(pAction);
        ASSERT_TRUE(pMove);
        const auto pTarget = std::dynamic_pointer_cast<input::TLocationContainerWithSlotGameActionContext>(
            pMove->getDestinationLocation());
        ASSERT_TRUE(pTarget);
        EXPECT_EQ(pTarget->containerId(), 2);
        targets.push_back(pTarget->slot());
    }
    // The empty area is reported as slot -1 and goes out as 255, which stands for any slot; slot 3
    // goes out unchanged.
    EXPECT_EQ(targets, (std::vector<qint32>{255, 3}));
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

// A drag from a slot of the window moves the object of that slot, reported
// by the page's own signal; an empty slot starts no drag.
TEST_F(ContainerWindows, ADragFromASlotMovesThatSlotsObject)
{
    auto* pDragAndDrop = new TDragAndDropController(root(), nullptr, m_Services.m_pFactory, root());
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 pDragAndDrop);
    open(3, 8);
    const auto arrows = static_cast<std::uint16_t>(
        orvan::test::TGeneratedAppearances::instance().role(QStringLiteral("table:arrows")).second);
    // Two objects of one type fill slots 0 and 1, so the drag from slot 1 has something to move
    // while slot 5 is empty.
    for (int i = 0; i < 2; ++i)
        storage()->createObjectInContainer(
            3, 0, m_Services.m_pFactory->createObject(arrows, {0, 0, 0}, appearances::TAnimationInfo{0}));
    TContainerController* pWindow = window(3);
    ASSERT_TRUE(pWindow && pWindow->widgetQuickItem());
    ASSERT_TRUE(QMetaObject::invokeMethod(pWindow->widgetQuickItem(), "slotStartDrag", Q_ARG(int, 1),
                                          Q_ARG(QObject*, nullptr)));
    // Takes the payload as a drop target would, and shows what the window put into the drag.
    const auto pMove = pDragAndDrop->takeDragData();
    ASSERT_TRUE(pMove);
    const auto pFrom =
        std::dynamic_pointer_cast<input::TLocationContainerWithSlotGameActionContext>(pMove->getSourceLocation());
    ASSERT_TRUE(pFrom);
    EXPECT_EQ(pFrom->containerId(), 3);
    EXPECT_EQ(pFrom->slot(), 1);
    EXPECT_TRUE(pMove->getObject());
    // Ends the first drag explicitly, as no real mouse release happens here. The second attempt
    // then starts from a clean state and cannot pick up the first payload.
    pDragAndDrop->onDragAndDropEventFilterFinished();

    ASSERT_TRUE(QMetaObject::invokeMethod(pWindow->widgetQuickItem(), "slotStartDrag", Q_ARG(int, 5),
                                          Q_ARG(QObject*, nullptr)));
    EXPECT_FALSE(pDragAndDrop->takeDragData()) << "an empty slot";
    m_pEngine->rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                 nullptr);
}

TEST_F(ContainerWindows, FilterMenuListsNamesByteWiseAndOthersLast)
{
    auto pFilters = std::make_shared<container::TViewFilterOptions>();
    (*pFilters)[4] = "B";
    (*pFilters)[5] = "a";
    (*pFilters)[6] = "C";
    (*pFilters)[255] = "rest";
    open(1, 8, true, pFilters);
    // Selects the filter with key 6, which is "C", so its entry has to carry the check mark
    // wherever the sorting puts it.
    storage()->setSelectedViewFilter(1, 6);
    TContainerController* pWindow = window(1);
    EXPECT_TRUE(pWindow->hasViewFilterOptions());
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    // The window shows its menu through the global context menu, so this one has to be installed
    // first. It is uninstalled before the end, because the test owns it.
    setGlobalContextMenu(pMenu);
    pWindow->onShowConfigurationMenu();
    const QList<QObject*> entries = pMenu->entries();
    QStringList texts;
    QList<bool> checked;
    for (QObject* pEntry : entries) {
        texts << pEntry->property("text").toString();
        checked << pEntry->property("checked").toBool();
    }
    // Comparing bytes puts capital letters before small ones, hence B, C, a and not a, B, C.
    // Option 255 stands last whatever its name, and shows the translated text for the others
    // instead of "rest".
    EXPECT_EQ(texts, (QStringList{qtTrId("inventory_store_inbox_filtername_all"), "B", "C", "a",
                                  qtTrId("inventory_store_inbox_filtername_others")}));
    EXPECT_EQ(checked, (QList<bool>{false, false, true, false, false}));

    // Choosing one selects it in the storage.
    QMetaObject::invokeMethod(entries.at(3), "triggered");
    EXPECT_EQ(storage()->getSelectedViewFilter(1), 5u);
    setGlobalContextMenu(nullptr);
}

// The page, level-up and search buttons of the window and a filter choice
// each ask the server for what they name.
TEST_F(ContainerWindows, ButtonsAndFilterChoicesSendTheirRequests)
{
    namespace pp = orvan::protobuf::protocol;
    auto pFilters = std::make_shared<container::TViewFilterOptions>();
    (*pFilters)[5] = "runes";
    // Eight slots per page, 20 objects in all and the first visible one at index 8. That gives
    // page 8 / 8 + 1 = 2, and 20 / 8 rounded up makes 3 pages.
    container::TContainer::TFields fields;
    fields.m_ContainerId = 2;
    fields.m_Name = QStringLiteral("depot chest");
    fields.m_NumberOfSlots = 8;
    fields.m_IsPaginated = true;
    fields.m_TotalNumberOfObjects = 20;
    fields.m_IndexOfFirstVisibleObject = 8;
    fields.m_HasParent = true;
    fields.m_pViewFilterOptions = pFilters;
    storage()->addContainer(std::make_shared<container::TContainer>(fields));
    TContainerController* pWindow = window(2);
    ASSERT_TRUE(pWindow);
    // The requests are caught at the signals of the protocol message handler, the last point
    // before they would leave for the server.
    const auto pHandler = m_pSession->getContainerProtocolMessageHandler();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> seeks;
    std::vector<std::uint32_t> ups;
    QObject::connect(pHandler.get(), &container::TContainerProtocolMessageHandler::sendSeekInContainerMessage,
                     [&](const pp::GameclientMessageSeekInContainer& message) {
                         EXPECT_EQ(message.container_id(), 2u);
                         seeks.emplace_back(message.first_object_index(), message.selected_filter_option());
                     });
    QObject::connect(pHandler.get(), &container::TContainerProtocolMessageHandler::sendUpContainerMessage,
                     [&](const pp::GameclientMessageUpContainer& message) { ups.push_back(message.container_id()); });
    QSignalSpy published(pWindow, &TSidebarWidgetControllerBase::publishGameAction);

    // The buttons reach the window through the QML item's signals.
    QQuickItem* pItem = pWindow->widgetQuickItem();
    ASSERT_TRUE(pItem);
    // Objects 9 to 16 of 20 are the second of three pages.
    ASSERT_EQ(pWindow->currentPage(), 2u);
    ASSERT_EQ(pWindow->numberOfPages(), 3u);
    auto* pFooter = pItem->findChild<QQuickItem*>(QStringLiteral("pageInformation"));
    ASSERT_TRUE(pFooter);
    // The expected text is built as the page is meant to build it: page 2 of 3, followed by a plus
    // sign when there may be more pages than are known.
    const QString footer =
        qtTrId("container_page_information").arg(2).arg(3) + (pWindow->hasPossiblyMorePages() ? "+" : "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pFooter->property("text").toString() == footer; }))
        << pFooter->property("text").toString().toStdString();
    ASSERT_TRUE(QMetaObject::invokeMethod(pItem, "nextPageClicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pItem, "previousPageClicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(pItem, "searchButtonClicked"));
    pWindow->onLevelUpClicked();
    // Next asks for 8 + 8 = 16 and previous for 8 - 8 = 0. Both start from index 8, because a
    // click only sends a request and the page moves when the server answers. No filter is selected
    // yet, which is sent as 0.
    EXPECT_EQ(seeks, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{16, 0}, {0, 0}}));
    EXPECT_EQ(ups, (std::vector<std::uint32_t>{2}));
    // Four buttons were used but only the search is published as a game action; paging and
    // level-up go through the protocol handler.
    ASSERT_EQ(published.count(), 1);
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->type(),
              input::toNumber(input::EGameActionType::RequestDepotSearch));

    // A filter chosen from the menu asks for the page shown under it.
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    pWindow->onShowConfigurationMenu();
    const QList<QObject*> entries = pMenu->entries();
    // The entry for all objects and "runes". There is no entry for the others, since the options
    // have no key 255.
    ASSERT_EQ(entries.size(), 2);
    QMetaObject::invokeMethod(entries.at(1), "triggered");
    ASSERT_EQ(seeks.size(), 3u);
    // The filter request keeps the first visible index of 8 and adds the key 5 of the chosen
    // option.
    EXPECT_EQ(seeks.back(), (std::pair<std::uint32_t, std::uint32_t>{8, 5}));
    setGlobalContextMenu(nullptr);
}

TEST_F(ContainerWindows, CloseForgetsTheStoredSizeBeforeTheRequestGoesOut)
{
    const auto pSidebarOptions = m_pSession->getCharacterConfigurationManager()->sidebarOptions();
    open(3);
    TContainerController* pWindow = window(3);
    // There has to be a stored size to forget, as otherwise closing would change nothing in the
    // options. The event list is connected only afterwards, so this save is not in it.
    pWindow->saveWidgetOptions();
    // Two different objects write into one list, which makes the order between their signals
    // visible. Two separate spies would give only the counts.
    std::vector<QString> events;
    QObject::connect(pSidebarOptions.get(), &config::TSidebarOptions::optionsForAllContainersChanged,
                     [&] { events.push_back(QStringLiteral("options")); });
    QObject::connect(m_pSession->getContainerProtocolMessageHandler().get(),
                     &container::TContainerProtocolMessageHandler::sendCloseContainerMessage,
                     [&](const orvan::protobuf::protocol::GameclientMessageCloseContainer& message) {
                         events.push_back(QStringLiteral("close %1").arg(message.container_id()));
                     });
    QSignalSpy closed(pWindow, &TSidebarWidgetControllerBase::widgetClosed);
    // Both events are in the list when this returns, so the size is forgotten and the request sent
    // within the call.
    pWindow->onRequestClose();
    EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("options"), QStringLiteral("close 3")}));
    EXPECT_EQ(closed.count(), 1);
    // The window stays until the server closes the container.
    EXPECT_EQ(window(3), pWindow);
}

// Each slot shows the slot picture, stretched by the border provider to the
// slot's size.
// An object both stowable and a container: its slot menu offers stowing
// the type before stowing the content.
TEST_F(ContainerWindows, TheSlotMenuStowsTheTypeBeforeTheContent)
{
    constexpr std::uint16_t pouchId = 64999;
    const auto pManager = m_Services.m_pAppearancesManager;
    // The appearances manager may already know this id, so the type is added only when it is not
    // there yet.
    if (!pManager->hasAppearanceType(appearances::EAppearanceKind::Object, pouchId)) {
        orvan::test::TAppearanceTypeBuilder pouch(appearances::EAppearanceKind::Object, pouchId);
        pouch.flags().set_container(true);
        pouch.flags().set_cumulative(true);
        pouch.flags().mutable_market()->set_category(orvan::protobuf::shared::ITEM_CATEGORY_ARMORS);
        pouch.flags().mutable_market()->set_trade_as_object_id(pouchId);
        pManager->addAppearanceType(appearances::EAppearanceKind::Object, pouchId, pouch.build());
    }
    // Checks that the flags set above really make the type stowable. Without this, a missing menu
    // entry further down would be hard to explain.
    ASSERT_TRUE(pManager->getAppearanceType(appearances::EAppearanceKind::Object, pouchId).isStowable());
    storage()->setSupplyStashAvailable(true);
    open(1);
    storage()->createObjectInContainer(
        1, 0, m_Services.m_pFactory->createObject(pouchId, {0, 0, 0}, appearances::TAnimationInfo{0}));
    TContainerController* pWindow = window(1);
    ASSERT_TRUE(pWindow);
    const auto pMenu = std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager);
    setGlobalContextMenu(pMenu);
    // SetUp gives the mapper no control scheme, so the click needs one to be mapped to a menu. The
    // table is added first and then selected.
    m_pMapper->addControlScheme(input::EControlScheme::LEFT_SMART_CLICK,
                                input::builtinmousebindings::leftSmartClickTable);
    m_pMapper->selectControlScheme(input::EControlScheme::LEFT_SMART_CLICK);
    // A right click on the slot, through the QML item's signal.
    ASSERT_TRUE(pWindow->widgetQuickItem());
    ASSERT_TRUE(QMetaObject::invokeMethod(pWindow->widgetQuickItem(), "slotClicked", Q_ARG(int, 0),
                                          Q_ARG(int, Qt::RightButton), Q_ARG(int, Qt::NoModifier)));
    QStringList texts;
    for (QObject* pEntry : pMenu->entries())
        texts << pEntry->property("text").toString();
    // The texts have been copied out of the entries, so the menu can be uninstalled before the
    // checks, and an early return from an assertion leaves no global menu behind.
    setGlobalContextMenu(nullptr);
    const int type = texts.indexOf(qtTrId("context_stash_stow_type"));
    const int content = texts.indexOf(qtTrId("context_stash_stow_container_content"));
    // A missing text gives the index -1, which is smaller than any position. Without these checks
    // the comparison below would pass even if the entry for the type were absent.
    ASSERT_GE(type, 0) << texts.join('|').toStdString();
    ASSERT_GE(content, 0) << texts.join('|').toStdString();
    EXPECT_LT(type, content) << texts.join('|').toStdString();
}

TEST_F(ContainerWindows, SlotsShowTheSlotPictureAtTheirSize)
{
    m_pController->setLoginRampUpFinished(true);
    open(0, 4);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window(0)->parentSidebarId() != noSidebarID; }));
    QQuickItem* pFrame = nullptr;
    // The slot frame is looked up again on each try, as it may not be there yet when the window
    // has just been placed. Status 1 is Image.Ready in QML, so the picture has been loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        pFrame = findItem(window(0)->widgetQuickItem(), QStringLiteral("slotFrame"));
        return pFrame != nullptr && pFrame->property("status").toInt() == 1;
    }));
    EXPECT_EQ(pFrame->property("source").toUrl(),
              QUrl(QStringLiteral("image://optimized1pixelborderimage//images/containerslot.png")));
    // The item's width and height are real numbers and the source size is in whole pixels, hence
    // the rounding. The picture is requested at the size it is shown at, so the provider stretches
    // it and its border is not scaled afterwards.
    EXPECT_EQ(pFrame->property("sourceSize").toSize(), QSize(qRound(pFrame->width()), qRound(pFrame->height())));
    // Two empty sizes would also be equal, so the frame has to have a real width for the
    // comparison above to count.
    EXPECT_GT(pFrame->width(), 0);
    EXPECT_TRUE(noQmlWarnings());
}

} // namespace
} // namespace orvan::gamewindow::test
