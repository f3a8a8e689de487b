// A page of 5,000 offers gets an update of 5,000 offers from the server:
// half of them for offers it shows (a tenth of all with amount 0, which
// removes), the rest new. The merge and the sort that follows are weighed
// against sorting 10,000 offers by the same order.
#include "market/marketstorage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

using orvan::market::TMarketOffer;
using orvan::market::TMarketStorage;

constexpr int shownOffers = 5000;
constexpr int updateOffers = 5000;

// The type and object type are the same for every offer, so the generated offers differ in their
// ID, amount and price.
TMarketOffer offerOf(std::uint32_t end, std::uint32_t counter, std::uint32_t amount, std::uint64_t price)
{
    TMarketOffer offer;
    offer.m_OfferID = {end, counter};
    offer.m_OfferType = orvan::market::OFFER_TYPE_SELL;
    offer.m_ObjectTypeID = 3031;
    offer.m_Amount = amount;
    offer.m_PiecePrice = price;
    return offer;
}

struct TData
{
    std::vector<TMarketOffer> shown;
    std::vector<TMarketOffer> updates;
    std::vector<TMarketOffer> reference;
};

const TData& data()
{
    // Built on the first call and shared by both benchmarks, which fetch it before their loops.
    // The fixed seed gives one build the same offers on every run.
    static const TData generated = [] {
        std::mt19937 random(82);
        std::uniform_int_distribution<std::uint64_t> price(1, 100000);
        std::uniform_int_distribution<std::uint32_t> end(1800000000, 1800100000);
        TData d;
        for (std::uint32_t counter = 0; counter < shownOffers; ++counter)
            d.shown.push_back(offerOf(end(random), counter, 1 + counter % 50, price(random)));
        std::sort(d.shown.begin(), d.shown.end(), orvan::market::marketOfferLess);
        // A shuffled list of positions in the sorted page. The loop below takes its first 2,500
        // entries, so no shown offer is updated twice.
        std::vector<std::uint32_t> known(shownOffers);
        for (std::uint32_t index = 0; index < shownOffers; ++index)
            known[index] = index;
        std::shuffle(known.begin(), known.end(), random);
        for (int index = 0; index < updateOffers; ++index) {
            // Multiples of ten are even, so the 500 removals fall on shown offers: index 10 sends
            // the offer at known[5] with amount 0, index 12 the one at known[6] with amount 7.
            const bool removal = index % 10 == 0;
            if (index % 2 == 0) {
                // An offer the page shows: its end and counter as shown.
                const TMarketOffer& shown = d.shown[known[static_cast<std::size_t>(index / 2)]];
                d.updates.push_back(offerOf(shown.m_OfferID.m_TerminationTimestamp, shown.m_OfferID.m_UniqueIdentifier,
                                            removal ? 0 : 7, shown.m_PiecePrice));
            } else {
                // Counters here run from 5001 to 9999, above the page's 0 to 4999, so a new offer
                // can't share an ID with a shown one even if their ends coincide.
                d.updates.push_back(offerOf(end(random), shownOffers + static_cast<std::uint32_t>(index),
                                            removal ? 0 : 3, price(random)));
            }
        }
        for (int index = 0; index < 2 * shownOffers; ++index)
            d.reference.push_back(offerOf(end(random), static_cast<std::uint32_t>(index), 5, price(random)));
        return d;
    }();
    return generated;
}

void BM_MarketMergeOfferUpdates(benchmark::State& state)
{
    const TData& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        // The merge and the sort change the vector, so each iteration needs a fresh copy of the
        // sorted page, made while the clock stands.
        std::vector<TMarketOffer> side = d.shown;
        state.ResumeTiming();
        TMarketStorage::mergeOfferUpdates(side, d.updates);
        std::sort(side.begin(), side.end(), orvan::market::marketOfferLess);
        benchmark::DoNotOptimize(side.data());
    }
}
BENCHMARK(BM_MarketMergeOfferUpdates)->Unit(benchmark::kMicrosecond);

void BM_SortOffersReference(benchmark::State& state)
{
    const TData& d = data();
    for (auto _ : state) {
        state.PauseTiming();
        // Copied anew each time, or later iterations would sort offers already in order.
        std::vector<TMarketOffer> offers = d.reference;
        state.ResumeTiming();
        std::sort(offers.begin(), offers.end(), orvan::market::marketOfferLess);
        benchmark::DoNotOptimize(offers.data());
    }
}
BENCHMARK(BM_SortOffersReference)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
