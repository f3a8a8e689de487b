// Builds the client's application object the way the process entry does,
// over a throw-away base folder and with no OpenGL reported, runs the tests
// against it, then destroys it and checks what shutdown left on disk.
#include "clientapp_environment.h"

#include "client/gameapplication.h"
#include "config/clientoption.h"
#include "config/clientoptionsections.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

orvan::client::TGameApplication* g_pApplication = nullptr;
QString g_BaseDirectory;
QString g_InstanceMarkerFolder;
QRect g_ExpectedStoredGeometry;
int g_OptionsFileWritesDuringStartUp = -1;

// Counts the saves of one file in a folder from its construction on; the
// folder must exist. A save file binds the name to new content on every
// save: created (linked) the first time, moved over it after that.
class TFileSaveCounter
{
public:
    TFileSaveCounter(const QString& folder, const QByteArray& fileName)
        : m_FileName(fileName)
    {
#ifdef Q_OS_LINUX
        m_Descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_Descriptor >= 0 &&
            inotify_add_watch(m_Descriptor, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
            close(m_Descriptor);
            m_Descriptor = -1;
        }
#endif
    }
    ~TFileSaveCounter()
    {
#ifdef Q_OS_LINUX
        if (m_Descriptor >= 0)
            close(m_Descriptor);
#endif
    }
    TFileSaveCounter(const TFileSaveCounter&) = delete;
    TFileSaveCounter& operator=(const TFileSaveCounter&) = delete;

    // The writes so far; -1 when the folder is not watched.
    int count()
    {
        if (m_Descriptor < 0)
            return -1;
#ifdef Q_OS_LINUX
        alignas(inotify_event) char buffer[4096];
        ssize_t length = 0;
        while ((length = read(m_Descriptor, buffer, sizeof buffer)) > 0) {
            for (ssize_t offset = 0; offset < length;) {
                const auto* pEvent = reinterpret_cast<const inotify_event*>(buffer + offset);
                if (pEvent->len > 0 && m_FileName == pEvent->name)
                    ++m_Count;
                offset += static_cast<ssize_t>(sizeof(inotify_event) + pEvent->len);
            }
        }
#endif
        return m_Count;
    }

private:
    QByteArray m_FileName;
    int m_Descriptor = -1;
    int m_Count = 0;
};

// Builds nothing but the application object, over the base and marker
// folders given, and reports what start-up put in force.
int startOnly(int argc, char** argv)
{
    orvan::client::TGameApplicationSettings settings;
    settings.baseDirectory = QString::fromLocal8Bit(argv[2]);
    settings.supportedRendererMask = 0;
    settings.instanceMarkerFolder = QString::fromLocal8Bit(argv[3]);
    orvan::client::TGameApplication application(argc, argv, settings);
    // Texts the constructor shows or logs must already be translated.
    std::printf("translated before run: %s\n", qPrintable(qtTrId("error")));
    std::printf("software-opengl %d renderer %d\n", QCoreApplication::testAttribute(Qt::AA_UseSoftwareOpenGL) ? 1 : 0,
                static_cast<int>(orvan::config::activeRenderer()));
    return 0;
}

} // namespace

namespace orvan::client::test {

TGameApplication& application()
{
    return *g_pApplication;
}

QString baseDirectory()
{
    return g_BaseDirectory;
}

QString instanceMarkerFolder()
{
    return g_InstanceMarkerFolder;
}

void expectStoredGeometryAfterShutdown(const QRect& geometry)
{
    g_ExpectedStoredGeometry = geometry;
}

int optionsFileWritesDuringStartUp()
{
    return g_OptionsFileWritesDuringStartUp;
}

} // namespace orvan::client::test

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], orvan::client::test::startOnlyArgument) == 0)
        return startOnly(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir base;
    QTemporaryDir markers;
    g_BaseDirectory = base.path();
    g_InstanceMarkerFolder = markers.path();

    int result = 0;
    {
        orvan::client::TGameApplicationSettings settings;
        settings.baseDirectory = g_BaseDirectory;
        settings.supportedRendererMask = 0;
        settings.instanceMarkerFolder = g_InstanceMarkerFolder;
        // The configuration folder exists ahead of the start (its options
        // file does not), so that the writes of that file can be counted.
        QDir(g_BaseDirectory).mkpath(QStringLiteral("conf"));
        TFileSaveCounter optionsFileSaves(base.filePath(QStringLiteral("conf")), "clientoptions.json");
        orvan::client::TGameApplication application(argc, argv, settings);
        g_OptionsFileWritesDuringStartUp = optionsFileSaves.count();
        g_pApplication = &application;
        for (const char* text : orvan::client::test::earlyErrorTexts)
            application.showErrorAsPopupAndCriticalLog(QString::fromLatin1(text));
        application.run();
        result = RUN_ALL_TESTS();
        g_pApplication = nullptr;
    }

    // Shutdown saved the options with the window's last placement.
    QFile file(base.filePath(QStringLiteral("conf/clientoptions.json")));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "FAILED: no client options file after shutdown\n");
        return 1;
    }
    const QJsonObject section =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("clientWindowOptions")).toObject();
    const QRect stored = orvan::config::clientWindowOptionsFromJson(section, {}).geometry;
    if (g_ExpectedStoredGeometry.isValid() && stored != g_ExpectedStoredGeometry) {
        std::fprintf(stderr, "FAILED: the options file holds the window geometry %d,%d %dx%d, not %d,%d %dx%d\n",
                     stored.x(), stored.y(), stored.width(), stored.height(), g_ExpectedStoredGeometry.x(),
                     g_ExpectedStoredGeometry.y(), g_ExpectedStoredGeometry.width(), g_ExpectedStoredGeometry.height());
        return 1;
    }
    return result;
}
