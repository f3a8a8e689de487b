/*
 * Makes the imbuing types known to QML and builds the dialog's controller from the game window's
 * context. The two functions share no state, but registration has to come before a page that names
 * one of these types is loaded.
 */
#include "imbuingui/imbuingui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "imbuingui/imbuementtrackerwidgetcontroller.h"
#include "imbuingui/imbuingdialogcontroller.h"
#include "imbuingui/imbuingqmlobjects.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

// Registered as uncreatable, the types can be named in QML, while an attempt to instantiate one
// there fails with the given text. Their objects come from C++ alone.
void registerImbuingQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    const QString madeNatively = QStringLiteral("Made by the imbuing dialog");
    qmlRegisterUncreatableType<imbuing::TQmlImbuementSlots>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "QmlImbuementSlots", madeNatively);
    qmlRegisterUncreatableType<imbuing::TQmlAstralSource>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                          "QmlAstralSource", madeNatively);
    qmlRegisterUncreatableType<imbuing::TQmlImbuementData>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                           "QmlImbuementData", madeNatively);
    qmlRegisterUncreatableType<imbuing::TQmlExistingImbuement>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "QmlExistingImbuement", madeNatively);
    // Has its own text because this controller is made elsewhere, not by the dialog.
    qmlRegisterUncreatableType<TImbuementTrackerWidgetController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "ImbuementTrackerWidgetController",
        QStringLiteral("Made by the sidebar widgets manager"));
}

std::shared_ptr<TImbuingDialogController>
createImbuingDialogController(const TGameWindowControllerContext& context,
                              std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
{
    // The factory came in by value, so it is moved on and costs no second reference count.
    return std::make_shared<TImbuingDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                      context.pClientOptions, std::move(pFactory));
}

} // namespace orvan::gamewindow
