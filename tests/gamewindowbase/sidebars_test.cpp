// The sidebars on real items: the widget controller base and its focus
// variant, the sidebar manager with its sidebars and buttons, the widget
// item's heights, drags and resizing with the mouse, the space sharing of
// the widget pane, the hit-point and mana panel and the panels manager's
// order. The widgets and most panels are test ones of their own.
#include "dialogtestfixture.h"
#include "sidebarscenetest.h"
#include "support/characterconfiguration.h"

#include "config/actionbaroptions.h"
#include "config/characterconfigurationplaceholder.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/cyclopediamapconfiguration.h"
#include "config/lootblackwhitelist.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "game/characterconfigurationmanager.h"
#include "game/outfitdialogstorage.h"
#include "game/playerdata.h"
#include "game/statusbarsettingsstorage.h"
#include "gamewindowbase/contextmenucontroller.h"
#include "gamewindowbase/sidebarmanager.h"
#include "gamewindowbase/sidebarpanelcontrollerbase.h"
#include "gamewindowbase/sidebarwidgetcontrollerbase.h"
#include "input/gameaction.h"
#include "input/mouseinputmapping/mouseinputtogameactionmapper.h"
#include "minimap/minimapmarkerstorage.h"
#include "minimap/minimaptilestorage.h"
#include "minimap/minimapvisiblearea.h"
#include "minimapui/minimapcontroller.h"
#include "minimapui/minimapmarkeroverlay.h"
#include "qmlservices/imageproviders.h"
#include "qmlservices/qmlcomponentcreation.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sidebarpanels/sidebarpanelsmanager.h"
#include "support/fakegamesession.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace orvan::gamewindow::test {
namespace {

using orvan::config::EPanelType;

// Loaded from the Qt resources, so both the plain and the focus widgets are built on the same QML
// item.
const QUrl widgetUrl(QStringLiteral("qrc:/qmlcomponents/OrvanSidebarWidget.qml"));

// A widget with nothing inside that counts its saves.
class TTestWidget : public TSidebarWidgetControllerBase
{
public:
    // The QML item gets its controller back through the widgetController property. It is passed as
    // a plain QObject pointer, so QML does not need to know the test class.
    TTestWidget(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
        : TSidebarWidgetControllerBase(widgetUrl, pGameWindowItem, pEngine)
    {
        widgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    void setGameSession(std::shared_ptr<orvan::game::IGameSession>) override {}
    void saveWidgetOptions() override { ++saves; }
    void onWidgetOptionsChanged() override {}
    // Raised by saveWidgetOptions alone. Since saves are delayed, tests wait for an expected
    // number and then process events once more to catch a save too many.
    int saves = 0;
};

// Inherits the base constructors, which also take the event filter manager, and fills the pure
// option and session hooks with nothing. Only the focus handling is under test here.
class TTestFocusWidget : public TSidebarWidgetControllerWithFocusHandling
{
public:
    using TSidebarWidgetControllerWithFocusHandling::TSidebarWidgetControllerWithFocusHandling;
    void setGameSession(std::shared_ptr<orvan::game::IGameSession>) override {}
    void saveWidgetOptions() override {}
    void onWidgetOptionsChanged() override {}
};

// Owns widgets as the widgets manager does: a close reaches it queued, and
// the second report of a widget whose sidebar went finds it gone.
class TWidgetOwner : public QObject
{
public:
    // The new widget has no parent yet; the caller has to make it a child of this owner, or the
    // destructor will not find it.
    TTestWidget* open(QQuickItem* pGameWindowItem, QQmlEngine* pEngine)
    {
        auto* pWidget = new TTestWidget(pGameWindowItem, pEngine);
        // The lambda may run after the widget is deleted, because calls already queued for this
        // owner are still delivered when the sender is gone. The QPointer turns null on deletion,
        // so a second queued close returns early instead of deleting twice.
        QPointer<TTestWidget> guarded(pWidget);
        connect(
            pWidget, &TSidebarWidgetControllerBase::widgetClosed, this,
            [this, guarded] {
                if (guarded.isNull())
                    return;
                // Counts widgets really deleted, not signals received: two widgetClosed signals
                // from one widget still raise it by one.
                ++closed;
                delete guarded.data();
            },
            Qt::QueuedConnection);
        return pWidget;
    }
    // Deletes the widgets while the owner is still a complete object. Closes they queue on the way
    // out are not delivered, as Qt drops events posted to a destroyed receiver.
    ~TWidgetOwner() override
    {
        for (TTestWidget* pWidget : findChildren<TTestWidget*>())
            delete pWidget;
    }
    int closed = 0;
};

class Sidebars : public TSidebarSceneTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        loadSidebarScene();
        m_pOwner = std::make_unique<TWidgetOwner>();
    }
    // The order matters: the panels manager was built on the sidebar manager and goes first, then
    // the widgets placed in the sidebars, then the scene itself. The session is released after the
    // panels that were given it.
    void TearDown() override
    {
        m_pPanels.reset();
        m_pOwner.reset();
        dropSidebarScene();
        m_pSession.reset();
        TDialogTest::TearDown();
    }

