/*
 * Converts object positions to the classic x, y, z form and back. An x equal to the marker means
 * that the place is not on the map, and y then tells the kind: zero for unknown, low values for
 * inventory slots, one value for each depot search, and values from the container base upward for
 * containers. The stack byte travels beside the coordinate: stackIndexOf derives it from a
 * position, and fromClassicCoordinate takes it as an argument.
 */
#include "protocol/converters/objectpositionhelper.h"

#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <sstream>
#include <stdexcept>

namespace orvan::protocol {

using orvan::protobuf::protocol::ContainerObjectPosition;
using orvan::protobuf::protocol::ObjectPosition;
using orvan::worldmap::TWorldMapCoordinate;

namespace {

// Packs the slot choice into one number: a marker for the parent or the whole container, otherwise
// the slot index itself. A marker field that is set to false gives 0, the same as slot index 0 or
// no slot.
qint32 containerZ(const ContainerObjectPosition& container)
{
    switch (container.slot_case()) {
    case ContainerObjectPosition::kParentContainer:
        return container.parent_container() ? parentContainerZ : 0;
    case ContainerObjectPosition::kWholeContainer:
        return container.whole_container() ? wholeContainerZ : 0;
    case ContainerObjectPosition::kSlotIndex:
        return static_cast<qint32>(container.slot_index());
    case ContainerObjectPosition::SLOT_NOT_SET:
        break;
    }
    return 0;
}

[[noreturn]] void throwUnknownPlace(const TWorldMapCoordinate& coordinate)
{
    std::ostringstream message;
    message << "classic coordinate " << coordinate << " names no object position";
    throw std::invalid_argument(message.str());
}

} // namespace

TProtobufObjectPositionHelper::~TProtobufObjectPositionHelper() = default;

TWorldMapCoordinate TProtobufObjectPositionHelper::toClassicCoordinate(const ObjectPosition& position) const
{
    // The protocol fields are unsigned 32-bit; the classic form keeps them as
    // they are and the writer cuts them to their wire width.
    const auto component = [](quint32 value) { return static_cast<qint32>(value); };
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap: {
        const auto& coordinate = position.worldmap().coordinate();
        return TWorldMapCoordinate(component(coordinate.x()), component(coordinate.y()), component(coordinate.z()));
    }
    case ObjectPosition::kInventory:
        return TWorldMapCoordinate(nonMapPositionMarker, position.inventory().inventory_position(), 0);
    case ObjectPosition::kContainer:
        // The container id is added to the base and fromClassicCoordinate subtracts it again, so
        // id 3 travels as the base plus 3.
        return TWorldMapCoordinate(nonMapPositionMarker,
                                   firstContainerY + component(position.container().container_id()),
                                   containerZ(position.container()));
    case ObjectPosition::kDepotSearchDepot:
        return TWorldMapCoordinate(nonMapPositionMarker, depotSearchDepotY,
                                   component(position.depot_search_depot().index()));
    case ObjectPosition::kDepotSearchInbox:
        return TWorldMapCoordinate(nonMapPositionMarker, depotSearchInboxY,
                                   component(position.depot_search_inbox().index()));
    case ObjectPosition::kUnknownLocation:
        // A flag that is present but false gives the default coordinate, just as an unset position
        // does.
        return position.unknown_location() ? TWorldMapCoordinate(nonMapPositionMarker, 0, 0) : TWorldMapCoordinate();
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return TWorldMapCoordinate();
}

quint8 stackIndexOf(const ObjectPosition& position, const orvan::protobuf::protocol::ObjectIdentifier& identifier)
{
    // An inventory slot appears both in y and in this byte. Values are cut to 8 bits, so container
    // slot 300 gives 44, and a container position without a slot index gives 0.
    switch (position.position_case()) {
    case ObjectPosition::kWorldmap:
        return static_cast<quint8>(position.worldmap().stack_position());
    case ObjectPosition::kInventory:
        return static_cast<quint8>(position.inventory().inventory_position());
    case ObjectPosition::kContainer:
        return position.container().has_slot_index() ? static_cast<quint8>(position.container().slot_index()) : 0;
    case ObjectPosition::kUnknownLocation:
        // The detail takes the place of a stack position only if the flag is true and the object
        // carries a detail.
        return position.unknown_location() && identifier.has_detail() ? static_cast<quint8>(identifier.detail()) : 0;
    case ObjectPosition::kDepotSearchDepot:
    case ObjectPosition::kDepotSearchInbox:
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return 0;
}

void fromClassicCoordinate(const TWorldMapCoordinate& coordinate, quint8 stackIndex, ObjectPosition& position)
{
    const qint32 x = coordinate.getX();
    const qint32 y = coordinate.getY();
    const qint32 z = coordinate.getZ();
    // This check runs before Clear, so a coordinate out of range leaves the caller's position
    // untouched. The limits are those of 16 bits for x and y and 8 bits for z.
    if (x < 0 || y < 0 || z < 0 || x > 0xFFFF || y > 0xFFFF || z > 0xFF)
        throwUnknownPlace(coordinate);

    position.Clear();
    if (x != nonMapPositionMarker) {
        auto* pWorldmap = position.mutable_worldmap();
        auto* pCoordinate = pWorldmap->mutable_coordinate();
        pCoordinate->set_x(static_cast<quint32>(x));
        pCoordinate->set_y(static_cast<quint32>(y));
        pCoordinate->set_z(static_cast<quint32>(z));
        // Map fields alone keep the stack index; the branches below drop it.
        pWorldmap->set_stack_position(stackIndex);
        return;
    }
    // Zero also lies below the depot-search value, so it has to be tested before the inventory
    // range.
    if (y == 0) {
        position.set_unknown_location(true);
    } else if (y < depotSearchDepotY) {
        // Not each number in this range is an inventory position, hence the test before the cast.
        // The position has already been cleared, so a throw from here on leaves the caller with an
        // empty one.
        if (!orvan::protobuf::protocol::EInventoryPosition_IsValid(y))
            throwUnknownPlace(coordinate);
        position.mutable_inventory()->set_inventory_position(
            static_cast<orvan::protobuf::protocol::EInventoryPosition>(y));
    } else if (y == depotSearchDepotY) {
        position.mutable_depot_search_depot()->set_index(static_cast<quint32>(z));
    } else if (y == depotSearchInboxY) {
        position.mutable_depot_search_inbox()->set_index(static_cast<quint32>(z));
    } else if (y >= firstContainerY) {
        auto* pContainer = position.mutable_container();
        pContainer->set_container_id(static_cast<quint32>(y - firstContainerY));
        // Markers and slot indexes share z, so the markers are tested first and a z equal to one
        // of them is never read as a slot.
        if (z == parentContainerZ)
            pContainer->set_parent_container(true);
        else if (z == wholeContainerZ)
            pContainer->set_whole_container(true);
        else
            pContainer->set_slot_index(static_cast<quint32>(z));
    } else {
        // Reached for a y beyond the inventory range that is neither a depot search nor a
        // container.
        throwUnknownPlace(coordinate);
    }
}

} // namespace orvan::protocol
