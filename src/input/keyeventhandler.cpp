/*
 * Translates Qt key events into calls on the shared storage and lets each event travel on. Other
 * event types go to the base class. For key events it settles the keypad flag first, so that a
 * press and its release name the same key, and then reports one or the other.
 */
#include "input/keyeventhandler.h"

#include "input/inputlogging.h"
#include "input/keyboardstatus.h"

#include <QKeyEvent>

#include <exception>

namespace orvan::input {

TKeyEventHandler::TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pStorage, QObject* pParent)
    : QObject(pParent)
    , m_pStorage(std::move(pStorage))
{
    // A storage is a precondition: eventFilter uses it without a check.
    Q_ASSERT(m_pStorage);
}

TKeyEventHandler::~TKeyEventHandler() = default;

bool TKeyEventHandler::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type eventType = pEvent->type();
    if (eventType != QEvent::KeyPress && eventType != QEvent::KeyRelease)
        return QObject::eventFilter(pWatched, pEvent);
    try {
        const auto* pKeyEvent = static_cast<const QKeyEvent*>(pEvent);
        const int key = pKeyEvent->key();
        // The flag tells keypad digits from those of the main row, so the two 8 keys are tracked
        // separately.
        bool keypad = pKeyEvent->modifiers().testFlag(Qt::KeypadModifier);
        // Keypad arrows walk like the arrow block.
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right)
            keypad = false;
        if (eventType == QEvent::KeyPress) {
            // Num Lock changes which key codes the keypad sends, so the release of a keypad key
            // held across the switch would not match its press. Those keys are forgotten before
            // the press itself is reported.
            if (key == Qt::Key_NumLock)
                m_pStorage->clearPressedKeys(true);
            m_pStorage->onKeyPressed(key, keypad, pKeyEvent->modifiers());
        } else if (!pKeyEvent->isAutoRepeat()) {
            m_pStorage->onKeyReleased(key, keypad, pKeyEvent->modifiers());
        }
    } catch (const std::exception& e) {
        qCCritical(lcInputEventFilters) << "Key event handler failed on a key event:" << e.what();
    }
    return false;
}

} // namespace orvan::input