    // The sidebar must exist, since its pointer is used unchecked. Ids that may be missing are
    // tested through m_pSidebars->sidebar(id) instead.
    QQuickItem* sidebarItem(TSidebarID id) const { return m_pSidebars->sidebar(id)->rootItem(); }
    // A zero leaves the item's own default, which gives a widget of 57 pixels. Heights here are
    // content heights; the whole widget is 19 pixels taller, so 181 makes one of 200.
    TTestWidget* openWidget(int initialContentHeight = 0, int minContentHeight = 0)
    {
        TTestWidget* pWidget = m_pOwner->open(item("dialogPlaceholder"), m_pEngine.get());
        pWidget->setParent(m_pOwner.get());
        if (minContentHeight > 0)
            pWidget->setMinContentHeight(minContentHeight);
        // Written to the item's property and not through setInitialContentHeight, which would
        // resize a maximised widget at once. This way the widget stays at 57 pixels until a
        // sidebar takes it in.
        if (initialContentHeight > 0)
            pWidget->widgetQuickItem()->setProperty("initialContentHeight", initialContentHeight);
        return pWidget;
    }
    // The full height including the 19 pixels outside the content. A minimised widget therefore
    // reports 19 and one with 100 pixels of content 119.
    static int heightOf(const TSidebarWidgetControllerBase* pWidget)
    {
        return pWidget->widgetQuickItem()->property("widgetHeight").toInt();
    }
    // The middle of a widget's header, in window coordinates.
    static QPoint headerPoint(const TSidebarWidgetControllerBase* pWidget)
    {
        return pWidget->widgetQuickItem()->mapToScene(QPointF(30, 7)).toPoint();
    }
    // A move names no button of its own; it is part of a drag because it comes between a press and
    // a release.
    void moveTo(const QPoint& point) { QTest::mouseEvent(QTest::MouseMove, m_pWindow.get(), Qt::NoButton, {}, point); }
    // Presses and moves until the drag is under way: the mouse area takes it
    // one move after the threshold, and counts from there.
    void pressAndStartDrag(QPoint& point, const QPoint& direction)
    {
        // Three moves of one direction vector follow, and point is updated so the caller can
        // continue from the real mouse position. With (0, -1) it ends 3 pixels higher, which
        // counts when working out where a later dragBy lands.
        QTest::mousePress(m_pWindow.get(), Qt::LeftButton, {}, point);
        for (int step = 0; step < 3; ++step) {
            point += direction;
            moveTo(point);
        }
    }
    // Moves the pressed mouse in steps of at most 5 pixels.
    void dragBy(QPoint& point, const QPoint& offset)
    {
        // The longer axis decides the number of moves: (0, 40) gives 8 and (-176, 300) gives 60.
        // The lower bound of 1 avoids dividing by zero for tiny offsets and still sends one move.
        const int steps = std::max(1, std::max(std::abs(offset.x()), std::abs(offset.y())) / 5);
        const QPoint start = point;
        // Each position is worked out from the start and not from the previous one, so rounding
        // does not add up and the last move lands exactly on start + offset.
        for (int step = 1; step <= steps; ++step)
            moveTo(start + offset * step / steps);
        point = start + offset;
    }

    // Builds a session whose configuration files live in the test's temporary directory, so
    // nothing is read from or written to a real profile. Values a test needs at once have to be
    // put into playerData before the session is handed to the panels.
    std::shared_ptr<orvan::testsupport::TFakeGameSession> makeSession()
    {
        m_pFiles = std::make_shared<orvan::shared::TOrvanFileSystemHelper>(
            QDir(m_Base.path()), std::make_shared<::shared::TFileSystemHelper>());
        auto pSession = std::make_shared<orvan::testsupport::TFakeGameSession>();
        pSession->playerData = std::make_shared<orvan::game::TPlayerData>();
        pSession->characterConfigurationManager = orvan::testsupport::makeCharacterConfigurationManager(m_pFiles);
        return pSession;
    }

    // A plain base controller around an item loaded from the source tree. The caller owns it,
    // either directly or by moving it into the panels manager.
    std::unique_ptr<TSidebarPanelControllerBase> testPanel()
    {
        auto pPanel = std::make_unique<TSidebarPanelControllerBase>();
        pPanel->setPanelQuickItem(orvan::qmlcomponents::createQuickItemFromUrl(
            QUrl::fromLocalFile(QStringLiteral(ORVAN_SOURCE_DIR "/tests/gamewindowbase/TestSidebarPanel.qml")),
            m_pEngine.get(), nullptr, nullptr));
        return pPanel;
    }
    // A panels manager with test panels in every place but the hit points'.
    void makePanelsManager()
    {
        // The raw pointers are taken before the panels are moved into the manager, because the
        // struct's own pointers are empty afterwards. They stay valid for as long as m_pPanels
        // lives.
        TSidebarPanelsManager::TOtherPanels panels;
        panels.pMinimap = testPanel();
        m_pMinimap = panels.pMinimap.get();
        panels.pInventory = testPanel();
        m_pInventory = panels.pInventory.get();
        panels.pButtonBar = testPanel();
        m_pButtons = panels.pButtonBar.get();
        panels.pPremium = testPanel();
        m_pPremium = panels.pPremium.get();
        m_pOptions = std::make_shared<orvan::config::TClientOptions>();
        // Switched on before the manager is created, so that the hit-point panel is visible from
        // the start; one test checks that before it does anything else.
        m_pOptions->setBoolOption(orvan::config::EClientOption::statusPanelEnabled, true);
        m_pPanels = std::make_shared<TSidebarPanelsManager>(m_pSidebars, m_pOptions, m_pEngine.get(), nullptr,
                                                            std::move(panels));
    }
    // The panels from top to bottom by their rows.
    std::vector<TSidebarPanelControllerBase*> panelsFromTop() const
    {
        // Needs makePanelsManager first, as it reads identifier() from all five panels. The
        // identifier is the row in the sidebar: the lowest number is the topmost panel.
        std::vector<TSidebarPanelControllerBase*> panels = {m_pMinimap, m_pInventory, m_pPanels->hitpointManaPanel(),
                                                            m_pButtons, m_pPremium};
        std::sort(panels.begin(), panels.end(),
                  [](const auto* a, const auto* b) { return a->identifier() < b->identifier(); });
        return panels;
    }

    std::unique_ptr<TWidgetOwner> m_pOwner;
    // Declared before m_pFiles, so the directory is removed only after the helper working in it
    // has been destroyed.
    QTemporaryDir m_Base;
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
    std::shared_ptr<orvan::testsupport::TFakeGameSession> m_pSession;
    std::shared_ptr<orvan::config::TClientOptions> m_pOptions;
    std::shared_ptr<TSidebarPanelsManager> m_pPanels;
    // The four pointers below only observe; m_pPanels owns the panels. They are null until a test
    // fills them, and the minimap one stays null where the manager makes its own minimap panel.
    TSidebarPanelControllerBase* m_pMinimap = nullptr;
    TSidebarPanelControllerBase* m_pInventory = nullptr;
    TSidebarPanelControllerBase* m_pButtons = nullptr;
    TSidebarPanelControllerBase* m_pPremium = nullptr;
};

// The controller outlives its item here, so every getter has to answer without one. The expected
// values are those of a default widget: maximised, 57 pixels high and in no row.
TEST_F(Sidebars, AWidgetWithoutItemReportsItsDefaultsAndIgnoresSizes)
{
    TTestWidget* pWidget = openWidget();
    QSignalSpy closed(pWidget, &TSidebarWidgetControllerBase::widgetClosed);
    // Deleting the item reports the close at once to the spy, but the owner hears of it only
    // through the event loop. This test never runs the loop, so pWidget remains valid to the end.
    delete pWidget->widgetQuickItem();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(pWidget->widgetQuickItem(), nullptr);
    EXPECT_EQ(pWidget->initialHeight(), 57);
    EXPECT_TRUE(pWidget->isMaximized());
    EXPECT_EQ(pWidget->identifier(), -1);
    EXPECT_EQ(pWidget->maximizedContentHeight(), 0);
    pWidget->setInitialContentHeight(100);
    pWidget->setMaximizedWithInitialContentHeight(100, false);
    // With no item there is no state to change, so the widget still calls itself maximised
    // afterwards.
    pWidget->minimize();
    EXPECT_TRUE(pWidget->isMaximized());
}

// Two rules meet here: heights coming from the options must not fight with a resize by the user,
// and a burst of resize steps must not write the options at each step.
TEST_F(Sidebars, SizesFromTheOptionsWaitForTheResizeAndSavesComeOncePerChange)
{
    TTestWidget* pWidget = openWidget();
    QQuickItem* pItem = pWidget->widgetQuickItem();
    // Zero and negative heights fall back to the default content height of 38 instead of
    // collapsing the widget.
    for (const int height : {0, -5}) {
        pWidget->setInitialContentHeight(height);
        EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 38) << height;
    }
    pWidget->setInitialContentHeight(80);
    EXPECT_EQ(pItem->property("widgetHeight").toInt(), 99) << "maximised, it grows to the new height";

