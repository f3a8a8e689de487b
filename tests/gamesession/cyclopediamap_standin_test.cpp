// The stand-in's scenario "map-data" through a live session: its map data,
// one part a message, fills the session's cyclopedia map storage, and the
// map's reset and donate requests reach the stand-in with their fields.
#include "standinlivesession.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "gamesession/gameserversession.h"

#include <gtest/gtest.h>

namespace orvan::test {
namespace {

using cyclopedia::TCyclopediaMapStorage;

// The test works in two halves over one connection. The first waits for the last map part, then
// reads the storage, so every getter is checked against complete data. The second calls the
// protocol handler and compares the two transcript entries in the order of the calls.
TEST(CyclopediaMapStandinTest, TheMapDataFillTheStorageAndTheRequestsCarryTheirFields)
{
    TStandinLiveSession live("map-data");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    const auto pStorage = live.session().getCyclopediaMapStorage();
    ASSERT_NE(pStorage, nullptr);
    // The player's area is the last part the stand-in sends.
    ASSERT_TRUE(live.tickUntil([&] { return pStorage->getPlayerArea() == 12; }));

    EXPECT_EQ(pStorage->getAreaExploreGrade(13), TCyclopediaMapStorage::EExploreGrade::EXPLORE_GRADE_TWO);
    // The fraction is compared with a tolerance of a few float steps, as 0.55 has no exact binary
    // form.
    EXPECT_FLOAT_EQ(pStorage->getAreaExploredFraction(13), 0.55f);
    EXPECT_TRUE(pStorage->isAreaFullyExplored(14));
    EXPECT_TRUE(pStorage->isSubAreaFullyExplored(12));
    EXPECT_TRUE(pStorage->isSubAreaUnlockable(99));
    EXPECT_EQ(pStorage->getActiveRaids().size(), 1u);
    EXPECT_EQ(pStorage->getImminentRaidCount(21), 1);
    EXPECT_EQ(pStorage->getSubAreaImminentRaidCount(22), 0);
    EXPECT_EQ(pStorage->getExploredSubArea(), 12);
    EXPECT_EQ(pStorage->getViewpointCount(), 3);
    EXPECT_EQ(pStorage->getViewpoints().size(), 2u);
    ASSERT_EQ(pStorage->getPassages().size(), 1u);
    // The size is asserted first because begin() of an empty container must not be dereferenced.
    EXPECT_EQ(pStorage->getPassages().begin()->second, (std::vector<std::uint16_t>{12, 14}));
    EXPECT_EQ(pStorage->getSubAreaCreatures(120).size(), 3u);
    EXPECT_TRUE(pStorage->isRaceKnown(3));
    EXPECT_FALSE(pStorage->isRaceKnown(2));
    // 2 to the power of 40 needs more than 32 bits; cut to 32 bits it would read 0, so this checks
    // the full width.
    EXPECT_EQ(pStorage->getDonationThreshold(), std::uint64_t(1) << 40);
    EXPECT_EQ(pStorage->getAreaDonation(12), 5000u);
    EXPECT_TRUE(pStorage->isImprovedRespawnActive(12));

    const auto pHandler = live.session().getCyclopediaProtocolMessageHandler();
    ASSERT_NE(pHandler, nullptr);
    pHandler->resetCyclopediaMapViewpoints(12);
    pHandler->donateForCyclopediaMapArea(13, 2500);
    // Both entries must be there before sent[0] and sent[1] are indexed.
    ASSERT_TRUE(live.tickUntil([&] { return live.events(QStringLiteral("cyclopedia_map")).size() == 2; }));
    const auto sent = live.events(QStringLiteral("cyclopedia_map"));
    EXPECT_EQ(sent[0].value(QLatin1String("action")).toInt(), 0);
    EXPECT_EQ(sent[0].value(QLatin1String("area")).toInt(), 12);
    // toInt() gives 0 for a key that is absent, so only contains() can tell a reset without an
    // amount from one with amount 0.
    EXPECT_FALSE(sent[0].contains(QLatin1String("amount")));
    EXPECT_EQ(sent[1].value(QLatin1String("action")).toInt(), 1);
    EXPECT_EQ(sent[1].value(QLatin1String("area")).toInt(), 13);
    EXPECT_EQ(sent[1].value(QLatin1String("amount")).toInt(), 2500);
}

} // namespace
} // namespace orvan::test
