/*
 * Drives the processor that merges packets from two links into one ordered sequence and answers
 * pings on the link that delivered each copy. A packet enters through processPacket; if its turn
 * has come, packetForwarded fires, and the slot reports the packet's messages back while that
 * signal is still being emitted. The processor counts the pings among them and emits
 * sendConnectionPing, later also for a second copy that it does not forward again. The first
 * encrypted packet sets where the count starts, so the order of the calls within a test matters.
 */
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace orvan::network;

namespace {

constexpr auto P = EConnectionType::Primary;
constexpr auto S = EConnectionType::Secondary;

// Stands in for the inbound chain: a forwarded packet's messages are
// dispatched inside the emission, as the direct connections of a live session
// do. Events are recorded as "F<n>" (forwarded) and "P0"/"P1" (connection ping
// due on the primary / secondary link).
struct TFlowHarness
{
    // The two lambdas below capture this, so the harness has to stay at the address where it was
    // built.
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    // Number of ping messages inside a packet, by sequence number; a packet without an entry holds
    // none.
    std::map<TPacketSequenceNumber, int> pingsInPacket;
    QStringList events;

    TFlowHarness()
    {
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [this](const TGameserverNetworkPacket& packet) {
                             events << QStringLiteral("F%1").arg(packet.m_SequenceNumber);
                             const int pings = pingsInPacket.count(packet.m_SequenceNumber)
                                                   ? pingsInPacket[packet.m_SequenceNumber]
                                                   : 0;
                             for (int i = 0; i < pings; ++i)
                                 flow.handleDispatchedMessage(packet.m_SequenceNumber, true);
                             // Each forwarded packet also holds one message that is no ping, which
                             // must not add to the ping count.
                             flow.handleDispatchedMessage(packet.m_SequenceNumber, false);
                         });
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                         [this](EConnectionType type) { events << QStringLiteral("P%1").arg(int(type)); });
    }

    // Hands in one packet and returns what it set off, for example "F8 F9" when 8 also releases
    // the waiting 9. The events are complete on return because the slots run directly inside
    // processPacket. An empty string means that the packet was held back or dropped without a
    // ping.
    QString receive(TPacketSequenceNumber sequence, EConnectionType connection,
                    EEncryptionState encryption = EncryptionStateEncrypted)
    {
        events.clear();
        TGameserverNetworkPacket packet(PacketOriginServer, QByteArray());
        packet.m_SequenceNumber = sequence;
        packet.m_ConnectionType = connection;
        packet.m_EncryptionState = encryption;
        flow.processPacket(packet);
        return events.join(' ');
    }
};

// One packet handed to receive() and the event string it must produce, given everything the
// earlier steps of the same case left behind.
struct TStep
{
    TPacketSequenceNumber sequence;
    EConnectionType connection;
    EEncryptionState encryption;
    const char* expected;
};

struct TFlowCase
{
    const char* name;
    std::map<TPacketSequenceNumber, int> pings;
    std::vector<TStep> steps;
};

constexpr EEncryptionState E = EncryptionStateEncrypted;
constexpr EEncryptionState U = EncryptionStateUnknown;

} // namespace

TEST(PacketSequenceFlow, OrderDuplicatesAndPings)
{
    // In the first case 7 starts the count, 9 waits for 8, and 8 releases both. In the login case
    // number 0 passes twice because nothing is counted yet; once 5 has started the count, even the
    // unencrypted 8 waits behind the gap. In the last case the unencrypted 1 lies below the
    // expected 6 and is still forwarded, where an encrypted packet would be dropped as a
    // duplicate; it leaves the count alone, so 6 then releases 7.
    const TFlowCase cases[] = {
        {"7 9 8 on one link", {}, {{7, P, E, "F7"}, {9, P, E, ""}, {8, P, E, "F8 F9"}}},
        {"duplicates on both links, the secondary overtaking",
         {},
         {{1, P, E, "F1"},
          {1, S, E, ""},
          {3, S, E, ""},
          {2, S, E, "F2 F3"},
          {2, P, E, ""},
          {3, P, E, ""},
          {4, P, E, "F4"},
          {4, S, E, ""}}},
        {"two pings answered on each link that delivered a copy",
         {{12, 2}},
         {{12, P, E, "F12 P0 P0"}, {12, S, E, "P1 P1"}}},
        {"a late copy still gets its pings at once",
         {{12, 2}},
         {{12, P, E, "F12 P0 P0"}, {13, P, E, "F13"}, {14, P, E, "F14"}, {12, S, E, "P1 P1"}, {13, S, E, ""}}},
        {"login-phase packets pass at once until the count starts",
         {},
         {{0, P, U, "F0"}, {0, P, U, "F0"}, {5, P, E, "F5"}, {7, P, E, ""}, {8, P, U, ""}, {6, P, E, "F6 F7 F8"}}},
        {"a plain packet with a small number is not held back",
         {},
         {{5, P, E, "F5"}, {7, P, E, ""}, {1, P, U, "F1"}, {6, S, E, "F6 F7"}}},
    };
    for (const TFlowCase& c : cases) {
        TFlowHarness harness;
        // Must come before the packets: with both links in use, ping counts are kept for the link
        // that has yet to deliver its copy.
        harness.flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
        harness.pingsInPacket = c.pings;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const TStep& step = c.steps[i];
            EXPECT_EQ(harness.receive(step.sequence, step.connection, step.encryption), QString(step.expected))
                << c.name << ", step " << i;
        }
        // The steps of each case close their own gaps, so a packet still waiting here was lost in
        // the queue.
        EXPECT_EQ(harness.flow.waitingPacketCount(), 0u) << c.name;
    }
}

