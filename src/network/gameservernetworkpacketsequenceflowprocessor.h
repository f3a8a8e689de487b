// Merges the packets of the world's two links into one stream in which every
// encrypted packet comes exactly once and in sequence order, before anything is
// decrypted or inflated; and asks for one connection ping-back per Ping
// message on every link that delivered a copy of the packet carrying it.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <map>
#include <memory>
#include <queue>
#include <vector>

namespace orvan::protobuf::protocol {
class GameserverMessage;
}

namespace orvan::network {

class TGameserverNetworkPacketSequenceFlowProcessor : public QObject
{
    Q_OBJECT

public:
    explicit TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent = nullptr);
    ~TGameserverNetworkPacketSequenceFlowProcessor() override;

    std::size_t waitingPacketCount() const { return m_WaitingPackets.size(); }
    TPacketSequenceNumber nextSequenceNumber() const { return m_NextSequenceNumber; }

public slots:
    // One packet as received from either link.
    virtual void processPacket(const orvan::network::TGameserverNetworkPacket& packet);
    // Every server message as the protocol message queue dispatches it.
    void handleAnyMessage(std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> pGameserverMessage);
    // The same, from what matters of the message: the sequence number of its
    // metadata (0 without metadata) and whether it is a Ping message.
    void handleDispatchedMessage(orvan::network::TPacketSequenceNumber sequenceNumber, bool isPing);
    void onConnectionsUsedChanged(orvan::network::EConnectionsUsed ConnectionsUsed);

signals:
    void packetForwarded(orvan::network::TGameserverNetworkPacket NetworkPacket);
    void sendConnectionPing(orvan::network::EConnectionType ConnectionType);

private:
    struct TLaterSequenceFirst
    {
        bool operator()(const TGameserverNetworkPacket& a, const TGameserverNetworkPacket& b) const
        {
            return a.m_SequenceNumber > b.m_SequenceNumber;
        }
    };

    struct TReceivedCopy
    {
        EConnectionType m_ConnectionType;
        TPacketSequenceNumber m_SequenceNumber;
        quint32 m_PingsAnswered;
    };

    struct TMessageSequence
    {
        TPacketSequenceNumber m_SequenceNumber;
        quint32 m_PingCount;
        bool m_Complete;
    };

    void forward();
    void answerPings();

    TPacketSequenceNumber m_NextSequenceNumber = 0;
    bool m_Started = false;
    std::priority_queue<TGameserverNetworkPacket, std::vector<TGameserverNetworkPacket>, TLaterSequenceFirst>
        m_WaitingPackets;
    std::vector<TReceivedCopy> m_ReceivedCopies;
    std::map<TPacketSequenceNumber, TMessageSequence> m_MessageSequences;
    std::map<EConnectionType, TPacketSequenceNumber> m_HighestPerConnection;
};

} // namespace orvan::network
