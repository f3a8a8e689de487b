/*
 * Packets from both links enter a queue ordered by lowest sequence number, and forward releases
 * them when their turn comes. Each encrypted packet taken from the queue also leaves a record of
 * the link that brought it. Messages dispatched later report how many pings each sequence number
 * carried, and answerPings matches these counts with the records. Signals may lead straight back
 * into this object, so state is updated before each emission.
 */
#include "network/gameservernetworkpacketsequenceflowprocessor.h"

#include "network/networklogging.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <algorithm>
#include <exception>

namespace pp = orvan::protobuf::protocol;

namespace orvan::network {

TGameserverNetworkPacketSequenceFlowProcessor::TGameserverNetworkPacketSequenceFlowProcessor(QObject* pParent)
    : QObject(pParent)
{
    registerNetworkMetaTypes();
}

TGameserverNetworkPacketSequenceFlowProcessor::~TGameserverNetworkPacketSequenceFlowProcessor() = default;

void TGameserverNetworkPacketSequenceFlowProcessor::processPacket(const TGameserverNetworkPacket& packet)
{
    auto& highest = m_HighestPerConnection[packet.m_ConnectionType];
    highest = std::max(highest, packet.m_SequenceNumber);
    m_WaitingPackets.push(packet);
    // The first encrypted packet from either link sets where the sequence starts; whatever number
    // it carries is the next one due.
    if (!m_Started && packet.m_EncryptionState == EncryptionStateEncrypted) {
        m_Started = true;
        m_NextSequenceNumber = packet.m_SequenceNumber;
    }
    forward();
}

// Example with 5 due: 6 arrives on one link and waits; 5 arrives on the other, so 5 and then 6 are
// emitted and 7 is due. A late second 5 is then taken out and recorded, but not emitted.
void TGameserverNetworkPacketSequenceFlowProcessor::forward()
{
    while (!m_WaitingPackets.empty()) {
        if (m_WaitingPackets.top().m_EncryptionState != EncryptionStateEncrypted) {
            // Login-phase packets carry no usable number.
            TGameserverNetworkPacket packet = m_WaitingPackets.top();
            m_WaitingPackets.pop();
            emit packetForwarded(packet);
            continue;
        }
        if (m_WaitingPackets.top().m_SequenceNumber > m_NextSequenceNumber)
            break; // the missing packet has not arrived on any link yet
        TGameserverNetworkPacket packet = m_WaitingPackets.top();
        m_WaitingPackets.pop();
        // Recorded before the emission, so that a ping dispatched during it already finds this
        // copy.
        m_ReceivedCopies.push_back({packet.m_ConnectionType, packet.m_SequenceNumber, 0});
        if (packet.m_SequenceNumber == m_NextSequenceNumber) {
            // Advanced before the emission, so a re-entrant run does not wait for this number
            // again.
            ++m_NextSequenceNumber;
            emit packetForwarded(packet);
        }
        // Smaller: a copy already forwarded from the other link; it still
        // counts for that link's connection pings.
    }
    // A copy that arrives after its ping was dispatched gets its answer here.
    answerPings();
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage(
    std::shared_ptr<pp::GameserverMessage> pGameserverMessage)
{
    if (!pGameserverMessage)
        return;
    // The queue calls this for every message: what a ping answer's receiver
    // throws is logged here and the pipeline goes on.
    try {
        const TPacketSequenceNumber sequenceNumber =
            pGameserverMessage->has_meta_data() ? pGameserverMessage->meta_data().sequence_number() : 0;
        handleDispatchedMessage(sequenceNumber, pGameserverMessage->HasExtension(pp::gameserver_message_ping));
    } catch (const std::exception& exception) {
        qCCritical(lcGameserverNetworkPacketSequenceFlowProcessor)
            << "Handling a received message failed:" << exception.what();
    }
}

void TGameserverNetworkPacketSequenceFlowProcessor::handleDispatchedMessage(TPacketSequenceNumber sequenceNumber,
                                                                            bool isPing)
{
    // Several messages can share one packet's number; an existing entry keeps its ping count.
    auto entry = m_MessageSequences.try_emplace(sequenceNumber, TMessageSequence{sequenceNumber, 0, false}).first;
    if (isPing) {
        ++entry->second.m_PingCount;
        // This call may erase map entries, so the iterator above must not be used after it.
        answerPings();
    }
    // Dispatch follows sequence order, so a message with a higher number means the lower ones will
    // bring no more pings.
    for (auto it = m_MessageSequences.begin(); it != m_MessageSequences.end() && it->first < sequenceNumber; ++it)
        it->second.m_Complete = true;
}

// Emits until every recorded copy has as many answers as its packet had pings. Two pings in a
// packet received on both links make four emissions, two for each link.
void TGameserverNetworkPacketSequenceFlowProcessor::answerPings()
{
    // Indexes, not iterators: an emission may re-enter and append copies.
    // Each answer is counted before it is emitted, so a re-entrant run never
    // answers the same ping twice.
    for (std::size_t i = 0; i < m_ReceivedCopies.size(); ++i) {
        for (;;) {
            // The bound and the map entry are looked up afresh after each emission, since a
            // re-entrant run may have removed either.
            if (i >= m_ReceivedCopies.size())
                break;
            TReceivedCopy& copy = m_ReceivedCopies[i];
            const auto entry = m_MessageSequences.find(copy.m_SequenceNumber);
            if (entry == m_MessageSequences.end() || copy.m_PingsAnswered >= entry->second.m_PingCount)
                break;
            ++copy.m_PingsAnswered;
            // Taken by value, because the reference into the vector may dangle once the signal is
            // emitted.
            const EConnectionType connectionType = copy.m_ConnectionType;
            emit sendConnectionPing(connectionType);
        }
    }
    // A copy without a message entry stays, as its message may still be on its way through
    // dispatch; an incomplete one stays because more pings may follow.
    m_ReceivedCopies.erase(std::remove_if(m_ReceivedCopies.begin(), m_ReceivedCopies.end(),
                                          [this](const TReceivedCopy& copy) {
                                              const auto entry = m_MessageSequences.find(copy.m_SequenceNumber);
                                              return entry != m_MessageSequences.end() && entry->second.m_Complete &&
                                                     copy.m_PingsAnswered >= entry->second.m_PingCount;
                                          }),
                           m_ReceivedCopies.end());

    // Entries below the number that every tracked link has reached are dropped. With highest
    // numbers 12 and 9, those below 9 go and 9 itself stays for a copy still to come. With no
    // tracked link the bound is 0 and nothing goes.
    TPacketSequenceNumber lowestHighest = 0;
    if (!m_HighestPerConnection.empty()) {
        lowestHighest = m_HighestPerConnection.begin()->second;
        for (const auto& [connection, highest] : m_HighestPerConnection)
            lowestHighest = std::min(lowestHighest, highest);
    }
    m_MessageSequences.erase(m_MessageSequences.begin(), m_MessageSequences.lower_bound(lowestHighest));
}

void TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged(EConnectionsUsed ConnectionsUsed)
{
    auto valueOf = [this](EConnectionType type) {
        const auto it = m_HighestPerConnection.find(type);
        return it == m_HighestPerConnection.end() ? TPacketSequenceNumber(0) : it->second;
    };
    // Both values are read before the map is cleared.
    const TPacketSequenceNumber primary = valueOf(EConnectionType::Primary);
    const TPacketSequenceNumber secondary = valueOf(EConnectionType::Secondary);
    // Only links in use stay tracked; otherwise the last number of an abandoned link would hold
    // back the clean-up in answerPings. A used link that has delivered nothing starts at 0 and
    // holds it back until its first packet.
    m_HighestPerConnection.clear();
    switch (ConnectionsUsed) {
    case EConnectionsUsed::OnlySecondary:
        m_HighestPerConnection[EConnectionType::Secondary] = secondary;
        break;
    case EConnectionsUsed::OnlyPrimary:
        m_HighestPerConnection[EConnectionType::Primary] = primary;
        break;
    case EConnectionsUsed::Both:
        m_HighestPerConnection[EConnectionType::Primary] = primary;
        m_HighestPerConnection[EConnectionType::Secondary] = secondary;
        break;
    default:
        break;
    }
}

} // namespace orvan::network
