// The entry point of this area for the top: the registration of its QML
// types and the creation of the highscores dialog's controller.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class THighscoresDialogController;

// Called once by the client's one registration function, on the GUI thread,
// before any QML file is loaded.
void registerHighscoresQmlTypes();

std::shared_ptr<THighscoresDialogController>
createHighscoresDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
