// The message processors and the decrypted-message stream, without links.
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

#include "common/demorsakey.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <gtest/gtest.h>

using namespace orvan::protocol;
namespace net = orvan::network;
namespace pp = orvan::protobuf::protocol;

namespace {

std::shared_ptr<net::TUnencryptedRawMessageStream> openStream()
{
    auto pStream = std::make_shared<net::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    return pStream;
}

// The inbound half of a session without sockets: bytes put into pStream become messages in
// received. With strict set it behaves like a live connection, without it like a replay.
struct TServerSide
{
    std::shared_ptr<net::TUnencryptedRawMessageStream> pStream = openStream();
    std::shared_ptr<TProtocolMessageQueue> pQueue = std::make_shared<TProtocolMessageQueue>(nullptr);
    std::shared_ptr<TProtocolServerMessageProcessor> pMessages;
    std::unique_ptr<TProtocolServerPacketProcessor> pPackets;
    std::vector<orvan::protobuf::TGameserverMessagePointer> received;

    // The connected lambda holds this, so an instance has to stay where it was built; after a move
    // the queue would still write into the old object.
    explicit TServerSide(bool strict)
    {
        // Reader and packet processor must share pStream: the processor puts a packet's bytes in,
        // and the reader takes them out.
        pMessages = std::make_shared<TProtocolServerMessageProcessor>(
            std::make_shared<TProtobufServerMessageTranslator>(
                orvan::appearances::TObjectTypeCategories(),
                std::make_shared<TProtocolReader>(
                    std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream))),
            pQueue, strict);
        pPackets = std::make_unique<TProtocolServerPacketProcessor>(pStream, pMessages);
        QObject::connect(
            pQueue.get(), &TProtocolMessageQueue::receivedMessage,
            [this](const orvan::protobuf::TGameserverMessagePointer& pMessage) { received.push_back(pMessage); });
    }

    // The defaults differ from zero and from the primary link, so a stamp that was not carried
    // over shows up in the expectations.
    net::TGameserverNetworkPacket packet(const QByteArray& messages, quint32 sequenceNumber = 12,
                                         net::EConnectionType connection = net::EConnectionType::Secondary) const
    {
        net::TGameserverNetworkPacket p(net::PacketOriginServer, messages);
        p.m_SequenceNumber = sequenceNumber;
        p.m_ConnectionType = connection;
        p.m_ReceiveTime = 77;
        return p;
    }
};

} // namespace

TEST(UnencryptedRawMessageStream, AppendsBehindUnreadBytesAndDiscardsOnlyWhatWasRead)
{
    auto pStream = openStream();
    pStream->appendData("abcdef");
    EXPECT_EQ(pStream->read(2), QByteArray("ab"));
    // The new bytes go to the end while the read position stays at 2, so the stream holds abcdefgh
    // with cdefgh unread.
    pStream->appendData("gh");
    EXPECT_EQ(pStream->pos(), 2);
    // Drops the two bytes already read and moves the position back to 0; the six unread ones stay.
    pStream->discardReadData();
    EXPECT_EQ(pStream->pos(), 0);
    EXPECT_EQ(pStream->readAllData(), QByteArray("cdefgh"));
    pStream->discardReadData();
    EXPECT_EQ(pStream->size(), 0);
}

