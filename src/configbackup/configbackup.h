// Settings and minimap backups: ZIP archives built and read in memory.
// Entry names are relative to their kind's root: "conf/…" and
// "characterdata/<id>/…" to the user folder, "minimap/…" to the base folder,
// so a backup restores into another user folder. A restore checks every
// entry before it writes anything and writes only the files it knows.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace orvan::config {

// The failure of reading or restoring an archive; its text is shown to the
// player.
class TConfigBackupException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct TBackupFile
{
    QString entryName; // "conf/clientoptions.json", "minimap/…"
    QString path;      // the file on disk
};

// "conf/clientoptions.json" and every file under "characterdata", below the
// user folder (the parent of "conf").
std::vector<TBackupFile> collectSettingsBackupFiles(const QDir& userFolder);
// Every file under "minimap", below the base folder.
std::vector<TBackupFile> collectMinimapBackupFiles(const QDir& baseFolder);

class TConfigBackupWriter
{
public:
    // The archive of the files, deflated at level 9; throws
    // std::runtime_error when a file cannot be read or the archive built.
    static QByteArray buildArchive(const std::vector<TBackupFile>& files);
    // Builds and writes it; an empty result is an error, and the target is
    // replaced only once the whole archive is in memory.
    static void writeBackup(const std::vector<TBackupFile>& files, const QString& outputPath);
};

class TConfigBackupReader
{
public:
    static constexpr std::uint64_t maximumEntries = 10000;
    static constexpr std::uint64_t maximumTotalBytes = 256ULL * 1024 * 1024;

    // Reads the whole archive into memory; throws TConfigBackupException
    // ("configbackup_unpack_failed") for a file that is no archive, too many
    // entries or too many bytes. An empty file holds no entries. Entries outside the allowed folders are
    // logged and left out.
    explicit TConfigBackupReader(const QString& archivePath, const QStringList& allowedFolders);
    TConfigBackupReader(const QByteArray& archive, const QStringList& allowedFolders);

    // The kept entries' names, in archive order.
    QStringList entryNames() const;
    bool containsSettings() const;
    bool containsMinimap() const;
    // Checks every kept entry, then writes them; throws
    // TConfigBackupException ("configbackup_unsupported_format") before
    // writing anything when one is damaged.
    void restore(const QDir& userFolder, const QDir& baseFolder) const;

private:
    struct TEntry
    {
        QString name;
        QByteArray bytes;
    };

    void readArchive(const QByteArray& archive, const QStringList& allowedFolders);

    std::vector<TEntry> m_Entries;
};

// The cleaned entry name ("characterdata/../conf/x" is "conf/x"), or empty
// when it is not one a restore may write (a folder entry, a name leaving the
// root, a top-level name, an unknown file).
QString cleanedBackupEntryName(const QString& name);

} // namespace orvan::config
