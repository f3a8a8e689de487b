/*
 * Stops input events before the watched object sees them: key presses, mouse events involving
 * buttons other than left and right, and wheel turns. Returning true ends delivery, while
 * unrelated event types go on to QObject::eventFilter. The mouse filter also posts a reduced copy
 * in place of the event it stops.
 */
#include "input/discardeventfilters.h"

#include "input/inputlogging.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <exception>

namespace orvan::input {

bool TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::KeyPress)
        return QObject::eventFilter(pWatched, pEvent);
    // Exceptions must not escape into Qt's event dispatch, so one thrown by a slot of
    // escapePressed is logged and the key press is still consumed.
    try {
        if (static_cast<const QKeyEvent*>(pEvent)->key() == Qt::Key_Escape)
            emit escapePressed();
    } catch (const std::exception& e) {
        qCCritical(lcInputEventFilters) << "Escape handling failed:" << e.what();
    }
    return true;
}

bool TDiscardUnhandledMouseButtonsEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type eventType = pEvent->type();
    if (eventType != QEvent::MouseButtonPress && eventType != QEvent::MouseButtonRelease &&
        eventType != QEvent::MouseButtonDblClick && eventType != QEvent::MouseMove)
        return QObject::eventFilter(pWatched, pEvent);
    const auto* pMouseEvent = static_cast<const QMouseEvent*>(pEvent);
    const Qt::MouseButtons handled = Qt::LeftButton | Qt::RightButton;
    const Qt::MouseButtons involved = pMouseEvent->buttons() | pMouseEvent->button();
    // Keeps the posted copy from being filtered again, as it holds left and right bits only. With
    // middle (4) held and left (1) pressed, involved is 5 and a copy is posted; for that copy
    // involved is 1, and it passes.
    if (!(involved & ~handled))
        return false;
    const Qt::MouseButton reducedButton =
        static_cast<Qt::MouseButton>(static_cast<int>(pMouseEvent->button() & handled));
    auto* pCopy = new QMouseEvent(eventType, pMouseEvent->localPos(), pMouseEvent->windowPos(),
                                  pMouseEvent->screenPos(), reducedButton, pMouseEvent->buttons() & handled,
                                  pMouseEvent->modifiers(), pMouseEvent->source());
    pCopy->setTimestamp(pMouseEvent->timestamp());
    // The event loop takes ownership of posted events.
    QCoreApplication::postEvent(pWatched, pCopy);
    return true;
}

bool TDiscardMouseWheelEventFilter::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::Wheel)
        return QObject::eventFilter(pWatched, pEvent);
    qCDebug(lcInputEventFilters) << "Wheel Event";
    return true;
}

} // namespace orvan::input
