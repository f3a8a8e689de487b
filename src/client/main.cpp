// Process entry of the client. The ahead-of-time compiled QML and the
// embedded resources of this executable register themselves before main
// runs. No exception is caught here: a failed start ends the process.
#include "client/clientlogging.h"
#include "client/gameapplication.h"

#include <QQuickWindow>
#include <QTimer>

#ifdef ORVAN_HAS_WEBVIEW
#include <QtWebView>
#endif

namespace {

// A bounded run for demonstrations and smoke tests: after this many
// milliseconds the window is closed as if by its close button.
constexpr char exitAfterEnvironmentVariable[] = "ORVAN_EXIT_AFTER_MS";

void scheduleDemoExit(orvan::client::TGameApplication& application)
{
    if (!qEnvironmentVariableIsSet(exitAfterEnvironmentVariable))
        return;
    bool ok = false;
    const int milliseconds = qEnvironmentVariableIntValue(exitAfterEnvironmentVariable, &ok);
    if (!ok || milliseconds < 0) {
        qCWarning(lcClientMain) << "Ignoring" << exitAfterEnvironmentVariable << "that is not a number of milliseconds";
        return;
    }
    qCInfo(lcClientMain) << "The client closes its window after" << milliseconds << "ms";
    QTimer::singleShot(milliseconds, &application, [&application] {
        if (QQuickWindow* pWindow = application.mainWindow())
            pWindow->close();
        else
            QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char** argv)
{
#ifdef ORVAN_HAS_WEBVIEW
    QtWebView::initialize();
#endif
    {
        orvan::client::TGameApplication application(argc, argv);
        application.run();
        scheduleDemoExit(application);
        QApplication::exec();
    }
    return 0;
}
