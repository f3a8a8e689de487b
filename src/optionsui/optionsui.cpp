#include "optionsui/optionsui.h"

#include "optionsui/hotkeysoptionspage.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerOptionsQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<config::THotkeysQMLOptionsPage>(qmlModuleUri, qmlModuleVersionMajor,
                                                               qmlModuleVersionMinor, "HotkeyOptions",
                                                               QStringLiteral("Only exported for enum values"));
}

} // namespace orvan::gamewindow
