#include "storeui/storeui.h"

#include "qmlservices/qmlmodule.h"
#include "shared/names/qmlcontextnames.h"
#include "storeui/storebalancehelper.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace orvan::gamewindow {

void registerStoreQmlTypes()
{
    qmlRegisterUncreatableType<store::TQmlStoreBalance>(
        qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor, qmlcomponents::qmlModuleVersionMinor,
        "StoreBalance", QStringLiteral("Made by storeAndResourceBalanceHelper"));
    qmlRegisterUncreatableType<TStoreAndResourceBalanceHelperController>(
        qmlcomponents::qmlModuleUri, qmlcomponents::qmlModuleVersionMajor, qmlcomponents::qmlModuleVersionMinor,
        "StoreAndResourceBalanceHelper",
        QStringLiteral("The client's one helper is the context property storeAndResourceBalanceHelper"));
}

std::shared_ptr<TStoreAndResourceBalanceHelperController>
createStoreAndResourceBalanceHelperController(QQmlEngine* pEngine)
{
    auto pHelper = std::make_shared<TStoreAndResourceBalanceHelperController>();
    if (pEngine != nullptr) {
        QQmlEngine::setObjectOwnership(pHelper.get(), QQmlEngine::CppOwnership);
        pEngine->rootContext()->setContextProperty(QString::fromLatin1(orvan::shared::qmlStoreAndResourceBalanceHelper),
                                                   pHelper.get());
    }
    return pHelper;
}

} // namespace orvan::gamewindow
