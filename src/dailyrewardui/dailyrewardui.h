// The entry point of the reward wall's window side for the top: the
// registration of its QML types and the creation of the wall (with its pick
// dialog) for the client.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TRewardWallDialogController;

// Registers the wall's and the pick dialog's value objects. Called once by
// the one registration function, before any QML file is loaded.
void registerDailyRewardQmlTypes();

std::shared_ptr<TRewardWallDialogController>
createRewardWallDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
