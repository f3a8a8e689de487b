/*
 * Wires the options area to the rest of the client: the registration call puts the hotkey page's
 * type into the shared QML module, and two factories build the controllers from the window's
 * context. Both factories take the client options from that context, so with the same context the
 * dialog and the mode switcher work on one options object.
 */
#include "optionsui/optionsui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "minimap/minimapdiskio.h"
#include "optionsui/clientoptionsmodeswitcher.h"
#include "optionsui/hotkeysoptionspage.h"
#include "optionsui/optionsmenudialogcontroller.h"
#include "qmlservices/qmlmodule.h"
#include "sound/soundconfiguration.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerOptionsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // QML can name the enum values through HotkeyOptions, but an attempt to instantiate it fails
    // with this text.
    qmlRegisterUncreatableType<config::THotkeysQMLOptionsPage>(qmlModuleUri, qmlModuleVersionMajor,
                                                               qmlModuleVersionMinor, "HotkeyOptions",
                                                               QStringLiteral("Only exported for enum values"));
}

std::shared_ptr<TOptionsMenuDialogController> createOptionsMenuDialogController(
    const TGameWindowControllerContext& context, std::shared_ptr<minimap::TMinimapDiskIOAsync> pMinimapDiskIO,
    std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage, game::TSpellInfoStorage* pSpellInfoStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
{
    TOptionsMenuDialogController::TServices services;
    services.pClientOptions = context.pClientOptions;
    services.pFileSystemHelper = context.pFileSystemHelper;
    services.pEventFilterManager = context.pEventFilterManager;
    // The upcast to the base pointer needs the complete types from minimapdiskio.h.
    services.pMinimapDiskIO = std::move(pMinimapDiskIO);
    services.pMinimapTileStorage = std::move(pMinimapTileStorage);
    // Wrapped in a lambda so that the engine's state is read at each call, not frozen at creation.
    services.soundEngineFlag = [] { return sound::soundEngineInitialized(); };
    // A raw pointer: the services don't keep this storage alive.
    services.pSpellInfoStorage = pSpellInfoStorage;
    services.pAppearanceInstanceFactory = std::move(pAppearanceInstanceFactory);
    // No QObject parent is passed, so the shared pointer alone decides the lifetime; a parent
    // would delete the controller a second time.
    return std::make_shared<TOptionsMenuDialogController>(std::move(services), context.pQmlEngine,
                                                          context.pDialogPlaceholder);
}

std::shared_ptr<config::TClientOptionsModeSwitcher>
createClientOptionsModeSwitcher(const TGameWindowControllerContext& context)
{
    return std::make_shared<config::TClientOptionsModeSwitcher>(context.pClientOptions);
}

} // namespace orvan::gamewindow
