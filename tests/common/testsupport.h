// Small helpers shared by the test executables.
#pragma once

#include <QString>

namespace orvan::testsupport {

// Absolute path of a file below the source tree's tests/ folder.
QString testDataPath(const QString& relativePath);

} // namespace orvan::testsupport
