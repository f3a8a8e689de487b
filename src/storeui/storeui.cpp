/*
 * Builds the store's controllers and makes its types known to QML. createStoreUiControllers calls
 * the factories for the outfit memorial, store and blessings dialogs and gives the store dialog an
 * image manager made for it. It neither registers the QML types nor creates the balance helper, so
 * the caller has to do both, the registration before loading a page that names those types. The
 * helper, the image manager and the store dialog are marked as owned by C++, because shared
 * pointers decide when they are deleted.
 */
#include "storeui/storeui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"
#include "shared/downloadpool/downloadpool.h"
#include "shared/downloadpool/networkwrappers.h"
#include "shared/names/qmlcontextnames.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"
#include "sprites/spritesheetdecompressor.h"
#include "store/dynamicallyloadedimagemanager.h"
#include "store/qmlstoreobjects.h"
#include "storeui/blessingsdialogcontroller.h"
#include "storeui/hirelingconfigurationdialogcontroller.h"
#include "storeui/outfitmemorialdialogcontroller.h"
#include "storeui/storebalancehelper.h"
#include "storeui/storedialogcontroller.h"
#include "storeui/storepurchasedialogcontrollers.h"
#include "storeui/storeuilogging.h"
#include "storeui/transfercreditsdialogcontroller.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QQmlContext>
#include <QQmlEngine>

#include <exception>

namespace orvan::gamewindow {

void registerStoreQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // Uncreatable means that QML may name the type and read its enumerations, but an attempt to
    // create one fails with the given text.
    qmlRegisterUncreatableType<store::TQmlStoreBalance>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "StoreBalance",
                                                        QStringLiteral("Made by storeAndResourceBalanceHelper"));
    qmlRegisterUncreatableType<TStoreAndResourceBalanceHelperController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "StoreAndResourceBalanceHelper",
        QStringLiteral("The client's one helper is the context property storeAndResourceBalanceHelper"));
    // The pages use these three for their enumerations.
    const QString madeByTheStore = QStringLiteral("Made by the store dialog");
    qmlRegisterUncreatableType<store::TQmlStoreOfferQuantityConfiguration>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TOffer", madeByTheStore);
    qmlRegisterUncreatableType<store::TQmlStoreVisualisation>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "TOfferVisualisation", madeByTheStore);
    qmlRegisterUncreatableType<store::TQmlTransactionHistoryEntry>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "THistoryEntry", madeByTheStore);
    // Registers the types under the full names that the signals and slots are written with. A
    // queued connection has to copy its arguments and looks up the type by that name; with an
    // unknown name the call is not delivered.
    qRegisterMetaType<store::TImageRequest>("orvan::store::TImageRequest");
    qRegisterMetaType<store::TOfferID>("orvan::store::TOfferID");
    qRegisterMetaType<store::TStoreCredits>("orvan::store::TStoreCredits");
    qRegisterMetaType<game::TBlessingDialogData>("orvan::game::TBlessingDialogData");
    qRegisterMetaType<game::TOutfitMemorialData>("orvan::game::TOutfitMemorialData");
}

std::shared_ptr<TStoreAndResourceBalanceHelperController>
createStoreAndResourceBalanceHelperController(QQmlEngine* pEngine)
{
    auto pHelper = std::make_shared<TStoreAndResourceBalanceHelperController>();
    // Without an engine the helper is still created and returned, but no page can find it by name.
    if (pEngine != nullptr) {
        QQmlEngine::setObjectOwnership(pHelper.get(), QQmlEngine::CppOwnership);
        // The context keeps a bare pointer and no share, so the caller has to hold the returned
        // pointer for as long as pages use the name.
        pEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlStoreAndResourceBalanceHelper),
                                                   pHelper.get());
    }
    return pHelper;
}

std::shared_ptr<store::TDynamicallyLoadedImageManager>
createDynamicallyLoadedImageManager(const std::shared_ptr<shared::TOrvanFileSystemHelper>& pFileSystemHelper)
{
    auto pPool = std::make_shared<::shared::TDownloadPool>(
        6, std::make_shared<::shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    auto pManager = std::make_shared<store::TDynamicallyLoadedImageManager>(
        pPool, nullptr, std::make_shared<sprites::TSpritesheetDecompressorSynchronous>());
    // The manager has no parent, so the engine might otherwise take it over once QML gets hold of
    // it, and delete it under the shared pointers.
    QQmlEngine::setObjectOwnership(pManager.get(), QQmlEngine::CppOwnership);
    // A missing file system helper is allowed: the manager is returned without a disk cache being
    // set up.
    if (pFileSystemHelper) {
        // Covers both finding the folder and enabling the cache. A std::exception from either is
        // logged and goes no further, so a folder problem does not stop the store from being
        // built.
        try {
            pManager->enableDiskCache(pFileSystemHelper->getStoreImagesFolder());
        } catch (const std::exception& exception) {
            // The pictures still load, only without a disk cache.
            qCWarning(lcStoreDialogs) << "The store pictures' cache folder is not available:" << exception.what();
        }
    }
    return pManager;
}

std::shared_ptr<TStoreDialogController>
createStoreDialogController(const TGameWindowControllerContext& context,
                            std::shared_ptr<store::TDynamicallyLoadedImageManager> pImageManager)
{
    // The image manager is moved in, so a caller that wants to go on using it has to keep its own
    // copy. The context's clock is passed on as it is, and the controller's constructor accepts
    // none.
    auto pController =
        std::make_shared<TStoreDialogController>(std::move(pImageManager), context.pClientOptions, context.pQmlEngine,
                                                 context.pDialogPlaceholder, context.pClockService);
    QQmlEngine::setObjectOwnership(pController.get(), QQmlEngine::CppOwnership);
    return pController;
}

std::shared_ptr<TOutfitMemorialDialogController>
createOutfitMemorialDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TOutfitMemorialDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

std::shared_ptr<TBlessingsDialogController> createBlessingsDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TBlessingsDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

// The character dialogs come in as a function, so the store can be built without knowing how they
// are made, and they are made only once the store dialog exists to receive them.
TStoreUiControllers
createStoreUiControllers(const TGameWindowControllerContext& context,
                         const std::function<std::shared_ptr<TStoreCharacterDialogs>()>& makeCharacterDialogs)
{
    TStoreUiControllers controllers;
    controllers.pOutfitMemorialDialog = createOutfitMemorialDialogController(context);
    // The image manager is a temporary that moves straight into the store dialog. It is not part
    // of the returned struct, so a caller does not get it from here.
    controllers.pStoreDialog =
        createStoreDialogController(context, createDynamicallyLoadedImageManager(context.pFileSystemHelper));
    // An empty function is allowed and leaves the store dialog with the default dialogs it already
    // has. Calling it without this check would throw std::bad_function_call.
    if (makeCharacterDialogs)
        controllers.pStoreDialog->setCharacterDialogs(makeCharacterDialogs());
    controllers.pBlessingsDialog = createBlessingsDialogController(context);
    return controllers;
}

} // namespace orvan::gamewindow