    // A resize in progress: sizes from the options are ignored, and the
    // steps save once, after the last.
    for (int step = 0; step < 5; ++step)
        QMetaObject::invokeMethod(pItem, "manuallyResizing");
    // The resize counts as running until its delayed save. Up to then a height of 120 is dropped
    // and not kept for later, so the property stays at the 80 set before.
    EXPECT_TRUE(pWidget->isResizing());
    pWidget->setInitialContentHeight(120);
    pWidget->setMaximizedWithInitialContentHeight(120, true);
    EXPECT_EQ(pItem->property("initialContentHeight").toInt(), 80);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->saves == 1; }));
    EXPECT_FALSE(pWidget->isResizing());
    // A second save still waiting in the queue would run here and fail the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(pWidget->saves, 1);

    // Both toggles happen without the event loop running in between, yet each is saved: 1 + 2 = 3.
    // Unlike resize steps they are not merged into one.
    pWidget->minimize();
    pWidget->maximize();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->saves == 3; })) << "one save per toggle";
}

// Whoever moves the widget must find its drag already finished, so the order of the two signals is
// recorded in a single list.
TEST_F(Sidebars, AMoveRequestEndsTheDragBeforeAskingToMove)
{
    TTestWidget* pWidget = openWidget();
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget));
    QStringList events;
    QObject::connect(
        pWidget, &TSidebarWidgetControllerBase::widgetDragChanged, m_pOwner.get(),
        [&](TSidebarID id, bool dragging) { events << QStringLiteral("drag %1 %2").arg(id).arg(dragging); });
    QObject::connect(pWidget, &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, m_pOwner.get(),
                     [&](TSidebarID id, TSidebarWidgetControllerBase* pMoved) {
                         events << QStringLiteral("move %1").arg(id);
                         EXPECT_EQ(pMoved, pWidget);
                     });
    // A negative id names no sidebar, so neither signal is sent.
    pWidget->onRequestMoveToSidebar(-1);
    EXPECT_TRUE(events.isEmpty());
    pWidget->onRequestMoveToSidebar(3);
    // The drag report carries the sidebar the widget is still in and the flag false, hence "0 0";
    // the move carries the target. The request itself moves nothing: that is up to the receiver.
    EXPECT_EQ(events, QStringList({QStringLiteral("drag 0 0"), QStringLiteral("move 3")}));
    EXPECT_EQ(pWidget->parentSidebarId(), 0) << "sidebar 3 does not exist";
}

// Closing a sidebar takes its widgets' places away but not their lives. The owner alone deletes
// them, and only once, though the close is reported twice.
TEST_F(Sidebars, AWidgetWhoseSidebarGoesIsDetachedAndItsOwnerClosesItOnce)
{
    m_pSidebars->openAdditionalSidebar(QStringLiteral("right"));
    TTestWidget* pWidget = openWidget();
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(1, pWidget));
    QPointer<TTestWidget> guarded(pWidget);
    QSignalSpy closed(pWidget, &TSidebarWidgetControllerBase::widgetClosed);
    QPointer<QQuickItem> pItem = pWidget->widgetQuickItem();

    // The spy sees both reports immediately, while the owner's calls are still queued. That gap is
    // what allows the item to be looked at after its sidebar is gone and before its widget is
    // deleted.
    m_pSidebars->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_EQ(closed.count(), 2);
    ASSERT_FALSE(pItem.isNull());
    // The item must have left the sidebar's item tree, or it would be destroyed along with its
    // visual parent.
    EXPECT_EQ(pItem->parentItem(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return guarded.isNull(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pOwner->closed, 1);
}

TEST_F(Sidebars, AFocusedWidgetKeepsTheFocusUntilAClickOutsideOrADialog)
{
    // Owned by the test and not by m_pOwner, so it is destroyed at the end of the test body,
    // before TearDown takes the scene apart.
    auto pWidget = std::make_unique<TTestFocusWidget>(widgetUrl, item("dialogPlaceholder"), m_pEngine.get(),
                                                      m_pEventFilterManager);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget.get()));
    QSignalSpy focus(pWidget.get(), &TSidebarWidgetControllerWithFocusHandling::focusChanged);
    QSignalSpy requested(m_pEventFilterManager.get(), &orvan::input::TEventFilterManager::requestDialogFocus);

    pWidget->takeFocus();
    // A second request while the focus is held must change nothing: no further signal and no
    // further claim on the dialog focus.
    pWidget->takeFocus();
    EXPECT_EQ(focus.count(), 1);
    EXPECT_EQ(requested.count(), 1);
    EXPECT_TRUE(m_pShortcutSource->dialogHasFocus());

    clickItem(pWidget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("widgetContent")));
    EXPECT_TRUE(pWidget->hasFocus()) << "a click inside keeps it";
    // The point lies near the left edge, far from sidebar 0, which takes the rightmost 176 of the
    // window's 800 pixels.
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, {}, QPoint(20, 300));
    EXPECT_FALSE(pWidget->hasFocus());
    EXPECT_EQ(focus.count(), 2);
    EXPECT_FALSE(m_pShortcutSource->dialogHasFocus());

    // Another party takes the dialog focus: the widget lets go and leaves
    // the state to it.
    pWidget->takeFocus();
    // Plays the part of a dialog: it sets the state first and then announces itself. If the widget
    // reset the state when letting go, it would take the focus away from the new holder.
    m_pEventFilterManager->setDialogHasFocus(true);
    emit m_pEventFilterManager->requestDialogFocus();
    EXPECT_FALSE(pWidget->hasFocus());
    EXPECT_TRUE(m_pShortcutSource->dialogHasFocus());
    QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, {}, QPoint(20, 300));
    // Taken, lost, taken, lost makes four. A click filter still installed would react to this last
    // click, which has nothing more to release.
    EXPECT_EQ(focus.count(), 4) << "no filter is left behind";
    // Hands back the state this test set itself, since no dialog is there to do it.
    m_pEventFilterManager->setDialogHasFocus(false);
}

