// 200 VIPs in five groups, groups shown; 200 status changes, each changing
// a VIP's state without a login (so no highlight timer starts):
//  - BM_VipStatusChanges200: through the protocol handler, the storage, the
//    widget model and its sort and filter proxy;
//  - BM_VipStorageMapUpdates200: the same changes to a storage nobody
//    listens to. The first is to take at most three times as long.
#include "creatures/vipprotocolmessagehandler.h"
#include "creatures/vipstorage.h"
#include "friendsui/vipwidget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace orvan;
namespace pp = orvan::protobuf::protocol;

constexpr int vipCount = 200;

std::shared_ptr<creatures::TVipStorage> filledStorage()
{
    auto pStorage = std::make_shared<creatures::TVipStorage>();
    std::vector<creatures::TVipGroupData> groups;
    for (std::uint8_t g = 1; g <= 5; ++g)
        groups.push_back({g, QStringLiteral("Group %1").arg(g), true});
    pStorage->setVipGroups(groups, 0);
    for (int n = 0; n < vipCount; ++n) {
        creatures::TVipData data;
        data.id = static_cast<creatures::TCharacterID>(n + 1);
        data.name = QStringLiteral("Vip %1").arg(n, 3, 10, QLatin1Char('0'));
        data.state = creatures::EVipState::Online;
        data.groupIds = {static_cast<std::uint8_t>(n % 5 + 1)};
        pStorage->insertOrUpdateVipData(data);
    }
    return pStorage;
}

std::vector<pp::GameserverMessageBuddyStatusChange> changes(int round)
{
    std::vector<pp::GameserverMessageBuddyStatusChange> messages(vipCount);
    for (int n = 0; n < vipCount; ++n) {
        messages[n].mutable_buddyinfo()->set_character_id(static_cast<std::uint32_t>(n + 1));
        messages[n].mutable_buddyinfo()->set_status(round % 2 == 0 ? pp::BUDDY_STATUS_EXERCISEWEAPONTRAINING
                                                                   : pp::BUDDY_STATUS_ONLINE);
    }
    return messages;
}

void BM_VipStatusChanges200(benchmark::State& state)
{
    const auto pStorage = filledStorage();
    creatures::TVipProtocolMessageHandler handler(pStorage);
    gamewindow::TVipWidgetDataModel model;
    gamewindow::TVipWidgetDataModelSortFilterProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setShowGroups(true);
    proxy.setSortKeys({2, 0});
    model.setVipStorage(pStorage);
    const auto even = changes(0);
    const auto odd = changes(1);
    int round = 0;
    for (auto _ : state) {
        for (const auto& message : (round++ % 2 == 0 ? even : odd))
            handler.handleBuddyStatusChange(message);
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_VipStatusChanges200);

void BM_VipStorageMapUpdates200(benchmark::State& state)
{
    const auto pStorage = filledStorage();
    int round = 0;
    for (auto _ : state) {
        const auto next =
            round++ % 2 == 0 ? creatures::EVipState::ExerciseWeaponTraining : creatures::EVipState::Online;
        for (int n = 0; n < vipCount; ++n)
            pStorage->setVipState(static_cast<creatures::TCharacterID>(n + 1), next);
        benchmark::DoNotOptimize(pStorage->vipCount());
    }
}
BENCHMARK(BM_VipStorageMapUpdates200);

} // namespace
