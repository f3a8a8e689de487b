/*
 * Keeps instances in a map by their unique id and animates them in passes. The manager hands every
 * storage its own factory and notes it as a weak pointer, so a storage lives as long as its holder
 * wants. Each timed pass walks that list, drops the dead, skips the disabled, and emits a
 * storage's signal after its whole pass if some instance reported a change.
 */
#include "creatures/appearanceinstancegenericstorage.h"

#include "creatures/appearanceinstancefactory.h"
#include "creatures/creatureslogging.h"

namespace orvan::appearances {

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

TAppearanceInstanceGenericStorage::~TAppearanceInstanceGenericStorage() = default;

void TAppearanceInstanceGenericStorage::addInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    if (pInstance)
        m_Instances[pInstance->instanceId()] = pInstance;
}

void TAppearanceInstanceGenericStorage::removeInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    // Erases by id, so whatever instance is stored under that id goes; an unknown id changes
    // nothing.
    if (pInstance)
        m_Instances.erase(pInstance->instanceId());
}

std::shared_ptr<TAppearanceInstance> TAppearanceInstanceGenericStorage::instance(TAppearanceInstanceUniqueID id) const
{
    const auto found = m_Instances.find(id);
    return found == m_Instances.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<TAppearanceInstance>> TAppearanceInstanceGenericStorage::instances() const
{
    std::vector<std::shared_ptr<TAppearanceInstance>> result;
    result.reserve(m_Instances.size());
    for (const auto& entry : m_Instances)
        result.push_back(entry.second);
    return result;
}

bool TAppearanceInstanceGenericStorage::updateInstances(std::int64_t timeStamp)
{
    bool changed = false;
    // Every instance advances, also after one has changed.
    for (const auto& entry : m_Instances)
        changed = entry.second->updateAnimation(timeStamp) || changed;
    return changed;
}

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
{
    qRegisterMetaType<TAppearanceInstanceGenericStoragesManager*>("TAppearanceInstanceGenericStoragesManager*");
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager() = default;

std::shared_ptr<TAppearanceInstanceGenericStorage> TAppearanceInstanceGenericStoragesManager::createStorage()
{
    auto pStorage = std::make_shared<TAppearanceInstanceGenericStorage>(m_pFactory);
    m_Storages.push_back(pStorage);
    return pStorage;
}

void TAppearanceInstanceGenericStoragesManager::updateWithTimestamp(std::int64_t timeStamp)
{
    for (auto it = m_Storages.begin(); it != m_Storages.end();) {
        // The strong pointer keeps the storage alive through its own signal, even if a slot lets
        // go of the last other one.
        const std::shared_ptr<TAppearanceInstanceGenericStorage> pStorage = it->lock();
        if (!pStorage) {
            // erase() already returns the next entry, so this path must not step again.
            it = m_Storages.erase(it);
            continue;
        }
        // Steps before the enabled check, because its continue would otherwise meet the same entry
        // forever.
        ++it;
        if (!pStorage->isEnabled())
            continue;
        // One storage failing to animate must not stop the others.
        try {
            if (pStorage->updateInstances(timeStamp))
                emit pStorage->appearancesUpdated();
        } catch (const std::exception& e) {
            // The failing storage emits nothing in this pass, but stays registered and is tried
            // again in the next.
            qCCritical(lcAppearanceInstanceGenericStorage)
                << "Failed to advance the instances of a storage at" << timeStamp << ":" << e.what();
        }
    }
}

} // namespace orvan::appearances
