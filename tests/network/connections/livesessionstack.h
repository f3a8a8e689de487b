// Everything a live game session wires below its handlers, over two fake game
// servers: dual connection, sequence flow, payload layer, decrypted-message
// stream, translators, message processors, the protocol message queue and the
// ping supervision. The wiring follows the session's; a failed packet ends
// the connection through the dual connection's error path.
#pragma once

#include "connections/dualconnectionfixture.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "network/unencryptedrawmessagestream.h"
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/messageprocessors/protocolclientmessageprocessor.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messageprocessors/protocolserverpacketprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"

#include "protobuf/protocol/gameserver.pb.h"

#include <vector>

namespace orvan::testsupport {

// Inbound, a packet goes from the dual connection through sequenceFlow to onPacketForwarded, is
// decrypted by pRawData and cut into messages by serverPackets, which end up in pQueue. Outbound,
// pQueue hands a request to onRequest, where clientMessages encodes it, pRawData encrypts it and
// the dual connection sends it. Members are initialised in the order of their declaration and some
// are built from earlier ones, so the order must be kept: pXtea before pRawData, pInbound and
// pQueue before pServerMessages.
struct TLiveSessionStack : TDualConnectionFixture
{
    static QByteArray sessionKey() { return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0"); }

    std::shared_ptr<::shared::TXteaHelper> pXtea = makeXtea();
    std::shared_ptr<orvan::network::TGameserverNetworkPacketRawDataProcessor> pRawData =
        std::make_shared<orvan::network::TGameserverNetworkPacketRawDataProcessor>(
            pXtea, std::make_shared<::shared::TCompressionHelper>());
    orvan::network::TGameserverNetworkPacketSequenceFlowProcessor sequenceFlow;
    // Reading and writing use separate streams. The answer to a ping can be encoded while the
    // ping's packet is still being read; in a shared stream its bytes would land among the unread
    // ones.
    std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> pInbound = openStream();
    std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> pOutbound = openStream();
    std::shared_ptr<orvan::protocol::TProtocolMessageQueue> pQueue =
        std::make_shared<orvan::protocol::TProtocolMessageQueue>(nullptr);
    // The reader takes its bytes from pInbound, the stream serverPackets fills. The closing true
    // selects the live behaviour, in which an unknown opcode throws instead of being enqueued as a
    // placeholder.
    std::shared_ptr<orvan::protocol::TProtocolServerMessageProcessor> pServerMessages =
        std::make_shared<orvan::protocol::TProtocolServerMessageProcessor>(
            std::make_shared<orvan::protocol::TProtobufServerMessageTranslator>(
                orvan::appearances::TObjectTypeCategories(),
                std::make_shared<orvan::protocol::TProtocolReader>(
                    std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pInbound))),
            pQueue, true);
    orvan::protocol::TProtocolServerPacketProcessor serverPackets{pInbound, pServerMessages};
    // The translator writes into pOutbound and the processor takes the finished bytes out of it,
    // so both need the same stream.
    orvan::protocol::TProtocolClientMessageProcessor clientMessages{
        std::make_shared<orvan::protocol::TProtobufClientMessageTranslator>(
            std::make_shared<orvan::protocol::TProtobufObjectPositionHelper>(),
            orvan::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<orvan::protocol::TProtocolWriter>(
                std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pOutbound)),
            std::make_shared<::shared::TRsaHelper>()),
        pOutbound};
    orvan::network::TNetworkQualityProtocolMessageHandler ping{pClock};

    // What reached the game's handlers, in order.
    std::vector<orvan::protobuf::TGameserverMessagePointer> delivered;

