/*
 * Splits frame reading into two resumable steps, because TCP may deliver a frame in pieces. The
 * header is consumed from the stream as soon as it is complete and kept in m_Header; the payload
 * stays in the device until all of it has arrived. Callers loop over readHeader, isPacketReady and
 * takePacket, and stop when the packet is not ready.
 */
#include "network/gameservernetworkpacketreader.h"

#include "shared/iodevice/iodevicereader.h"

#include <QString>

namespace orvan::network {

TGameserverNetworkPacketReader::TGameserverNetworkPacketReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader)
    : m_pReader(std::move(pReader))
{
    Q_ASSERT(m_pReader);
}

TGameserverNetworkPacketReader::~TGameserverNetworkPacketReader() = default;

bool TGameserverNetworkPacketReader::hasHeader() const
{
    return m_Header.m_HeaderRead;
}

void TGameserverNetworkPacketReader::readHeader()
{
    if (!m_pReader->isAvailable(headerSize))
        return;
    const quint16 size = m_pReader->readUInt16();
    const quint32 word = m_pReader->readUInt32();
    // The size field counts the 4 bytes of the packet word, so a smaller value would make the
    // subtraction below wrap to a huge payload length.
    if (size < minimumSizeField)
        throw TMalformedPacketError(QStringLiteral("Malformed packet: size field %1 is smaller than %2")
                                        .arg(size)
                                        .arg(minimumSizeField)
                                        .toStdString());
    m_Header.m_HeaderRead = true;
    m_Header.m_Size = size;
    // Example: size 20 leaves 16 payload bytes. A word of 0x80000005 gives sequence number 5 with
    // bit 31 set and bit 30 clear.
    m_Header.m_PayloadLength = static_cast<quint16>(size - minimumSizeField);
    m_Header.m_SequenceNumber = word & sequenceNumberMask;
    m_Header.m_Bit31 = (word >> 31) != 0;
    m_Header.m_Bit30 = ((word >> 30) & 1) != 0;
}

TGameserverNetworkPacketReader::THeader TGameserverNetworkPacketReader::header() const
{
    return m_Header;
}

bool TGameserverNetworkPacketReader::isPacketReady() const
{
    // Only the payload is awaited, as the header bytes are already consumed.
    return m_Header.m_HeaderRead && m_pReader->isAvailable(m_Header.m_PayloadLength);
}

ECompressionKind TGameserverNetworkPacketReader::compressionKindOf(bool bit31, bool bit30)
{
    // Bit 30 wins when both bits are set.
    if (bit30)
        return CompressionSession;
    if (bit31)
        return CompressionPerPacket;
    return CompressionNone;
}

TGameserverNetworkPacket TGameserverNetworkPacketReader::takePacket()
{
    if (!isPacketReady())
        throw std::runtime_error("Packet is not ready");
    TGameserverNetworkPacket packet(PacketOriginServer, m_pReader->readBytes(m_Header.m_PayloadLength));
    packet.m_SequenceNumber = m_Header.m_SequenceNumber;
    packet.m_CompressionKind = compressionKindOf(m_Header.m_Bit31, m_Header.m_Bit30);
    // Clearing the header makes hasHeader false again, so the next bytes are read as a new frame.
    m_Header = THeader();
    return packet;
}

} // namespace orvan::network
