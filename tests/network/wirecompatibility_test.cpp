// The packet layer against an independent implementation of the same byte
// layouts: the stand-in server's wire module (Python, standard library only).
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"
#include "support/packetstack.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <random>

using namespace orvan::network;
using orvan::testsupport::TPacketStack;

namespace {

// Used at both ends: as hex text in the module's input, as raw bytes in TXteaHelper::setKey.
const QByteArray Key = QByteArray::fromHex("a1b2c3d4e5f60718293a4b5c6d7e8f90");

// Runs the module once, with input on its stdin, and returns its stdout. The checks are EXPECT
// because ASSERT cannot be used in a function that returns a value; after a failure the caller
// still gets whatever output there was.
QByteArray runWireModule(const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral(ORVAN_PYTHON3),
                  QStringList{QStringLiteral(ORVAN_SOURCE_DIR "/tools/standin/wire.py")} + arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Closing stdin gives the module its end of input; a module that reads to the end would
    // otherwise wait until the timeout below.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Message blocks that look like game traffic: opcodes, small numbers, names.
QByteArray gameLikeMessages(int size, unsigned seed)
{
    static const char* const Names[] = {"Rat", "Cave Spider", "Orvan Guard", "torch", "a wooden shield"};
    // The same seed and size give the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(seed);
    QByteArray bytes;
    while (bytes.size() < size) {
        const int opcode = random() % 12;
        bytes.append(static_cast<char>(0x64 + opcode));
        const int numbers = 1 + opcode % 5;
        for (int i = 0; i < numbers; ++i) {
            // Low byte first. With opcode 3 the values lie between 32048 and 32055, so 32048 goes
            // out as 30 7D; the narrow range repeats a lot and compresses well.
            const quint16 value = static_cast<quint16>(32000 + opcode * 16 + random() % 8);
            bytes.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8));
        }
        if (random() % 3 == 0) {
            const QByteArray name = Names[random() % 5];
            // A two-byte length, low byte first, then the text. The high byte can be a constant
            // zero because the names are short: "Cave Spider" starts with 0B 00.
            bytes.append(static_cast<char>(name.size())).append('\0').append(name);
        }
    }
    // The loop stops at or past the wanted size, so the last message may be cut in the middle.
    bytes.resize(size);
    return bytes;
}

struct TServerPacket
{
    TPacketSequenceNumber sequence;
    QByteArray message;
    bool encrypted;
};

// Describes the packets as a JSON job and lets the module frame them. The stream comes back on
// stdout, the optional facts about each packet in a separate file, so the two cannot mix.
QByteArray encodeServerStream(int compression, const std::vector<TServerPacket>& packets, QJsonArray* pFacts = nullptr)
{
    QJsonArray list;
    for (const TServerPacket& packet : packets) {
        QJsonObject entry;
        entry["sequence"] = static_cast<qint64>(packet.sequence);
        // Hex, because a JSON string cannot carry arbitrary bytes.
        entry["message"] = QString::fromLatin1(packet.message.toHex());
        entry["encrypted"] = packet.encrypted;
        // The login phase is neither encrypted nor compressed.
        entry["compressed"] = packet.encrypted;
        list.append(entry);
    }
    QJsonObject job;
    job["key"] = QString::fromLatin1(Key.toHex());
    job["compression"] = compression;
    job["packets"] = list;
    QTemporaryDir directory;
    const QString factsPath = directory.filePath("facts.json");
    const QByteArray stream = runWireModule({"encode-server", factsPath}, QJsonDocument(job).toJson());
    // Read here and not by the caller: the temporary directory is deleted when this function
    // returns.
    if (pFacts) {
        QFile facts(factsPath);
        facts.open(QIODevice::ReadOnly);
        *pFacts = QJsonDocument::fromJson(facts.readAll()).array();
    }
    return stream;
}

// One session's inbound chain over one or two links.
struct TInboundSession
{
    std::shared_ptr<shared::TXteaHelper> pXtea =
        std::make_shared<shared::TXteaHelper>(shared::TXteaHelper::littleEndian);
    // One helper for both links, since with session compression the inflate window belongs to the
    // session and not to a link. Each packet must therefore pass through rawData once and in
    // sequence.
    std::shared_ptr<shared::TCompressionHelper> pCompression = std::make_shared<shared::TCompressionHelper>();
    TGameserverNetworkPacketRawDataProcessor rawData{pXtea, pCompression};
    TGameserverNetworkPacketSequenceFlowProcessor flow;
    TPacketStack links[2];
    QList<QByteArray> messages;
    QList<TPacketSequenceNumber> sequences;

