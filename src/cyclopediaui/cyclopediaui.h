// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;

// Registers the cyclopedia map's view ("MinimapRenderer"), the dialogs' enums and the map selection's value types. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerCyclopediaQmlTypes();

class TCyclopediaDialogController;

std::shared_ptr<TCyclopediaDialogController>
createCyclopediaDialogController(const TGameWindowControllerContext& context,
                                 std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);

} // namespace orvan::gamewindow