// Right sidebars are numbered from 0 and left ones from 100, so an id also tells the side. The
// scene starts with right sidebar 0 alone.
TEST_F(Sidebars, SidebarsAreNumberedPerSideAndCountedOnce)
{
    QSignalSpy numbers(m_pSidebars.get(), &TSidebarManager::numberOfSidebarsChanged);
    // One right sidebar is already there, so asking for one is no change and must send no signal.
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 1);
    EXPECT_EQ(numbers.count(), 0);

    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    EXPECT_TRUE(m_pSidebars->sidebar(100) && m_pSidebars->sidebar(101));
    m_pSidebars->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_FALSE(m_pSidebars->sidebar(101));
    m_pSidebars->openAdditionalSidebar(QStringLiteral("left"));
    EXPECT_TRUE(m_pSidebars->sidebar(101)) << "ids are reused";
    // Two opened, one closed and one opened again: each single step is reported.
    EXPECT_EQ(numbers.count(), 4);
    numbers.clear();

    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 3);
    // Two sidebars are added by one call but reported once, with the total over both sides: 3
    // right and 2 left make 5.
    ASSERT_EQ(numbers.count(), 1);
    EXPECT_EQ(numbers.first().first().value<size_t>(), 5u);
    // The newest sidebar is the closest to the map: right ones run leftwards.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return sidebarItem(2)->mapToScene({0, 0}).x() < sidebarItem(1)->mapToScene({0, 0}).x() &&
               sidebarItem(101)->mapToScene({0, 0}).x() > sidebarItem(100)->mapToScene({0, 0}).x();
    }));

    // The last right sidebar and a missing left one stay.
    m_pSidebars->setNumberOfSidebars(TSidebarManager::LEFT, 0);
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 1);
    // Clears the signals of the two calls above, so that the count of 0 below speaks only for the
    // two closes that are refused.
    numbers.clear();
    m_pSidebars->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    m_pSidebars->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(numbers.count(), 0);
    EXPECT_EQ(m_pSidebars->numberOfSidebars(), 1u);
}

// The free width is fed in by hand, which lets the test hit the limit exactly without resizing the
// window. A sidebar is 176 pixels wide: 175 is too little and 176 is enough.
TEST_F(Sidebars, TheAddButtonsNeedRoomForAWholeSidebar)
{
    QQuickItem* pAdd = findItem(item("rightSidebarManager"), QStringLiteral("addSidebarButton"));
    QQuickItem* pRemove = findItem(item("leftSidebarManager"), QStringLiteral("removeSidebarButton"));
    ASSERT_TRUE(pAdd && pRemove);
    m_pSidebars->onUnusedWidthChanged(175);
    EXPECT_FALSE(m_pSidebars->canOpenSidebar());
    EXPECT_TRUE(pAdd->property("source").toString().endsWith(QLatin1String("right-add-disabled.png")));
    m_pSidebars->onUnusedWidthChanged(176);
    EXPECT_TRUE(m_pSidebars->canOpenSidebar());
    EXPECT_TRUE(pAdd->property("source").toString().endsWith(QLatin1String("right-add-up.png")));

    clickItem(pAdd);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 2);
    // Clicking a disabled button has to be harmless: the left side has no sidebar to remove and
    // the count must not drop below 0.
    clickItem(pRemove);
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::LEFT), 0) << "disabled: no left sidebar";
    clickItem(findItem(item("rightSidebarManager"), QStringLiteral("removeSidebarButton")));
    EXPECT_EQ(m_pSidebars->sidebarCount(TSidebarManager::RIGHT), 1);
}

// addWidget chooses the sidebar itself when it is given none or one that does not exist. It takes
// the first with enough room and, failing that, the one opened last.
TEST_F(Sidebars, AWidgetWithoutRoomGoesToTheNewestSidebar)
{
    m_pSidebars->setNumberOfSidebars(TSidebarManager::RIGHT, 2);
    // With 700 pixels of minimum content the widget fits in no sidebar of 600, and it cannot
    // shrink to fit either.
    TTestWidget* pTall = openWidget(0, 700);
    m_pSidebars->addWidget(noSidebarID, pTall);
    EXPECT_EQ(pTall->parentSidebarId(), 1);

    m_pSidebars->setNumberOfSidebars(TSidebarManager::LEFT, 2);
    TTestWidget* pOther = openWidget(0, 700);
    // Sidebar 7 does not exist, so the widget is treated like one without a wish. Sidebar 101 was
    // opened last and gets it.
    m_pSidebars->addWidget(7, pOther);
    EXPECT_EQ(pOther->parentSidebarId(), 101);

    TTestWidget* pSmall = openWidget();
    m_pSidebars->addWidget(noSidebarID, pSmall);
    EXPECT_EQ(pSmall->parentSidebarId(), 0) << "the first with room";

    // Sidebar 0 has 543 pixels left, sidebar 100 all 600: a widget exactly
    // as tall as the first one's room goes there.
    ASSERT_EQ(sidebarItem(0)->property("remainingHeight").toInt(), 543);
    // 524 pixels of content and the other 19 make 543, exactly what sidebar 0 has left beside the
    // small widget: 600 - 57. A strict comparison would send it on to sidebar 100.
    TTestWidget* pExact = openWidget(524);
    m_pSidebars->addWidget(noSidebarID, pExact);
    EXPECT_EQ(pExact->parentSidebarId(), 0) << "room equal to its height is room enough";
}

