/*
 * Stores whether the software renderer is active once, at construction, and answers each write
 * from QML with the value already held under that key.
 */
#include "qmlcomponents/globalconstants.h"

#include "config/clientoption.h"

namespace orvan::qmlcomponents {

TGlobalConstantsPropertyMap::TGlobalConstantsPropertyMap(QObject* pParent)
    : QQmlPropertyMap(this, pParent)
{
    insert(QStringLiteral("isSoftwareRenderer"),
           orvan::config::activeRenderer() == orvan::config::EQtRenderer::Software);
}

QVariant TGlobalConstantsPropertyMap::updateValue(const QString& key, const QVariant&)
{
    return value(key);
}

} // namespace orvan::qmlcomponents
