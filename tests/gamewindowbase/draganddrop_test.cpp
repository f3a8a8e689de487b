// Drag and drop on a small scene under a real window: mouse and key events go
// through QTest into the window, the controller's filter follows them and the
// drop areas report what reached them to a recorder, whose drop handler takes
// the move action as a drop target's controller does.
#include "dialogtestfixture.h"

#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "creatures/appearanceinstancefactory.h"
#include "gamewindowbase/draganddropcontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "support/appearancetypebuilder.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvan::gamewindow::test {

namespace {

using input::TGameActionMoveObject;

// The ids differ so that the icon's typeid tells which object is shown, and none is zero because
// zero is what an idle icon reports. SetUp gives each type but the plain one a single flag, and
// the icon cases show which kind of instance follows from it.
constexpr quint16 plainTypeId = 100;
constexpr quint16 cumulativeTypeId = 101;
constexpr quint16 liquidTypeId = 102;
constexpr quint16 hangableTypeId = 103;

// Centres of the scene's items, in window coordinates.
const QPoint sourcePoint(40, 40);
// Areas report positions relative to themselves: this point arrives as 20,30, so areaA starts at
// 100,0. In the same way 230,50 arrives as 30,50 in areaB and 330,30 as 30,30 in the doomed area.
const QPoint areaAPoint(120, 30);
const QPoint areaBPoint(230, 50);
const QPoint doomedPoint(330, 30);
const QPoint foreignPoint(40, 140);
const QPoint emptyPoint(390, 190);

} // namespace

// What reached the drop areas, as "kind:area@x,y".
class TDropRecorder : public QObject
{
    Q_OBJECT

public:
    // Whole numbers are written without a decimal part, so 20.0 becomes "20" and tests can compare
    // complete strings such as "enter:areaA@20,30".
    Q_INVOKABLE void record(const QString& kind, const QString& area, qreal x, qreal y)
    {
        events << QStringLiteral("%1:%2@%3,%4").arg(kind, area).arg(x).arg(y);
    }

    // Plays the part of a drop target: it finds the controller through the area's QML context and
    // samples its state while the drop is being handled, since a later look could not show what a
    // handler sees. Without a published controller only the event is recorded.
    Q_INVOKABLE void dropped(QQuickItem* pArea, qreal x, qreal y)
    {
        record(QStringLiteral("drop"), pArea->objectName(), x, y);
        TDragAndDropController* pController = TDragAndDropController::fromQmlContext(qmlContext(pArea));
        if (pController == nullptr)
            return;
        droppedAction = pController->takeDragData();
        // Taking empties the store, so this second take is expected to give null.
        actionLeftAfterTake = pController->takeDragData();
        dropModifiers = pController->dropModifiers();
        draggingAtDrop = pController->isDragging();
    }

    bool has(const QString& event) const { return events.contains(event); }
    // For checks where the position does not matter, mostly that no event of a kind arrived at an
    // area.
    bool hasAny(const QString& prefix) const
    {
        return std::any_of(events.cbegin(), events.cend(),
                           [&prefix](const QString& event) { return event.startsWith(prefix); });
    }

    QStringList events;
    std::shared_ptr<TGameActionMoveObject> droppedAction;
    std::shared_ptr<TGameActionMoveObject> actionLeftAfterTake;
    Qt::KeyboardModifiers dropModifiers;
    // Starts as true so that a test expecting false fails if no drop ever set it.
    bool draggingAtDrop = true;
};

