#include "gamewindow/gamewindow.h"

#include "gamewindow/gamewindowcontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerGameWindowQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TGameWindowController>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                      "GameWindowController", QStringLiteral("Created by the client"));
}

} // namespace orvan::gamewindow
