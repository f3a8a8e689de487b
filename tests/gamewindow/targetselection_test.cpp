// Target selection on a small scene with real mouse and key events: what a
// release selects, what it leaves to the receivers below, and how Escape and
// an open dialog end a selection.
#include "dialogtestfixture.h"

#include "config/clientoptions.h"
#include "gamewindow/targetselectioncontroller.h"
#include "gamewindowbase/mousecursorcontroller.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include <QQmlComponent>
#include <QTest>

#include <memory>

namespace orvan::gamewindow::test {

namespace {

const QPoint pointOverTarget(150, 100); // (49.25, 49.75) inside the target
const QPoint pointOverNothing(500, 400);

// Counts the Escape events that reach the window, after the application's
// filters had their say.
class TEscapeRecorder : public QObject
{
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if ((pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease) &&
            static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape &&
            !static_cast<QKeyEvent*>(pEvent)->isAutoRepeat())
            ++(pEvent->type() == QEvent::KeyPress ? presses : releases);
        return QObject::eventFilter(pWatched, pEvent);
    }
    int presses = 0;
    int releases = 0;
};

} // namespace

class TargetSelection : public TDialogTest
{
protected:
    void SetUp() override
    {
        TDialogTest::SetUp();
        m_pCursor = std::make_shared<TMouseCursorController>(m_pEngine.get(),
                                                             std::make_shared<orvan::config::TClientOptions>());
        TMouseCursorController::setInstance(m_pCursor);

        QQmlComponent component(m_pEngine.get(), QUrl::fromLocalFile(QStringLiteral(
                                                     ORVAN_SOURCE_DIR "/tests/gamewindow/TargetSelectionScene.qml")));
        m_pScene.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(m_pScene, nullptr) << component.errorString().toStdString();
        m_pScene->setParentItem(root());
        auto* pTarget = qobject_cast<orvan::qmlcomponents::TTargetSelectionQuickItem*>(
            findItem(m_pScene.get(), QStringLiteral("target")));
        ASSERT_NE(pTarget, nullptr);

        m_pController = std::make_unique<TTargetSelectionController>(root());
        QObject::connect(m_pController.get(), &TTargetSelectionController::publishGameAction,
                         [this](const std::shared_ptr<orvan::input::IGameAction>& pAction) {
                             m_Log << QStringLiteral("action %1").arg(pAction->type());
                         });
        QObject::connect(pTarget, &orvan::qmlcomponents::TTargetSelectionQuickItem::targetSelected,
                         [this](int x, int y) { m_Log << QStringLiteral("selected %1 %2").arg(x).arg(y); });
    }

    void TearDown() override
    {
        m_pController.reset();
        m_pScene.reset();
        TMouseCursorController::setInstance(nullptr);
        m_pCursor.reset();
        TDialogTest::TearDown();
    }

    void start() { m_pController->handleGameAction(std::make_shared<orvan::input::TGameActionStartTargetSelection>()); }
    void click(Qt::MouseButton button, QPoint position)
    {
        QTest::mousePress(m_pWindow.get(), button, Qt::NoModifier, position);
        QTest::mouseRelease(m_pWindow.get(), button, Qt::NoModifier, position);
    }
    int sceneCount(const char* name) const { return m_pScene->property(name).toInt(); }
    // The end of a selection reaches the controller on the next turn of the
    // event loop.
    bool waitForEnd()
    {
        return QTest::qWaitFor([this] { return m_Log.contains(QStringLiteral("action 79")); });
    }

    std::shared_ptr<TMouseCursorController> m_pCursor;
    std::unique_ptr<QQuickItem> m_pScene;
    std::unique_ptr<TTargetSelectionController> m_pController;
    QStringList m_Log;
};

TEST_F(TargetSelection, LeftReleaseOverATargetSelectsThePositionInItThenFinishes)
{
    start();
    EXPECT_TRUE(m_pCursor->isDragInProgress());
    EXPECT_EQ(m_pCursor->currentKind(), EMouseCursorKind::CROSSHAIR);

    click(Qt::LeftButton, pointOverTarget);
    ASSERT_TRUE(waitForEnd());

    // Cut, not rounded: 49.75 gives 49.
    EXPECT_EQ(m_Log, QStringList({QStringLiteral("selected 49 49"), QStringLiteral("action 79")}));
    EXPECT_EQ(m_pScene->property("lastSelection").toPointF(), QPointF(49, 49)) << "QML reads MouseX and MouseY";
    // The selection took both the press and the release.
    EXPECT_EQ(sceneCount("backgroundPresses"), 0);
    EXPECT_EQ(sceneCount("backgroundReleases"), 0);
    EXPECT_FALSE(m_pCursor->isDragInProgress());
    EXPECT_FALSE(m_pController->isSelecting());

    // The filter is gone: the next click is the game's again.
    click(Qt::LeftButton, pointOverTarget);
    EXPECT_EQ(sceneCount("backgroundPresses"), 1);
    EXPECT_EQ(m_Log.size(), 2);
}

TEST_F(TargetSelection, OtherReleasesEndWithoutATarget)
{
    const struct
    {
        const char* name;
        Qt::MouseButton button;
        QPoint position;
    } cases[] = {
        {"right button over a target", Qt::RightButton, pointOverTarget},
        {"middle button over a target", Qt::MiddleButton, pointOverTarget},
        {"left button over no target", Qt::LeftButton, pointOverNothing},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_Log.clear();
        start();
        click(testCase.button, testCase.position);
        ASSERT_TRUE(waitForEnd());
        EXPECT_EQ(m_Log, QStringList({QStringLiteral("action 79")}));
        EXPECT_EQ(sceneCount("backgroundPresses"), 0);
        EXPECT_EQ(sceneCount("backgroundReleases"), 0);
        EXPECT_FALSE(m_pCursor->isDragInProgress());
    }
}

