// Builds the client's application object the way the process entry does,
// over a throw-away base folder and with no OpenGL reported, runs the tests
// against it, then destroys it and checks what shutdown left on disk.
#include "clientapp_environment.h"

#include "client/gameapplication.h"
#include "config/clientoptionsections.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

orvan::client::TGameApplication* g_pApplication = nullptr;
QString g_BaseDirectory;
QString g_InstanceMarkerFolder;
QRect g_ExpectedStoredGeometry;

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

} // namespace orvan::client::test

int main(int argc, char** argv)
{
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
        orvan::client::TGameApplication application(argc, argv, settings);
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
