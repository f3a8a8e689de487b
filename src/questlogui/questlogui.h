// The entry point of this area for the top: the registration of its QML
// types and the creation of the quest log dialog's controller.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TQuestLogController;

// Registers the dialog's row types. Called once by the client's one
// registration function, on the GUI thread, before any QML file is loaded.
void registerQuestLogQmlTypes();

std::shared_ptr<TQuestLogController> createQuestLogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