    TInboundSession()
    {
        pXtea->setKey(Key);
        flow.onConnectionsUsedChanged(EConnectionsUsed::Both);
        for (int link = 0; link < 2; ++link) {
            // What the framed connection does: the first packet is the
            // unencrypted login reply, everything after it is encrypted.
            QObject::connect(&links[link].processor, &TGameserverNetworkPacketProcessor::packetReceived,
                             [this, link, count = 0](TGameserverNetworkPacket packet) mutable {
                                 // Each link's lambda has its own count, so the first packet on
                                 // either link is marked unknown and its later ones encrypted.
                                 packet.m_EncryptionState =
                                     count++ == 0 ? EncryptionStateUnknown : EncryptionStateEncrypted;
                                 packet.m_ConnectionType = static_cast<EConnectionType>(link);
                                 flow.processPacket(packet);
                             });
        }
        QObject::connect(&flow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
                         [this](TGameserverNetworkPacket packet) {
                             // Decodes the packet in place, so the payload may only be recorded
                             // after this call. The flow processor is told last, once the message
                             // has been taken.
                             rawData.processIncomingPacket(packet);
                             messages.append(packet.m_Payload);
                             sequences.append(packet.m_SequenceNumber);
                             flow.handleDispatchedMessage(packet.m_SequenceNumber, false);
                         });
    }
};

// Feeds up to pieceSize bytes and moves offset on by the number really fed; the last piece may be
// shorter. Callers check first that offset is before the end.
void feedInPieces(TPacketStack& link, const QByteArray& stream, std::size_t& offset, int pieceSize)
{
    const int count = std::min<int>(pieceSize, stream.size() - static_cast<int>(offset));
    link.pPipe->feed(stream.mid(static_cast<int>(offset), count));
    offset += static_cast<std::size_t>(count);
}

} // namespace

TEST(WireCompatibility, ServerStreamsOfEveryCompressionKind)
{
    for (int compression : {0, 1, 2}) {
        const QByteArray first = gameLikeMessages(3000, 1);
        const int bigSize = compression == 0 ? 60000 : 120000; // beyond 64 KiB once inflated
        const std::vector<TServerPacket> packets = {
            {0, QByteArray::fromHex("0a0b0c"), false},
            {1, first, true},
            {2, first, true}, // refers back into the first packet
            {3, gameLikeMessages(bigSize, 2), true},
            {4, gameLikeMessages(13, 3), true},
            {5, QByteArray(1, '\x1e'), true},
        };
        QJsonArray facts;
        const QByteArray stream = encodeServerStream(compression, packets, &facts);
        if (compression == 2) {
            // Packet 2 repeats the 3000 bytes of packet 1. One deflate match covers at most 258
            // bytes, so about 12 back references are enough if the window survives between
            // packets; a fresh window would need far more than 100 bytes.
            EXPECT_LT(facts[2].toObject()["frame_size"].toInt(), 100) << "second packet must reuse the window";
        }

        TInboundSession session;
        std::size_t offset = 0;
        // The first cuts fall at offsets 1, 6, 12, 19, 119 and 4215, so early packets arrive in
        // fragments of a few bytes, while a large piece can hold the end of one packet and the
        // start of the next.
        const int pieceSizes[] = {1, 5, 6, 7, 100, 4096, 65536};
        for (int i = 0; offset < static_cast<std::size_t>(stream.size()); ++i)
            feedInPieces(session.links[0], stream, offset, pieceSizes[i % 7]);

        // Has to stop the test on a mismatch, as the loop below indexes both lists by packet
        // number.
        ASSERT_EQ(session.messages.size(), static_cast<int>(packets.size())) << compression;
        for (std::size_t i = 0; i < packets.size(); ++i) {
            EXPECT_EQ(session.sequences[static_cast<int>(i)], packets[i].sequence) << compression;
            EXPECT_EQ(session.messages[static_cast<int>(i)], packets[i].message)
                << "kind " << compression << ", packet " << i;
        }
    }
}