// The initial height is only a wish until the widget is placed, as a height taken earlier could
// not be checked against the sidebar's room.
TEST_F(Sidebars, AWidgetTakesItsInitialHeightWhenPlacedAndMinimisedGivesNothing)
{
    TTestWidget* pWidget = openWidget(100);
    EXPECT_EQ(heightOf(pWidget), 57);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget));
    EXPECT_EQ(heightOf(pWidget), 119);
    EXPECT_EQ(sidebarItem(0)->property("remainingHeight").toInt(), 600 - 119);

    pWidget->minimize();
    EXPECT_EQ(heightOf(pWidget), 19);
    QVariant left;
    // tryShrink returns the pixels it could not give. All 10 come back here, so the caller knows
    // it has to look for them in other widgets.
    QMetaObject::invokeMethod(pWidget->widgetQuickItem(), "tryShrink", Q_RETURN_ARG(QVariant, left),
                              Q_ARG(QVariant, 10));
    EXPECT_EQ(left.toInt(), 10);
    EXPECT_EQ(heightOf(pWidget), 19);
    pWidget->maximize();
    EXPECT_EQ(heightOf(pWidget), 119) << "back to the height it had";
}

// The widget that wants to grow pays first; its neighbours give only what is still missing, and
// none is closed as long as shrinking is enough.
TEST_F(Sidebars, MaximisingInAFullSidebarShrinksTheWidgetItselfBeforeTheOthers)
{
    TTestWidget* pTop = openWidget(181);
    TTestWidget* pMiddle = openWidget(381);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pTop));
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pMiddle));
    pTop->minimize();
    // The 181 pixels the top one gave up, taken by a third widget.
    TTestWidget* pBottom = openWidget(162);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pBottom));
    ASSERT_EQ(heightOf(pBottom), 181);
    ASSERT_EQ(sidebarItem(0)->property("remainingHeight").toInt(), 0);

    // 181 pixels missing: the top one gives up 143 of its own 200 first,
    // the others only the 38 left, bottom first.
    pTop->maximize();
    // The smallest height of a widget without its own minimum is 57, so the top one can give 200 -
    // 57 = 143. The remaining 38 take the bottom one from 181 to 143, and 57 + 400 + 143 fill the
    // 600.
    EXPECT_EQ(heightOf(pTop), 57);
    EXPECT_EQ(heightOf(pMiddle), 400);
    EXPECT_EQ(heightOf(pBottom), 143);
    EXPECT_EQ(m_pOwner->closed, 0);
}

// Space is taken from the other widgets one after the other, starting at the bottom: each shrinks
// as far as it can and is closed if that is not enough, before the next one above is touched.
TEST_F(Sidebars, ANewWidgetThatDoesNotFitShrinksThenClosesTheOthersBottomToTop)
{
    // Three widgets of 200 in 600 pixels; the lowest cannot shrink.
    std::vector<QPointer<TTestWidget>> widgets;
    // The third value is a minimum equal to the initial content of 181, which leaves that widget
    // nothing to give. QPointers are kept because the owner deletes the widgets that are closed.
    for (const int minContent : {0, 0, 181}) {
        widgets.emplace_back(openWidget(181, minContent));
        ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, widgets.back()));
    }
    for (const auto& pWidget : widgets)
        EXPECT_EQ(heightOf(pWidget), 200) << "a widget that fits touches no other";

    // 200 more, 11 of which the new one could give up: closing the lowest
    // frees enough, so the new one keeps its height and the others theirs.
    QPointer<TTestWidget> pNew = openWidget(181, 170);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pNew));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgets[2].isNull(); }));
    EXPECT_EQ(heightOf(widgets[0]), 200);
    EXPECT_EQ(heightOf(widgets[1]), 200);
    EXPECT_EQ(heightOf(pNew), 200);

    // 400 more, 81 of which the new one gives: bottom to top, the widget
    // above shrinks by 11 and closes, the next shrinks by 119, the top one
    // is not touched.
    TTestWidget* pLast = openWidget(381, 300);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pLast));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pNew.isNull(); }));
    EXPECT_EQ(heightOf(widgets[0]), 200);
    EXPECT_EQ(heightOf(widgets[1]), 81);
    EXPECT_EQ(heightOf(pLast), 319);
    EXPECT_EQ(m_pOwner->closed, 2);
    EXPECT_EQ(sidebarItem(0)->property("remainingHeight").toInt(), 0);
}

// Switching the checks off works at once, switching them on only after a delay, so several height
// changes in a row lead to one adjustment of the widgets.
TEST_F(Sidebars, BoundChecksWaitWhileSwitchedOffAndRunOnce50MillisecondsAfter)
{
    TTestWidget* pWidget = openWidget(300);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget));
    QQuickItem* pSidebar = sidebarItem(0);
    ASSERT_EQ(heightOf(pWidget), 319);

    // Shorter by less than the free space: no widget changes.
    pSidebar->setHeight(500);
    EXPECT_EQ(heightOf(pWidget), 319);

    pSidebar->setProperty("triggerCheckBoundsEnabled", false);
    EXPECT_FALSE(pSidebar->property("checkBoundsEnabled").toBool());
    pSidebar->setHeight(200);
    // The signal is sent by hand as well, to show that an explicit request is held back too and
    // not just the one caused by the new height.
    emit m_pSidebars->sidebar(0)->checkBounds();
    QCoreApplication::processEvents();
    EXPECT_EQ(heightOf(pWidget), 319) << "nothing shrinks while switched off";

    pSidebar->setProperty("triggerCheckBoundsEnabled", true);
    EXPECT_FALSE(pSidebar->property("checkBoundsEnabled").toBool()) << "not at once";
    // The widget shrinks from 319 to the sidebar's whole 200. That is above its minimum of 57, so
    // it is kept and not closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return heightOf(pWidget) == 200; }));
    EXPECT_TRUE(pSidebar->property("checkBoundsEnabled").toBool());
}

TEST_F(Sidebars, WhileBoundChecksAreOffAWidgetThatShrinksStillGivesItsRoomBelow)
{
    TTestWidget* pUpper = openWidget(181);
    TTestWidget* pLower = openWidget(181);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pUpper));
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pLower));
    sidebarItem(0)->setProperty("triggerCheckBoundsEnabled", false);
    ASSERT_FALSE(sidebarItem(0)->property("checkBoundsEnabled").toBool());
    // The upper widget gives 200 - 150 = 50 pixels, and the lower one grows from 200 to 250
    // straight away, though the switch is off. The 200 free pixels of the sidebar stay free.
    QMetaObject::invokeMethod(pUpper->widgetQuickItem(), "tryChangeHeightTo", Q_ARG(QVariant, 150));
    EXPECT_EQ(heightOf(pUpper), 150);
    EXPECT_EQ(heightOf(pLower), 250) << "growing never waits for the bound checks";
}

