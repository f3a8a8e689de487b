// Turns one TCP link into a source and sink of framed packets and tracks how
// far the link has come through the login: idle, connecting, login sent,
// session established.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace orvan::network {

class TGameserverTCPConnection;
class TGameserverNetworkPacketProcessor;

enum EPacketConnectionState : qint32 {
    PacketConnectionIdle = 0,
    PacketConnectionConnecting = 1, // also: connected, not logged in yet
    PacketConnectionLoginSent = 2,
    PacketConnectionSessionEstablished = 3,
};

class TGameserverNetworkPacketConnection : public QObject
{
    Q_OBJECT

public:
    // Without a TCP connection nothing is built: a placeholder link.
    explicit TGameserverNetworkPacketConnection(std::shared_ptr<TGameserverTCPConnection> pTcpConnection);
    ~TGameserverNetworkPacketConnection() override;

    // An address without host or with a port outside 1..65535 is refused: the
    // link reports error at once and stays idle.
    virtual void connectToGameserver(const QUrl& url, const QString& worldName);
    virtual void disconnectFromGameserver();
    virtual void processPendingData();
    virtual qint32 getConnectionState() const;
    virtual bool isConnected() const;
    virtual bool isUnconnected() const;
    virtual QUrl getUrl() const;
    virtual void sendPacket(const TGameserverNetworkPacket& packet);

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void packetReceived(orvan::network::TGameserverNetworkPacket NetworkPacket);

private slots:
    void onConnected();
    void onDisconnected();
    void onError(QString ErrorDescription);
    void onPacketReceived(orvan::network::TGameserverNetworkPacket NetworkPacket);
    void onPacketStreamBroken(QString ErrorDescription);

private:
    void buildFraming();

    std::shared_ptr<TGameserverTCPConnection> m_pTcpConnection;
    std::shared_ptr<TGameserverNetworkPacketProcessor> m_pPacketProcessor;
    qint32 m_ConnectionState = PacketConnectionIdle;
};

} // namespace orvan::network
