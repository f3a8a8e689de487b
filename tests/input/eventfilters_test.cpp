// Which application-wide filters see key presses, mouse buttons and the
// wheel for each combination of the manager's flags, and what each filter
// does with them.
#include "input/discardeventfilters.h"
#include "input/eventfiltermanager.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <vector>

using namespace orvan::input;

namespace {

// Stands in for the filter of the shortcut handler or the recorder: it
// records key presses and lets them pass.
class TRecordingFilter : public QObject
{
public:
    // The list is borrowed and may be null, in which case just the counter runs. A list that is
    // passed in must outlive the filter, because every key press appends to it.
    explicit TRecordingFilter(std::vector<QString>* pOrder = nullptr, QString name = {})
        : m_pOrder(pOrder)
        , m_Name(std::move(name))
    {
    }
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress) {
            ++keyPresses;
            if (m_pOrder)
                m_pOrder->push_back(m_Name);
        }
        // The base implementation returns false, so the press goes on to the next filter and
        // finally to the target. Returning true here would hide it from both.
        return QObject::eventFilter(pWatched, pEvent);
    }
    int keyPresses = 0;

private:
    std::vector<QString>* m_pOrder;
    QString m_Name;
};

// The filter is a member, so the pointer handed out by shortcutEventFilter() is valid only as long
// as this object lives. The focus flag is merely stored, which lets a test check that the manager
// passed it on.
class TFakeShortcutHandler : public IKeyboardShortcutFilterSource
{
public:
    explicit TFakeShortcutHandler(std::vector<QString>* pOrder = nullptr)
        : filter(pOrder, QStringLiteral("shortcuts"))
    {
    }
    QObject* shortcutEventFilter() override { return &filter; }
    void setDialogHasFocus(bool dialogHasFocus) override { this->dialogHasFocus = dialogHasFocus; }
    TRecordingFilter filter;
    bool dialogHasFocus = false;
};

// Unlike the shortcut handler, which hands out a separate filter object, the recorder is itself
// the event filter.
class TFakeRecorder : public TShortcutRecorderBase
{
public:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress)
            ++keyPresses;
        return QObject::eventFilter(pWatched, pEvent);
    }
    int keyPresses = 0;
};

// The window stand-in: records what reaches it.
class TTarget : public QObject
{
public:
    // Application-wide filters run before this method, and one that returns true ends the
    // delivery. The counters therefore show what the filters left over, not what was sent.
    bool event(QEvent* pEvent) override
    {
        switch (pEvent->type()) {
        case QEvent::KeyPress:
            ++keyPresses;
            break;
        case QEvent::MouseButtonPress:
            // The button is stored instead of a count because a press can arrive with its button
            // changed to Qt::NoButton, which a count could not tell from an untouched one.
            pressButtons.push_back(static_cast<QMouseEvent*>(pEvent)->button());
            break;
        case QEvent::Wheel:
            ++wheels;
            break;
        default:
            break;
        }
        return QObject::event(pEvent);
    }
    int keyPresses = 0;
    std::vector<Qt::MouseButton> pressButtons;
    int wheels = 0;
};

struct TFixture
{
    // Members are initialised in the order of their declaration, so the storage exists before the
    // key handler that takes it, and all four objects exist before the manager. On destruction the
    // manager goes before the fixture lets go of them.
    explicit TFixture(std::vector<QString>* pOrder = nullptr)
        : pShortcuts(std::make_shared<TFakeShortcutHandler>(pOrder))
        , pStorage(std::make_shared<TKeyboardStatusStorage>())
        , pKeyHandler(std::make_shared<TKeyEventHandler>(pStorage))
        , pRecorder(std::make_shared<TFakeRecorder>())
        , manager(pShortcuts, pKeyHandler, pRecorder)
    {
        // The second value tells a keypad key from a plain one and matches the second argument of
        // isKeyPressed(): Up and Left are tracked as plain keys, 7 as a keypad key.
        pStorage->setTrackedKeys({{Qt::Key_Up, false}, {Qt::Key_Left, false}, {Qt::Key_7, true}});
    }
    std::shared_ptr<TFakeShortcutHandler> pShortcuts;
    std::shared_ptr<TKeyboardStatusStorage> pStorage;
    std::shared_ptr<TKeyEventHandler> pKeyHandler;
    std::shared_ptr<TFakeRecorder> pRecorder;
    TEventFilterManager manager;
    TTarget target;

    // sendEvent() delivers before it returns, so the event can live on the stack and the counters
    // can be read straight after the call.
    void sendKeyPress(int key, Qt::KeyboardModifiers modifiers = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(&target, &event);
    }
};

