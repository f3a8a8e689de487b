/*
 * Checks the helpers around the client's start: crash report metadata as JSON, whether web pages
 * can run, file names and listings, external resource files, crash annotations and the size of the
 * spritesheet cache. Some tests touch state shared by the whole process, namely the crash handler,
 * the active renderer, the message handler and the logging rules, and reset it before they end,
 * because later tests run in the same process. Memory sizes come from a fixed retriever, so the
 * cache results do not depend on the machine.
 */
#include "client/startuphelpers.h"

#include "config/clientoption.h"
#include "config/orvanconfig.h"
#include "shared/crashhandler/crashhandler.h"
#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressor.h"
#include "sprites/spritesheetmanager.h"
#include "systemsurvey/systemsurveyvalueretriever.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QSysInfo>

#include <stdexcept>

namespace {

using orvan::client::TCrashReportMetadata;

// A member that is not a string keeps its key with an empty value, so "b":3 becomes b with "".
// Input that does not parse as an object gives an empty map, not an error.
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
    // Quotes, a non-ASCII letter and a value that looks like a JSON list must all come back as the
    // same text. The count of 3 below shows that the empty value stays a member.
    const TCrashReportMetadata metadata{{"Character", "Ärmel \"the\" Brave"}, {"Position", "[1,2,7]"}, {"Empty", ""}};
    const QJsonDocument document = orvan::client::mapToJsonDocument(metadata);
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().size(), 3);
    EXPECT_EQ(orvan::client::mapFromJson(document.toJson()), metadata);
}

// The web engine's browser process ends the client as root unless the
// sandbox is turned off on purpose.
TEST(StartupHelpers, WebPagesRunAsRootOnlyWithTheSandboxTurnedOff)
{
    struct TCase
    {
        bool root;
        const char* disableSandbox;
        const char* flags;
        bool canRun;
    };
    // Of the values tried for the second column only "1" turns the sandbox off; "0" and a blank do
    // not. The flag has to match as a whole word: "--no-sandboxes" contains it and still does not
    // count, which a plain substring search would get wrong.
    const TCase cases[] = {
        {false, "", "", true},
        {true, "", "", false},
        {true, "0", "", false},
        {true, "1", "", true},
        {true, "", "--disable-gpu --no-sandbox", true},
        {true, "", "--no-sandboxes", false},
        {true, " ", "--disable-gpu", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(orvan::client::webPagesCanRun(c.root, c.disableSandbox, c.flags), c.canRun)
            << c.root << " \"" << c.disableSandbox << "\" \"" << c.flags << "\"";
}

TEST(StartupHelpers, JsonCompanionFileNameTakesTheFileNamePart)
{
    // The suffix is added to the complete file name, so the dump's own extension stays:
    // x.dmp.json, not x.json.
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
    // The helper's order is not part of the check. After sorting, the hidden file comes first,
    // since the dot sorts before letters.
    paths.sort();
    EXPECT_EQ(paths, QStringList({dir.filePath(".hidden"), dir.filePath("a.png"), dir.filePath("b.bin")}));
    EXPECT_TRUE(orvan::client::listFilePaths(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

TEST(ExternalResources, GraphicsResolvesBesideTheExecutableAndRegisters)
{
    const QString path = orvan::client::externalResourceFilePath(QStringLiteral("graphics"));
    EXPECT_EQ(path, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("graphics_resources.rcc")));
    ASSERT_NO_THROW(orvan::client::registerExternalResources({QStringLiteral("graphics")}));
    // An image that cannot be loaded has the size 0 x 0, so the size check also proves that the
    // registered file is mounted.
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
        // The scope closes the file, so its bytes are on disk before registration reads them.
        QFile broken(brokenPath);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a resource file");
    }
    try {
        orvan::client::registerExternalResources({QStringLiteral("broken")});
        // Unlike FAIL, ADD_FAILURE does not return from the test, so the broken file is still
        // removed below. It lies beside the executable, where no temporary folder would clean it
        // up.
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
    // Set before the handler is installed, because EngineID is expected to hold the renderer right
    // after installation.
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::OpenGL);
    auto& crashHandler = ::shared::TCrashHandler::instance();
    orvan::client::installCrashHandler(dumps.path());
    EXPECT_TRUE(crashHandler.isInstalled());
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("ProductName")), QStringLiteral("Orvan Client"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Version")),
              QStringLiteral("13.36.82652a9a1f6c833d540c84c1ed01fc62e25d92ad"));
    // The value depends on the machine, so only its length is checked.
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("HardwareID")).size(), 40);
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("OperatingSystem")), QSysInfo::prettyProductName());
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("EngineID")), QStringLiteral("1"));

    orvan::client::setCharacterAnnotations(QStringLiteral("Ärmel"), QStringLiteral("Quenwood"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Character")), QStringLiteral("Ärmel"));
    EXPECT_EQ(crashHandler.annotation(QStringLiteral("Server")), QStringLiteral("Quenwood"));

    orvan::client::storeLogMessageForCrashReport(QStringLiteral("kept for the report"));
    EXPECT_TRUE(crashHandler.annotation(QStringLiteral("LogMessages")).contains(QStringLiteral("kept for the report")));

    // The crash handler is a single instance for the process; without these removals the character
    // and server would still be set in later tests.
    crashHandler.uninstall();
    crashHandler.removeAnnotation(QStringLiteral("Character"));
    crashHandler.removeAnnotation(QStringLiteral("Server"));
    orvan::config::setActiveRenderer(orvan::config::EQtRenderer::Automatic);
}

} // namespace

