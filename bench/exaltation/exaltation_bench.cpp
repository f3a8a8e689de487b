// Every forge action is answered with a refresh of all groups; a character
// with a full depot offers a few hundred groups. The refresh is read into
// records and compared with the stored groups before anything is stored, so
// both a changed and an unchanged refresh are measured. The market and depot
// search ask for the tier lists on every filter change.
#include "exaltation/exaltationhandlers.h"
#include "exaltation/exaltationstorage.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

namespace pp = orvan::protobuf::protocol;
using orvan::exaltation::TExaltationProtocolMessageHandler;
using orvan::exaltation::TExaltationStorage;

pp::GameserverMessageExaltationDialogRefresh refresh(int groups, int entries, std::uint32_t countOffset)
{
    pp::GameserverMessageExaltationDialogRefresh message;
    for (int group = 0; group < groups; ++group) {
        auto* pFusion = message.add_fusion_groups();
        auto* pTransfer = message.add_transfer_groups();
        for (int entry = 0; entry < entries; ++entry) {
            auto* pObject = pFusion->add_objects();
            pObject->mutable_object_type()->set_type_id(40000 + group * entries + entry);
            pObject->mutable_object_type()->set_tier(entry % 10);
            pObject->set_count(1 + countOffset + entry);
            pTransfer->add_donors()->CopyFrom(*pObject);
            auto* pTarget = pTransfer->add_receivers();
            pTarget->set_type_id(50000 + group);
            pTarget->set_count(1);
        }
    }
    message.set_current_dust_limit(100);
    return message;
}

void BM_RefreshOfChangedGroups(benchmark::State& state)
{
    auto pStorage = std::make_shared<TExaltationStorage>();
    TExaltationProtocolMessageHandler handler(pStorage);
    const auto first = refresh(static_cast<int>(state.range(0)), 5, 0);
    const auto second = refresh(static_cast<int>(state.range(0)), 5, 1);
    bool flip = false;
    for (auto _ : state) {
        handler.handleExaltationDialogRefreshMessage(flip ? first : second);
        flip = !flip;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshOfChangedGroups)->Arg(50)->Arg(500);

void BM_RefreshOfUnchangedGroups(benchmark::State& state)
{
    auto pStorage = std::make_shared<TExaltationStorage>();
    TExaltationProtocolMessageHandler handler(pStorage);
    const auto message = refresh(static_cast<int>(state.range(0)), 5, 0);
    handler.handleExaltationDialogRefreshMessage(message);
    for (auto _ : state)
        handler.handleExaltationDialogRefreshMessage(message);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RefreshOfUnchangedGroups)->Arg(50)->Arg(500);

void BM_AllTiers(benchmark::State& state)
{
    TExaltationStorage storage;
    orvan::exaltation::TExaltationBaseData data;
    for (std::uint8_t classification = 1; classification <= 4; ++classification)
        for (std::uint8_t tier = 0; tier < 10; ++tier)
            data.fusionGoldCosts.push_back({classification, tier, 1000u * tier});
    storage.setBaseData(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(storage.allTiers());
}
BENCHMARK(BM_AllTiers);

} // namespace

BENCHMARK_MAIN();
