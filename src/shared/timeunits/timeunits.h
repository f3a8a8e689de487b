// Signed 64-bit counts of time that session signals and slots carry.
#pragma once

#include <QtGlobal>

namespace shared {

using TMilliseconds = qint64;
using TSeconds = qint64;

// Registers both names for queued connections and signal spies, which look
// argument types up by the name a signal spells.
void registerTimeUnitMetaTypes();

} // namespace shared
