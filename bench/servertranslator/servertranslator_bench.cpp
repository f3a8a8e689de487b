// Throughput of the server message translator: one full map message, and a
// mix of 200,000 typical messages in the proportions of ordinary play, each
// next to memcpy of the same bytes and to protobuf ParseFromArray of the
// messages the translator made of them. Reported as messages per second.
#include "protocol/protocolreader.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "shared/iodevice/iodevicereader.h"

#include "protobuf/protocol/gameserver.pb.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>

#include <cstring>
#include <random>
#include <vector>

namespace {

namespace pp = orvan::protobuf::protocol;

constexpr int MixMessageCount = 200000;
constexpr quint16 Ground = 4526;
// Listed as the first category in categories(), and written with a count byte after its id
// wherever the messages below use it. Ground is in no category and is written as a bare id.
constexpr quint16 Stackable = 3031;

// Appends values in the little-endian order that TTranslatorOver sets on its reader. Each call
// returns the writer, so a message reads as one chain in the order of its bytes.
class TWriter
{
public:
    TWriter& u8(quint8 v)
    {
        m_Bytes.append(static_cast<char>(v));
        return *this;
    }
    // The low byte goes first: 4526 is 0x11AE and becomes AE 11. The wider writers are built on
    // this one and so keep the same order.
    TWriter& u16(quint16 v) { return u8(v & 0xFF).u8(v >> 8); }
    TWriter& u32(quint32 v) { return u16(v & 0xFFFF).u16(v >> 16); }
    TWriter& u64(quint64 v) { return u32(static_cast<quint32>(v)).u32(static_cast<quint32>(v >> 32)); }
    TWriter& text(const QByteArray& s)
    {
        // The length prefix has 16 bits and counts bytes, so a text may have at most 65,535 of
        // them.
        u16(static_cast<quint16>(s.size()));
        m_Bytes.append(s);
        return *this;
    }
    TWriter& coordinate(quint16 x, quint16 y, quint8 z) { return u16(x).u16(y).u8(z); }
    // The fields have no names or separators in the stream and are told apart by position alone. A
    // byte too many or too few here would shift whatever follows in the message.
    TWriter& knownCreature(quint32 id)
    {
        u16(98).u32(id).u8(100).u8(2);
        u16(128).u8(78).u8(69).u8(58).u8(76).u8(0); // outfit
        u16(0);                                     // no mount
        u8(0).u8(0).u16(220).u8(0);                 // light, speed, no icons
        u8(0).u8(0).u8(1).u8(0).u8(0).u8(0);        // skull, party, type, NPC flag, mark, inspection
        return u8(1);
    }
    QByteArray take()
    {
        // Hands over the bytes and leaves the writer empty, so one writer can build message after
        // message without repeating the earlier ones.
        QByteArray b = m_Bytes;
        m_Bytes.clear();
        return b;
    }

private:
    QByteArray m_Bytes;
};

orvan::appearances::TObjectTypeCategories categories()
{
    // These lists have to agree with how the messages are written: an id whose category calls for
    // an extra byte must be followed by one, or the translator loses its place in the stream.
    return orvan::appearances::TObjectTypeCategories({Stackable}, {2874}, {2854}, {}, {3079}, {}, {}, {}, {});
}

// Ground level fully covered (ground and now and then an item or a
// creature), the floors above empty: what a town square looks like.
QByteArray fullMapMessage()
{
    TWriter w;
    w.u8(100).coordinate(1000, 1000, 7);
    // 18 × 14 = 252 fields. Of these, 51 get a stackable item, with counts from 1 to 96, and 11
    // get a creature, each with an id of its own.
    const int fieldsPerFloor = 18 * 14;
    // Floor 7 comes first above ground.
    for (int i = 0; i < fieldsPerFloor; ++i) {
        w.u16(Ground);
        if (i % 5 == 0)
            w.u16(Stackable).u8(static_cast<quint8>(1 + i % 100));
        if (i % 23 == 0)
            w.knownCreature(0x40000000u + static_cast<quint32>(i));
        // Ends the field. The low byte tells how many empty fields follow, and zero means that the
        // next field has content.
        w.u16(0xFF00);
    }
    // One word covers up to 256 empty fields: itself and as many more as its low byte says, hence
    // left - 1. For 7 × 252 = 1,764 fields that is six times 0xFFFF, which covers 1,536, and then
    // 0xFFE3 for the remaining 228.
    for (int left = 7 * fieldsPerFloor; left > 0; left -= 256)
        w.u16(static_cast<quint16>(0xFF00 | std::min(255, left - 1)));
    return w.take();
}

// Scrolling alternates east and west so the position stays put.
QByteArray columnMessage(bool east)
{
    TWriter w;
    // The message carries no coordinate. The translator has to know the position already, which is
    // why a full map must come before it in the stream.
    w.u8(east ? 102 : 104);
    for (int y = 0; y < 14; ++y)
        w.u16(Ground).u16(0xFF00);
    // Seven floors of 14 fields are 98 empty ones, which fit into the single word 0xFF61.
    for (int left = 7 * 14; left > 0; left -= 256)
        w.u16(static_cast<quint16>(0xFF00 | std::min(255, left - 1)));
    return w.take();
}

struct TMix
{
    QByteArray stream;
    int messages = 0;
    // One entry per message of the stream, in the same order. makeMix() leaves it empty and mix()
    // fills it.
    std::vector<std::string> serialised;
};

TMix makeMix()
{
    std::mt19937 random(7);
    TMix mix;
    TWriter w;
    // The map comes first because it sets the position that the column messages move.
    mix.stream = fullMapMessage();
    mix.messages = 1;
    bool east = true;
    while (mix.messages < MixMessageCount) {
        const quint32 creature = 0x40000000u + random() % 500;
        // The bounds below are running totals of percentages: under 30 is 30 %, 30 to 44 is 15 %,
        // and what is left from 96 on gives 4 % scrolling. Changing one bound changes the share of
        // the next kind too.
        const int pick = static_cast<int>(random() % 100);
        if (pick < 30) { // a creature steps
            w.u8(109).u16(0xFFFF).u32(creature).coordinate(1000 + random() % 8, 1000 + random() % 8, 7);
        } else if (pick < 45) {
            w.u8(140).u32(creature).u8(static_cast<quint8>(random() % 101));
        } else if (pick < 55) {
            w.u8(131).coordinate(1000, 1000, 7).u8(1).u8(static_cast<quint8>(random() % 200)).u8(3).u16(12).u8(0);
        } else if (pick < 65) {
            w.u8(170).u32(0).text("Cave Spider").u16(0).u8(1).coordinate(1001, 1002, 7).text("Sssss!");
        } else if (pick < 72) {
            w.u8(180)
                .u8(24)
                .coordinate(1000, 1000, 7)
                .u32(static_cast<quint32>(random() % 300))
                .u8(180)
                .u32(0)
                .u8(0)
                .text("You lose 42 hitpoints.");
        } else if (pick < 78) {
            // The fields make 60 bytes with the opcode, and their widths matter more than their
            // values, as the translator reads them purely by order.
            w.u8(160)
                .u32(1850)
                .u32(1905)
                .u32(123456)
                .u64(9876543)
                .u16(54)
                .u8(37)
                .u16(100)
                .u16(0)
                .u16(150)
                .u16(150)
                .u32(900)
                .u32(925)
                .u8(100)
                .u16(2520)
                .u16(219)
                .u16(3600)
                .u16(720)
                .u16(0)
                .u8(1)
                .u32(0)
                .u32(0);
        } else if (pick < 84) {
            w.u8(106).coordinate(1003, 1004, 7).u8(255).u16(Stackable).u8(static_cast<quint8>(random() % 100));
        } else if (pick < 89) {
            w.u8(108).u16(0xFFFF).u32(creature);
        } else if (pick < 93) {
            w.u8(143).u32(creature).u16(220).u16(260);
        } else if (pick < 96) {
            w.u8(29);
        } else {
            mix.stream += w.take();
            // columnMessage() has a writer of its own, so this branch appends and counts its
            // message itself and skips the common ending below. Otherwise the message would be
            // counted twice.
            mix.stream += columnMessage(east);
            east = !east;
            ++mix.messages;
            continue;
        }
        mix.stream += w.take();
        ++mix.messages;
    }
    return mix;
}

struct TTranslatorOver
{
    explicit TTranslatorOver(const QByteArray& bytes)
        : pBuffer(std::make_shared<QBuffer>())
    {
        // QBuffer ignores setData() while it is open, so the bytes go in before the reader is
        // opened on it.
        pBuffer->setData(bytes);
        pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        pTranslator = std::make_unique<orvan::protocol::TProtobufServerMessageTranslator>(
            categories(), std::make_shared<orvan::protocol::TProtocolReader>(pReader));
    }

