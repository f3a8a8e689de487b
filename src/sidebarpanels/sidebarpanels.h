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

// Registers the status bar's and the button bar's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerSidebarPanelsQmlTypes();

class TDialogControllerBase;
class TSidebarManager;
class TSidebarPanelsManager;

// The panels' manager with the inventory, the button bar and the premium
// panel; it makes the minimap and the hit-point panels itself.
std::shared_ptr<TSidebarPanelsManager>
createSidebarPanelsManager(const TGameWindowControllerContext& context,
                           std::shared_ptr<TSidebarManager> pSidebarManager,
                           std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage,
                           std::shared_ptr<TDialogControllerBase> pSocialDialog = nullptr);

} // namespace orvan::gamewindow
