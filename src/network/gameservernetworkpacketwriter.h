// Frames one outgoing packet onto a connection: u16 size (payload length + 4),
// u32 sequence number, payload.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>

namespace orvan::shared {
class TIODeviceWriter;
}

namespace orvan::network {

class TGameserverNetworkPacketWriter
{
public:
    static constexpr int maximumPayloadLength = 0xFFFF - 4;

    explicit TGameserverNetworkPacketWriter(std::shared_ptr<orvan::shared::TIODeviceWriter> pWriter);
    virtual ~TGameserverNetworkPacketWriter();

    // Refuses (logs, writes nothing, returns false) a payload the 16-bit size
    // field cannot describe, rather than sending a frame the peer would
    // misread.
    virtual bool writePacket(const TGameserverNetworkPacket& packet);

private:
    std::shared_ptr<orvan::shared::TIODeviceWriter> m_pWriter;
};

} // namespace orvan::network
