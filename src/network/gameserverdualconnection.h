// One or two links to a game world: the primary link to its protected address
// and the secondary link to its unprotected address. Chooses the next address
// with a per-address back-off, opens the second link when the player and the
// server allow it, numbers packets that travel over both links, routes
// outgoing packets, labels incoming ones with their link and decides when the
// whole connection has failed.
#pragma once

#include "network/gameservernetworkpacket.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace orvan::config {
class TClientOptions;
}

namespace orvan::network {

class TGameserverNetworkPacketConnection;

// The world's addresses and the retry state of each.
class TDualConnectionUrlInfo
{
public:
    struct TUrlState
    {
        bool m_Primary = false;
        qint64 m_NextAttemptTime = 0; // milliseconds on the program clock
        quint32 m_FailureCount = 0;
        bool m_Connected = false;
        // Why this address can never connect, naming it as the login reply
        // gave it; such an address is never tried.
        QString m_Problem;
    };

    // Longest wait between two attempts at one address, reached after the
    // fifth failure: 2^4 s.
    static constexpr quint32 maximumBackOffExponent = 4;

    TDualConnectionUrlInfo(const QUrl& primaryUrl, const QUrl& secondaryUrl);
    // The world's addresses as the login reply gives them. An address that
    // can never connect keeps its reason, naming its host and port as given
    // (the URLs of such addresses lose them), and is never tried; when
    // neither can connect, the refusal keeps the primary one's reason.
    TDualConnectionUrlInfo(const QString& primaryHost, qint32 primaryPort, const QString& secondaryHost,
                           qint32 secondaryPort);
    virtual ~TDualConnectionUrlInfo();

    virtual void markSuccessful(const QUrl& url, qint64 time);
    virtual void resetRetryTimes(qint64 now);
    // The first address in URL order that is not connected, is due and may
    // connect.
    virtual QUrl getNextUrl(qint64 now) const;
    virtual EConnectionsUsed getConnectedMask() const;
    virtual quint32 getTotalFailureCount() const;
    virtual bool isPrimary(const QUrl& url) const;
    virtual void markConnected(const QUrl& url);
    virtual void scheduleRetry(const QUrl& url, qint64 now, bool backOff);

    const std::map<QUrl, TUrlState>& getUrls() const { return m_Urls; }
    // Why no address can connect; empty when one may, or when the URLs were
    // given directly.
    const QString& refusal() const { return m_Refusal; }

private:
    std::map<QUrl, TUrlState> m_Urls;
    QString m_Refusal;
};

// The packet connections of one dual connection, in creation order.
class TDualConnectionInfo
{
public:
    using TConnections = std::vector<std::shared_ptr<TGameserverNetworkPacketConnection>>;

    explicit TDualConnectionInfo(TConnections connections);
    virtual ~TDualConnectionInfo();

    // The first unconnected link before the first one that is still busy
    // connecting or awaiting its login answer; null when there is none.
    virtual std::shared_ptr<TGameserverNetworkPacketConnection> getFreeConnection() const;
    virtual quint32 getConnectedCount() const;
    virtual const TConnections& getConnections() const;

private:
    TConnections m_Connections;
};

class TGameserverDualConnection : public QObject
{
    Q_OBJECT

public:
    using TPacketConnectionPointer = std::shared_ptr<TGameserverNetworkPacketConnection>;

    TGameserverDualConnection(std::shared_ptr<TDualConnectionInfo> pConnectionInfo,
                              std::shared_ptr<::shared::IClockService> pClock,
                              std::shared_ptr<orvan::config::TClientOptions> pClientOptions);
    ~TGameserverDualConnection() override;

    virtual void connectToGameserver(std::shared_ptr<TDualConnectionUrlInfo> pUrlInfo, const QString& worldName);
    virtual void stop();
    // The player asked to leave: the server's close that follows is the
    // answer, not a lost link, and is logged so.
    void expectServerClose();
    virtual void processPendingData();
    virtual void sendPacket(const TGameserverNetworkPacket& packet);
    virtual void preparePacket(TGameserverNetworkPacket& packet);
    virtual void allowSecondaryConnection();
    virtual EConnectionsUsed getConnectionsUsed() const;

    // Ends the whole connection for a reason found above the links (a packet
    // that cannot be read): stops like the give-up rule does and reports
    // through the same error-then-disconnected path. Does nothing once that
    // path has been taken.
    virtual void failConnection(const QString& reason);

    bool isStopped() const { return m_Stopped; }

signals:
    void connected(QUrl Url);
    void secondaryConnected(QUrl Url);
    void disconnected();
    void connectionsUsedChanged(orvan::network::EConnectionsUsed ConnectionsUsed);
    void error(QString ErrorDescription);
    // No address of the world can ever be connected to (no host, no valid
    // port): nothing was attempted and nothing will be. Comes instead of
    // error, from the event loop, and is followed by disconnected.
    void connectionImpossible(QString ErrorDescription);
    void packetReceived(orvan::network::TGameserverNetworkPacket NetworkPacket);

public slots:
    void checkForStateChange();

private slots:
    void onGameserverNetworkPacketConnectionConnected(
        std::shared_ptr<orvan::network::TGameserverNetworkPacketConnection> pConnection);
    void onGameserverNetworkPacketConnectionDisconnected(
        std::shared_ptr<orvan::network::TGameserverNetworkPacketConnection> pConnection);
    void onGameserverNetworkPacketConnectionError(
        std::shared_ptr<orvan::network::TGameserverNetworkPacketConnection> pConnection, QString ErrorDescription);
    void
    onGameserverNetworkPacketReceived(std::shared_ptr<orvan::network::TGameserverNetworkPacketConnection> pConnection,
                                      orvan::network::TGameserverNetworkPacket NetworkPacket);
    void processDisconnectEvents();
    void onOptimizeConnectionStabilityOptionChanged();

private:
    void tryConnect();
    // Why no address of the world can be connected to; empty when one can.
    QString unusableAddressesReason() const;
    void refuseUnusableAddresses(const QString& reason);
    qint64 now() const;
    void reportEnd(const QString& reason);

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    QString m_WorldName;
    bool m_OptimizeConnectionStability = false;
    ::shared::TQtConnectionManager m_ConnectionManager;
    bool m_Stopped = false;
    bool m_ServerCloseExpected = false;
    std::shared_ptr<TDualConnectionUrlInfo> m_pUrlInfo;
    std::shared_ptr<TDualConnectionInfo> m_pConnectionInfo;
    bool m_SecondaryAllowed = false;
    TPacketSequenceNumber m_NextSequenceNumber = 1;
    bool m_EverConnected = false;
    std::map<TPacketConnectionPointer, QString> m_PendingDisconnects;
    // error and disconnected went out: the session has been told it is over.
    bool m_EndReported = false;
    // Why failConnection closed the links: their closing reports carry no
    // text of their own.
    QString m_FailureReason;
};

} // namespace orvan::network
