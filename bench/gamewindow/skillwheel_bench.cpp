// One point added on a half-filled wheel through the wheel page's controller,
// with the tile and corner descriptions, the five summaries and the six
// information objects rebuilt, as the player's click causes it (no QML
// engine). The wheel's own tile is alternately raised and lowered, so every
// iteration changes the wheel once.
//  - "changed_per_point": the information objects' changed signals per point.
//  - The goal: a median under 1 ms per point.
#include "game/playerdata.h"
#include "skillwheel/evaluation.h"
#include "skillwheel/skillwheelstorage.h"
#include "skillwheelui/skillwheelpagecontroller.h"
#include "support/characterconfiguration.h"
#include "support/fakegamesession.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace orvan;
namespace sw = ::skillwheel;

// About half of the 2,000 points, grown from the centre outwards, with two
// gems socketed.
sw::TSkillWheel halfFilledWheel()
{
    sw::TSkillWheel wheel = sw::emptySkillWheel(0);
    int points = 1000;
    for (int tile : wheel.configuration().getTilesFromCentre()) {
        const int room = wheel.configuration().getMaxPoints(tile);
        if (points > 0 && sw::addPoints(wheel, tile, std::min(room, points)))
            points -= wheel.grid.points[static_cast<std::size_t>(tile)];
    }
    sw::gems::TInventoryGem gem;
    gem.id = 1;
    gem.domain = 0;
    gem.basicMod = 5;
    gem.secondBasicMod = 6;
    gem.supremeMod = 7;
    sw::socketGem(wheel.gems, gem);
    gem.id = 2;
    gem.domain = 3;
    gem.supremeMod.reset();
    sw::socketGem(wheel.gems, gem);
    return wheel;
}

void BM_SkillWheelPointChange(benchmark::State& state)
{
    QTranslator catalogue;
    if (catalogue.load(QStringLiteral(ORVAN_TRANSLATION_FILE)))
        QCoreApplication::installTranslator(&catalogue);
    QTemporaryDir folder;
    const auto pStorage = std::make_shared<orvan::skillwheel::TSkillWheelStorage>();
    testsupport::TCharacterConfigurationParts parts;
    parts.skillWheel = pStorage;
    const auto pSession = std::make_shared<testsupport::TFakeGameSession>();
    pSession->characterConfigurationManager = testsupport::makeCharacterConfigurationManager(folder.path(), parts);
    pSession->playerData = std::make_shared<game::TPlayerData>();
    pSession->playerData->setVocation(1);

    const sw::TSkillWheel wheel = halfFilledWheel();
    pStorage->setServerSkillWheel(orvan::skillwheel::SKILL_WHEEL_OPEN_MODE_EDIT, QStringLiteral("Aldo Vance"), true,
                                  2000, 0, {}, wheel);
    pStorage->setCurrentSkillWheel(wheel);
    gamewindow::TSkillWheelPageController page(QString(), nullptr, nullptr);
    page.setGameSession(pSession);
    // A tile of the last filled ring that can take more: it is raised and
    // lowered by one.
    int tile = -1;
    for (int candidate : wheel.configuration().getTilesFromCentre())
        if (sw::canIncreaseTile(wheel, candidate) && wheel.grid.points[static_cast<std::size_t>(candidate)] == 0 &&
            tile < 0)
            tile = candidate;
    if (tile < 0) {
        state.SkipWithError("no tile to raise");
        return;
    }
    // Every information object shows something.
    page.onGridTileSelected(tile);
    page.onGridTileHovered(14);
    page.onLargePerkSelected(0);
    page.onLargePerkHovered(1);
    page.onVesselSelected(0);
    page.onVesselHovered(3);
    long changed = 0;
    std::vector<QMetaObject::Connection> counters;
    for (QObject* pInformation :
         {page.selectedTileInformation(), page.hoveredTileInformation(), page.selectedLargePerkInformation(),
          page.hoveredLargePerkInformation(), page.selectedVesselInformation(), page.hoveredVesselInformation()})
        counters.push_back(QObject::connect(static_cast<gamewindow::TInformationBase*>(pInformation),
                                            &gamewindow::TInformationBase::changed, [&changed] { ++changed; }));

    bool raise = true;
    for (auto _ : state) {
        if (raise)
            page.addToSkill(tile, 0);
        else
            page.removeFromSkill(tile, 0);
        raise = !raise;
    }
    if (page.spentSkillPoints() != sw::getTotalPoints(wheel) &&
        page.spentSkillPoints() != sw::getTotalPoints(wheel) + 1)
        state.SkipWithError("the points did not change as expected");
    state.counters["changed_per_point"] =
        benchmark::Counter(static_cast<double>(changed) / static_cast<double>(state.iterations()));
    for (const auto& connection : counters)
        QObject::disconnect(connection);
    page.clearData();
    QCoreApplication::removeTranslator(&catalogue);
}
BENCHMARK(BM_SkillWheelPointChange)->Unit(benchmark::kMicrosecond);

} // namespace
