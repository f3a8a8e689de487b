// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::config {
class TClientOptionsModeSwitcher;
}

namespace orvan::game {
class TSpellInfoStorage;
}

namespace orvan::minimap {
class TMinimapDiskIOAsync;
class TMinimapTileStorage;
} // namespace orvan::minimap

namespace orvan::gamewindow {

struct TGameWindowControllerContext;

// Registers the hotkey page's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerOptionsQmlTypes();

class TOptionsMenuDialogController;

// The options dialog, given what its pages read and change beyond the
// common services.
std::shared_ptr<TOptionsMenuDialogController> createOptionsMenuDialogController(
    const TGameWindowControllerContext& context, std::shared_ptr<minimap::TMinimapDiskIOAsync> pMinimapDiskIO,
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage, game::TSpellInfoStorage* pSpellInfoStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory);

std::shared_ptr<config::TClientOptionsModeSwitcher>
createClientOptionsModeSwitcher(const TGameWindowControllerContext& context);

// This area's controllers in the client's game window: the options dialog
// comes first among the dialogs, the mode switcher after them, which it
// tells when the sidebars follow the options. Kept together and released
// together (in the reverse order of the members).
struct TOptionsUiControllers
{
    std::shared_ptr<TOptionsMenuDialogController> pOptionsMenuDialog;
    std::shared_ptr<config::TClientOptionsModeSwitcher> pModeSwitcher;
};

} // namespace orvan::gamewindow
