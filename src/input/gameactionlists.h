// Turning the candidate actions offered for an object into the ordered
// entries of a context menu or a list: the caller names the action types it
// wants, in its order, and takes the first candidate of each.
#pragma once

#include "input/gameaction.h"

#include <QtGlobal>

#include <vector>

namespace orvan::input {

// The first non-empty action of the type, else an empty pointer.
TGameActionPtr findGameActionOfType(const std::vector<TGameActionPtr>& actions, qint32 type);

// For each kind in order, the first candidate of that kind; kinds that the
// candidates do not offer are skipped.
std::vector<TGameActionPtr> createGameActions(const std::vector<TGameActionPtr>& actions,
                                              const std::vector<qint32>& kinds);

// As createGameActions, with kind 1 standing for a separator: one goes in
// only between offered entries, never first, last or twice in a row.
std::vector<TGameActionPtr> createContextMenuGameActions(const std::vector<TGameActionPtr>& actions,
                                                         const std::vector<qint32>& kinds);

} // namespace orvan::input
