/*
 * Checks that a packet fits the 16-bit size field before the first byte is written, then emits
 * size, sequence number and payload in that order.
 */
#include "network/gameservernetworkpacketwriter.h"

#include "network/networklogging.h"
#include "shared/iodevice/iodevicewriter.h"

namespace orvan::network {

TGameserverNetworkPacketWriter::TGameserverNetworkPacketWriter(std::shared_ptr<orvan::shared::TIODeviceWriter> pWriter)
    : m_pWriter(std::move(pWriter))
{
}

TGameserverNetworkPacketWriter::~TGameserverNetworkPacketWriter() = default;

bool TGameserverNetworkPacketWriter::writePacket(const TGameserverNetworkPacket& packet)
{
    // The limit is 65531 bytes, which with the 4 added below gives exactly 65535.
    if (packet.m_Payload.size() > maximumPayloadLength) {
        qCWarning(lcGameserverNetworkPacketWriter)
            << "Packet payload of" << packet.m_Payload.size() << "bytes does not fit in a frame; not sent";
        return false;
    }
    // The size excludes its own two bytes: 10 payload bytes give 14, and 16 bytes are written.
    m_pWriter->writeUInt16(static_cast<quint16>(packet.m_Payload.size() + 4));
    m_pWriter->writeUInt32(packet.m_SequenceNumber);
    m_pWriter->writeBytes(packet.m_Payload);
    return true;
}

} // namespace orvan::network
