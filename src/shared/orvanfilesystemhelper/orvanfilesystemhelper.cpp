/*
 * Turns folder kinds, file names and map coordinates into paths and reads or writes the client's
 * files there, nearly always through the shared m_pFileSystemHelper. A path is composed in steps:
 * getFolderRoot picks the root, getFolderName the subfolder, and getFolderPath joins them;
 * getFolder also passes the result to ensureFolder. The two directory members are the state behind
 * this, and setUserDirectory moves only the folders that hang on the user directory. Reading the
 * configuration is the most involved task: it checks the user's file in stages and gives way to
 * the embedded settings when that file cannot be used. The free functions at the end work from the
 * executable's folder instead and need no helper object.
 */
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include "shared/coordinate/coordinate.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/names/filenames.h"
#include "shared/orvanfilesystemhelper/guardedinisettings.h"
#include "shared/sharedlogging.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <new>
#include <stdexcept>

namespace orvan::shared {

namespace {

// Given to both the image reads and the image writes below, so what is saved is read back in the
// same format.
constexpr char pngFormat[] = "PNG";

// Each arg() call fills the lowest-numbered place marker left, so the pattern has to number them
// in the order x, y, z. With a pattern of "%1_%2_%3", the coordinate 5, 6, 7 gives "5_6_7".
QString minimapImageName(const char* pattern, const ::shared::TCoordinate& coordinate)
{
    return QString::fromLatin1(pattern).arg(coordinate.getX()).arg(coordinate.getY()).arg(coordinate.getZ());
}

QString applicationFolder()
{
    return QCoreApplication::applicationDirPath();
}

} // namespace

// The user directory starts out equal to the base directory, so configuration and character data
// lie under the base until setUserDirectory is called. The check in the body reads the member, as
// the parameter has been moved from by then.
TOrvanFileSystemHelper::TOrvanFileSystemHelper(const QDir& baseDirectory,
                                               std::shared_ptr<::shared::TFileSystemHelper> fileSystemHelper)
    : m_BaseDirectory(baseDirectory)
    , m_UserDirectory(baseDirectory)
    , m_pFileSystemHelper(std::move(fileSystemHelper))
{
    TOrvanFileSystemHelper::validateBaseDirectory();
}

TOrvanFileSystemHelper::~TOrvanFileSystemHelper() = default;

// Throws std::invalid_argument, which is a logic_error: handlers for std::runtime_error, such as
// those further down, do not catch it. With a null helper the check is skipped and construction
// succeeds.
void TOrvanFileSystemHelper::validateBaseDirectory()
{
    if (m_pFileSystemHelper && !m_pFileSystemHelper->directoryExists(m_BaseDirectory.path()))
        throw std::invalid_argument(QStringLiteral("base directory '%1' does not exist")
                                        .arg(m_BaseDirectory.path())
                                        .toLocal8Bit()
                                        .toStdString());
}

// An empty name means that the root is itself the folder, which is how getFolderPath treats
// Tutorial. The names for the two ANGLE folders are also spelled out in angleDirectory and must
// stay the same in both places.
QString TOrvanFileSystemHelper::getFolderName(EFolder folder)
{
    switch (folder) {
    case EFolder::Assets:
        return QStringLiteral("assets");
    case EFolder::Minimap:
        return QStringLiteral("minimap");
    case EFolder::TemporaryMinimap:
        return QStringLiteral("tempminimap");
    case EFolder::Cache:
        return QStringLiteral("cache");
    case EFolder::Configuration:
        return QStringLiteral("conf");
    case EFolder::Log:
        return QStringLiteral("log");
    case EFolder::CrashDump:
        return QStringLiteral("crashdump");
    case EFolder::StoreImages:
        return QStringLiteral("storeimages");
    case EFolder::ThirdPartyLicences:
        return QStringLiteral("3rdpartylicences");
    case EFolder::AngleV1:
        return QStringLiteral("angle_v1");
    case EFolder::AngleCurrent:
        return QStringLiteral("angle_current");
    case EFolder::CharacterData:
        return QStringLiteral("characterdata");
    case EFolder::Screenshots:
        return QStringLiteral("screenshots");
    case EFolder::Tutorial:
        return {};
    case EFolder::Sounds:
        return QStringLiteral("sounds");
    }
    return {};
}

// The roots are looked up anew on each call, so a change of user directory takes effect with the
// next path asked for, while paths handed out earlier keep pointing to the old place. A new folder
// kind needs a case both here and in getFolderName.
QString TOrvanFileSystemHelper::getFolderRoot(EFolder folder)
{
    switch (folder) {
    case EFolder::Configuration:
    case EFolder::CharacterData:
        return m_UserDirectory.path();
    case EFolder::AngleV1:
    case EFolder::AngleCurrent:
        return applicationFolder();
    case EFolder::Tutorial:
        return QString::fromLatin1(tutorialResourceFolder);
    case EFolder::Assets:
    case EFolder::Minimap:
    case EFolder::TemporaryMinimap:
    case EFolder::Cache:
    case EFolder::Log:
    case EFolder::CrashDump:
    case EFolder::StoreImages:
    case EFolder::ThirdPartyLicences:
    case EFolder::Screenshots:
    case EFolder::Sounds:
        return m_BaseDirectory.path();
    }
    return {};
}

// The variant for callers about to use the folder, as it goes through ensureFolder. getFolderPath
// only composes the text and leaves the disk alone.
QDir TOrvanFileSystemHelper::getFolder(EFolder folder)
{
    return m_pFileSystemHelper->ensureFolder(getFolderPath(folder));
}

// With a base directory of "/opt/orvan", Minimap joins "/opt/orvan" and "minimap", while Tutorial,
// whose name is empty, yields its root unchanged.
QString TOrvanFileSystemHelper::getFolderPath(EFolder folder)
{
    const QString root = getFolderRoot(folder);
    const QString name = getFolderName(folder);
    if (name.isEmpty())
        return root;
    return m_pFileSystemHelper->joinPath({root, name});
}

// Does not ensure the folder, which suits the tutorial files: their root is a fixed resource
// folder, not a place the client writes to.
QString TOrvanFileSystemHelper::getFilePath(EFolder folder, const QString& fileName)
{
    return m_pFileSystemHelper->joinPath({getFolderPath(folder), fileName});
}

QString TOrvanFileSystemHelper::getFilePathEnsuringFolder(EFolder folder, const QString& fileName)
{
    return m_pFileSystemHelper->joinPath({getFolder(folder).path(), fileName});
}

QDir TOrvanFileSystemHelper::getAssetsFolder()
{
    return getFolder(EFolder::Assets);
}
QDir TOrvanFileSystemHelper::getSoundsFolder()
{
    return getFolder(EFolder::Sounds);
}
QDir TOrvanFileSystemHelper::getLogFolder()
{
    return getFolder(EFolder::Log);
}
QDir TOrvanFileSystemHelper::getMinimapFolder()
{
    return getFolder(EFolder::Minimap);
}
QDir TOrvanFileSystemHelper::getCacheFolder()
{
    return getFolder(EFolder::Cache);
}
QDir TOrvanFileSystemHelper::getScreenshotsFolder()
{
    return getFolder(EFolder::Screenshots);
}
QDir TOrvanFileSystemHelper::getCrashDumpFolder()
{
    return getFolder(EFolder::CrashDump);
}
QDir TOrvanFileSystemHelper::getThirdPartyLicencesFolder()
{
    return getFolder(EFolder::ThirdPartyLicences);
}
QDir TOrvanFileSystemHelper::getStoreImagesFolder()
{
    return getFolder(EFolder::StoreImages);
}

QDir TOrvanFileSystemHelper::getCharacterDataFolder(const QString& characterFolderName)
{
    // Character names come from the login service: keep them inside
    // "characterdata" whatever they contain.
    const QDir characterData = getFolder(EFolder::CharacterData);
    // The name is confined before ensureFolder sees it; the other way round, a folder could be
    // made outside "characterdata" before the check.
    return m_pFileSystemHelper->ensureFolder(m_pFileSystemHelper->confinedFilePath(characterData, characterFolderName));
}

// Subfolders are never touched, because only QDir::Files is listed. The entries are bare names
// relative to the folder, which is what QDir::remove resolves them against. The list is complete
// before the first removal, so deleting does not disturb the loop, and a file that cannot be
// removed does not stop the rest.
void TOrvanFileSystemHelper::removeMatchingFiles(EFolder folder, const QStringList& nameFilters)
{
    QDir dir = getFolder(folder);
    dir.setNameFilters(nameFilters);
    dir.setFilter(QDir::Files);
    for (const QString& entry : dir.entryList())
        dir.remove(entry);
}

void TOrvanFileSystemHelper::deleteAllCrashDumps()
{
    // A wildcard has to match the whole name, so "*.dmp" does not cover "a.dmp.json". The two
    // longer patterns follow the suffixes that getCrashDumpAnnotationFileName and
    // getCrashDumpSessionFileName append; a change there needs one here.
    removeMatchingFiles(EFolder::CrashDump,
                        {QStringLiteral("*.dmp"), QStringLiteral("*.dmp.json"), QStringLiteral("*.dmp.session")});
}

QString TOrvanFileSystemHelper::getOldestCrashDumpPath()
{
    QDir dir = getCrashDumpFolder();
    // QDir::Time puts the newest file first, so Reversed is what brings the oldest to the front.
    // The filter leaves out the ".json" and ".session" companions, which would otherwise be taken
    // for dumps.
    const QStringList dumps = dir.entryList({QStringLiteral("*.dmp")}, QDir::Files, QDir::Time | QDir::Reversed);
    if (dumps.isEmpty())
        return {};
    return m_pFileSystemHelper->joinPath({dir.absolutePath(), dumps.first()});
}

// The suffix is added to the full file name, not put in place of ".dmp": "/tmp/a.dmp" gives
// "a.dmp.json".
QString TOrvanFileSystemHelper::getCrashDumpAnnotationFileName(const QString& dumpPath)
{
    return QFileInfo(dumpPath).fileName() + QStringLiteral(".json");
}

QString TOrvanFileSystemHelper::getCrashDumpSessionFileName(const QString& dumpPath)
{
    return QFileInfo(dumpPath).fileName() + QStringLiteral(".session");
}

QByteArray TOrvanFileSystemHelper::readFileIfPresent(const QString& path)
{
    return m_pFileSystemHelper->readFileIfPresent(path);
}

// Only the file name of the dump path counts: the annotations are looked for in the crash dump
// folder, whichever folder the given path names.
QByteArray TOrvanFileSystemHelper::readCrashDumpAnnotations(const QString& dumpPath)
{
    return readFileIfPresent(getFilePathEnsuringFolder(EFolder::CrashDump, getCrashDumpAnnotationFileName(dumpPath)));
}

// Takes the plain folder path rather than getFolder, so that a folder that cannot be made is dealt
// with in getFilePathInDirectory by a warning and not by an exception.
QString TOrvanFileSystemHelper::getUserConfigurationFilePath(const QString& fileName)
{
    return getFilePathInDirectory(QDir(getFolderPath(EFolder::Configuration)), fileName);
}

// A std::runtime_error from making the folder is logged and the path is returned all the same. The
// caller then meets the problem when it opens the file, where getConfigurationSettings, for one,
// can still turn to the embedded settings.
QString TOrvanFileSystemHelper::getFilePathInDirectory(const QDir& directory, const QString& fileName)
{
    try {
        m_pFileSystemHelper->ensureFolder(directory.path());
    } catch (const std::runtime_error& error) {
        qCWarning(lcOrvanFileSystemHelper) << error.what();
    }
    return m_pFileSystemHelper->joinPath({directory.path(), fileName});
}

QString TOrvanFileSystemHelper::getLogFilePath(const QString& fileName)
{
    return getFilePathEnsuringFolder(EFolder::Log, fileName);
}

namespace {

// Far above any configuration file; a larger one is damage, not settings.
constexpr qint64 maximumConfigurationFileSize = 1024 * 1024;

// A text file holds no control bytes but tabs, line breaks and form feeds.
bool holdsControlBytes(const QByteArray& bytes)
{
    return std::any_of(bytes.cbegin(), bytes.cend(), [](char byte) {
        // Plain char may be signed: the byte 0xC3 of a UTF-8 letter would then be -61, thus below
        // 0x20, and would count as a control byte without this cast.
        const auto value = static_cast<unsigned char>(byte);
        return value < 0x20 && value != '\t' && value != '\n' && value != '\r' && value != '\f';
    });
}

} // namespace

// Returns either the embedded settings or the user's file, never a mixture of both. The checks run
// from the cheapest to the dearest, and each one relies on those before it, so their order
// matters.
std::shared_ptr<QSettings> TOrvanFileSystemHelper::getConfigurationSettings()
{
    const QString path = getUserConfigurationFilePath(QString::fromLatin1(configurationFileName));
    // Opened before any check, since the early returns and the fallBack lambda all hand out this
    // one object.
    auto pEmbedded = m_pFileSystemHelper->openIniSettings(QString::fromLatin1(embeddedConfigurationFolder) +
                                                          QString::fromLatin1(configurationFileName));
    // A missing file is no fault, so this path logs nothing.
    if (!m_pFileSystemHelper->fileExists(path))
        return pEmbedded;
    // A file that exists is read as an INI reader reads it, whatever it
    // lacks or holds besides; only one that cannot be read at all gives way
    // to the embedded file.
    const auto fallBack = [&](const QString& reason) {
        qCWarning(lcOrvanFileSystemHelper).noquote() << "The configuration file" << path << "cannot be read (" << reason
                                                     << "); the embedded configuration is used instead";
        return pEmbedded;
    };
    // Asked before opening, so that the warning can name the actual reason instead of whatever
    // error the system reports for opening a folder.
    if (m_pFileSystemHelper->directoryExists(path))
        return fallBack(QStringLiteral("it is a folder"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallBack(file.errorString());
    // Compared before readAll, so an oversized file is never loaded into memory. A file of exactly
    // 1048576 bytes still passes; one byte more falls back.
    if (file.size() > maximumConfigurationFileSize)
        return fallBack(QStringLiteral("it holds %1 bytes").arg(file.size()));
    const QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself and may return nothing or only a part. This must come
    // before the test for an empty file, or a failed read would be logged as an empty
    // configuration.
    if (file.error() != QFileDevice::NoError)
        return fallBack(file.errorString());
    if (bytes.isEmpty()) {
        qCInfo(lcOrvanFileSystemHelper).noquote()
            << "The configuration file" << path << "is empty; the default configuration is used";
        return pEmbedded;
    }
    // A line of the file that cannot be read costs that line only; a file
    // of which no key line stays (a binary file, UTF-16) is not text at all.
    const TGuardedIniText guarded = withoutSerialisedValues(bytes);
    // Both halves are needed. A file of nothing but comments has no readable line but no control
    // bytes either, and goes on as an empty configuration; a file with one damaged line among good
    // ones keeps the good ones. In UTF-16 the text "a=1" has a zero byte beside each character, so
    // its line is left out, none stays, and the file falls back.
    if (!guarded.m_HoldsReadableLine && holdsControlBytes(bytes))
        return fallBack(QStringLiteral("it is not a text file"));
    // The number is that of the line where the entry starts; a control byte further down in a
    // continued value is reported there too.
    for (const int line : guarded.m_ControlByteLines)
        qCWarning(lcOrvanFileSystemHelper).noquote()
            << "Line" << line << "of" << path << "holds a control byte; that setting reads as absent";
    // Names the key only and leaves the value itself out of the log.
    for (const QString& key : guarded.m_RefusedKeys)
        qCWarning(lcOrvanFileSystemHelper).noquote()
            << "The value of" << key << "in" << path
            << "is written as a serialised one, which the client never writes; the key reads as absent";
    // The settings object reads the file again and filters it by itself. The filtered bytes above
    // serve the text check and the warnings and are not passed on.
    auto pUser = openGuardedIniSettings(path);
    QStringList keys;
    try {
        keys = pUser->allKeys();
    } catch (const std::bad_alloc&) {
        // An escaped "@" can still spell a serialised value.
        return fallBack(QStringLiteral("a value written as a serialised one cannot be decoded"));
    }
    // A format error beside keys that were read is accepted, and so is an empty result without an
    // error. The custom reader also returns false when it cannot make its scratch folder, which
    // arrives here as a format error as well.
    if (keys.isEmpty() && pUser->status() == QSettings::FormatError)
        return fallBack(QStringLiteral("it is not in the INI format"));
    return pUser;
}

QJsonDocument TOrvanFileSystemHelper::readClientOptionsDocument()
{
    return readJsonDocumentOrThrow(getUserConfigurationFilePath(QString::fromLatin1(clientOptionsFileName)));
}

// For files whose damage the caller must hear about: a failed parse becomes a std::runtime_error
// that names the path. readJsonDocumentOrEmptyObject is the lenient counterpart.
QJsonDocument TOrvanFileSystemHelper::readJsonDocumentOrThrow(const QString& path)
{
    bool parseFailed = false;
    QJsonDocument document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(path, parseFailed);
    if (parseFailed)
        throw std::runtime_error(
            QStringLiteral("Unable to load '%1', file might be corrupted").arg(path).toStdString());
    return document;
}

// A file that fails to parse yields "{}" and not a null document, so callers can go on with an
// object that has no entries. Nothing is logged here.
QJsonDocument TOrvanFileSystemHelper::readJsonDocumentOrEmptyObject(const QString& path)
{
    bool parseFailed = false;
    QJsonDocument document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(path, parseFailed);
    if (parseFailed)
        return QJsonDocument(QJsonObject());
    return document;
}

// Strict like readClientOptionsDocument, but through getFilePath, so no attempt is made to create
// the tutorial folder.
QJsonDocument TOrvanFileSystemHelper::readTutorialClientOptionsDocument()
{
    return readJsonDocumentOrThrow(getFilePath(EFolder::Tutorial, QString::fromLatin1(clientOptionsFileName)));
}

void TOrvanFileSystemHelper::writeJsonDocument(const QString& path, const QJsonDocument& document)
{
    m_pFileSystemHelper->writeFile(path, document.toJson(QJsonDocument::Indented));
}

void TOrvanFileSystemHelper::writeClientOptionsDocument(const QJsonDocument& document)
{
    writeJsonDocument(getUserConfigurationFilePath(QString::fromLatin1(clientOptionsFileName)), document);
}

// The image path methods use getFilePathEnsuringFolder, so even a read ensures the minimap folder
// first.
std::shared_ptr<QImage> TOrvanFileSystemHelper::readMinimapColorImage(const ::shared::TCoordinate& coordinate)
{
    return m_pFileSystemHelper->readImage(getMinimapColorImagePath(coordinate), pngFormat);
}

std::shared_ptr<QImage> TOrvanFileSystemHelper::readMinimapWaypointCostImage(const ::shared::TCoordinate& coordinate)
{
    return m_pFileSystemHelper->readImage(getMinimapWaypointCostImagePath(coordinate), pngFormat);
}

void TOrvanFileSystemHelper::writeMinimapColorImage(const ::shared::TCoordinate& coordinate, const QImage& image)
{
    m_pFileSystemHelper->writeImage(image, getMinimapColorImagePath(coordinate), pngFormat);
}

void TOrvanFileSystemHelper::writeMinimapWaypointCostImage(const ::shared::TCoordinate& coordinate, const QImage& image)
{
    m_pFileSystemHelper->writeImage(image, getMinimapWaypointCostImagePath(coordinate), pngFormat);
}

QByteArray TOrvanFileSystemHelper::readMinimapMarkersFile()
{
    return readFileIfPresent(getMinimapMarkersFilePath());
}

void TOrvanFileSystemHelper::writeMinimapMarkersFile(const QByteArray& bytes)
{
    m_pFileSystemHelper->writeFile(getMinimapMarkersFilePath(), bytes);
}

// The path is returned whether or not the text was written. A failure shows only through pWritten,
// which may be null for callers that do not care.
QString TOrvanFileSystemHelper::appendToLogTextFile(const QString& name, const QString& text, bool* pWritten)
{
    const QString path = getLogTextFilePath(name);
    const bool written = m_pFileSystemHelper->appendTextFile(path, text);
    if (pWritten != nullptr)
        *pWritten = written;
    return path;
}

QJsonDocument TOrvanFileSystemHelper::readCompendium()
{
    return readJsonDocumentOrEmptyObject(getCompendiumFilePath());
}
void TOrvanFileSystemHelper::writeCompendium(const QJsonDocument& document)
{
    writeJsonDocument(getCompendiumFilePath(), document);
}
QJsonDocument TOrvanFileSystemHelper::readEventSchedule()
{
    return readJsonDocumentOrEmptyObject(getEventScheduleFilePath());
}
void TOrvanFileSystemHelper::writeEventSchedule(const QJsonDocument& document)
{
    writeJsonDocument(getEventScheduleFilePath(), document);
}
QJsonDocument TOrvanFileSystemHelper::readOnlineNumbers()
{
    return readJsonDocumentOrEmptyObject(getOnlineNumbersFilePath());
}
void TOrvanFileSystemHelper::writeOnlineNumbers(const QJsonDocument& document)
{
    writeJsonDocument(getOnlineNumbersFilePath(), document);
}
QJsonDocument TOrvanFileSystemHelper::readBoostedCreature()
{
    return readJsonDocumentOrEmptyObject(getBoostedCreatureFilePath());
}
void TOrvanFileSystemHelper::writeBoostedCreature(const QJsonDocument& document)
{
    writeJsonDocument(getBoostedCreatureFilePath(), document);
}

// The path is used just as given: no folder is put in front of it and none is ensured.
void TOrvanFileSystemHelper::writeTextFileAt(const QString& text, const QString& path)
{
    m_pFileSystemHelper->writeTextFile(path, text);
}

QJsonDocument TOrvanFileSystemHelper::readTutorialCatalogue()
{
    return readJsonDocumentOrEmptyObject(QString::fromLatin1(tutorialCataloguePath));
}

QJsonDocument TOrvanFileSystemHelper::readSoundCatalogue()
{
    return readJsonDocumentOrEmptyObject(
        m_pFileSystemHelper->joinPath({getAssetsFolder().path(), QString::fromLatin1(soundCatalogueFileName)}));
}

void TOrvanFileSystemHelper::writeSystemSurvey(const QString& text)
{
    m_pFileSystemHelper->writeTextFile(
        m_pFileSystemHelper->joinPath({getLogFolder().absolutePath(), QString::fromLatin1(systemSurveyFileName)}),
        text);
}

QString TOrvanFileSystemHelper::getAllLicenseTexts()
{
    QStringList texts;
    m_pFileSystemHelper->forEachLocalFile(
        getThirdPartyLicencesFolder().absolutePath(), [&](const ::shared::TLocalFileInfo& info) {
            // Caught per file, so one licence that cannot be read costs only its own text and the
            // loop goes on with the others.
            try {
                texts << QString::fromUtf8(readFileIfPresent(info.m_FilePath));
            } catch (const std::runtime_error& error) {
                qCWarning(lcOrvanFileSystemHelper) << "Reading a licence text failed:" << error.what();
            }
        });
    // The callback fills texts by reference, so the join has to come after the walk. A blank line
    // separates the licences, and with no files the result is an empty string.
    return texts.join(QStringLiteral("\n\n"));
}

QString TOrvanFileSystemHelper::getTranslationFolder()
{
    return applicationFolder();
}

QString TOrvanFileSystemHelper::getTranslationFileName()
{
    return QString::fromLatin1(translationFileName);
}

std::shared_ptr<::shared::TFileSystemHelper> TOrvanFileSystemHelper::getFileSystemHelper()
{
    return m_pFileSystemHelper;
}

void TOrvanFileSystemHelper::saveScreenshot(const QString& fileName, const QImage& image)
{
    m_pFileSystemHelper->writeImage(image, getScreenshotFilePath(fileName), pngFormat);
}

// A refusal by the desktop is only logged; the caller gets no sign of it.
void TOrvanFileSystemHelper::openFolderInDesktopShell(const QDir& folder)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder.path())))
        qCWarning(lcOrvanFileSystemHelper) << "The desktop did not open the folder" << folder.path();
}

