// The built-in binding tables of the three control schemes and the action
// lists they share. Built once during static initialisation and never
// changed: the client registers copies with the mouse input mapper, and the
// mapper's loot-scheme changes work on its own copy.
#pragma once

#include "input/mouseinputmapping/mousebinding.h"

namespace orvan::input::builtinmousebindings {

// Use, use on a creature, use with, open, open in a new window.
extern const TGameActionTypeList useList;
// The use list, then the text message as the last resort.
extern const TGameActionTypeList useListWithMessage;
// Attack, stop attacking.
extern const TGameActionTypeList attackList;
extern const TGameActionTypeList attackListWithMessage;
// The attack list, then the use list with message.
extern const TGameActionTypeList attackOrUseList;
// Look at an object, look at a creature, text message.
extern const TGameActionTypeList lookList;

extern const TMouseBindings legacyTable;
extern const TMouseBindings classicTable;
extern const TMouseBindings leftSmartClickTable;

} // namespace orvan::input::builtinmousebindings
