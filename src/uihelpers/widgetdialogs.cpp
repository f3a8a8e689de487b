#include "uihelpers/widgetdialogs.h"

#include <QApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

namespace shared {

namespace {

// How often, and how far apart, the window asks for the keyboard again.
constexpr int activationAttempts = 20;
constexpr int activationIntervalMilliseconds = 50;

void hideWidgetPopups()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // Hiding a popup takes it off the stack; one that stays (refused) ends
    // the loop rather than spinning on it.
    QWidget* pPrevious = nullptr;
    while (QWidget* pPopup = QApplication::activePopupWidget()) {
        if (pPopup == pPrevious)
            break;
        pPopup->hide();
        pPrevious = pPopup;
    }
}

// The window itself, not a dialog of its own: those count as active with it.
bool hasKeyboard(const QWindow& window)
{
    return QGuiApplication::focusWindow() == &window;
}

// What the window's own focus-in does, which it skips when the keyboard
// comes from a popup; the content takes the focus only while the window has
// the keyboard.
void focusContent(QQuickWindow& window)
{
    if (QQuickItem* pContent = window.contentItem())
        pContent->setFocus(true, Qt::ActiveWindowFocusReason);
}

// Asks for the keyboard until the window has it. Under X the first request
// may carry a time stamp older than the dialog's going, and the server then
// ignores it; each request makes a newer one known.
class TKeyboardRequest : public QObject
{
public:
    explicit TKeyboardRequest(QQuickWindow& window)
        : QObject(&window)
        , m_pWindow(&window)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &TKeyboardRequest::check);
        m_Timer.setInterval(activationIntervalMilliseconds);
        connect(&m_Timer, &QTimer::timeout, this, &TKeyboardRequest::request);
        m_Timer.start();
        request();
    }

private:
    void request()
    {
        if (m_pWindow == nullptr || ++m_Attempts > activationAttempts) {
            deleteLater();
            return;
        }
        m_pWindow->requestActivate();
    }
    void check()
    {
        if (m_pWindow == nullptr || !hasKeyboard(*m_pWindow))
            return;
        m_Timer.stop();
        focusContent(*m_pWindow);
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    QPointer<QQuickWindow> m_pWindow;
    QTimer m_Timer;
    int m_Attempts = 0;
};

} // namespace

void returnKeyboardAfterWidgetDialog(QQuickWindow* pWindow)
{
    hideWidgetPopups();
    if (pWindow == nullptr)
        return;
    if (hasKeyboard(*pWindow))
        focusContent(*pWindow);
    else
        new TKeyboardRequest(*pWindow);
    pWindow->update();
}

} // namespace shared
