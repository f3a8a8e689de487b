/*
 * Selects actions by walking the wanted kinds and scanning the candidates for each one, so the
 * result follows the order of the kinds and not that of the candidates. Selected entries share
 * ownership with the candidate list; separators are created on the spot.
 */
#include "input/gameactionlists.h"

#include "input/objectgameactions.h"

namespace orvan::input {

namespace {

constexpr qint32 separatorKind = toNumber(EGameActionType::ContextMenuSeparator);

bool isSeparator(const TGameActionPtr& pAction)
{
    return pAction && pAction->type() == separatorKind;
}

} // namespace

TGameActionPtr findGameActionOfType(const std::vector<TGameActionPtr>& actions, qint32 type)
{
    for (const TGameActionPtr& pAction : actions) {
        if (pAction && pAction->type() == type)
            return pAction;
    }
    return {};
}

std::vector<TGameActionPtr> createGameActions(const std::vector<TGameActionPtr>& actions,
                                              const std::vector<qint32>& kinds)
{
    std::vector<TGameActionPtr> selection;
    selection.reserve(kinds.size());
    for (const qint32 kind : kinds) {
        // A kind listed twice puts the same shared action into the result twice.
        if (TGameActionPtr pAction = findGameActionOfType(actions, kind))
            selection.push_back(std::move(pAction));
    }
    return selection;
}

std::vector<TGameActionPtr> createContextMenuGameActions(const std::vector<TGameActionPtr>& actions,
                                                         const std::vector<qint32>& kinds)
{
    std::vector<TGameActionPtr> selection;
    selection.reserve(kinds.size());
    for (const qint32 kind : kinds) {
        // With candidates of types 3 and 9, the kinds 3, 1, 1, 9 give 3, separator, 9: the second
        // 1 finds a separator at the back already.
        if (kind == separatorKind && !selection.empty() && !isSeparator(selection.back())) {
            selection.push_back(std::make_shared<TGameActionContextMenuSeparator>());
            continue;
        }
        if (TGameActionPtr pAction = findGameActionOfType(actions, kind))
            selection.push_back(std::move(pAction));
    }
    // Kinds 3, 1, 9 with just 3 on offer leave a separator at the end, which is dropped here.
    while (!selection.empty() && isSeparator(selection.back()))
        selection.pop_back();
    return selection;
}

} // namespace orvan::input