TEST(ProtocolServerMessageProcessor, StampsEveryMessageOfAPacketAndRefusesUnknownOpcodesOnlyWhenLive)
{
    // Pending state, world entered, ping: three messages of one packet.
    TServerSide live(true);
    EXPECT_TRUE(live.pPackets->processPacket(live.packet(QByteArray("\x0A\x0F\x1D", 3))));
    ASSERT_EQ(live.received.size(), 3u);
    for (const auto& pMessage : live.received) {
        EXPECT_EQ(pMessage->meta_data().receive_time(), 77u);
        EXPECT_EQ(pMessage->meta_data().sequence_number(), 12u);
        // The packet's Secondary link appears in the message as the protocol's unprotected type.
        EXPECT_EQ(pMessage->meta_data().connection_type(), pp::CONNECTION_TYPE_UNPROTECTED);
    }
    EXPECT_EQ(live.received[2]->type(), pp::GAMESERVER_MESSAGE_TYPE_PING);

    // An empty payload gives nothing.
    EXPECT_TRUE(live.pPackets->processPacket(live.packet(QByteArray())));
    EXPECT_EQ(live.received.size(), 3u);

    // Opcode 60 on a live connection: the exception, nothing enqueued.
    live.pStream->appendData(QByteArray("\x3C", 1));
    try {
        // Called without the packet processor, which would turn the exception into a return value
        // and an error text; here the exception itself has to arrive. The byte 0x3C is 60.
        live.pMessages->processServerMessage(0, 1, net::EConnectionType::Primary);
        FAIL() << "no exception";
    } catch (const TUnknownGameserverException& exception) {
        EXPECT_STREQ(exception.what(), "Unknown Gameserver Message: 60");
        EXPECT_EQ(exception.getOpcode(), 60u);
        const TUnknownGameserverException copy = exception;
        EXPECT_STREQ(copy.what(), exception.what());
    }
    EXPECT_EQ(live.received.size(), 3u);

    // In a replay the same message is enqueued with its placeholder body.
    TServerSide replay(false);
    // Without strictness the same byte is no failure: processPacket returns true, and the opcode
    // survives in the placeholder's body.
    EXPECT_TRUE(replay.pPackets->processPacket(replay.packet(QByteArray("\x3C", 1), 0)));
    ASSERT_EQ(replay.received.size(), 1u);
    EXPECT_EQ(replay.received[0]->type(), pp::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    ASSERT_TRUE(replay.received[0]->HasExtension(pp::gameserver_message_unknown));
    EXPECT_EQ(replay.received[0]->GetExtension(pp::gameserver_message_unknown).opcode(), 60u);
}

TEST(ProtocolServerMessageProcessor, ReplaysSerialisedEnvelopesAndRecordedRequests)
{
    TServerSide replay(false);
    pp::GameserverMessage envelope;
    envelope.set_type(pp::GAMESERVER_MESSAGE_TYPE_WORLDENTERED);
    const std::string bytes = envelope.SerializeAsString();
    // The stream now holds two records back to back, the serialised envelope and a request
    // recorded as the byte 0x65, with no mark between them.
    replay.pStream->appendData(QByteArray::fromStdString(bytes) + QByteArray("\x65", 1));
    TRecordedMessageHeader header;
    // The length tells the processor where the envelope ends. A value too large would take in the
    // 0x65 that processClientMessage reads afterwards.
    header.m_ByteLength = static_cast<quint16>(bytes.size());
    header.m_TimeStamp = 4242;
    replay.pMessages->processSerializedServerMessage(header, 0, net::EConnectionType::Secondary);
    ASSERT_EQ(replay.received.size(), 1u);
    EXPECT_EQ(replay.received[0]->type(), pp::GAMESERVER_MESSAGE_TYPE_WORLDENTERED);
    // The header's time stamp takes the place of a packet's receive time.
    EXPECT_EQ(replay.received[0]->meta_data().receive_time(), 4242u);

    std::vector<orvan::protobuf::TGameclientMessagePointer> requests;
    QObject::connect(replay.pQueue.get(), &TProtocolMessageQueue::sendMessage,
                     [&](const orvan::protobuf::TGameclientMessagePointer& pRequest) { requests.push_back(pRequest); });
    // Reads on from where the envelope ended: 0x65 is type 101. A recorded request leaves through
    // the queue's sendMessage signal, and the argument 99 becomes its send time.
    replay.pMessages->processClientMessage(99);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->type(), 101); // go north, recorded as its type byte
    EXPECT_EQ(requests[0]->meta_data().send_time(), 99u);
}

TEST(ProtocolServerPacketProcessor, StopsBetweenMessagesAndFailsWithoutThrowing)
{
    TServerSide live(true);
    // A handler that ends the session during the first of three messages.
    QObject::connect(live.pQueue.get(), &TProtocolMessageQueue::receivedMessage,
                     [&] { live.pPackets->setStopped(true); });
    // The handler runs inside the delivery of the first message, so the flag is up before the
    // second is read. Being stopped is no failure: the call still returns true, with 1 of 3
    // messages received.
    EXPECT_TRUE(live.pPackets->processPacket(live.packet(QByteArray("\x0A\x0F\x1D", 3))));
    EXPECT_EQ(live.received.size(), 1u);
    EXPECT_TRUE(live.pPackets->processPacket(live.packet(QByteArray("\x0F", 1))));
    EXPECT_EQ(live.received.size(), 1u) << "stopped: later packets are ignored";

    TServerSide failing(true);
    // The first 0x0F goes through, 0x3C is opcode 60 and ends the packet, and the last 0x0F is not
    // delivered.
    EXPECT_FALSE(failing.pPackets->processPacket(failing.packet(QByteArray("\x0F\x3C\x0F", 3))));
    EXPECT_EQ(failing.received.size(), 1u);
    EXPECT_EQ(failing.pPackets->getLastError(), QStringLiteral("Unknown Gameserver Message: 60"));
    // The 0x0F behind the failure must go as well, or it would be taken for the start of a later
    // packet.
    EXPECT_EQ(failing.pStream->size(), 0);
    // After a failure even a good packet is refused with false, unlike after setStopped, where it
    // is ignored with true.
    EXPECT_FALSE(failing.pPackets->processPacket(failing.packet(QByteArray("\x0F", 1))));
    EXPECT_EQ(failing.received.size(), 1u);
}

