/*
 * Both ways of preserving a broken file take their target from freeBackupPath, then either rename
 * the file or write its bytes anew.
 */
#include "config/brokenfile.h"

#include "config/configlogging.h"
#include "shared/filesystemhelper/filesystemhelper.h"

#include <QDateTime>

namespace orvan::config {

namespace {

QString freeBackupPath(::shared::TFileSystemHelper& files, const QString& path)
{
    const QString stem =
        path + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backupPath = stem;
    // The plain stem is tried first; if it and "-2" exist, the result ends in "-3".
    for (int suffix = 2; files.fileExists(backupPath); ++suffix)
        backupPath = stem + QLatin1Char('-') + QString::number(suffix);
    return backupPath;
}

} // namespace

QString moveBrokenFileAside(::shared::TFileSystemHelper& files, const QString& path)
{
    // Checked first so that an absent file yields an empty path instead of a rename attempt.
    if (!files.fileExists(path))
        return {};
    const QString backupPath = freeBackupPath(files, path);
    files.renameFile(path, backupPath);
    return backupPath;
}

QString keepBrokenFileCopy(::shared::TFileSystemHelper& files, const QString& path, const QByteArray& bytes)
{
    const QString backupPath = freeBackupPath(files, path);
    // Writes the bytes the caller passes and does not touch the file at path.
    files.writeFile(backupPath, bytes);
    return backupPath;
}

void noteEmptyUserFile(const QString& path)
{
    qCInfo(lcUserFiles).noquote() << "The file" << path << "is empty (0 bytes), as a save cut short leaves it;"
                                  << "the defaults are used";
}

} // namespace orvan::config
