/*
 * Connects the prey dialog to the client: one function makes the prey types known to QML and to
 * Qt's meta-type system, the other builds the dialog controller from the game window's context.
 * Registration has to run before QML that names these types is loaded.
 */
#include "preyui/preyui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyhuntingtaskspagecontroller.h"
#include "preyui/preypreypagecontroller.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/preyuilogging.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

// The one definition behind the declaration in preyuilogging.h; it stands outside the namespace
// because the declaration does too.
Q_LOGGING_CATEGORY(lcPreyUi, "orvan.gamewindow.prey")

namespace orvan::gamewindow {

void registerPreyQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // QML can read the enums through this name, but an attempt to instantiate it fails with the
    // given text.
    qmlRegisterUncreatableType<TPreyDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "PreyDialogController",
                                                      QStringLiteral("Only exported for enum values"));
    // Unlike the controller, this type can be created from QML, so it must stay
    // default-constructible.
    qmlRegisterType<TPreyRenderInfo>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "PreyRenderInfo");
    qRegisterMetaType<TPreyDialogController::EDialogTab>();
    qRegisterMetaType<TPreyDialogController::EHuntingTaskSlotState>();
    qRegisterMetaType<TPreyRenderInfo::EQmlPreyUnlockOption>();
    qRegisterMetaType<TPreyRenderInfo::EQMLPreyAutomaticExtendType>();
}

std::shared_ptr<TPreyDialogController> createPreyDialogController(const TGameWindowControllerContext& context)
{
    return std::make_shared<TPreyDialogController>(context.pClientOptions, context.pQmlEngine,
                                                   context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