// While the sidebar is hidden, widgets may be added beyond its height without any of them being
// shrunk or closed. The room is shared out only when it is shown.
TEST_F(Sidebars, AHiddenSidebarShownKeepsTheWidgetsThatFitWholeFromTheTop)
{
    sidebarItem(0)->setVisible(false);
    // 300, 300 and 57 pixels: the first two fill the 600 exactly.
    std::vector<QPointer<TTestWidget>> widgets;
    for (const int content : {281, 281, 38}) {
        widgets.emplace_back(openWidget(content));
        ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, widgets.back()));
    }
    // 300 + 300 + 57 is 57 too many. The third widget is closed instead of the first two being
    // shrunk for it, so both must still measure 300 afterwards.
    sidebarItem(0)->setVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widgets[2].isNull(); }));
    // Lets any further queued close take effect, so that a widget wrongly closed late would be
    // noticed below.
    QCoreApplication::processEvents();
    ASSERT_FALSE(widgets[0].isNull());
    ASSERT_FALSE(widgets[1].isNull()) << "a widget that ends at the sidebar's foot fits whole";
    EXPECT_EQ(heightOf(widgets[0]), 300);
    EXPECT_EQ(heightOf(widgets[1]), 300);
    EXPECT_EQ(m_pOwner->closed, 1);
}

TEST_F(Sidebars, ADragStaysVerticalUpTo25PixelsSidewaysAndSwapsOnTheFarHalf)
{
    TTestWidget* pUpper = openWidget();
    TTestWidget* pLower = openWidget();
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pUpper));
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pLower));
    QQuickItem* pLowerItem = pLower->widgetQuickItem();
    QSignalSpy drags(pLower, &TSidebarWidgetControllerBase::widgetDragChanged);
    QSignalSpy saved(m_pSidebars.get(), &TSidebarManager::widgetConfigurationChanged);
    // Placing the two widgets is itself saved, once and later. It is waited for and cleared, so
    // the single save expected at the end can only come from the drag.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }));
    saved.clear();

    QPoint point = headerPoint(pLower);
    pressAndStartDrag(point, QPoint(0, -1));
    ASSERT_TRUE(pLowerItem->property("dragging").toBool());
    // Exactly 25 pixels sideways is still within the limit, and going back keeps the drag
    // vertical. The 26 further down are one pixel over it and set the widget free.
    dragBy(point, QPoint(25, 0));
    EXPECT_FALSE(pLowerItem->property("allowFreeDrag").toBool());
    dragBy(point, QPoint(-25, 0));
    // Into the upper widget's lower half: it faces the dragged one.
    dragBy(point, QPoint(0, -18));
    EXPECT_EQ(pLower->identifier(), 2);
    // Into its upper half: they swap.
    dragBy(point, QPoint(0, -20));
    EXPECT_EQ(pLower->identifier(), 1);
    EXPECT_EQ(pUpper->identifier(), 2);
    dragBy(point, QPoint(26, 0));
    EXPECT_TRUE(pLowerItem->property("allowFreeDrag").toBool());
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, {}, point);

    // The second argument is the dragging flag. Only the first and last reports are fixed, since
    // reports in between are allowed.
    ASSERT_GE(drags.count(), 2);
    EXPECT_TRUE(drags.first().at(1).toBool());
    EXPECT_FALSE(drags.last().at(1).toBool());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; })) << "the new order is saved";
    // During the drag the frame is taken out of its widget, and it comes back only some time after
    // the release, so its parent has to be waited for.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pLowerItem->findChild<QQuickItem*>(QStringLiteral("widgetFrame"))->parentItem() == pLowerItem;
    })) << "the frame returns into its widget";
}

TEST_F(Sidebars, AWidgetDroppedOnAnotherSidebarKeepsItsSizeAndGoesToTheBottom)
{
    m_pSidebars->openAdditionalSidebar(QStringLiteral("right"));
    TTestWidget* pWidget = openWidget(150);
    TTestWidget* pThere = openWidget();
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget));
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(1, pThere));
    // Gives the widget a height other than the one it was opened with. A move that fell back to
    // the first initial height of 150 would then show up in the check at the end.
    pWidget->setMaximizedWithInitialContentHeight(120, true);
    const int contentHeight = pWidget->maximizedContentHeight();
    // The sidebars' row places the new one at its next polish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sidebarItem(1)->mapToScene({0, 0}).x() == 800 - 2 * 176; }));

    QPoint point = headerPoint(pWidget);
    pressAndStartDrag(point, QPoint(0, 1));
    EXPECT_FALSE(m_pSidebars->sidebar(0)->acceptsWidgetDrops()) << "not onto its own sidebar";
    EXPECT_TRUE(m_pSidebars->sidebar(1)->acceptsWidgetDrops());
    // One sidebar width to the left and 300 pixels down ends in the empty part of sidebar 1, well
    // below its only widget of 57 pixels.
    dragBy(point, QPoint(-176, 300));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, {}, point);

    EXPECT_EQ(pWidget->parentSidebarId(), 1);
    EXPECT_EQ(pWidget->identifier(), 2) << "below the widget already there";
    EXPECT_TRUE(pWidget->isMaximized());
    EXPECT_EQ(pWidget->maximizedContentHeight(), contentHeight);
    // A sidebar accepts drops only while a drag is going on; left switched on, the area would stay
    // active after the release.
    EXPECT_FALSE(m_pSidebars->sidebar(1)->acceptsWidgetDrops());
}