// Files with other endings stay in the folder, so a new kind of temporary file needs its pattern
// added here.
void TOrvanFileSystemHelper::clearTemporaryMinimapFolder()
{
    removeMatchingFiles(EFolder::TemporaryMinimap, {QStringLiteral("*.png"), QStringLiteral("*.bin")});
}

// QDir(QString()) is the current directory, so an empty path means "no user directory" and brings
// back the base one. QDir compares where existing folders lead, so a full path to the current
// directory has the same effect.
void TOrvanFileSystemHelper::setUserDirectory(const QDir& directory)
{
    m_UserDirectory = directory == QDir(QString()) ? m_BaseDirectory : directory;
}

// Looks beside the executable's folder through defaultBaseDirectory, not in m_BaseDirectory, so
// the result does not depend on how this object was built. A std::runtime_error from reading gives
// an empty string, and trimming drops the line break that may end the file.
QString TOrvanFileSystemHelper::readAssetsChecksum()
{
    try {
        const QByteArray bytes = m_pFileSystemHelper->readFile(m_pFileSystemHelper->joinPath(
            {defaultBaseDirectory().path(), QString::fromLatin1(assetsChecksumFileName)}));
        return QString::fromUtf8(bytes).trimmed();
    } catch (const std::runtime_error&) {
        return {};
    }
}

