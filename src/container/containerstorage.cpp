/*
 * Holds the open containers of a session by id, together with the inventory. A TContainer keeps
 * the objects of one visible page beside the total over all pages, and it signals nothing itself:
 * TContainerStorage looks it up, changes it and then emits containerUpdated. TInventoryContainer
 * sends its own signal. Object indices count over the whole container and are reduced to a
 * position on the page by toSlotIndex, on which the reading and changing methods rely.
 */
#include "container/containerstorage.h"

#include "instances/objectappearanceinstances.h"
#include "qmlservices/texthelperqmlservice.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::container {

namespace {

constexpr std::int32_t firstHeldSlot = InventorySlotHead;
constexpr std::int32_t lastHeldSlot = InventorySlotStoreInbox;
// Worn slots are a shorter range than held ones: isEquipped stops here, while countObjectsOfType
// goes on to lastHeldSlot.
constexpr std::int32_t lastWornSlot = InventorySlotHip;
constexpr std::uint32_t wholeContainerSlot = 255;
// A total that reaches this value is taken as a lower bound. The flag made from it is set in the
// constructor and does not follow later changes of the total.
constexpr std::uint32_t possiblyMorePagesTotal = 65535;

} // namespace

// Throws for a position outside the enum's range instead of casting it to a value without a name.
// A position accepted here must still pass isValidSlot before the inventory stores an object in
// it.
EInventorySlot inventorySlotFromProtocol(std::int32_t position)
{
    if (position < InventorySlotHead || position > InventorySlotBlessings)
        throw std::runtime_error("unhandled enum value");
    return static_cast<EInventorySlot>(position);
}

// ---- TContainer --------------------------------------------------------

TContainer::TContainer(TFields fields)
    : m_Fields(std::move(fields))
    , m_Caption(qmlcomponents::TTextHelperQmlService::capitalizeEachWordInString(m_Fields.m_Name))
    , m_IsBrowseField(m_Fields.m_Name.compare(QLatin1String("Browse Field"), Qt::CaseInsensitive) == 0)
    , m_HasPossiblyMorePages(m_Fields.m_TotalNumberOfObjects >= possiblyMorePagesTotal)
    , m_SelectedViewFilter(m_Fields.m_AppliedViewFilter)
{
}

TContainer::~TContainer() = default;

TContainerID TContainer::getContainerID() const
{
    return m_Fields.m_ContainerId;
}

TObjectPointer TContainer::getContainerObject() const
{
    return m_Fields.m_pContainerObject;
}

QString TContainer::getName() const
{
    return m_Fields.m_Name;
}

QString TContainer::getCaption() const
{
    return m_Caption;
}

bool TContainer::isBrowseField() const
{
    return m_IsBrowseField;
}

std::uint32_t TContainer::getNumberOfSlots() const
{
    return m_Fields.m_NumberOfSlots;
}

bool TContainer::hasParent() const
{
    return m_Fields.m_HasParent;
}

bool TContainer::isDepotSearchAvailable() const
{
    return m_Fields.m_IsDepotSearchAvailable;
}

bool TContainer::isUpdatable() const
{
    return m_Fields.m_IsUpdatable;
}

bool TContainer::isPaginated() const
{
    return m_Fields.m_IsPaginated;
}

bool TContainer::hasPossiblyMorePages() const
{
    return m_HasPossiblyMorePages;
}

std::uint32_t TContainer::getTotalNumberOfObjects() const
{
    return m_Fields.m_TotalNumberOfObjects;
}

std::uint32_t TContainer::getIndexOfFirstVisibleObject() const
{
    return m_Fields.m_IndexOfFirstVisibleObject;
}

// Returns a copy of the list with shared objects, so a caller can walk it while the page changes.
std::vector<TObjectPointer> TContainer::getObjects() const
{
    return m_Objects;
}

// Leaves the total alone and does not check the page size. It suits an object that moves up from
// the next page, which the total already includes.
void TContainer::appendObject(TObjectPointer pObject)
{
    m_Objects.push_back(std::move(pObject));
}

