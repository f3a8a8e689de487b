/*
 * Exposes the social dialog's enum values to QML and builds the dialog's controller from the
 * window's context.
 */
#include "teamfinderui/teamfinderui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"
#include "teamfinderui/socialdialogcontroller.h"
#include "teamfinderui/teampagecontrollers.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerTeamFinderQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // QML can read the enum values through this name, but an attempt to create the object there
    // fails with the given text.
    qmlRegisterUncreatableType<TSocialDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "SocialDialogController",
                                                        QStringLiteral("Only exported for enum values"));
    // Lets the tab enum travel in a QVariant and in queued signal arguments.
    qRegisterMetaType<TSocialDialogController::EDialogTab>();
}

std::shared_ptr<TSocialDialogController> createSocialDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TSocialDialogController>(context.pQmlEngine, context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
