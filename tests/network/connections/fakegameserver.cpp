/*
 * Plays the server's side of the wire over loopback TCP. Each accepted socket is wrapped in a link
 * that first splits off one line of text, the world name, and then cuts the remaining bytes into
 * frames, which it stores for the test to inspect. Nothing is answered on its own: the test sends
 * frames through the link, sealed by sealPayload where it wants them encrypted. Accepting and
 * reading run on Qt signals, so the event loop must turn before links or frames appear.
 */
#include "connections/fakegameserver.h"

#include "shared/xtea/xteahelper.h"

#include <QtEndian>

namespace orvan::testsupport {

TFakeGameserverLink::TFakeGameserverLink(QTcpSocket* pSocket)
    : m_pSocket(pSocket)
{
    connect(pSocket, &QTcpSocket::readyRead, this, &TFakeGameserverLink::onReadyRead);
}

QByteArray TFakeGameserverLink::frame(quint32 word, const QByteArray& payload)
{
    QByteArray bytes(6, '\0');
    // The size field counts the word and the payload but not itself: a 5-byte payload gives 9, and
    // 11 bytes in all.
    qToLittleEndian<quint16>(static_cast<quint16>(payload.size() + 4), bytes.data());
    qToLittleEndian<quint32>(word, bytes.data() + 2);
    return bytes + payload;
}

void TFakeGameserverLink::sendRaw(const QByteArray& bytes)
{
    if (m_pSocket) {
        m_pSocket->write(bytes);
        m_pSocket->flush();
    }
}

void TFakeGameserverLink::sendFrame(quint32 word, const QByteArray& payload)
{
    sendRaw(frame(word, payload));
}

void TFakeGameserverLink::close()
{
    if (m_pSocket)
        m_pSocket->disconnectFromHost();
}

void TFakeGameserverLink::onReadyRead()
{
    m_Buffer.append(m_pSocket->readAll());
    if (!m_WorldNameRead) {
        const int lineEnd = m_Buffer.indexOf('\n');
        if (lineEnd < 0)
            return;
        m_WorldNameBytes = m_Buffer.left(lineEnd);
        m_WorldName = QString::fromLocal8Bit(m_WorldNameBytes);
        m_Buffer.remove(0, lineEnd + 1);
        m_WorldNameRead = true;
    }
    // One read may bring several frames or part of one; an incomplete frame stays buffered until
    // the next readyRead.
    while (m_Buffer.size() >= 6) {
        const quint16 size = qFromLittleEndian<quint16>(m_Buffer.constData());
        if (m_Buffer.size() < 2 + size)
            return;
        TFakeFrame frame;
        frame.m_Word = qFromLittleEndian<quint32>(m_Buffer.constData() + 2);
        frame.m_Payload = m_Buffer.mid(6, size - 4);
        m_Frames.append(frame);
        m_Buffer.remove(0, 2 + size);
    }
}

TFakeGameserver::TFakeGameserver(const QHostAddress& address)
{
    connect(&m_Server, &QTcpServer::newConnection, this, &TFakeGameserver::onNewConnection);
    m_Server.listen(address, 0);
}

TFakeGameserver::~TFakeGameserver()
{
    m_Server.close();
}

QUrl TFakeGameserver::url() const
{
    return QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(port()));
}

quint16 TFakeGameserver::closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void TFakeGameserver::onNewConnection()
{
    while (QTcpSocket* pSocket = m_Server.nextPendingConnection())
        m_Links.push_back(std::make_unique<TFakeGameserverLink>(pSocket));
}

QByteArray sealPayload(::shared::TXteaHelper& xtea, const QByteArray& messages)
{
    QByteArray plain(2, '\0');
    // The length counts the message bytes alone, which lets the receiver drop the padding of the
    // cipher blocks.
    qToLittleEndian<quint16>(static_cast<quint16>(messages.size()), plain.data());
    return xtea.encrypt(plain + messages);
}

} // namespace orvan::testsupport
