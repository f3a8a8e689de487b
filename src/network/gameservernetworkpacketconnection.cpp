/*
 * Runs one link to a game world: it opens the socket, has a packet processor turn bytes into
 * packets and back, and tracks how far the login has come. Incoming data goes from the TCP
 * connection's readyRead to the processor, whose packets pass through onPacketReceived and leave
 * as packetReceived. Outgoing packets go straight to the processor. The state runs from connecting
 * through login sent to session established, and a disconnect or an error puts it back to idle.
 */
#include "network/gameservernetworkpacketconnection.h"
#include "network/worldaddress.h"

#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "network/gameservertcpconnection.h"
#include "network/networklogging.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"

#include <QTcpSocket>

namespace orvan::network {

TGameserverNetworkPacketConnection::TGameserverNetworkPacketConnection(
    std::shared_ptr<TGameserverTCPConnection> pTcpConnection)
    : m_pTcpConnection(std::move(pTcpConnection))
{
    registerNetworkMetaTypes();
    // Without a socket no processor is built, so sendPacket and processPendingData do nothing and
    // connectToGameserver reports an error.
    if (!m_pTcpConnection || !m_pTcpConnection->getSocket())
        return;
    buildFraming();
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::connected, this,
            &TGameserverNetworkPacketConnection::onConnected);
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::disconnected, this,
            &TGameserverNetworkPacketConnection::onDisconnected);
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::error, this,
            &TGameserverNetworkPacketConnection::onError);
}

TGameserverNetworkPacketConnection::~TGameserverNetworkPacketConnection() = default;

void TGameserverNetworkPacketConnection::buildFraming()
{
    // The old reader closes the socket it opened; the socket is unconnected
    // whenever this runs again, so nothing is lost.
    m_pPacketProcessor.reset();
    const std::shared_ptr<QIODevice> pSocket = m_pTcpConnection->getSocket();
    auto pDeviceReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pSocket);
    if (!pDeviceReader->isOpen())
        pDeviceReader->open(QIODevice::ReadOnly);
    auto pPacketReader = std::make_shared<TGameserverNetworkPacketReader>(pDeviceReader);
    auto pDeviceWriter = std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pSocket);
    auto pPacketWriter = std::make_shared<TGameserverNetworkPacketWriter>(pDeviceWriter);
    m_pPacketProcessor = std::make_shared<TGameserverNetworkPacketProcessor>(pPacketReader, pPacketWriter);
    // Qt drops an object's connections when it is destroyed, so these have to be made again for
    // each new processor, unlike the constructor's, which are made once.
    connect(m_pTcpConnection.get(), &TGameserverTCPConnection::readyRead, m_pPacketProcessor.get(),
            &TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
    connect(m_pPacketProcessor.get(), &TGameserverNetworkPacketProcessor::packetReceived, this,
            &TGameserverNetworkPacketConnection::onPacketReceived);
    connect(m_pPacketProcessor.get(), &TGameserverNetworkPacketProcessor::connectionError, this,
            &TGameserverNetworkPacketConnection::onPacketStreamBroken);
}

void TGameserverNetworkPacketConnection::connectToGameserver(const QUrl& url, const QString& worldName)
{
    // Set before the checks because onError resets it to idle; the other way round, a refused
    // attempt would stay marked as connecting.
    m_ConnectionState = PacketConnectionConnecting;
    if (!m_pTcpConnection || !m_pTcpConnection->getSocket()) {
        onError(QStringLiteral("No socket to connect with"));
        return;
    }
    // Stored ahead of the address check so that getUrl already names the new address when a
    // refusal goes out through error.
    m_pTcpConnection->setWorldName(worldName);
    m_pTcpConnection->setUrl(url);
    const QString refusal = worldUrlProblem(url);
    if (!refusal.isEmpty()) {
        qCWarning(lcGameserverNetworkPacketConnection).noquote() << refusal;
        onError(refusal);
        return;
    }
    // Every attempt starts with fresh framing: no half-read header or broken
    // stream of an earlier link is carried over.
    const std::shared_ptr<QTcpSocket>& pSocket = m_pTcpConnection->getSocket();
    if (pSocket->state() == QAbstractSocket::UnconnectedState)
        buildFraming();
    // Only starts the attempt; the outcome arrives later through the signals. QUrl::port gives -1
    // when the URL names no port, which the cast would turn into 65535, so such a URL must not get
    // this far.
    pSocket->connectToHost(url.host(QUrl::FullyDecoded), static_cast<quint16>(url.port()), QIODevice::ReadWrite,
                           QAbstractSocket::AnyIPProtocol);
}

