#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include "shared/coordinate/coordinate.h"
#include "shared/filesystemhelper/filesystemhelper.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using orvan::shared::EFolder;
using orvan::shared::TOrvanFileSystemHelper;

class OrvanFileSystemHelperTest : public ::testing::Test
{
protected:
    OrvanFileSystemHelperTest()
        : m_pFileSystemHelper(std::make_shared<shared::TFileSystemHelper>())
        , m_Helper(QDir(m_Base.path()), m_pFileSystemHelper)
    {
    }

    QString basePath(const QString& relative) const { return QDir(m_Base.path()).filePath(relative); }

    void createFile(const QString& filePath, const QByteArray& content = {}) const
    {
        QDir().mkpath(QFileInfo(filePath).path());
        QFile file(filePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir m_Base;
    std::shared_ptr<shared::TFileSystemHelper> m_pFileSystemHelper;
    TOrvanFileSystemHelper m_Helper;
};

TEST_F(OrvanFileSystemHelperTest, MissingBaseDirectoryIsRejected)
{
    const QString missing = basePath("missing");
    try {
        TOrvanFileSystemHelper helper(QDir(missing), m_pFileSystemHelper);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(error.what(), QStringLiteral("base directory '%1' does not exist").arg(missing).toStdString());
    }
    // Without a generic helper nothing can be checked.
    EXPECT_NO_THROW(TOrvanFileSystemHelper(QDir(missing), nullptr));
}

TEST_F(OrvanFileSystemHelperTest, FolderKindsLieUnderTheirRoots)
{
    const QString app = QCoreApplication::applicationDirPath();
    const struct
    {
        EFolder folder;
        QString path;
    } cases[] = {
        {EFolder::Assets, basePath("assets")},
        {EFolder::Minimap, basePath("minimap")},
        {EFolder::TemporaryMinimap, basePath("tempminimap")},
        {EFolder::Cache, basePath("cache")},
        {EFolder::Configuration, basePath("conf")},
        {EFolder::Log, basePath("log")},
        {EFolder::CrashDump, basePath("crashdump")},
        {EFolder::StoreImages, basePath("storeimages")},
        {EFolder::ThirdPartyLicences, basePath("3rdpartylicences")},
        {EFolder::AngleV1, app + "/angle_v1"},
        {EFolder::AngleCurrent, app + "/angle_current"},
        {EFolder::CharacterData, basePath("characterdata")},
        {EFolder::Screenshots, basePath("screenshots")},
        {EFolder::Tutorial, ":/tutorial"},
        {EFolder::Sounds, basePath("sounds")},
        {static_cast<EFolder>(16), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_Helper.getFolderPath(c.folder), QDir::toNativeSeparators(c.path)) << static_cast<int>(c.folder);

    // Only the ensured forms create folders.
    EXPECT_FALSE(QFileInfo::exists(basePath("cache")));
    EXPECT_EQ(m_Helper.getFilePath(EFolder::Cache, "x.json"), basePath("cache/x.json"));
    EXPECT_FALSE(QFileInfo::exists(basePath("cache")));
    EXPECT_EQ(m_Helper.getCompendiumFilePath(), basePath("cache/compendium.json"));
    EXPECT_TRUE(QFileInfo(basePath("cache")).isDir());
}

TEST_F(OrvanFileSystemHelperTest, UserDirectoryMovesOnlyConfigurationAndCharacterData)
{
    QTemporaryDir user;
    m_Helper.setUserDirectory(QDir(user.path()));
    EXPECT_EQ(m_Helper.getFolderPath(EFolder::Configuration), QDir(user.path()).filePath("conf"));
    EXPECT_EQ(m_Helper.getFolderPath(EFolder::CharacterData), QDir(user.path()).filePath("characterdata"));
    EXPECT_EQ(m_Helper.getFolderPath(EFolder::Assets), basePath("assets"));
    EXPECT_EQ(m_Helper.getUserConfigurationFilePath("clientoptions.json"),
              QDir(user.path()).filePath("conf/clientoptions.json"));
    EXPECT_TRUE(QFileInfo(QDir(user.path()).filePath("conf")).isDir());

    m_Helper.setUserDirectory(QDir(QString()));
    EXPECT_EQ(m_Helper.getFolderPath(EFolder::Configuration), basePath("conf"));
}

TEST_F(OrvanFileSystemHelperTest, CharacterDataFolderStaysInsideCharacterData)
{
    EXPECT_EQ(m_Helper.getCharacterDataFolder("Some Hero").absolutePath(), basePath("characterdata/Some Hero"));
    EXPECT_EQ(m_Helper.getCharacterDataFolder("../../escape").absolutePath(), basePath("characterdata/escape"));
    EXPECT_FALSE(QFileInfo::exists(basePath("escape")));
    EXPECT_EQ(m_Helper.getScreenshotFilePath("../shot.png"), basePath("screenshots/shot.png"));
}

TEST_F(OrvanFileSystemHelperTest, UserConfigurationTakesPrecedenceOverTheEmbeddedOneUnlessEmpty)
{
    const auto embedded = m_Helper.getConfigurationSettings();
    EXPECT_EQ(embedded->fileName(), ":/conf/config.ini");
    EXPECT_EQ(embedded->value("NETWORK/maxConcurrentDownloads").toInt(), 5);

    // A copy may name only what it changes.
    createFile(basePath("conf/config.ini"), "[GRAPHICS]\nrenderLoopType=threaded\n");
    const auto user = m_Helper.getConfigurationSettings();
    EXPECT_EQ(user->fileName(), basePath("conf/config.ini"));
    EXPECT_FALSE(user->contains("NETWORK/maxConcurrentDownloads"));

    // An empty one reads as absent: the embedded copy stands in.
    createFile(basePath("conf/config.ini"));
    EXPECT_EQ(m_Helper.getConfigurationSettings()->fileName(), ":/conf/config.ini");
}

TEST_F(OrvanFileSystemHelperTest, JsonDocumentsAreReadStrictlyOrForgivingly)
{
    const QString malformed = basePath("cache/onlinenumbers.json");
    createFile(malformed, "{");
    try {
        m_Helper.readJsonDocumentOrThrow(malformed);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(),
                  QStringLiteral("Unable to load '%1', file might be corrupted").arg(malformed).toStdString());
    }
    const QJsonDocument forgiven = m_Helper.readOnlineNumbers();
    EXPECT_TRUE(forgiven.isObject());
    EXPECT_TRUE(forgiven.object().isEmpty());
    EXPECT_TRUE(m_Helper.readCompendium().isNull());
    EXPECT_TRUE(m_Helper.readClientOptionsDocument().isNull());

    m_Helper.writeClientOptionsDocument(QJsonDocument(QJsonObject{{"version", 7}}));
    EXPECT_EQ(m_Helper.readClientOptionsDocument()["version"].toInt(), 7);
    m_Helper.writeEventSchedule(QJsonDocument(QJsonObject{{"events", 2}}));
    EXPECT_EQ(m_Helper.readEventSchedule()["events"].toInt(), 2);
}

TEST_F(OrvanFileSystemHelperTest, TutorialFilesComeFromResources)
{
    EXPECT_EQ(m_Helper.readTutorialClientOptionsDocument()["source"].toString(), "tutorial");
    EXPECT_TRUE(m_Helper.readTutorialCatalogue()["hints"].isArray());
}

TEST_F(OrvanFileSystemHelperTest, CrashDumpsAreFoundOldestFirstAndDeletedByExtension)
{
    EXPECT_EQ(m_Helper.getOldestCrashDumpPath(), QString());

    const QDateTime now = QDateTime::currentDateTime();
    const struct
    {
        const char* name;
        int ageSeconds;
    } dumps[] = {{"b.dmp", 100}, {"a.dmp", 50}, {"c.dmp", 300}, {"c.dmp.json", 1000}, {"notes.txt", 2000}};
    for (const auto& dump : dumps) {
        createFile(basePath("crashdump/") + dump.name, "x");
        QFile file(basePath("crashdump/") + dump.name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(now.addSecs(-dump.ageSeconds), QFileDevice::FileModificationTime));
    }
    createFile(basePath("crashdump/c.dmp.session"), "s");

    EXPECT_EQ(m_Helper.getOldestCrashDumpPath(), basePath("crashdump/c.dmp"));
    EXPECT_EQ(m_Helper.getCrashDumpAnnotationFileName(basePath("crashdump/c.dmp")), "c.dmp.json");
    EXPECT_EQ(m_Helper.getCrashDumpSessionFileName(basePath("crashdump/c.dmp")), "c.dmp.session");
    EXPECT_EQ(m_Helper.readCrashDumpAnnotations(basePath("crashdump/c.dmp")), "x");

    m_Helper.deleteAllCrashDumps();
    EXPECT_EQ(QDir(basePath("crashdump")).entryList(QDir::Files), QStringList{"notes.txt"});
}

TEST_F(OrvanFileSystemHelperTest, TemporaryMinimapFolderLosesOnlyImagesAndMarkers)
{
    for (const char* name : {"a.png", "b.bin", "keep.txt"})
        createFile(basePath("tempminimap/") + name);
    m_Helper.clearTemporaryMinimapFolder();
    EXPECT_EQ(QDir(basePath("tempminimap")).entryList(QDir::Files), QStringList{"keep.txt"});
}

TEST_F(OrvanFileSystemHelperTest, MinimapFilesUseTheirNamesInTheMinimapFolder)
{
    const shared::TCoordinate origin(31744, 30976, 7);
    EXPECT_EQ(m_Helper.getMinimapColorImagePath(origin), basePath("minimap/Minimap_Color_31744_30976_7.png"));
    EXPECT_EQ(m_Helper.getMinimapWaypointCostImagePath(origin),
              basePath("minimap/Minimap_WaypointCost_31744_30976_7.png"));

    EXPECT_EQ(m_Helper.readMinimapColorImage(origin), nullptr);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    m_Helper.writeMinimapColorImage(origin, image);
    const auto read = m_Helper.readMinimapColorImage(origin);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->pixel(0, 0), image.pixel(0, 0));

    EXPECT_TRUE(m_Helper.readMinimapMarkersFile().isEmpty());
    m_Helper.writeMinimapMarkersFile("markers");
    EXPECT_EQ(m_Helper.readMinimapMarkersFile(), "markers");
}

TEST_F(OrvanFileSystemHelperTest, LogTextsSurveyAndLicences)
{
    const QString logPath = m_Helper.appendToLogTextFile("spikes", "one\n");
    m_Helper.appendToLogTextFile("spikes", "two\n");
    EXPECT_EQ(logPath, basePath("log/spikes.txt"));
    EXPECT_EQ(m_pFileSystemHelper->readFile(logPath), "one\ntwo\n");
    // A name from outside stays inside the log folder.
    const QString escaping = m_Helper.appendToLogTextFile("../../outside", "three\n");
    EXPECT_TRUE(escaping.startsWith(basePath("log/"))) << escaping.toStdString();

    m_Helper.writeSystemSurvey("cpu: 8");
    EXPECT_EQ(m_pFileSystemHelper->readFile(basePath("log/systemsurvey.txt")), "cpu: 8");

    createFile(basePath("3rdpartylicences/a.txt"), "Licence A");
    createFile(basePath("3rdpartylicences/b.txt"), "Licence B");
    const QString texts = m_Helper.getAllLicenseTexts();
    EXPECT_TRUE(texts == "Licence A\n\nLicence B" || texts == "Licence B\n\nLicence A") << texts.toStdString();
}

TEST(OrvanLauncher, ArgumentsFollowTheLauncherMode)
{
    using orvan::shared::launcherArguments;
    EXPECT_EQ(launcherArguments(0, "x"), QStringList());
    EXPECT_EQ(launcherArguments(1, "x"), QStringList{"--first-launch"});
    EXPECT_EQ(launcherArguments(2, "x"), QStringList{"--skip-selfupdate"});
    EXPECT_EQ(launcherArguments(3, "x"), QStringList{"--show-ui"});
    EXPECT_EQ(launcherArguments(4, "client_launcher.exe"), (QStringList{"--patch", "client_launcher.exe"}));
    EXPECT_EQ(launcherArguments(5, "x"), QStringList());
}

TEST(OrvanLauncher, SearchFindsTheLauncherInTheNearestAncestor)
{
    QTemporaryDir root;
    QDir(root.path()).mkpath("game/bin/deep");
    EXPECT_FALSE(orvan::shared::findLauncherFolder(QDir(root.filePath("game/bin/deep"))).has_value());

    QFile(root.filePath("game/Orvan.exe")).open(QIODevice::WriteOnly);
    const auto found = orvan::shared::findLauncherFolder(QDir(root.filePath("game/bin/deep")));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->absolutePath(), root.filePath("game"));
}

#ifndef Q_OS_WIN
TEST(OrvanLauncher, ThisPlatformHasNoLauncherNorAngle)
{
    EXPECT_FALSE(orvan::shared::launcherFolder().has_value());
    EXPECT_FALSE(orvan::shared::startLauncher(4, "client_launcher.exe"));
    EXPECT_EQ(orvan::shared::angleDirectory(true).absolutePath(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(orvan::shared::angleDirectory(false).absolutePath(), QCoreApplication::applicationDirPath());
}
#endif

} // namespace
