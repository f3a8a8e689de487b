/*
 * Makes the dialog's types known to QML and builds its controller from the shared window context.
 */
#include "outfitsui/outfitsui.h"

#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "outfitsui/customisecharactermodels.h"
#include "outfitsui/selectoutfitdialogcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerOutfitsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // QML can read the enum values under this name but cannot create the controller, whose
    // constructor arguments come from C++.
    qmlRegisterUncreatableType<TSelectOutfitDialogController>(qmlModuleUri, qmlModuleVersionMajor,
                                                              qmlModuleVersionMinor, "OutfitDialogController",
                                                              QStringLiteral("Only exported for enum values"));
    // Registering the pointer types lets the models be carried in a QVariant and looked up by type
    // name.
    qRegisterMetaType<TCustomizeCharacterSortProxyModel*>();
    qRegisterMetaType<TOutfitPresetsModel*>();
}

std::shared_ptr<TSelectOutfitDialogController>
createSelectOutfitDialogController(const TGameWindowControllerContext& context,
                                   std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
{
    // The factory pointer is moved on, so the parameter is empty afterwards and must not be read
    // below this call.
    return std::make_shared<TSelectOutfitDialogController>(
        std::move(pAppearanceInstanceFactory), context.pClientOptions, context.pQmlEngine, context.pDialogPlaceholder);
}

} // namespace orvan::gamewindow
