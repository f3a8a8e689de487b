/*
 * Feeds hand-built frames into a pipe and checks which packets the processor and its reader cut
 * from them, then checks the bytes the writer puts out. Each test builds its own TPacketStack,
 * because the reader keeps a half-read header and the processor keeps its failed state between
 * feeds. Bytes enter through feed(), packets come out of the packetReceived signal during that
 * same call, and outgoing frames collect in m_Written. A frame is a 16-bit size, a 32-bit word and
 * the payload, with both numbers little-endian and the size counting the word plus the payload.
 */
#include "support/packetstack.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace orvan::network;
using orvan::testsupport::TPacketStack;

namespace {

// Takes the size as given, so a test can state one that does not match the payload. The low byte
// goes first in both fields: size 0x0130 becomes 30 01.
QByteArray frame(quint16 size, quint32 word, const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(size & 0xFF)).append(static_cast<char>(size >> 8));
    for (int i = 0; i < 4; ++i)
        bytes.append(static_cast<char>((word >> (8 * i)) & 0xFF));
    return bytes + payload;
}

// Builds a well-formed frame: "hello" has 5 bytes, so the size field says 9 and the whole frame is
// 11 bytes long.
QByteArray frame(quint32 word, const QByteArray& payload)
{
    return frame(static_cast<quint16>(payload.size() + 4), word, payload);
}

} // namespace

TEST(PacketFraming, CutsPacketsAcrossAndWithinNotifications)
{
    // The top two bits of the word carry the compression and the low 30 bits the sequence number.
    // 0xC0000005 is read as kind 2 with number 5, 0x80000007 as kind 1 with number 7, and a word
    // without either bit as kind 0.
    const QByteArray first = frame(0xC0000005, "hello");
    const QByteArray second = frame(0x80000007, "wor");
    const QByteArray empty = frame(0x00000009, QByteArray());
    struct TCase
    {
        const char* name;
        QList<QByteArray> pieces;
        QList<int> packetsAfterEachPiece;
    };
    // The header takes 6 bytes, so a first piece of 4 cannot be read yet, while a first piece of 6
    // completes the header but yields no packet until all 5 payload bytes are there.
    const TCase cases[] = {
        {"header split 4 + rest", {first.left(4), first.mid(4)}, {0, 1}},
        {"payload arrives later", {first.left(6), first.mid(6, 2), first.mid(8)}, {0, 0, 1}},
        {"several in one notification", {first + second + empty}, {3}},
        {"byte by byte", {}, {}},
    };
    for (const TCase& c : cases) {
        TPacketStack stack;
        QSignalSpy spy(&stack.processor, &TGameserverNetworkPacketProcessor::packetReceived);
        QList<QByteArray> pieces = c.pieces;
        QList<int> expected = c.packetsAfterEachPiece;
        // Empty lists mark the byte-by-byte case, whose pieces are built here. The frames are 11,
        // 9 and 6 bytes long, so the packet count must step up exactly at bytes 11, 20 and 26.
        if (pieces.isEmpty()) {
            const QByteArray all = first + second + empty;
            for (char byte : all)
                pieces.append(QByteArray(1, byte));
            for (int i = 0; i < all.size(); ++i)
                expected.append(i + 1 < first.size()                   ? 0
                                : i + 1 < first.size() + second.size() ? 1
                                : i + 1 < all.size()                   ? 2
                                                                       : 3);
        }
        for (int i = 0; i < pieces.size(); ++i) {
            stack.pPipe->feed(pieces[i]);
            // A wrong count ends the test here, so spy.at(0) below is not reached with an empty
            // spy.
            ASSERT_EQ(spy.count(), expected[i]) << c.name << " piece " << i;
        }
        const auto packet = spy.at(0).at(0).value<TGameserverNetworkPacket>();
        EXPECT_EQ(packet.m_SequenceNumber, 5u) << c.name;
        EXPECT_EQ(packet.m_CompressionKind, 2u) << c.name;
        EXPECT_EQ(packet.m_Payload, QByteArray("hello")) << c.name;
        EXPECT_EQ(packet.m_Origin, 0u);
        if (spy.count() == 3) {
            const auto kindOne = spy.at(1).at(0).value<TGameserverNetworkPacket>();
            EXPECT_EQ(kindOne.m_SequenceNumber, 7u);
            EXPECT_EQ(kindOne.m_CompressionKind, 1u);
            const auto emptyPacket = spy.at(2).at(0).value<TGameserverNetworkPacket>();
            EXPECT_EQ(emptyPacket.m_SequenceNumber, 9u);
            EXPECT_EQ(emptyPacket.m_CompressionKind, 0u);
            EXPECT_TRUE(emptyPacket.m_Payload.isEmpty());
        }
    }
}

