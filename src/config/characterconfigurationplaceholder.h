// Stands in for a per-character settings part whose class an area above the
// session installs (the skill wheel, the quest tracking) when that area's
// factory is not there, as in tests: it keeps the object it read and writes
// it back unchanged, so the character's file survives.
#pragma once

#include "config/characterconfigurationbase.h"

namespace orvan::config {

class TCharacterConfigurationPlaceholder : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TCharacterConfigurationPlaceholder(QString key, QObject* parent = nullptr);
    ~TCharacterConfigurationPlaceholder() override;

    QString configurationKey() const override { return m_Key; }
    QJsonObject toJson() const override { return m_Object; }
    void fromJson(const QJsonObject& object) override { m_Object = object; }

private:
    QString m_Key;
    QJsonObject m_Object;
};

} // namespace orvan::config
