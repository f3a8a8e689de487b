// Session dumps: a 50 MB format-1 dump, recorded by the recorder from a
// crowd's traffic (every 50 ms a packet of creature moves, now and then a
// talk), read through the replay chain's processUntil to its end against a
// memcpy plus ParseFromArray of each message (goal: ratio at most 1.5), and
// the same traffic as a format-0 dump (the messages in the game protocol's own
// encoding, translated on replay) against the same reference; the
// recorder's handleAnyMessage against SerializeToString of each message (goal:
// at most 2); the bytes the recorder holds over 60 s of that traffic (goal:
// within two windows' traffic, the peak reported) and toByteArray of 20 s.
#include "sessiondump/clientsessiondumprecorder.h"
#include "sessiondump/sessiondumpprocessors.h"
#include "sessiondump/sessiondumpreaders.h"

#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/clock/clockservice.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace pp = orvan::protobuf::protocol;
using orvan::sessiondump::TClientSessiondumpRecorder;

constexpr qint64 TickMilliseconds = 50;
// With 20 ticks a second this makes 340 moves a second, plus the two talks that crowdTick() adds
// on every tenth tick.
constexpr int CreaturesMovingPerTick = 17;
// Measured on the recorded messages with their record headers. The finished image is somewhat
// larger, as the file header and the packet headers come on top.
constexpr int DumpBytes = 50 * 1024 * 1024;

// Time moves only when a benchmark adds to the field. Both readings come from that one value, so
// they cannot drift apart.
class TManualClock : public ::shared::IClockService
{
public:
    qint64 getNanoseconds() const override { return m_Milliseconds * 1000000; }
    QDateTime getCurrentDateTime() const override { return QDateTime::fromMSecsSinceEpoch(m_Milliseconds); }
    // Multiplied by 1,000,000 this gives about 1.77e18 nanoseconds, which leaves ample room below
    // the 9.22e18 limit of qint64 for the time the benchmarks add.
    qint64 m_Milliseconds = 1767225600000;
};

// The messages of one tick of the crowd, in one network packet.
std::vector<std::shared_ptr<pp::GameserverMessage>> crowdTick(int tick)
{
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    for (int i = 0; i < CreaturesMovingPerTick; ++i) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
        auto* pMove = pMessage->MutableExtension(pp::gameserver_message_move_creature);
        // Runs through 1000 to 1016 and then starts over: tick 3 with i = 16 gives 19 % 17 = 2, so
        // this creature goes from 1002 to 1003. Within a tick, no two creatures share an x.
        const auto x = static_cast<quint32>(1000 + (tick + i) % 17);
        pMove->mutable_from_position()->set_x(x);
        pMove->mutable_from_position()->set_y(1000 + static_cast<quint32>(i));
        pMove->mutable_from_position()->set_z(7);
        pMove->set_from_stack_position(1);
        pMove->set_creature_id(0x40000000u + static_cast<quint32>(i));
        pMove->mutable_to_position()->set_x(x + 1);
        pMove->mutable_to_position()->set_y(1000 + static_cast<quint32>(i));
        pMove->mutable_to_position()->set_z(7);
        // Every message of a tick carries the tick as its sequence number. Ticks start at 1 in the
        // benchmarks, so the number is never zero.
        pMessage->mutable_meta_data()->set_sequence_number(static_cast<quint32>(tick));
        messages.push_back(pMessage);
    }
    // Ticks 10, 20 and so on give 18 messages and the others 17, so code that walks the flat list
    // cannot find tick borders by a fixed step.
    if (tick % 10 == 0) {
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_TALK);
        auto* pTalk = pMessage->MutableExtension(pp::gameserver_message_talk);
        pTalk->set_statement_id(static_cast<quint32>(tick));
        pTalk->set_speaker_name("Crowd Member");
        pTalk->set_speaker_level(42);
        pTalk->set_mode(pp::CHATMESSAGE_MODE_SAY);
        pTalk->set_text("Hail! Fine weather on the square today, is it not?");
        pMessage->mutable_meta_data()->set_sequence_number(static_cast<quint32>(tick));
        messages.push_back(pMessage);
    }
    return messages;
}

struct TRecordedDump
{
    QByteArray image;
    // The same messages in the same order as the records in the image. formatZeroImage() pairs the
    // two by counting, so neither may be filtered or sorted alone.
    std::vector<std::string> messages;
};