// The table rows fill this by position, so the order of the fields matters. {true, false, false,
// false, true, true} means game screen, tutorial overlay and game window; inserting a field in the
// middle would silently change the meaning of the rows.
struct TFlags
{
    bool gameScreen = false;
    bool recording = false;
    bool dialogFocus = false;
    bool contextMenu = false;
    bool tutorial = false;
    bool gameWindow = false;
};

// Each setter is called, also for false, so the manager passes through intermediate states on the
// way. A row with recording and a context menu is first a plain game screen, for example. What the
// tests check is the state after the last call.
void apply(TEventFilterManager& manager, const TFlags& flags)
{
    manager.setKeyboardAndMovementKeysEnabled(flags.gameScreen);
    manager.setShortcutRecordingActive(flags.recording);
    manager.setDialogHasFocus(flags.dialogFocus);
    manager.setContextMenuOpen(flags.contextMenu);
    manager.setTutorialOverlayShown(flags.tutorial);
    manager.setGameWindowPresent(flags.gameWindow);
}

} // namespace

TEST(EventFilterManager, flagCombinationsDecideWhoSeesKeysButtonsAndWheel)
{
    struct TCase
    {
        const char* why;
        TFlags flags;
        // The first three expectations say who sees the key press, the last three what becomes of
        // each event at the target. They are independent: on the start screen no filter sees the
        // key, yet it is not discarded.
        bool shortcuts;
        bool movement;
        bool recorder;
        bool keyDiscarded;
        bool middleReduced;
        bool wheelDiscarded;
    };
    // The rows fix the precedence. A context menu wins over dialog focus and the keys are
    // discarded, while dialog focus wins over the tutorial overlay and the keys reach the target.
    // Recording suspends hotkeys and walking, and under a menu or the overlay the recorder is off
    // too. The middle button depends on the game window flag alone, the wheel on the tutorial flag
    // alone.
    const std::vector<TCase> cases = {
        {"start screen", {}, false, false, false, false, false, false},
        {"game screen", {true, false, false, false, false, true}, true, true, false, false, true, false},
        {"dialog has focus: hotkeys stay, walking stops",
         {true, false, true, false, false, true},
         true,
         false,
         false,
         false,
         true,
         false},
        {"context menu takes the keys",
         {true, false, false, true, false, true},
         false,
         false,
         false,
         true,
         true,
         false},
        {"tutorial overlay takes keys and wheel",
         {true, false, false, false, true, true},
         false,
         false,
         false,
         true,
         true,
         true},
        {"a dialog over the tutorial overlay keeps its keys; hotkeys and walking stay off",
         {true, false, true, false, true, true},
         false,
         false,
         false,
         false,
         true,
         true},
        {"a context menu over a dialog takes the keys",
         {true, false, true, true, false, true},
         false,
         false,
         false,
         true,
         true,
         false},
        {"recording", {true, true, false, false, false, true}, false, false, true, false, true, false},
        {"recording under a context menu: neither records nor discards",
         {true, true, false, true, false, true},
         false,
         false,
         false,
         false,
         true,
         false},
        {"recording under the tutorial overlay",
         {true, true, false, false, true, false},
         false,
         false,
         false,
         false,
         false,
         true},
        {"no game window keeps the middle button",
         {true, false, false, false, false, false},
         true,
         true,
         false,
         false,
         false,
         false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        // A new fixture for each row starts the counters at zero, and its end takes the row's
        // filters out of the application, so no row sees those of the one before.
        TFixture f;
        apply(f.manager, c.flags);
        // The focus flag must reach the shortcut handler even when its filter is not installed, as
        // in the row with a dialog over the tutorial overlay.
        EXPECT_EQ(f.pShortcuts->dialogHasFocus, c.flags.dialogFocus);

        f.sendKeyPress(Qt::Key_Up);
        EXPECT_EQ(f.pShortcuts->filter.keyPresses, c.shortcuts ? 1 : 0);
        // The key event handler has no counter, so its work is read from the storage: Up counts as
        // pressed only if the handler saw the event.
        EXPECT_EQ(f.pStorage->isKeyPressed(Qt::Key_Up, false), c.movement);
        EXPECT_EQ(f.pRecorder->keyPresses, c.recorder ? 1 : 0);
        EXPECT_EQ(f.target.keyPresses, c.keyDiscarded ? 0 : 1);

        QMouseEvent middle(QEvent::MouseButtonPress, QPointF(5, 5), Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.target, &middle);
        // Waiting runs the event loop, so a press that reaches the target only after sendEvent()
        // has returned is counted as well.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.target.pressButtons.empty(); }));
        // This has to be an ASSERT, since front() on an empty vector is undefined. It also catches
        // a press that arrives twice.
        ASSERT_EQ(f.target.pressButtons.size(), 1u);
        EXPECT_EQ(f.target.pressButtons.front(), c.middleReduced ? Qt::NoButton : Qt::MiddleButton);

        QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&f.target, &wheel);
        EXPECT_EQ(f.target.wheels, c.wheelDiscarded ? 0 : 1);
    }
}

