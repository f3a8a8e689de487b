/*
 * Copies the state of open containers and of the inventory into plain structures that a view can
 * draw without touching the storage. Both methods read the shared container storage afresh on each
 * call and keep nothing themselves, so a caller has to ask again after a change. The inventory
 * method also reads the client options, which decide whether remaining times are shown on the
 * slots.
 */
#include "container/containerrenderprovider.h"

#include "config/clientoptions.h"
#include "instances/objectappearanceinstances.h"
#include "shared/text/textformatting.h"

namespace orvan::container {

// The default caption doubles as the answer for a container that is not open;
// getContainerInformation overwrites it when it finds one.
TContainerInformation::TContainerInformation()
    : m_Caption(qtTrId("container_not_found"))
{
}

TContainerRenderProvider::TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                                                   std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

// Never fails for an unknown id or a null storage, but returns the default information. Whether
// the container is new is known only to the caller and is passed through.
TContainerInformation TContainerRenderProvider::getContainerInformation(TContainerID containerId, bool isNew) const
{
    TContainerInformation information;
    const auto pContainer = m_pContainerStorage ? m_pContainerStorage->getContainer(containerId) : nullptr;
    if (!pContainer)
        return information;
    information.m_Caption = pContainer->getCaption();
    information.m_NumberOfPages = pContainer->getNumberOfPages();
    information.m_CurrentPage = pContainer->getCurrentPage();
    information.m_NumberOfSlots = pContainer->getNumberOfSlots();
    information.m_NumberOfFilledSlots = pContainer->getNumberOfFilledSlots();
    information.m_IndexOfFirstVisibleObject = pContainer->getIndexOfFirstVisibleObject();
    information.m_HasParent = pContainer->hasParent();
    information.m_IsDepotSearchAvailable = pContainer->isDepotSearchAvailable();
    information.m_IsUpdatable = pContainer->isUpdatable();
    information.m_IsNew = isNew;
    information.m_HasPossiblyMorePages = pContainer->hasPossiblyMorePages();
    information.m_HasViewFilterOptions = pContainer->hasViewFilters();
    information.m_pContainerObject = pContainer->getContainerObject();
    information.m_Objects = pContainer->getObjects();

    QList<tutorial::TTutorialMarkerID> markers;
    bool anyMarker = false;
    // Markers are stored by index in the whole container, while the list is by slot on the page:
    // with first index 20, slot 3 takes marker 23.
    const std::uint32_t first = information.m_IndexOfFirstVisibleObject;
    for (std::uint32_t position = 0; position < information.m_NumberOfSlots; ++position) {
        const tutorial::TTutorialMarkerID marker = pContainer->getTutorialMarker(first + position);
        anyMarker = anyMarker || marker != 0;
        markers.append(marker);
    }
    // The list is either empty or has one entry per slot, with 0 where there is no marker. A
    // reader must check for the empty list before indexing by slot.
    if (anyMarker)
        information.m_TutorialMarkerIds = std::move(markers);
    return information;
}

// Returns an entry for each slot from head to store inbox, empty ones included, even without a
// storage.
std::map<int, TContainerSlotData> TContainerRenderProvider::getInventorySlotInformation() const
{
    std::map<int, TContainerSlotData> inventorySlots;
    const auto pInventory = m_pContainerStorage ? m_pContainerStorage->getInventoryContainer() : nullptr;
    // Without client options both settings count as off.
    const bool showExpire = m_pClientOptions && m_pClientOptions->getBoolOption(config::showExpireInInventory);
    const bool whenUnused = m_pClientOptions && m_pClientOptions->getBoolOption(config::showExpireWhenUnused);
    for (int slot = InventorySlotHead; slot <= InventorySlotStoreInbox; ++slot) {
        TContainerSlotData data;
        data.m_SlotId = static_cast<std::uint32_t>(slot);
        data.m_pObject = pInventory ? pInventory->getObject(slot) : nullptr;
        data.m_Occupied = data.m_pObject != nullptr;
        data.m_AcceptsDrop = true;
        data.m_IsUpdatable = true;
        data.m_TutorialMarkerId = pInventory ? pInventory->getTutorialMarker(static_cast<std::uint32_t>(slot)) : 0;
        const auto* pObject = data.m_pObject.get();
        // The text is written in steps and the last match wins: remaining time or charges first,
        // then a stack count above 1, then a container's amount. An empty slot has a null object,
        // for which each dynamic_cast gives null, so its text stays unset.
        if (showExpire) {
            if (const auto* pWearout = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(pObject))
                data.m_Text = pWearout->countText(whenUnused);
            else if (const auto* pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(pObject))
                data.m_Text = pExpire->remainingTimeText(whenUnused);
        }
        if (const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(pObject)) {
            // A single object shows no 1 and keeps any text set before.
            if (pStack->count() > 1)
                data.m_Text = QString::number(pStack->count());
        }
        if (const auto* pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(pObject)) {
            if (pContainer->hasAmount())
                data.m_Text = orvan::shared::formatCountShort(pContainer->amount());
        }
        data.m_ManagedContainerTooltip = managedContainerTooltipOf(data.m_pObject);
        inventorySlots.emplace(slot, std::move(data));
    }
    return inventorySlots;
}

} // namespace orvan::container
