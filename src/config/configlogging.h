// The logging categories of the area, one per unit ("orvan.config.<unit>"),
// so that each unit's messages can be switched on alone.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcClientOptions)
Q_DECLARE_LOGGING_CATEGORY(lcOrvanConfig)
Q_DECLARE_LOGGING_CATEGORY(lcDefaultHotkeySets)
Q_DECLARE_LOGGING_CATEGORY(lcOptionPages)
Q_DECLARE_LOGGING_CATEGORY(lcConfigBackup)
// The care of user files in every area: empty, broken and partly read files.
Q_DECLARE_LOGGING_CATEGORY(lcUserFiles)

namespace orvan::config {

// Text of the exception raised when an option is asked for under a kind
// (or a number) that it does not have: a programming error.
inline constexpr char invalidOptionKeyError[] = "invalid unordered_map<K, T> key";

} // namespace orvan::config