TEST(PacketFraming, HeaderIsConsumedOnceAndTakeChecksReadiness)
{
    TPacketStack stack;
    // While connected, the processor would react to each feed and take the header and the packet
    // before the test could look at the reader.
    QObject::disconnect(stack.pPipe.get(), nullptr, &stack.processor, nullptr); // drive the reader by hand
    const QByteArray bytes = frame(0x3FFFFFFF, "abcdef");
    // Eight of the 12 bytes: the whole header and two of the six payload bytes, so the header is
    // known but the packet is not ready.
    stack.pPipe->feed(bytes.left(8));
    stack.pReader->readHeader();
    ASSERT_TRUE(stack.pReader->hasHeader());
    EXPECT_EQ(stack.pReader->header().m_PayloadLength, 6);
    EXPECT_FALSE(stack.pReader->isPacketReady());
    try {
        stack.pReader->takePacket();
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Packet is not ready");
    }
    stack.pPipe->feed(bytes.mid(8));
    ASSERT_TRUE(stack.pReader->isPacketReady());
    const TGameserverNetworkPacket packet = stack.pReader->takePacket();
    EXPECT_EQ(packet.m_SequenceNumber, 0x3FFFFFFFu);
    EXPECT_EQ(packet.m_Payload, QByteArray("abcdef"));
    // Taking the packet also drops its header; if it stayed, the next packet would be cut with the
    // old length.
    EXPECT_FALSE(stack.pReader->hasHeader());
}

TEST(PacketFraming, ProcessorKeepsTheHeaderWhileALongPayloadArrives)
{
    // More than a header's worth of the payload arrives first: read as a
    // header again, those bytes would cut a wrong packet.
    TPacketStack stack;
    QSignalSpy spy(&stack.processor, &TGameserverNetworkPacketProcessor::packetReceived);
    const QByteArray payload("0123456789abcdef");
    const QByteArray bytes = frame(0x00000011, payload);
    stack.pPipe->feed(bytes.left(6));
    stack.pPipe->feed(bytes.mid(6, 8));
    EXPECT_EQ(spy.count(), 0);
    stack.pPipe->feed(bytes.mid(14));
    ASSERT_EQ(spy.count(), 1);
    const auto packet = spy.at(0).at(0).value<TGameserverNetworkPacket>();
    EXPECT_EQ(packet.m_SequenceNumber, 17u);
    EXPECT_EQ(packet.m_Payload, payload);
    EXPECT_FALSE(stack.processor.hasFailed());
}

TEST(PacketFraming, SizeBelowFourBreaksTheConnection)
{
    for (quint16 size : {0, 1, 3}) {
        TPacketStack stack;
        QSignalSpy packets(&stack.processor, &TGameserverNetworkPacketProcessor::packetReceived);
        QSignalSpy errors(&stack.processor, &TGameserverNetworkPacketProcessor::connectionError);
        // A size below 4 cannot even cover the word. The 70000 bytes are more than a 16-bit length
        // can ask for, so if the subtraction of 4 wrapped (0 to 65532), there would be enough data
        // to cut a packet and the test would notice.
        stack.pPipe->feed(frame(size, 1, QByteArray(70000, 'x')));
        EXPECT_EQ(packets.count(), 0) << size;
        ASSERT_EQ(errors.count(), 1) << size;
        EXPECT_TRUE(errors.at(0).at(0).toString().contains("size field")) << size;
        // Nothing more is read from a broken stream.
        stack.pPipe->feed(frame(0, "ok"));
        // The frame just fed is well formed (size 6, word 0), so only the earlier failure can keep
        // it from coming out.
        EXPECT_EQ(packets.count(), 0);
        EXPECT_TRUE(stack.processor.hasFailed());
    }
}

