// The entry point of the forge's UI area for the top: the registration of its
// QML types and the creation of the forge dialog for the client's game
// window.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TExaltationForgeDialogController;

// Registers the forge dialog's and the result dialog's controllers (for their
// enums) and the result record. Called once by the one registration function
// of the client, on the GUI thread, before any QML file is loaded.
void registerExaltationQmlTypes();

// The client's one forge dialog, over the client options and the dialog
// placeholder.
std::shared_ptr<TExaltationForgeDialogController>
createExaltationForgeDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