// The recorder with a window longer than the recording, so that it keeps all.
const TRecordedDump& fiftyMegabyteDump()
{
    // Recorded on first use and kept for the rest of the program, so both replay benchmarks read
    // the same dump and pay for it once, before their loops.
    static const TRecordedDump dump = [] {
        TRecordedDump result;
        auto pClock = std::make_shared<TManualClock>();
        TClientSessiondumpRecorder recorder(pClock, 365LL * 24 * 3600);
        recorder.startRecording({QStringLiteral("Crowd Watcher"), QStringLiteral("Standin"), QString()});
        std::size_t bytes = 0;
        // The size is checked between ticks, so the last packet is always complete and the total
        // goes past the limit by less than one tick.
        for (int tick = 1; bytes < static_cast<std::size_t>(DumpBytes); ++tick) {
            // The clock moves before the tick's messages are handed over, so they all get the same
            // time.
            pClock->m_Milliseconds += TickMilliseconds;
            for (const auto& pMessage : crowdTick(tick)) {
                recorder.handleAnyMessage(pMessage);
                result.messages.push_back(pMessage->SerializeAsString());
                // The 3 stands for the record header in front of each message: one byte and a
                // 16-bit length, as formatZeroImage() reads them.
                bytes += result.messages.back().size() + 3;
            }
        }
        result.image = recorder.toByteArray();
        return result;
    }();
    return dump;
}

