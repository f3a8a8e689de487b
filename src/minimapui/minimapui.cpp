#include "minimapui/minimapui.h"

#include "minimapui/minimapquickitem.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerMinimapQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterType<minimap::TMinimapQuickItem>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "Minimap");
}

} // namespace orvan::gamewindow
