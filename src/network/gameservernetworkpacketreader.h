// Cuts complete packets out of one connection's received byte stream. The
// frame: u16 size (payload length + 4), u32 packet word (bits 0-29 sequence
// number, bit 31 compression kind 1, bit 30 compression kind 2), payload; all
// little-endian.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>
#include <stdexcept>

namespace orvan::shared {
class TIODeviceReader;
}

namespace orvan::network {

// A frame that cannot be valid; the connection's stream cannot be resynchronised.
class TMalformedPacketError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TGameserverNetworkPacketReader
{
public:
    static constexpr int headerSize = 6;
    static constexpr quint16 minimumSizeField = 4;

    struct THeader
    {
        bool m_HeaderRead = false;
        quint16 m_Size = 0;
        quint16 m_PayloadLength = 0;
        TPacketSequenceNumber m_SequenceNumber = 0;
        bool m_Bit31 = false;
        bool m_Bit30 = false;
    };

    explicit TGameserverNetworkPacketReader(std::shared_ptr<orvan::shared::TIODeviceReader> pReader);
    virtual ~TGameserverNetworkPacketReader();

    virtual bool hasHeader() const;
    // Reads the header once 6 bytes are there; otherwise does nothing. A size
    // field below 4 throws TMalformedPacketError.
    virtual void readHeader();
    virtual THeader header() const;
    virtual bool isPacketReady() const;
    // Throws std::runtime_error "Packet is not ready" before the packet is complete.
    virtual TGameserverNetworkPacket takePacket();

    static ECompressionKind compressionKindOf(bool bit31, bool bit30);

private:
    std::shared_ptr<orvan::shared::TIODeviceReader> m_pReader;
    THeader m_Header;
};

} // namespace orvan::network
