// The network stack of one live session over two fake game servers, the way
// the game session builds it: two sockets, two TCP links, two packet links,
// one dual connection over a fake clock and real client options.
#pragma once

#include "config/clientoptions.h"
#include "connections/fakegameserver.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservertcpconnection.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

namespace orvan::testsupport {

// Members are built in the order they are declared, and each layer takes the one before it:
// sockets, then links, then pInfo. The spies come after pDual and are therefore destroyed before
// the object they watch.
struct TDualConnectionFixture
{
    TFakeGameserver primaryServer;
    TFakeGameserver secondaryServer;
    // Time stands still until a test advances it, so due times can be compared exactly.
    std::shared_ptr<TSettableClockService> pClock = std::make_shared<TSettableClockService>();
    std::shared_ptr<orvan::config::TClientOptions> pOptions = std::make_shared<orvan::config::TClientOptions>();
    // Socket 0 lies under link 0 and socket 1 under link 1. Tests keep hold of the sockets to read
    // their state and error text.
    std::vector<std::shared_ptr<QTcpSocket>> sockets{std::make_shared<QTcpSocket>(), std::make_shared<QTcpSocket>()};
    std::vector<std::shared_ptr<orvan::network::TGameserverNetworkPacketConnection>> links{
        std::make_shared<orvan::network::TGameserverNetworkPacketConnection>(
            std::make_shared<orvan::network::TGameserverTCPConnection>(sockets[0])),
        std::make_shared<orvan::network::TGameserverNetworkPacketConnection>(
            std::make_shared<orvan::network::TGameserverTCPConnection>(sockets[1]))};
    // Shares the link objects with the list above, so a test sees the very states that the dual
    // connection works with.
    std::shared_ptr<orvan::network::TDualConnectionInfo> pInfo =
        std::make_shared<orvan::network::TDualConnectionInfo>(links);
    std::unique_ptr<orvan::network::TGameserverDualConnection> pDual;
    // Null until connect is called, so urlState must not be used before. The dual connection gets
    // the same object, which lets tests watch the failure counts change.
    std::shared_ptr<orvan::network::TDualConnectionUrlInfo> pUrls;

    std::unique_ptr<QSignalSpy> pConnected;
    std::unique_ptr<QSignalSpy> pSecondaryConnected;
    std::unique_ptr<QSignalSpy> pDisconnected;
    std::unique_ptr<QSignalSpy> pErrors;
    std::unique_ptr<QSignalSpy> pImpossible;
    std::unique_ptr<QSignalSpy> pUsed;
    std::unique_ptr<QSignalSpy> pPackets;

    explicit TDualConnectionFixture(bool optimize = true)
    {
        // Set before the dual connection is built, so that it never sees another value first.
        pOptions->setBoolOption(orvan::config::connectionStabilityOptimizationEnabled, optimize);
        pDual = std::make_unique<orvan::network::TGameserverDualConnection>(pInfo, pClock, pOptions);
        using D = orvan::network::TGameserverDualConnection;
        // The spies are attached before any connect call, so that they also catch signals sent
        // during it.
        pConnected = std::make_unique<QSignalSpy>(pDual.get(), &D::connected);
        pSecondaryConnected = std::make_unique<QSignalSpy>(pDual.get(), &D::secondaryConnected);
        pDisconnected = std::make_unique<QSignalSpy>(pDual.get(), &D::disconnected);
        pErrors = std::make_unique<QSignalSpy>(pDual.get(), &D::error);
        pImpossible = std::make_unique<QSignalSpy>(pDual.get(), &D::connectionImpossible);
        pUsed = std::make_unique<QSignalSpy>(pDual.get(), &D::connectionsUsedChanged);
        pPackets = std::make_unique<QSignalSpy>(pDual.get(), &D::packetReceived);
    }

    void connect(const QUrl& primary, const QUrl& secondary)
    {
        // Each call starts with new bookkeeping; failure counts of an earlier call are not carried
        // over.
        pUrls = std::make_shared<orvan::network::TDualConnectionUrlInfo>(primary, secondary);
        pDual->connectToGameserver(pUrls, QStringLiteral("Pelorin"));
    }
    void connectToBoth() { connect(primaryServer.url(), secondaryServer.url()); }
    // The addresses as the login reply gives them.
    void connect(const QString& primaryHost, qint32 primaryPort, const QString& secondaryHost, qint32 secondaryPort)
    {
        // Passes host and port on as they are, without building a URL first, since a URL would
        // lose the invalid parts that the refusal text has to name.
        pUrls = std::make_shared<orvan::network::TDualConnectionUrlInfo>(primaryHost, primaryPort, secondaryHost,
                                                                         secondaryPort);
        pDual->connectToGameserver(pUrls, QStringLiteral("Pelorin"));
    }

    // One session tick.
    void tick()
    {
        // Received data comes first, so that packets which arrived ahead of a close are processed
        // before the close is acted on.
        pDual->processPendingData();
        pDual->checkForStateChange();
    }
    // Ticks (the event loop runs in between) until the predicate holds.
    bool tickUntil(const std::function<bool()>& predicate)
    {
        // Ticks before it asks, so at least one tick runs even if the predicate already holds. On
        // a timeout the result is false, and the fake clock has not moved in the meantime.
        return QTest::qWaitFor([&] {
            tick();
            return predicate();
        });
    }

    // Runs the login of one link the way the session does: a plain packet
    // on the link just opened, answered by the server.
    // The login as prepared goes to pPrepared.
    bool logIn(std::size_t linkIndex, TFakeGameserver& server, const QByteArray& payload = "login",
               orvan::network::TGameserverNetworkPacket* pPrepared = nullptr)
    {
        if (!QTest::qWaitFor([&] { return server.lastLink() && server.lastLink()->hasWorldName(); }))
            return false;
        orvan::network::TGameserverNetworkPacket login(orvan::network::PacketOriginClientRequest, payload);
        login.m_EncryptionState = orvan::network::EncryptionStatePlain;
        // Chooses the link. The index passed in has no influence on that and only selects the link
        // whose state is awaited below, so index and server must match the link just opened.
        pDual->preparePacket(login);
        pDual->sendPacket(login);
        // Copied after preparation, so the caller sees the chosen target and the sequence number.
        if (pPrepared)
            *pPrepared = login;
        // Sent without waiting for the login to reach the server: the client link already counts
        // its login as sent, and that is what makes this frame the answer.
        server.lastLink()->sendFrame(1, "welcome");
        return tickUntil([&] {
            return links[linkIndex]->getConnectionState() == orvan::network::PacketConnectionSessionEstablished;
        });
    }

    // None can mean that no change was ever signalled or that the last signal said so. This is the
    // reported value; getConnectionsUsed asks the connection itself.
    orvan::network::EConnectionsUsed lastUsed() const
    {
        return pUsed->isEmpty() ? orvan::network::EConnectionsUsed::None
                                : pUsed->last().at(0).value<orvan::network::EConnectionsUsed>();
    }

    orvan::network::TGameserverNetworkPacket receivedPacket(int index) const
    {
        return pPackets->at(index).at(0).value<orvan::network::TGameserverNetworkPacket>();
    }

    // The URL must be one of those given to connect, as at() creates no entry for an unknown one.
    // The reference points into pUrls and should not be kept across another connect.
    const orvan::network::TDualConnectionUrlInfo::TUrlState& urlState(const QUrl& url) const
    {
        return pUrls->getUrls().at(url);
    }
};

} // namespace orvan::testsupport
