// Appearance instances shown outside the world map (dialogs, lists,
// previews) still animate: each QML item that shows some keeps them in one
// storage, and the manager advances every live storage's instances once per
// frame, telling each storage once when its pictures changed.
#pragma once

#include "instances/appearanceinstance.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace orvan::appearances {

class TAppearanceInstanceFactory;

class TAppearanceInstanceGenericStorage : public QObject
{
    Q_OBJECT

public:
    explicit TAppearanceInstanceGenericStorage(std::shared_ptr<TAppearanceInstanceFactory> pFactory);
    ~TAppearanceInstanceGenericStorage() override;

    // For the owner, which creates its instances with it.
    const std::shared_ptr<TAppearanceInstanceFactory>& factory() const { return m_pFactory; }
    // Replaces an instance stored under the same id.
    void addInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);
    void removeInstance(const std::shared_ptr<TAppearanceInstance>& pInstance);
    // Null when the storage holds no instance under the id.
    std::shared_ptr<TAppearanceInstance> instance(TAppearanceInstanceUniqueID id) const;
    // In no particular order.
    std::vector<std::shared_ptr<TAppearanceInstance>> instances() const;
    std::size_t instanceCount() const { return m_Instances.size(); }
    bool isEnabled() const { return m_bEnabled; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    // Advances every instance; true when any of them changed its picture.
    bool updateInstances(std::int64_t timeStamp);

signals:
    void appearancesUpdated();

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    std::unordered_map<TAppearanceInstanceUniqueID, std::shared_ptr<TAppearanceInstance>> m_Instances;
    ::shared::TQtConnectionManager m_Connections;
    bool m_bEnabled = true;
};

class TAppearanceInstanceGenericStoragesManager : public QObject
{
    Q_OBJECT

public:
    TAppearanceInstanceGenericStoragesManager(std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent);
    ~TAppearanceInstanceGenericStoragesManager() override;

    // A new storage with the manager's factory, registered at the end of the
    // list; the caller holds it, the manager only refers to it.
    std::shared_ptr<TAppearanceInstanceGenericStorage> createStorage();
    // Once per frame with the frame's time stamp in milliseconds; forgets
    // storages that have died.
    void updateWithTimestamp(std::int64_t timeStamp);
    std::size_t storageCount() const { return m_Storages.size(); }

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    std::list<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_Storages;
    ::shared::TQtConnectionManager m_Connections;
};

} // namespace orvan::appearances

Q_DECLARE_METATYPE(orvan::appearances::TAppearanceInstanceGenericStoragesManager*)
