#include "configbackup/configbackup.h"

#include "config/characterpartfiles.h"
#include "config/configlogging.h"
#include "protobuf/staticdata/minimapmarkers.pb.h"
#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/names/filenames.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>

namespace orvan::config {

namespace {

const QString confFolder = QStringLiteral("conf");
const QString characterDataFolder = QStringLiteral("characterdata");
const QString minimapFolder = QStringLiteral("minimap");
const QString clientOptionsEntry = confFolder + QLatin1Char('/') + QLatin1String(orvan::shared::clientOptionsFileName);
const QString markersFileName = QLatin1String(orvan::shared::minimapMarkersFileName);

// The files of the per-character configuration parts, from the parts' own
// list, so that a part's file is restored as soon as the part is held.
const QStringList& characterPartFiles()
{
    static const QStringList files = [] {
        QStringList names;
        for (const QString& key : characterConfigurationPartKeys())
            names << characterConfigurationPartFileName(key);
        return names;
    }();
    return files;
}

const QRegularExpression& minimapTileName()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^Minimap_(Color|WaypointCost)_-?\d{1,6}_-?\d{1,6}_\d{1,2}\.png$)"));
    return pattern;
}

const QRegularExpression& characterFolderName()
{
    static const QRegularExpression pattern(QStringLiteral(R"(^[1-9]\d{0,9}$)"));
    return pattern;
}

QString unpackFailed(const QString& detail)
{
    qCWarning(lcConfigBackup).noquote() << "Backup archive:" << detail;
    return qtTrId("configbackup_unpack_failed");
}

// Minizip's file functions over a byte array in memory.
struct TMemoryStream
{
    QByteArray* pBytes = nullptr;
    qint64 position = 0;
    bool readOnly = true;
    int error = 0;
};

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void* /*filename*/, int /*mode*/)
{
    auto* pStream = static_cast<TMemoryStream*>(opaque);
    pStream->position = 0;
    return pStream;
}

uLong ZCALLBACK memoryRead(voidpf /*opaque*/, voidpf stream, void* buffer, uLong size)
{
    auto* pStream = static_cast<TMemoryStream*>(stream);
    const qint64 available = std::max<qint64>(0, pStream->pBytes->size() - pStream->position);
    const qint64 count = std::min<qint64>(available, static_cast<qint64>(size));
    if (count > 0)
        std::memcpy(buffer, pStream->pBytes->constData() + pStream->position, static_cast<std::size_t>(count));
    pStream->position += count;
    return static_cast<uLong>(count);
}

uLong ZCALLBACK memoryWrite(voidpf /*opaque*/, voidpf stream, const void* buffer, uLong size)
{
    auto* pStream = static_cast<TMemoryStream*>(stream);
    if (pStream->readOnly) {
        pStream->error = 1;
        return 0;
    }
    const qint64 end = pStream->position + static_cast<qint64>(size);
    if (end > pStream->pBytes->size())
        pStream->pBytes->resize(static_cast<int>(end));
    std::memcpy(pStream->pBytes->data() + pStream->position, buffer, size);
    pStream->position = end;
    return size;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf /*opaque*/, voidpf stream)
{
    return static_cast<ZPOS64_T>(static_cast<TMemoryStream*>(stream)->position);
}

long ZCALLBACK memorySeek(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* pStream = static_cast<TMemoryStream*>(stream);
    qint64 base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_CUR:
        base = pStream->position;
        break;
    case ZLIB_FILEFUNC_SEEK_END:
        base = pStream->pBytes->size();
        break;
    case ZLIB_FILEFUNC_SEEK_SET:
        break;
    default:
        return -1;
    }
    const qint64 target = base + static_cast<qint64>(offset);
    if (target < 0 || (pStream->readOnly && target > pStream->pBytes->size()))
        return -1;
    pStream->position = target;
    return 0;
}

int ZCALLBACK memoryClose(voidpf /*opaque*/, voidpf /*stream*/)
{
    return 0;
}

int ZCALLBACK memoryError(voidpf /*opaque*/, voidpf stream)
{
    return static_cast<TMemoryStream*>(stream)->error;
}

