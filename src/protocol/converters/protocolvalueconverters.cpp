/*
 * Checks protocol numbers before they are cast to the client's enumerations, since a cast alone
 * would accept any number. Contiguous enumerations use a range test, blessings a single-bit test,
 * and three others a two-way table built at start-up. The casts keep their meaning only while both
 * sides number their values alike, which the assertions in enummirrors.cpp enforce at build time.
 */
#include "protocol/converters/protocolvalueconverters.h"

#include "coordinates/worldmapcoordinate.h"
#include "network/gameservernetworkpacket.h"
#include "shared/names/twowaymap.h"

#include "protobuf/protocol/types_client_shared.pb.h"
#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/types_gameserver_shared.pb.h"
#include "protobuf/protocol/types_prey.pb.h"
#include "protobuf/protocol/types_social.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"

#include <stdexcept>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

namespace {

[[noreturn]] void throwUnhandled()
{
    throw std::runtime_error("unhandled enum value");
}

[[noreturn]] void throwInvalid()
{
    // Not interchangeable with throwUnhandled: std::invalid_argument is a std::logic_error, so a
    // handler for std::runtime_error does not catch it.
    throw std::invalid_argument("Invalid enum value");
}

// Both ends are inclusive. Protocol enumerations reach it through their implicit conversion to
// int.
bool isInRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// Built during static initialisation, before any message can arrive.
const auto connectionTypes = ::shared::TTwoWayMap<pp::EConnectionType, orvan::network::EConnectionType>{
    {pp::CONNECTION_TYPE_PROTECTED, orvan::network::EConnectionType::Primary},
    {pp::CONNECTION_TYPE_UNPROTECTED, orvan::network::EConnectionType::Secondary},
};
// The bounds of this table and the next go with the highest values asserted in enummirrors.cpp; a
// schema enumeration that grows needs both places changed.
const auto highscoresVocationFilters =
    ::shared::TTwoWayMap<pp::EVocationFilter, EClientHighscoresVocationFilter>::identity(-1, 4);
const auto characterInfoTypes = ::shared::TTwoWayMap<pp::ECharacterInfoType, EClientCharacterInfoType>::identity(0, 12);

} // namespace

EClientInventorySlot toClientInventorySlot(pp::EInventoryPosition value)
{
    if (!isInRange(value, 1, 13))
        throwUnhandled();
    return static_cast<EClientInventorySlot>(value);
}

EClientVocation toClientVocation(pp::EVocation value)
{
    if (!isInRange(value, 0, 4))
        throwUnhandled();
    return static_cast<EClientVocation>(value);
}

EClientBuddyStatus toClientBuddyStatus(pp::EBuddyStatus value)
{
    // Unlike its neighbours, this one puts the rejected number into the text, so 6 gives
    // "EBuddyStatus 6 couldn't be converted".
    if (!isInRange(value, 0, 5))
        throw std::runtime_error(QStringLiteral("EBuddyStatus %1 couldn't be converted").arg(value).toStdString());
    return static_cast<EClientBuddyStatus>(value);
}

quint32 checkEnumValue0To3(quint32 value)
{
    if (value > 3)
        throwInvalid();
    return value;
}

bool toClientFlag(quint32 value)
{
    if (value > 1)
        throwInvalid();
    return value == 1;
}

EClientBlessing toClientBlessing(pp::EBlessing value)
{
    // For a power of two, clearing the lowest set bit leaves zero: 8 & 7 is 0 and passes, while 6
    // & 5 is 4 and throws. Zero would pass that test as well, so the sign check has to reject it
    // first.
    const int bits = value;
    // Exactly one of the nine blessing bits.
    if (bits <= 0 || bits > 256 || (bits & (bits - 1)) != 0)
        throwInvalid();
    return static_cast<EClientBlessing>(bits);
}

qint32 fromProtobufBlessing(pp::EBlessing value)
{
    // Goes through the enumeration converter so that both forms accept exactly the same values.
    return static_cast<qint32>(toClientBlessing(value));
}

EClientWorldType toClientWorldType(pp::EPvpType value)
{
    if (!isInRange(value, 0, 4))
        throw std::invalid_argument("invalid protocol world type enum value");
    return static_cast<EClientWorldType>(value);
}

pp::EConnectionType toProtobufConnectionType(orvan::network::EConnectionType value)
{
    // The table is keyed by protocol value on the left, so the client's link is looked up on the
    // right: Primary gives CONNECTION_TYPE_PROTECTED, Secondary CONNECTION_TYPE_UNPROTECTED.
    return connectionTypes.toLeftOrThrow(value);
}

EClientHighscoresVocationFilter toClientHighscoresVocationFilter(pp::EVocationFilter value)
{
    return highscoresVocationFilters.toRightOrThrow(value);
}

pp::ECharacterInfoType toProtobufCyclopediaCharacterInfoType(EClientCharacterInfoType value)
{
    return characterInfoTypes.toLeftOrThrow(value);
}

EClientCharacterInfoType toClientCyclopediaCharacterInfoType(pp::ECharacterInfoType value)
{
    return characterInfoTypes.toRightOrThrow(value);
}

std::vector<QString> toQStringList(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    std::vector<QString> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const auto& text : texts)
        result.push_back(QString::fromStdString(text));
    return result;
}

void setWorldmapPosition(pp::WorldmapObjectPosition& position, const orvan::worldmap::TWorldMapCoordinate& coordinate)
{
    // The mutable accessor creates the coordinate when it is absent; other fields of the position
    // stay as they are.
    auto* pCoordinate = position.mutable_coordinate();
    pCoordinate->set_x(static_cast<quint32>(coordinate.getX()));
    pCoordinate->set_y(static_cast<quint32>(coordinate.getY()));
    pCoordinate->set_z(static_cast<quint32>(coordinate.getZ()));
}

bool isSameSerializedMessage(const google::protobuf::MessageLite& a, const google::protobuf::MessageLite& b)
{
    // Comparing sizes first spares building two strings when the lengths already differ.
    return a.ByteSizeLong() == b.ByteSizeLong() && a.SerializeAsString() == b.SerializeAsString();
}

} // namespace orvan::protocol