TEST(PacketSequenceFlow, ConnectionsInUseDecideWhenPingRecordsAreDropped)
{
    // With both links in use, the link that has delivered nothing yet keeps
    // the record of packet 12, so its late copy is answered; with only one
    // link in use the record goes once that link has moved on.
    struct TUseCase
    {
        EConnectionsUsed used;
        EConnectionType delivering;
        EConnectionType late;
        const char* firstEvents;
        const char* lateEvents;
    };
    // The digit after P names the link that delivered the copy, so the third case expects P1 for
    // the first delivery.
    const TUseCase cases[] = {
        {EConnectionsUsed::Both, P, S, "F12 P0 P0", "P1 P1"},
        {EConnectionsUsed::OnlyPrimary, P, S, "F12 P0 P0", ""},
        {EConnectionsUsed::OnlySecondary, S, P, "F12 P1 P1", ""},
    };
    for (const TUseCase& c : cases) {
        TFlowHarness harness;
        // Two pings, so that a late copy answered with the wrong count shows.
        harness.pingsInPacket = {{12, 2}};
        harness.flow.onConnectionsUsedChanged(c.used);
        EXPECT_EQ(harness.receive(12, c.delivering), QString(c.firstEvents)) << int(c.used);
        // Packets 13 and 14 move the delivering link past 12. With one link in use that lets the
        // record of 12 go, so the late copy finds no count and sets off nothing.
        EXPECT_EQ(harness.receive(13, c.delivering), QString("F13")) << int(c.used);
        EXPECT_EQ(harness.receive(14, c.delivering), QString("F14")) << int(c.used);
        EXPECT_EQ(harness.receive(12, c.late), QString(c.lateEvents)) << int(c.used);
    }
}

TEST(PacketSequenceFlow, AGapHoldsBackEverythingBehindIt)
{
    TFlowHarness harness;
    // Packet 100 starts the count and leaves 101 as the next number. The loop then sends 102 to
    // 149, odd numbers on the primary link and even ones on the secondary, and all 48 must wait.
    harness.receive(100, P);
    for (TPacketSequenceNumber n = 102; n < 150; ++n)
        EXPECT_EQ(harness.receive(n, n % 2 ? P : S), QString());
    EXPECT_EQ(harness.flow.waitingPacketCount(), 48u);
    // The missing packet releases itself and the 48 behind it, in this one call. No pings are set
    // up, so counting the letter F counts the forwarded packets.
    EXPECT_EQ(harness.receive(101, S).count('F'), 49);
    EXPECT_EQ(harness.flow.nextSequenceNumber(), 150u);
}

TEST(PacketSequenceFlow, MessageEnvelopesCountPingsByTheirMetadata)
{
    namespace pb = orvan::protobuf::protocol;
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    QList<EConnectionType> pings;
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                     [&](EConnectionType type) { pings.append(type); });
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](const TGameserverNetworkPacket& packet) {
                         auto pPing = std::make_shared<pb::GameserverMessage>();
                         pPing->set_type(pb::GAMESERVER_MESSAGE_TYPE_PING);
                         // The returned pointer is not needed: asking for the mutable extension is
                         // what marks it as present in the message.
                         pPing->MutableExtension(pb::gameserver_message_ping);
                         pPing->mutable_meta_data()->set_sequence_number(packet.m_SequenceNumber);
                         flow.handleAnyMessage(pPing);
                         // Without metadata a message counts under number 0.
                         auto pBare = std::make_shared<pb::GameserverMessage>(*pPing);
                         // The copy keeps the ping type and extension and loses just its metadata,
                         // so the number it counts under is the one thing that differs.
                         pBare->clear_meta_data();
                         flow.handleAnyMessage(pBare);
                         flow.handleAnyMessage(nullptr);
                     });
    TGameserverNetworkPacket packet(PacketOriginServer, QByteArray());
    packet.m_SequenceNumber = 3;
    packet.m_EncryptionState = EncryptionStateEncrypted;
    packet.m_ConnectionType = S;
    flow.processPacket(packet);
    // Three calls but one answer: the bare ping does not count towards packet 3, and the null
    // message is passed over.
    EXPECT_EQ(pings, (QList<EConnectionType>{S}));
}

TEST(PacketSequenceFlow, AThrowingPingAnswerStaysInsideTheMessageSlot)
{
    namespace pb = orvan::protobuf::protocol;
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    int answers = 0;
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, [&](EConnectionType) {
        // Counted before the throw, so the total shows attempted answers even though none of them
        // completes.
        ++answers;
        throw std::runtime_error("link gone");
    });
    QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                     [&](const TGameserverNetworkPacket& packet) {
                         auto pPing = std::make_shared<pb::GameserverMessage>();
                         pPing->set_type(pb::GAMESERVER_MESSAGE_TYPE_PING);
                         pPing->MutableExtension(pb::gameserver_message_ping);
                         pPing->mutable_meta_data()->set_sequence_number(packet.m_SequenceNumber);
                         flow.handleAnyMessage(pPing);
                     });
    for (TPacketSequenceNumber number : {3u, 4u}) {
        TGameserverNetworkPacket packet(PacketOriginServer, QByteArray());
        packet.m_SequenceNumber = number;
        packet.m_EncryptionState = EncryptionStateEncrypted;
        packet.m_ConnectionType = P;
        // The exception rises out of the signal emission; if nothing caught it on the way, it
        // would leave processPacket here.
        EXPECT_NO_THROW(flow.processPacket(packet));
    }
    // The second packet's ping is still answered: the processor went on.
    EXPECT_EQ(answers, 2);
}
