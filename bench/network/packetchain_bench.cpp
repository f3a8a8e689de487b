// Throughput of the inbound packet chain (framing, XTEA decryption, inner
// length, session inflation) over 20 MB of game-like packets, next to bare
// Crypto++ XTEA and bare zlib inflation over the same bytes in the same run.
// The chain should keep at least 0.7 of the bare throughput.
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"

#include <benchmark/benchmark.h>

#include <cryptopp/modes.h>
#include <cryptopp/tea.h>
#include <zlib.h>

#include <QBuffer>
#include <QCoreApplication>

#include <random>
#include <vector>

namespace {

using namespace orvan::network;

// Both sides use this key. It has to be 16 bytes long, the length the bare benchmark passes to
// SetKey.
const QByteArray Key = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr int StreamBytes = 20 * 1000 * 1000;

// The two vectors run in parallel: index i is the same packet in both, in the order the stream
// holds them. The chain reads the stream, the bare benchmark the vectors, and both check their
// output against inflatedBytes.
struct TCorpus
{
    QByteArray stream;                  // framed packets as they come off the socket
    std::vector<QByteArray> encrypted;  // each packet's payload
    std::vector<QByteArray> compressed; // each packet's deflate piece
    qint64 inflatedBytes = 0;
};

// Message blocks shaped like game traffic: mostly small updates, now and then
// a map description of a few kilobytes; opcodes, nearby numbers, names.
QByteArray gameLikeBlock(std::mt19937& random)
{
    static const char* const Names[] = {"Rat", "Cave Spider", "Guard", "torch", "a wooden shield", "You see a lever."};
    // One block in ten aims at 2,000 to 7,999 bytes, the others at 20 to 419. The loop appends
    // whole messages, so a block can end slightly above its size.
    const int size = random() % 10 == 0 ? 2000 + random() % 6000 : 20 + random() % 400;
    QByteArray bytes;
    while (bytes.size() < size) {
        const int opcode = random() % 24;
        bytes.append(static_cast<char>(0x64 + opcode));
        for (int i = 0; i < 1 + opcode % 5; ++i) {
            // Low byte first. Opcode 3 gives 32048 to 32079, so numbers under one opcode lie close
            // together and leave the deflater repetition to find.
            const quint16 value = static_cast<quint16>(32000 + opcode * 16 + random() % 32);
            bytes.append(static_cast<char>(value & 0xFF)).append(static_cast<char>(value >> 8));
        }
        if (random() % 4 == 0) {
            const QByteArray name = Names[random() % 6];
            bytes.append(static_cast<char>(name.size())).append('\0').append(name);
        }
    }
    return bytes;
}

const TCorpus& corpus()
{
    static const TCorpus instance = [] {
        TCorpus c;
        std::mt19937 random(42);
        shared::TXteaHelper xtea(shared::TXteaHelper::littleEndian);
        xtea.setKey(Key);
        z_stream deflater{};
        // Negative window bits mean raw deflate, without zlib header or checksum. One deflater
        // serves all packets, so a piece can refer back to earlier ones and the pieces inflate
        // only in order, from the first.
        deflateInit2(&deflater, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        auto pBuffer = std::make_shared<QBuffer>(&c.stream);
        pBuffer->open(QIODevice::WriteOnly);
        TGameserverNetworkPacketWriter writer(
            std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer));
        TPacketSequenceNumber sequence = 1;
        while (c.stream.size() < StreamBytes) {
            const QByteArray block = gameLikeBlock(random);
            c.inflatedBytes += block.size();
            // Room for the worst case plus the flush marker, so that a single deflate call can put
            // out the whole block.
            QByteArray piece(static_cast<int>(deflateBound(&deflater, block.size())) + 16, Qt::Uninitialized);
            deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
            deflater.avail_in = static_cast<uInt>(block.size());
            deflater.next_out = reinterpret_cast<Bytef*>(piece.data());
            deflater.avail_out = static_cast<uInt>(piece.size());
            deflate(&deflater, Z_SYNC_FLUSH);
            // A sync flush ends on a byte boundary with the bytes 00 00 FF FF. They are cut here,
            // so whoever inflates the piece has to supply them again.
            piece.resize(piece.size() - static_cast<int>(deflater.avail_out) - 4); // tail left off
            c.compressed.push_back(piece);

            // The piece's length, low byte first, goes in front and is encrypted with it. XTEA
            // works in blocks of 8 bytes, so the decrypted data alone doesn't show where the piece
            // ends. Blocks stay near 8,000 bytes at most, which fits two bytes.
            QByteArray inner(2, Qt::Uninitialized);
            inner[0] = static_cast<char>(piece.size() & 0xFF);
            inner[1] = static_cast<char>(piece.size() >> 8);
            TGameserverNetworkPacket packet(PacketOriginServer, xtea.encrypt(inner + piece));
            packet.m_SequenceNumber = (sequence++) | 0x40000000u; // compression kind 2
            c.encrypted.push_back(packet.m_Payload);
            writer.writePacket(packet);
        }
        deflateEnd(&deflater);
        return c;
    }();
    return instance;
}

void BM_InboundChain(benchmark::State& state)
{
    const TCorpus& c = corpus();
    for (auto _ : state) {
        // New objects for every pass: the stream starts with an empty deflate window, so inflation
        // can't carry on from the state the previous pass left. Their setup is part of the time
        // measured.
        auto pXtea = std::make_shared<shared::TXteaHelper>(shared::TXteaHelper::littleEndian);
        pXtea->setKey(Key);
        TGameserverNetworkPacketRawDataProcessor rawData(pXtea, std::make_shared<shared::TCompressionHelper>());
        auto pBuffer = std::make_shared<QBuffer>();
        pBuffer->setData(c.stream);
        auto pReader = std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pBuffer);
        pReader->open(QIODevice::ReadOnly);
        TGameserverNetworkPacketProcessor processor(
            std::make_shared<TGameserverNetworkPacketReader>(pReader),
            std::make_shared<TGameserverNetworkPacketWriter>(
                std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pBuffer)));
        qint64 produced = 0;
        // Connected without a context object, the lambda runs directly inside the emit, so its
        // references to locals stay valid. The payload is counted after processing, at its
        // inflated size.
        QObject::connect(&processor, &TGameserverNetworkPacketProcessor::packetReceived,
                         [&](TGameserverNetworkPacket packet) {
                             packet.m_EncryptionState = EncryptionStateEncrypted;
                             rawData.processIncomingPacket(packet);
                             produced += packet.m_Payload.size();
                         });
        // Called by hand, as no event loop runs here. This one call has to work through the whole
        // stream before the total is checked.
        processor.onNewPacketDataAvailable();
        if (produced != c.inflatedBytes)
            state.SkipWithError("chain produced the wrong number of bytes");
        benchmark::DoNotOptimize(produced);
    }
    state.SetBytesProcessed(state.iterations() * c.stream.size());
}