// The total stays the same, and a position past the filled slots is ignored. The index is taken to
// lie on the visible page: with 20 slots, index 23 replaces position 3.
void TContainer::replaceObject(std::uint32_t index, TObjectPointer pObject)
{
    const std::uint32_t position = toSlotIndex(index);
    if (position < m_Objects.size())
        m_Objects[position] = std::move(pObject);
}

void TContainer::removeObject(std::uint32_t index)
{
    // Held in 64 bits, so that adding the slot count to a first index near the 32-bit limit cannot
    // wrap.
    const std::uint64_t first = m_Fields.m_IndexOfFirstVisibleObject;
    const bool onPage = index >= first && index < first + m_Fields.m_NumberOfSlots;
    if (onPage) {
        const std::uint32_t position = toSlotIndex(index);
        if (position < m_Objects.size())
            m_Objects.erase(m_Objects.begin() + position);
    }
    // Runs for objects on other pages as well. With 20 slots and a page starting at 20, removing
    // index 23 erases position 3, while removing index 5 leaves the page as it is; both lower the
    // total by one.
    decrementTotalNumberOfObjects();
}

void TContainer::insertObject(std::uint32_t index, TObjectPointer pObject)
{
    // Clamped to the end of the filled part, so an insertion leaves no gap and the iterator stays
    // valid.
    const std::uint32_t position = std::min<std::uint32_t>(toSlotIndex(index), m_Objects.size());
    m_Objects.insert(m_Objects.begin() + position, std::move(pObject));
    // Whatever is pushed off the end leaves the page but not the total: on a full page of 20, an
    // insertion at 0 drops the former last object, and the total still rises by one.
    while (m_Objects.size() > m_Fields.m_NumberOfSlots)
        m_Objects.pop_back();
    incrementTotalNumberOfObjects();
}

TObjectPointer TContainer::getObject(std::uint32_t index) const
{
    const std::uint32_t position = toSlotIndex(index);
    return position < m_Objects.size() ? m_Objects[position] : TObjectPointer();
}

// The remainder equals the position on the page as long as pages start at multiples of the slot
// count: with 20 slots, index 47 is position 7. Zero slots would mean a division by zero, so the
// index is then returned unchanged.
std::uint32_t TContainer::toSlotIndex(std::uint32_t index) const
{
    return m_Fields.m_NumberOfSlots == 0 ? index : index % m_Fields.m_NumberOfSlots;
}

std::uint32_t TContainer::getIndexOfNextPage() const
{
    // The last page answers with its own start, so paging further stays in place. With 50 objects,
    // 20 slots and a page starting at 20, this is page 2 of 3 and the next one starts at 40.
    if (isLastPage())
        return m_Fields.m_IndexOfFirstVisibleObject;
    const std::uint64_t next =
        static_cast<std::uint64_t>(m_Fields.m_IndexOfFirstVisibleObject) + m_Fields.m_NumberOfSlots;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(next, UINT32_MAX));
}

std::uint32_t TContainer::getIndexOfPreviousPage() const
{
    if (isFirstPage())
        return 0;
    const std::uint32_t first = m_Fields.m_IndexOfFirstVisibleObject;
    // An unpaginated container is on page 0 and so does not count as being on its first page. For
    // it, this comparison keeps the unsigned subtraction from wrapping below zero.
    return first >= m_Fields.m_NumberOfSlots ? first - m_Fields.m_NumberOfSlots : 0;
}

std::uint32_t TContainer::getNumberOfPages() const
{
    if (!m_Fields.m_IsPaginated)
        return 0;
    const std::uint64_t slotCount = m_Fields.m_NumberOfSlots;
    if (slotCount == 0)
        return 1;
    // Rounds up: with 20 slots, 40 objects give 59 / 20 = 2 pages and 41 give 60 / 20 = 3. The
    // 64-bit slot count keeps the sum from overflowing, and an empty container still has one page.
    const std::uint64_t pages = (m_Fields.m_TotalNumberOfObjects + slotCount - 1) / slotCount;
    return static_cast<std::uint32_t>(std::max<std::uint64_t>(pages, 1));
}