TEST_F(Sidebars, ResizingWithTheMouseSavesOnceAndTogglesSaveEach)
{
    TTestWidget* pWidget = openWidget();
    TTestWidget* pBelow = openWidget(100);
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pWidget));
    ASSERT_TRUE(m_pSidebars->addWidgetToSidebar(0, pBelow));
    ASSERT_EQ(heightOf(pWidget), 57);

    QQuickItem* pStrip = pWidget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("widgetResizeStrip"));
    // The strip reacts from the first pixel, without the threshold a header drag has, so 40 pixels
    // of mouse travel add exactly 40: 57 + 40 = 97.
    QPoint point = pStrip->mapToScene(QPointF(80, 2)).toPoint();
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, {}, point);
    dragBy(point, QPoint(0, 40));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, {}, point);
    EXPECT_EQ(heightOf(pWidget), 97);
    // 600 - 57 - 119 leaves 424 pixels free, far more than 40, so the widget below is only pushed
    // down and not made smaller.
    EXPECT_EQ(heightOf(pBelow), 119) << "the free space below went first";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->saves == 1; }));
    QCoreApplication::processEvents();
    // The drag sent 8 moves, each of them a resize step, and still leads to one save.
    EXPECT_EQ(pWidget->saves, 1);

    clickItem(findItem(pWidget->widgetQuickItem(), QStringLiteral("minimizeButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->saves == 2; }));
    EXPECT_EQ(heightOf(pWidget), 19);
    clickItem(findItem(pWidget->widgetQuickItem(), QStringLiteral("maximizeButton")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pWidget->saves == 3; }));
    // Maximising returns to the height set with the mouse and not to the original 57.
    EXPECT_EQ(heightOf(pWidget), 97);
}

// The menu has one entry for the status bar and one for this panel. Each changes its own option,
// and the panel follows its option a moment later.
TEST_F(Sidebars, TheHitpointPanelShowsItsValuesAndSwitchesBothBarsFromItsMenu)
{
    makePanelsManager();
    // The panel adds its entries to the global context menu, so one has to be in place before the
    // first request.
    setGlobalContextMenu(std::make_shared<TContextMenuController>(m_pEngine.get(), root(), m_pEventFilterManager));
    THitpointManabarController* pPanel = m_pPanels->hitpointManaPanel();
    QQuickItem* pItem = pPanel->panelQuickItem();
    ASSERT_TRUE(pItem->isVisible());

    m_pSession = makeSession();
    m_pSession->playerData->setHitpoints(150);
    // A maximum of 0 must not lead to a division by zero. The bar stays empty while the number
    // still shows the 150 hit points.
    m_pSession->playerData->setMaxHitpoints(0);
    m_pSession->playerData->setMana(40);
    m_pSession->playerData->setMaxMana(80);
    m_pPanels->setGameSession(m_pSession);
    QQuickItem* pHitpoints = findItem(pItem, QStringLiteral("hitpointsBar"));
    QQuickItem* pMana = findItem(pItem, QStringLiteral("manaBar"));
    EXPECT_EQ(findItem(pHitpoints, QStringLiteral("barFill"))->width(), 0) << "maximum 0: an empty bar";
    EXPECT_EQ(findItem(pHitpoints, QStringLiteral("barValue"))->property("text").toString(), QStringLiteral("150"));
    const qreal track = findItem(pMana, QStringLiteral("barTrack"))->width();
    // 40 of 80 is half the track, rounded to a whole pixel.
    EXPECT_EQ(findItem(pMana, QStringLiteral("barFill"))->width(), qRound(track / 2));
    // More than the maximum fills the bar and no more.
    m_pSession->playerData->setMaxHitpoints(100);
    // The new maximum reaches the panel through the event loop. The 150 hit points are then one
    // and a half times the maximum, so the fill has to stop at the track's width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPanel->maxHitpoints() == 100; }));
    EXPECT_EQ(findItem(pHitpoints, QStringLiteral("barFill"))->width(),
              findItem(pHitpoints, QStringLiteral("barTrack"))->width());

    // Both entries are marked; choosing the panel's hides the panel.
    pPanel->requestContextMenu();
    const QList<QObject*> entries = globalContextMenu()->entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->property("text").toString(), shownText(QStringLiteral("optionsmenu_statusbar_enabled")));
    EXPECT_TRUE(entries[0]->property("checked").toBool() && entries[1]->property("checked").toBool());
    emit static_cast<TContextMenuEntryItem*>(entries[1])->triggered();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pItem->isVisible(); }));
    // The menu is requested again before each choice, because the entries are made anew and the
    // earlier pointers must not be used.
    pPanel->requestContextMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[0])->triggered();
    QCoreApplication::processEvents();
    // The status bar's option is switched off without touching the panel, which is still hidden by
    // its own entry at this point.
    EXPECT_FALSE(m_pOptions->getBoolOption(orvan::config::EClientOption::statusBarEnabled));
    pPanel->requestContextMenu();
    emit static_cast<TContextMenuEntryItem*>(globalContextMenu()->entries()[1])->triggered();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pItem->isVisible(); }));

    // The end of the session keeps the last values.
    m_pPanels->setGameSession(nullptr);
    EXPECT_EQ(pPanel->currentMana(), 40);
    // Emptied first, as entries left from the last request would hide whether this one adds any.
    globalContextMenu()->clearEntries();
    pPanel->requestContextMenu();
    EXPECT_TRUE(globalContextMenu()->entries().isEmpty()) << "no menu without a session";
}

// A saved order can be short, repeat a panel or hold a value that is no panel. Unknown and
// repeated values are dropped, and missing panels follow in the default order: minimap, inventory,
// hit points, buttons.
TEST_F(Sidebars, SavedPanelOrdersAreRepairedAndThePremiumPanelComesLast)
{
    makePanelsManager();
    m_pSession = makeSession();
    auto pOptions = m_pSession->characterConfigurationManager->sidebarOptions();
    const std::vector<std::pair<orvan::config::TPanelsOrder, std::vector<TSidebarPanelControllerBase*>>> cases = {
        {{EPanelType::HitpointsMana, EPanelType::Minimap},
         {m_pPanels->hitpointManaPanel(), m_pMinimap, m_pInventory, m_pButtons, m_pPremium}},
        {{EPanelType::Buttons, EPanelType::Buttons, static_cast<EPanelType>(7), EPanelType::InventoryStatus},
         {m_pButtons, m_pInventory, m_pMinimap, m_pPanels->hitpointManaPanel(), m_pPremium}},
        // A repeat further down keeps the first place.
        {{EPanelType::Buttons, EPanelType::InventoryStatus, EPanelType::Buttons},
         {m_pButtons, m_pInventory, m_pMinimap, m_pPanels->hitpointManaPanel(), m_pPremium}},
    };
    m_pPanels->setGameSession(m_pSession);
    for (const auto& [order, expected] : cases) {
        // No waiting is needed: the manager listens to these options and moves the panels within
        // the call. The premium panel is no part of the saved order and stays in the last row.
        pOptions->setSidebarPanelsManagerOptions(order);
        EXPECT_EQ(panelsFromTop(), expected);
    }
}