zlib_filefunc64_def memoryFileFunctions(TMemoryStream& stream)
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = memoryOpen;
    functions.zread_file = memoryRead;
    functions.zwrite_file = memoryWrite;
    functions.ztell64_file = memoryTell;
    functions.zseek64_file = memorySeek;
    functions.zclose_file = memoryClose;
    functions.zerror_file = memoryError;
    functions.opaque = &stream;
    return functions;
}

void collectFolder(const QDir& root, const QString& folder, std::vector<TBackupFile>& files)
{
    const QDir directory(root.filePath(folder));
    if (!directory.exists())
        return;
    QDirIterator it(directory.absolutePath(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    std::vector<TBackupFile> found;
    while (it.hasNext()) {
        const QString path = it.next();
        found.push_back({root.relativeFilePath(path), path});
    }
    std::sort(found.begin(), found.end(),
              [](const TBackupFile& left, const TBackupFile& right) { return left.entryName < right.entryName; });
    files.insert(files.end(), found.begin(), found.end());
}

bool isIndexed256Picture(const QByteArray& bytes)
{
    QImage image;
    if (!image.loadFromData(bytes, "PNG"))
        return false;
    return image.width() == 256 && image.height() == 256 && image.format() == QImage::Format_Indexed8;
}

// The markers file reads as the minimap's own reader reads it.
bool isMarkersFile(const QByteArray& bytes)
{
    orvan::protobuf::minimap::MinimapMarkerFileContent content;
    return content.ParseFromArray(bytes.constData(), bytes.size());
}

bool entryIsReadable(const QString& name, const QByteArray& bytes)
{
    if (name.endsWith(QLatin1String(".json"))) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        return error.error == QJsonParseError::NoError && document.isObject();
    }
    if (name.endsWith(QLatin1String(".png")))
        return isIndexed256Picture(bytes);
    if (name.endsWith(markersFileName))
        return isMarkersFile(bytes);
    return false;
}

} // namespace

QString cleanedBackupEntryName(const QString& name)
{
    // Folder entries, absolute names and names that leave the archive's
    // root after cleaning are never written.
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return {};
    const QString cleaned = QDir::cleanPath(name);
    const QStringList parts = cleaned.split(QLatin1Char('/'));
    if (parts.contains(QStringLiteral("..")) || parts.contains(QStringLiteral(".")))
        return {};
    if (cleaned == clientOptionsEntry)
        return cleaned;
    if (parts.size() == 3 && parts[0] == characterDataFolder && characterFolderName().match(parts[1]).hasMatch() &&
        characterPartFiles().contains(parts[2]))
        return cleaned;
    if (parts.size() == 2 && parts[0] == minimapFolder &&
        (parts[1] == markersFileName || minimapTileName().match(parts[1]).hasMatch()))
        return cleaned;
    return {};
}

std::vector<TBackupFile> collectSettingsBackupFiles(const QDir& userFolder)
{
    std::vector<TBackupFile> files;
    const QString options = userFolder.filePath(clientOptionsEntry);
    if (QFileInfo::exists(options))
        files.push_back({clientOptionsEntry, options});
    collectFolder(userFolder, characterDataFolder, files);
    return files;
}

std::vector<TBackupFile> collectMinimapBackupFiles(const QDir& baseFolder)
{
    std::vector<TBackupFile> files;
    collectFolder(baseFolder, minimapFolder, files);
    return files;
}

