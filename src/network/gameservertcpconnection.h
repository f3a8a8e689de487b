// The lowest layer of one game-server link: a socket that is tuned when it
// connects, introduces the client with the world-name line and relays its
// events as its own signals. It never opens or closes the socket itself.
#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QTcpSocket;

namespace orvan::network {

class TGameserverTCPConnection : public QObject
{
    Q_OBJECT

public:
    explicit TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket);
    ~TGameserverTCPConnection() override;

    const std::shared_ptr<QTcpSocket>& getSocket() const { return m_pSocket; }

    void setWorldName(const QString& worldName) { m_WorldName = worldName; }
    const QUrl& getUrl() const { return m_Url; }
    void setUrl(const QUrl& url) { m_Url = url; }

signals:
    void connected();
    void disconnected();
    void error(QString ErrorDescription);
    void readyRead();

private slots:
    void onConnected();
    void onError(QAbstractSocket::SocketError socketError);
    void onReadyRead();

private:
    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_WorldName;
    QUrl m_Url;
};

} // namespace orvan::network
