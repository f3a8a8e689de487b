// Process entry of the client. The ahead-of-time compiled QML and the
// embedded resources of this executable register themselves before main
// runs. No exception is caught here: a failed start ends the process.
#include "client/clientlogging.h"
#include "client/gameapplication.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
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
#if defined(__GLIBC__)
    // Large blocks (decoded sheets and pictures, the software rasteriser's
    // textures) come from the system and go back to it when freed. Left to
    // itself the allocator raises this bound to the largest block freed so
    // far, and from then on keeps such blocks in its heap, where freed ones
    // stay resident between smaller live ones.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // The web engine draws the challenge pages with OpenGL contexts that
    // must share with the window's; the application makes the shared one.
    // The engine itself loads only with the first page, through its QML
    // import: most runs show none, and loading it here cost a tenth of the
    // start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    {
        orvan::client::TGameApplication application(argc, argv);
        application.run();
        scheduleDemoExit(application);
        QApplication::exec();
    }
    return 0;
}
