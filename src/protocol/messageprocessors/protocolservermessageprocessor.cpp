/*
 * Live packets and recorded envelopes differ only in how the translator obtains the message; both
 * then take one path that stamps the metadata, applies the strict check and enqueues. Recorded
 * client requests take a shorter path of their own. Whatever throws on the way leaves the queue
 * untouched.
 */
#include "protocol/messageprocessors/protocolservermessageprocessor.h"

#include "protocol/converters/protocolvalueconverters.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <QString>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

// The text is built here, once, so that what() only hands out a pointer and can be noexcept. That
// pointer lives as long as the exception object.
TUnknownGameserverException::TUnknownGameserverException(quint32 opcode)
    : m_Opcode(opcode)
    , m_Message(QStringLiteral("Unknown Gameserver Message: %1").arg(opcode).toStdString())
{
}

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> pTranslator, std::shared_ptr<TProtocolMessageQueue> pMessageQueue,
    bool throwOnUnknownMessage)
    : m_pTranslator(std::move(pTranslator))
    , m_pMessageQueue(std::move(pMessageQueue))
    , m_ThrowOnUnknownMessage(throwOnUnknownMessage)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processServerMessage(const quint64& receiveTime,
                                                           orvan::network::TPacketSequenceNumber sequenceNumber,
                                                           orvan::network::EConnectionType connectionType)
{
    // The translator runs while the arguments are evaluated, so its exceptions leave before the
    // connection type is looked at.
    stampAndEnqueue(m_pTranslator->translateServerMessage(), receiveTime, sequenceNumber, connectionType);
}

void TProtocolServerMessageProcessor::processSerializedServerMessage(
    const TRecordedMessageHeader& header, orvan::network::TPacketSequenceNumber sequenceNumber,
    orvan::network::EConnectionType connectionType)
{
    // The receive time comes from the recording, not from the moment of replay. The 16-bit length
    // limits an envelope to 65535 bytes.
    stampAndEnqueue(m_pTranslator->parseServerMessage(header.m_ByteLength), header.m_TimeStamp, sequenceNumber,
                    connectionType);
}

void TProtocolServerMessageProcessor::stampAndEnqueue(const orvan::protobuf::TGameserverMessagePointer& pMessage,
                                                      quint64 receiveTime,
                                                      orvan::network::TPacketSequenceNumber sequenceNumber,
                                                      orvan::network::EConnectionType connectionType)
{
    // Converted first: an impossible link enqueues nothing.
    const pp::EConnectionType protocolConnectionType = toProtobufConnectionType(connectionType);
    pp::GameserverMessageMetaData* pMetaData = pMessage->mutable_meta_data();
    pMetaData->set_receive_time(receiveTime);
    pMetaData->set_sequence_number(sequenceNumber);
    pMetaData->set_connection_type(protocolConnectionType);
    // Strict mode has to decide before the enqueue below. Without it, the unknown message is
    // queued like any other, with its opcode still in the extension.
    if (m_ThrowOnUnknownMessage && pMessage->HasExtension(pp::gameserver_message_unknown))
        throw TUnknownGameserverException(pMessage->GetExtension(pp::gameserver_message_unknown).opcode());
    m_pMessageQueue->enqueueGameserverMessage(pMessage);
}

void TProtocolServerMessageProcessor::processClientMessage(const quint64& time)
{
    // A client request gets only its send time: no sequence number, no connection type and no
    // check for unknown kinds.
    const orvan::protobuf::TGameclientMessagePointer pRequest = m_pTranslator->translateClientMessage();
    pRequest->mutable_meta_data()->set_send_time(time);
    m_pMessageQueue->enqueueGameclientMessage(pRequest);
}

} // namespace orvan::protocol
