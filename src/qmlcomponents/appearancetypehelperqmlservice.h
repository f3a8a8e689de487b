// Names and descriptions of object types for QML pages, and the id of an
// object type given its name, over the client's appearances.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace orvan::appearances {
class TAppearancesManager;
class TAppearanceType;
} // namespace orvan::appearances

namespace orvan::qmlcomponents {

class TAppearanceTypeHelperQmlService : public QObject
{
    Q_OBJECT

public:
    TAppearanceTypeHelperQmlService(std::shared_ptr<appearances::TAppearancesManager> pManager, QObject* pParent);

    // Every word capitalised; "" without such an object type.
    Q_INVOKABLE QString getObjectAppearanceTypeNameForID(int ID) const;
    // As stored; "" without such an object type.
    Q_INVOKABLE QString getObjectAppearanceTypeDescriptionForID(int ID) const;
    // The first object type whose whole name equals Name ignoring case; 0
    // when none does.
    Q_INVOKABLE int getObjectAppearanceTypeIDByName(const QString& Name) const;

private:
    const appearances::TAppearanceType* objectType(int id) const;

    std::shared_ptr<appearances::TAppearancesManager> m_pManager;
};

} // namespace orvan::qmlcomponents
