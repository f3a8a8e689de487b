/*
 * Writes a map coordinate as five bytes over a shared typed writer, in the order in which
 * TProtocolReader::readCoordinate takes them.
 */
#include "protocol/protocolwriter.h"

#include "shared/iodevice/iodevicewriter.h"

namespace orvan::protocol {

TProtocolWriter::TProtocolWriter(std::shared_ptr<orvan::shared::TIODeviceWriter> pWriter)
    : m_pWriter(std::move(pWriter))
{
}

TProtocolWriter::~TProtocolWriter() = default;

std::shared_ptr<orvan::shared::TIODeviceWriter> TProtocolWriter::getSharedMember() const
{
    return m_pWriter;
}

void TProtocolWriter::writeCoordinate(const orvan::worldmap::TWorldMapCoordinate& coordinate)
{
    // The cast drops the higher bits: an x of 65537 goes out as 1.
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.getX()));
    m_pWriter->writeUInt16(static_cast<quint16>(coordinate.getY()));
    m_pWriter->writeUInt8(static_cast<quint8>(coordinate.getZ()));
}

} // namespace orvan::protocol
