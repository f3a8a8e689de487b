// What the game-action handlers share: the cast to an action's carrier
// class, which refuses (and logs) an action of the right number but another
// class instead of handing on an empty pointer, and the border that keeps
// an exception of one action from leaving a handler's slot.
#pragma once

#include "game/gameactions/gameactionslogging.h"
#include "input/gameaction.h"

#include <exception>
#include <memory>

namespace orvan::input {

template <class TCarrier>
std::shared_ptr<TCarrier> castGameAction(const std::shared_ptr<IGameAction>& pGameAction, const char* pHandler)
{
    auto pCarrier = std::dynamic_pointer_cast<TCarrier>(pGameAction);
    if (!pCarrier)
        qCWarning(lcGameActionHandlers) << pHandler << "ignores action" << pGameAction->type()
                                        << "that is not of its carrier class";
    return pCarrier;
}

template <class TFunction>
void handleAtBorder(const char* pHandler, const std::shared_ptr<IGameAction>& pGameAction, TFunction&& function)
{
    if (!pGameAction)
        return;
    try {
        function();
    } catch (const std::exception& exception) {
        qCWarning(lcGameActionHandlers) << pHandler << "failed on action" << pGameAction->type() << ":"
                                        << exception.what();
    } catch (...) {
        qCWarning(lcGameActionHandlers) << pHandler << "failed on action" << pGameAction->type()
                                        << ": an unknown exception";
    }
}

} // namespace orvan::input
