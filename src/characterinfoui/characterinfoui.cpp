/*
 * Makes the page's controllers and list models known to QML under fixed names in one shared
 * module. All are registered as uncreatable: QML can name the types and use their enumerations,
 * while the instances come from C++.
 */
#include "characterinfoui/characterinfoui.h"

#include "characterinfoui/achievementinfocontroller.h"
#include "characterinfoui/characterinfodialogcontroller.h"
#include "characterinfoui/characterinfomodels.h"
#include "characterinfoui/characterinfoqmldata.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerCharacterInfoQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;
    // The text QML reports when a file tries to create one of these types itself.
    const QString madeByThePage = QStringLiteral("Made by the character information page");

    qmlRegisterUncreatableType<TCharacterInfoDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "CharacterInfoDialogController", madeByThePage);
    qmlRegisterUncreatableType<TAchievementInfoController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                           "AchievementInfoController", madeByThePage);
    qmlRegisterUncreatableType<TOutfitsMountsSummonSkinsModel>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitsMountsSummonSkinsModel", madeByThePage);
    // The quoted name is what QML files use, and it differs from the C++ class name here; renaming
    // the class does not affect them, changing the string does.
    qmlRegisterUncreatableType<TOutfitMountSummonSkinsListDataModelSortFilterProxy>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "OutfitMountSummonSkinsFilter", madeByThePage);
    qmlRegisterUncreatableType<TTitlesSortProxyModel>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "TitlesFilter", madeByThePage);
}

} // namespace orvan::gamewindow
