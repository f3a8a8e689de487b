/*
 * Builds this area's controllers for the game window and wires them to one another. The caller
 * passes one TGameWindowUiControllers through both creation functions: createMapWindowControllers
 * fills in the map window controller, which createSidebarControllers then dereferences, so the
 * order is fixed. The items the controllers work on come from the context by name or from the
 * window controller.
 */
#include "gamewindow/gamewindow.h"

#include "gamewindow/fpslatencyindicatorcontroller.h"
#include "gamewindow/gamewindowcontroller.h"
#include "gamewindow/lenshelpcontroller.h"
#include "gamewindow/mapwindowcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "gamewindowbase/sidebarmanager.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace orvan::gamewindow {

void registerGameWindowQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // Uncreatable: QML can use the type's enums, but an attempt to instantiate it fails with this
    // text.
    qmlRegisterUncreatableType<TGameWindowController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "GameWindowController", QStringLiteral("Created by the client"));
}

std::shared_ptr<TSidebarManager> createSidebarManager(const TGameWindowControllerContext& context,
                                                      TMapWindowController& mapWindowController)
{
    auto pSidebarManager = std::make_shared<TSidebarManager>(
        context.pQmlEngine, context.namedItem("rightSidebarPlaceholder"), context.namedItem("rightSidebarManager"),
        context.namedItem("leftSidebarPlaceholder"), context.namedItem("leftSidebarManager"));
    // The sidebar manager is the receiver, so Qt drops the connection when either side is
    // destroyed.
    QObject::connect(&mapWindowController, &TMapWindowController::unusedWidthChanged, pSidebarManager.get(),
                     &TSidebarManager::onUnusedWidthChanged);
    return pSidebarManager;
}

void createMapWindowControllers(const TGameWindowControllerContext& context, TGameWindowUiControllers& controllers)
{
    controllers.pLenshelpManager =
        std::make_shared<qmlcomponents::TLenshelpManager>(context.pQmlEngine, context.namedItem("mainFrame"));
    controllers.pMapWindowController = std::make_shared<TMapWindowController>(
        context.pQmlEngine, context.pMapWindowPaneItem, context.pClientOptions, context.pMouseInputToGameActionMapper);
}

void createSidebarControllers(const TGameWindowControllerContext& context,
                              const TGameWindowController& gameWindowController,
                              const std::function<void(TSidebarManager&)>& connectSidebars,
                              TGameWindowUiControllers& controllers)
{
    // Needs pMapWindowController to be set already; there is no null check.
    controllers.pSidebarManager = createSidebarManager(context, *controllers.pMapWindowController);
    // The callback is optional; an empty function is skipped.
    if (connectSidebars)
        connectSidebars(*controllers.pSidebarManager);
    // The width may have been settled before the sidebars were connected, so it is announced once
    // by hand.
    controllers.pMapWindowController->onUnusedWidthChanged();

    controllers.pFpsLatencyIndicator = std::make_shared<TFPSLatencyIndicatorController>(context.pClientOptions);
    // The lookup gives null until the game window item exists, and the indicator then stays
    // without an item.
    controllers.pFpsLatencyIndicator->setWidgetItem(gameWindowController.fpsLatencyIndicatorItem());
}

} // namespace orvan::gamewindow
