// Knows where every file of the client lives: maps a folder kind to its name
// and root (base directory, user directory, application folder, resources),
// builds paths, creates folders on demand, and offers one operation per
// product file. All file access goes through the generic helper it holds.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QImage;
class QSettings;

namespace shared {
class TCoordinate;
class TFileSystemHelper;
} // namespace shared

namespace orvan::shared {

enum class EFolder {
    Assets = 0,
    Minimap = 1,
    TemporaryMinimap = 2,
    Cache = 3,
    Configuration = 4,
    Log = 5,
    CrashDump = 6,
    StoreImages = 7,
    ThirdPartyLicences = 8,
    AngleV1 = 10,
    AngleCurrent = 11,
    CharacterData = 12,
    Screenshots = 13,
    Tutorial = 14,
    Sounds = 15,
};

class TOrvanFileSystemHelper
{
public:
    // Throws std::invalid_argument when the helper reports that the base
    // directory does not exist.
    TOrvanFileSystemHelper(const QDir& baseDirectory, std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper);
    virtual ~TOrvanFileSystemHelper();

    virtual QString getFolderName(EFolder folder);
    virtual QString getFolderRoot(EFolder folder);
    // The folder, created when missing.
    virtual QDir getFolder(EFolder folder);
    // Not created.
    virtual QString getFolderPath(EFolder folder);
    virtual QString getFilePath(EFolder folder, const QString& fileName);
    virtual QString getFilePathEnsuringFolder(EFolder folder, const QString& fileName);
    virtual QDir getAssetsFolder();
    virtual QDir getSoundsFolder();
    virtual QDir getLogFolder();
    virtual QDir getMinimapFolder();
    virtual QDir getCacheFolder();
    virtual QDir getScreenshotsFolder();
    virtual QDir getCrashDumpFolder();
    virtual QDir getThirdPartyLicencesFolder();
    virtual QDir getStoreImagesFolder();
    // The character's subfolder of "characterdata" under the user directory,
    // created when missing. The name cannot leave "characterdata".
    virtual QDir getCharacterDataFolder(const QString& characterFolderName);
    virtual void deleteAllCrashDumps();
    // Empty when there is no dump.
    virtual QString getOldestCrashDumpPath();
    virtual QString getCrashDumpAnnotationFileName(const QString& dumpPath);
    virtual QString getCrashDumpSessionFileName(const QString& dumpPath);
    virtual QByteArray readFileIfPresent(const QString& path);
    virtual QByteArray readCrashDumpAnnotations(const QString& dumpPath);
    virtual QString getUserConfigurationFilePath(const QString& fileName);
    // Tries to create the directory; returns the path even when that fails.
    virtual QString getFilePathInDirectory(const QDir& directory, const QString& fileName);
    virtual QString getLogFilePath(const QString& fileName);
    // The user's "config.ini" when it exists, read as an INI reader reads
    // it, else the embedded default. One that is empty reads as absent; one
    // that cannot be read at all (a folder, an I/O error, too large, not an
    // INI file) is logged and not used. A serialised value is refused on its
    // own: that key reads as absent.
    virtual std::shared_ptr<QSettings> getConfigurationSettings();
    virtual QJsonDocument readClientOptionsDocument();
    // Malformed JSON throws; a missing file gives a null document.
    virtual QJsonDocument readJsonDocumentOrThrow(const QString& path);
    virtual QJsonDocument readTutorialClientOptionsDocument();
    virtual void writeJsonDocument(const QString& path, const QJsonDocument& document);
    virtual void writeClientOptionsDocument(const QJsonDocument& document);
    virtual std::shared_ptr<QImage> readMinimapColorImage(const ::shared::TCoordinate& coordinate);
    virtual std::shared_ptr<QImage> readMinimapWaypointCostImage(const ::shared::TCoordinate& coordinate);
    virtual void writeMinimapColorImage(const ::shared::TCoordinate& coordinate, const QImage& image);
    virtual void writeMinimapWaypointCostImage(const ::shared::TCoordinate& coordinate, const QImage& image);
    virtual QByteArray readMinimapMarkersFile();
    virtual void writeMinimapMarkersFile(const QByteArray& bytes);
    // Returns the file's path; pWritten, when given, tells whether the text
    // reached the file.
    virtual QString appendToLogTextFile(const QString& name, const QString& text, bool* pWritten = nullptr);
    virtual QJsonDocument readCompendium();
    virtual void writeCompendium(const QJsonDocument& document);
    virtual QJsonDocument readEventSchedule();
    virtual void writeEventSchedule(const QJsonDocument& document);
    virtual QJsonDocument readOnlineNumbers();
    virtual void writeOnlineNumbers(const QJsonDocument& document);
    virtual QJsonDocument readBoostedCreature();
    virtual void writeBoostedCreature(const QJsonDocument& document);
    virtual void writeTextFileAt(const QString& text, const QString& path);
    virtual QJsonDocument readTutorialCatalogue();
    virtual QJsonDocument readSoundCatalogue();
    virtual void writeSystemSurvey(const QString& text);
    virtual QString getAllLicenseTexts();
    virtual QString getTranslationFolder();
    virtual QString getTranslationFileName();
    virtual std::shared_ptr<::shared::TFileSystemHelper> getFileSystemHelper();
    // The file name is confined to the screenshots folder.
    virtual void saveScreenshot(const QString& fileName, const QImage& image);
    virtual void openFolderInDesktopShell(const QDir& folder);
    virtual void clearTemporaryMinimapFolder();
    // An empty QDir (the current directory) returns to the base directory.
    virtual void setUserDirectory(const QDir& directory);
    // Empty when the checksum file cannot be read.
    virtual QString readAssetsChecksum();
    virtual void validateBaseDirectory();
    virtual QString getMinimapColorImagePath(const ::shared::TCoordinate& coordinate);
    virtual QString getMinimapWaypointCostImagePath(const ::shared::TCoordinate& coordinate);
    virtual QString getMinimapMarkersFilePath();
    // The name is confined to the log folder: it may come from the server.
    virtual QString getLogTextFilePath(const QString& name);
    virtual QString getCompendiumFilePath();
    virtual QString getScreenshotFilePath(const QString& fileName);
    virtual QString getEventScheduleFilePath();
    virtual QString getOnlineNumbersFilePath();
    virtual QString getBoostedCreatureFilePath();
    // Malformed JSON gives an empty object; a missing file a null document.
    virtual QJsonDocument readJsonDocumentOrEmptyObject(const QString& path);