TEST(WireCompatibility, SessionStreamOverTwoLinksInflatesEachPacketOnce)
{
    // Both links carry the same session-compressed packets, cut differently;
    // inflating a duplicate would corrupt the shared deflate window.
    std::vector<TServerPacket> packets = {{0, "login", false}};
    // Sizes grow from 237 to 1680 bytes, and each packet has its own seed, so a swapped or missing
    // packet shows up in the comparison.
    for (TPacketSequenceNumber n = 1; n <= 40; ++n)
        packets.push_back({n, gameLikeMessages(200 + 37 * static_cast<int>(n), n), true});
    const QByteArray stream = encodeServerStream(2, packets);

    TInboundSession session;
    std::size_t offsets[2] = {0, 0};
    std::mt19937 random(7);
    // Runs until both links have the whole stream. Drawing a link that is already done feeds
    // nothing and simply draws again.
    while (offsets[0] < std::size_t(stream.size()) || offsets[1] < std::size_t(stream.size())) {
        const int link = random() % 2;
        if (offsets[link] < std::size_t(stream.size()))
            feedInPieces(session.links[link], stream, offsets[link], 1 + random() % 700);
    }
    // The login reply arrives on each link; every encrypted packet once.
    ASSERT_EQ(session.messages.size(), 42);
    EXPECT_EQ(session.messages.count("login"), 2);
    QList<QByteArray> encrypted = session.messages;
    // The slower link's login reply can land between encrypted messages, so both are taken out
    // before comparing by index; packets[0] is the login, hence the + 1 below.
    encrypted.removeAll("login");
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(encrypted[i], packets[static_cast<std::size_t>(i) + 1].message) << i;
}

TEST(WireCompatibility, ClientPacketsAreReadByTheModule)
{
    auto pXtea = std::make_shared<shared::TXteaHelper>(shared::TXteaHelper::littleEndian);
    pXtea->setKey(Key);
    TGameserverNetworkPacketRawDataProcessor rawData(pXtea, std::make_shared<shared::TCompressionHelper>());
    TPacketStack link;

    // Request bodies through the typed writer, one with a non-Latin-1 text.
    QList<QByteArray> messages;
    // An empty text, a plain one and one with a character that Latin-1 lacks.
    for (const QString& text : {QString(), QStringLiteral("hi"), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC")}) {
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->open(QIODevice::WriteOnly);
        orvan::shared::TIODeviceWriter writer(QDataStream::LittleEndian, pBuffer);
        writer.writeUInt8(0x96);
        writer.writeString16(text);
        messages.append(pBuffer->data());
    }
    // XTEA works on blocks of 8 bytes. Bodies of 5 and 6 bytes fill none, so the module must also
    // get the exact length back from the padded data.
    messages.append(QByteArray(5, '\x01'));
    messages.append(QByteArray(6, '\x02'));
    messages.append(gameLikeMessages(5000, 9));

    TPacketSequenceNumber sequence = 1;
    for (const QByteArray& message : messages) {
        TGameserverNetworkPacket packet(PacketOriginClientRequest, message);
        packet.m_EncryptionState = EncryptionStateEncrypted;
        // Rewrites the packet's payload, while messages keeps the plain bytes for the comparison.
        rawData.processOutgoingPacket(packet);
        packet.m_SequenceNumber = sequence++;
        ASSERT_TRUE(link.processor.writePacket(packet));
    }

    // All packets go to the module as one run of bytes, so it has to find each frame's end itself.
    const QByteArray json = runWireModule({"decode-client", QString::fromLatin1(Key.toHex())}, link.pPipe->m_Written);
    const QJsonArray decoded = QJsonDocument::fromJson(json).array();
    ASSERT_EQ(decoded.size(), messages.size());
    for (int i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(decoded[i].toObject()["sequence"].toInt(), i + 1);
        EXPECT_EQ(QByteArray::fromHex(decoded[i].toObject()["message"].toString().toLatin1()), messages[i]) << i;
    }
    // Opcode 96, length 6 as 06 00, then one byte per character: the accented letter is E9, and
    // the euro sign, which Latin-1 lacks, becomes 3F, a question mark.
    EXPECT_EQ(messages[2].toHex(), QByteArray("960600636166e9203f"));
}
