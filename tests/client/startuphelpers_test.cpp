#include "client/startuphelpers.h"

#include "config/clientoption.h"
#include "shared/crashhandler/crashhandler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using orvan::client::TCrashReportMetadata;

TEST(CrashReportMetadata, FromJsonKeepsStringMembersAndEmptiesTheRest)
{
    struct TCase
    {
        const char* json;
        TCrashReportMetadata expected;
    };
    const TCase cases[] = {
        {R"({"a":"x","b":3})", {{"a", "x"}, {"b", ""}}},
        {R"({"nested":{"c":"d"},"list":["e"],"flag":true,"none":null})",
         {{"nested", ""}, {"list", ""}, {"flag", ""}, {"none", ""}}},
        {R"({"ProductName":"Orvan Client","Version":"13.36.abc"})",
         {{"ProductName", "Orvan Client"}, {"Version", "13.36.abc"}}},
        {R"({"a":"x")", {}},  // cut short
        {R"(["a","x"])", {}}, // not an object
        {"", {}},
        {"\xff\xfe", {}},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(orvan::client::mapFromJson(QByteArray(testCase.json)), testCase.expected) << testCase.json;
}

TEST(CrashReportMetadata, RoundTripsThroughJson)
{
    const TCrashReportMetadata metadata{{"Character", "Ärmel \"the\" Brave"}, {"Position", "[1,2,7]"}, {"Empty", ""}};
    const QJsonDocument document = orvan::client::mapToJsonDocument(metadata);
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().size(), 3);
    EXPECT_EQ(orvan::client::mapFromJson(document.toJson()), metadata);
}

TEST(StartupHelpers, JsonCompanionFileNameTakesTheFileNamePart)
{
    EXPECT_EQ(orvan::client::jsonCompanionFileName(QStringLiteral("/var/dumps/x.dmp")), QStringLiteral("x.dmp.json"));
    EXPECT_EQ(orvan::client::jsonCompanionFileName(QStringLiteral("y.dmp")), QStringLiteral("y.dmp.json"));
}

TEST(StartupHelpers, ListFilePathsGivesFilesOnly)
{
    QTemporaryDir folder;
    QDir dir(folder.path());
    for (const char* name : {"a.png", "b.bin", ".hidden"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(dir.mkdir(QStringLiteral("sub")));
    QStringList paths = orvan::client::listFilePaths(folder.path());
    paths.sort();
    EXPECT_EQ(paths, QStringList({dir.filePath(".hidden"), dir.filePath("a.png"), dir.filePath("b.bin")}));
    EXPECT_TRUE(orvan::client::listFilePaths(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(ExternalResources, GraphicsResolvesBesideTheExecutableAndRegisters)
{
    const QString path = orvan::client::externalResourceFilePath(QStringLiteral("graphics"));
    EXPECT_EQ(path, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("graphics_resources.rcc")));
    ASSERT_NO_THROW(orvan::client::registerExternalResources({QStringLiteral("graphics")}));
    const QImage emblem(QStringLiteral(":/graphics/icons/orvan.png"));
    EXPECT_EQ(emblem.size(), QSize(64, 64));
}

TEST(ExternalResources, MissingOrBrokenFileStopsStartUp)
{
    const QString missingPath = orvan::client::externalResourceFilePath(QStringLiteral("nosuch"));
    try {
        orvan::client::registerExternalResources({QStringLiteral("nosuch")});
        FAIL() << "a missing resource file was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("Could not register resource 'nosuch'. File '%1' not found").arg(missingPath));
    }

    const QString brokenPath = orvan::client::externalResourceFilePath(QStringLiteral("broken"));
    {
        QFile broken(brokenPath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a resource file");
    }
    try {
        orvan::client::registerExternalResources({QStringLiteral("broken")});
        ADD_FAILURE() << "a broken resource file was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(QString::fromStdString(error.what()),
                  QStringLiteral("Could not register resource 'broken' in File '%1'. Error while registering")
                      .arg(brokenPath));
    }
    QFile::remove(brokenPath);
}

TEST(CrashAnnotations, InstallSetsProductVersionMachineSystemAndRenderer)
{
    QTemporaryDir dumps;
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::OpenGL);
    auto& crashHandler = ::shared::TCrashHandler::instance();
    orvan::client::installCrashHandler(dumps.path());
    EXPECT_TRUE(crashHandler.isInstalled());
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("ProductName")), QStringLiteral("Orvan Client"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Version")),
              QStringLiteral("13.36.82652a9a1f6c833d540c84c1ed01fc62e25d92ad"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("HardwareID")).size(), 40);
    EXPECT_FALSE(crashHandler.annotation(QStringLiteral("OperatingSystem")).isEmpty());
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("EngineID")), QStringLiteral("1"));

    orvan::client::setCharacterAnnotations(QStringLiteral("Ärmel"), QStringLiteral("Quenwood"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Character")), QStringLiteral("Ärmel"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Server")), QStringLiteral("Quenwood"));

    orvan::client::storeLogMessageForCrashReport(QStringLiteral("kept for the report"));
    EXPECT_TRUE(crashHandler.annotation(QStringLiteral("LogMessages")).contains(QStringLiteral("kept for the report")));

    crashHandler.uninstall();
    crashHandler.removeAnnotation(QStringLiteral("Character"));
    crashHandler.removeAnnotation(QStringLiteral("Server"));
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::Automatic);
}

} // namespace