namespace {

// The flag setter is a plain function pointer, so only lambdas without captures fit. Null leaves
// the type without flags.
appearances::TAppearanceType objectType(quint16 id, void (*setFlag)(orvan::test::pa::AppearanceFlags&) = nullptr)
{
    orvan::test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
    if (setFlag != nullptr)
        setFlag(builder.flags());
    return builder.build();
}

// The engine is declared before the view and so outlives it. TearDown destroys the view, and with
// it the scene, while the recorder that the scene calls is still alive.
class DragAndDropTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        const auto object = appearances::EAppearanceKind::Object;
        pManager->addAppearanceType(object, plainTypeId, objectType(plainTypeId));
        pManager->addAppearanceType(
            object, cumulativeTypeId,
            objectType(cumulativeTypeId, [](orvan::test::pa::AppearanceFlags& f) { f.set_cumulative(true); }));
        pManager->addAppearanceType(
            object, liquidTypeId,
            objectType(liquidTypeId, [](orvan::test::pa::AppearanceFlags& f) { f.set_liquidcontainer(true); }));
        pManager->addAppearanceType(
            object, hangableTypeId,
            objectType(hangableTypeId, [](orvan::test::pa::AppearanceFlags& f) { f.set_hang(true); }));
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);

        // Clears warnings left from earlier, so that the check in TearDown counts only those of
        // this test.
        takeQmlWarnings();
        // Set before the scene is loaded, so the name resolves from the first evaluation on.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("recorder"), &m_Recorder);
        // The view borrows the fixture's engine instead of making its own; both context properties
        // are set on that engine's root context.
        m_pView = std::make_unique<QQuickView>(&m_Engine, nullptr);
        m_pView->setSource(
            QUrl::fromLocalFile(QStringLiteral(ORVAN_SOURCE_DIR "/tests/gamewindowbase/DragAndDropScene.qml")));
        // The root object is null when the scene fails to load, and everything below dereferences
        // it.
        ASSERT_NE(m_pView->rootObject(), nullptr);
        m_pView->show();
        m_pView->requestActivate();
        // Several tests send keys, which need an active window to arrive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pView.get()));
        m_pRoot = m_pView->rootObject();
        m_pIcon = findItem(m_pRoot, QStringLiteral("dragApperanceInstanceIcon"));
        m_pSource = findItem(m_pRoot, QStringLiteral("source"));
        ASSERT_NE(m_pIcon, nullptr);
        ASSERT_NE(m_pSource, nullptr);
        // As the game window builds it: the root item is its parent.
        m_pController = new TDragAndDropController(m_pRoot, m_pIcon, m_pFactory, m_pRoot);
        // Can only follow the load, because the controller is built from items of the scene.
        m_Engine.rootContext()->setContextProperty(QString::fromLatin1(TDragAndDropController::contextPropertyName),
                                                   m_pController);
    }

    // The warnings are checked while the scene still stands, so those raised by tearing it down do
    // not count. Deleting the view deletes the root item and with it the controller, its child;
    // m_pController must not be used after that.
    void TearDown() override
    {
        EXPECT_TRUE(noQmlWarnings());
        m_pView.reset();
    }

    // Only the dragged object varies between tests; the source location and the last argument stay
    // fixed.
    static std::shared_ptr<TGameActionMoveObject> moveAction(std::shared_ptr<input::IGameActionContext> pObject)
    {
        return std::make_shared<TGameActionMoveObject>(std::make_shared<input::TLocationInventoryGameActionContext>(3),
                                                       std::move(pObject), 1);
    }

    // Makes a new action at each call, so a test that compares it with the delivered one has to
    // keep the pointer.
    static std::shared_ptr<TGameActionMoveObject> plainMoveAction()
    {
        return moveAction(std::make_shared<input::TObjectApperanceTypeGameActionContext>(plainTypeId));
    }

    // The source's mouse area is pressed and moved, then its controller starts
    // the drag, as a slot's QML does past the drag threshold.
    void startDrag(const std::shared_ptr<TGameActionMoveObject>& pAction,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The press gives the source its mouse grab, which the drag has to take away again; tests
        // check afterwards that pressed is false. A failed ASSERT in this helper ends only the
        // helper, not the test that called it.
        QTest::mousePress(m_pView.get(), Qt::LeftButton, modifiers, sourcePoint);
        moveTo(sourcePoint + QPoint(8, 8), modifiers);
        ASSERT_TRUE(m_pSource->property("pressed").toBool());
        m_pController->startDrag(m_pSource, pAction);
        ASSERT_TRUE(m_pController->isDragging());
    }

    void moveTo(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // QTest::mouseMove takes no modifiers, so the general call is used.
        QTest::mouseEvent(QTest::MouseMove, m_pView.get(), Qt::NoButton, modifiers, point);
    }

    void release(const QPoint& point, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseRelease(m_pView.get(), Qt::LeftButton, modifiers, point);
    }

    // Drag events are posted, so they arrive only as the event loop runs. The record is never
    // cleared during a test: an event that came earlier satisfies the wait at once, so wait for a
    // position not yet used.
    bool waitFor(const QString& event)
    {
        return QTest::qWaitFor([&] { return m_Recorder.has(event); });
    }

    // Posted events run in order: once a call queued now has run, every drag
    // event posted before it has reached its drop area.
    void processPostedEvents()
    {
        bool done = false;
        QMetaObject::invokeMethod(
            &m_Recorder, [&done] { done = true; }, Qt::QueuedConnection);
        ASSERT_TRUE(QTest::qWaitFor([&done] { return done; }));
    }

    // The idle state after a drop as well as after a cancel: no drag, a hidden icon and nothing
    // left in it. It says nothing about the stored action, which a cancel keeps.
    void expectIdle()
    {
        EXPECT_FALSE(m_pController->isDragging());
        EXPECT_FALSE(m_pIcon->isVisible());
        EXPECT_EQ(m_pIcon->property("typeid").toInt(), 0);
        EXPECT_FALSE(m_pController->shownAppearanceInstance());
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    QQmlEngine m_Engine;
    TDropRecorder m_Recorder;
    std::unique_ptr<QQuickView> m_pView;
    QQuickItem* m_pRoot = nullptr;
    QQuickItem* m_pIcon = nullptr;
    QQuickItem* m_pSource = nullptr;
    // Owned by the root item, not by the fixture.
    TDragAndDropController* m_pController = nullptr;
};

