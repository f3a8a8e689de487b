// The wire forms that every client request body is built from: numbers cut to
// their slot width, booleans, counted Latin-1 texts, coordinates, object
// positions and references, identifiers and upgradeable types.
#pragma once

#include "appearancecategories/specialappearancesforprotocolparsing.h"

#include <QtGlobal>

#include <string>

class QByteArray;

namespace orvan::shared {
class TIODeviceWriter;
}

namespace orvan::protobuf::protocol {
class AppearanceTypeUpgradeable;
class Coordinate;
class ObjectIdentifier;
class ObjectPosition;
} // namespace orvan::protobuf::protocol

namespace orvan::protocol {

class TProtocolWriter;
class TProtobufObjectPositionHelper;

class TRequestBodyWriter
{
public:
    TRequestBodyWriter(orvan::shared::TIODeviceWriter& writer, TProtocolWriter& coordinateWriter,
                       const TProtobufObjectPositionHelper& positionHelper,
                       const orvan::appearances::TSpecialAppearancesForProtocolParsing& categories);

    // A value wider than its slot keeps its low bits; negative values keep
    // their two's-complement bits.
    void u8(quint64 value);
    void u16(quint64 value);
    void u32(quint64 value);
    void u64(quint64 value);
    void boolean(bool value);
    // UTF-8 in, 16-bit count and one Latin-1 byte per UTF-16 code unit out;
    // "?" stands for a code unit that Latin-1 cannot hold.
    void text(const std::string& utf8);
    void bytes(const QByteArray& bytes);

    void coordinate(const orvan::protobuf::protocol::Coordinate& coordinate);
    // The classic coordinate of a position: a map field, or 0xFFFF and the
    // inventory slot, container slot or depot-search entry.
    void position(const orvan::protobuf::protocol::ObjectPosition& position);
    // Position, type id and stack byte: 8 bytes.
    void objectReference(const orvan::protobuf::protocol::ObjectPosition& position,
                         const orvan::protobuf::protocol::ObjectIdentifier& object);
    // Type id and detail byte: 3 bytes.
    void identifier(const orvan::protobuf::protocol::ObjectIdentifier& object);
    // Type id, then the tier byte only when the message carries one.
    void upgradeable(const orvan::protobuf::protocol::AppearanceTypeUpgradeable& type);
    // Type id, then the tier byte only when the type is upgradeable, whatever
    // the message holds.
    void tieredByCategory(quint32 typeId, quint32 tier);

private:
    orvan::shared::TIODeviceWriter& m_Writer;
    TProtocolWriter& m_CoordinateWriter;
    const TProtobufObjectPositionHelper& m_PositionHelper;
    const orvan::appearances::TSpecialAppearancesForProtocolParsing& m_Categories;
};

} // namespace orvan::protocol
