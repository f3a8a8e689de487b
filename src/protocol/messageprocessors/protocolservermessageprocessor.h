// Turns the next binary server message of the message stream into a
// GameserverMessage envelope, stamps the packet's data into its metadata and
// enqueues it on the protocol message queue. On a live connection a message
// whose opcode names no kind is refused instead.
#pragma once

#include "network/gameservernetworkpacket.h"
#include "protocol/messagequeue/messagepointers.h"

#include <QtGlobal>

#include <exception>
#include <memory>
#include <string>

namespace orvan::protocol {

class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

class TUnknownGameserverException : public std::exception
{
public:
    explicit TUnknownGameserverException(quint32 opcode);

    quint32 getOpcode() const { return m_Opcode; }
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    quint32 m_Opcode;
    std::string m_Message;
};

// What a recording keeps in front of a serialised envelope.
struct TRecordedMessageHeader
{
    quint16 m_ByteLength = 0;
    quint64 m_TimeStamp = 0;
};

class TProtocolServerMessageProcessor
{
public:
    // The live session throws on unknown messages; a replay does not.
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> pTranslator,
                                    std::shared_ptr<TProtocolMessageQueue> pMessageQueue, bool throwOnUnknownMessage);
    TProtocolServerMessageProcessor(const TProtocolServerMessageProcessor&) = delete;
    TProtocolServerMessageProcessor& operator=(const TProtocolServerMessageProcessor&) = delete;
    virtual ~TProtocolServerMessageProcessor();

    // Throws TUnknownGameserverException (strict mode, nothing enqueued), the
    // translator's exceptions, and std::runtime_error "unhandled enum value"
    // for a connection type outside the two links.
    virtual void processServerMessage(const quint64& receiveTime, orvan::network::TPacketSequenceNumber sequenceNumber,
                                      orvan::network::EConnectionType connectionType);
    // A recorded client request, enqueued as a client message (replay only).
    virtual void processClientMessage(const quint64& time);
    // A recorded serialised envelope (replay only).
    virtual void processSerializedServerMessage(const TRecordedMessageHeader& header,
                                                orvan::network::TPacketSequenceNumber sequenceNumber,
                                                orvan::network::EConnectionType connectionType);

private:
    void stampAndEnqueue(const orvan::protobuf::TGameserverMessagePointer& pMessage, quint64 receiveTime,
                         orvan::network::TPacketSequenceNumber sequenceNumber,
                         orvan::network::EConnectionType connectionType);

    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pMessageQueue;
    bool m_ThrowOnUnknownMessage;
};

} // namespace orvan::protocol
