#include "connections/fakegameserver.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservertcpconnection.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace orvan::network;
using orvan::testsupport::TFakeGameserver;
using orvan::testsupport::TFakeGameserverLink;

namespace {

struct TPacketConnectionFixture
{
    TFakeGameserver server;
    std::shared_ptr<QTcpSocket> pSocket = std::make_shared<QTcpSocket>();
    TGameserverNetworkPacketConnection connection{std::make_shared<TGameserverTCPConnection>(pSocket)};
    QSignalSpy packets{&connection, &TGameserverNetworkPacketConnection::packetReceived};
    QSignalSpy errors{&connection, &TGameserverNetworkPacketConnection::error};
    QSignalSpy disconnects{&connection, &TGameserverNetworkPacketConnection::disconnected};

    TFakeGameserverLink* connectAndWaitForLine()
    {
        const int before = server.linkCount();
        connection.connectToGameserver(server.url(), QStringLiteral("Pelorin"));
        if (!QTest::qWaitFor([&] { return server.linkCount() > before && server.lastLink()->hasWorldName(); }))
            return nullptr;
        return server.lastLink();
    }

    TGameserverNetworkPacket packet(int index) const
    {
        return packets.at(index).at(0).value<TGameserverNetworkPacket>();
    }
};

TGameserverNetworkPacket outgoing(EEncryptionState encryptionState, const QByteArray& payload,
                                  quint32 sequenceNumber = 0)
{
    TGameserverNetworkPacket packet(PacketOriginClientRequest, payload);
    packet.m_EncryptionState = encryptionState;
    packet.m_SequenceNumber = sequenceNumber;
    return packet;
}

} // namespace

TEST(GameserverNetworkPacketConnection, WalksThroughTheLoginStatesAndMarksTheSessionsPackets)
{
    TPacketConnectionFixture fixture;
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionIdle);
    EXPECT_TRUE(fixture.connection.isUnconnected());
    EXPECT_TRUE(fixture.connection.getUrl().isEmpty());

    TFakeGameserverLink* pLink = fixture.connectAndWaitForLine();
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->worldName(), QStringLiteral("Pelorin"));
    EXPECT_EQ(fixture.connection.getUrl(), fixture.server.url());
    EXPECT_TRUE(fixture.connection.isConnected());
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionConnecting);

    // The greeting keeps the reader's encryption state and the state stays 1.
    pLink->sendFrame(7, "challenge");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.packets.count() == 1; }));
    EXPECT_EQ(fixture.packet(0).m_Payload, QByteArray("challenge"));
    EXPECT_EQ(fixture.packet(0).m_EncryptionState, EncryptionStateUnknown);
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionConnecting);

    // Only a login packet moves the state on; other packets are just framed.
    fixture.connection.sendPacket(outgoing(EncryptionStateEncrypted, "early", 3));
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionConnecting);
    fixture.connection.sendPacket(outgoing(EncryptionStateUnknown, "plain"));
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionConnecting);
    fixture.connection.sendPacket(outgoing(EncryptionStatePlain, "login"));
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionLoginSent);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pLink->frames().size() == 3; }));
    EXPECT_EQ(pLink->frames().at(0).m_Word, 3u);
    EXPECT_EQ(pLink->frames().at(0).m_Payload, QByteArray("early"));
    EXPECT_EQ(pLink->frames().at(2).m_Payload, QByteArray("login"));

    // The first answer establishes the session; from then on every packet is
    // marked for decryption. Two frames in one write give two packets.
    pLink->sendRaw(TFakeGameserverLink::frame(0x40000001, "one") + TFakeGameserverLink::frame(2, "two"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.packets.count() == 3; }));
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionSessionEstablished);
    EXPECT_EQ(fixture.packet(1).m_EncryptionState, EncryptionStateEncrypted);
    EXPECT_EQ(fixture.packet(1).m_CompressionKind, CompressionSession);
    EXPECT_EQ(fixture.packet(1).m_SequenceNumber, 1u);
    EXPECT_EQ(fixture.packet(2).m_EncryptionState, EncryptionStateEncrypted);
    EXPECT_EQ(fixture.packet(2).m_Payload, QByteArray("two"));

    // A second login packet moves the state back to 2, whatever it was.
    fixture.connection.sendPacket(outgoing(EncryptionStatePlain, "again"));
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionLoginSent);
}

