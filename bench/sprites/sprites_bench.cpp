// Decoding of packed spritesheets held in memory, from the large generated
// asset set (ORVAN_ASSETS_LARGE_DIR; tools/run-benchmarks.sh writes it):
//  - BM_DecodeSheets: decodeSpritesheetImage over every sheet, against
//    liblzma's raw decode of the same bytes followed directly by
//    QImage::fromData and the conversion to premultiplied ARGB32; counter
//    "ratio" (goal: at most 1.1). Also liblzma's decode alone ("lzma_ms")
//    and our ratio to it ("ratio_to_lzma").
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetdecompressor.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <lzma.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;
// Enough sheets for a steady figure without minutes per run.
constexpr int MaximumSheets = 200;

struct TPackedSheet
{
    QByteArray m_Bytes;             // the ".lzma" file as stored
    std::size_t m_StreamOffset = 0; // first byte of the LZMA stream
    std::size_t m_UnpackedSize = 0;
};

// Reads the container header apart from the product code: marker 0x70,
// codec, then the unpacked and packed sizes in base 128.
bool parseContainer(TPackedSheet& sheet)
{
    const auto* data = reinterpret_cast<const unsigned char*>(sheet.m_Bytes.constData());
    const std::size_t size = static_cast<std::size_t>(sheet.m_Bytes.size());
    std::size_t position = 0;
    while (position < size && data[position] == 0)
        ++position;
    if (size - position < 2 || data[position] != 0x70 || data[position + 1] != 5)
        return false;
    position += 2;
    std::uint64_t sizes[2] = {0, 0};
    for (std::uint64_t& value : sizes) {
        for (int shift = 0;; shift += 7) {
            if (position >= size || shift > 56)
                return false;
            const unsigned char byte = data[position++];
            value |= std::uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80))
                break;
        }
    }
    sheet.m_StreamOffset = position;
    sheet.m_UnpackedSize = static_cast<std::size_t>(sizes[0]);
    return true;
}

std::vector<TPackedSheet> loadSheets()
{
    const char* folder = std::getenv("ORVAN_ASSETS_LARGE_DIR");
    if (!folder)
        return {};
    const QDir base(QString::fromLocal8Bit(folder));
    QFile manifestFile(base.filePath(QStringLiteral("assets.json")));
    if (!manifestFile.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject manifest = QJsonDocument::fromJson(manifestFile.readAll()).object();
    std::vector<TPackedSheet> sheets;
    for (const QJsonValue& value : manifest.value(QLatin1String("sheets")).toArray()) {
        const QJsonObject sheet = value.toObject();
        const QString stored = sheet.value(QLatin1String("stored")).toString();
        if (sheet.value(QLatin1String("form")).toString() == QLatin1String("corrupt") ||
            !stored.endsWith(QLatin1String(".lzma")))
            continue;
        QFile file(base.filePath(QStringLiteral("assets/") + stored));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        TPackedSheet packed;
        packed.m_Bytes = file.readAll();
        if (parseContainer(packed))
            sheets.push_back(std::move(packed));
        if (static_cast<int>(sheets.size()) == MaximumSheets)
            break;
    }
    return sheets;
}

const std::vector<TPackedSheet>& sheets()
{
    static const std::vector<TPackedSheet> loaded = loadSheets();
    return loaded;
}

QByteArray liblzmaDecode(const TPackedSheet& sheet)
{
    QByteArray out(static_cast<int>(sheet.m_UnpackedSize), Qt::Uninitialized);
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_decoder(&stream, UINT64_MAX) != LZMA_OK)
        return {};
    stream.next_in = reinterpret_cast<const uint8_t*>(sheet.m_Bytes.constData()) + sheet.m_StreamOffset;
    stream.avail_in = static_cast<std::size_t>(sheet.m_Bytes.size()) - sheet.m_StreamOffset;
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = static_cast<std::size_t>(out.size());
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    lzma_end(&stream);
    if (result != LZMA_STREAM_END && result != LZMA_OK)
        return {};
    return out;
}

template <typename F>
double seconds(F&& work)
{
    const auto start = TClock::now();
    work();
    return std::chrono::duration<double>(TClock::now() - start).count();
}

void BM_DecodeSheets(benchmark::State& state)
{
    const std::vector<TPackedSheet>& packed = sheets();
    if (packed.empty()) {
        state.SkipWithError("no packed sheets: set ORVAN_ASSETS_LARGE_DIR to the large generated set");
        return;
    }
    // The blobs are made once, as the loader makes them.
    std::vector<orvan::sprites::TCompressedSpritesheetPointer> blobs;
    for (const TPackedSheet& sheet : packed)
        blobs.push_back(std::make_shared<::shared::TLZMACompressedReadOnlyMemoryBlob>(sheet.m_Bytes));

    // Sheet by sheet, in alternating order, so that a busy machine's drift
    // and cache warmth fall on all three alike.
    double ours = 0, baseline = 0, lzmaOnly = 0;
    std::size_t turn = 0;
    for (auto _ : state) {
        double oursNow = 0;
        for (std::size_t i = 0; i < packed.size(); ++i, ++turn) {
            const auto runOurs = [&] {
                oursNow += seconds([&] {
                    orvan::sprites::TSpritesheetPointer pImage = orvan::sprites::decodeSpritesheetImage(blobs[i]);
                    benchmark::DoNotOptimize(pImage->constBits());
                });
            };
            const auto runBaseline = [&] {
                baseline += seconds([&] {
                    QImage image = QImage::fromData(liblzmaDecode(packed[i]));
                    image.convertTo(QImage::Format_ARGB32_Premultiplied);
                    benchmark::DoNotOptimize(image.constBits());
                });
            };
            if (turn % 2 == 0) {
                runOurs();
                runBaseline();
            } else {
                runBaseline();
                runOurs();
            }
            lzmaOnly += seconds([&] {
                const QByteArray bytes = liblzmaDecode(packed[i]);
                benchmark::DoNotOptimize(bytes.constData());
            });
        }
        ours += oursNow;
        state.SetIterationTime(oursNow);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["sheets"] = static_cast<double>(packed.size());
    state.counters["ours_ms"] = ours * 1000 / iterations;
    state.counters["baseline_ms"] = baseline * 1000 / iterations;
    state.counters["lzma_ms"] = lzmaOnly * 1000 / iterations;
    state.counters["ratio"] = ours / baseline;
    state.counters["ratio_to_lzma"] = ours / lzmaOnly;
}
BENCHMARK(BM_DecodeSheets)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

} // namespace
