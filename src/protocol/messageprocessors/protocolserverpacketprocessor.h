// Feeds one ordered, decrypted packet into the message stream and has the
// server message processor translate and deliver message after message until
// the payload is used up.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <QString>

#include <memory>

namespace orvan::network {
class TUnencryptedRawMessageStream;
}

namespace orvan::protocol {

class TProtocolServerMessageProcessor;

class TProtocolServerPacketProcessor
{
public:
    TProtocolServerPacketProcessor(std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> pMessageStream,
                                   std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor);

    // True when the packet was used up, or ignored because processing has
    // stopped. False when one of its messages could not be read or handled:
    // the failure is logged (opcode and sizes, never the decrypted bytes),
    // the stream is emptied, and every later packet is ignored. The caller
    // ends the connection with getLastError(). No exception leaves here.
    bool processPacket(const orvan::network::TGameserverNetworkPacket& packet);

    void setStopped(bool stopped) { m_Stopped = stopped; }
    bool isStopped() const { return m_Stopped; }
    bool hasFailed() const { return m_Failed; }
    const QString& getLastError() const { return m_LastError; }

private:
    void fail(const QString& reason, const orvan::network::TGameserverNetworkPacket& packet, qint64 messageStart);

    std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> m_pMessageStream;
    std::shared_ptr<TProtocolServerMessageProcessor> m_pMessageProcessor;
    bool m_Stopped = false;
    bool m_Failed = false;
    QString m_LastError;
};

} // namespace orvan::protocol
