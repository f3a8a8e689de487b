// The depot search's name search: one name search over every object type
// (the list the widget filters: 37,000 types of the large set when
// ORVAN_ASSETS_LARGE_DIR is set, else the small set), filtering and sorting
// included, as the widget's requestNameSelect runs it on its search list,
// against a case-insensitive QString::contains loop over the same names.
// "ratio" is the best search over the best loop (goal: at most 3).
#include "appearances/appearancesmanager.h"
#include "config/clientoptions.h"
#include "container/appearancelistmodels.h"
#include "container/marketcategories.h"
#include "game/playerdata.h"

#include "common/generatedappearances.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace orvan;

namespace {

using TClock = std::chrono::steady_clock;

double secondsSince(TClock::time_point start)
{
    return std::chrono::duration<double>(TClock::now() - start).count();
}

void BM_DepotSearchNameFilter(benchmark::State& state)
{
    QString error;
    const auto pManager = bench::loadGeneratedAppearances(QStringLiteral(ORVAN_ASSETS_SMALL_DIR), error);
    if (!pManager) {
        state.SkipWithError(error.toUtf8().constData());
        return;
    }
    std::vector<appearances::TAppearanceType> types;
    pManager->forEachAppearanceType([&](const appearances::TAppearanceType& type) {
        if (type.kind() == appearances::EAppearanceKind::Object)
            types.push_back(type);
        return true;
    });
    // The search list as the widget makes it: compact counts, tracking
    // highlight, no market identity; rows expanded by tier.
    gamewindow::TAppearanceTypeListModelSortFilterProxy proxy(true, true, false,
                                                              std::make_shared<config::TClientOptions>());
    proxy.setSourceStorages(std::make_shared<game::TPlayerData>(), nullptr, nullptr, nullptr);
    proxy.sourceListModel().setItems(appearances::expandObjectsByTier(types, appearances::TUpgradeTierLists{}));
    proxy.invalidate();

    QStringList names;
    names.reserve(static_cast<int>(types.size()));
    for (const auto& type : types)
        names << type.name();

    // Two texts in turn, so that every search filters and sorts anew.
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("e")};
    const gamewindow::TAppearanceTypeFilter filter;
    double searchBest = 1e9;
    double loopBest = 1e9;
    int turn = 0;
    for (auto _ : state) {
        const QString& text = texts[turn++ % 2];
        auto start = TClock::now();
        proxy.setFilter(text, filter, false);
        benchmark::DoNotOptimize(proxy.rowCount());
        const double searchSeconds = secondsSince(start);

        start = TClock::now();
        int matches = 0;
        for (const QString& name : names)
            matches += name.contains(text, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(matches);
        const double loopSeconds = secondsSince(start);

        searchBest = std::min(searchBest, searchSeconds);
        loopBest = std::min(loopBest, loopSeconds);
        state.SetIterationTime(searchSeconds);
    }
    state.counters["types"] = static_cast<double>(types.size());
    state.counters["search_ms"] = searchBest * 1000;
    state.counters["contains_ms"] = loopBest * 1000;
    state.counters["ratio"] = searchBest / loopBest;
}
BENCHMARK(BM_DepotSearchNameFilter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
