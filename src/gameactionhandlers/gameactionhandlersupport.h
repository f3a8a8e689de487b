// What the game-action handlers share: the cast to an action's carrier
// class, which refuses (and logs) an action of the right number but another
// class instead of handing on an empty pointer, and the name of an action
// that failed in a handler, for the log of its slot border.
#pragma once

#include "gameactionhandlers/gameactionslogging.h"
#include "input/gameaction.h"

#include <QDebug>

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

// What a handler's slot border names when an action fails there: the handler
// and the action's number, formatted only on failure.
struct THandledGameAction
{
    const char* pHandler;
    qint32 type;
};

inline QDebug operator<<(QDebug debug, const THandledGameAction& action)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "action " << action.type << " in " << action.pHandler;
    return debug;
}

} // namespace orvan::input