// Pages count from 1, and 0 stands for no pagination, as in getNumberOfPages; isLastPage compares
// the two, so both must keep the same special cases.
std::uint32_t TContainer::getCurrentPage() const
{
    if (!m_Fields.m_IsPaginated)
        return 0;
    if (m_Fields.m_NumberOfSlots == 0)
        return 1;
    return m_Fields.m_IndexOfFirstVisibleObject / m_Fields.m_NumberOfSlots + 1;
}

// Without pagination both numbers are 0, so the container counts as being on its last page and
// getIndexOfNextPage stays where it is.
bool TContainer::isLastPage() const
{
    return getCurrentPage() == getNumberOfPages();
}

bool TContainer::isFirstPage() const
{
    return getCurrentPage() == 1;
}

// Counts the visible page only, unlike getTotalNumberOfObjects.
std::uint32_t TContainer::getNumberOfFilledSlots() const
{
    return static_cast<std::uint32_t>(m_Objects.size());
}

// Stops at the largest value, as its counterpart stops at 0, because a wrapped total would upset
// the page count.
void TContainer::incrementTotalNumberOfObjects()
{
    if (m_Fields.m_TotalNumberOfObjects < UINT32_MAX)
        ++m_Fields.m_TotalNumberOfObjects;
}

void TContainer::decrementTotalNumberOfObjects()
{
    if (m_Fields.m_TotalNumberOfObjects > 0)
        --m_Fields.m_TotalNumberOfObjects;
}

bool TContainer::hasViewFilters() const
{
    return hasViewFilterOptions();
}

bool TContainer::hasViewFilterOptions() const
{
    return m_Fields.m_pViewFilterOptions && !m_Fields.m_pViewFilterOptions->empty();
}

std::shared_ptr<TViewFilterOptions> TContainer::getViewFilterOptions() const
{
    return m_Fields.m_pViewFilterOptions;
}

void TContainer::setSelectedViewFilter(std::uint32_t filter)
{
    m_SelectedViewFilter = filter;
}

std::uint32_t TContainer::getSelectedViewFilter() const
{
    return m_SelectedViewFilter;
}

// The applied filter is the one the container was built with, and the selection starts equal to
// it. Choosing that filter again makes this false once more.
bool TContainer::isViewFilterChanged() const
{
    return m_SelectedViewFilter != m_Fields.m_AppliedViewFilter;
}

// The marker is stored under the index as given, without toSlotIndex, so it has to be read back
// with the same index. A second marker for an index replaces the first.
void TContainer::setTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t index)
{
    m_TutorialMarkers[index] = markerId;
}

tutorial::TTutorialMarkerID TContainer::getTutorialMarker(std::uint32_t index) const
{
    const auto it = m_TutorialMarkers.find(index);
    return it == m_TutorialMarkers.end() ? 0 : it->second;
}

void TContainer::removeAllTutorialMarkers()
{
    m_TutorialMarkers.clear();
}

// ---- TInventoryContainer -----------------------------------------------

TInventoryContainer::TInventoryContainer() = default;

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObject(std::int32_t slot, TObjectPointer pObject)
{
    if (!isValidSlot(slot))
        return;
    // The lookup creates an empty entry for a slot not used before. Setting null there finds null
    // already held and ends without a signal; setting null over an object clears the slot and
    // signals.
    TObjectPointer& held = m_Objects[slot];
    if (held == pObject)
        return;
    held = std::move(pObject);
    emit inventoryChanged();
}

TObjectPointer TInventoryContainer::getObject(std::int32_t slot) const
{
    const auto it = m_Objects.find(slot);
    return it == m_Objects.end() ? TObjectPointer() : it->second;
}

bool TInventoryContainer::isValidSlot(std::int32_t slot) const
{
    return slot >= firstHeldSlot && slot <= lastHeldSlot;
}

