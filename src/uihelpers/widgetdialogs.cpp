#include "uihelpers/widgetdialogs.h"

#include "shared/sharedlogging.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace shared {

namespace {

// How often, and how far apart, the window asks for the keyboard again.
constexpr int activationAttempts = 20;
constexpr int activationIntervalMilliseconds = 50;

bool hasWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void hideWidgetPopups()
{
    if (!hasWidgets())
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

// Asks for the keyboard for a window until it has it, then hands it on
// inside the window. Under X a request may carry a time stamp older than the
// last change of the keyboard, and the server then ignores it; each request
// makes a newer one known. A child of the window: it goes with it, and stops
// when the window is hidden.
class TKeyboardRequest : public QObject
{
public:
    TKeyboardRequest(QWindow& window, std::function<void()> handOn)
        : QObject(&window)
        , m_Window(window)
        , m_HandOn(std::move(handOn))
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
        if (!m_Window.isVisible()) {
            end();
            return;
        }
        if (m_Attempts == activationAttempts) {
            qCWarning(lcWidgetDialogs).nospace().noquote()
                << "The window \"" << m_Window.title() << "\" did not get the keyboard; asked for it "
                << activationAttempts << " times, it takes keys once clicked into.";
            end();
            return;
        }
        ++m_Attempts;
        m_Window.requestActivate();
    }
    void check()
    {
        if (!hasKeyboard(m_Window))
            return;
        end();
        m_HandOn();
    }
    void end()
    {
        m_Timer.stop();
        disconnect(qGuiApp, nullptr, this, nullptr);
        deleteLater();
    }

    QWindow& m_Window;
    std::function<void()> m_HandOn;
    QTimer m_Timer;
    int m_Attempts = 0;
};

// Hands the keyboard on inside the window at once when it has it, else once
// it gets it.
void handOnKeyboard(QWindow& window, const std::function<void()>& handOn)
{
    if (hasKeyboard(window))
        handOn();
    else
        new TKeyboardRequest(window, handOn);
}

// The file dialog's name field, by the name Qt Widgets gives it.
QLineEdit* nameField(const QFileDialog& dialog)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Gives the file dialog's name field the keyboard, the name selected, so
// that typing replaces it.
void focusName(QFileDialog& dialog)
{
    QPointer<QLineEdit> pName = nameField(dialog);
    if (pName == nullptr || dialog.windowHandle() == nullptr)
        return;
    handOnKeyboard(*dialog.windowHandle(), [pName] {
        if (pName == nullptr)
            return;
        pName->setFocus(Qt::ActiveWindowFocusReason);
        pName->selectAll();
    });
}

// A notice of the file dialog's own ("File not found") takes the keyboard
// while it shows; without a window manager nobody hands it back when the
// notice closes, and the dialog takes keys only once clicked into.
class TNameAfterNotice : public QObject
{
public:
    // The dialog is made once and shown again: it is watched from its first
    // showing on.
    static void watch(QFileDialog& dialog)
    {
        if (dialog.findChild<QObject*>(markerName(), Qt::FindDirectChildrenOnly) == nullptr)
            new TNameAfterNotice(dialog);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched == &m_Dialog && pEvent->type() == QEvent::WindowUnblocked && m_Dialog.isVisible())
            focusName(m_Dialog);
        return false;
    }

private:
    explicit TNameAfterNotice(QFileDialog& dialog)
        : QObject(&dialog)
        , m_Dialog(dialog)
    {
        setObjectName(markerName());
        dialog.installEventFilter(this);
    }
    static QString markerName() { return QStringLiteral("nameAfterNotice"); }

    QFileDialog& m_Dialog;
};

} // namespace

void returnKeyboardAfterWidgetDialog(QQuickWindow* pWindow)
{
    hideWidgetPopups();
    if (pWindow == nullptr)
        return;
    handOnKeyboard(*pWindow, [pWindow] { focusContent(*pWindow); });
    pWindow->update();
}

void selectNameInWidgetFileDialog(QQuickWindow* pWindow)
{
    if (pWindow == nullptr || !hasWidgets())
        return;
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pDialog = qobject_cast<QFileDialog*>(pWidget);
        if (pDialog == nullptr || !pDialog->isVisible() || pDialog->windowHandle() == nullptr ||
            pDialog->windowHandle()->transientParent() != pWindow)
            continue;
        if (nameField(*pDialog) == nullptr)
            continue;
        TNameAfterNotice::watch(*pDialog);
        // A dialog shown again may get the keyboard with none of its widgets
        // given the focus: it would take keys only once clicked into, and a
        // click puts the cursor into the name.
        focusName(*pDialog);
    }
}

} // namespace shared
