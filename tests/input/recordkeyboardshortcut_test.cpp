#include "input/recordkeyboardshortcuthandler.h"

#include "input/eventfiltermanager.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <vector>

using namespace orvan::input;

namespace {

class TNoShortcuts : public IKeyboardShortcutFilterSource
{
public:
    QObject* shortcutEventFilter() override { return &m_Filter; }
    void setDialogHasFocus(bool dialogHasFocus) override { Q_UNUSED(dialogHasFocus) }

private:
    QObject m_Filter;
};

// Counts the key presses that get past the application's filters.
class TDialogItem : public QObject
{
public:
    bool event(QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
            ++keyEvents;
        return QObject::event(pEvent);
    }
    int keyEvents = 0;
};

struct TKeyStep
{
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    int expectedRecorded; // QKeySequence's first combination; 0: nothing recorded
    bool reachesDialog;
};

TEST(RecordKeyboardShortcutHandler, reportsEveryPressThroughTheManagerWhileRecording)
{
    auto pStorage = std::make_shared<TKeyboardStatusStorage>();
    auto pRecorder = std::make_shared<TRecordKeyboardShortcutHandler>();
    TEventFilterManager manager(std::make_shared<TNoShortcuts>(), std::make_shared<TKeyEventHandler>(pStorage),
                                pRecorder);
    std::vector<QKeySequence> recorded;
    QObject::connect(&manager, &TEventFilterManager::keyboardShortcutRecorded,
                     [&recorded](const QKeySequence& keySequence) { recorded.push_back(keySequence); });
    manager.setKeyboardAndMovementKeysEnabled(true);
    manager.setShortcutRecordingActive(true);
    ASSERT_TRUE(manager.isRecordHandlerInstalled());
    TDialogItem dialogItem;

    const int ctrl = static_cast<int>(Qt::ControlModifier);
    const std::vector<TKeyStep> steps = {
        // Control then K: Control alone first, then the combination. As from
        // the platform, a modifier's own press carries the state before it;
        // QKeyEvent::modifiers adds the pressed modifier.
        {QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier, false, ctrl, false},
        {QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, false, ctrl | Qt::Key_K, false},
        // Holding K records it once; the repeats are swallowed all the same.
        {QEvent::KeyPress, Qt::Key_K, Qt::ControlModifier, true, 0, false},
        {QEvent::KeyRelease, Qt::Key_K, Qt::ControlModifier, false, 0, true},
        // Escape is a key like any other here.
        {QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, Qt::Key_Escape, false},
        // The keypad modifier stays in the combination.
        {QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, false, static_cast<int>(Qt::KeypadModifier) | Qt::Key_5,
         false},
        {QEvent::KeyPress, Qt::Key_Shift, Qt::AltModifier, false, static_cast<int>(Qt::ShiftModifier | Qt::AltModifier),
         false},
        // Each of the four modifier keys pressed alone records its modifier
        // alone, never the key itself.
        {QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, false, static_cast<int>(Qt::ShiftModifier), false},
        {QEvent::KeyPress, Qt::Key_Meta, Qt::NoModifier, false, static_cast<int>(Qt::MetaModifier), false},
        {QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier, false, static_cast<int>(Qt::AltModifier), false},
        {QEvent::KeyPress, Qt::Key_Alt, Qt::ControlModifier, false,
         static_cast<int>(Qt::ControlModifier | Qt::AltModifier), false},
        // A key Qt cannot name goes on to the dialog's items.
        {QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, false, 0, true},
    };
    for (std::size_t index = 0; index < steps.size(); ++index) {
        SCOPED_TRACE(index);
        const TKeyStep& step = steps[index];
        recorded.clear();
        const int before = dialogItem.keyEvents;
        QKeyEvent event(step.type, step.key, step.modifiers, QString(), step.autoRepeat);
        QCoreApplication::sendEvent(&dialogItem, &event);
        EXPECT_EQ(dialogItem.keyEvents - before, step.reachesDialog ? 1 : 0);
        if (step.expectedRecorded == 0) {
            EXPECT_TRUE(recorded.empty());
        } else {
            ASSERT_EQ(recorded.size(), 1U);
            EXPECT_EQ(recorded.front(), QKeySequence(step.expectedRecorded));
        }
    }
    // Recording kept the pressed keys away from walking.
    EXPECT_FALSE(pStorage->isKeyPressed(Qt::Key_K, false));

    manager.setShortcutRecordingActive(false);
    recorded.clear();
    QKeyEvent event(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialogItem, &event);
    EXPECT_TRUE(recorded.empty());
}

} // namespace
