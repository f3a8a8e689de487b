// The entry point of this area for the top: the creation of its controllers
// for the client's game window, in groups the client calls at their places
// among the other areas' controllers.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::game {
class TTraderStorage;
}

namespace orvan::gamewindow {

class TConfirmMoveObjectToStashDialogController;
class TContainerStorageController;
class TManageLootContainerDialogController;
class TSelectObjectAmountDialogController;
class TSidebarManager;
class TStashDialogController;
struct TGameWindowControllerContext;

std::shared_ptr<TManageLootContainerDialogController>
createManageLootContainerDialogController(const TGameWindowControllerContext& context);

// The amount dialog of stacks.
std::shared_ptr<TSelectObjectAmountDialogController>
createSelectObjectAmountDialogController(const TGameWindowControllerContext& context);

struct TStashDialogControllers
{
    std::shared_ptr<TStashDialogController> pStash;
    std::shared_ptr<TConfirmMoveObjectToStashDialogController> pConfirmMoveObjectToStash;
};

// The stash dialog, then the confirmation of moving an object into it. The
// stash returns from the loot containers' dialog that its button opens (the
// one made by createManageLootContainerDialogController; may be null).
TStashDialogControllers
createStashDialogControllers(const TGameWindowControllerContext& context,
                             std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                             std::shared_ptr<game::TTraderStorage> pTraders,
                             const std::shared_ptr<TManageLootContainerDialogController>& pManageLootContainerDialog);

// The open containers, shown in the sidebars.
std::shared_ptr<TContainerStorageController>
createContainerStorageController(const TGameWindowControllerContext& context,
                                 std::shared_ptr<TSidebarManager> pSidebarManager);

// This area's controllers in the client's game window, in the order of
// their creation by the functions above; kept together and released
// together (in the reverse order of the members).
struct TContainerUiControllers
{
    std::shared_ptr<TManageLootContainerDialogController> pManageLootContainerDialog;
    std::shared_ptr<TSelectObjectAmountDialogController> pSelectObjectAmountDialog;
    TStashDialogControllers stash;
    std::shared_ptr<TContainerStorageController> pContainerStorage;
};

} // namespace orvan::gamewindow
