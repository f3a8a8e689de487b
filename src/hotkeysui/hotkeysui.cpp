#include "hotkeysui/hotkeysui.h"

#include "hotkeysui/actionbuttoncontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerHotkeysQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TActionButtonController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                        "ActionButton",
                                                        QStringLiteral("Only exported for enum values"));
}

} // namespace orvan::gamewindow
