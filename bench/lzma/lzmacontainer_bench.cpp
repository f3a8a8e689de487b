// Cost of unpacking ".lzma" asset files against the codec library alone: the
// container layer should add next to nothing (goal: at least 0.9 of
// liblzma's own decode speed on the same bytes, and of memcpy when stored).
#include "shared/memoryblob/lzmacontainer.h"

#include <benchmark/benchmark.h>

#include <lzma.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

constexpr std::size_t kPayloadSize = 4 * 1024 * 1024;

// Rows of 32-bit pixels in flat colours with some noise, like a sprite sheet.
QByteArray sheetLikePayload()
{
    QByteArray out;
    out.reserve(kPayloadSize);
    // The fixed seed makes the payload identical in every run, so packed sizes and speeds stay
    // comparable. The multiplication wraps modulo 2^32, which is well defined for unsigned values.
    std::uint32_t seed = 12345;
    for (int row = 0; out.size() < static_cast<int>(kPayloadSize); ++row) {
        for (int x = 0; x < 384; ++x) {
            seed = seed * 1103515245u + 12345u;
            const std::uint32_t noise = (seed >> 8) & 0xFFFFFF;
            // Splits the sheet into 32 x 32 blocks and leaves every third one along a row fully
            // zero: x = 40, row = 64 gives 1 + 2 = 3, a zero block. Of the other pixels, about one
            // in 17 is noise, which keeps the data from packing down to almost nothing.
            if ((x / 32 + row / 32) % 3 == 0)
                out.append(4, '\0');
            else if (noise % 17 == 0)
                out.append(char(noise)).append(char(noise >> 8)).append(char(noise >> 16)).append('\xff');
            else
                out.append('\xc8').append(char(x / 3)).append(char(row % 256)).append('\xff');
        }
    }
    // Rows are 1536 bytes, which does not divide the payload size: the loop stops after 2731 rows,
    // 512 bytes too far, and the surplus is cut here.
    out.truncate(static_cast<int>(kPayloadSize));
    return out;
}

// Writes seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes
// AC 02. The do-while makes zero one byte instead of none.
QByteArray base128(std::uint64_t value)
{
    QByteArray out;
    do {
        char byte = char(value & 0x7F);
        value >>= 7;
        if (value != 0)
            byte = char(byte | 0x80);
        out.append(byte);
    } while (value != 0);
    return out;
}

QByteArray container(unsigned char codec, std::size_t unpackedSize, const QByteArray& packed)
{
    // Starting from a QByteArray makes each + append; two plain chars would be added as numbers.
    // For the stored payload both sizes take four bytes, so the header is 10 bytes long.
    return QByteArray(1, char(0x70)) + char(codec) + base128(unpackedSize) + base128(packed.size()) + packed;
}

QByteArray lzmaAloneStream(const QByteArray& payload)
{
    lzma_options_lzma options;
    lzma_lzma_preset(&options, 6);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK)
        throw std::runtime_error("encoder");
    // The slack leaves room for input that does not shrink. The single lzma_code call below has to
    // finish the stream, and a full output buffer would end in the exception instead.
    QByteArray out(payload.size() + 65536, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(payload.constData());
    stream.avail_in = payload.size();
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = out.size();
    if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
        throw std::runtime_error("encode");
    // avail_out is the space left over, so the difference is the number of bytes written.
    out.truncate(static_cast<int>(out.size() - stream.avail_out));
    lzma_end(&stream);
    return out;
}

// Member order matters: the stream is packed from payload, and both containers copy from the
// members above them.
struct TFixture
{
    QByteArray payload = sheetLikePayload();
    QByteArray stream = lzmaAloneStream(payload);
    QByteArray lzmaContainer = container(5, kPayloadSize, stream);
    QByteArray storedContainer = container(0, kPayloadSize, payload);
};

// Built on first use. Each benchmark calls this before its loop, so generating and compressing the
// payload is never timed.
const TFixture& fixture()
{
    static const TFixture instance;
    return instance;
}

void BM_UnpackLzmaContainer(benchmark::State& state)
{
    const auto& f = fixture();
    // Checked once, untimed; after SkipWithError the loop below does not run, so a wrong result
    // never yields a speed.
    if (shared::lzmacontainer::unpack(f.lzmaContainer) != f.payload)
        state.SkipWithError("unpack differs");
    for (auto _ : state)
        benchmark::DoNotOptimize(shared::lzmacontainer::unpack(f.lzmaContainer));
    // Counts unpacked bytes, as the other benchmarks here do, so their rates can be divided
    // directly.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kPayloadSize));
    state.counters["packedBytes"] = static_cast<double>(f.stream.size());
}

// The reference: liblzma decoding the same stream into a fresh buffer.
void BM_LiblzmaAloneDecode(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) {
        // Allocated inside the loop and left unzeroed, so the reference pays for a fresh buffer
        // but not for an extra pass over it.
        std::unique_ptr<uint8_t[]> out(new uint8_t[kPayloadSize]);
        lzma_stream stream = LZMA_STREAM_INIT;
        if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
            state.SkipWithError("decoder");
        stream.next_in = reinterpret_cast<const uint8_t*>(f.stream.constData());
        stream.avail_in = f.stream.size();
        stream.next_out = out.get();
        stream.avail_out = kPayloadSize;
        if (lzma_code(&stream, LZMA_FINISH) != LZMA_STREAM_END)
            state.SkipWithError("decode");
        // Releases the decoder state each time, so its setup and teardown belong to the measured
        // cost.
        lzma_end(&stream);
        benchmark::DoNotOptimize(out.get());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kPayloadSize));
}

void BM_UnpackStoredContainer(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state)
        benchmark::DoNotOptimize(shared::lzmacontainer::unpack(f.storedContainer));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kPayloadSize));
}

// The reference for stored content: one copy into a fresh buffer.
void BM_MemcpyIntoFreshBuffer(benchmark::State& state)
{
    const auto& f = fixture();
    for (auto _ : state) {
        // Uninitialized skips the zero fill, leaving the copy as the only pass over the buffer.
        QByteArray out(static_cast<int>(kPayloadSize), Qt::Uninitialized);
        std::memcpy(out.data(), f.payload.constData(), kPayloadSize);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kPayloadSize));
}

} // namespace

// Read in pairs by bytes per second: 180 MB/s unpacking against 200 MB/s for liblzma is 0.9. The
// differing time units do not affect that rate.
BENCHMARK(BM_UnpackLzmaContainer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiblzmaAloneDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnpackStoredContainer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyIntoFreshBuffer)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
