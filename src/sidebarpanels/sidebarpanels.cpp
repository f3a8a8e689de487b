#include "sidebarpanels/sidebarpanels.h"

#include "qmlservices/qmlmodule.h"
#include "sidebarpanels/buttonbarcontroller.h"
#include "sidebarpanels/statusbarcontroller.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerSidebarPanelsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TStatusBarController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "StatusBarController",
                                                     QStringLiteral("Only exported for enum values"));
    qmlRegisterUncreatableType<TButtonBarController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                     "ButtonBar", QStringLiteral("Only exported for enum values"));
}

} // namespace orvan::gamewindow