    TLiveSessionStack()
    {
        using namespace orvan::network;
        using orvan::protocol::TProtocolMessageQueue;
        auto* pDualConnection = pDual.get();
        QObject::connect(pDualConnection, &TGameserverDualConnection::packetReceived, &sequenceFlow,
                         &TGameserverNetworkPacketSequenceFlowProcessor::processPacket);
        QObject::connect(pDualConnection, &TGameserverDualConnection::connectionsUsedChanged, &sequenceFlow,
                         &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
        QObject::connect(&sequenceFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         pDualConnection, [this](TGameserverNetworkPacket packet) { onPacketForwarded(packet); });
        QObject::connect(&sequenceFlow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, &ping,
                         &TNetworkQualityProtocolMessageHandler::sendConnectionPingBack);
        // The message is recorded before the handlers see it, so whatever a handler sets off, such
        // as a request or an error, finds it in delivered already.
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &sequenceFlow,
                         [this](const orvan::protobuf::TGameserverMessagePointer& pMessage) {
                             delivered.push_back(pMessage);
                             sequenceFlow.handleAnyMessage(pMessage);
                             ping.handleAnyMessage(pMessage);
                         });
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedPingMessage, &ping,
                         &TNetworkQualityProtocolMessageHandler::handlePingMessage);
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedPingBackMessage, &ping,
                         &TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage, &ping,
                         &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
        // Requests from the ping supervision go into the queue and come back out as
        // clientMessageReadyToProcess, which leads to onRequest.
        QObject::connect(&ping, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pQueue.get(),
                         &TProtocolMessageQueue::sendPing);
        QObject::connect(&ping, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pQueue.get(),
                         &TProtocolMessageQueue::sendPingBack);
        QObject::connect(&ping, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pQueue.get(),
                         &TProtocolMessageQueue::sendConnectionPingBack);
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, pDualConnection,
                         [this](const orvan::protobuf::TGameclientMessagePointer& pRequest) { onRequest(pRequest); });
    }

    // Two kinds of failure end here. The payload layer reports by exception, the reading of
    // messages by a return value; both become an error of the dual connection. The exception is
    // caught in this method because Qt does not support exceptions that leave a slot.
    void onPacketForwarded(orvan::network::TGameserverNetworkPacket packet)
    {
        try {
            pRawData->processIncomingPacket(packet);
        } catch (const std::exception& exception) {
            pDual->failConnection(QString::fromUtf8(exception.what()));
            // serverPackets has not seen this packet and knows of no failure, so it is stopped by
            // hand; otherwise it would go on to process packets still on their way.
            serverPackets.setStopped(true);
            return;
        }
        if (!serverPackets.processPacket(packet))
            pDual->failConnection(serverPackets.getLastError());
    }

    void onRequest(const orvan::protobuf::TGameclientMessagePointer& pRequest)
    {
        // Checked before encoding, so a dropped request leaves pOutbound empty and does not reach
        // preparePacket.
        if (pDual->getConnectionsUsed() == orvan::network::EConnectionsUsed::None)
            return;
        // The layers go on from the inside out: message bytes first, then inner length and
        // encryption, and the dual connection last, since it sends the payload as it stands.
        orvan::network::TGameserverNetworkPacket packet = clientMessages.createPacket(pRequest);
        pRawData->processOutgoingPacket(packet);
        pDual->preparePacket(packet);
        pDual->sendPacket(packet);
    }

    // Sends a plain login on the link just opened, the way the login handler
    // does it, so that the link's next packet starts the encrypted session.
    void sendLogin(const QByteArray& payload)
    {
        // Bypasses clientMessages and pRawData, so the payload reaches the server byte for byte as
        // given.
        orvan::network::TGameserverNetworkPacket login(orvan::network::PacketOriginClientRequest, payload);
        login.m_EncryptionState = orvan::network::EncryptionStatePlain;
        pDual->preparePacket(login);
        pDual->sendPacket(login);
    }

    // A server packet as an established session sends it.
    QByteArray sealed(const QByteArray& messages) { return sealPayload(*pXtea, messages); }
    // The messages of a frame the client sent in the established session.
    QByteArray opened(const TFakeFrame& frame) const
    {
        const QByteArray plain = pXtea->decrypt(frame.m_Payload);
        // The casts keep a byte above 127 from turning negative: C8 00 gives 200. The length cuts
        // off the padding that XTEA needs to fill its 8-byte blocks, so a one-byte message, 01 00
        // 1D plus padding, comes back as 1D. At least two decrypted bytes are required.
        const int length = static_cast<quint8>(plain.at(0)) | (static_cast<quint8>(plain.at(1)) << 8);
        return plain.mid(2, length);
    }

    std::vector<int> deliveredTypes() const
    {
        std::vector<int> types;
        for (const auto& pMessage : delivered)
            types.push_back(pMessage->type());
        return types;
    }

private:
    static std::shared_ptr<::shared::TXteaHelper> makeXtea()
    {
        auto pXtea = std::make_shared<::shared::TXteaHelper>(::shared::TXteaHelper::littleEndian);
        // pRawData and the sealing helpers share this object, so both ends of the link work with
        // the same key.
        pXtea->setKey(sessionKey());
        return pXtea;
    }
    static std::shared_ptr<orvan::network::TUnencryptedRawMessageStream> openStream()
    {
        auto pStream = std::make_shared<orvan::network::TUnencryptedRawMessageStream>();
        // An unopened QIODevice refuses reads and writes; the stream needs both directions, since
        // one object fills it and another empties it.
        pStream->open(QIODevice::ReadWrite);
        return pStream;
    }
};

} // namespace orvan::testsupport