void BM_BareXteaAndInflate(benchmark::State& state)
{
    const TCorpus& c = corpus();
    std::vector<unsigned char> scratch(65536);
    // Far larger than any block, so output space never cuts an inflate call short.
    std::vector<unsigned char> output(1 << 20);
    const unsigned char tail[4] = {0x00, 0x00, 0xFF, 0xFF};
    for (auto _ : state) {
        CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption xtea;
        xtea.SetKey(reinterpret_cast<const CryptoPP::byte*>(Key.constData()), 16);
        z_stream inflater{};
        inflateInit2(&inflater, -15);
        qint64 produced = 0;
        for (std::size_t i = 0; i < c.encrypted.size(); ++i) {
            const QByteArray& payload = c.encrypted[i];
            // The decrypted bytes are dropped, and inflation below reads the stored piece instead.
            // That leaves the parsing of the inner length out of the bare figure.
            xtea.ProcessData(scratch.data(), reinterpret_cast<const CryptoPP::byte*>(payload.constData()),
                             payload.size());
            benchmark::DoNotOptimize(scratch.data());
            const QByteArray& piece = c.compressed[i];
            inflater.next_out = output.data();
            inflater.avail_out = static_cast<uInt>(output.size());
            inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.constData()));
            inflater.avail_in = static_cast<uInt>(piece.size());
            inflate(&inflater, Z_SYNC_FLUSH);
            // Puts back the four bytes cut from the piece. The output pointer and space carry over
            // from the first call, so the count below covers both calls.
            inflater.next_in = const_cast<Bytef*>(tail);
            inflater.avail_in = 4;
            inflate(&inflater, Z_SYNC_FLUSH);
            produced += static_cast<qint64>(output.size() - inflater.avail_out);
        }
        inflateEnd(&inflater);
        if (produced != c.inflatedBytes)
            state.SkipWithError("inflate produced the wrong number of bytes");
    }
    // Counts the framed stream, as the chain does, though these loops read only payloads and
    // pieces. With the same byte count the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * c.stream.size());
}

} // namespace

BENCHMARK(BM_BareXteaAndInflate)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_InboundChain)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// A main of its own, because the application object and the corpus have to exist before the
// benchmarks run.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    corpus(); // built once, outside the timings
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
