// Converters between protocol enumerations and the client's own, value by
// value: the one place where a value outside the known set, from the server
// or from the client, becomes an exception (the type and text of each are
// part of the contract) instead of passing on. Next to them, small helpers for
// protocol data.
#pragma once

#include "protocol/converters/clientenumerations.h"

#include <QString>

#include <google/protobuf/message_lite.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <string>
#include <vector>

namespace orvan::network {
enum class EConnectionType : quint32;
}

namespace orvan::worldmap {
class TWorldMapCoordinate;
}

namespace orvan::protobuf::protocol {
enum EInventoryPosition : int;
enum EVocation : int;
enum EBuddyStatus : int;
enum EBlessing : int;
enum EPvpType : int;
enum EConnectionType : int;
enum EVocationFilter : int;
enum ECharacterInfoType : int;
class WorldmapObjectPosition;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

// 1 to 13; else std::runtime_error "unhandled enum value".
EClientInventorySlot toClientInventorySlot(orvan::protobuf::protocol::EInventoryPosition value);
// 0 to 4; else std::runtime_error "unhandled enum value".
EClientVocation toClientVocation(orvan::protobuf::protocol::EVocation value);
// 0 to 5; else std::runtime_error "EBuddyStatus <value> couldn't be converted".
EClientBuddyStatus toClientBuddyStatus(orvan::protobuf::protocol::EBuddyStatus value);
// 0 to 3 unchanged; else std::invalid_argument "Invalid enum value".
quint32 checkEnumValue0To3(quint32 value);
// 0 false, 1 true; else std::invalid_argument "Invalid enum value".
bool toClientFlag(quint32 value);
// One bit of 1 to 256; else (0 and combinations included) std::invalid_argument "Invalid enum value".
EClientBlessing toClientBlessing(orvan::protobuf::protocol::EBlessing value);
// The same check for holders of plain blessing numbers (sets, dialog rows):
// 1, 2, 4 ... 256 unchanged; else std::invalid_argument "Invalid enum value".
qint32 fromProtobufBlessing(orvan::protobuf::protocol::EBlessing value);
// 0 to 4; else std::invalid_argument "invalid protocol world type enum value".
EClientWorldType toClientWorldType(orvan::protobuf::protocol::EPvpType value);

// Table converters: std::runtime_error "unhandled enum value" outside the table.
orvan::protobuf::protocol::EConnectionType toProtobufConnectionType(orvan::network::EConnectionType value);
EClientHighscoresVocationFilter toClientHighscoresVocationFilter(orvan::protobuf::protocol::EVocationFilter value);
orvan::protobuf::protocol::ECharacterInfoType toProtobufCyclopediaCharacterInfoType(EClientCharacterInfoType value);
EClientCharacterInfoType toClientCyclopediaCharacterInfoType(orvan::protobuf::protocol::ECharacterInfoType value);

// Each UTF-8 text as a QString, in order.
std::vector<QString> toQStringList(const google::protobuf::RepeatedPtrField<std::string>& texts);
void setWorldmapPosition(orvan::protobuf::protocol::WorldmapObjectPosition& position,
                         const orvan::worldmap::TWorldMapCoordinate& coordinate);
// True when both serialise to the same bytes.
bool isSameSerializedMessage(const google::protobuf::MessageLite& a, const google::protobuf::MessageLite& b);

} // namespace orvan::protocol
