// The entry point of this area for the top: the registration of its QML
// types in the client's module and the creation of its controllers for the
// client's game window.
#pragma once

#include <functional>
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

// The sidebars, told of the width the map window leaves unused. The caller
// asks the map window for that width once it has made its own connections to
// the sidebars.
std::shared_ptr<TSidebarManager> createSidebarManager(const TGameWindowControllerContext& context,
                                                      TMapWindowController& mapWindowController);

// This area's controllers in the client's game window, kept together and
// released together (in the reverse order of the members).
struct TGameWindowUiControllers
{
    std::shared_ptr<qmlcomponents::TLenshelpManager> pLenshelpManager;
    std::shared_ptr<TMapWindowController> pMapWindowController;
    std::shared_ptr<TSidebarManager> pSidebarManager;
    std::shared_ptr<TFPSLatencyIndicatorController> pFpsLatencyIndicator;
};

// The first of the client's controllers: the lens help over the main frame,
// then the map window in its pane.
void createMapWindowControllers(const TGameWindowControllerContext& context, TGameWindowUiControllers& controllers);

// After the chat and the action bars: the two sidebars beside the map window,
// then the frame rate and latency in its corner. connectSidebars runs before
// the map window first tells the sidebars the width they get, so that the
// caller hears of the sidebars this first layout opens.
void createSidebarControllers(const TGameWindowControllerContext& context,
                              const TGameWindowController& gameWindowController,
                              const std::function<void(TSidebarManager&)>& connectSidebars,
                              TGameWindowUiControllers& controllers);

} // namespace orvan::gamewindow
