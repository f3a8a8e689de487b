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

// Registers the cyclopedia map's view ("MinimapRenderer"), the dialogs' enums, the map selection's value types
// and the inspection dialogs' value object. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerCyclopediaQmlTypes();
// The bestiary's and charms' tab types and the records their signals carry;
// part of the above.
void registerBestiaryQmlTypes();

class TCyclopediaDialogController;

class TInspectObjectDialogController;
class TInspectPlayerDialogController;

std::shared_ptr<TCyclopediaDialogController>
createCyclopediaDialogController(const TGameWindowControllerContext& context,
                                 std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager);

// The object and player inspection dialogs, one of each for the client's
// whole life.
struct TInspectDialogControllers
{
    std::shared_ptr<TInspectObjectDialogController> pObject;
    std::shared_ptr<TInspectPlayerDialogController> pPlayer;
};
TInspectDialogControllers createInspectDialogControllers(const TGameWindowControllerContext& context);

// This area's controllers in the client's game window: the inspection
// dialogs come with the general dialogs, the cyclopedia later among the
// feature dialogs. Kept together and released together (in the reverse
// order of the members).
struct TCyclopediaUiControllers
{
    TInspectDialogControllers inspect;
    std::shared_ptr<TCyclopediaDialogController> pCyclopediaDialog;
};

} // namespace orvan::gamewindow