QByteArray TConfigBackupWriter::buildArchive(const std::vector<TBackupFile>& files)
{
    QByteArray archive;
    TMemoryStream stream;
    stream.pBytes = &archive;
    stream.readOnly = false;
    zlib_filefunc64_def functions = memoryFileFunctions(stream);
    zipFile pZip = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &functions);
    if (!pZip)
        throw std::runtime_error("The backup archive could not be started.");
    bool failed = false;
    QString failure;
    for (const TBackupFile& file : files) {
        QFile input(file.path);
        if (!input.open(QIODevice::ReadOnly)) {
            failed = true;
            failure = QStringLiteral("Could not read '%1': %2").arg(file.path, input.errorString());
            break;
        }
        const QByteArray bytes = input.readAll();
        const QByteArray entryName = file.entryName.toUtf8();
        zip_fileinfo info{};
        // Archive tools list the entry's local time; an empty date reads as day 0.
        const QDateTime modified = QFileInfo(input).lastModified();
        if (modified.isValid()) {
            const QDate day = modified.date();
            const QTime time = modified.time();
            info.tmz_date.tm_year = static_cast<uInt>(std::clamp(day.year(), 1980, 2107));
            info.tmz_date.tm_mon = static_cast<uInt>(day.month() - 1);
            info.tmz_date.tm_mday = static_cast<uInt>(day.day());
            info.tmz_date.tm_hour = static_cast<uInt>(time.hour());
            info.tmz_date.tm_min = static_cast<uInt>(time.minute());
            info.tmz_date.tm_sec = static_cast<uInt>(time.second());
        }
        if (zipOpenNewFileInZip64(pZip, entryName.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9,
                                  0) != ZIP_OK ||
            zipWriteInFileInZip(pZip, bytes.constData(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
            zipCloseFileInZip(pZip) != ZIP_OK) {
            failed = true;
            failure = QStringLiteral("Could not add '%1' to the backup archive.").arg(file.entryName);
            break;
        }
    }
    if (zipClose(pZip, nullptr) != ZIP_OK && !failed) {
        failed = true;
        failure = QStringLiteral("The backup archive could not be finished.");
    }
    if (failed)
        throw std::runtime_error(failure.toStdString());
    return archive;
}

void TConfigBackupWriter::writeBackup(const std::vector<TBackupFile>& files, const QString& outputPath)
{
    const QByteArray archive = buildArchive(files);
    if (archive.isEmpty())
        throw std::runtime_error("The backup archive came out empty; nothing was written.");
    const QString failure = ::shared::saveWholeFile(outputPath, archive);
    if (!failure.isEmpty())
        throw std::runtime_error(QStringLiteral("Could not write '%1': %2").arg(outputPath, failure).toStdString());
}

TConfigBackupReader::TConfigBackupReader(const QString& archivePath, const QStringList& allowedFolders)
{
    QFile file(archivePath);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString reason = QStringLiteral("'%1': %2").arg(archivePath, file.errorString());
        qCWarning(lcConfigBackup).noquote() << "Backup archive cannot be read:" << reason;
        throw TConfigBackupException(qtTrId("configbackup_read_backup_failed").arg(reason).toStdString());
    }
    readArchive(file.readAll(), allowedFolders);
}

TConfigBackupReader::TConfigBackupReader(const QByteArray& archive, const QStringList& allowedFolders)
{
    readArchive(archive, allowedFolders);
}