// Writes the lowest bytes of the value first: 1000 in two bytes becomes E8 03. Higher bytes that
// do not fit are dropped without notice, and bytes may be at most 4, as a shift by 32 is
// undefined.
void appendLittleEndian(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void appendCoordinate(QByteArray& out, const pp::Coordinate& coordinate)
{
    appendLittleEndian(out, coordinate.x(), 2);
    appendLittleEndian(out, coordinate.y(), 2);
    appendLittleEndian(out, coordinate.z(), 1);
}

void appendText(QByteArray& out, const std::string& text)
{
    appendLittleEndian(out, static_cast<quint32>(text.size()), 2);
    out.append(text.data(), static_cast<int>(text.size()));
}

// A crowd message in the game protocol's encoding: its opcode and body.
QByteArray protocolBytes(const std::string& serialised)
{
    pp::GameserverMessage message;
    message.ParseFromString(serialised);
    QByteArray out;
    // The message type's number serves as the opcode, so it has to fit into one byte.
    appendLittleEndian(out, static_cast<quint32>(message.type()), 1);
    // Knows just the two kinds that crowdTick() makes. Whatever is not a move is written as a
    // talk, so a new kind in the crowd needs a branch here.
    if (message.HasExtension(pp::gameserver_message_move_creature)) {
        const auto& move = message.GetExtension(pp::gameserver_message_move_creature);
        appendCoordinate(out, move.from_position());
        appendLittleEndian(out, move.from_stack_position(), 1);
        // A move comes to 12 bytes with its opcode. The creature's id is left out, since the start
        // position and the stack position take its place in this encoding.
        appendCoordinate(out, move.to_position());
    } else {
        const auto& talk = message.GetExtension(pp::gameserver_message_talk);
        appendLittleEndian(out, talk.statement_id(), 4);
        appendText(out, talk.speaker_name());
        appendLittleEndian(out, 0, 1); // not recently traded
        appendLittleEndian(out, talk.speaker_level(), 2);
        appendLittleEndian(out, static_cast<quint32>(talk.mode()), 1);
        pp::Coordinate square;
        square.set_x(1000);
        square.set_y(1000);
        square.set_z(7);
        appendCoordinate(out, square); // said on the square
        appendText(out, talk.text());
    }
    return out;
}

// The recorder's format-1 image rewritten as format 0: the same packets and
// times, each message record holding the protocol encoding instead.
QByteArray formatZeroImage(const TRecordedDump& dump)
{
    const QByteArray& image = dump.image;
    // Bytes 3 and 4 hold the length of the rest of the header, low byte first: 0x20 and 0x01 mean
    // 288, so the first packet starts at 293.
    const int headerEnd = 5 + (static_cast<quint8>(image[3]) | (static_cast<quint8>(image[4]) << 8));
    QByteArray out = image.left(headerEnd);
    // Changed in place, so the header keeps its length and headerEnd stays right for both images.
    out[11] = 0; // the message format, after the magic, the header length and two versions
    std::size_t message = 0;
    int position = headerEnd;
    while (position < image.size()) {
        // Starts from the highest byte at offset 3 and shifts down to the lowest: 2C 01 00 00 is
        // read as 300. The cast to quint8 keeps bytes from 0x80 up from being sign-extended.
        const auto u32At = [&image](int at) {
            quint32 value = 0;
            for (int i = 3; i >= 0; --i)
                value = (value << 8) | static_cast<quint8>(image[at + i]);
            return value;
        };
        // The stored length also counts the five bytes of type and time stamp before the payload.
        // A stored 305 thus means 300 bytes of payload, starting 10 bytes into the packet, and the
        // next packet follows at position + 310.
        const int payloadLength = static_cast<int>(u32At(position + 1)) - 5;
        const int payloadStart = position + 10;
        QByteArray payload;
        for (int at = payloadStart; at < payloadStart + payloadLength;) {
            const int length = static_cast<quint8>(image[at + 1]) | (static_cast<quint8>(image[at + 2]) << 8);
            // The old record's bytes are skipped, not decoded: the content comes from the message
            // list, and the image supplies the record's length and first byte. This works as long
            // as records and messages run in step.
            const QByteArray bytes = protocolBytes(dump.messages[message++]);
            payload.append(image[at]);
            appendLittleEndian(payload, static_cast<quint32>(bytes.size()), 2);
            payload.append(bytes);
            // Moves on by the old record's size, since at walks the source image. The new record
            // may have a different length.
            at += 3 + length;
        }
        out.append(image[position]);
        // The new payload has another size, so the length is computed afresh, again with the five
        // bytes for type and time stamp.
        appendLittleEndian(out, static_cast<quint32>(payload.size()) + 5, 4);
        out.append(image.mid(position + 5, 5)); // the type and the time stamp
        out.append(payload);
        position = payloadStart + payloadLength;
    }
    return out;
}

double replaySeconds(const QByteArray& image, std::size_t& replayed)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(image);
    pBuffer->open(QIODevice::ReadOnly);
    auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
    auto pQueue = std::make_shared<orvan::protocol::TProtocolMessageQueue>(nullptr);
    // Empty categories are enough here, because the moves and talks of the crowd name no object
    // types. The translator and the processor get the same reader and so advance one common
    // position in the image.
    auto pTranslator = std::make_shared<orvan::protocol::TProtobufServerMessageTranslator>(
        orvan::appearances::TObjectTypeCategories(), std::make_shared<orvan::protocol::TProtocolReader>(pReader));
    auto pProcessor = std::make_shared<orvan::sessiondump::TSessiondumpFactory>()->createProcessor(
        pReader, std::make_shared<orvan::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false));
    replayed = 0;
    // Connected before initialize(), so no message can go uncounted. The lambda writes into the
    // caller's variable, which outlives the queue, as the queue ends with this function.
    QObject::connect(pQueue.get(), &orvan::protocol::TProtocolMessageQueue::receivedMessage, pQueue.get(),
                     [&replayed] { ++replayed; });
    QElapsedTimer timer;
    // Started when the chain is complete, so the time covers initialize() and the replay, but not
    // the building of the objects.
    timer.start();
    pProcessor->initialize();
    // The highest possible time lies beyond any stamp in the dump, so one call is meant to run to
    // its end. The callers check this by comparing the message counts.
    pProcessor->processUntil(std::numeric_limits<quint64>::max());
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

