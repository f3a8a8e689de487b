#include "gamewindow/capslockstate.h"

#include "gamewindowbase/gamewindowlogging.h"

#include <QGuiApplication>
#include <QString>

// Last: the X11 headers define macros (Bool, None, Status) that clash with Qt.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace orvan::gamewindow {

namespace {

// One connection of our own for the process: the indicator query is cheap,
// opening a display is not. Closed at exit.
class TX11Display
{
public:
    TX11Display()
        : m_pDisplay(XOpenDisplay(nullptr))
    {
        if (m_pDisplay == nullptr) {
            qCWarning(lcCapsLockState) << "Could not open the X display; Caps Lock reads as off";
            return;
        }
        m_CapsLockAtom = XInternAtom(m_pDisplay, "Caps Lock", False);
    }
    ~TX11Display()
    {
        if (m_pDisplay != nullptr) {
            XCloseDisplay(m_pDisplay);
        }
    }
    TX11Display(const TX11Display&) = delete;
    TX11Display& operator=(const TX11Display&) = delete;

    bool isCapsLockOn() const
    {
        if (m_pDisplay == nullptr) {
            return false;
        }
        int on = 0;
        if (m_CapsLockAtom != 0 &&
            XkbGetNamedIndicator(m_pDisplay, m_CapsLockAtom, nullptr, &on, nullptr, nullptr) != 0) {
            return on != 0;
        }
        // Keymaps without the named indicator: the first indicator is Caps
        // Lock on every common layout.
        unsigned int state = 0;
        if (XkbGetIndicatorState(m_pDisplay, XkbUseCoreKbd, &state) != 0) {
            return false;
        }
        return (state & 1U) != 0;
    }

private:
    Display* m_pDisplay;
    Atom m_CapsLockAtom = 0;
};

} // namespace

bool TPlatformCapsLockState::isCapsLockOn() const
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return false;
    }
    static const TX11Display display;
    return display.isCapsLockOn();
}

std::shared_ptr<ICapsLockState> createPlatformCapsLockState()
{
    return std::make_shared<TPlatformCapsLockState>();
}

} // namespace orvan::gamewindow
