// Prey over a live session on the stand-in: the world entry fills both prey
// storages, and a choice from the grid, a bonus reroll and a hunting-task
// start reach the stand-in as their requests, whose answers change the slots
// the prey page's view models show.
#include "standinlivesession.h"

#include "game/gamesession.h"
#include "input/dialoggameactions.h"
#include "input/gameactionrouter.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

TEST(PreyStandinTest, AGridChoiceABonusRerollAndATaskStartChangeTheSlots)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    const auto pPrey = live.session().getPreyStorage();
    const auto pTasks = live.session().getPreyHuntingTaskStorage();
    ASSERT_TRUE(pPrey && pTasks);
    ASSERT_TRUE(live.tickUntil([&] { return pPrey->isPreyDataComplete() && pPrey->getListRerollPrice() == 1500; }));

    const auto clock = live.session().getClockService();
    gamewindow::TPreyRenderInfo active(pPrey->getPreyDataList().at(0), clock);
    gamewindow::TPreyRenderInfo grid(pPrey->getPreyDataList().at(1), clock);
    gamewindow::TSinglePreyHuntingTaskController task(pTasks->getPreyHuntingTaskDataList().at(0), clock);
    EXPECT_TRUE(active.isActive());
    EXPECT_EQ(active.monsterName(), QStringLiteral("Loop Rat"));
    EXPECT_TRUE(grid.isGridSelecting());
    EXPECT_EQ(grid.listRerollData().size(), 9);
    EXPECT_EQ(task.slotState(), gamewindow::TPreyDialogController::SelectionGrid);

    const auto& router = live.session().getGameActionRouter();
    router->connectPublisher(&grid);
    router->connectPublisher(&active);

    // The fifth grid creature becomes slot 1's prey.
    grid.confirmGridPreyCreatureClicked(4);
    ASSERT_TRUE(live.tickUntil([&] { return grid.isActive(); }));
    EXPECT_EQ(grid.monsterName(), QStringLiteral("Grid Creature 4"));
    const auto choice = live.events(QStringLiteral("prey")).back();
    EXPECT_EQ(choice.value(QStringLiteral("request")).toString(), "PreyAction");
    EXPECT_EQ(choice.value(QStringLiteral("slot")).toInt(), 1);
    EXPECT_EQ(choice.value(QStringLiteral("action")).toInt(), 2);
    EXPECT_EQ(choice.value(QStringLiteral("index")).toInt(), 4);

    // A bonus reroll of slot 0: the stand-in turns damage boost into
    // damage reduction and adds a star.
    router->getInternalRouter()->handleGameActionInternal(
        std::make_shared<TGameActionPreySystem>(EGameActionType::RequestPreyBonusReroll, 0));
    ASSERT_TRUE(live.tickUntil([&] { return active.bonusGrade() == 6; }));
    EXPECT_EQ(active.bonusIcon(), QStringLiteral("/images/prey-bonus-damage-reduction.png"));

    // A hunting task on race 6, the big amount.
    live.session().getPreyProtocolMessageHandler()->requestHuntingTaskStart(0, 6, true);
    ASSERT_TRUE(live.tickUntil([&] { return task.slotState() == gamewindow::TPreyDialogController::Running; }));
    EXPECT_TRUE(task.bigHuntAmountSelected());
    EXPECT_EQ(task.amountToHunt(), 400);
    const auto start = live.events(QStringLiteral("prey")).back();
    EXPECT_EQ(start.value(QStringLiteral("request")).toString(), "PreyHuntingTaskAction");
    EXPECT_EQ(start.value(QStringLiteral("race")).toInt(), 6);
    EXPECT_TRUE(start.value(QStringLiteral("big")).toBool());
}

} // namespace
} // namespace orvan::game
