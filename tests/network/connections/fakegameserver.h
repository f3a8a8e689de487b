// A game server in the test: a QTcpServer on 127.0.0.1 that accepts links,
// reads each link's world-name line and framed packets, and sends framed
// packets (plain, or with inner length and XTEA like an established session).
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
class TXteaHelper;
}

namespace orvan::testsupport {

struct TFakeFrame
{
    quint32 m_Word = 0; // the u32 after the size: sequence number and flags
    QByteArray m_Payload;
};

class TFakeGameserverLink : public QObject
{
    Q_OBJECT

public:
    explicit TFakeGameserverLink(QTcpSocket* pSocket);

    bool hasWorldName() const { return m_WorldNameRead; }
    const QString& worldName() const { return m_WorldName; }
    // Bytes received before the line-feed, as sent.
    const QByteArray& worldNameBytes() const { return m_WorldNameBytes; }
    const QList<TFakeFrame>& frames() const { return m_Frames; }
    QTcpSocket* socket() const { return m_pSocket; }
    bool isOpen() const { return m_pSocket && m_pSocket->state() == QAbstractSocket::ConnectedState; }

    void sendRaw(const QByteArray& bytes);
    void sendFrame(quint32 word, const QByteArray& payload);
    void close();

    static QByteArray frame(quint32 word, const QByteArray& payload);

private slots:
    void onReadyRead();

private:
    QPointer<QTcpSocket> m_pSocket;
    QByteArray m_Buffer;
    bool m_WorldNameRead = false;
    QByteArray m_WorldNameBytes;
    QString m_WorldName;
    QList<TFakeFrame> m_Frames;
};

class TFakeGameserver : public QObject
{
    Q_OBJECT

public:
    // Listens on the given loopback address (IPv4 unless told otherwise).
    explicit TFakeGameserver(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost));
    ~TFakeGameserver() override;

    quint16 port() const { return m_Server.serverPort(); }
    QUrl url() const;
    // A port on which nothing listens (taken and released again).
    static quint16 closedPort();

    const std::vector<std::unique_ptr<TFakeGameserverLink>>& links() const { return m_Links; }
    TFakeGameserverLink* lastLink() const { return m_Links.empty() ? nullptr : m_Links.back().get(); }
    int linkCount() const { return static_cast<int>(m_Links.size()); }
    void stopListening() { m_Server.close(); }

private slots:
    void onNewConnection();

private:
    QTcpServer m_Server;
    std::vector<std::unique_ptr<TFakeGameserverLink>> m_Links;
};

// The session side of the payload layer as the server applies it: inner
// length, then XTEA with the session key.
QByteArray sealPayload(::shared::TXteaHelper& xtea, const QByteArray& messages);

} // namespace orvan::testsupport