void TGameserverNetworkPacketConnection::disconnectFromGameserver()
{
    // Lets pending writes go out before closing, unlike abort. The state stays as it is until
    // onDisconnected runs.
    if (m_pTcpConnection && m_pTcpConnection->getSocket())
        m_pTcpConnection->getSocket()->disconnectFromHost();
}

void TGameserverNetworkPacketConnection::processPendingData()
{
    if (m_pPacketProcessor)
        m_pPacketProcessor->onNewPacketDataAvailable();
}

// Tells the login progress, not the socket state: it still reads connecting after the socket has
// connected, until a plain packet is sent.
qint32 TGameserverNetworkPacketConnection::getConnectionState() const
{
    return m_ConnectionState;
}

bool TGameserverNetworkPacketConnection::isConnected() const
{
    return m_pTcpConnection && m_pTcpConnection->getSocket() &&
           m_pTcpConnection->getSocket()->state() == QAbstractSocket::ConnectedState;
}

// Not the opposite of isConnected: both are false while the socket is looking up, connecting or
// closing, and when there is no socket.
bool TGameserverNetworkPacketConnection::isUnconnected() const
{
    return m_pTcpConnection && m_pTcpConnection->getSocket() &&
           m_pTcpConnection->getSocket()->state() == QAbstractSocket::UnconnectedState;
}

QUrl TGameserverNetworkPacketConnection::getUrl() const
{
    return m_pTcpConnection ? m_pTcpConnection->getUrl() : QUrl();
}

void TGameserverNetworkPacketConnection::sendPacket(const TGameserverNetworkPacket& packet)
{
    if (!m_pPacketProcessor)
        return;
    m_pPacketProcessor->writePacket(packet);
    // Sending a plain packet means an answer is awaited; encrypted packets leave the state alone.
    if (packet.m_EncryptionState == EncryptionStatePlain)
        m_ConnectionState = PacketConnectionLoginSent;
}

void TGameserverNetworkPacketConnection::onConnected()
{
    emit connected();
}

void TGameserverNetworkPacketConnection::onDisconnected()
{
    // Reset before the signal, so a directly connected slot that starts a new attempt does not
    // have its connecting state overwritten.
    m_ConnectionState = PacketConnectionIdle;
    emit disconnected();
}

void TGameserverNetworkPacketConnection::onError(QString ErrorDescription)
{
    m_ConnectionState = PacketConnectionIdle;
    emit error(ErrorDescription);
}

void TGameserverNetworkPacketConnection::onPacketReceived(TGameserverNetworkPacket NetworkPacket)
{
    // The first packet after a login request counts as its answer. The state changes before the
    // label is chosen, so that packet is itself marked encrypted; one that arrives while still
    // connecting keeps the label it came with.
    if (m_ConnectionState == PacketConnectionLoginSent)
        m_ConnectionState = PacketConnectionSessionEstablished;
    TGameserverNetworkPacket packet = NetworkPacket;
    if (m_ConnectionState == PacketConnectionSessionEstablished)
        packet.m_EncryptionState = EncryptionStateEncrypted;
    emit packetReceived(packet);
}

void TGameserverNetworkPacketConnection::onPacketStreamBroken(QString ErrorDescription)
{
    // Nothing more can be trusted on this link: report it as the link's error,
    // then drop it together with every unread byte.
    onError(ErrorDescription);
    // abort closes at once and discards the buffers, where disconnectFromHost would first wait for
    // pending writes.
    if (m_pTcpConnection && m_pTcpConnection->getSocket())
        m_pTcpConnection->getSocket()->abort();
}

} // namespace orvan::network
