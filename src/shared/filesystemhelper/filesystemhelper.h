// The one object through which the client reads and writes files. It has no
// state; every operation is virtual so that tests can stand in for the disk.
// Failures are exceptions with English texts, mostly
// "I/O error on file '%1': %2".
#pragma once

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QFileDevice;
class QImage;
class QSettings;

namespace shared {

class TReadOnlyMemoryBlob;

// One entry of a folder listing.
class TLocalFileInfo
{
public:
    TLocalFileInfo() = default;
    TLocalFileInfo(QString filePath, qint32 size)
        : m_FilePath(std::move(filePath))
        , m_Size(size)
    {
    }
    virtual ~TLocalFileInfo() = default;

    QString m_FilePath; // absolute
    qint32 m_Size = 0;  // low 32 bits of the size in bytes
};

class TFileSystemHelper
{
public:
    TFileSystemHelper() = default;
    virtual ~TFileSystemHelper() = default;

    // The file's bytes as a blob; a path ending in ".lzma", or a path that is
    // missing while its ".lzma" twin exists, gives a blob that unpacks.
    virtual std::shared_ptr<TReadOnlyMemoryBlob> readMemoryBlob(const QString& path);
    // Whole file; every error throws.
    virtual QByteArray readFile(const QString& path);
    // Whole file; a missing file yields an empty array. A file that exists
    // but cannot be read, or is larger than any file the client reads whole
    // (256 MiB), throws like readFile.
    virtual QByteArray readFileIfPresent(const QString& path);
    // Replaces the file's content. The bytes go to a temporary file beside it
    // that is renamed over the old one only when complete, so a failure or a
    // crash part way leaves the old content intact.
    virtual void writeFile(const QString& path, const QByteArray& bytes);
    // As writeFile for text; failures are logged, not thrown.
    virtual void writeTextFile(const QString& path, const QString& text);
    // Appends the text; failures are logged, not thrown, and answered with
    // false.
    virtual bool appendTextFile(const QString& path, const QString& text);
    virtual void deleteFile(const QString& path);
    // Renames a file; throws when it cannot (the target exists, no access).
    virtual void renameFile(const QString& path, const QString& newPath);
    // The folder, created with all missing parents when needed.
    virtual QDir ensureFolder(const QString& path);
    // A path inside the folder for a name that may try to leave it (parent
    // steps, absolute names). Use wherever a file name comes from outside.
    virtual QString confinedFilePath(const QDir& folder, const QString& name);
    virtual void forEachLocalFile(const QString& path, const std::function<void(const TLocalFileInfo&)>& function);
    // The folder's files (no folders), unsorted.
    virtual std::vector<TLocalFileInfo> listLocalFiles(const QString& path);
    // True for folders too.
    virtual bool fileExists(const QString& path);
    virtual bool directoryExists(const QString& path);
    // Joins with "/" and converts to native separators; no other
    // normalisation.
    virtual QString joinPath(const std::vector<QString>& parts);
    // The named subfolder of an existing folder, created when missing.
    virtual QDir enterSubdirectory(const QString& parentPath, const QString& name);
    virtual std::shared_ptr<QSettings> openIniSettings(const QString& path);
    // A missing or empty file gives a null document and parseFailed false;
    // malformed content is logged and gives a null document and parseFailed
    // true.
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const;
    // Null when the file is missing, empty or not decodable.
    virtual std::shared_ptr<QImage> readImage(const QString& path, const char* format);
    // Encodes and writes through writeFile; an image that cannot be encoded
    // throws and leaves any existing file untouched.
    virtual void writeImage(const QImage& image, const QString& path, const char* format);
};

// Replaces the file's content through a temporary file beside it that is
// renamed over the old one only when every byte was written, so a failure (a
// full disk, a file-size limit, no access) or a crash part way leaves the old
// content intact. Every user file is written through here. Answers why it
// failed, with the system's reason ("Could not write all data to disk: No
// space left on device"), or an empty text when the file was written.
// The temporaries of earlier saves of the file that never ended (a kill
// inside the save) go first.
[[nodiscard]] QString saveWholeFile(const QString& path, const QByteArray& bytes);

// Removes the temporaries that saves of the file left behind when they did
// not end (".<file>.saving-XXXXXX"), older than a minute; the folder's other
// files stay.
void removeStaleSaveTemporaries(const QString& path);

// Text from the server or the user made usable as (part of) one file name:
// path separators, characters that file systems refuse and control
// characters become "_", and so does a name of only dots. The text shown to
// the player stays as it is; only the file gets this form.
QString safeFileNameElement(const QString& text);

// Thrown when a file is larger than any file of its kind can sensibly be:
// such a file is damage, to be moved aside like any unreadable file.
class TFileTooLargeError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Throws std::runtime_error "I/O error on file '<name>': <errorText>".
[[noreturn]] void throwIOError(QFileDevice& file, const QString& errorText);
// Throws through throwIOError with the device's error text when it has an error.
void throwIfFileError(QFileDevice& file);

} // namespace shared
