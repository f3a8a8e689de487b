// A search answered with 2,000 offers in name order: the storage stores and
// sorts them, revalidates the active tag and hands out the filtered list.
// Weighed against std::sort of the same names on QCollatorSortKeys of one
// numeric collator; both must give the same order.
#include "store/storestorage.h"

#include <benchmark/benchmark.h>

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

using orvan::store::TStoreOffer;
using orvan::store::TStoreStorage;

constexpr int offerCount = 2000;

// The list is built once, on the first call, and handed out by reference from then on, so the
// order check and both benchmarks work on the same names, and pointers to them stay valid.
const std::vector<TStoreOffer>& offers()
{
    static const std::vector<TStoreOffer> generated = [] {
        static const char* const words[] = {"Gold",  "Blue",     "Potion", "Rune",   "Tunic", "Mount", "Boost",
                                            "Charm", "Hireling", "Outfit", "Shield", "Amber", "Cloak", "Wand"};
        // The fixed seed repeats the same draws from run to run, which keeps timings comparable.
        std::mt19937 random(84);
        std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(words)) - 1);
        std::uniform_int_distribution<int> number(1, 500);
        std::vector<TStoreOffer> result;
        for (int index = 0; index < offerCount; ++index) {
            TStoreOffer offer;
            // 14 words twice and 500 numbers give 98,000 possible names, so duplicates may occur.
            // They do no harm to the order check, which compares names only and cannot tell equal
            // ones apart.
            offer.name = QStringLiteral("%1 %2 %3")
                             .arg(QLatin1String(words[word(random)]), QLatin1String(words[word(random)]))
                             .arg(number(random));
            // Indices 0, 3, 6 up to 1998 get the tag, 667 offers in all; the others carry a null
            // string.
            offer.filterTag = index % 3 == 0 ? QStringLiteral("runes") : QString();
            offer.quantityConfigurations.resize(1);
            offer.quantityConfigurations[0].offerId = static_cast<std::uint32_t>(index + 1);
            result.push_back(offer);
        }
        return result;
    }();
    return generated;
}

QStringList storageOrder()
{
    TStoreStorage storage;
    storage.setSortOrder(orvan::store::STORE_SORT_ORDER_NAME);
    // The same order is given here as was set on the storage, and no filter tag is active in this
    // check.
    storage.setSearchResults(offers(), 0, orvan::store::STORE_SORT_ORDER_NAME, false);
    QStringList names;
    for (const auto& offer : storage.getFilteredOffers())
        names << offer.name;
    return names;
}

QStringList referenceOrder()
{
    QCollator collator;
    // Numeric mode compares runs of digits by value, so "Gold Rune 9" comes before "Gold Rune 10".
    collator.setNumericMode(true);
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    for (const auto& offer : offers())
        keyed.emplace_back(collator.sortKey(offer.name), offer.name);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    QStringList names;
    for (const auto& entry : keyed)
        names << entry.second;
    return names;
}

void BM_StoreSearchResultsByName(benchmark::State& state)
{
    // This runs ahead of the timed loop. On a mismatch the benchmark reports an error instead of a
    // time, since two different orders would not be worth comparing.
    if (storageOrder() != referenceOrder()) {
        state.SkipWithError("the storage's name order differs from the collator keys' order");
        return;
    }
    TStoreStorage storage;
    storage.setSortOrder(orvan::store::STORE_SORT_ORDER_NAME);
    storage.setActiveFilterTag(QStringLiteral("runes"));
    storage.setKeepActiveFilterTag(true);
    for (auto _ : state) {
        storage.setSearchResults(offers(), 0, orvan::store::STORE_SORT_ORDER_NAME, false);
        const auto filtered = storage.getFilteredOffers();
        benchmark::DoNotOptimize(filtered.data());
    }
}
BENCHMARK(BM_StoreSearchResultsByName)->Unit(benchmark::kMillisecond);

void BM_SortNamesByCollatorKeys(benchmark::State& state)
{
    // Collator set-up and key making are inside the timed loop on purpose of the comparison: the
    // sort alone would leave out much of the cost of ordering by name.
    for (auto _ : state) {
        QCollator collator;
        collator.setNumericMode(true);
        std::vector<std::pair<QCollatorSortKey, const QString*>> keyed;
        keyed.reserve(offers().size());
        for (const auto& offer : offers())
            keyed.emplace_back(collator.sortKey(offer.name), &offer.name);
        std::sort(keyed.begin(), keyed.end(),
                  [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        benchmark::DoNotOptimize(keyed.data());
    }
}
BENCHMARK(BM_SortNamesByCollatorKeys)->Unit(benchmark::kMillisecond);

} // namespace