TEST(GameserverNetworkPacketConnection, ProcessPendingDataReadsWhatReadyReadLeft)
{
    TPacketConnectionFixture fixture;
    TFakeGameserverLink* pLink = fixture.connectAndWaitForLine();
    ASSERT_NE(pLink, nullptr);
    // Bytes that are in the socket's buffer but whose notification has not
    // been handled yet are read by the session's tick.
    pLink->sendFrame(1, "tick");
    ASSERT_TRUE(fixture.pSocket->waitForReadyRead(5000) || fixture.pSocket->bytesAvailable() > 0);
    fixture.connection.processPendingData();
    EXPECT_EQ(fixture.packets.count(), 1);
}

TEST(GameserverNetworkPacketConnection, ErrorAndDisconnectReturnToIdle)
{
    TPacketConnectionFixture fixture;
    TFakeGameserverLink* pLink = fixture.connectAndWaitForLine();
    ASSERT_NE(pLink, nullptr);
    fixture.connection.sendPacket(outgoing(EncryptionStatePlain, "login"));
    pLink->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.disconnects.count() == 1; }));
    // The remote close is reported as an error and a disconnect; either
    // report leaves the link idle.
    EXPECT_EQ(fixture.errors.count(), 1);
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionIdle);
    EXPECT_TRUE(fixture.connection.isUnconnected());

    // Closed from this side, the link reports only its disconnect, which
    // alone makes it idle again.
    TFakeGameserverLink* pSecond = fixture.connectAndWaitForLine();
    ASSERT_NE(pSecond, nullptr);
    fixture.connection.sendPacket(outgoing(EncryptionStatePlain, "login"));
    ASSERT_EQ(fixture.connection.getConnectionState(), PacketConnectionLoginSent);
    fixture.connection.disconnectFromGameserver();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.disconnects.count() == 2; }));
    EXPECT_EQ(fixture.errors.count(), 1);
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionIdle);
}

TEST(GameserverNetworkPacketConnection, RefusesAnAddressItCannotConnectTo)
{
    const struct
    {
        QUrl url;
        const char* reason;
    } cases[] = {
        {QUrl(QStringLiteral("tcp://127.0.0.1")), "port -1"},
        {QUrl(QStringLiteral("tcp://127.0.0.1:0")), "port 0"},
        {QUrl(QStringLiteral("tcp://:7171")), "no host"},
        {QUrl(), "no host"},
    };
    for (const auto& c : cases) {
        TPacketConnectionFixture fixture;
        fixture.connection.connectToGameserver(c.url, QStringLiteral("Pelorin"));
        // Refused at once, before any attempt: the link never leaves
        // the unconnected state and the state is idle again.
        ASSERT_EQ(fixture.errors.count(), 1) << c.url.toString().toStdString();
        EXPECT_TRUE(fixture.errors.at(0).at(0).toString().contains(QLatin1String(c.reason)))
            << fixture.errors.at(0).at(0).toString().toStdString();
        EXPECT_EQ(fixture.pSocket->state(), QAbstractSocket::UnconnectedState);
        EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionIdle);
        EXPECT_EQ(fixture.connection.getUrl(), c.url);
    }
}

TEST(GameserverNetworkPacketConnection, MalformedFrameDropsTheLinkAndAReconnectStartsClean)
{
    TPacketConnectionFixture fixture;
    TFakeGameserverLink* pLink = fixture.connectAndWaitForLine();
    ASSERT_NE(pLink, nullptr);
    // A size field of 3 cannot describe a packet; the bytes after it must not
    // be read as anything.
    pLink->sendRaw(QByteArray::fromHex("0300"
                                       "00000000") +
                   TFakeGameserverLink::frame(1, "stale"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.errors.count() == 1; }));
    EXPECT_TRUE(fixture.errors.at(0).at(0).toString().contains(QLatin1String("Malformed packet")));
    EXPECT_EQ(fixture.packets.count(), 0);
    EXPECT_EQ(fixture.connection.getConnectionState(), PacketConnectionIdle);
    EXPECT_TRUE(fixture.connection.isUnconnected());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pLink->isOpen(); }));

    // The next attempt reads the new link's packets, with nothing of the old
    // stream in between.
    TFakeGameserverLink* pSecond = fixture.connectAndWaitForLine();
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(pSecond, pLink);
    // A header whose payload never comes, then the link goes away and comes
    // back: no stale header may survive into the next link either.
    pSecond->sendRaw(QByteArray::fromHex("0900"
                                         "05000000"
                                         "aabb"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.pSocket->bytesAvailable() == 2; }));
    pSecond->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.connection.isUnconnected(); }));
    TFakeGameserverLink* pThird = fixture.connectAndWaitForLine();
    ASSERT_NE(pThird, nullptr);
    pThird->sendFrame(4, "fresh");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.packets.count() == 1; }));
    EXPECT_EQ(fixture.packet(0).m_Payload, QByteArray("fresh"));
    EXPECT_EQ(fixture.packet(0).m_SequenceNumber, 4u);
}