TEST(EventFilterManager, leftAndRightButtonsPassUnchanged)
{
    TFixture f;
    f.manager.setGameWindowPresent(true);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(1, 1), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&f.target, &right);
    // There is no waiting here, unlike for the middle button: this press must arrive within
    // sendEvent() itself.
    ASSERT_EQ(f.target.pressButtons.size(), 1u);
    EXPECT_EQ(f.target.pressButtons.front(), Qt::RightButton);
}

TEST(EventFilterManager, theFilterInstalledLastIsCalledFirst)
{
    // Declared before the fixture, so that it outlives the filter that holds a pointer to it.
    std::vector<QString> order;
    TFixture f(&order);
    QObject::connect(f.pStorage.get(), &TKeyboardStatusStorage::changed,
                     [&] { order.push_back(QStringLiteral("movement")); });
    // One update installs the hotkey filter, then the key event handler.
    f.manager.setKeyboardAndMovementKeysEnabled(true);
    f.sendKeyPress(Qt::Key_Up);
    // Qt calls the filter installed last first. Both names appear because neither filter consumes
    // the press.
    EXPECT_EQ(order, (std::vector<QString>{QStringLiteral("movement"), QStringLiteral("shortcuts")}));
}

TEST(EventFilterManager, removingTheKeyEventHandlerClearsHeldKeysAndEscapeClosesTheMenu)
{
    TFixture f;
    f.manager.setKeyboardAndMovementKeysEnabled(true);
    f.sendKeyPress(Qt::Key_Up);
    // Without a key that is really held, the check for an empty storage further down would prove
    // nothing.
    ASSERT_TRUE(f.pStorage->isKeyPressed(Qt::Key_Up, false));

    // The spy is attached before the menu opens, so the manager has to provide this filter object
    // even while it is not installed.
    QSignalSpy escape(f.manager.getDiscardKeyboardFilter(),
                      &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    f.manager.setContextMenuOpen(true);
    // Up was never released. Once the handler is removed it would miss the release, and the key
    // would stay held, so removal has to empty the storage.
    EXPECT_TRUE(f.pStorage->pressedKeys().empty());
    EXPECT_FALSE(f.manager.isKeyEventHandlerInstalled());

    f.sendKeyPress(Qt::Key_Escape);
    EXPECT_EQ(escape.count(), 1);
    EXPECT_EQ(f.target.keyPresses, 1); // only the first Up reached the target

    f.manager.setContextMenuOpen(false);
    f.sendKeyPress(Qt::Key_Up);
    // The manager remembers the game screen flag: closing the menu is enough to bring the handler
    // back, with no second call to enable the keys.
    EXPECT_TRUE(f.pStorage->isKeyPressed(Qt::Key_Up, false));
}

TEST(EventFilterManager, clearingTheGameWindowFlagRemovesOnlyTheMouseButtonFilter)
{
    TFixture f;
    apply(f.manager, {true, false, false, false, true, true});
    ASSERT_TRUE(f.manager.isDiscardMouseButtonsFilterInstalled());
    f.manager.setGameWindowPresent(false);
    EXPECT_FALSE(f.manager.isDiscardMouseButtonsFilterInstalled());
    EXPECT_TRUE(f.manager.isDiscardKeyboardFilterInstalled());
    EXPECT_TRUE(f.manager.isDiscardWheelFilterInstalled());
    // The tutorial overlay still keeps the hotkeys off. The update caused by the window flag must
    // not bring them back.
    EXPECT_FALSE(f.manager.isShortcutFilterInstalled());
}

// Each dialog shown or closed updates the filters; the log gets a line only
// when a filter comes or goes.
TEST(EventFilterManager, logsTheInstalledFiltersOnlyWhenTheyChangeAndOnlyWhenAskedFor)
{
    TFixture f;
    const orvan::testsupport::TLogCapture log;
    // Counts all matching messages since the capture began, so the expected values below add up:
    // 0, then 1, then 2.
    const auto lines = [&] { return log.messages().filter(QStringLiteral("Filters installed")).size(); };
    // With the client's own rules (the capture switches every debug output
    // on), a session's dialogs come and go without a line in the log.
    QLoggingCategory::setFilterRules(QString());
    f.manager.setKeyboardAndMovementKeysEnabled(true);
    for (int i = 0; i < 10; ++i) {
        f.manager.setDialogHasFocus(true);
        f.manager.setDialogHasFocus(false);
    }
    f.manager.setContextMenuOpen(true);
    f.manager.setContextMenuOpen(false);
    f.manager.setKeyboardAndMovementKeysEnabled(false);
    EXPECT_EQ(lines(), 0);

    // Switched on, only a change is worth a line.
    QLoggingCategory::setFilterRules(QStringLiteral("orvan.input.eventfilters.debug=true"));
    // The keys were disabled just above, so there is no walking to stop and dialog focus moves no
    // filter.
    for (int i = 0; i < 3; ++i) {
        f.manager.setDialogHasFocus(true);
        f.manager.setDialogHasFocus(false);
    }
    EXPECT_EQ(lines(), 0);
    f.manager.setContextMenuOpen(true);
    EXPECT_EQ(lines(), 1);
    // Neither call changes the installed set: the first repeats the current value, and dialog
    // focus makes no difference under an open menu.
    f.manager.setContextMenuOpen(true);
    f.manager.setDialogHasFocus(true);
    EXPECT_EQ(lines(), 1);
    f.manager.setContextMenuOpen(false);
    EXPECT_EQ(lines(), 2);
    // The rules are global to the process, so they are reset to keep the debug output from leaking
    // into later tests.
    QLoggingCategory::setFilterRules(QString());
}

TEST(EventFilterManager, forwardsRecordedShortcuts)
{
    TFixture f;
    QSignalSpy recorded(&f.manager, &TEventFilterManager::keyboardShortcutRecorded);
    // Emitted without switching recording on: forwarding rests on the signal connection, not on
    // the recorder being installed as a filter.
    emit f.pRecorder->shortcutPressed(QKeySequence(Qt::CTRL + Qt::Key_K));
    ASSERT_EQ(recorded.count(), 1);
    EXPECT_EQ(recorded.front().front().value<QKeySequence>(), QKeySequence(Qt::CTRL + Qt::Key_K));
}

TEST(DiscardKeyboardFilter, escapeIsReportedAndEveryPressConsumed)
{
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter filter;
    QSignalSpy escape(&filter, &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed);
    QObject target;
    QKeyEvent escapePress(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_TRUE(filter.eventFilter(&target, &escapePress));
    EXPECT_TRUE(filter.eventFilter(&target, &letter));
    // Releases pass through, even that of Escape. The count below stays at one, so neither the
    // letter nor the release raises the signal.
    EXPECT_FALSE(filter.eventFilter(&target, &release));
    EXPECT_EQ(escape.count(), 1);
}

TEST(KeyEventHandler, keypadArrowsNumLockAndAutoRepeat)
{
    auto pStorage = std::make_shared<TKeyboardStatusStorage>();
    // Num Lock is tracked as well, so that its own press can be looked up after it has dropped the
    // keypad keys.
    pStorage->setTrackedKeys({{Qt::Key_Up, false}, {Qt::Key_7, true}, {Qt::Key_NumLock, false}});
    TKeyEventHandler handler(pStorage);
    QObject target;
    const auto send = [&](QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        EXPECT_FALSE(handler.eventFilter(&target, &event)); // never consumed
    };

    // A keypad arrow is the plain arrow.
    send(QEvent::KeyPress, Qt::Key_Up, Qt::KeypadModifier);
    // The event carries the keypad modifier, yet the key is stored as plain Up. The release must
    // be mapped the same way, or the arrow would stay held.
    EXPECT_TRUE(pStorage->isKeyPressed(Qt::Key_Up, false));
    // An auto-repeated release is no release.
    send(QEvent::KeyRelease, Qt::Key_Up, Qt::KeypadModifier, true);
    EXPECT_TRUE(pStorage->isKeyPressed(Qt::Key_Up, false));
    send(QEvent::KeyRelease, Qt::Key_Up, Qt::KeypadModifier);
    EXPECT_TRUE(pStorage->pressedKeys().empty());

    // Num Lock drops a held keypad key (a diagonal walk stops).
    send(QEvent::KeyPress, Qt::Key_7, Qt::KeypadModifier);
    // Digits keep their keypad mark, in contrast to the arrows.
    ASSERT_TRUE(pStorage->isKeyPressed(Qt::Key_7, true));
    send(QEvent::KeyPress, Qt::Key_NumLock, Qt::NoModifier);
    EXPECT_FALSE(pStorage->isKeyPressed(Qt::Key_7, true));
    // The press of Num Lock itself is still recorded and is not lost when the keypad key is
    // dropped.
    EXPECT_TRUE(pStorage->isKeyPressed(Qt::Key_NumLock, false));

    // Auto-repeated presses go through like others.
    QSignalSpy changed(pStorage.get(), &TKeyboardStatusStorage::changed);
    send(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, true);
    // Up was released earlier, so this press changes the storage once even though it is marked as
    // a repeat.
    EXPECT_EQ(changed.count(), 1);
}