TEST_F(DragAndDropTest, EnterMoveLeaveAndDropDeliverTheMoveActionToTheDropTarget)
{
    const auto pAction = plainMoveAction();
    startDrag(pAction);
    EXPECT_TRUE(m_pIcon->isVisible());
    EXPECT_EQ(m_pIcon->property("typeid").toInt(), plainTypeId);

    moveTo(areaAPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaA@20,30")));
    // The icon follows the cursor, beside it.
    EXPECT_EQ(m_pIcon->position(), QPointF(areaAPoint + QPoint(10, 10)));
    moveTo(areaAPoint + QPoint(5, 5));
    // The second point inside the same area gives a move instead of another enter: 125,35 in the
    // window is 25,35 in areaA.
    ASSERT_TRUE(waitFor(QStringLiteral("move:areaA@25,35")));
    moveTo(areaBPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaB@30,50")));
    // No wait is needed, as the leave of the old area comes before the enter of the new one. A
    // leave has no position and is recorded as 0,0.
    EXPECT_TRUE(m_Recorder.has(QStringLiteral("leave:areaA@0,0")));

    // One pixel away from the last move, so 31,51 proves that the drop takes its position from the
    // release and not from the move before it.
    release(areaBPoint + QPoint(1, 1));
    ASSERT_TRUE(waitFor(QStringLiteral("drop:areaB@31,51")));
    // The drop handler runs after the finish and still finds the action.
    EXPECT_EQ(m_Recorder.droppedAction, pAction);
    EXPECT_FALSE(m_Recorder.actionLeftAfterTake);
    EXPECT_FALSE(m_Recorder.draggingAtDrop);
    EXPECT_EQ(m_Recorder.dropModifiers, Qt::NoModifier);
    // An area gets either a drop or a leave at the end of a drag, not both.
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("leave:areaB")));
    expectIdle();
    EXPECT_FALSE(m_pSource->property("pressed").toBool());
}

// The cursor crosses the foreign area first, so a wrong enter there would be recorded by the end.
// The release over empty ground then has to give areaA a leave and nobody a drop.
TEST_F(DragAndDropTest, OnlyObjectDropAreasReceiveTheDrag)
{
    startDrag(plainMoveAction());
    moveTo(foreignPoint);
    moveTo(areaAPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaA@20,30")));
    release(emptyPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("leave:areaA@0,0")));
    // Without this the checks for absent events could pass merely because a wrong event was still
    // waiting in the queue.
    processPostedEvents();
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("enter:foreign")));
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("drop:")));
    expectIdle();
}

