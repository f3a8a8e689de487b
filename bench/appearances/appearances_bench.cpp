// Parsing the appearances of the large generated set (about 40,000 types)
// into appearance types, with postprocessing, against decoding the same bytes
// into the generated message classes alone.
//  - BM_ParseAndPostprocessVersusDecode: counter "ratio" is our fastest run
//    over the fastest decode (goal: at most 2.5), the best figure on a loaded
//    machine; "ratio_mean" compares the means; "types" is the number of types
//    stored.
// The set is read from ORVAN_ASSETS_LARGE_DIR (tools/run-benchmarks.sh writes
// it there).
#include "appearances/appearancesmanager.h"
#include "assets/assetcatalog.h"
#include "protobuf/assets/appearances.pb.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetmetadata.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>

using namespace orvan::appearances;

namespace {

using TClock = std::chrono::steady_clock;

// The input shared by all iterations: the decompressed bytes of the appearances and the metadata
// of the sprite sheets. An empty m_Error means that both may be used, so a caller has to look at
// it first.
struct TLargeSet
{
    QByteArray m_Appearances;
    std::shared_ptr<orvan::sprites::TSpritesheetsMetadataManager> m_pMetadata;
    QString m_Error;
};

// The set is loaded on the first call and kept for the rest of the process, so reading and
// decompressing stay out of the timed code. A failure is kept as well and is not tried again.
const TLargeSet& largeSet()
{
    static const TLargeSet set = [] {
        TLargeSet result;
        const char* dir = std::getenv("ORVAN_ASSETS_LARGE_DIR");
        if (!dir) {
            result.m_Error = QStringLiteral("ORVAN_ASSETS_LARGE_DIR is not set (tools/run-benchmarks.sh sets it)");
            return result;
        }
        // The variable names the parent folder; the catalogue and the appearances lie in its
        // "assets" subfolder.
        const QDir assets(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("assets")));
        QFile catalogFile(assets.filePath(QStringLiteral("catalog-content.json")));
        if (!catalogFile.open(QIODevice::ReadOnly)) {
            result.m_Error = QStringLiteral("no content catalogue in ") + assets.path();
            return result;
        }
        orvan::assets::TContentCatalog catalog;
        catalog.parse(QJsonDocument::fromJson(catalogFile.readAll()));
        result.m_pMetadata = catalog.getSpritesheetsMetadataManager();
        // An exception from the blob becomes an error text, so the benchmark is skipped instead of
        // ending the whole program.
        try {
            result.m_Appearances =
                shared::TLZMACompressedReadOnlyMemoryBlob(assets.filePath(QStringLiteral("appearances.dat.lzma")))
                    .getData();
        } catch (const std::exception& e) {
            result.m_Error = QString::fromUtf8(e.what());
        }
        return result;
    }();
    return set;
}

void BM_ParseAndPostprocessVersusDecode(benchmark::State& state)
{
    const TLargeSet& set = largeSet();
    if (!set.m_Error.isEmpty()) {
        state.SkipWithError(set.m_Error.toUtf8().constData());
        return;
    }
    double oursSeconds = 0;
    double decodeSeconds = 0;
    double oursBest = 1e9;
    double decodeBest = 1e9;
    std::size_t types = 0;
    for (auto _ : state) {
        {
            // The decode has a block of its own so that its message is destroyed before our run
            // starts. Its time is taken before that destruction, so neither figure contains it.
            const auto start = TClock::now();
            orvan::protobuf::appearances::Appearances data;
            const bool parsed = data.ParseFromArray(set.m_Appearances.constData(), set.m_Appearances.size());
            // The result is used so that the compiler cannot discard the decode.
            benchmark::DoNotOptimize(parsed);
            const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
            decodeSeconds += seconds;
            decodeBest = std::min(decodeBest, seconds);
        }
        // Both runs take turns within one iteration, so a slow spell of the machine tends to touch
        // both and not just one side of the ratio.
        const auto start = TClock::now();
        auto pManager = std::make_unique<TAppearancesManager>();
        pManager->parseAppearances(set.m_Appearances, set.m_pMetadata);
        // Postprocessing works on the types that parsing has stored, so it comes second; both
        // steps belong to our figure.
        pManager->postprocessAppearances(*set.m_pMetadata);
        const double seconds = std::chrono::duration<double>(TClock::now() - start).count();
        oursSeconds += seconds;
        oursBest = std::min(oursBest, seconds);
        // The time the benchmark reports is ours alone; the decode shows up only in the counters.
        state.SetIterationTime(seconds);
        // Reset in each iteration, so the counter gives the types of one manager and not a sum
        // over twenty. The counting happens after the clock was read.
        types = 0;
        pManager->forEachAppearanceType([&types](const TAppearanceType&) { return ++types, true; });
        state.PauseTiming();
        pManager.reset(); // the teardown is no part of either figure
        state.ResumeTiming();
    }
    const double iterations = static_cast<double>(state.iterations());
    // Guards the divisions when no iteration has run.
    if (iterations > 0 && decodeSeconds > 0) {
        state.counters["ours_ms"] = oursSeconds * 1000 / iterations;
        state.counters["decode_ms"] = decodeSeconds * 1000 / iterations;
        state.counters["ours_best_ms"] = oursBest * 1000;
        state.counters["decode_best_ms"] = decodeBest * 1000;
        // The best runs may come from different iterations: 50 ms against 20 ms gives 2.5, just
        // within the goal.
        state.counters["ratio"] = oursBest / decodeBest;
        state.counters["ratio_mean"] = oursSeconds / decodeSeconds;
        state.counters["types"] = static_cast<double>(types);
    }
}
BENCHMARK(BM_ParseAndPostprocessVersusDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

// Defines the main function that runs the registered benchmarks, so a program linking this file
// must not define another.
BENCHMARK_MAIN();