TEST(PacketFraming, ReentrantNotificationIsPickedUpByTheRunningLoop)
{
    TPacketStack stack;
    QList<quint32> received;
    bool fedMore = false;
    QObject::connect(&stack.processor, &TGameserverNetworkPacketProcessor::packetReceived,
                     [&](const TGameserverNetworkPacket& packet) {
                         received.append(packet.m_SequenceNumber);
                         // The slot runs inside the first feed(). Without this flag packets 2 and
                         // 3 would each feed more bytes, and the test would not end.
                         if (!fedMore) {
                             // New bytes arrive while the chain is still busy.
                             fedMore = true;
                             stack.pPipe->feed(frame(2, "b") + frame(3, "c"));
                         }
                     });
    stack.pPipe->feed(frame(1, "a"));
    EXPECT_EQ(received, (QList<quint32>{1, 2, 3}));
}

// A size and a sequence number wider than the next smaller width, both ways.
TEST(PacketFraming, SizeAndSequenceNumberKeepTheirWholeWidth)
{
    TPacketStack stack;
    QSignalSpy spy(&stack.processor, &TGameserverNetworkPacketProcessor::packetReceived);
    const QByteArray payload(0x12C, 'p');
    const QByteArray bytes = frame(0x12345678, payload);
    // Checks the test's own bytes first: 300 + 4 is 304, or 0x0130, sent as 30 01. A reader that
    // kept one byte of the size would see 0x30.
    ASSERT_EQ(bytes.left(6).toHex(), QByteArray("300178563412"));
    stack.pPipe->feed(bytes);
    ASSERT_EQ(spy.count(), 1);
    const auto packet = spy.at(0).at(0).value<TGameserverNetworkPacket>();
    EXPECT_EQ(packet.m_SequenceNumber, 0x12345678u);
    EXPECT_EQ(packet.m_Payload, payload);

    TGameserverNetworkPacket outgoing(PacketOriginClientRequest, QByteArray(0x12D, 'o'));
    outgoing.m_SequenceNumber = 0x23456789;
    EXPECT_TRUE(stack.processor.writePacket(outgoing));
    EXPECT_EQ(stack.pPipe->m_Written.left(6).toHex(), QByteArray("310189674523"));
    EXPECT_EQ(stack.pPipe->m_Written.mid(6), QByteArray(0x12D, 'o'));
}

TEST(PacketFraming, WriterFramesAndRefusesOversizePayloads)
{
    TPacketStack stack;
    TGameserverNetworkPacket packet(PacketOriginClientRequest, QByteArray("0123456789"));
    packet.m_SequenceNumber = 3;
    EXPECT_TRUE(stack.processor.writePacket(packet));
    EXPECT_EQ(stack.pPipe->m_Written.toHex(), QByteArray("0e0003000000") + QByteArray("0123456789").toHex());

    stack.pPipe->m_Written.clear();
    // The largest payload fills the size field: 65531 + 4 is 65535, or ffff.
    packet.m_Payload = QByteArray(TGameserverNetworkPacketWriter::maximumPayloadLength, 'x');
    EXPECT_TRUE(stack.processor.writePacket(packet));
    EXPECT_EQ(stack.pPipe->m_Written.left(2).toHex(), QByteArray("ffff"));

    stack.pPipe->m_Written.clear();
    // One byte more would need size 65536, which 16 bits would hold as 0. The writer has to refuse
    // before it writes anything, since part of a frame would put the receiver out of step with the
    // stream.
    packet.m_Payload.append('y');
    EXPECT_FALSE(stack.processor.writePacket(packet));
    EXPECT_TRUE(stack.pPipe->m_Written.isEmpty());
}
