#include "config/brokenfile.h"

#include "shared/filesystemhelper/filesystemhelper.h"

#include <QDateTime>

namespace orvan::config {

QString moveBrokenFileAside(::shared::TFileSystemHelper& files, const QString& path)
{
    if (!files.fileExists(path))
        return {};
    const QString stem =
        path + QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString backupPath = stem;
    for (int suffix = 2; files.fileExists(backupPath); ++suffix)
        backupPath = stem + QLatin1Char('-') + QString::number(suffix);
    files.renameFile(path, backupPath);
    return backupPath;
}

} // namespace orvan::config
