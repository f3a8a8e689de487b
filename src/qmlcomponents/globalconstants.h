// The property map behind the "GlobalConstants" singleton: values fixed at
// start-up that QML reads and can never change.
#pragma once

#include <QQmlPropertyMap>

namespace orvan::qmlcomponents {

class TGlobalConstantsPropertyMap : public QQmlPropertyMap
{
    Q_OBJECT

public:
    explicit TGlobalConstantsPropertyMap(QObject* pParent = nullptr);

protected:
    // A write from QML keeps the stored value.
    QVariant updateValue(const QString& key, const QVariant& input) override;
};

} // namespace orvan::qmlcomponents