void TConfigBackupReader::readArchive(const QByteArray& archive, const QStringList& allowedFolders)
{
    // An empty file holds nothing to restore.
    if (archive.isEmpty())
        return;
    QByteArray bytes = archive;
    TMemoryStream stream;
    stream.pBytes = &bytes;
    zlib_filefunc64_def functions = memoryFileFunctions(stream);
    unzFile pZip = unzOpen2_64("memory", &functions);
    if (!pZip)
        throw TConfigBackupException(unpackFailed(QStringLiteral("not a ZIP archive")).toStdString());
    const auto closeZip = [&pZip] {
        if (pZip)
            unzClose(pZip);
        pZip = nullptr;
    };
    try {
        unz_global_info64 global{};
        if (unzGetGlobalInfo64(pZip, &global) != UNZ_OK)
            throw TConfigBackupException(unpackFailed(QStringLiteral("no central directory")).toStdString());
        if (global.number_entry > maximumEntries)
            throw TConfigBackupException(
                unpackFailed(QStringLiteral("%1 entries").arg(global.number_entry)).toStdString());

        // The central directory first: names, count and declared sizes,
        // before anything is inflated.
        struct TListed
        {
            QString name;
            std::uint64_t size;
        };
        std::vector<TListed> listed;
        std::uint64_t declaredTotal = 0;
        for (int status = unzGoToFirstFile(pZip); status == UNZ_OK; status = unzGoToNextFile(pZip)) {
            if (listed.size() >= maximumEntries)
                throw TConfigBackupException(unpackFailed(QStringLiteral("too many entries")).toStdString());
            unz_file_info64 info{};
            char name[1024] = {};
            if (unzGetCurrentFileInfo64(pZip, &info, name, sizeof(name) - 1, nullptr, 0, nullptr, 0) != UNZ_OK)
                throw TConfigBackupException(unpackFailed(QStringLiteral("unreadable entry")).toStdString());
            declaredTotal += info.uncompressed_size;
            if (declaredTotal > maximumTotalBytes)
                throw TConfigBackupException(
                    unpackFailed(QStringLiteral("more than %1 bytes declared").arg(maximumTotalBytes)).toStdString());
            listed.push_back({QString::fromUtf8(name), info.uncompressed_size});
        }

        std::uint64_t inflatedTotal = 0;
        int index = 0;
        for (int status = unzGoToFirstFile(pZip); status == UNZ_OK; status = unzGoToNextFile(pZip), ++index) {
            const TListed& entry = listed[static_cast<std::size_t>(index)];
            const QString cleaned = cleanedBackupEntryName(entry.name);
            if (cleaned.isEmpty() || !allowedFolders.contains(cleaned.section(QLatin1Char('/'), 0, 0))) {
                qCWarning(lcConfigBackup) << "Backup archive: entry" << entry.name << "skipped";
                continue;
            }
            if (unzOpenCurrentFile(pZip) != UNZ_OK)
                throw TConfigBackupException(unpackFailed(QStringLiteral("cannot open ") + entry.name).toStdString());
            // Inflation stops one byte past the declared size, so a lying
            // header cannot pass the limits.
            QByteArray content;
            content.resize(static_cast<int>(entry.size + 1));
            qint64 read = 0;
            while (read < content.size()) {
                const int chunk = unzReadCurrentFile(
                    pZip, content.data() + read, static_cast<unsigned>(std::min<qint64>(content.size() - read, 65536)));
                if (chunk < 0) {
                    unzCloseCurrentFile(pZip);
                    throw TConfigBackupException(
                        unpackFailed(QStringLiteral("damaged entry ") + entry.name).toStdString());
                }
                if (chunk == 0)
                    break;
                read += chunk;
            }
            const int closed = unzCloseCurrentFile(pZip);
            if (read != static_cast<qint64>(entry.size) || closed != UNZ_OK)
                throw TConfigBackupException(
                    unpackFailed(QStringLiteral("entry %1 differs from its declared size").arg(entry.name))
                        .toStdString());
            inflatedTotal += static_cast<std::uint64_t>(read);
            if (inflatedTotal > maximumTotalBytes)
                throw TConfigBackupException(unpackFailed(QStringLiteral("too many bytes")).toStdString());
            content.resize(static_cast<int>(read));
            m_Entries.push_back({cleaned, content});
        }
    } catch (...) {
        closeZip();
        throw;
    }
    closeZip();
}

QStringList TConfigBackupReader::entryNames() const
{
    QStringList names;
    for (const TEntry& entry : m_Entries)
        names.append(entry.name);
    return names;
}

bool TConfigBackupReader::containsSettings() const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(), [](const TEntry& entry) {
        return entry.name.startsWith(confFolder + QLatin1Char('/')) ||
               entry.name.startsWith(characterDataFolder + QLatin1Char('/'));
    });
}

bool TConfigBackupReader::containsMinimap() const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [](const TEntry& entry) { return entry.name.contains(minimapFolder); });
}

void TConfigBackupReader::restore(const QDir& userFolder, const QDir& baseFolder) const
{
    for (const TEntry& entry : m_Entries) {
        if (!entryIsReadable(entry.name, entry.bytes)) {
            qCWarning(lcConfigBackup) << "Backup archive: entry" << entry.name << "is damaged; nothing restored";
            throw TConfigBackupException(qtTrId("configbackup_unsupported_format").toStdString());
        }
    }
    for (const TEntry& entry : m_Entries) {
        const QDir& root = entry.name.startsWith(minimapFolder + QLatin1Char('/')) ? baseFolder : userFolder;
        const QString path = root.filePath(entry.name);
        const QString folder = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(folder)) {
            const QString reason = QStringLiteral("'%1' cannot be created").arg(folder);
            qCWarning(lcConfigBackup).noquote() << "Backup restore:" << reason;
            throw TConfigBackupException(qtTrId("configbackup_create_directory_failed").arg(reason).toStdString());
        }
        const QString failure = ::shared::saveWholeFile(path, entry.bytes);
        if (!failure.isEmpty()) {
            qCWarning(lcConfigBackup).noquote()
                << QStringLiteral("Backup restore: '%1' cannot be written:").arg(path) << failure;
            throw TConfigBackupException(
                qtTrId("configbackup_write_file_failed").arg(entry.name, failure).toStdString());
        }
    }
}

} // namespace orvan::config