// Every way of cancelling: the area under the cursor gets a leave, nobody a
// drop, the cancelling event still reaches its own receivers, and the move
// action stays stored until the next drag.
struct TCancelCase
{
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    void (*cancel)(QQuickView& view);
    // The type that the counting filter watches for while the cancel runs.
    QEvent::Type cancellingEvent;
};

// An application filter installed before the drag's own: it sees an event
// only when the drag's filter let it pass.
class TPassedEvents : public QObject
{
public:
    explicit TPassedEvents(QEvent::Type type)
        : m_Type(type)
    {
    }
    // An application filter is called for each receiver of an event, so one key press can count
    // more than once; compare the count with zero, not with an exact number. Returning false lets
    // the event go on.
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == m_Type)
            ++m_Count;
        return false;
    }
    int count() const { return m_Count; }

private:
    QEvent::Type m_Type;
    int m_Count = 0;
};

class DragAndDropCancelTest : public DragAndDropTest, public ::testing::WithParamInterface<TCancelCase>
{};

TEST_P(DragAndDropCancelTest, CancelsWithALeaveAndNoDrop)
{
    const auto pAction = plainMoveAction();
    TPassedEvents passed(GetParam().cancellingEvent);
    // Qt calls the filter installed last first. This one must therefore be in place before
    // startDrag, or it would run ahead of the drag's filter and count events that the drag went on
    // to consume.
    QCoreApplication::instance()->installEventFilter(&passed);
    startDrag(pAction);
    moveTo(areaAPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaA@20,30")));

    GetParam().cancel(*m_pView);
    ASSERT_TRUE(waitFor(QStringLiteral("leave:areaA@0,0")));
    QCoreApplication::instance()->removeEventFilter(&passed);
    EXPECT_GT(passed.count(), 0) << "the drag consumed the event that ended it";
    expectIdle();
    // The source gave up its grab although the button may still be down.
    EXPECT_FALSE(m_pSource->property("pressed").toBool());

    // The filter is gone: the cursor reaches no area any more.
    moveTo(areaBPoint);
    // Ends the left press that startDrag began. With the drag already cancelled, it must not turn
    // into a drop.
    release(areaBPoint);
    processPostedEvents();
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("enter:areaB")));
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("drop:")));
    // A cancel clears the icon but not the store, so the very same action can still be taken.
    EXPECT_EQ(m_pController->takeDragData(), pAction);
}

const TCancelCase cancelCases[] = {
    {"EscapeKey", [](QQuickView& view) { QTest::keyClick(&view, Qt::Key_Escape); }, QEvent::KeyPress},
    // The press cancels; the release only leaves the mouse clean for the next test.
    {"RightButtonPress",
     [](QQuickView& view) {
         // Pressed at the point where the cursor already is, so the leave comes from the cancel
         // and not from moving out of the area.
         QTest::mousePress(&view, Qt::RightButton, {}, areaAPoint);
         QTest::mouseRelease(&view, Qt::RightButton, {}, areaAPoint);
     },
     QEvent::MouseButtonPress},
    // What the application object receives when another application gets
    // the focus (the platform's own state change is not reachable here).
    {"LeavingTheApplication",
     [](QQuickView&) {
         QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
         // sendEvent delivers before it returns, so the event can live on the stack.
         QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
     },
     QEvent::ApplicationStateChange},
};

INSTANTIATE_TEST_SUITE_P(Cancel, DragAndDropCancelTest, ::testing::ValuesIn(cancelCases),
                         [](const ::testing::TestParamInfo<TCancelCase>& info) {
                             return std::string(info.param.name);
                         });

