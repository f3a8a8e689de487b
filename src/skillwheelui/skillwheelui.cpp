/*
 * Connects the skill wheel's controllers to QML and to the client's context. Registration makes
 * the controller types known by name and the model pointers known to Qt's meta-type system, while
 * the controllers themselves are created in C++. The storage lookup goes from session to
 * configuration manager to storage and stops with an empty pointer at the first missing link.
 */
#include "skillwheelui/skillwheelui.h"

#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowcontrollercontext.h"
#include "qmlservices/qmlmodule.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/gematelierpagecontroller.h"
#include "skillwheelui/gemmodels.h"
#include "skillwheelui/skillwheeldialogcontroller.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "skillwheelui/skillwheelpagemodels.h"
#include "skillwheelui/skillwheelpresetdialogcontroller.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerSkillWheelQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // QML reports this text as the error when a file tries to instantiate one of the types below.
    const QString madeByTheDialog = QStringLiteral("Made by the skill wheel dialog");

    // Uncreatable registration still lets QML use the type's enumerations, such as the preset
    // dialog's EManageMode, and the properties of objects handed over from C++.
    qmlRegisterUncreatableType<TSkillWheelDialogController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                            "SkillWheelDialogController", madeByTheDialog);
    qmlRegisterUncreatableType<TSkillWheelPresetManagmentDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "SkillWheelPresetManagmentDialogController",
        madeByTheDialog);
    qmlRegisterUncreatableType<TSkillWheelPageController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                          "SkillWheelPageController", madeByTheDialog);
    qmlRegisterUncreatableType<TGemAtelierPageController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                          "GemAtelierPageController", madeByTheDialog);
    // These types are registered so that Qt can carry them by name in QVariant values and queued
    // signal arguments.
    qRegisterMetaType<std::optional<int>>();
    qRegisterMetaType<QList<QObject*>>();
    qRegisterMetaType<TTileInformation*>();
    qRegisterMetaType<TLargePerkInformation*>();
    qRegisterMetaType<TVesselInformation*>();
    qRegisterMetaType<skillwheel::TQmlSocketedGem*>();
    qRegisterMetaType<skillwheel::TInventoryGemSortFilterProxyModel*>();
}

std::shared_ptr<TSkillWheelDialogController>
createSkillWheelDialogController(const TGameWindowControllerContext& context, const QString& plannerUrl)
{
    // The caller shares ownership of the dialog; the engine and the placeholder item come from the
    // context and are passed on as they are.
    return std::make_shared<TSkillWheelDialogController>(plannerUrl, context.pQmlEngine, context.pDialogPlaceholder);
}

std::shared_ptr<skillwheel::TSkillWheelStorage> skillWheelStorageOf(const std::shared_ptr<game::IGameSession>& pSession)
{
    const auto pManager = pSession ? pSession->getCharacterConfigurationManager() : nullptr;
    // The manager hands out its storage under another pointer type. The dynamic cast shares
    // ownership with it and gives an empty pointer if the object is not a TSkillWheelStorage, so
    // callers must test the result.
    return pManager ? std::dynamic_pointer_cast<skillwheel::TSkillWheelStorage>(pManager->skillWheelStorage())
                    : nullptr;
}

} // namespace orvan::gamewindow
