/*
 * Copies what a game-action context holds into protobuf messages that the caller owns: one method
 * writes where an object is, the other writes which object it is. Both first ask the context for
 * its type and then downcast with static_cast, so a context must report a type that matches its
 * class. The helper has no state of its own, and a context it has no branch for leaves the message
 * untouched.
 */
#include "input/gameactioncontexthelper.h"

#include "input/gameactioncontext.h"
#include "protobuf/protocol/types_common.pb.h"

#include <stdexcept>

namespace orvan::protocol {

namespace proto = orvan::protobuf::protocol;
using input::EGameActionContextType;

namespace {

// The casts wrap instead of clamping: a coordinate of -1 would go out as 4294967295.
void fillCoordinate(const worldmap::TWorldMapCoordinate& coordinate, proto::Coordinate& target)
{
    target.set_x(static_cast<quint32>(coordinate.getX()));
    target.set_y(static_cast<quint32>(coordinate.getY()));
    target.set_z(static_cast<quint32>(coordinate.getZ()));
}

} // namespace

TGameActionContextHelper::~TGameActionContextHelper() = default;

void TGameActionContextHelper::fillObjectPosition(const input::IGameActionContext& context,
                                                  proto::ObjectPosition& position) const
{
    // contextType() is compared as a number, so one without a case here lands in default and
    // writes nothing.
    switch (static_cast<EGameActionContextType>(context.contextType())) {
    case EGameActionContextType::ContainerWithSlot: {
        const auto& container = static_cast<const input::TLocationContainerWithSlotGameActionContext&>(context);
        auto* pContainer = position.mutable_container();
        pContainer->set_container_id(container.containerId());
        // The two reserved slot values are tested before the plain index, otherwise 255 or 254
        // would go out as an ordinary slot. Slot 3 matches neither and becomes slot_index 3.
        if (container.slot() == input::TLocationContainerWithSlotGameActionContext::wholeContainerSlot)
            pContainer->set_whole_container(true);
        else if (container.slot() == input::TLocationContainerWithSlotGameActionContext::parentContainerSlot)
            pContainer->set_parent_container(true);
        else
            pContainer->set_slot_index(static_cast<quint32>(container.slot()));
        return;
    }
    case EGameActionContextType::Inventory: {
        const qint32 slot = static_cast<const input::TLocationInventoryGameActionContext&>(context).inventorySlot();
        // Checked before mutable_inventory() is called, so a throw leaves no half-filled inventory
        // entry in the position.
        if (!proto::EInventoryPosition_IsValid(slot))
            throw std::logic_error("unhandled enum value");
        position.mutable_inventory()->set_inventory_position(static_cast<proto::EInventoryPosition>(slot));
        return;
    }
    case EGameActionContextType::WorldMapCoordinateWithStackPosition: {
        const auto& field = static_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext&>(context);
        auto* pWorldmap = position.mutable_worldmap();
        fillCoordinate(field.coordinate(), *pWorldmap->mutable_coordinate());
        pWorldmap->set_stack_position(field.stackPosition());
        return;
    }
    // Fills the same worldmap message as the case above but leaves its stack position unset,
    // because this context class is read for a coordinate alone.
    case EGameActionContextType::WorldMapCoordinate:
        fillCoordinate(static_cast<const input::TLocationWorldMapCoordinateContext&>(context).coordinate(),
                       *position.mutable_worldmap()->mutable_coordinate());
        return;
    case EGameActionContextType::Unknown:
        position.set_unknown_location(true);
        return;
    // This case and the inbox case below read the same context class; the reported type alone
    // decides which field receives the index.
    case EGameActionContextType::DepotSearchDepotItem:
        position.mutable_depot_search_depot()->set_index(
            static_cast<quint32>(static_cast<const input::TLocationDepotSearchGameActionContext&>(context).index()));
        return;
    case EGameActionContextType::DepotSearchInboxItem:
        position.mutable_depot_search_inbox()->set_index(
            static_cast<quint32>(static_cast<const input::TLocationDepotSearchGameActionContext&>(context).index()));
        return;
    default:
        return;
    }
}

void TGameActionContextHelper::fillObjectIdentifier(const input::IGameActionContext& context,
                                                    proto::ObjectIdentifier& identifier) const
{
    // Must come before the cast below, which has no runtime check of its own.
    if (!context.hasContextType(EGameActionContextType::AppearanceType))
        return;
    const auto& appearance = static_cast<const input::TObjectApperanceTypeGameActionContext&>(context);
    identifier.set_type_id(appearance.appearanceTypeID());
    // The kind selects a second downcast, since extraData() is read through the liquid or
    // upgradeable class. Both values share the detail field; other kinds send the type id without
    // a detail.
    switch (appearance.kind()) {
    case input::TObjectApperanceTypeGameActionContext::Liquid:
        identifier.set_detail(
            static_cast<const input::TLiquidObjectApperanceTypeGameActionContext&>(context).extraData());
        break;
    case input::TObjectApperanceTypeGameActionContext::Upgradeable:
        identifier.set_detail(
            static_cast<const input::TUpgradeableObjectApperanceTypeGameActionContext&>(context).extraData());
        break;
    default:
        break;
    }
}

} // namespace orvan::protocol