    std::shared_ptr<QBuffer> pBuffer;
    std::shared_ptr<orvan::shared::TIODeviceReader> pReader;
    std::unique_ptr<orvan::protocol::TProtobufServerMessageTranslator> pTranslator;
};

const QByteArray& fullMap()
{
    static const QByteArray bytes = fullMapMessage();
    return bytes;
}

TMix& mix()
{
    static TMix value = [] {
        TMix m = makeMix();
        TTranslatorOver over(m.stream);
        // Each call takes one message off the stream. BM_MixParseFromArray walks the resulting
        // list but reports its rate from m.messages, so the two counts have to agree.
        while (!over.pReader->isAtEnd())
            m.serialised.push_back(over.pTranslator->translateServerMessage()->SerializeAsString());
        return m;
    }();
    return value;
}

// To be called after the timing loop, when state.iterations() is final. The counter is multiplied
// by the iterations and divided by the time: 200,000 messages in 10 iterations over 2 seconds give
// 1,000,000 per second.
void setRate(benchmark::State& state, int messagesPerIteration, qint64 bytesPerIteration)
{
    state.counters["messages/s"] =
        benchmark::Counter(static_cast<double>(messagesPerIteration), benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(state.iterations() * bytesPerIteration);
}

void BM_FullMapTranslate(benchmark::State& state)
{
    TTranslatorOver over(fullMap());
    for (auto _ : state) {
        // Rewinding reuses the buffer, reader and translator, so their construction is not timed
        // with a single message.
        over.pReader->seek(0);
        benchmark::DoNotOptimize(over.pTranslator->translateServerMessage());
    }
    setRate(state, 1, fullMap().size());
}

void BM_FullMapMemcpy(benchmark::State& state)
{
    std::vector<char> target(static_cast<size_t>(fullMap().size()));
    for (auto _ : state) {
        std::memcpy(target.data(), fullMap().constData(), target.size());
        // Makes the compiler treat the copied bytes as read by someone, so it cannot drop the
        // memcpy.
        benchmark::ClobberMemory();
    }
    setRate(state, 1, fullMap().size());
}

void BM_FullMapParseFromArray(benchmark::State& state)
{
    TTranslatorOver over(fullMap());
    const std::string serialised = over.pTranslator->translateServerMessage()->SerializeAsString();
    for (auto _ : state) {
        pp::GameserverMessage message;
        benchmark::DoNotOptimize(message.ParseFromArray(serialised.data(), static_cast<int>(serialised.size())));
    }
    // The byte rate refers to the protobuf encoding, whose size differs from the protocol's.
    // Against the translator, the messages per second are the figure to compare.
    setRate(state, 1, static_cast<qint64>(serialised.size()));
}

void BM_MixTranslate(benchmark::State& state)
{
    const TMix& m = mix();
    for (auto _ : state) {
        // A fresh translator for each pass, so the stream always meets the same starting state.
        // Its construction is timed too, but is spread over 200,000 messages.
        TTranslatorOver over(m.stream);
        for (int i = 0; i < m.messages; ++i)
            benchmark::DoNotOptimize(over.pTranslator->translateServerMessage());
    }
    setRate(state, m.messages, m.stream.size());
}

void BM_MixMemcpy(benchmark::State& state)
{
    const TMix& m = mix();
    std::vector<char> target(static_cast<size_t>(m.stream.size()));
    for (auto _ : state) {
        std::memcpy(target.data(), m.stream.constData(), target.size());
        benchmark::ClobberMemory();
    }
    setRate(state, m.messages, m.stream.size());
}

void BM_MixParseFromArray(benchmark::State& state)
{
    const TMix& m = mix();
    qint64 bytes = 0;
    for (const std::string& s : m.serialised)
        bytes += static_cast<qint64>(s.size());
    for (auto _ : state) {
        for (const std::string& s : m.serialised) {
            // Each message is allocated and released on the heap, so that cost belongs to this
            // reference, unlike the message on the stack in BM_FullMapParseFromArray.
            auto pMessage = std::make_shared<pp::GameserverMessage>();
            benchmark::DoNotOptimize(pMessage->ParseFromArray(s.data(), static_cast<int>(s.size())));
        }
    }
    setRate(state, m.messages, bytes);
}

} // namespace

BENCHMARK(BM_FullMapTranslate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullMapMemcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullMapParseFromArray)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixTranslate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixMemcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixParseFromArray)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Runs whatever filter is given on the command line, so a run of the full-map benchmarks alone
    // also waits for the mix.
    mix(); // built and checked once, outside the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
