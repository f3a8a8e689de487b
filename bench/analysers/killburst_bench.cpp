// A burst of 100 kills, each with two watched drops, through the kill slot
// of the cyclopedia handler into the item tracker and the hunting session,
// the loot tracker's rows and the coalescing timer, against parsing the same
// 100 messages. The burst must cost at most three times the parsing, and
// must end in one change of the settings.
#include "analysers/huntingsessionstorage.h"
#include "analysers/itempricestorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysersui/loottrackingwidgetcontroller.h"
#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "creatures/appearanceinstancefactory.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "protobuf/protocol/gameserver_analysers.pb.h"

#include <benchmark/benchmark.h>

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvan;
namespace pp = orvan::protobuf::protocol;

// One plain object type the appearances know, watched by the tracker.
constexpr std::uint16_t watchedType = 100;

std::shared_ptr<appearances::TAppearancesManager> makeAppearances()
{
    auto pManager = std::make_shared<appearances::TAppearancesManager>();
    appearances::TAppearanceType type(watchedType, appearances::EAppearanceKind::Object);
    type.addFrameGroup(appearances::EFrameGroup::Initial, appearances::TAppearanceTypeSpritesInfo());
    pManager->addAppearanceType(appearances::EAppearanceKind::Object, watchedType, type);
    return pManager;
}

std::vector<std::string> killMessages()
{
    std::vector<std::string> messages;
    for (int i = 0; i < 100; ++i) {
        pp::GameserverMessageKillTracking kill;
        kill.mutable_creature()->set_name(i % 2 == 0 ? "Rat" : "Cave Rat");
        for (int drop = 0; drop < 2; ++drop)
            kill.add_loot()->set_type_id(watchedType);
        messages.push_back(kill.SerializeAsString());
    }
    return messages;
}

void BM_ParseKillMessages100(benchmark::State& state)
{
    const std::vector<std::string> messages = killMessages();
    for (auto _ : state) {
        for (const std::string& bytes : messages) {
            pp::GameserverMessageKillTracking kill;
            kill.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            benchmark::DoNotOptimize(kill);
        }
    }
}
BENCHMARK(BM_ParseKillMessages100);

void BM_KillBurst100(benchmark::State& state)
{
    const std::vector<std::string> messages = killMessages();
    const auto pAppearances = makeAppearances();
    const auto pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pAppearances);
    const auto pPrices = std::make_shared<cyclopedia::TItemPriceStorage>(pAppearances);
    const auto pTracking = std::make_shared<cyclopedia::TItemTrackingStorage>(pFactory, nullptr, pPrices);
    const auto pHunting = std::make_shared<cyclopedia::THuntingSessionStorage>(nullptr);
    pTracking->startTracking(watchedType, false, true);
    cyclopedia::TCyclopediaProtocolMessageHandler handler(pFactory, nullptr, pTracking, pPrices, nullptr, nullptr,
                                                          nullptr, nullptr, pHunting, nullptr, nullptr, nullptr,
                                                          nullptr, nullptr, nullptr, pAppearances);
    // The loot tracker's rows: a drop changes its row's count in place.
    gamewindow::TQmlTrackedItem row(watchedType, QStringLiteral("watched"), 0, 0);
    QObject::connect(pTracking.get(), &cyclopedia::TItemTrackingStorage::itemDropTracked, &row,
                     [&row](const cyclopedia::TTrackedItem& item, const cyclopedia::TDroppedLoot&) {
                         row.setDropCount(static_cast<int>(item.dropCount));
                     });
    QObject::connect(pTracking.get(), &cyclopedia::TItemTrackingStorage::recentLootDropAddedOrRemoved, &row,
                     [&row, &pTracking] { row.setLootDrops(*pTracking); });
    std::int64_t writes = 0;
    QObject::connect(pTracking.get(), &cyclopedia::TItemTrackingStorage::configurationChangedFromUserInput,
                     [&writes] { ++writes; });
    std::int64_t bursts = 0;
    for (auto _ : state) {
        for (const std::string& bytes : messages) {
            pp::GameserverMessageKillTracking kill;
            kill.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
            handler.handleKillTrackingMessage(kill);
        }
        // The coalescing timer's one expiry after the burst.
        pTracking->onUpdateSignalTimerExpired();
        ++bursts;
        state.PauseTiming();
        pTracking->clearRecentDrops();
        state.ResumeTiming();
    }
    state.counters["settings_writes_per_burst"] = static_cast<double>(writes) / static_cast<double>(bursts);
}
BENCHMARK(BM_KillBurst100);

} // namespace
