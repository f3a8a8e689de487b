// The store's UI area: the balance helper that every dialog shows balances
// through, its coin-balance object for QML, the store dialog with its
// purchase dialogs, and the blessings and outfit memorial dialogs.
#pragma once

#include <functional>
#include <memory>

class QQmlEngine;

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::store {
class TDynamicallyLoadedImageManager;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TBlessingsDialogController;
class TOutfitMemorialDialogController;
class TStoreCharacterDialogs;
class TStoreAndResourceBalanceHelperController;
class TStoreDialogController;

// Called by the one registration function of the QML module.
void registerStoreQmlTypes();

// The client's one helper, published to QML as the context property
// "storeAndResourceBalanceHelper" when an engine is given.
std::shared_ptr<TStoreAndResourceBalanceHelperController>
createStoreAndResourceBalanceHelperController(QQmlEngine* pEngine);

// The client's image manager: a download pool of its own (6 at a time), a
// decoder on the calling thread and a 10 MiB disk cache in the store images
// folder (none without a file-system helper).
std::shared_ptr<store::TDynamicallyLoadedImageManager>
createDynamicallyLoadedImageManager(const std::shared_ptr<shared::TOrvanFileSystemHelper>& pFileSystemHelper);

std::shared_ptr<TStoreDialogController>
createStoreDialogController(const TGameWindowControllerContext& context,
                            std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager);
std::shared_ptr<TOutfitMemorialDialogController>
createOutfitMemorialDialogController(const TGameWindowControllerContext& context);
std::shared_ptr<TBlessingsDialogController>
createBlessingsDialogController(const TGameWindowControllerContext& context);

// This area's dialogs in the client's game window, kept together and
// released together (in the reverse order of the members).
struct TStoreUiControllers
{
    std::shared_ptr<TOutfitMemorialDialogController> pOutfitMemorialDialog;
    std::shared_ptr<TStoreDialogController> pStoreDialog;
    std::shared_ptr<TBlessingsDialogController> pBlessingsDialog;
};

// The outfit memorial, the store with an image manager of its own (see
// createDynamicallyLoadedImageManager) and the character dialogs that
// makeCharacterDialogs makes once the store exists (those are another area's),
// then the blessings dialog.
TStoreUiControllers
createStoreUiControllers(const TGameWindowControllerContext& context,
                         const std::function<std::shared_ptr<TStoreCharacterDialogs>()>& makeCharacterDialogs);

} // namespace orvan::gamewindow
