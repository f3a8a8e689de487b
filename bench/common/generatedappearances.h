// The appearances of a generated asset set for benchmarks: the large set
// when ORVAN_ASSETS_LARGE_DIR is set (tools/run-benchmarks.sh sets it), else
// the build's small set (the benchmark defines ORVAN_ASSETS_SMALL_DIR).
#pragma once

#include <QString>

#include <memory>

namespace orvan::appearances {
class TAppearancesManager;
}

namespace orvan::bench {

// The folder of the set in use: the large one when ORVAN_ASSETS_LARGE_DIR is
// set, else `smallSetDir`.
QString generatedSetDir(const QString& smallSetDir);

// Parsed and postprocessed; null with `error` filled when the set is missing
// or does not load.
std::shared_ptr<appearances::TAppearancesManager> loadGeneratedAppearances(const QString& smallSetDir, QString& error);

} // namespace orvan::bench
