/*
 * Builds composite protocol values from primitive reads on one shared typed reader, so the order
 * of the calls is the order on the wire.
 */
#include "protocol/protocolreader.h"

#include "shared/color/eightbitcolor.h"
#include "shared/iodevice/iodevicereader.h"

namespace orvan::protocol {

TProtocolReader::TProtocolReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
}

TProtocolReader::~TProtocolReader() = default;

std::shared_ptr<orvan::shared::TIODeviceReader> TProtocolReader::getSharedMember() const
{
    return m_pReader;
}

orvan::worldmap::TWorldMapCoordinate TProtocolReader::readCoordinate(quint16 x)
{
    // With x at 0xFFFF the call consumes five bytes, with any other x just the three of y and
    // floor.
    if (x == 0xFFFF)
        x = m_pReader->readUInt16();
    const quint16 y = m_pReader->readUInt16();
    const quint8 z = m_pReader->readUInt8();
    return orvan::worldmap::TWorldMapCoordinate(x, y, z);
}

QColor TProtocolReader::readColour()
{
    return orvan::shared::createColorFromEightBitRGB(m_pReader->readUInt8());
}

double TProtocolReader::readDouble()
{
    return m_pReader->readDouble();
}

} // namespace orvan::protocol
