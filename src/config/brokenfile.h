// Moving an unreadable user file aside before anything replaces it, so that
// the user's bytes survive: "<name>.broken-<yyyyMMdd-HHmmss>", with "-2",
// "-3", … when that name is taken.
#pragma once

#include <QString>

namespace shared {
class TFileSystemHelper;
}

namespace orvan::config {

// The backup's path, or an empty string when the file does not exist. A
// failed rename throws the helper's std::runtime_error.
QString moveBrokenFileAside(::shared::TFileSystemHelper& files, const QString& path);

} // namespace orvan::config
