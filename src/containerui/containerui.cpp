/*
 * Builds this area's controllers from the shared context of the game window and hands each back as
 * a shared pointer. The functions keep no state; the links between controllers come from the
 * arguments, so the loot container dialog has to exist before the stash dialog that refers to it.
 */
#include "containerui/containerui.h"

#include "containerui/containerstoragecontroller.h"
#include "containerui/managelootcontainerdialogcontroller.h"
#include "containerui/selectobjectamountdialogcontroller.h"
#include "containerui/stashdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"

namespace orvan::gamewindow {

std::shared_ptr<TManageLootContainerDialogController>
createManageLootContainerDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TManageLootContainerDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                                  context.pClientOptions);
}

std::shared_ptr<TSelectObjectAmountDialogController>
createSelectObjectAmountDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TSelectObjectAmountDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

TStashDialogControllers
createStashDialogControllers(const TGameWindowControllerContext& context,
                             std::shared_ptr<appearances::TAppearancesManager> pAppearances,
                             std::shared_ptr<game::TTraderStorage> pTraders,
                             const std::shared_ptr<TManageLootContainerDialogController>& pManageLootContainerDialog)
{
    TStashDialogControllers controllers;
    // The two storages are moved in because this is their last use here, while the context is
    // const and keeps its own pointers for the functions called later.
    controllers.pStash = std::make_shared<TStashDialogController>(
        context.pMouseInputToGameActionMapper, std::move(pAppearances), std::move(pTraders), context.pClientOptions,
        context.pQmlEngine, context.pDialogPlaceholder);
    // The stash dialog gets a plain pointer and no share in the ownership, so the caller must keep
    // the loot container dialog alive for as long as the stash uses it. A null shared pointer
    // arrives as a null pointer.
    controllers.pStash->setManageContainersDialog(pManageLootContainerDialog.get());
    controllers.pConfirmMoveObjectToStash = std::make_shared<TConfirmMoveObjectToStashDialogController>(
        context.pClientOptions, context.pQmlEngine, context.pDialogPlaceholder);
    return controllers;
}

std::shared_ptr<TContainerStorageController>
createContainerStorageController(const TGameWindowControllerContext& context,
                                 std::shared_ptr<TSidebarManager> pSidebarManager)
{
    // The context's dialog placeholder serves as the game window item that the container windows
    // receive.
    return std::make_shared<TContainerStorageController>(std::move(pSidebarManager),
                                                         context.pMouseInputToGameActionMapper, context.pClientOptions,
                                                         context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
