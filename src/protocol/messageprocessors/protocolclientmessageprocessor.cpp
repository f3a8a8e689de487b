/*
 * Uses the message stream as a scratch buffer: the translator fills it, the bytes are copied out,
 * and the stream is emptied before the packet is built. Only then does the request's type choose
 * encryption and link, so a request that fails to translate yields no packet.
 */
#include "protocol/messageprocessors/protocolclientmessageprocessor.h"

#include "network/unencryptedrawmessagestream.h"
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;
namespace net = orvan::network;

// The translator has to write into this same stream, because createPacket reads the request's
// bytes from there.
TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
    std::shared_ptr<net::TUnencryptedRawMessageStream> pMessageStream)
    : m_pTranslator(std::move(pTranslator))
    , m_pMessageStream(std::move(pMessageStream))
{
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

net::TGameserverNetworkPacket
TProtocolClientMessageProcessor::createPacket(const orvan::protobuf::TGameclientMessagePointer& pRequest)
{
    QByteArray bytes;
    try {
        m_pTranslator->translate(pRequest);
        // Reading has to begin at the first byte the translator wrote.
        m_pMessageStream->seek(0);
        bytes = m_pMessageStream->readAllData();
        m_pMessageStream->discardReadData();
    } catch (...) {
        // Drops a half-written request; the bare rethrow keeps the exception's original type for
        // the caller.
        m_pMessageStream->clearData();
        throw;
    }

    net::TGameserverNetworkPacket packet(net::PacketOriginClientRequest, bytes);
    switch (pRequest->type()) {
    case pp::GAMECLIENT_MESSAGE_TYPE_LOGIN:
    case pp::GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN:
        // The target is chosen by the dual connection: the link just opened.
        packet.m_EncryptionState = net::EncryptionStatePlain;
        break;
    case pp::GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK: {
        packet.m_EncryptionState = net::EncryptionStateEncrypted;
        const pp::EConnectionType connection =
            pRequest->GetExtension(pp::gameclient_message_connection_ping_back).connection_type();
        // The answer goes out on the link the request names; any value other than
        // CONNECTION_TYPE_UNPROTECTED selects the primary one.
        packet.m_Target =
            connection == pp::CONNECTION_TYPE_UNPROTECTED ? net::PacketTargetSecondary : net::PacketTargetPrimary;
        break;
    }
    default:
        packet.m_EncryptionState = net::EncryptionStateEncrypted;
        packet.m_Target = net::PacketTargetBoth;
        break;
    }
    return packet;
}

} // namespace orvan::protocol