QString TOrvanFileSystemHelper::getMinimapColorImagePath(const ::shared::TCoordinate& coordinate)
{
    return getFilePathEnsuringFolder(EFolder::Minimap, minimapImageName(minimapColorImageName, coordinate));
}

QString TOrvanFileSystemHelper::getMinimapWaypointCostImagePath(const ::shared::TCoordinate& coordinate)
{
    return getFilePathEnsuringFolder(EFolder::Minimap, minimapImageName(minimapWaypointCostImageName, coordinate));
}

QString TOrvanFileSystemHelper::getMinimapMarkersFilePath()
{
    return getFilePathEnsuringFolder(EFolder::Minimap, QString::fromLatin1(minimapMarkersFileName));
}

// The ending is added before the name is confined, so the check covers the final file name:
// "survey" becomes "survey.txt" in the log folder.
QString TOrvanFileSystemHelper::getLogTextFilePath(const QString& name)
{
    return m_pFileSystemHelper->confinedFilePath(getLogFolder(), QStringLiteral("%1.txt").arg(name));
}

QString TOrvanFileSystemHelper::getCompendiumFilePath()
{
    return getFilePathEnsuringFolder(EFolder::Cache, QString::fromLatin1(compendiumFileName));
}

QString TOrvanFileSystemHelper::getScreenshotFilePath(const QString& fileName)
{
    // Screenshot names carry the character's name, which comes from outside.
    return m_pFileSystemHelper->confinedFilePath(getScreenshotsFolder(), fileName);
}

