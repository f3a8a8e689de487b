/*
 * Makes the cyclopedia's types known to the QML engine and Qt's meta-type system, and builds its
 * dialog controllers from the game window's context. Registration has to come before QML that
 * names these types is loaded. The factories hand out shared pointers, so callers share ownership
 * of the controllers with whoever else keeps them.
 */
#include "cyclopediaui/cyclopediaui.h"

#include "cyclopediaui/cyclopediadialogcontroller.h"
#include "cyclopediaui/cyclopediamapdialogcontroller.h"
#include "cyclopediaui/inspectdialogcontrollers.h"
#include "cyclopediaui/minimaprendererquickitem.h"
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerCyclopediaQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    // The one type here that QML files may instantiate themselves; the uncreatable ones below come
    // from C++ and are registered for their names, enums and properties.
    qmlRegisterType<qmlcomponents::TMinimapRendererQuickItem>(qmlModuleUri, qmlModuleVersionMajor,
                                                              qmlModuleVersionMinor, "MinimapRenderer");
    // The last argument is the error text QML reports when a file tries to create the type.
    qmlRegisterUncreatableType<TCyclopediaDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "CyclopediaDialogController",
                                                            QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TCyclopediaMapDialogController>(qmlModuleUri, qmlModuleVersionMajor,
                                                               qmlModuleVersionMinor, "CyclopediaMapDialogController",
                                                               QStringLiteral("Made by the cyclopedia dialog"));
    // Meta-type registration lets values of these types travel in a QVariant and through queued
    // signal connections, which look types up at run time.
    qRegisterMetaType<cyclopedia::TAreaData>();
    qRegisterMetaType<ICyclopediaMapSelectionInfo*>();
    qmlRegisterUncreatableType<TInspectObjectQMLData>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "InspectObjectQMLData",
                                                      QStringLiteral("Made by the inspection dialogs"));
    qRegisterMetaType<std::vector<game::TInspectObjectData>>();
    // Called from here so that a single call by the client covers the bestiary and charm types
    // too.
    registerBestiaryQmlTypes();
}

void registerBestiaryQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    const QString madeByTheTabs = QStringLiteral("Made by the cyclopedia's bestiary and charm tabs");
    qmlRegisterUncreatableType<TMonsterDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                         "MonsterDialogController", madeByTheTabs);
    qmlRegisterUncreatableType<TMonsterBonusEffectsDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "MonsterBonusEffectsDialogController",
        madeByTheTabs);
    qRegisterMetaType<cyclopedia::TMonsterRace>();
    // The explicit name makes the type findable under its fully qualified spelling, since Qt
    // matches meta-types by name text.
    qRegisterMetaType<cyclopedia::TMonsterClassificationID>("orvan::cyclopedia::TMonsterClassificationID");
}

std::shared_ptr<TCyclopediaDialogController>
createCyclopediaDialogController(const TGameWindowControllerContext& context,
                                 std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager)
{
    // The appearances manager was taken by value, so moving it on avoids another reference count
    // change.
    return std::make_shared<TCyclopediaDialogController>(context.pQmlEngine, context.pDialogPlaceholder,
                                                         std::move(pAppearancesManager), context.pClientOptions,
                                                         context.pMouseInputToGameActionMapper);
}

TInspectDialogControllers createInspectDialogControllers(const TGameWindowControllerContext& context)
{
    // The order must follow the fields of TInspectDialogControllers, object first and player
    // second. Each call creates a new pair.
    return {std::make_shared<TInspectObjectDialogController>(context.pClientOptions, context.pQmlEngine,
                                                             context.pDialogPlaceholder),
            std::make_shared<TInspectPlayerDialogController>(context.pClientOptions, context.pQmlEngine,
                                                             context.pDialogPlaceholder)};
}

} // namespace orvan::gamewindow
