// Moving an unreadable user file aside before anything replaces it, so that
// the user's bytes survive: "<name>.broken-<yyyyMMdd-HHmmss>", with "-2",
// "-3", … when that name is taken. A file read only in part gets a copy of
// that name instead. An empty file is neither: it reads as an absent one.
#pragma once

#include <QByteArray>
#include <QString>

namespace shared {
class TFileSystemHelper;
}

namespace orvan::config {

// The backup's path, or an empty string when the file does not exist. A
// failed rename throws the helper's std::runtime_error.
QString moveBrokenFileAside(::shared::TFileSystemHelper& files, const QString& path);

// For a file that was read in part and stays in use: its bytes are written
// to the backup name beside it, which is answered. A failed write throws the
// helper's std::runtime_error.
QString keepBrokenFileCopy(::shared::TFileSystemHelper& files, const QString& path, const QByteArray& bytes);

// For a user file found empty (0 bytes), the usual trace of a save cut short,
// which the reader then takes as absent: one info line naming the file and
// saying that the defaults are used.
void noteEmptyUserFile(const QString& path);

} // namespace orvan::config
