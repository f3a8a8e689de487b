#include "qmlregistration/registerqmltypes.h"

#include "gamewindow/messagedialogcontroller.h"
#include "qmlcomponents/globalconstants.h"
#include "qmlservices/orvanenums.h"

#include <QQmlEngine>

namespace orvan::qmlcomponents {

QObject* createGlobalConstants(QQmlEngine*, QJSEngine*)
{
    // No parent: the engine owns the singleton.
    return new TGlobalConstantsPropertyMap();
}

void registerQmlTypes()
{
    // The native types of the renderer, world map, dialogs and widgets join
    // this table as they are built; the order of registration is kept.
    qmlRegisterUncreatableType<TOrvanEnumsQmlType>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor,
                                                   "OrvanEnums",
                                                   QStringLiteral("can not instantiate OrvanEnums in qml"));
    qmlRegisterUncreatableType<orvan::gamewindow::TMessageDialogController>(
        qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "MessageDialogController",
        QStringLiteral("Only exported for enum values"));
    qmlRegisterSingletonType<QObject>(qmlModuleUri, qmlModuleVersionMajor, qmlModuleVersionMinor, "GlobalConstants",
                                      &createGlobalConstants);
}

} // namespace orvan::qmlcomponents