std::uint8_t TInventoryContainer::countObjectsOfType(std::uint16_t typeId) const
{
    std::uint32_t sum = 0;
    for (std::int32_t slot = firstHeldSlot; slot <= lastHeldSlot; ++slot) {
        const TObjectPointer pObject = getObject(slot);
        if (!pObject || pObject->typeId() != typeId)
            continue;
        const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject.get());
        // A stack adds its count only when its type is cumulative as well; any other match adds 1.
        sum += pObject->appearanceType().isCumulative() && pStack ? pStack->count() : 1;
    }
    // Capped before narrowing: three stacks of 100 give 255, where the bare cast would give 44.
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(sum, 255));
}

bool TInventoryContainer::isEquipped(const TEquipKey& key) const
{
    for (std::int32_t slot = firstHeldSlot; slot <= lastWornSlot; ++slot) {
        const TObjectPointer pObject = getObject(slot);
        if (!pObject || pObject->typeId() != key.m_TypeId)
            continue;
        // For a type without upgrade classification the tier in the key plays no part.
        if (!pObject->appearanceType().upgradeClassification())
            return true;
        const auto* pUpgradeable =
            dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(pObject.get());
        const std::uint8_t tier = pUpgradeable ? pUpgradeable->tier() : 0;
        // For a classified type the key must name a tier. An instance that carries none is treated
        // as tier 0, so a key with tier 0 matches it.
        return key.m_HasTier && key.m_Tier == tier;
    }
    return false;
}

void TInventoryContainer::setTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t slot)
{
    m_TutorialMarkers[slot] = markerId;
    emit inventoryChanged();
}

tutorial::TTutorialMarkerID TInventoryContainer::getTutorialMarker(std::uint32_t slot) const
{
    const auto it = m_TutorialMarkers.find(slot);
    return it == m_TutorialMarkers.end() ? 0 : it->second;
}

void TInventoryContainer::removeAllTutorialMarkers()
{
    m_TutorialMarkers.clear();
    emit inventoryChanged();
}

// ---- TContainerStorage -------------------------------------------------

TContainerStorage::TContainerStorage()
    : m_pInventoryContainer(std::make_shared<TInventoryContainer>())
{
    // Registers the id type with Qt, so that signals carrying it can also be delivered through
    // queued connections.
    qRegisterMetaType<TContainerID>("orvan::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

// This is the live map, not a copy. Adding or removing containers during a walk can invalidate the
// iterator, so a caller that may cause this should copy it, as removeAllTutorialMarkers does.
const std::map<TContainerID, std::shared_ptr<TContainer>>& TContainerStorage::getContainers() const
{
    return m_Containers;
}

std::shared_ptr<TInventoryContainer> TContainerStorage::getInventoryContainer() const
{
    return m_pInventoryContainer;
}

void TContainerStorage::addContainer(std::shared_ptr<TContainer> pContainer)
{
    if (!pContainer)
        return;
    // Read before the pointer is moved into the map, after which pContainer is empty. A container
    // already stored under the id is replaced without containerRemoved; the true flag sets this
    // signal apart from mere changes.
    const TContainerID containerId = pContainer->getContainerID();
    m_Containers[containerId] = std::move(pContainer);
    emit containerUpdated(containerId, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID containerId) const
{
    const auto it = m_Containers.find(containerId);
    return it == m_Containers.end() ? nullptr : it->second;
}

void TContainerStorage::removeContainer(TContainerID containerId)
{
    // Emitted after the erase and only if something was erased, so listeners find the container
    // gone and an unknown id stays silent.
    if (m_Containers.erase(containerId) != 0)
        emit containerRemoved(containerId);
}

void TContainerStorage::removeAllContainers()
{
    // Starts again from the front each time, because a listener to containerRemoved may itself
    // alter the map and no iterator could be kept across the signal.
    while (!m_Containers.empty())
        removeContainer(m_Containers.begin()->first);
}

void TContainerStorage::changeObjectInContainer(TContainerID containerId, std::uint32_t index, TObjectPointer pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    pContainer->replaceObject(index, std::move(pObject));
    emit containerUpdated(containerId, false);
}

void TContainerStorage::deleteObjectFromContainer(TContainerID containerId, std::uint32_t index,
                                                  TObjectPointer pObjectThatMovesUp)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    // Removal comes before the append, so a full page of 20 goes to 19 and back to 20. The total
    // falls by one, since the object moving up was counted before.
    pContainer->removeObject(index);
    if (pObjectThatMovesUp)
        pContainer->appendObject(std::move(pObjectThatMovesUp));
    emit containerUpdated(containerId, false);
}

void TContainerStorage::createObjectInContainer(TContainerID containerId, std::uint32_t index, TObjectPointer pObject)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    // Without an object the visible page stays as it is and only the total grows, which can still
    // change the number of pages shown.
    if (pObject)
        pContainer->insertObject(index, std::move(pObject));
    else
        pContainer->incrementTotalNumberOfObjects();
    emit containerUpdated(containerId, false);
}

std::uint32_t TContainerStorage::getIndexOfNextPage(TContainerID containerId) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->getIndexOfNextPage() : 0;
}

