// Object positions of requests in the classic coordinate form that the game
// logic and the request wire layouts use: a real map field, or x = 0xFFFF and
// y/z naming an inventory slot, a container slot or a depot-search entry.
#pragma once

#include "coordinates/worldmapcoordinate.h"

#include <QtGlobal>

namespace orvan::protobuf::protocol {
class ObjectPosition;
class ObjectIdentifier;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

// x of every position that is not a map field.
constexpr qint32 nonMapPositionMarker = 0xFFFF;
// y of the depot-search positions and the first y of the container range.
constexpr qint32 depotSearchDepotY = 32;
constexpr qint32 depotSearchInboxY = 33;
constexpr qint32 firstContainerY = 64;
// z of a container position that names no slot.
constexpr qint32 parentContainerZ = 254;
constexpr qint32 wholeContainerZ = 255;

class TProtobufObjectPositionHelper
{
public:
    virtual ~TProtobufObjectPositionHelper();

    // Never fails: a position with no member set is (0, 0, 0).
    virtual orvan::worldmap::TWorldMapCoordinate
    toClassicCoordinate(const orvan::protobuf::protocol::ObjectPosition& position) const;
};

// The stack byte that goes with a position in a request.
quint8 stackIndexOf(const orvan::protobuf::protocol::ObjectPosition& position,
                    const orvan::protobuf::protocol::ObjectIdentifier& identifier);

// The reverse of toClassicCoordinate, for positions read back in the classic
// form; stackIndex is the stack position of a map field. (0, 0, 0) is a map
// field. A marked coordinate that names no known place throws
// std::invalid_argument, so no out-of-range inventory slot reaches the message.
void fromClassicCoordinate(const orvan::worldmap::TWorldMapCoordinate& coordinate, quint8 stackIndex,
                           orvan::protobuf::protocol::ObjectPosition& position);

} // namespace orvan::protocol
