/*
 * Turns typed values into the bytes of a request body. Each call appends its value, so the order
 * of the calls is the wire layout. Numbers, flags and texts go to the device writer, while
 * coordinates go through the protocol writer; both must feed the same stream for the fields to
 * stay in order. Object positions first become classic coordinates with the position helper's aid.
 */
#include "protocol/clienttranslator/requestbodywriter.h"

#include "protobuf/protocol/types_common.pb.h"
#include "protobuf/protocol/worldtypes.pb.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/protocolwriter.h"
#include "shared/iodevice/iodevicewriter.h"

#include <QByteArray>
#include <QString>

namespace orvan::protocol {

// Only references are kept, so all four objects must outlive this writer.
TRequestBodyWriter::TRequestBodyWriter(orvan::shared::TIODeviceWriter& writer, TProtocolWriter& coordinateWriter,
                                       const TProtobufObjectPositionHelper& positionHelper,
                                       const orvan::appearances::TSpecialAppearancesForProtocolParsing& categories)
    : m_Writer(writer)
    , m_CoordinateWriter(coordinateWriter)
    , m_PositionHelper(positionHelper)
    , m_Categories(categories)
{
}

void TRequestBodyWriter::u8(quint64 value)
{
    // The cast keeps the value modulo 256: 300 is written as 44, and -1 as 255.
    m_Writer.writeUInt8(static_cast<quint8>(value));
}

void TRequestBodyWriter::u16(quint64 value)
{
    m_Writer.writeUInt16(static_cast<quint16>(value));
}

void TRequestBodyWriter::u32(quint64 value)
{
    m_Writer.writeUInt32(static_cast<quint32>(value));
}

void TRequestBodyWriter::u64(quint64 value)
{
    m_Writer.writeUInt64(value);
}

void TRequestBodyWriter::boolean(bool value)
{
    m_Writer.writeBool(value);
}

void TRequestBodyWriter::text(const std::string& utf8)
{
    // The text becomes UTF-16 before it is counted, so an accented letter that takes two bytes in
    // UTF-8 can count as one.
    m_Writer.writeString16(QString::fromStdString(utf8));
}

void TRequestBodyWriter::bytes(const QByteArray& bytes)
{
    m_Writer.writeBytes(bytes);
}

void TRequestBodyWriter::coordinate(const orvan::protobuf::protocol::Coordinate& coordinate)
{
    m_CoordinateWriter.writeCoordinate(orvan::worldmap::TWorldMapCoordinate(
        static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()), static_cast<qint32>(coordinate.z())));
}

void TRequestBodyWriter::position(const orvan::protobuf::protocol::ObjectPosition& position)
{
    m_CoordinateWriter.writeCoordinate(m_PositionHelper.toClassicCoordinate(position));
}

void TRequestBodyWriter::objectReference(const orvan::protobuf::protocol::ObjectPosition& position,
                                         const orvan::protobuf::protocol::ObjectIdentifier& object)
{
    // The parameter hides the method of the same name, so the call needs this->.
    this->position(position);
    u16(object.type_id());
    u8(stackIndexOf(position, object));
}

void TRequestBodyWriter::identifier(const orvan::protobuf::protocol::ObjectIdentifier& object)
{
    u16(object.type_id());
    u8(object.detail());
}

void TRequestBodyWriter::upgradeable(const orvan::protobuf::protocol::AppearanceTypeUpgradeable& type)
{
    u16(type.type_id());
    if (type.has_tier())
        u8(type.tier());
}

void TRequestBodyWriter::tieredByCategory(quint32 typeId, quint32 tier)
{
    // The reader on the other side decides by the 16 bits it receives, so the
    // category is looked up by those bits too.
    const auto wireId = static_cast<orvan::appearances::TAppearanceTypeID>(typeId);
    // A type id of 0x10064 is written as 0x0064, and the category of 0x0064 decides about the tier
    // byte.
    u16(wireId);
    if (m_Categories.isUpgradeable(wireId))
        u8(tier);
}

} // namespace orvan::protocol
