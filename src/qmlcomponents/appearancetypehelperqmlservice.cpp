/*
 * Looks up object types in the shared appearances manager for QML, in both directions. The two
 * queries by id go through objectType, which turns a plain int into a type pointer or null, and
 * they answer null with an empty string. The query by name walks the manager's types itself.
 * Without a manager, every query gives its empty result.
 */
#include "qmlcomponents/appearancetypehelperqmlservice.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "qmlservices/texthelperqmlservice.h"

#include <limits>

namespace orvan::qmlcomponents {

using appearances::EAppearanceKind;
using appearances::TAppearanceType;

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<appearances::TAppearancesManager> pManager, QObject* pParent)
    : QObject(pParent)
    , m_pManager(std::move(pManager))
{
}

const TAppearanceType* TAppearanceTypeHelperQmlService::objectType(int id) const
{
    // An id outside the type's range names no type; it never wraps onto one.
    if (!m_pManager || id < 0 || static_cast<long long>(id) > std::numeric_limits<TAppearanceType::ID>::max())
        return nullptr;
    const auto typeID = static_cast<TAppearanceType::ID>(id);
    // The getter below yields a reference, which cannot stand for "none", so existence is asked
    // first.
    if (!m_pManager->hasAppearanceType(EAppearanceKind::Object, typeID))
        return nullptr;
    return &m_pManager->getAppearanceType(EAppearanceKind::Object, typeID);
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeNameForID(int ID) const
{
    const TAppearanceType* pType = objectType(ID);
    return pType ? TTextHelperQmlService::capitalizeEachWordInString(pType->name()) : QString();
}

QString TAppearanceTypeHelperQmlService::getObjectAppearanceTypeDescriptionForID(int ID) const
{
    const TAppearanceType* pType = objectType(ID);
    return pType ? pType->description() : QString();
}

int TAppearanceTypeHelperQmlService::getObjectAppearanceTypeIDByName(const QString& Name) const
{
    if (!m_pManager)
        return 0;
    int found = 0;
    // The callback returns true to go on and false to end the walk, so the first match stays in
    // found.
    m_pManager->forEachAppearanceType([&](const TAppearanceType& type) {
        if (type.kind() != EAppearanceKind::Object || type.name().compare(Name, Qt::CaseInsensitive) != 0)
            return true;
        found = static_cast<int>(type.id());
        return false;
    });
    return found;
}

} // namespace orvan::qmlcomponents
