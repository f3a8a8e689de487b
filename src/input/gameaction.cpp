/*
 * Defines the base action's destructor and its default refusal during dialog focus.
 */
#include "input/gameaction.h"

namespace orvan::input {

IGameAction::~IGameAction() = default;

bool IGameAction::allowedWhileDialogHasFocus() const
{
    return false;
}

} // namespace orvan::input
