// The payload layer between the packet frame and the binary messages: inner
// length, XTEA encryption and raw-deflate compression, applied in place.
// Inbound: decrypt (encrypted packets), strip the inner u16 length, inflate by
// compression kind. Outbound (encrypted packets only): prefix the inner
// length, then encrypt.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <memory>
#include <stdexcept>

namespace shared {
class TXteaHelper;
class TCompressionHelper;
} // namespace shared

namespace orvan::network {

// A payload that cannot be turned into messages (bad size for decryption,
// inner length past the bytes present, failed inflation). It ends the
// session's link: the payload is never handed on half-filled.
class TPacketPayloadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TGameserverNetworkPacketRawDataProcessor
{
public:
    TGameserverNetworkPacketRawDataProcessor(std::shared_ptr<::shared::TXteaHelper> pXteaHelper,
                                             std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper);
    virtual ~TGameserverNetworkPacketRawDataProcessor();

    virtual void processOutgoingPacket(TGameserverNetworkPacket& packet);
    // Throws TPacketPayloadError (logged) and leaves the packet unchanged.
    virtual void processIncomingPacket(TGameserverNetworkPacket& packet);

    virtual QByteArray prefixLength(const QByteArray& bytes);
    virtual QByteArray encrypt(const QByteArray& bytes);
    virtual QByteArray decrypt(const QByteArray& bytes);
    // Fewer than 2 bytes count as length 0; a length past the bytes present
    // throws TPacketPayloadError.
    virtual QByteArray stripLength(const QByteArray& bytes);
    virtual QByteArray inflate(const QByteArray& bytes, bool kindTwo);

private:
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> m_pCompressionHelper;
};

} // namespace orvan::network