QString TOrvanFileSystemHelper::getEventScheduleFilePath()
{
    return getFilePathEnsuringFolder(EFolder::Cache, QString::fromLatin1(eventScheduleFileName));
}

QString TOrvanFileSystemHelper::getOnlineNumbersFilePath()
{
    return getFilePathEnsuringFolder(EFolder::Cache, QString::fromLatin1(onlineNumbersFileName));
}

QString TOrvanFileSystemHelper::getBoostedCreatureFilePath()
{
    return getFilePathEnsuringFolder(EFolder::Cache, QString::fromLatin1(boostedCreatureFileName));
}

// The parent of the executable's folder: "/opt/orvan/bin" gives "/opt/orvan". If cdUp fails, it
// leaves the directory unchanged and the executable's own folder is returned.
QDir defaultBaseDirectory()
{
    QDir dir(applicationFolder());
    dir.cdUp();
    return dir;
}

// Only mode 4 uses patchArgument; the others ignore it. An unlisted mode gives no arguments, which
// still starts the launcher.
QStringList launcherArguments(int launcherMode, const QString& patchArgument)
{
    switch (launcherMode) {
    case 1:
        return {QStringLiteral("--first-launch")};
    case 2:
        return {QStringLiteral("--skip-selfupdate")};
    case 3:
        return {QStringLiteral("--show-ui")};
    case 4:
        return {QStringLiteral("--patch"), patchArgument};
    default:
        return {};
    }
}

