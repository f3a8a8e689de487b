#include "shared/filesystemhelper/filesystemhelper.h"

#include "shared/memoryblob/readonlymemoryblob.h"
#include "shared/sharedlogging.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryFile>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

namespace shared {

void throwIOError(QFileDevice& file, const QString& errorText)
{
    throw std::runtime_error(
        QStringLiteral("I/O error on file '%1': %2").arg(file.fileName(), errorText).toStdString());
}

void throwIfFileError(QFileDevice& file)
{
    if (file.error() != QFileDevice::NoError)
        throwIOError(file, file.errorString());
}

namespace {

// No file the client reads whole is sensibly larger; a larger one is damage.
// The check comes before reading: QFile::readAll returns nothing, and no
// error, for a file of 2 GiB or more, and reading 1 GiB takes a minute.
constexpr qint64 maximumWholeFileSize = qint64(256) * 1024 * 1024;

QByteArray readWholeFile(const QString& path, bool missingIsEmpty)
{
    QFile file(path);
    // Only a missing file is "not present"; one that exists but cannot be
    // opened (no access, a folder) is a read failure.
    if (missingIsEmpty && !QFileInfo::exists(path))
        return {};
    if (QFileInfo(path).isDir())
        throwIOError(file, QStringLiteral("The path is a folder."));
    file.open(QIODevice::ReadOnly);
    throwIfFileError(file);
    const qint64 size = file.size();
    if (size > maximumWholeFileSize)
        throw TFileTooLargeError(
            QStringLiteral(
                "I/O error on file '%1': The file holds %2 bytes, more than the %3 bytes such a file may hold.")
                .arg(path, QString::number(size), QString::number(maximumWholeFileSize))
                .toStdString());
    QByteArray bytes = file.readAll();
    throwIfFileError(file);
    file.close();
    throwIfFileError(file);
    return bytes;
}

// What failed, with the system's reason when the device has one.
QString failureReason(const QFileDevice& file, const QString& what)
{
    return file.error() != QFileDevice::NoError ? QStringLiteral("%1: %2").arg(what, file.errorString())
                                                : what + QLatin1Char('.');
}

// The temporary of a save carries a name of its own beside its file, hidden
// (".<file>.saving-XXXXXX"): one that a kill inside the save leaves behind
// is told from the user's files by it, and no listing of the folder shows
// it while a save runs.
const QString saveTemporaryInfix = QStringLiteral(".saving-");

QString saveTemporaryPrefix(const QFileInfo& target)
{
    return QLatin1Char('.') + target.fileName() + saveTemporaryInfix;
}
// Older than any save in progress takes: a save of the same file by another
// client is left alone.
constexpr qint64 staleSaveTemporarySeconds = 60;

// The file the save replaces: a link's target, as the link stays a link.
QString savedFilePath(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

} // namespace

void removeStaleSaveTemporaries(const QString& path)
{
    const QFileInfo target(savedFilePath(path));
    const QDir folder = target.absoluteDir();
    const QString prefix = saveTemporaryPrefix(target);
    static const QRegularExpression randomPart(QStringLiteral("\\A[A-Za-z0-9]{6}\\z"));
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-staleSaveTemporarySeconds);
    const QFileInfoList entries = folder.entryInfoList({prefix + QStringLiteral("*")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        if (!randomPart.match(entry.fileName().mid(prefix.size())).hasMatch() ||
            entry.lastModified().toUTC() >= staleBefore)
            continue;
        if (QFile::remove(entry.absoluteFilePath()))
            qCInfo(lcFileSystemHelper).noquote()
                << "Removed" << entry.absoluteFilePath() << ", left behind by a save that did not end";
    }
}

// Every write and the flush are checked before the temporary takes the
// file's place: a short or empty temporary (a full disk, a file-size limit)
// never replaces it. Leaving early removes the temporary.
QString saveWholeFile(const QString& path, const QByteArray& bytes)
{
    removeStaleSaveTemporaries(path);
    const QString target = savedFilePath(path);
    // The temporary's name is taken by QTemporaryFile, which removes it
    // again on every early return; the bytes go through a device of their
    // own, unbuffered, so that each write is checked.
    const QFileInfo targetInfo(target);
    QTemporaryFile temporary(
        targetInfo.absoluteDir().filePath(saveTemporaryPrefix(targetInfo) + QStringLiteral("XXXXXX")));
    if (!temporary.open())
        return failureReason(temporary, QStringLiteral("Could not open file"));
    temporary.close();
    QFile file(temporary.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureReason(file, QStringLiteral("Could not open file"));
    // The file keeps its permissions; a new one gets those of a new file.
    const QFileDevice::Permissions permissions =
        QFile::exists(target)
            ? QFile::permissions(target)
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    file.setPermissions(permissions);
    const qint64 size = bytes.size();
    qint64 done = 0;
    // A short write has no error of its own; the next one says why.
    while (done < size) {
        const qint64 written = file.write(bytes.constData() + done, size - done);
        if (written <= 0)
            break;
        done += written;
    }
    if (done != size || file.error() != QFileDevice::NoError || !file.flush())
        return failureReason(file, QStringLiteral("Could not write all data to disk"));
    // On the disk before the rename, as the save file it replaced made sure:
    // otherwise a power cut after the rename can leave an empty file.
    if (::fsync(file.handle()) != 0)
        return QStringLiteral("Could not write all data to disk: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    file.close();
    // Replaces the old file in one step, as a rename over it does.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return QStringLiteral("Could not write all data to disk: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    temporary.setAutoRemove(false);
    return {};
}

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::readMemoryBlob(const QString& path)
{
    static const QString packedSuffix = QStringLiteral(".lzma");
    if (fileExists(path)) {
        if (path.endsWith(packedSuffix, Qt::CaseSensitive))
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(path);
        return std::make_shared<TReadOnlyMemoryBlob>(path);
    }
    if (fileExists(path + packedSuffix))
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(path + packedSuffix);
    // Creating the blob reports the missing file.
    return std::make_shared<TReadOnlyMemoryBlob>(path);
}

QByteArray TFileSystemHelper::readFile(const QString& path)
{
    return readWholeFile(path, false);
}

QByteArray TFileSystemHelper::readFileIfPresent(const QString& path)
{
    return readWholeFile(path, true);
}

void TFileSystemHelper::writeFile(const QString& path, const QByteArray& bytes)
{
    const QString failure = saveWholeFile(path, bytes);
    if (!failure.isEmpty()) {
        QFile file(path);
        throwIOError(file, failure);
    }
}

void TFileSystemHelper::writeTextFile(const QString& path, const QString& text)
{
    QByteArray bytes;
    {
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        stream << text;
    }
    try {
        TFileSystemHelper::writeFile(path, bytes);
    } catch (const std::runtime_error& error) {
        qCWarning(lcFileSystemHelper) << "Writing text file failed:" << error.what();
    }
}

bool TFileSystemHelper::appendTextFile(const QString& path, const QString& text)
{
    // Appending cannot go through a temporary copy; it only ever adds to the
    // end, so an interrupted append loses no earlier content.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qCWarning(lcFileSystemHelper) << "Appending to text file failed:" << path << file.errorString();
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    const bool written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    file.close();
    if (!written)
        qCWarning(lcFileSystemHelper) << "Appending to text file failed:" << path << file.errorString();
    return written;
}

void TFileSystemHelper::deleteFile(const QString& path)
{
    if (!QFile::remove(path))
        throw std::runtime_error(QStringLiteral("Failed to delete file %1").arg(path).toStdString());
}

void TFileSystemHelper::renameFile(const QString& path, const QString& newPath)
{
    QFile file(path);
    if (!file.rename(newPath))
        throwIOError(file, file.errorString());
}

QDir TFileSystemHelper::ensureFolder(const QString& path)
{
    QDir dir(path);
    if (!dir.exists()) {
        const bool created = dir.mkpath(dir.absolutePath());
        dir.refresh();
        if (!created || !dir.exists())
            throw std::runtime_error(QStringLiteral("Failed to create folder: '%1'.")
                                         .arg(QDir::toNativeSeparators(dir.path()))
                                         .toStdString());
    }
    return dir;
}

QString TFileSystemHelper::confinedFilePath(const QDir& folder, const QString& name)
{
    const QString root = QDir::cleanPath(folder.absolutePath());
    // A plain prefix test would let "/b/conf2/x" pass for the root "/b/conf".
    const QString rootPrefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    const auto isInside = [&](const QString& candidate) { return candidate.startsWith(rootPrefix); };

    const QString candidate = QDir::cleanPath(joinPath({root, name}));
    if (isInside(candidate))
        return candidate;

    QString lastElement = QFileInfo(name).fileName();
    if (lastElement.isEmpty())
        lastElement = QDir(name).dirName();
    const QString fallback = QDir::cleanPath(joinPath({root, lastElement}));
    // A last element of ".." or "." still points at or above the folder.
    return isInside(fallback) ? fallback : root;
}

void TFileSystemHelper::forEachLocalFile(const QString& path,
                                         const std::function<void(const TLocalFileInfo&)>& function)
{
    if (!function)
        throw std::bad_function_call();
    for (const auto& info : listLocalFiles(path))
        function(info);
}

std::vector<TLocalFileInfo> TFileSystemHelper::listLocalFiles(const QString& path)
{
    std::vector<TLocalFileInfo> files;
    const auto entries = QDir(path).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    files.reserve(static_cast<std::size_t>(entries.size()));
    for (const auto& entry : entries)
        files.emplace_back(entry.absoluteFilePath(), static_cast<qint32>(entry.size()));
    return files;
}

bool TFileSystemHelper::fileExists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool TFileSystemHelper::directoryExists(const QString& path)
{
    return QDir(path).exists();
}

QString TFileSystemHelper::joinPath(const std::vector<QString>& parts)
{
    QString joined;
    for (const auto& part : parts) {
        joined += QLatin1Char('/');
        joined += part;
    }
    if (!joined.isEmpty())
        joined.remove(0, 1);
    return QDir::toNativeSeparators(joined);
}

QDir TFileSystemHelper::enterSubdirectory(const QString& parentPath, const QString& name)
{
    if (!directoryExists(parentPath))
        throw std::runtime_error("Directory doesn't exist");
    QDir dir(parentPath);
    if (!dir.cd(name)) {
        if (!dir.mkdir(name))
            throw std::runtime_error("Failed to create subdirectory.");
        dir.cd(name);
    }
    return dir;
}

std::shared_ptr<QSettings> TFileSystemHelper::openIniSettings(const QString& path)
{
    return std::make_shared<QSettings>(path, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const
{
    // The helper has no state; reading goes through the virtual operation so
    // that a stand-in's files are seen here too.
    const QByteArray bytes = const_cast<TFileSystemHelper*>(this)->readFileIfPresent(path);
    QJsonParseError error{};
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (!bytes.isEmpty() && error.error != QJsonParseError::NoError) {
        qCWarning(lcFileSystemHelper).nospace()
            << "Json parse error in file " << path << ": " << error.errorString() << " at offset " << error.offset;
        parseFailed = true;
        return {};
    }
    parseFailed = false;
    return document;
}

std::shared_ptr<QImage> TFileSystemHelper::readImage(const QString& path, const char* format)
{
    QByteArray bytes;
    try {
        bytes = readFileIfPresent(path);
    } catch (const std::runtime_error& error) {
        qCWarning(lcFileSystemHelper) << "Reading image failed:" << error.what();
        return nullptr;
    }
    if (bytes.isEmpty())
        return nullptr;
    QImage image = QImage::fromData(bytes, format);
    if (image.isNull())
        return nullptr;
    return std::make_shared<QImage>(std::move(image));
}

void TFileSystemHelper::writeImage(const QImage& image, const QString& path, const char* format)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format) || encoded.isEmpty()) {
        QFile file(path);
        throwIOError(file, QStringLiteral("Could not encode image."));
    }
    buffer.close();
    writeFile(path, encoded);
}

QString safeFileNameElement(const QString& text)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString safe = text;
    for (QChar& character : safe) {
        if (character.category() == QChar::Other_Control || refused.contains(character))
            character = QLatin1Char('_');
    }
    if (!safe.isEmpty() && safe.count(QLatin1Char('.')) == safe.size())
        safe.fill(QLatin1Char('_'));
    return safe;
}

} // namespace shared
