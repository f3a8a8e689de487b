#include "network/gameservertcpconnection.h"

#include "network/networklogging.h"
#include "shared/logging/slotborder.h"

#include <QTcpSocket>

namespace orvan::network {

TGameserverTCPConnection::TGameserverTCPConnection(std::shared_ptr<QTcpSocket> pSocket)
    : m_pSocket(std::move(pSocket))
{
    if (!m_pSocket)
        return;
    connect(m_pSocket.get(), &QTcpSocket::connected, this, &TGameserverTCPConnection::onConnected);
    connect(m_pSocket.get(), &QTcpSocket::disconnected, this, &TGameserverTCPConnection::disconnected);
    connect(m_pSocket.get(), &QTcpSocket::errorOccurred, this, &TGameserverTCPConnection::onError);
    connect(m_pSocket.get(), &QTcpSocket::readyRead, this, &TGameserverTCPConnection::onReadyRead);
}

TGameserverTCPConnection::~TGameserverTCPConnection()
{
    // The socket may outlive this object (it is shared); its signals must not
    // reach a dead receiver.
    if (m_pSocket)
        m_pSocket->disconnect(this);
}

void TGameserverTCPConnection::onConnected()
{
    // Small requests go out at once; liveness is the ping supervision's job.
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    // A receiver's failure must not keep the line from the server.
    ::shared::runLoggingExceptions(lcGameserverTCPConnection, "the link's connect", [&] { emit connected(); });
    // A receiver of connected may have closed the link again.
    if (m_pSocket->state() != QAbstractSocket::ConnectedState)
        return;
    // The server expects this line before any framed packet.
    m_pSocket->write(m_WorldName.toLocal8Bit() + '\n');
}

void TGameserverTCPConnection::onError(QAbstractSocket::SocketError socketError)
{
    ::shared::runLoggingExceptions(lcGameserverTCPConnection, socketError,
                                   [&] { emit error(m_pSocket->errorString()); });
}

void TGameserverTCPConnection::onReadyRead()
{
    ::shared::runLoggingExceptions(lcGameserverTCPConnection, "the link's new bytes", [&] { emit readyRead(); });
}

} // namespace orvan::network
