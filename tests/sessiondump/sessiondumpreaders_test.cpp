// The readers and processors over the generated dumps, fed in slices down to
// one byte as a download delivers them, against the manifest's packets and
// expected outcomes.

#include "generateddumps.h"

#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpreaders.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <stdexcept>

namespace orvan::sessiondump::test {

namespace {

namespace pp = orvan::protobuf::protocol;

// The common form to which the manifest, the preprocessing chain and the decoding chain are
// reduced, so that whole replays compare with ==. The types keep the order of the records in the
// packet.
struct TPacket
{
    quint64 time = 0;
    std::vector<int> types;
    bool operator==(const TPacket& other) const { return time == other.time && types == other.types; }
};

// Lets gtest print a packet as text when a comparison fails. It has to stay in the namespace of
// TPacket, where the lookup by argument type finds it.
std::ostream& operator<<(std::ostream& out, const TPacket& packet)
{
    out << packet.time << ":[";
    for (int type : packet.types)
        out << type << ' ';
    return out << ']';
}

std::vector<TPacket> manifestPackets(const QJsonObject& described)
{
    std::vector<TPacket> packets;
    for (const QJsonValue& value : described.value(QLatin1String("packets")).toArray()) {
        TPacket packet;
        // Read as a double because toInt gives 0 for a number outside the range of int.
        packet.time = static_cast<quint64>(value.toObject().value(QLatin1String("time")).toDouble());
        for (const QJsonValue& opcode : value.toObject().value(QLatin1String("opcodes")).toArray())
            packet.types.push_back(opcode.toInt());
        packets.push_back(packet);
    }
    return packets;
}

// The reader's error text that a manifest outcome stands for; empty for none.
std::string expectedError(const QString& outcome)
{
    // A dump that ends early is no error: the reader goes on waiting for bytes and nothing is
    // thrown.
    if (outcome == QLatin1String("ok") || outcome.startsWith(QLatin1String("waits")))
        return {};
    // Packets that are too short and too long differ in the manifest but get the same text from
    // the reader.
    if (outcome == QLatin1String("error: packet length below 5") || outcome.contains(QLatin1String("over 65,535")))
        return "Sessiondump packet length is invalid";
    if (outcome == QLatin1String("error: message record runs past its packet"))
        return "Sessiondump message exceeds its packet";
    // Any other outcome is compared word for word, so the manifest has to carry the exact text
    // that the reader throws.
    return outcome.toStdString();
}

// An empty error means that nothing was thrown. The packets hold what was accepted up to the end
// or up to the error.
struct TPreprocessed
{
    int metadataLoads = 0;
    TSessiondumpMetadata metadata;
    std::vector<TPacket> packets;
    std::string error;
};

// The preprocessing chain: every record passes the callback undecoded; a
// format-1 server record is parsed here for its type, client records of that
// format are left out as the replay skips them.
TPreprocessed preprocess(const QByteArray& bytes, int sliceSize)
{
    TPreprocessed result;
    TGrowingDevice device;
    // Has to be owned by a shared pointer: createReader on an unowned factory throws bad_weak_ptr.
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(device.reader());
    // Captured by reference in the callback below. It is filled in as soon as the metadata is
    // loaded, which comes before the first packet is processed.
    int format = 0;
    const auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(
        pReader->getMessageReader(),
        [&](const TSessiondumpPacketInfo&, const TSessiondumpMessageInfo& message,
            const TLightweightSessiondumpMessageProcessor::TMessageRawBytesReaderFunction& raw) {
            // Format 0 names the type in the record itself, so nothing is parsed, and client
            // records are listed along with the server's.
            if (format == 0) {
                result.packets.back().types.push_back(message.messageType);
                return;
            }
            if (message.kind == clientMessageKind)
                return;
            // The bytes are fetched only here. The two returns above leave without them, and the
            // records that follow still have to come out right.
            const QByteArray data = raw();
            EXPECT_EQ(data.size(), message.length);
            pp::GameserverMessage envelope;
            EXPECT_TRUE(envelope.ParseFromArray(data.constData(), data.size()));
            result.packets.back().types.push_back(envelope.type());
        });
    const auto pPacketProcessor = pFactory->createPacketProcessor(pReader->getPacketReader(), pMessageProcessor);
    TSessiondumpProcessor processor(pReader, pPacketProcessor);
    processor.initialize();
    bool inPacket = false;
    try {
        for (int offset = 0; offset < bytes.size(); offset += sliceSize) {
            device.append(bytes.mid(offset, sliceSize));
            // Asked again after each slice until the header is complete, then no more. The count
            // therefore ends at 1, or at 0 when no header could be read.
            if (!result.metadata.loaded) {
                result.metadata = processor.getMetadata();
                result.metadataLoads += result.metadata.loaded ? 1 : 0;
                format = result.metadata.messageFormat;
            }
            // One slice may complete several packets or none, so the loop drains whatever is ready
            // before the next slice is added.
            while (processor.hasNextPacket()) {
                // The entry has to exist before the packet is processed, because the callback adds
                // its types to packets.back().
                result.packets.push_back({processor.getNextPacketInfo().timestamp, {}});
                // Tells an error inside processNextPacket from one thrown while the next header is
                // read. In the second case no entry was added for the bad packet, and the pop in
                // the handler would take away a good one.
                inPacket = true;
                processor.processNextPacket();
                inPacket = false;
            }
        }
    } catch (const std::runtime_error& error) {
        // A refused packet has nothing of it processed.
        if (inPacket) {
            EXPECT_TRUE(result.packets.back().types.empty());
            // Takes back the entry that was added ahead of processing, so that the list holds
            // accepted packets only.
            result.packets.pop_back();
        }
        result.error = error.what();
    }
    return result;
}

struct TDecoded
{
    std::vector<TPacket> packets;
    std::string error;
};

// Feeds the chain as preprocess does, but lets the messages be decoded. The chain belongs to the
// caller, who can look at its server and client messages afterwards.
TDecoded decode(TReplayChain& chain, const QByteArray& bytes, int sliceSize)
{
    TDecoded result;
    try {
        for (int offset = 0; offset < bytes.size(); offset += sliceSize) {
            chain.device.append(bytes.mid(offset, sliceSize));
            while (chain.pProcessor->hasNextPacket()) {
                // The chain collects messages in one flat list without packet borders. The sizes
                // before and after give the packet's share: from 3 to 5, the messages 3 and 4 are
                // its own.
                const std::size_t before = chain.serverMessages.size();
                // Read before processing, while the info still describes this packet.
                const quint64 time = chain.pProcessor->getNextPacketInfo().timestamp;
                chain.pProcessor->processNextPacket();
                TPacket packet{time, {}};
                for (std::size_t i = before; i < chain.serverMessages.size(); ++i)
                    packet.types.push_back(chain.serverMessages[i]->type());
                // Reached only when the packet went through, so a refused one leaves no entry and
                // nothing has to be taken back.
                result.packets.push_back(packet);
            }
        }
    } catch (const std::runtime_error& error) {
        result.error = error.what();
    }
    return result;
}

// The manifest's keys decide what is tested, so a dump added there is covered without a change
// here.
QStringList generatedDumpNames()
{
    return dumpManifest().keys();
}

} // namespace

TEST(SessiondumpReaders, GeneratedDumpsInSlicesGiveTheManifestsPacketsAndOutcomes)
{
    const QStringList names = generatedDumpNames();
    // With an empty or unread manifest the loop below would not run and the test would pass
    // without checking anything.
    ASSERT_GE(names.size(), 15);
    for (const QString& name : names) {
        const QJsonObject described = describedDump(name);
        const QByteArray bytes = dumpBytes(name);
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        const QString outcome = described.value(QLatin1String("outcome")).toString();
        // Only decoding finds a message that its reader does not consume.
        const std::string error =
            name == QLatin1String("message-not-consumed.dump") ? std::string() : expectedError(outcome);
        // For the dump with an unconsumed message the manifest lists only what decoding accepts.
        // This chain does not decode, so it also passes the packet at 250 with type 220, which is
        // added below.
        std::vector<TPacket> expected = manifestPackets(described);
        if (name == QLatin1String("message-not-consumed.dump"))
            expected.push_back({250, {220}});
        // Slices of one byte cut every longer field apart, and 9 and 10 lie just below and at the
        // length of a packet header. The largest delivers any dump up to 100000 bytes in one
        // piece.
        for (int slice : {1, 2, 9, 10, 64, 100000}) {
            SCOPED_TRACE(name.toStdString() + " in slices of " + std::to_string(slice));
            const TPreprocessed result = preprocess(bytes, slice);
            EXPECT_EQ(result.error, error);
            EXPECT_EQ(result.packets, expected);
            // Only an explicit null means that there is no readable header. A missing key gives an
            // undefined value, for which isNull() is false, and would count as a header.
            const bool hasHeader = !described.value(QLatin1String("version")).isNull();
            EXPECT_EQ(result.metadataLoads, hasHeader ? 1 : 0);
            if (!hasHeader)
                continue;
            EXPECT_EQ(result.metadata.version, described.value(QLatin1String("version")).toInt());
            EXPECT_EQ(result.metadata.clientVersion, 1334u);
            if (described.contains(QLatin1String("assets"))) {
                EXPECT_EQ(result.metadata.assets, described.value(QLatin1String("assets")).toString());
            }
            // Read as a double below, since a 32-bit unsigned value may exceed the range of int,
            // for which toInt gives 0.
            if (described.contains(QLatin1String("login_value"))) {
                EXPECT_EQ(result.metadata.loginValue,
                          static_cast<quint32>(described.value(QLatin1String("login_value")).toDouble()));
            }
            if (described.contains(QLatin1String("character"))) {
                EXPECT_EQ(result.metadata.characterName, described.value(QLatin1String("character")).toString());
            }
            if (described.contains(QLatin1String("world"))) {
                EXPECT_EQ(result.metadata.worldName, described.value(QLatin1String("world")).toString());
            }
            if (described.contains(QLatin1String("timestamp"))) {
                EXPECT_EQ(result.metadata.timestamp.toSecsSinceEpoch(),
                          static_cast<qint64>(described.value(QLatin1String("timestamp")).toDouble()));
            }
            EXPECT_EQ(result.metadata.messageFormat, described.value(QLatin1String("message_format")).toInt());
            // The seconds compared above are the same in every time zone, so the local time
            // setting needs a check of its own.
            EXPECT_EQ(result.metadata.timestamp.timeSpec(), Qt::LocalTime);
        }
    }
}

TEST(SessiondumpReaders, DecodingChainReplaysWhatThePreprocessingChainSees)
{
    for (const QString& name : generatedDumpNames()) {
        if (name == QLatin1String("short-file.dump"))
            continue;
        const QJsonObject described = describedDump(name);
        const QByteArray bytes = dumpBytes(name);
        const std::string error = expectedError(described.value(QLatin1String("outcome")).toString());
        for (int slice : {1, 10, 100000}) {
            SCOPED_TRACE(name.toStdString() + " in slices of " + std::to_string(slice));
            // A chain keeps its reading position and its collected messages, so each slice size
            // needs a new one.
            TReplayChain chain;
            const TDecoded decoded = decode(chain, bytes, slice);
            // The unconsumed message does count as an error here, so its outcome is expected as
            // the manifest gives it.
            EXPECT_EQ(decoded.error, error);
            // Server messages only: in format 0 the manifest lists the client
            // records' opcodes too.
            std::vector<TPacket> expected = preprocess(bytes, 100000).packets;
            const bool format1 = described.value(QLatin1String("message_format")).toInt() == 1;
            const int clientRecords = described.value(QLatin1String("client_records")).toInt();
            // The second packet of these dumps holds a client record besides the server message of
            // type 220. Decoding sends the client record to the chain's client messages, so only
            // 220 is left to expect.
            if (!format1 && name.startsWith(QLatin1String("header-v"))) {
                expected[1].types = {220};
                EXPECT_EQ(chain.clientMessages.size(), 1u);
            }
            // For this dump the error text and the number of client messages are compared, but not
            // the packets.
            if (name == QLatin1String("tutorial.dump")) {
                EXPECT_EQ(static_cast<int>(chain.clientMessages.size()), clientRecords);
                continue;
            }
            // Preprocessing passes the packet with the unconsumed message while decoding refuses
            // it, so it has to go from the expected list.
            if (name == QLatin1String("message-not-consumed.dump"))
                expected.pop_back();
            EXPECT_EQ(decoded.packets, expected);
        }
    }
}

TEST(SessiondumpReaders, ReplayedMessagesCarryThePacketTimeAndTheReplayLink)
{
    for (const char* name : {"format1.dump", "header-v7.dump"}) {
        SCOPED_TRACE(name);
        TReplayChain chain;
        const TDecoded decoded = decode(chain, dumpBytes(QLatin1String(name)), 7);
        ASSERT_EQ(decoded.error, "");
        std::vector<quint64> times;
        for (const auto& pMessage : chain.serverMessages) {
            // Replayed messages carry the same sequence number and connection type throughout.
            // Only the receive time differs from packet to packet.
            EXPECT_EQ(pMessage->meta_data().sequence_number(), 0u);
            EXPECT_EQ(pMessage->meta_data().connection_type(), 1);
            times.push_back(pMessage->meta_data().receive_time());
        }
        std::vector<quint64> expected;
        // Repeats a packet's time once for each of its messages: a packet at 250 with two server
        // messages adds 250 twice, one with none adds nothing.
        for (const TPacket& packet : decoded.packets)
            expected.insert(expected.end(), packet.types.size(), packet.time);
        EXPECT_EQ(times, expected);
    }
    // Format 1 skips its client record without decoding it, and keeps none
    // of the stored metadata.
    TReplayChain chain;
    decode(chain, dumpBytes(QStringLiteral("format1.dump")), 100000);
    EXPECT_TRUE(chain.clientMessages.empty());
    const QJsonArray described =
        describedDump(QStringLiteral("format1.dump")).value(QLatin1String("messages")).toArray();
    ASSERT_EQ(chain.serverMessages.size(), static_cast<std::size_t>(described.size()));
    for (int i = 0; i < described.size(); ++i) {
        const QJsonObject message = described.at(i).toObject();
        const auto& pReplayed = chain.serverMessages[static_cast<std::size_t>(i)];
        EXPECT_EQ(pReplayed->type(), message.value(QLatin1String("type")).toInt());
        EXPECT_EQ(pReplayed->meta_data().receive_time(),
                  static_cast<quint64>(message.value(QLatin1String("time")).toInt()));
        // Replay sets the sequence number to 0, so this tells something only if the numbers stored
        // in the dump are other than 0.
        EXPECT_NE(pReplayed->meta_data().sequence_number(),
                  static_cast<quint32>(message.value(QLatin1String("stored_sequence_number")).toInt()));
    }
}

TEST(SessiondumpReaders, ProcessUntilIncludesTheTargetsOwnPacket)
{
    // The dump has packets at 0 and 250. A target of 249 plays the first only, 250 plays both, so
    // the limit is inclusive here. The fake loader of the player tests stops before its target
    // instead.
    const struct
    {
        quint64 target;
        std::size_t messages;
    } cases[] = {{0, 1}, {249, 1}, {250, 2}, {251, 2}};
    for (const auto& c : cases) {
        TReplayChain chain;
        chain.device.append(dumpBytes(QStringLiteral("header-v7.dump")));
        chain.pProcessor->processUntil(c.target);
        EXPECT_EQ(chain.serverMessages.size(), c.messages) << c.target;
    }
}

// A message the translator does not know is read up to its opcode only:
// accepted, its record skipped, and the next packet still replays.
TEST(SessiondumpReaders, AnUnknownMessageReadOnlyToItsOpcodeIsAccepted)
{
    // Low byte first, as the dump stores its numbers: 1334 is 0x0536 and becomes 36 05. The
    // four-byte helper puts the low half first in the same way.
    const auto u16 = [](quint16 v) { return QByteArray(1, char(v & 0xFF)) + QByteArray(1, char(v >> 8)); };
    const auto u32 = [&](quint32 v) { return u16(quint16(v & 0xFFFF)) + u16(quint16(v >> 16)); };
    // Version 3: version, client version, time stamp, world, login value, character.
    const QByteArray header = u16(3) + u32(1334) + u32(0) + QByteArray(1, '\0') + u32(0) + QByteArray(1, '\0');
    // The length counts the byte and the time after it, 1 + 4, plus the record, but not the
    // leading p or itself. For the one-byte ping the record is 1 + 2 + 1 = 4 bytes and the length
    // is 9.
    const auto packet = [&](quint32 time, const QByteArray& message) {
        const QByteArray record = "m" + u16(quint16(message.size())) + message;
        return "p" + u32(quint32(record.size() + 5)) + QByteArray(1, '\1') + u32(time) + record;
    };
    const QByteArray unknown = QByteArray::fromHex("050102"); // an opcode no message has, and two bytes
    const QByteArray ping = QByteArray(1, char(29));
    // The header is 2 + 4 + 4 + 1 + 4 + 1 = 16 bytes long. Its length field follows the three
    // letters, so the first packet starts at 5 + 16 = 21.
    const QByteArray bytes = "dmp" + u16(quint16(header.size())) + header + packet(0, unknown) + packet(10, ping);
    TReplayChain chain;
    const TDecoded decoded = decode(chain, bytes, 100000);
    EXPECT_EQ(decoded.error, "");
    ASSERT_EQ(chain.serverMessages.size(), 2u); // the unknown one is passed on as such
    EXPECT_EQ(chain.serverMessages.front()->type(), orvan::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    // The ping comes out right only if the two bytes left in the unknown record were skipped.
    EXPECT_EQ(chain.serverMessages.back()->type(), 29);
}

TEST(SessiondumpReaders, IncompleteHeadersAndPayloadsWaitWithoutReadingTwice)
{
    const QByteArray bytes = dumpBytes(QStringLiteral("header-v7.dump"));
    TReplayChain chain;
    const auto pMetadataReader = chain.pProcessor->getReader()->getMetadataReader();
    // Three letters and half of the two-byte length: the header's end cannot be known yet and
    // stays 0.
    chain.device.append(bytes.left(4));
    EXPECT_FALSE(chain.pProcessor->hasNextPacket());
    EXPECT_EQ(pMetadataReader->getHeaderEnd(), 0u);
    chain.device.append(bytes.mid(4, 1));
    EXPECT_FALSE(chain.pProcessor->hasNextPacket());
    const quint64 headerEnd = pMetadataReader->getHeaderEnd();
    // Takes only the low byte of the length, which is enough while the header is shorter than 256
    // bytes. The 5 covers the letters and the length field.
    EXPECT_EQ(headerEnd, 5u + static_cast<quint8>(bytes.at(3)));
    // The header, then the first packet's header without its payload.
    chain.device.append(bytes.mid(5, static_cast<int>(headerEnd) - 5 + 10));
    // The packet's ten header bytes are there and get read, but hasNextPacket stays false until
    // the payload has come too.
    EXPECT_FALSE(chain.pProcessor->hasNextPacket());
    const auto pPacketReader = chain.pProcessor->getReader()->getPacketReader();
    EXPECT_TRUE(pPacketReader->isHeaderRead());
    // The first packet begins where the header ends. The next call has to keep this info and not
    // read the ten bytes again, or it would take payload for a header.
    EXPECT_EQ(pPacketReader->getInfo().headerPosition, headerEnd);
    chain.device.append(bytes.mid(static_cast<int>(headerEnd) + 10));
    EXPECT_TRUE(chain.pProcessor->hasNextPacket());
    // The target lies past both packets, at 0 and 250, so everything complete is played.
    chain.pProcessor->processUntil(1000);
    EXPECT_EQ(chain.serverMessages.size(), 2u);
    // One stray byte after the last packet is no packet.
    chain.device.append(QByteArray(1, 'p'));
    EXPECT_FALSE(chain.pProcessor->hasNextPacket());
}

TEST(SessiondumpReaders, MisuseRaisesTheFixedTexts)
{
    TGrowingDevice device;
    const auto pFactory = std::make_shared<TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(device.reader());
    TSessiondumpPacketProcessor packetProcessor(
        pReader->getPacketReader(),
        std::make_shared<TSessiondumpMessageProcessor>(pReader->getMessageReader(), nullptr));
    // Catches runtime_error only. Any other exception leaves the lambda and fails the test, which
    // is why the bad_weak_ptr and bad_function_call cases below use EXPECT_THROW.
    const auto expectError = [](const std::function<void()>& run, const char* text) {
        try {
            run();
            ADD_FAILURE() << "no error, expected " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), text);
        }
    };
    expectError([&] { packetProcessor.processPacket(); }, "Packet header has not been read yet");
    expectError([&] { packetProcessor.getNextPacketInfo(); }, "Next packet header has not been read");
    // Comes after the two checks on the packet header, as the metadata reader below needs a closed
    // device to raise its text.
    device.reader()->close();
    expectError([&] { TSessiondumpMetadataReader(device.reader()).readMetadata(); }, "Sessiondump not openend");

    // An object on the stack has no owning shared pointer, so the factory cannot hand out a
    // pointer to itself.
    TSessiondumpFactory unowned;
    EXPECT_THROW(unowned.createReader(device.reader()), std::bad_weak_ptr);
    // An empty callback does not fail at construction. It fails only when a record is there to be
    // passed on, hence the second processor over a device with bytes.
    TLightweightSessiondumpMessageProcessor noCallback(pReader->getMessageReader(), {});
    TGrowingDevice withRecord;
    // The size is given because the bytes contain a zero, at which a plain C string would end.
    // They form one whole record: m, the length 1 with its low byte first, and a single message
    // byte.
    withRecord.append(QByteArray("m\x01\x00\x1d", 4));
    TLightweightSessiondumpMessageProcessor noCallbackOverRecord(
        std::make_shared<TSessiondumpMessageReader>(withRecord.reader()), {});
    EXPECT_THROW(noCallbackOverRecord.processMessage({}), std::bad_function_call);
}

} // namespace orvan::sessiondump::test