bool startLauncher(int launcherMode, const QString& patchArgument)
{
    return startLauncherProcess(launcherArguments(launcherMode, patchArgument));
}

// Tests the start folder itself, then each parent. From "/opt/orvan/bin" with the launcher in
// "/opt/orvan", the first test fails, cdUp moves one level, and the second succeeds. At the root
// cdUp returns false, which ends the loop with nullopt.
std::optional<QDir> findLauncherFolder(const QDir& startFolder)
{
    QDir folder(startFolder.absolutePath());
    const QString name = QString::fromLatin1(launcherExecutableName);
    while (!folder.exists(name)) {
        if (!folder.cdUp())
            return std::nullopt;
    }
    return folder;
}

// On Windows a value is always returned, though the launcher need not be in that folder; elsewhere
// nullopt tells startLauncherProcess that there is nothing to start.
std::optional<QDir> launcherFolder()
{
#ifdef Q_OS_WIN
    // Where the search finds nothing the current directory is tried, as the
    // launcher may have started the client from its own folder.
    return findLauncherFolder(QDir(applicationFolder())).value_or(QDir(QString()));
#else
    return std::nullopt;
#endif
}

bool startLauncherProcess(const QStringList& arguments)
{
    const std::optional<QDir> folder = launcherFolder();
    if (!folder) {
        qCWarning(lcOrvanFileSystemHelper)
            << "There is no launcher on this platform; not starting it with" << arguments;
        return false;
    }
    // Made absolute because the folder may be the current directory, given as a relative path.
    const QString program = folder->absoluteFilePath(QString::fromLatin1(launcherExecutableName));
    // The launcher outlives the client and runs in its own folder, with symbolic links resolved.
    // True means that it was started, not that it did its work. The arguments go over as a list,
    // so one with blanks in it stays one argument.
    return QProcess::startDetached(program, arguments, QFileInfo(program).canonicalPath());
}

void createForcePatchMarker()
{
    // Opening for writing is enough to create the file, and it empties one that is already there.
    // Nothing is written into it, and a failure is only logged.
    QFile marker(defaultBaseDirectory().filePath(QString::fromLatin1(forcePatchMarkerFileName)));
    if (!marker.open(QIODevice::WriteOnly))
        qCWarning(lcOrvanFileSystemHelper) << "Could not create" << marker.fileName() << marker.errorString();
    marker.close();
}

QDir angleDirectory(bool version1)
{
    QDir application(applicationFolder());
#ifdef Q_OS_WIN
    // A copy, so that application still names the starting folder for the warning and the return
    // value below. Outside Windows no subfolder is tried, and the application folder is the
    // result.
    QDir angle = application;
    if (angle.cd(QString::fromLatin1(version1 ? "angle_v1" : "angle_current")))
        return angle;
#else
    Q_UNUSED(version1)
#endif
    qCWarning(lcOrvanFileSystemHelper) << "Could not find Google ANGLE subdirectory in:" << application.canonicalPath();
    return application;
}

} // namespace orvan::shared
