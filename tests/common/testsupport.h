// Small helpers shared by the test executables.
#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace orvan::testsupport {

// Absolute path of a file below the source tree's tests/ folder.
QString testDataPath(const QString& relativePath);

// Runs the Qt event loop until the predicate holds or the time is up;
// returns the predicate's last value.
bool waitUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

} // namespace orvan::testsupport
