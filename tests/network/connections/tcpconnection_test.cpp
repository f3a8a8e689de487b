/*
 * Drives a TGameserverTCPConnection over a real loopback socket against a TFakeGameserver and
 * checks what arrives at the far end and which signals come back. The fixture and the connection
 * share one QTcpSocket: a test starts the connect on the socket itself, and the connection answers
 * the socket's events by writing the world name line and relaying signals. Nothing happens
 * synchronously, so the tests wait with QTest::qWaitFor, which keeps the event loop running,
 * before they check results.
 */
#include "connections/fakegameserver.h"
#include "network/gameservertcpconnection.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

using namespace orvan::network;
using orvan::testsupport::TFakeGameserver;

namespace {

struct TTcpFixture
{
    TFakeGameserver server;
    std::shared_ptr<QTcpSocket> pSocket = std::make_shared<QTcpSocket>();
    // Built from pSocket, so it must stay declared below it: members are initialised in
    // declaration order.
    TGameserverTCPConnection connection{pSocket};

    void connectTo(const QString& worldName)
    {
        // Set before the connect starts, because the line goes out as soon as the link is up.
        connection.setWorldName(worldName);
        pSocket->connectToHost(QStringLiteral("127.0.0.1"), server.port());
    }
};

} // namespace

TEST(GameserverTcpConnection, SendsTheWorldNameLineFirst)
{
    // The empty name still sends the line-feed; Latin-1 letters go out in
    // the local 8-bit encoding.
    for (const QString& worldName : {QStringLiteral("Pelorin"), QString(), QStringLiteral("Ærvik")}) {
        TTcpFixture fixture;
        QSignalSpy connected(&fixture.connection, &TGameserverTCPConnection::connected);
        fixture.connectTo(worldName);
        // lastLink() is null until the server has accepted, hence the test before each use.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return fixture.server.lastLink() && fixture.server.lastLink()->hasWorldName();
        })) << worldName.toStdString();
        EXPECT_EQ(connected.count(), 1);
        // Converted the same way as the sent name, so the check holds in any locale: under UTF-8,
        // "Ærvik" is 6 bytes, as Æ takes two.
        EXPECT_EQ(fixture.server.lastLink()->worldNameBytes(), worldName.toLocal8Bit());
        EXPECT_TRUE(fixture.server.lastLink()->frames().isEmpty());
    }
}

TEST(GameserverTcpConnection, TunesTheSocketBeforeConnectedAndWritesTheLineAfterItsReceivers)
{
    TTcpFixture fixture;
    QVariant lowDelay;
    QVariant keepAlive;
    // The options are sampled inside the receiver; read after the wait, they could not show that
    // they were set before the signal.
    QObject::connect(&fixture.connection, &TGameserverTCPConnection::connected, [&] {
        lowDelay = fixture.pSocket->socketOption(QAbstractSocket::LowDelayOption);
        keepAlive = fixture.pSocket->socketOption(QAbstractSocket::KeepAliveOption);
        // A receiver's own bytes go out before the line.
        fixture.pSocket->write("first");
    });
    fixture.connectTo(QStringLiteral("Pelorin"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fixture.server.lastLink() && fixture.server.lastLink()->hasWorldName(); }));
    EXPECT_EQ(lowDelay.toInt(), 1);
    // An empty QVariant also gives 0, so this relies on the check above, which proves that the
    // receiver ran.
    EXPECT_EQ(keepAlive.toInt(), 0);
    EXPECT_EQ(fixture.server.lastLink()->worldNameBytes(), QByteArray("firstPelorin"));
}

TEST(GameserverTcpConnection, AReceiverThatThrowsIsLoggedAndTheLinkGoesOn)
{
    TTcpFixture fixture;
    const orvan::testsupport::TLogCapture log;
    // Qt does not support exceptions leaving a slot into its event delivery, so the connection
    // must stop them at its own emit.
    QObject::connect(&fixture.connection, &TGameserverTCPConnection::connected,
                     [] { throw std::runtime_error("receiver failed"); });
    QObject::connect(&fixture.connection, &TGameserverTCPConnection::readyRead,
                     [] { throw std::runtime_error("reader failed"); });
    fixture.connectTo(QStringLiteral("Pelorin"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fixture.server.lastLink() && fixture.server.lastLink()->hasWorldName(); }));
    // The throw came before the line was written and must not skip it.
    EXPECT_EQ(fixture.server.lastLink()->worldNameBytes(), QByteArray("Pelorin"));
    fixture.server.lastLink()->sendRaw("abc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("reader failed")); }));
    EXPECT_TRUE(log.contains(QStringLiteral("receiver failed")));
    EXPECT_EQ(fixture.pSocket->state(), QAbstractSocket::ConnectedState);
}

TEST(GameserverTcpConnection, RelaysReadyReadDisconnectedAndErrors)
{
    TTcpFixture fixture;
    QSignalSpy readyRead(&fixture.connection, &TGameserverTCPConnection::readyRead);
    QSignalSpy disconnected(&fixture.connection, &TGameserverTCPConnection::disconnected);
    QSignalSpy errors(&fixture.connection, &TGameserverTCPConnection::error);
    fixture.connectTo(QStringLiteral("Pelorin"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.server.lastLink() != nullptr; }));
    fixture.server.lastLink()->sendRaw("abc");
    ASSERT_TRUE(QTest::qWaitFor([&] { return readyRead.count() > 0; }));
    // The relay only notifies; the bytes stay in the socket for the receiver to read.
    EXPECT_EQ(fixture.pSocket->readAll(), QByteArray("abc"));
    fixture.server.lastLink()->close();
    // Qt raises the remote-close error before the disconnect, so the error is already counted when
    // this wait ends.
    ASSERT_TRUE(QTest::qWaitFor([&] { return disconnected.count() == 1; }));
    // The peer's close reports the remote-closed error with Qt's text.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(0).toString(), fixture.pSocket->errorString());

    // A link that never connected reports an error and no disconnected.
    auto pSocket = std::make_shared<QTcpSocket>();
    TGameserverTCPConnection refused(pSocket);
    QSignalSpy refusedErrors(&refused, &TGameserverTCPConnection::error);
    QSignalSpy refusedDisconnected(&refused, &TGameserverTCPConnection::disconnected);
    pSocket->connectToHost(QStringLiteral("127.0.0.1"), TFakeGameserver::closedPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return refusedErrors.count() == 1; }));
    EXPECT_FALSE(refusedErrors.at(0).at(0).toString().isEmpty());
    EXPECT_EQ(refusedDisconnected.count(), 0);
}
