// Turns the container model of a session into the flat records the interface
// shows: one record per inventory slot for the inventory panel and one
// information record per container window. Draws nothing and keeps no state
// besides its two collaborators.
#pragma once

#include "container/containerslotqmlinformation.h"
#include "container/containerstorage.h"

#include <QList>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::container {

struct TContainerInformation
{
    TContainerInformation();

    QString m_Caption;
    std::uint32_t m_NumberOfPages = 0;
    std::uint32_t m_CurrentPage = 0;
    std::uint32_t m_NumberOfSlots = 0;
    std::uint32_t m_NumberOfFilledSlots = 0;
    std::uint32_t m_IndexOfFirstVisibleObject = 0;
    bool m_HasParent = false;
    bool m_IsDepotSearchAvailable = false;
    bool m_IsUpdatable = false;
    bool m_IsNew = false;
    bool m_HasPossiblyMorePages = false;
    bool m_HasViewFilterOptions = false;
    TObjectPointer m_pContainerObject;
    std::vector<TObjectPointer> m_Objects;
    // Empty unless one position of the page carries a marker.
    QList<tutorial::TTutorialMarkerID> m_TutorialMarkerIds;
};

class TContainerRenderProvider
{
public:
    TContainerRenderProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                             std::shared_ptr<config::TClientOptions> pClientOptions);
    virtual ~TContainerRenderProvider();

    // Slots 1 to 11.
    virtual std::map<int, TContainerSlotData> getInventorySlotInformation() const;
    // The defaults, captioned "container_not_found", for an id not open.
    virtual TContainerInformation getContainerInformation(TContainerID containerId, bool isNew) const;

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace orvan::container
