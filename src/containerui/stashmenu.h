// The menu of a stash entry, the same in the stash dialog and in the depot
// search: game-action types in menu order, 1 standing for a separator.
#pragma once

#include <QtGlobal>

#include <vector>

namespace orvan::gamewindow {

const std::vector<qint32>& stashEntryMenuTypes();

} // namespace orvan::gamewindow
