// The hunting analysers over a live session on the stand-in's "analysers"
// stream (its times shortened): damage taken, kills, loot and party reports
// reach the storages that the widgets show, with the totals of the
// scenario's contract (the widgets' own tests run on their pages).
#include "standinlivesession.h"

#include "analysers/damageinputstorage.h"
#include "analysers/gainwastestorage.h"
#include "analysers/huntingsessionstorage.h"
#include "analysers/itemtrackingstorage.h"
#include "analysers/partyhuntstorage.h"
#include "analysers/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesession.h"

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

constexpr std::uint16_t goldCoin = 130;

TEST(AnalysersStandinTest, TheStreamReachesTheStoragesAndWidgetsWithTheContractsTotals)
{
    test::TStandinLiveSession live("analysers", false, nullptr,
                                   {QStringLiteral("--analyser-scale"), QStringLiteral("0.05")});
    live.keepCharacterFiles();
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    ASSERT_TRUE(live.connectUntilCharacterLoaded());
    const auto pManager = live.session().getCharacterConfigurationManager();
    ASSERT_TRUE(pManager);
    // The loot tracker watches the gold coins from the start.
    ASSERT_TRUE(pManager->itemTrackingStorage()->startTracking(goldCoin, false, true));
    pManager->damageInputStorage()->setShowSessionValues(true);

    ASSERT_TRUE(live.frameUntil([&] { return !live.events(QStringLiteral("analysers_finished")).empty(); }));
    // The last messages and the next data recomputation.
    const auto pPartyHunt = live.session().getPartyHuntStorage();
    ASSERT_TRUE(pPartyHunt);
    ASSERT_TRUE(live.frameUntil(
        [&] { return pManager->damageInputStorage()->sessionDamage() == 590 && pPartyHunt->totalGain() == 24000; }));

    const auto& kills = pManager->huntingSessionStorage()->killedMonsters();
    EXPECT_EQ(kills.at(QStringLiteral("Loop Rat")), 4);
    EXPECT_EQ(kills.at(QStringLiteral("Fiendish Boar")), 4);
    EXPECT_EQ(kills.size(), 2u);
    EXPECT_EQ(pManager->progressStorage()->baseExperienceTracker()->getTotalExperience(), 2700);

    std::uint32_t gold = 0;
    std::uint32_t runes = 0;
    for (const cyclopedia::TGainWasteItemRow& row : pManager->gainWasteStorage()->lootedItems())
        (row.objectTypeId == goldCoin ? gold : runes) += row.count;
    EXPECT_EQ(gold, 36u);
    EXPECT_EQ(runes, 8u);
    EXPECT_EQ(pManager->itemTrackingStorage()->trackedItems().front().dropCount, 36u);

    // The last of four reports: each member's totals times four.
    EXPECT_EQ(pPartyHunt->members().size(), 3u);
    EXPECT_EQ(pPartyHunt->totalWaste(), 7200u);
    EXPECT_EQ(pPartyHunt->totalBalance(), 16800);
    EXPECT_EQ(pPartyHunt->leaderID(), 0x10000001u);
    EXPECT_EQ(pPartyHunt->members()[0].name, "Aldo Vance");
}

} // namespace
} // namespace orvan::game