double memcpyParseSeconds(const std::vector<std::string>& messages)
{
    // Each message is copied to the start of this one buffer, so none may be longer than 65,536
    // bytes. The crowd's messages stay far below that.
    std::vector<char> buffer(65536);
    QElapsedTimer timer;
    timer.start();
    for (const std::string& message : messages) {
        std::memcpy(buffer.data(), message.data(), message.size());
        auto pMessage = std::make_shared<pp::GameserverMessage>();
        pMessage->ParseFromArray(buffer.data(), static_cast<int>(message.size()));
        benchmark::DoNotOptimize(pMessage);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

void BM_ProcessUntilAgainstMemcpyAndParse(benchmark::State& state)
{
    const TRecordedDump& dump = fiftyMegabyteDump();
    double replay = 0;
    double baseline = 0;
    std::size_t replayed = 0;
    for (auto _ : state) {
        // Replay and reference take turns within an iteration, so a slow phase of the machine
        // tends to hit both. The benchmark's own time is the sum of the two, which is why the
        // results are given as counters.
        replay += replaySeconds(dump.image, replayed);
        baseline += memcpyParseSeconds(dump.messages);
    }
    state.counters["dump MB"] = static_cast<double>(dump.image.size()) / 1e6;
    state.counters["messages"] = static_cast<double>(replayed);
    // The bytes of all iterations over their summed time: three replays of 52 MB in 1.5 seconds
    // give 104 MB/s.
    state.counters["replay MB/s"] =
        static_cast<double>(dump.image.size()) * static_cast<double>(state.iterations()) / replay / 1e6;
    state.counters["ratio (goal <= 1.5)"] = replay / baseline;
    // A replay that stopped early would look fast, so a differing count turns the result into an
    // error. replaySeconds() resets the count on each call, so this checks the last iteration.
    if (replayed != dump.messages.size())
        state.SkipWithError("not every recorded message was replayed");
}
BENCHMARK(BM_ProcessUntilAgainstMemcpyAndParse)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ProcessUntilFormatZeroAgainstMemcpyAndParse(benchmark::State& state)
{
    const TRecordedDump& dump = fiftyMegabyteDump();
    // Converted once, before the loop. The reference below still parses the format-1 messages, so
    // both replay benchmarks are held against the same work.
    static const QByteArray image = formatZeroImage(dump);
    double replay = 0;
    double baseline = 0;
    std::size_t replayed = 0;
    for (auto _ : state) {
        replay += replaySeconds(image, replayed);
        baseline += memcpyParseSeconds(dump.messages);
    }
    state.counters["dump MB"] = static_cast<double>(image.size()) / 1e6;
    state.counters["messages"] = static_cast<double>(replayed);
    state.counters["replay MB/s"] =
        static_cast<double>(image.size()) * static_cast<double>(state.iterations()) / replay / 1e6;
    state.counters["ratio"] = replay / baseline;
    if (replayed != dump.messages.size())
        state.SkipWithError("not every recorded message was replayed");
}
BENCHMARK(BM_ProcessUntilFormatZeroAgainstMemcpyAndParse)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HandleAnyMessageAgainstSerialize(benchmark::State& state)
{
    std::vector<std::shared_ptr<pp::GameserverMessage>> messages;
    // 2,000 ticks give 34,000 moves and 200 talks. They are made beforehand, so building messages
    // is in neither of the two times.
    for (int tick = 1; tick <= 2000; ++tick)
        for (auto& pMessage : crowdTick(tick))
            messages.push_back(pMessage);
    double recording = 0;
    double serializing = 0;
    for (auto _ : state) {
        auto pClock = std::make_shared<TManualClock>();
        // With a window of 10 seconds against some 95 seconds of traffic, the time also includes
        // the dropping of old packets.
        TClientSessiondumpRecorder recorder(pClock, 10);
        recorder.startRecording({QStringLiteral("Crowd Watcher"), QStringLiteral("Standin"), QString()});
        QElapsedTimer timer;
        timer.start();
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // A step every 18 messages comes close to the real ticks of 17 or 18. Over 34,200
            // messages it moves the clock 1,900 times, or 95 seconds.
            if (i % (CreaturesMovingPerTick + 1) == 0)
                pClock->m_Milliseconds += TickMilliseconds;
            recorder.handleAnyMessage(messages[i]);
        }
        recording += static_cast<double>(timer.nsecsElapsed());
        timer.restart();
        // One string for all messages, so it keeps its memory and the reference is mostly the
        // serializing itself.
        std::string bytes;
        for (const auto& pMessage : messages) {
            pMessage->SerializeToString(&bytes);
            benchmark::DoNotOptimize(bytes);
        }
        serializing += static_cast<double>(timer.nsecsElapsed());
    }
    state.counters["messages"] = static_cast<double>(messages.size());
    state.counters["ratio (goal <= 2)"] = recording / serializing;
}
BENCHMARK(BM_HandleAnyMessageAgainstSerialize)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the finished packets take on the heap: their payloads' capacities.
std::size_t allocatedPacketBytes(const orvan::sessiondump::TClientPartialSessiondump& dump)
{
    std::size_t bytes = 0;
    for (const auto& packet : dump.finishedPackets())
        bytes += static_cast<std::size_t>(packet.payload.capacity());
    return bytes;
}

void BM_HeldBytesOverSixtySeconds(benchmark::State& state)
{
    for (auto _ : state) {
        auto pClock = std::make_shared<TManualClock>();
        TClientSessiondumpRecorder recorder(pClock, 10);
        recorder.startRecording({QStringLiteral("Crowd Watcher"), QStringLiteral("Standin"), QString()});
        // The same traffic into a recorder that keeps everything: what each
        // tick adds, for the heaviest span of one window.
        TClientSessiondumpRecorder keepingAll(pClock, 365LL * 24 * 3600);
        keepingAll.startRecording({QStringLiteral("Crowd Watcher"), QStringLiteral("Standin"), QString()});
        // The leading zero makes the index equal to the tick: entry t holds the bytes after tick
        // t, and the difference of two entries is what the ticks between them added.
        std::vector<std::size_t> recordedUpToTick{0};
        std::size_t peak = 0;
        std::size_t peakAllocated = 0;
        // What the recorder holds of the first window's traffic, before any
        // drop.
        std::size_t bytesPerWindow = 0;
        // 1,200 ticks in total and 200 per window.
        const int ticks = static_cast<int>(60000 / TickMilliseconds);
        const int ticksPerWindow = static_cast<int>(10000 / TickMilliseconds);
        for (int tick = 1; tick <= ticks; ++tick) {
            pClock->m_Milliseconds += TickMilliseconds;
            for (const auto& pMessage : crowdTick(tick)) {
                recorder.handleAnyMessage(pMessage);
                keepingAll.handleAnyMessage(pMessage);
            }
            recordedUpToTick.push_back(keepingAll.partialDump()->heldBytes());
            // Taken once, after tick 200, when the recorder has seen exactly one window's worth of
            // ticks.
            if (tick == ticksPerWindow)
                bytesPerWindow = recorder.partialDump()->heldBytes();
            // Looked at after each whole tick, so a higher value in the middle of a tick would not
            // be noticed.
            peak = std::max(peak, recorder.partialDump()->heldBytes());
            // The open packet's bytes are not reachable from here; the
            // finished ones are all but one tick.
            peakAllocated = std::max(peakAllocated, allocatedPacketBytes(*recorder.partialDump()));
        }
        // The first window is lighter than later ones (the sequence numbers
        // below 128 take one byte less), so the peak is also given against
        // the heaviest ten seconds of the traffic.
        std::size_t heaviestWindow = 0;
        // Slides a window of 200 ticks over the recording, beginning with entry 200 minus entry 0,
        // and keeps the largest of the 1,001 differences.
        for (std::size_t tick = ticksPerWindow; tick < recordedUpToTick.size(); ++tick)
            heaviestWindow = std::max(heaviestWindow, recordedUpToTick[tick] - recordedUpToTick[tick - ticksPerWindow]);
        state.counters["peak held KB"] = static_cast<double>(peak) / 1e3;
        state.counters["peak allocated KB"] = static_cast<double>(peakAllocated) / 1e3;
        state.counters["window KB"] = static_cast<double>(bytesPerWindow) / 1e3;
        state.counters["heaviest window KB"] = static_cast<double>(heaviestWindow) / 1e3;
        // The lower bound of 1 keeps the division defined should a window hold no bytes.
        state.counters["peak in windows (goal <= 2)"] =
            static_cast<double>(peak) / static_cast<double>(std::max<std::size_t>(bytesPerWindow, 1));
        state.counters["peak in heaviest windows"] =
            static_cast<double>(peak) / static_cast<double>(std::max<std::size_t>(heaviestWindow, 1));
        // Twenty seconds or so are held now: their image.
        QElapsedTimer timer;
        timer.start();
        const QByteArray image = recorder.toByteArray();
        state.counters["toByteArray ms"] = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        state.counters["image KB"] = static_cast<double>(image.size()) / 1e3;
    }
}
// One iteration is enough, as each pass sets the counters anew and a second would just overwrite
// those of the first.
BENCHMARK(BM_HeldBytesOverSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
