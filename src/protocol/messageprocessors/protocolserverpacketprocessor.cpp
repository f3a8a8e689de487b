/*
 * Runs the messages of one packet out of a stream that this class shares with the message
 * processor: the payload is appended, the processor is called until the stream is at its end, and
 * the data already read is discarded. The processor gets no bytes as arguments, so both objects
 * must work on the same stream. An exception from a message ends in fail(), which sets m_Failed
 * for good, and later packets are turned away before they reach the stream.
 */
#include "protocol/messageprocessors/protocolserverpacketprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/protocollogging.h"

#include <exception>

namespace orvan::protocol {

namespace net = orvan::network;

TProtocolServerPacketProcessor::TProtocolServerPacketProcessor(
    std::shared_ptr<net::TUnencryptedRawMessageStream> pMessageStream,
    std::shared_ptr<TProtocolServerMessageProcessor> pMessageProcessor)
    : m_pMessageStream(std::move(pMessageStream))
    , m_pMessageProcessor(std::move(pMessageProcessor))
{
}

bool TProtocolServerPacketProcessor::processPacket(const net::TGameserverNetworkPacket& packet)
{
    // When both flags are set the failure wins and the result is false.
    if (m_Stopped || m_Failed)
        return !m_Failed;
    m_pMessageStream->appendData(packet.m_Payload);
    // Declared outside the try so that the handlers still know where the failing message began.
    qint64 messageStart = m_pMessageStream->pos();
    try {
        while (!m_pMessageStream->atEnd()) {
            messageStart = m_pMessageStream->pos();
            m_pMessageProcessor->processServerMessage(packet.m_ReceiveTime, packet.m_SequenceNumber,
                                                      packet.m_ConnectionType);
            // A handler ended the session: nothing more of this packet.
            if (m_Stopped)
                break;
        }
    } catch (const std::exception& exception) {
        fail(QString::fromUtf8(exception.what()), packet, messageStart);
        return false;
    } catch (...) {
        fail(QStringLiteral("unknown exception"), packet, messageStart);
        return false;
    }
    m_pMessageStream->discardReadData();
    return true;
}

void TProtocolServerPacketProcessor::fail(const QString& reason, const net::TGameserverNetworkPacket& packet,
                                          qint64 messageStart)
{
    m_Failed = true;
    m_LastError = reason;
    // The message's first byte is its opcode; the payload itself is game
    // data in the clear and stays out of the log.
    const QByteArray& buffer = m_pMessageStream->buffer();
    // The cast matters where char is signed: opcode 200 would otherwise print as -56.
    const QString opcode = messageStart >= 0 && messageStart < buffer.size()
                               ? QString::number(static_cast<quint8>(buffer.at(static_cast<int>(messageStart))))
                               : QStringLiteral("none");
    // The payload was appended last, so whatever precedes it is older data. With 120 bytes in the
    // stream and a payload of 100, a message starting at 50 is logged at offset 30.
    const qint64 unreadBefore = m_pMessageStream->size() - packet.m_Payload.size();
    qCCritical(lcServerPacketProcessor).noquote() << "Error while processing network packet" << reason;
    qCCritical(lcServerPacketProcessor).noquote()
        << QStringLiteral("Failed message: opcode %1 at offset %2 of a payload of %3 bytes (sequence number %4)")
               .arg(opcode)
               .arg(messageStart - unreadBefore)
               .arg(packet.m_Payload.size())
               .arg(packet.m_SequenceNumber);
    // Nothing of a broken packet may be read as the start of the next one.
    m_pMessageStream->clearData();
}

} // namespace orvan::protocol