std::uint32_t TContainerStorage::getIndexOfPreviousPage(TContainerID containerId) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->getIndexOfPreviousPage() : 0;
}

std::uint32_t TContainerStorage::toSlotIndex(TContainerID containerId, std::uint32_t index) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->toSlotIndex(index) : 0;
}

// Gives the lowest id not in use: with 0, 1 and 3 open it is 2. When all lower ids are taken it
// returns highestContainerId without checking it, and adding a container under that id replaces
// the one there.
TContainerID TContainerStorage::getFreeContainerID() const
{
    for (TContainerID containerId = 0; containerId < highestContainerId; ++containerId) {
        if (m_Containers.count(containerId) == 0)
            return containerId;
    }
    return highestContainerId;
}

std::uint32_t TContainerStorage::getSelectedViewFilter(TContainerID containerId) const
{
    const auto pContainer = getContainer(containerId);
    return pContainer ? pContainer->getSelectedViewFilter() : 0;
}

// Stores the choice without a signal; an unknown id is ignored.
void TContainerStorage::setSelectedViewFilter(TContainerID containerId, std::uint32_t filter)
{
    if (const auto pContainer = getContainer(containerId))
        pContainer->setSelectedViewFilter(filter);
}

void TContainerStorage::setInventoryTutorialMarker(tutorial::TTutorialMarkerID markerId, std::uint32_t slot)
{
    m_pInventoryContainer->setTutorialMarker(markerId, slot);
}

void TContainerStorage::setContainerTutorialMarker(tutorial::TTutorialMarkerID markerId, TContainerID containerId,
                                                   std::uint32_t slot)
{
    const auto pContainer = getContainer(containerId);
    if (!pContainer)
        return;
    // The value for the whole container is turned into position 0, so its marker is found under
    // the first index.
    pContainer->setTutorialMarker(markerId, slot == wholeContainerSlot ? 0 : slot);
    emit containerUpdated(containerId, false);
}

void TContainerStorage::removeAllTutorialMarkers()
{
    m_pInventoryContainer->removeAllTutorialMarkers();
    // A listener may close containers while it is told: walk a copy.
    const auto containers = m_Containers;
    // The copy shares ownership, so a container closed by a listener stays alive until its turn.
    // Its id is then still announced, and getContainer returns null for it.
    for (const auto& [containerId, pContainer] : containers) {
        pContainer->removeAllTutorialMarkers();
        emit containerUpdated(containerId, false);
    }
}

bool TContainerStorage::isSupplyStashAvailable() const
{
    return m_SupplyStashAvailable;
}

void TContainerStorage::setSupplyStashAvailable(bool available)
{
    m_SupplyStashAvailable = available;
}

bool TContainerStorage::isMarketAvailable() const
{
    return m_MarketAvailable;
}

void TContainerStorage::setMarketAvailable(bool available)
{
    m_MarketAvailable = available;
}

} // namespace orvan::container
