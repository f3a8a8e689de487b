// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

namespace orvan::game {
class TPremiumTimeStorage;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;

// Registers the battle list's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerSidebarWidgetsQmlTypes();

class TContainerStorageController;
class TSidebarManager;
class TSidebarWidgetsManager;

// The widgets' manager, which shows the open containers among its widgets.
std::shared_ptr<TSidebarWidgetsManager>
createSidebarWidgetsManager(const TGameWindowControllerContext& context,
                            std::shared_ptr<TSidebarManager> pSidebarManager,
                            std::shared_ptr<TContainerStorageController> pContainerStorageController,
                            std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

} // namespace orvan::gamewindow
