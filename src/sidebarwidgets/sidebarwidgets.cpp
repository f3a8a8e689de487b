/*
 * Makes the sidebar widgets available to the client: one function registers the battle list's
 * enums with QML, the other builds the widgets' manager from the window's shared context and hands
 * it the premium time storage.
 */
#include "sidebarwidgets/sidebarwidgets.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"
#include "sidebarwidgets/battlelistcontroller.h"
#include "sidebarwidgets/sidebarwidgetsmanager.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

// Registered as uncreatable: QML can read the enum values by the type's name, but an attempt to
// create an object gives the message passed here.
void registerSidebarWidgetsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TBattleListController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "BattleListController",
                                                      QStringLiteral("Only exported for enum values"));
}

std::shared_ptr<TSidebarWidgetsManager>
createSidebarWidgetsManager(const TGameWindowControllerContext& context,
                            std::shared_ptr<TSidebarManager> pSidebarManager,
                            std::shared_ptr<TContainerStorageController> pContainerStorageController,
                            std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The context's dialog placeholder becomes the item that the manager uses as its game window
    // item.
    auto pManager = std::make_shared<TSidebarWidgetsManager>(
        std::move(pSidebarManager), std::move(pContainerStorageController), context.pMouseInputToGameActionMapper,
        context.pEventFilterManager, context.pClientOptions, context.pFileSystemHelper, context.pDialogPlaceholder,
        context.pQmlEngine);
    // Set after construction because the setter also connects to the storage and passes it on to
    // the battle lists.
    pManager->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
    return pManager;
}

} // namespace orvan::gamewindow
