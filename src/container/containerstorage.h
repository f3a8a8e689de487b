// The client-side model of what the player has open: the open containers
// (bags, depot lockers, corpses, the browse field of a map field) with their
// current page, and the character's inventory slots. The container protocol
// handler fills it, the container game-action handler places tutorial
// markers on it, and the container windows, the inventory panel and the
// render provider read it and follow its signals.
#pragma once

#include "input/tutorialmarkerid.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace orvan::appearances {
class TObjectAppearanceInstance;
}

namespace orvan::container {

using TContainerID = std::uint8_t;
using TObjectPointer = std::shared_ptr<appearances::TObjectAppearanceInstance>;
using TViewFilterOptions = std::map<std::uint32_t, QByteArray>;

// The protocol's inventory positions.
enum EInventorySlot : std::int32_t {
    InventorySlotAny = 0,
    InventorySlotHead = 1,
    InventorySlotNeck = 2,
    InventorySlotBack = 3,
    InventorySlotTorso = 4,
    InventorySlotRightHand = 5,
    InventorySlotLeftHand = 6,
    InventorySlotLegs = 7,
    InventorySlotFeet = 8,
    InventorySlotFinger = 9,
    InventorySlotHip = 10,
    InventorySlotStoreInbox = 11,
    InventorySlotPremium = 12,
    InventorySlotBlessings = 13,
};

// Converts a protocol inventory position; anything outside 1 to 13 throws
// std::runtime_error "unhandled enum value".
EInventorySlot inventorySlotFromProtocol(std::int32_t position);

// What an equip request looks for: a type id with an optional tier.
struct TEquipKey
{
    std::uint16_t m_TypeId = 0;
    bool m_HasTier = false;
    std::uint8_t m_Tier = 0;
};

// One open container. Object indexes count over the whole container, across
// pages; the page holds the objects from the first visible index on.
class TContainer
{
public:
    struct TFields
    {
        TContainerID m_ContainerId = 0;
        TObjectPointer m_pContainerObject;
        QString m_Name;
        std::uint32_t m_NumberOfSlots = 0;
        bool m_HasParent = false;
        bool m_IsDepotSearchAvailable = false;
        bool m_IsUpdatable = false;
        bool m_IsPaginated = false;
        std::uint32_t m_TotalNumberOfObjects = 0;
        std::uint32_t m_IndexOfFirstVisibleObject = 0;
        std::shared_ptr<TViewFilterOptions> m_pViewFilterOptions;
        std::uint32_t m_AppliedViewFilter = 0;
    };

    // The caption, the browse-field and the more-pages flags follow from the
    // fields; the selected filter starts as the applied one.
    explicit TContainer(TFields fields);
    virtual ~TContainer();

    virtual TContainerID getContainerID() const;
    virtual TObjectPointer getContainerObject() const;
    virtual QString getName() const;
    virtual QString getCaption() const;
    virtual bool isBrowseField() const;
    virtual std::uint32_t getNumberOfSlots() const;
    virtual bool hasParent() const;
    virtual bool isDepotSearchAvailable() const;
    virtual bool isUpdatable() const;
    virtual bool isPaginated() const;
    virtual bool hasPossiblyMorePages() const;
    virtual std::uint32_t getTotalNumberOfObjects() const;
    virtual std::uint32_t getIndexOfFirstVisibleObject() const;
    virtual std::vector<TObjectPointer> getObjects() const;
    // At the end of the page; the total stays.
    virtual void appendObject(TObjectPointer pObject);
    // Only a page position that holds an object is replaced.
    virtual void replaceObject(std::uint32_t index, TObjectPointer pObject);
    // Erases the object when the index lies on the page; the total always
    // drops by one (never below 0).
    virtual void removeObject(std::uint32_t index);
    // Inserts at the page position (or the end), drops what overflows the
    // page and raises the total by one.
    virtual void insertObject(std::uint32_t index, TObjectPointer pObject);
    virtual TObjectPointer getObject(std::uint32_t index) const;
    virtual std::uint32_t toSlotIndex(std::uint32_t index) const;
    virtual std::uint32_t getIndexOfNextPage() const;
    virtual std::uint32_t getIndexOfPreviousPage() const;
    // Integer arithmetic: a page count of a total near 2^32 stays exact, and
    // 0 slots give one page, page 1.
    virtual std::uint32_t getNumberOfPages() const;
    virtual std::uint32_t getCurrentPage() const;
    virtual bool isLastPage() const;
    virtual bool isFirstPage() const;
    virtual std::uint32_t getNumberOfFilledSlots() const;
    virtual void incrementTotalNumberOfObjects();
    virtual void decrementTotalNumberOfObjects();
    virtual bool hasViewFilters() const;
    virtual bool hasViewFilterOptions() const;
    virtual std::shared_ptr<TViewFilterOptions> getViewFilterOptions() const;
    virtual void setSelectedViewFilter(std::uint32_t filter);
    virtual std::uint32_t getSelectedViewFilter() const;
    virtual bool isViewFilterChanged() const;
    virtual void setTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t index);
    virtual tutorial::TTutorialMarkerID getTutorialMarker(std::uint32_t index) const;
    virtual void removeAllTutorialMarkers();

private:
    TFields m_Fields;
    QString m_Caption;
    bool m_IsBrowseField = false;
    bool m_HasPossiblyMorePages = false;
    std::vector<TObjectPointer> m_Objects;
    std::map<std::uint32_t, tutorial::TTutorialMarkerID> m_TutorialMarkers;
    std::uint32_t m_SelectedViewFilter = 0;
};

