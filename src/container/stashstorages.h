// The storages the stash dialog, the depot search and the equip logic read:
// the supply stash's counts and free slots, the detail list of the type
// searched in the depot, and per object type what the player owns of it and
// its name as the server tells it.
#pragma once

#include "container/objectcountstorage.h"
#include "instances/objectappearanceinstances.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvan::container {

// 65535 free slots stands for a stash without size limit.
class TStashStorage : public TObjectCountStorage
{
    Q_OBJECT

public:
    static constexpr std::uint16_t unlimitedSlots = 65535;

    TStashStorage();
    ~TStashStorage() override;

    virtual void setFreeSlots(std::uint16_t freeSlots);
    virtual std::uint16_t getFreeSlots() const;
    virtual bool hasUnlimitedSize() const;

signals:
    void remainingDepotStashSlotsChanged();

private:
    std::uint16_t m_FreeSlots = 0;
};

struct TSearchedTier
{
    bool m_HasTier = false;
    std::uint8_t m_Tier = 0;
};

class TDepotSearchDetailListStorage : public QObject
{
    Q_OBJECT

public:
    using TObjects = std::vector<std::shared_ptr<appearances::TObjectAppearanceInstance>>;

    TDepotSearchDetailListStorage();
    ~TDepotSearchDetailListStorage() override;

    virtual void clear();
    virtual void setDetailList(std::uint16_t typeId, TSearchedTier tier, TObjects depotObjects,
                               std::uint32_t depotObjectCount, TObjects inboxObjects, std::uint32_t inboxObjectCount,
                               const TObjectCountMap& stashCounts);
    virtual std::uint16_t getSearchedTypeID() const;
    virtual TObjects getDepotObjects() const;
    virtual std::uint32_t getDepotObjectCount() const;
    virtual TObjects getInboxObjects() const;
    virtual std::uint32_t getInboxObjectCount() const;
    virtual const TObjectCountMap& getStashCounts() const;
    virtual std::shared_ptr<TObjectCountStorage> getStashCountStorage() const;
    virtual std::size_t getNumberOfStashCounts() const;
    virtual TSearchedTier getSearchedTier() const;

signals:
    void detailListChanged();

private:
    std::uint16_t m_SearchedTypeId = 0;
    TSearchedTier m_SearchedTier;
    TObjects m_DepotObjects;
    std::uint32_t m_DepotObjectCount = 0;
    TObjects m_InboxObjects;
    std::uint32_t m_InboxObjectCount = 0;
    std::shared_ptr<TObjectCountStorage> m_pStashCounts;
};

// Per object type (type id, liquid kind and tier; kind and count take no
// part) the owned count, the server's name and a value others set. Changes
// made while one message is handled are announced once, from the event loop.
class TObjectAppearanceInstanceInfoStorage : public QObject
{
    Q_OBJECT

public:
    using TKey = appearances::TObjectAppearanceInstanceTypeID;

    TObjectAppearanceInstanceInfoStorage();
    ~TObjectAppearanceInstanceInfoStorage() override;

    // Every owned count to 0; entries left without name, value and weight go.
    virtual void resetOwnedCounts();
    // Counts above 65,535 are kept as 65,535.
    virtual void setOwnedCount(const TKey& key, std::uint32_t count);
    virtual std::uint16_t getOwnedCount(const TKey& key) const;
    virtual void setName(const TKey& key, const QString& name);
    virtual QString getName(const TKey& key) const;
    virtual void setValue(const TKey& key, std::uint32_t value);
    virtual std::uint32_t getValue(const TKey& key) const;
    // The weight of one object in hundredths; 0 when unknown.
    virtual void setWeight(const TKey& key, std::uint32_t weight);
    virtual std::uint32_t getWeight(const TKey& key) const;

signals:
    void objectInfosChanged();

private slots:
    void onAsyncEmitObjectInfosChanged();

private:
    struct TEntry
    {
        std::uint16_t m_OwnedCount = 0;
        QString m_Name;
        std::uint32_t m_Value = 0;
        std::uint32_t m_Weight = 0;
    };

    const TEntry* find(const TKey& key) const;

    QTimer m_Timer;
    std::map<TKey, TEntry, TKey::TCompareWithoutCount> m_Entries;
};

} // namespace orvan::container
