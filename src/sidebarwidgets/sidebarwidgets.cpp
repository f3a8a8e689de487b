#include "sidebarwidgets/sidebarwidgets.h"

#include "qmlservices/qmlmodule.h"
#include "sidebarwidgets/battlelistcontroller.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerSidebarWidgetsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TBattleListController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "BattleListController",
                                                      QStringLiteral("Only exported for enum values"));
}

} // namespace orvan::gamewindow
