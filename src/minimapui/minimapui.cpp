/*
 * Registers the minimap item in the client's QML module and builds the controller of the marker
 * dialog. The dialog's controller takes the QML engine and the dialog placeholder from the
 * window's context, so both have to be set there before it is created.
 */
#include "minimapui/minimapui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "minimapui/editminimapmarkerdialogcontroller.h"
#include "minimapui/minimapquickitem.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerMinimapQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterType<minimap::TMinimapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Minimap");
}

std::shared_ptr<TEditMinimapMarkerDialogController>
createEditMinimapMarkerDialogController(const TGameWindowControllerContext& context,
                                        std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    // Each call makes a new controller, owned by the caller.
    return std::make_shared<TEditMinimapMarkerDialogController>(std::move(pMarkerStorage), context.pQmlEngine,
                                                                context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
