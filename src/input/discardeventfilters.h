// Three application-wide filters that the event filter manager installs
// while the context menu, the tutorial overlay or the game window need them:
// they take keys, extra mouse buttons and the wheel away from the rest.
#pragma once

#include <QObject>

namespace orvan::input {

// Swallows key presses while a context menu or the tutorial overlay is up,
// and reports Escape so that the menu can close.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    void escapePressed();
};

// Keeps mouse buttons other than left and right away from the window: the
// event is consumed and a copy with only the left and right bits is posted,
// so a middle press arrives as a press without a button.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

// Swallows the mouse wheel while the tutorial overlay is up.
class TDiscardMouseWheelEventFilter : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
};

} // namespace orvan::input
