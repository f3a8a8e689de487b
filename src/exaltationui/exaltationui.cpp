/*
 * Makes the forge's controllers known to QML and builds the forge dialog's controller from the
 * window's context. The registration has to run before any QML that uses these names is loaded.
 */
#include "exaltationui/exaltationui.h"

#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationforgepages.h"
#include "exaltationui/exaltationresultdialogcontroller.h"
#include "exaltationui/exaltationuilogging.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

Q_LOGGING_CATEGORY(lcExaltationForge, "orvan.gamewindow.exaltationforge")

namespace orvan::gamewindow {

void registerExaltationQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // Uncreatable types still expose their enums to QML, while an attempt to create one there
    // fails with the given text.
    qmlRegisterUncreatableType<TExaltationForgeDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "ExaltationForgeDialogController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TExaltationResultDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "ExaltationResultDialogController",
        QStringLiteral("Made by the forge dialog"));
    // Lets the type travel through QVariant and queued connections.
    qRegisterMetaType<exaltation::TExaltationResultInfo>();
    qRegisterMetaType<TExaltationForgeDialogController::EDialogTab>();
}

std::shared_ptr<TExaltationForgeDialogController>
createExaltationForgeDialogController(const TGameWindowControllerContext& context)
{
    // The shared_ptr owns the controller, so it must not also get a QObject parent, which would
    // delete it a second time.
    return std::make_shared<TExaltationForgeDialogController>(context.pClientOptions, context.pQmlEngine,
                                                              context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