TEST(ProtocolClientMessageProcessor, ChoosesEncryptionAndTargetByRequestKind)
{
    auto pStream = openStream();
    auto pRsa = std::make_shared<::shared::TRsaHelper>();
    pRsa->setPublicKey(orvan::testsupport::demoRsaKey().modulus);
    // Translator and processor work on the same stream: the writer fills it, and createPacket
    // takes the payload out and empties it.
    TProtocolClientMessageProcessor processor(
        std::make_shared<TProtobufClientMessageTranslator>(
            std::make_shared<TProtobufObjectPositionHelper>(),
            orvan::appearances::TSpecialAppearancesForProtocolParsing(),
            std::make_shared<TProtocolWriter>(
                std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pStream)),
            pRsa),
        pStream);

    auto request = [](pp::EGameclientMessageType type) {
        auto pRequest = std::make_shared<pp::GameclientMessage>();
        pRequest->set_type(type);
        return pRequest;
    };
    auto pLogin = request(pp::GAMECLIENT_MESSAGE_TYPE_LOGIN);
    pLogin->MutableExtension(pp::gameclient_message_login)->mutable_encrypted_block()->set_character_name("Xy");
    auto pNorth = request(pp::GAMECLIENT_MESSAGE_TYPE_GONORTH);
    pNorth->MutableExtension(pp::gameclient_message_go_north);
    auto pUnprotected = request(pp::GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK);
    pUnprotected->MutableExtension(pp::gameclient_message_connection_ping_back)
        ->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    // With no body there is no connection type to read, and the expected target is then the
    // primary link.
    auto pNoBody = request(pp::GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK);

    const struct
    {
        const char* name;
        orvan::protobuf::TGameclientMessagePointer pRequest;
        net::EEncryptionState encryption;
        net::EPacketTarget target;
    } cases[] = {
        {"login", pLogin, net::EncryptionStatePlain, net::PacketTargetUnchosen},
        {"go north", pNorth, net::EncryptionStateEncrypted, net::PacketTargetBoth},
        {"connection ping-back, unprotected", pUnprotected, net::EncryptionStateEncrypted, net::PacketTargetSecondary},
        {"connection ping-back, no body", pNoBody, net::EncryptionStateEncrypted, net::PacketTargetPrimary},
        {"go north again", pNorth, net::EncryptionStateEncrypted, net::PacketTargetBoth},
    };
    // The requests go through one processor in turn, so bytes or settings left over from an
    // earlier one would show, for instance in the second go north, which must come out like the
    // first.
    for (const auto& c : cases) {
        const net::TGameserverNetworkPacket packet = processor.createPacket(c.pRequest);
        EXPECT_EQ(packet.m_EncryptionState, c.encryption) << c.name;
        EXPECT_EQ(packet.m_Target, c.target) << c.name;
        EXPECT_EQ(packet.m_Origin, net::PacketOriginClientRequest) << c.name;
        // createPacket leaves the number at 0; in a session the packet then passes through the
        // dual connection's preparePacket.
        EXPECT_EQ(packet.m_SequenceNumber, 0u) << c.name;
        ASSERT_FALSE(packet.m_Payload.isEmpty()) << c.name;
        EXPECT_EQ(static_cast<quint8>(packet.m_Payload.at(0)), static_cast<quint8>(c.pRequest->type())) << c.name;
        // Each request's bytes alone: the stream is emptied every time.
        EXPECT_EQ(pStream->size(), 0) << c.name;
        // In this table the target Both occurs just for go north, whose whole payload is its type
        // byte, 101 or 0x65.
        if (c.target == net::PacketTargetBoth) {
            EXPECT_EQ(packet.m_Payload, QByteArray("\x65", 1)) << c.name;
        }
    }

    // A login that cannot be encoded leaves nothing behind for the next one.
    auto pBadLogin = request(pp::GAMECLIENT_MESSAGE_TYPE_LOGIN);
    pBadLogin->MutableExtension(pp::gameclient_message_login)
        ->mutable_encrypted_block()
        ->set_character_name(std::string(200, 'n'));
    // The name of 200 characters makes the encoding throw. Whatever was already written must be
    // cleared on that path too, or the next payload would start with it instead of 0x65.
    EXPECT_THROW(processor.createPacket(pBadLogin), std::exception);
    EXPECT_EQ(processor.createPacket(pNorth).m_Payload, QByteArray("\x65", 1));
}
