// The store's UI area: the balance helper that every dialog shows balances
// through, its coin-balance object for QML, the store dialog with its
// purchase dialogs, and the blessings and outfit memorial dialogs.
#pragma once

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
std::shared_ptr<TBlessingsDialogController> createBlessingsDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