// The objects in the character's inventory slots 1 to 11 and the tutorial
// markers on them.
class TInventoryContainer : public QObject
{
    Q_OBJECT

public:
    TInventoryContainer();
    ~TInventoryContainer() override;

    // Ignored outside the held slots; notifies only when the pointer changes.
    virtual void setObject(std::int32_t slot, TObjectPointer pObject);
    virtual TObjectPointer getObject(std::int32_t slot) const;
    virtual bool isValidSlot(std::int32_t slot) const;
    // Stacks count with their size, others as one; saturates at 255.
    virtual std::uint8_t countObjectsOfType(std::uint16_t typeId) const;
    // The first worn slot (1 to 10) holding the type decides; an upgradeable
    // object is worn only with the key's tier.
    virtual bool isEquipped(const TEquipKey& key) const;
    virtual void setTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t slot);
    virtual tutorial::TTutorialMarkerID getTutorialMarker(std::uint32_t slot) const;
    virtual void removeAllTutorialMarkers();

signals:
    void inventoryChanged();

private:
    std::map<std::int32_t, TObjectPointer> m_Objects;
    std::map<std::uint32_t, tutorial::TTutorialMarkerID> m_TutorialMarkers;
};

// Every open container of a session by id, the inventory, and the
// availability of the supply stash and the market. Operations on an id that
// is not open do nothing and answer 0, false or an empty pointer.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    static constexpr TContainerID highestContainerId = 31;

    TContainerStorage();
    ~TContainerStorage() override;

    virtual const std::map<TContainerID, std::shared_ptr<TContainer>>& getContainers() const;
    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const;
    // Replaces a container of the same id; announced as new either way.
    virtual void addContainer(std::shared_ptr<TContainer> pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID containerId) const;
    virtual void removeContainer(TContainerID containerId);
    virtual void removeAllContainers();
    virtual void changeObjectInContainer(TContainerID containerId, std::uint32_t index, TObjectPointer pObject);
    virtual void deleteObjectFromContainer(TContainerID containerId, std::uint32_t index,
                                           TObjectPointer pObjectThatMovesUp);
    virtual void createObjectInContainer(TContainerID containerId, std::uint32_t index, TObjectPointer pObject);
    virtual std::uint32_t getIndexOfNextPage(TContainerID containerId) const;
    virtual std::uint32_t getIndexOfPreviousPage(TContainerID containerId) const;
    virtual std::uint32_t toSlotIndex(TContainerID containerId, std::uint32_t index) const;
    // The lowest id not open; 31 when all are.
    virtual TContainerID getFreeContainerID() const;
    virtual std::uint32_t getSelectedViewFilter(TContainerID containerId) const;
    virtual void setSelectedViewFilter(TContainerID containerId, std::uint32_t filter);
    virtual void setInventoryTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t slot);
    // Slot 255 (the whole container) is kept under index 0.
    virtual void setContainerTutorialMarker(tutorial::TTutorialMarkerID markerId, TContainerID containerId,
                                            std::uint32_t slot);
    virtual void removeAllTutorialMarkers();
    virtual bool isSupplyStashAvailable() const;
    virtual void setSupplyStashAvailable(bool available);
    virtual bool isMarketAvailable() const;
    virtual void setMarketAvailable(bool available);

signals:
    void containerUpdated(orvan::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(orvan::container::TContainerID ContainerID);

private:
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_Containers;
    bool m_SupplyStashAvailable = false;
    bool m_MarketAvailable = false;
};

} // namespace orvan::container