// The controller remembers the area under the cursor. Once that area is destroyed, the next move
// must neither touch it nor send it a leave, and the drag must still work: areaA gets its enter
// and its drop.
TEST_F(DragAndDropTest, ADropAreaDestroyedDuringTheDragIsForgotten)
{
    startDrag(plainMoveAction());
    moveTo(doomedPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:doomed@30,30")));
    // The loader deletes this item, so a plain pointer could not tell when it is gone.
    QPointer<QQuickItem> pDoomed = findItem(m_pRoot, QStringLiteral("doomed"));
    ASSERT_FALSE(pDoomed.isNull());
    // As a closed container's page goes: its loader lets go of it.
    findItem(m_pRoot, QStringLiteral("doomedLoader"))->setProperty("active", false);
    // The loader may delete its item later, so the event loop has to run before the drag goes on.
    ASSERT_TRUE(QTest::qWaitFor([&pDoomed] { return pDoomed.isNull(); }));

    moveTo(areaAPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaA@20,30")));
    release(areaAPoint);
    ASSERT_TRUE(waitFor(QStringLiteral("drop:areaA@20,30")));
    EXPECT_FALSE(m_Recorder.hasAny(QStringLiteral("leave:doomed")));
    expectIdle();
}

// The modifiers of the release count, not those held at the start or while
// moving.
struct TModifierCase
{
    const char* name;
    Qt::KeyboardModifiers atStart;
    Qt::KeyboardModifiers atRelease;
};

class DragAndDropModifierTest : public DragAndDropTest, public ::testing::WithParamInterface<TModifierCase>
{};

// With Shift at the start only, the drop must report no modifiers; with Shift at the release only,
// it must report Shift. The value is checked both inside the drop handler and after it, as the
// controller keeps it past the drop.
TEST_P(DragAndDropModifierTest, DropModifiersAreThoseOfTheRelease)
{
    startDrag(plainMoveAction(), GetParam().atStart);
    moveTo(areaAPoint, GetParam().atStart);
    ASSERT_TRUE(waitFor(QStringLiteral("enter:areaA@20,30")));
    release(areaAPoint, GetParam().atRelease);
    ASSERT_TRUE(waitFor(QStringLiteral("drop:areaA@20,30")));
    EXPECT_EQ(m_Recorder.dropModifiers, GetParam().atRelease);
    EXPECT_EQ(m_pController->dropModifiers(), GetParam().atRelease);
}

// The first two cases swap start and release, so reading the modifiers at the wrong moment fails
// at least one of them.
const TModifierCase modifierCases[] = {
    {"ShiftAtReleaseOnly", Qt::NoModifier, Qt::ShiftModifier},
    {"ShiftAtStartOnly", Qt::ShiftModifier, Qt::NoModifier},
    {"ControlAtBoth", Qt::ControlModifier, Qt::ControlModifier},
};

INSTANTIATE_TEST_SUITE_P(Modifiers, DragAndDropModifierTest, ::testing::ValuesIn(modifierCases),
                         [](const ::testing::TestParamInfo<TModifierCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DragAndDropTest, TheMouseCursorShowsTheDrag)
{
    auto pCursor = std::make_shared<TMouseCursorController>(&m_Engine, std::make_shared<config::TClientOptions>());
    // The cursor controller is reached through a shared instance, so it has to be set before the
    // drag starts.
    TMouseCursorController::setInstance(pCursor);
    startDrag(plainMoveAction());
    EXPECT_TRUE(pCursor->isDragInProgress());
    QTest::keyClick(m_pView.get(), Qt::Key_Escape);
    EXPECT_FALSE(pCursor->isDragInProgress());
    // Cleared because this cursor controller was built on the fixture's engine, which ends with
    // the test; later tests must not find it.
    TMouseCursorController::setInstance(nullptr);
}

// The area's context inherits the property from the root context of its engine. A context of
// another engine has none, and a null context is accepted; both give null instead of a controller.
TEST_F(DragAndDropTest, ControllerIsFoundOnlyWhereItIsPublished)
{
    EXPECT_EQ(TDragAndDropController::fromQmlContext(qmlContext(findItem(m_pRoot, QStringLiteral("areaA")))),
              m_pController);
    QQmlEngine otherEngine;
    EXPECT_EQ(TDragAndDropController::fromQmlContext(otherEngine.rootContext()), nullptr);
    EXPECT_EQ(TDragAndDropController::fromQmlContext(nullptr), nullptr);
}

// The icon shows the dragged object as its context describes it.
struct TIconCase
{
    const char* name;
    // A function instead of a finished object, so each test builds its own context when it runs
    // and the static table holds none.
    std::shared_ptr<input::IGameActionContext> (*object)();
    int typeId;
    int cumulativeCount;
    int liquidType;
    // Judges the instance by its class, since the properties of the icon alone cannot tell all
    // kinds apart: an upgradeable object shows the same numbers as a plain one.
    bool (*isExpectedInstance)(const appearances::TObjectAppearanceInstance*);
};

template <typename T>
bool isInstanceOf(const appearances::TObjectAppearanceInstance* pInstance)
{
    // A null instance gives false, so a missing picture fails the case. A class derived from T
    // would pass too.
    return dynamic_cast<const T*>(pInstance) != nullptr;
}

bool isNoInstance(const appearances::TObjectAppearanceInstance* pInstance)
{
    return pInstance == nullptr;
}

class DragAndDropIconTest : public DragAndDropTest, public ::testing::WithParamInterface<TIconCase>
{};

// Starts a drag for each kind of object and compares the icon's properties and the instance behind
// it, then cancels to see that the icon is emptied whatever it showed.
TEST_P(DragAndDropIconTest, IconShowsTheDraggedObject)
{
    const TIconCase& c = GetParam();
    startDrag(moveAction(c.object()));
    EXPECT_TRUE(m_pIcon->isVisible());
    EXPECT_EQ(m_pIcon->property("typeid").toInt(), c.typeId);
    EXPECT_EQ(m_pIcon->property("cumulativeCount").toInt(), c.cumulativeCount);
    EXPECT_EQ(m_pIcon->property("liquidType").toInt(), c.liquidType);
    // Zero in every case, the hangable type included.
    EXPECT_EQ(m_pIcon->property("hookDirection").toInt(), 0);
    // The temporary shared pointer lives until the end of this statement, so the raw pointer stays
    // valid during the check.
    EXPECT_TRUE(c.isExpectedInstance(m_pController->shownAppearanceInstance().get()));
    QTest::keyClick(m_pView.get(), Qt::Key_Escape);
    expectIdle();
}

using namespace orvan::input;
using namespace orvan::appearances;

// clang-format off
const TIconCase iconCases[] = {
    {"Plain", [] { return TGameActionContextPtr(std::make_shared<TObjectApperanceTypeGameActionContext>(plainTypeId)); },
     plainTypeId, 0, 0, &isInstanceOf<TPatternObjectAppearanceInstance>},
    // A stack of the largest count a move carries.
    {"CumulativeType", [] { return TGameActionContextPtr(std::make_shared<TObjectApperanceTypeGameActionContext>(cumulativeTypeId)); },
     cumulativeTypeId, 255, 0, &isInstanceOf<TCumulativeObjectAppearanceInstance>},
    {"LiquidContext", [] { return TGameActionContextPtr(std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(liquidTypeId, 5)); },
     liquidTypeId, 0, 5, &isInstanceOf<TLiquidObjectAppearanceInstance>},
    {"UpgradeableContext", [] { return TGameActionContextPtr(std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(plainTypeId, 2)); },
     plainTypeId, 0, 0, &isInstanceOf<TUpgradeableObjectAppearanceInstance>},
    {"DecorationKitContext", [] { return TGameActionContextPtr(std::make_shared<TDecoItemKitObjectApperanceTypeGameActionContext>(plainTypeId, 777)); },
     plainTypeId, 0, 0, [](const TObjectAppearanceInstance* p) {
         // The class alone would not show that the context's second value arrived, so the id 777
         // is compared as well. The null test comes first because the cast gives null for any
         // other kind.
         const auto* pKit = dynamic_cast<const TDecoItemKitAppearanceInstance*>(p);
         return pKit != nullptr && pKit->decorationObjectID() == 777; }},
    {"HangableType", [] { return TGameActionContextPtr(std::make_shared<TObjectApperanceTypeGameActionContext>(hangableTypeId)); },
     hangableTypeId, 0, 0, &isInstanceOf<THangableObjectAppearanceInstance>},
    // A creature has no object picture: the icon shows nothing.
    {"CreatureContext", [] { return TGameActionContextPtr(std::make_shared<TObjectCreatureGameActionContext>(42)); },
     0, 0, 0, &isNoInstance},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Icon, DragAndDropIconTest, ::testing::ValuesIn(iconCases),
                         [](const ::testing::TestParamInfo<TIconCase>& info) { return std::string(info.param.name); });

} // namespace

} // namespace orvan::gamewindow::test

#include "draganddrop_test.moc"
