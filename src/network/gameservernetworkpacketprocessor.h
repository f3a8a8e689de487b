// Turns each notification of newly arrived bytes on one connection into one
// packetReceived per complete packet, and writes outgoing packets.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

namespace orvan::network {

class TGameserverNetworkPacketReader;
class TGameserverNetworkPacketWriter;

class TGameserverNetworkPacketProcessor : public QObject
{
    Q_OBJECT

public:
    TGameserverNetworkPacketProcessor(std::shared_ptr<TGameserverNetworkPacketReader> pReader,
                                      std::shared_ptr<TGameserverNetworkPacketWriter> pWriter,
                                      QObject* pParent = nullptr);
    ~TGameserverNetworkPacketProcessor() override;

    // False when the writer refused the packet.
    virtual bool writePacket(const TGameserverNetworkPacket& packet);

    // Set once the stream was found broken; no packet is read after that.
    bool hasFailed() const { return m_Failed; }

public slots:
    void onNewPacketDataAvailable();

signals:
    void packetReceived(orvan::network::TGameserverNetworkPacket NetworkPacket);
    // The byte stream of this connection is broken (malformed frame, read from
    // a closed socket, a failure further down the inbound chain); the owner
    // ends the connection.
    void connectionError(QString ErrorDescription);

private:
    std::shared_ptr<TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<TGameserverNetworkPacketWriter> m_pWriter;
    std::atomic_bool m_Busy{false};
    bool m_Failed = false;
};

} // namespace orvan::network
