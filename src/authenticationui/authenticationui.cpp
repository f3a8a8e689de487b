#include "authenticationui/authenticationui.h"

#include "authenticationui/characterselectioncontroller.h"
#include "authenticationui/createaccountdialogcontroller.h"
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

std::shared_ptr<TCreateAccountDialogController>
createCreateAccountDialogController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder, const QUrl& serviceUrl,
                                    const QUrl& recaptchaV2ContentUrl, const QUrl& recaptchaV3ContentUrl)
{
    return std::make_shared<TCreateAccountDialogController>(pEngine, pDialogPlaceholder, serviceUrl,
                                                            recaptchaV2ContentUrl, recaptchaV3ContentUrl);
}

} // namespace orvan::gamewindow
