/*
 * Registers C++ types in the shared QML module, which has to happen before QML that uses them is
 * loaded.
 */
#include "gamewindowbase/gamewindowbase.h"

#include "gamewindowbase/messagedialogcontroller.h"
#include "gamewindowbase/outfitqmlmodel.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerGameWindowBaseQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // QML can read the enum values, while creating the type there fails with this message.
    qmlRegisterUncreatableType<TMessageDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "MessageDialogController",
                                                         QStringLiteral("Only exported for enum values"));
    // QML creates this one itself, so the class must stay default-constructible.
    qmlRegisterType<TOutfitQmlModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Outfit");
}

} // namespace orvan::gamewindow
