#include "authenticationui/authenticationui.h"

#include "authenticationui/characterselectioncontroller.h"
#include "qmlservices/qmlmodule.h"

#include <QQmlEngine>

namespace orvan::gamewindow {

void registerAuthenticationQmlTypes()
{
    using qmlcomponents::qmlModuleUri;
    using qmlcomponents::qmlModuleVersionMajor;
    using qmlcomponents::qmlModuleVersionMinor;

    qmlRegisterUncreatableType<TCharacterInformationModelData>(qmlModuleUri, qmlModuleVersionMajor,
                                                               qmlModuleVersionMinor, "CharacterInformationModelData",
                                                               QStringLiteral("Only exported for enum values"));
}

} // namespace orvan::gamewindow
