// What the client hands the areas that create the game window's controllers:
// the engine, the window's items the controllers are placed in and the
// services nearly every one of them takes. Services only one area needs are
// that area's own parameters.
#pragma once

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class TEventFilterManager;
class TMouseInputToGameActionMapper;
} // namespace orvan::input

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::gamewindow {

struct TGameWindowControllerContext
{
    QQmlEngine* pQmlEngine = nullptr;
    // The game window's root item; the named items below it are looked up
    // from here.
    QQuickItem* pGameWindowItem = nullptr;
    // Where dialogs are placed.
    QQuickItem* pDialogPlaceholder = nullptr;
    QQuickItem* pMapWindowPaneItem = nullptr;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper;
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager;
    std::shared_ptr<::shared::IClockService> pClockService;
    std::shared_ptr<shared::TOrvanFileSystemHelper> pFileSystemHelper;

    // The game window's descendant of that object name; null when there is
    // none (or no game window item).
    [[nodiscard]] QQuickItem* namedItem(const char* objectName) const;
};

} // namespace orvan::gamewindow
