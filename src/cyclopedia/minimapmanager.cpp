/*
 * Keeps the map's static data storage for QML items and recovers the manager from a property
 * value.
 */
#include "cyclopedia/minimapmanager.h"

#include "cyclopedia/cyclopediamapstaticdatastorage.h"

#include <QVariant>

namespace orvan::minimap {

TMinimapManager::TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage,
                                 QObject* pParent)
    : QObject(pParent)
    , m_pStaticDataStorage(std::move(pStaticDataStorage))
{
    // Makes the pointer type known to Qt's meta-type system under this name.
    qRegisterMetaType<TMinimapManager*>("TMinimapManager*");
}

TMinimapManager::~TMinimapManager() = default;

TMinimapManager* TMinimapManager::fromVariant(const QVariant& value)
{
    // A context property set from a QObject pointer arrives as QObject*.
    if (value.canConvert<QObject*>())
        return qobject_cast<TMinimapManager*>(value.value<QObject*>());
    // A value that holds no such pointer gives null.
    return value.value<TMinimapManager*>();
}

} // namespace orvan::minimap