    QDir getBaseDirectory() const { return m_BaseDirectory; }

private:
    void removeMatchingFiles(EFolder folder, const QStringList& nameFilters);

    QDir m_BaseDirectory;
    QDir m_UserDirectory;
    std::shared_ptr<::shared::TFileSystemHelper> m_pFileSystemHelper;
};

// The application's folder, one folder up.
QDir defaultBaseDirectory();

// Command line of the launcher for a launcher mode: 1 "--first-launch",
// 2 "--skip-selfupdate", 3 "--show-ui", 4 "--patch" and the patch argument;
// none for any other mode.
QStringList launcherArguments(int launcherMode, const QString& patchArgument);
bool startLauncher(int launcherMode, const QString& patchArgument);
bool startLauncherProcess(const QStringList& arguments);
// The folder of the launcher executable: the start folder or the nearest
// ancestor that has it; none when no folder up to the root has it.
std::optional<QDir> findLauncherFolder(const QDir& startFolder);
// The folder the launcher is started from on this platform; none where the
// platform has no launcher.
std::optional<QDir> launcherFolder();
// Creates (or empties) "FORCE_PATCH" in the default base directory.
void createForcePatchMarker();
// The ANGLE library folder; the application's folder, with a warning, when
// it is absent (always on platforms without ANGLE).
QDir angleDirectory(bool version1);

} // namespace orvan::shared
