/*
 * Checks the layer between a framed packet's payload and the message bytes, in both directions.
 * Incoming payloads are decrypted if marked encrypted, cut to their two-byte inner length and
 * inflated if compressed; outgoing ones get the inner length, padding and encryption, or stay bare
 * when plain. The processor changes m_Payload in place and reports broken input by throwing
 * TPacketPayloadError. The compression helper remembers its mode from one packet to the next, so
 * table-driven cases each start with a new fixture.
 */
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace orvan::network;

namespace {

const QByteArray Key = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The processor shares both helpers with the test, which can therefore encrypt input, decrypt
// output and query the compression mode. It must stay declared after them: members are initialised
// in declaration order, and its initialiser reads both pointers.
struct TPayloadFixture
{
    std::shared_ptr<shared::TXteaHelper> pXtea = [] {
        auto p = std::make_shared<shared::TXteaHelper>(shared::TXteaHelper::littleEndian);
        p->setKey(Key);
        return p;
    }();
    std::shared_ptr<shared::TCompressionHelper> pCompression = std::make_shared<shared::TCompressionHelper>();
    TGameserverNetworkPacketRawDataProcessor processor{pXtea, pCompression};

    TGameserverNetworkPacket incoming(const QByteArray& payload, EEncryptionState encryption,
                                      ECompressionKind compression = CompressionNone)
    {
        TGameserverNetworkPacket packet(PacketOriginServer, payload);
        packet.m_EncryptionState = encryption;
        packet.m_CompressionKind = compression;
        return packet;
    }
};

// Puts the inner length in front, low byte first: "secret" gets 06 00, and 0x135 bytes get 35 01.
QByteArray withLength(const QByteArray& bytes)
{
    QByteArray result(2, 0);
    result[0] = static_cast<char>(bytes.size() & 0xFF);
    result[1] = static_cast<char>(bytes.size() >> 8);
    return result + bytes;
}

// Compresses the data into one finished raw deflate stream; the negative window bits leave out the
// zlib header and checksum. deflateBound needs the initialised stream, and a buffer of that size
// lets a single Z_FINISH call complete.
QByteArray deflateComplete(const QByteArray& data)
{
    z_stream stream{};
    deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(static_cast<int>(deflateBound(&stream, data.size())), 0);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = data.size();
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = out.size();
    deflate(&stream, Z_FINISH);
    // avail_out now holds the unused room, so the difference is the compressed length.
    out.resize(out.size() - static_cast<int>(stream.avail_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

TEST(PacketPayload, Outgoing)
{
    struct TCase
    {
        int messageLength;
        EEncryptionState encryption;
        int expectedLength;
    };
    // Encrypted output is rounded up to whole blocks of 8 bytes: 2 + 7 gives 9, padded to 16, and
    // 2 + 0x135 gives 311, padded to 312.
    const TCase cases[] = {
        {5, EncryptionStateEncrypted, 8}, // 2 + 5 + one padding byte
        {6, EncryptionStateEncrypted, 8}, // no padding
        {7, EncryptionStateEncrypted, 16},
        {5, EncryptionStatePlain, 5}, // login requests: bare message bytes
        // An inner length wider than a byte.
        {0x135, EncryptionStateEncrypted, 312},
    };
    for (const TCase& c : cases) {
        TPayloadFixture f;
        const QByteArray message(c.messageLength, 'm');
        TGameserverNetworkPacket packet(PacketOriginClientRequest, message);
        packet.m_EncryptionState = c.encryption;
        f.processor.processOutgoingPacket(packet);
        ASSERT_EQ(packet.m_Payload.size(), c.expectedLength) << c.messageLength;
        // The comparison stops after the message, so the content of the padding is left open.
        if (c.encryption == EncryptionStateEncrypted)
            EXPECT_EQ(f.pXtea->decrypt(packet.m_Payload).left(2 + c.messageLength), withLength(message));
        else
            EXPECT_EQ(packet.m_Payload, message);
    }
}

TEST(PacketPayload, IncomingInnerLength)
{
    struct TCase
    {
        const char* name;
        QByteArray payload;
        QByteArray expected;
    };
    // Unlike outgoing plain packets, incoming ones carry the inner length even when unencrypted. A
    // lone byte is too short to hold that length and gives an empty message instead of an error.
    const TCase cases[] = {
        {"plain packet still loses its inner length", QByteArray::fromHex("0300616263"), "abc"},
        {"padding after the message is ignored", QByteArray::fromHex("0200616263"), "ab"},
        {"single byte: empty block", QByteArray::fromHex("07"), QByteArray()},
        {"empty", QByteArray(), QByteArray()},
        {"length 0", QByteArray::fromHex("0000ff"), QByteArray()},
        {"a length wider than a byte", withLength(QByteArray(0x134, 'q')) + "zz", QByteArray(0x134, 'q')},
    };
    for (const TCase& c : cases) {
        TPayloadFixture f;
        auto packet = f.incoming(c.payload, EncryptionStateUnknown);
        f.processor.processIncomingPacket(packet);
        EXPECT_EQ(packet.m_Payload, c.expected) << c.name;
    }
    TPayloadFixture f;
    auto encrypted = f.incoming(f.pXtea->encrypt(withLength("secret")), EncryptionStateEncrypted);
    f.processor.processIncomingPacket(encrypted);
    EXPECT_EQ(encrypted.m_Payload, QByteArray("secret"));
}

TEST(PacketPayload, BrokenPayloadsAreConnectionErrors)
{
    struct TCase
    {
        const char* name;
        QByteArray payload;
        EEncryptionState encryption;
        ECompressionKind compression;
        const char* text;
    };
    // Each case breaks at a different point: 5 bytes announced with 3 present, 12 bytes that are
    // no multiple of the 8-byte block, data that is no deflate stream, and a valid stream cut off
    // before its end, which must not pass as a shorter message.
    const TCase cases[] = {
        {"inner length past the bytes", QByteArray::fromHex("0500616263"), EncryptionStateUnknown, CompressionNone,
         "inner length 5 exceeds the 3 bytes present"},
        {"decrypt size", QByteArray(12, 'x'), EncryptionStateEncrypted, CompressionNone,
         "Wrong size of data to decrypt"},
        {"failed inflation", withLength(QByteArray::fromHex("ffffffff1234")), EncryptionStateUnknown,
         CompressionPerPacket, "Error during inflating"},
        {"truncated stream", withLength(deflateComplete(QByteArray(500, 'q')).left(4)), EncryptionStateUnknown,
         CompressionPerPacket, "Error during inflating"},
    };
    for (const TCase& c : cases) {
        TPayloadFixture f;
        auto packet = f.incoming(c.payload, c.encryption, c.compression);
        try {
            f.processor.processIncomingPacket(packet);
            // Records the failure without leaving the test, so the remaining cases still run. An
            // exception of another type is not caught below and fails the test too.
            ADD_FAILURE() << c.name;
        } catch (const TPacketPayloadError& error) {
            EXPECT_TRUE(QByteArray(error.what()).startsWith(c.text)) << c.name << ": " << error.what();
        }
        // Holds only if results of the earlier steps stay out of the packet until the last step
        // has succeeded.
        EXPECT_EQ(packet.m_Payload, c.payload) << c.name << ": never handed on half-processed";
    }
}

TEST(PacketPayload, FirstCompressedPacketFixesTheMode)
{
    // Kind 1 first: later packets are complete streams whatever their flag.
    TPayloadFixture f;
    // One fixture serves all three rounds, so the mode set by the first packet is still in force
    // when the second one arrives flagged as CompressionSession.
    for (ECompressionKind kind : {CompressionPerPacket, CompressionSession, CompressionPerPacket}) {
        const QByteArray message = QByteArray("message of kind ") + QByteArray::number(kind);
        auto packet = f.incoming(withLength(deflateComplete(message)), EncryptionStateUnknown, kind);
        f.processor.processIncomingPacket(packet);
        EXPECT_EQ(packet.m_Payload, message);
    }
    EXPECT_TRUE(f.pCompression->isFinishMode());
}
