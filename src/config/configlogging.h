// Logging category of the configuration and client options.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcConfig)

namespace orvan::config {

// Text of the exception raised when an option is asked for under a kind
// (or a number) that it does not have: a programming error.
inline constexpr char invalidOptionKeyError[] = "invalid unordered_map<K, T> key";

} // namespace orvan::config
