// The exaltation forge over a live session on the stand-in: using the forge
// opens the dialog with the stand-in's groups and balances, a fusion and a
// transfer reach the stand-in as their requests and their results reach the
// result dialog, the history pages step through the stand-in's entries, and
// the depot search's lists know the stand-in's classifications.
#include "standinlivesession.h"

#include "container/marketcategories.h"
#include "creatures/creature.h"
#include "exaltation/exaltationstorage.h"
#include "exaltationui/exaltationforgedialogcontroller.h"
#include "exaltationui/exaltationforgepages.h"
#include "exaltationui/exaltationresultdialogcontroller.h"
#include "game/gamesession.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"

#include <QQmlEngine>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

// The stand-in's forge object beside the spawn, and its upgradeable object.
constexpr std::uint16_t forgeObject = 163;
constexpr std::uint16_t tieredObject = 1007;
// The stand-in's transfer target: an upgradeable object of another type.
constexpr std::uint16_t transferTarget = 40003;

TEST(ForgeStandinTest, TheForgeOpensFusesTransfersAndPagesThroughTheHistory)
{
    test::TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil(
        [&] { return live.requests(QStringLiteral("EnterWorld")) == 1 && live.session().getPlayerCreature().lock(); }));

    // An engine without the client's pages: the dialogs' items are not made
    // here (logged), their controllers work all the same.
    QQmlEngine engine;
    gamewindow::TExaltationForgeDialogController dialog(nullptr, &engine, nullptr);
    dialog.setGameSession(live.sessionPointer());
    const auto& router = live.session().getGameActionRouter();
    router->connectPublisher(&dialog);
    router->connectReceiver(&dialog);
    const auto publish = [&](TGameActionPtr pAction) {
        router->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };

    // The button bar's forge button: read-only on the history, with the
    // five balances asked for.
    publish(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::OpenExaltationForgeDialog));
    EXPECT_TRUE(dialog.readOnlyMode());
    EXPECT_EQ(dialog.dialogTab(), gamewindow::TExaltationForgeDialogController::History);
    ASSERT_TRUE(live.tickUntil([&] {
        return live.requests(QStringLiteral("RequestResourceBalance")) == 5 &&
               live.requests(QStringLiteral("OpenExaltationHistory")) == 1;
    }));
    dialog.requestClose();

    // The forge object beside the spawn.
    const auto spawn = live.session().getPlayerCreature().lock()->position();
    const worldmap::TWorldMapCoordinate position(spawn.getX() + 5, spawn.getY() - 1, spawn.getZ());
    publish(std::make_shared<TGameActionUse>(
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(position, 1),
        std::make_shared<TObjectApperanceTypeGameActionContext>(forgeObject)));
    const auto pStorage = live.session().getExaltationStorage();
    ASSERT_TRUE(pStorage);
    ASSERT_TRUE(live.tickUntil([&] {
        return dialog.dialogTab() == gamewindow::TExaltationForgeDialogController::Fusion &&
               pStorage->exaltedDust() == 300 && pStorage->exaltedCores() == 3;
    }));
    EXPECT_FALSE(dialog.readOnlyMode());
    EXPECT_LE(pStorage->exaltedDust(), pStorage->currentDustLimit()) << "more dust than its limit holds";
    ASSERT_EQ(pStorage->fusionGroups().size(), 1u) << "two or more of tier 0";
    EXPECT_EQ(pStorage->fusionGroups()[0][0].typeId, tieredObject);
    EXPECT_EQ(dialog.fusionPage().fusionObjects().rowCount(), 1);

    // A fusion of two tier-0 objects.
    dialog.fusionPage().fusionObjectSelected(tieredObject, 0);
    EXPECT_EQ(dialog.fusionPage().resourceObjectTypeId(), tieredObject) << "the one candidate, held three times";
    EXPECT_NE(dialog.fusionPage().fusionGoldCost(), 0u) << "the forge names the chosen object's price";
    dialog.fusionPage().requestFusion(false, true);
    ASSERT_TRUE(live.tickUntil([&] { return dialog.resultDialog().result().resultObjectUpgradeTier == 1; }));
    EXPECT_TRUE(dialog.resultDialog().isFusion());
    EXPECT_TRUE(dialog.resultDialog().wasSuccessful());
    const auto fuse = live.events(QStringLiteral("wheel")).back();
    EXPECT_EQ(fuse.value(QStringLiteral("request")).toString(), "ExaltationAction");
    EXPECT_EQ(fuse.value(QStringLiteral("action")).toInt(), 0);
    EXPECT_EQ(fuse.value(QStringLiteral("tier")).toInt(), 0);
    EXPECT_TRUE(fuse.value(QStringLiteral("tier_loss_improved")).toBool());

    // A transfer from tier 1 onto a tier-0 object of another type.
    dialog.requestTabSwitch(gamewindow::TExaltationForgeDialogController::Transfer);
    ASSERT_TRUE(live.tickUntil([&] { return dialog.transferPage().sourceObjects().rowCount() > 0; }));
    dialog.transferPage().sourceSelected(tieredObject, 2);
    dialog.transferPage().targetSelected(transferTarget);
    dialog.transferPage().requestTransfer();
    ASSERT_TRUE(live.tickUntil(
        [&] { return !dialog.resultDialog().isFusion() && dialog.resultDialog().inputObjectUpgradeTier() == 2; }));
    EXPECT_EQ(live.requests(QStringLiteral("ExaltationAction")), 2);

    // The history: 12 stand-in entries and the two actions, nine a page.
    dialog.requestTabSwitch(gamewindow::TExaltationForgeDialogController::History);
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->historyEntries().size() == 9u; }));
    EXPECT_EQ(pStorage->historyPageCount(), 2);
    dialog.historyPage().requestNextPage();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->historyPage() == 1; }));
    EXPECT_EQ(pStorage->historyEntries().size(), 5u);
    dialog.historyPage().requestNextPage();
    dialog.historyPage().requestPreviousPage();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->historyPage() == 0; }));
    EXPECT_EQ(live.requests(QStringLiteral("OpenExaltationHistory")), 4) << "no step past the last page";

    // The depot search's filters know the stand-in's classifications.
    const auto lists = appearances::upgradeTierLists(&live.session());
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->m_Classifications, (std::vector<std::uint8_t>{1, 2, 3, 4}));

    dialog.requestClose();
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->fusionGroups().empty(); }));
}

} // namespace
} // namespace orvan::game