TEST_F(Sidebars, DraggingAPanelAboveAnotherSavesTheOrderOnce)
{
    makePanelsManager();
    m_pSession = makeSession();
    auto pOptions = m_pSession->characterConfigurationManager->sidebarOptions();
    m_pPanels->setGameSession(m_pSession);
    // The panels placed at set-up are saved once, a moment later: that save is
    // not the drag's, and on a slow machine it could fall within the drag.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pOptions->getSidebarPanelsManagerOptions() ==
               orvan::config::TPanelsOrder(
                   {EPanelType::Minimap, EPanelType::InventoryStatus, EPanelType::HitpointsMana, EPanelType::Buttons});
    }));
    // Attached only after the set-up save has arrived, so its count begins with the drag.
    QSignalSpy saved(pOptions.get(), &orvan::config::TSidebarOptions::sidebarPanelsManagerOptionsChanged);

    QPoint point = m_pInventory->panelQuickItem()->mapToScene(QPointF(80, 20)).toPoint();
    pressAndStartDrag(point, QPoint(0, -1));
    // Together with the 3 pixels that started the drag, the mouse rises 31 pixels, from the
    // inventory panel into the minimap above it.
    dragBy(point, QPoint(0, -28));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, {}, point);
    // The rows change during the drag itself; only the saving comes later.
    EXPECT_LT(m_pInventory->identifier(), m_pMinimap->identifier());
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved.count() == 1; }));
    EXPECT_EQ(pOptions->getSidebarPanelsManagerOptions(),
              orvan::config::TPanelsOrder(
                  {EPanelType::InventoryStatus, EPanelType::Minimap, EPanelType::HitpointsMana, EPanelType::Buttons}));
    QCoreApplication::processEvents();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(panelsFromTop().back(), m_pPremium);
}

TEST_F(Sidebars, TheManagersMinimapPanelComesFirstTakesSessionsStoragesAndActions)
{
    // The image providers must be known to the engine before the manager builds its minimap item.
    // The action type is registered so that the signal spy can store it as an argument.
    orvan::shared::registerImageProviders(*m_pEngine);
    qRegisterMetaType<std::shared_ptr<orvan::input::IGameAction>>();
    // pMinimap is left empty, which makes the manager create a real minimap controller instead of
    // using a test panel.
    TSidebarPanelsManager::TOtherPanels panels;
    panels.pInventory = testPanel();
    m_pInventory = panels.pInventory.get();
    m_pOptions = std::make_shared<orvan::config::TClientOptions>();
    m_pPanels = std::make_shared<TSidebarPanelsManager>(m_pSidebars, m_pOptions, m_pEngine.get(),
                                                        std::make_shared<orvan::input::TMouseInputToGameActionMapper>(),
                                                        std::move(panels));
    TMinimapController* pMinimap = m_pPanels->minimapPanel();
    ASSERT_NE(pMinimap, nullptr);
    ASSERT_NE(pMinimap->panelQuickItem(), nullptr);
    EXPECT_EQ(pMinimap->panelQuickItem()->parentItem(), m_pSidebars->sidebar(0)->panelPane());
    EXPECT_EQ(pMinimap->panelQuickItem()->property("panelController").value<QObject*>(), pMinimap);
    EXPECT_LT(pMinimap->identifier(), m_pInventory->identifier());
    EXPECT_LT(pMinimap->identifier(), m_pPanels->hitpointManaPanel()->identifier());

    // The storages reach the panel: the marker overlay exists only with them.
    EXPECT_EQ(pMinimap->markerOverlay(), nullptr);
    m_pPanels->setMinimapServices(std::make_shared<orvan::minimap::TMinimapTileStorage>(),
                                  std::make_shared<orvan::minimap::TMinimapMarkerStorage>());
    EXPECT_NE(pMinimap->markerOverlay(), nullptr);

    // A session's player, once added, is where the panel centres.
    m_pSession = makeSession();
    m_pPanels->setGameSession(m_pSession);
    EXPECT_LT(pMinimap->identifier(), m_pInventory->identifier()) << "the saved order keeps the minimap first";
    const std::shared_ptr<orvan::creatures::TCreature> pPlayer = orvan::creatures::TCreature::create(1u);
    pPlayer->setPosition(32100, 32200, 7);
    // The panel learns of the player through this signal of the session and not from
    // setGameSession, so the position is set on the creature beforehand.
    emit m_pSession->playerCreatureAddedToCreatureStorage(pPlayer);
    pMinimap->onCenterButtonClicked();
    EXPECT_EQ(pMinimap->visibleArea()->getCenter(), orvan::worldmap::TWorldMapCoordinate(32100, 32200, 7));

    // Actions go both ways through the manager.
    QSignalSpy published(m_pPanels.get(), &TSidebarPanelsManager::publishGameAction);
    const auto pAction =
        std::make_shared<orvan::input::gameactions::TGameActionSimple>(orvan::input::EGameActionType::MinimapZoomIn);
    emit pMinimap->publishGameAction(pAction);
    ASSERT_EQ(published.count(), 1);
    // The manager passes on the very same action object, which the comparison of the shared
    // pointers checks.
    EXPECT_EQ(published.first().first().value<std::shared_ptr<orvan::input::IGameAction>>(), pAction);
    // Zooming out first leaves room to zoom in again, so the check does not depend on the level
    // the minimap starts with.
    pMinimap->onZoomOutButtonClicked();
    const float zoom = pMinimap->visibleArea()->getZoomLevel();
    m_pPanels->handleGameAction(pAction);
    EXPECT_GT(pMinimap->visibleArea()->getZoomLevel(), zoom);
}

// The sidebar manager is given a bare pointer: the test keeps the controller, while the item goes
// down with the sidebar. The controller must notice this and fall back to having no item and no
// row.
TEST_F(Sidebars, APanelWhoseSidebarGoesLetsGoOfItsItem)
{
    auto pPanel = testPanel();
    m_pSidebars->addPanel(pPanel.get());
    QSignalSpy closeRequests(pPanel.get(), &TSidebarPanelControllerBase::requestClose);
    QPointer<QQuickItem> pItem = pPanel->panelQuickItem();
    m_pSidebars.reset();
    EXPECT_TRUE(pItem.isNull());
    EXPECT_EQ(pPanel->panelQuickItem(), nullptr);
    EXPECT_EQ(pPanel->identifier(), -1);
    EXPECT_EQ(closeRequests.count(), 1);
    // The item is already gone, so this call has nothing to release and must simply return.
    pPanel->releasePanelQuickItem();
}

} // namespace
} // namespace orvan::gamewindow::test
