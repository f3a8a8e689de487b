// Turns one client request envelope into an outgoing packet: the client
// translator writes its bytes into the message stream, and the request's kind
// decides the packet's encryption state and target link.
#pragma once

#include "network/gameservernetworkpacket.h"
#include "protocol/messagequeue/messagepointers.h"

#include <memory>

namespace orvan::network {
class TUnencryptedRawMessageStream;
}

namespace orvan::protocol {

class TProtobufClientMessageTranslator;

class TProtocolClientMessageProcessor
{
public:
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
                                    std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> pMessageStream);
    TProtocolClientMessageProcessor(const TProtocolClientMessageProcessor&) = delete;
    TProtocolClientMessageProcessor& operator=(const TProtocolClientMessageProcessor&) = delete;
    virtual ~TProtocolClientMessageProcessor();

    // The translator's exceptions (a login that cannot be encoded) pass
    // through; the stream is left empty either way, so the next request
    // never carries bytes of this one.
    virtual orvan::network::TGameserverNetworkPacket
    createPacket(const orvan::protobuf::TGameclientMessagePointer& pRequest);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> m_pMessageStream;
};

} // namespace orvan::protocol
