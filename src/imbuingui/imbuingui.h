// The entry point of imbuing's window side for the top: the registration of
// its QML types and the creation of the imbuing dialog for the client. The
// tracker widget is made by the sidebar widgets manager.
#pragma once

#include <memory>

namespace orvan::appearances {
class TAppearanceInstanceFactory;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TImbuingDialogController;

// Registers the dialog's value objects and the tracker's controller. Called
// once by the one registration function, before any QML file is loaded.
void registerImbuingQmlTypes();

std::shared_ptr<TImbuingDialogController>
createImbuingDialogController(const TGameWindowControllerContext& context,
                              std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);

} // namespace orvan::gamewindow
