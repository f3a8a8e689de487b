// The entry point of the prey UI area for the top: the registration of its
// QML types and the creation of the prey dialog for the client's game window.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TPreyDialogController;

// Registers the prey dialog's controller and the prey slot's view model (for
// their enums). Called once by the one registration function of the client,
// on the GUI thread, before any QML file is loaded.
void registerPreyQmlTypes();

// The client's one prey dialog, over the client options and the dialog
// placeholder.
std::shared_ptr<TPreyDialogController> createPreyDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
