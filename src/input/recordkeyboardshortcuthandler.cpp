/*
 * Turns key presses on a watched object into QKeySequence values, sent out through
 * shortcutPressed, and keeps those presses from the object itself.
 */
#include "input/recordkeyboardshortcuthandler.h"

#include "input/inputlogging.h"

#include <QKeyEvent>

namespace orvan::input {

TRecordKeyboardShortcutHandler::~TRecordKeyboardShortcutHandler() = default;

bool TRecordKeyboardShortcutHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(pWatched, pEvent);
    const auto* pKeyEvent = static_cast<QKeyEvent*>(pEvent);
    const int key = pKeyEvent->key();
    // The dialog's own items get the keys Qt cannot name.
    if (key == Qt::Key_unknown)
        return false;
    // Repeats of a held key are swallowed without a second signal.
    if (pKeyEvent->isAutoRepeat())
        return true;
    try {
        const int modifiers = static_cast<int>(pKeyEvent->modifiers());
        const bool modifierAlone =
            key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Meta || key == Qt::Key_Alt;
        // Ctrl+S gives the S key plus the Ctrl flag; for a modifier pressed alone only the flags
        // are used, leaving out its own key code.
        emit shortcutPressed(QKeySequence(modifierAlone ? modifiers : key | modifiers));
    } catch (const std::exception& e) {
        qCCritical(lcInputEventFilters) << "Recording a key combination failed:" << e.what();
    }
    return true;
}

} // namespace orvan::input