namespace {

// Replaces only the memory query; a size of 0 plays a system whose memory is unknown.
class TFixedMemoryRetriever : public systemsurvey::TSystemSurveyValueRetriever
{
public:
    explicit TFixedMemoryRetriever(quint64 bytes)
        : m_Bytes(bytes)
    {
    }
    quint64 totalPhysicalMemory() override { return m_Bytes; }

private:
    quint64 m_Bytes;
};

// A Qt message handler is a plain function with no user data, so the lines are collected in a
// global.
QStringList g_DebugLines;

void collectDebugLines(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        g_DebugLines << text;
}

} // namespace

TEST(SpritesheetManagerStartup, CapacityFromMemoryOrConfiguration)
{
    constexpr quint64 MiB = 1024ull * 1024;
    struct TCase
    {
        const char* why;
        quint64 memory;
        const char* configured; // nullptr: the key is absent
        quint32 expected;
        const char* writtenBack; // what the file holds afterwards
    };
    // The counts fit sheets of 576 KiB: 512 MiB hold 910 and 300 MiB hold 533, while 150 MiB would
    // hold only 266, so the minimum of 350 applies. A configured size skips these limits and has
    // its own minimum of 2. A size worked out from memory is not stored, so the key stays absent.
    const TCase cases[] = {
        {"16 GiB: half, limited to 512 MiB", 16 * 1024 * MiB, nullptr, 910, nullptr},
        {"600 MiB: half in sheets", 600 * MiB, nullptr, 533, nullptr},
        {"300 MiB: at least 350", 300 * MiB, nullptr, 350, nullptr},
        {"memory unknown", 0, nullptr, 350, nullptr},
        {"configured size wins", 16 * 1024 * MiB, "1200", 1200, "1200"},
        {"configured below 2 is raised and written back", 600 * MiB, "1", 2, "2"},
        {"configured text that is no number reads as 0", 600 * MiB, "many", 2, "2"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("config.ini"));
        auto pSettings = std::make_shared<QSettings>(path, QSettings::IniFormat);
        // The key has to be in the settings before the configuration built on them is asked for
        // it.
        if (c.configured)
            pSettings->setValue(QStringLiteral("GRAPHICS/spritesheetCacheSize"), QString::fromLatin1(c.configured));
        const orvan::config::TOrvanConfig configuration(pSettings);
        TFixedMemoryRetriever retriever(c.memory);

        g_DebugLines.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectDebugLines);
        // The chosen size is logged as a debug message, so this category is switched on just for
        // the call.
        QLoggingCategory::setFilterRules(QStringLiteral("orvan.client.startuphelpers.debug=true"));
        const auto pManager = orvan::client::makeSpritesheetManager(configuration, retriever);
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(previous);

        // The checks wait until the previous message handler is back: a failing ASSERT returns at
        // once and would otherwise leave the collector installed.
        ASSERT_NE(pManager, nullptr);
        EXPECT_EQ(pManager->spritesheetCache()->capacity(), c.expected);
        EXPECT_NE(dynamic_cast<orvan::sprites::TSpritesheetDecompressorThreadpool*>(pManager->decompressor().get()),
                  nullptr);
        EXPECT_TRUE(g_DebugLines.contains(QStringLiteral("Using spritesheet cache size of %1").arg(c.expected)))
            << g_DebugLines.join(QLatin1Char('|')).toStdString();
        // Writes pending changes to config.ini before the stored value is read.
        pSettings->sync();
        const QVariant stored = pSettings->value(QStringLiteral("GRAPHICS/spritesheetCacheSize"));
        if (c.writtenBack)
            EXPECT_EQ(stored.toString(), QString::fromLatin1(c.writtenBack));
        else
            EXPECT_FALSE(stored.isValid());
    }
}
