// The screenshot event kinds: 1 to 13 announced by the server, 50 to 53
// published by the hunting analysers, 100 a backlog picture and 101 a manual
// screenshot. Each has the name its files carry and, for the event kinds,
// the client option that enables it.
#pragma once

#include "config/clientoption.h"

#include <QString>

#include <optional>

namespace orvan::screenshot {

inline constexpr int backlogScreenshotKind = 100;
inline constexpr int manualScreenshotKind = 101;

// "Screenshot" for a kind outside the table; empty for the backlog kind,
// which is never saved alone.
QString screenshotEventName(int kind);
// The enabling option of kinds 1 to 13 and 50 to 53; none for the others.
std::optional<config::EClientOption> screenshotEventOption(int kind);

} // namespace orvan::screenshot
