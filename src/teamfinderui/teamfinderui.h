// The entry point of this area for the top: the registration of its QML
// types and the creation of the social dialog with its team-finder pages.
#pragma once

#include <memory>

namespace orvan::gamewindow {

struct TGameWindowControllerContext;
class TSocialDialogController;

// Called once by the client's one registration function, on the GUI thread,
// before any QML file is loaded.
void registerTeamFinderQmlTypes();

std::shared_ptr<TSocialDialogController> createSocialDialogController(const TGameWindowControllerContext& context);

} // namespace orvan::gamewindow