TEST_F(TargetSelection, AnOpenDialogEndsTheSelectionAtOnce)
{
    TStubDialog dialog(m_pEngine.get(), root());
    dialog.createQmlObject();
    dialog.show();

    start();

    EXPECT_EQ(m_Log, QStringList({QStringLiteral("action 79")}));
    EXPECT_FALSE(m_pCursor->isDragInProgress());
    EXPECT_NE(m_pCursor->currentKind(), EMouseCursorKind::CROSSHAIR);
    EXPECT_FALSE(m_pController->isSelecting());

    // No filter was left behind: once the dialog is gone, clicks reach the game.
    dialog.close();
    click(Qt::LeftButton, pointOverTarget);
    EXPECT_EQ(sceneCount("backgroundPresses"), 1);
    EXPECT_EQ(sceneCount("backgroundReleases"), 1);
    EXPECT_EQ(m_Log.size(), 1);
}

TEST_F(TargetSelection, StartedWithTheLeftButtonHeldSelectsAtItsReleaseWhichAlsoReachesItsReceiver)
{
    QTest::mousePress(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, pointOverTarget);
    ASSERT_EQ(sceneCount("backgroundPresses"), 1);

    start();
    // Moves pass while selecting.
    QTest::mouseMove(m_pWindow.get(), pointOverTarget + QPoint(1, 0));
    QTest::mouseRelease(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, pointOverTarget + QPoint(1, 0));
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_Log, QStringList({QStringLiteral("selected 50 49"), QStringLiteral("action 79")}));
    EXPECT_EQ(sceneCount("backgroundReleases"), 1);
}

TEST_F(TargetSelection, EscapeCancelsOnItsReleaseAndRepeatedPressesAreSwallowed)
{
    TEscapeRecorder recorder;
    m_pWindow->installEventFilter(&recorder);
    start();

    QTest::keyPress(m_pWindow.get(), Qt::Key_Escape);
    // Holding the key repeats release and press pairs, marked as repeats.
    for (int i = 0; i < 3; ++i) {
        QTest::simulateEvent(m_pWindow.get(), false, Qt::Key_Escape, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(m_pWindow.get(), true, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    }
    EXPECT_TRUE(m_Log.isEmpty());
    EXPECT_TRUE(m_pController->isSelecting());
    EXPECT_TRUE(m_pCursor->isDragInProgress());

    QTest::keyRelease(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_Log, QStringList({QStringLiteral("action 79")}));
    EXPECT_FALSE(m_pCursor->isDragInProgress());
    EXPECT_EQ(recorder.presses, 0);
    EXPECT_EQ(recorder.releases, 0);
    m_pWindow->removeEventFilter(&recorder);
}

TEST_F(TargetSelection, EscapeThatCancelsASelectionTriggersNoApplicationShortcut)
{
    QQmlComponent component(m_pEngine.get());
    component.setData("import QtQuick 2.15\n"
                      "Shortcut { sequence: \"Esc\"; context: Qt.ApplicationShortcut;"
                      " property int activations: 0; onActivated: activations++ }",
                      QUrl());
    const std::unique_ptr<QObject> pShortcut(component.create());
    ASSERT_NE(pShortcut, nullptr) << component.errorString().toStdString();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    ASSERT_EQ(pShortcut->property("activations").toInt(), 1) << "without a selection Escape reaches the shortcut";

    start();
    QTest::keyClick(m_pWindow.get(), Qt::Key_Escape);
    EXPECT_EQ(m_Log, QStringList({QStringLiteral("action 79")}));
    EXPECT_EQ(pShortcut->property("activations").toInt(), 1);
    EXPECT_FALSE(m_pController->isSelecting());
}

TEST_F(TargetSelection, OtherActionsAndAMissingCursorStartNothingOrRunWithoutIt)
{
    m_pController->handleGameAction(std::make_shared<orvan::input::gameactions::TGameActionSimple>(78));
    EXPECT_FALSE(m_pController->isSelecting());

    TMouseCursorController::setInstance(nullptr);
    start();
    click(Qt::LeftButton, pointOverTarget);
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(m_Log, QStringList({QStringLiteral("selected 49 49"), QStringLiteral("action 79")}));
    EXPECT_FALSE(m_pCursor->isDragInProgress());
}

TEST_F(TargetSelection, ATargetHandedOnLaterStillArrivesBeforeTheEndOfItsSelection)
{
    // The area that shows a target may hand the choice on through a queued
    // call (as QML's Qt.callLater does); the end of the selection is queued
    // behind it, so a pending use-with still sees its target (78) before
    // the end (79).
    auto* pTarget = qobject_cast<orvan::qmlcomponents::TTargetSelectionQuickItem*>(
        findItem(m_pScene.get(), QStringLiteral("target")));
    ASSERT_NE(pTarget, nullptr);
    QObject::connect(pTarget, &orvan::qmlcomponents::TTargetSelectionQuickItem::targetSelected, m_pController.get(),
                     [this](int, int) {
                         QMetaObject::invokeMethod(
                             m_pController.get(),
                             [this] {
                                 emit m_pController->publishGameAction(
                                     std::make_shared<orvan::input::gameactions::TGameActionSimple>(78));
                             },
                             Qt::QueuedConnection);
                     });
    start();

    click(Qt::LeftButton, pointOverTarget);
    ASSERT_TRUE(waitForEnd());

    EXPECT_EQ(m_Log, QStringList(
                         {QStringLiteral("selected 49 49"), QStringLiteral("action 78"), QStringLiteral("action 79")}));
    EXPECT_FALSE(m_pController->isSelecting());
}

} // namespace orvan::gamewindow::test
