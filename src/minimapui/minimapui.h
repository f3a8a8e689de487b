// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

namespace orvan::minimap {
class TMinimapMarkerStorage;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;

// Registers the minimap item ("Minimap"). Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerMinimapQmlTypes();

class TEditMinimapMarkerDialogController;

std::shared_ptr<TEditMinimapMarkerDialogController>
createEditMinimapMarkerDialogController(const TGameWindowControllerContext& context,
                                        std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage);

} // namespace orvan::gamewindow
