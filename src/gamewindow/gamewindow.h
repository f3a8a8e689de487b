// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <memory>

namespace orvan::qmlcomponents {
class TLenshelpManager;
}

namespace orvan::gamewindow {

class TFPSLatencyIndicatorController;
class TGameWindowController;
class TMapWindowController;
class TSidebarManager;
struct TGameWindowControllerContext;

// Registers the window controller's enums. Called once by the one registration function of the
// client, on the GUI thread, before any QML file is loaded.
void registerGameWindowQmlTypes();

struct TMapWindowControllers
{
    std::shared_ptr<qmlcomponents::TLenshelpManager> pLenshelpManager;
    std::shared_ptr<TMapWindowController> pMapWindowController;
};

// The lens help over the main frame, then the map window in its pane.
TMapWindowControllers createMapWindowControllers(const TGameWindowControllerContext& context);

// The two sidebars, told of the width the map window leaves unused. The
// caller asks the map window for that width once it has made its own
// connections to the sidebars.
std::shared_ptr<TSidebarManager> createSidebarManager(const TGameWindowControllerContext& context,
                                                      TMapWindowController& mapWindowController);

// The frame rate and latency in the map window's corner.
std::shared_ptr<TFPSLatencyIndicatorController>
createFpsLatencyIndicatorController(const TGameWindowControllerContext& context,
                                    const TGameWindowController& gameWindowController);

} // namespace orvan::gamewindow
