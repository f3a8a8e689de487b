// Searching the bestiary: a two-letter search over the 2,000 races of the
// stand-in's "bestiary-2000" classification (race 10000 + n, "Horde nnnn"),
// from the typed text to the race page's objects, with the server's reply
// (all 2,000 races) handed to the race storage as the handler hands it:
//  - BM_BestiaryRaceFilter2000: the search, the request, the reply into the
//    storage and the first page's objects;
//  - BM_SortCollatorKeys2000: std::sort of the same 2,000 names' collator
//    sort keys; the search is to take at most 1.5 times as long.
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "staticdata/staticdata.h"
#include "support/fakegamesession.h"

#include <QCollator>
#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace orvan;

constexpr int raceCount = 2000;

std::vector<cyclopedia::TMonsterRace> hordeRaces()
{
    std::vector<cyclopedia::TMonsterRace> races;
    for (int n = 0; n < raceCount; ++n) {
        cyclopedia::TMonsterRace race;
        race.raceId = cyclopedia::TMonsterRaceID(10000 + n);
        race.displayName = QStringLiteral("Horde %1").arg(n, 4, 10, QLatin1Char('0'));
        race.unlockState = cyclopedia::EMonsterUnlockState(n % 5);
        races.push_back(race);
    }
    return races;
}

void installHordeNames()
{
    staticdata::TStaticData data;
    for (const auto& race : hordeRaces())
        data.monsters.push_back({race.raceId, race.displayName, 0, 0, {}, false});
    staticdata::installStaticData(std::move(data));
}

void BM_BestiaryRaceFilter2000(benchmark::State& state)
{
    installHordeNames();
    QQmlEngine engine;
    QQuickItem root;
    auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->cyclopediaMapStorage = std::make_shared<cyclopedia::TCyclopediaMapStorage>();
    pSession->cyclopediaProtocolMessageHandler =
        std::make_shared<cyclopedia::TCyclopediaProtocolMessageHandler>(pSession->cyclopediaMapStorage);
    pSession->monsterRaceStorage = std::make_shared<cyclopedia::TMonsterRaceStorage>();
    const auto races = hordeRaces();
    // The server answers a search with the races it names.
    QObject::connect(pSession->cyclopediaProtocolMessageHandler.get(),
                     &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters,
                     [&](const protobuf::protocol::GameclientMessageOpenMonsterCyclopediaMonsters& request) {
                         std::vector<cyclopedia::TMonsterRace> found;
                         found.reserve(std::size_t(request.race_ids_size()));
                         for (std::uint32_t id : request.race_ids())
                             found.push_back(races[id - 10000]);
                         pSession->monsterRaceStorage->setMonsterClassificationMonsters(QString(), std::move(found));
                     });
    gamewindow::TMonsterDialogController controller(nullptr, &engine, &root);
    controller.setGameSession(pSession);
    for (auto _ : state) {
        controller.requestMonsterSearch(QStringLiteral("ho"));
        benchmark::DoNotOptimize(controller.monsterRaceSummary().size());
        // The event loop's turn: the replaced page's objects go, and nothing
        // posted piles up.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (controller.monsterRaceSummary().size() != 15 || controller.monsterRacesTotalPages() != 134)
        state.SkipWithError("the search did not show the first page of 2,000 races");
}
BENCHMARK(BM_BestiaryRaceFilter2000);

void BM_SortCollatorKeys2000(benchmark::State& state)
{
    QCollator collator;
    std::vector<QCollatorSortKey> keys;
    for (const auto& race : hordeRaces())
        keys.push_back(collator.sortKey(race.displayName));
    // Sorted from the reverse order each time, so every run sorts.
    std::reverse(keys.begin(), keys.end());
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<QCollatorSortKey> copy = keys;
        state.ResumeTiming();
        std::sort(copy.begin(), copy.end(),
                  [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; });
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_SortCollatorKeys2000);

} // namespace
