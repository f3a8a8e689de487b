// Imbuing and daily rewards over a live session on the stand-in: using the
// station beside the spawn opens the imbuing data and an imbuement applied
// comes back with its time; the shrine opens the reward wall, a picked reward
// is collected and the history arrives; each request is in the transcript.
#include "standinlivesession.h"

#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/gamesession.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "input/gameactioncontext.h"
#include "input/gameactionrouter.h"
#include "input/objectgameactions.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::game {
namespace {

using namespace orvan::input;

// The stand-in's world: the spawn, the imbuing station and the reward
// shrine beside it, and their object types.
const worldmap::TWorldMapCoordinate station(1006, 999, 7);
const worldmap::TWorldMapCoordinate shrine(1002, 999, 7);
constexpr std::uint16_t stationType = 164;
constexpr std::uint16_t shrineType = 160;
constexpr std::uint16_t lightRune = 189;
constexpr std::uint16_t vial = 140;

// Brings a session into the world before each test and notes the type of every action that its
// internal router publishes from then on. Tests act through publish and use, then tick the session
// until the effect shows.
class ImbuingAndRewardsStandinTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Live.start()) << m_Live.errorText().toStdString();
        m_Live.session().connectToGameserver();
        // Waits for the request to be in the transcript, so that a test's first action is not
        // published while the session is still logging in.
        ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("EnterWorld")) == 1; }));
        QObject::connect(m_Live.session().getGameActionRouter()->getInternalRouter().get(),
                         &TInternalGameActionRouter::publishGameActionInternal,
                         [this](TGameActionPtr pAction) { m_Seen.push_back(pAction->type()); });
    }

    // Feeds the action to the internal router's handler, the same router whose publishing signal
    // is recorded in SetUp.
    void publish(TGameActionPtr pAction)
    {
        m_Live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }
    // Builds a use action from two contexts, the place with stack position 1 and the object type.
    // Place and type have to belong together, as in station with stationType.
    void use(const worldmap::TWorldMapCoordinate& at, std::uint16_t type)
    {
        publish(std::make_shared<TGameActionUse>(
            std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(at, 1),
            std::make_shared<TObjectApperanceTypeGameActionContext>(type)));
    }
    // Tells whether the type was published at any time since SetUp. The list is not cleared
    // between steps, so this cannot show that an action came a second time.
    bool seen(qint32 type) const { return std::find(m_Seen.begin(), m_Seen.end(), type) != m_Seen.end(); }

    test::TStandinLiveSession m_Live{"normal"};
    std::vector<qint32> m_Seen;
};

TEST_F(ImbuingAndRewardsStandinTest, AnImbuementAppliedAtTheStationComesBackWithItsTime)
{
    const auto pStorage = m_Live.session().getImbuingStorage();
    const auto pHandler = m_Live.session().getImbuingProtocolMessageHandler();
    ASSERT_TRUE(pStorage && pHandler);
    // The spy has to exist before the station is used. The same signal reports opening and
    // refreshing, so the test waits for a count of 1 here and of 2 after the imbuement is applied.
    QSignalSpy opened(pHandler.get(), &imbuing::TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog);
    use(station, stationType);
    ASSERT_TRUE(m_Live.tickUntil([&] { return opened.count() == 1; }))
        << m_Live.requestNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(pStorage->itemTypeId(), 183);
    ASSERT_EQ(pStorage->imbuementSlots().size(), 3u);
    EXPECT_FALSE(pStorage->imbuementSlots()[0].isEmpty);
    EXPECT_EQ(pStorage->imbuementSlots()[0].remainingSeconds, 5400u);
    // The second slot must be empty at first, or finding it filled later would not show that the
    // request had an effect.
    EXPECT_TRUE(pStorage->imbuementSlots()[1].isEmpty);
    EXPECT_EQ(pStorage->availableImbuements().size(), 3u);

    // Basic strike (5 of the 10 vials) into the second slot; the tracker's
    // durations come with the answer.
    pHandler->trackImbuements(true);
    pHandler->applyImbuement(1, 1, false);
    ASSERT_TRUE(m_Live.tickUntil([&] { return opened.count() == 2; }));
    EXPECT_FALSE(pStorage->imbuementSlots()[1].isEmpty);
    EXPECT_EQ(pStorage->imbuementSlots()[1].imbuement.name, "Basic Strike");
    EXPECT_EQ(pStorage->imbuementSlots()[1].remainingSeconds, 72000u);
    const auto pDurations = m_Live.session().getImbuementDurationsStorage();
    // The durations may arrive after the dialog's refresh, so they get a wait of their own. The
    // conditions go from outside to inside: the list must be non-empty before its first object is
    // read, and hold three entries before the second is.
    ASSERT_TRUE(m_Live.tickUntil([&] {
        const auto& objects = pDurations->imbuedObjects();
        return !objects.empty() && objects[0].imbuements.size() == 3 && objects[0].imbuements[1].isActive;
    }));
    EXPECT_EQ(pDurations->imbuedObjects()[0].inventoryPosition, 6);
    // The same time as in the slot above, but in milliseconds: 72000 seconds times 1000 is
    // 72000000.
    EXPECT_EQ(pDurations->imbuedObjects()[0].imbuements[1].remainingTimeMs, 72000000);

    pHandler->closeImbuingDialog();
    // Closing is the last request of this test, so the transcript is examined once that request
    // has turned up in it.
    ASSERT_TRUE(m_Live.tickUntil([&] { return m_Live.requests(QStringLiteral("CloseImbuingDialog")) == 1; }));
    // The transcript lists the applied imbuement under this event name, so the search goes by the
    // request field of each event.
    const auto applied = m_Live.events(QStringLiteral("prey"));
    const bool recorded = std::any_of(applied.begin(), applied.end(), [](const QJsonObject& event) {
        return event.value(QLatin1String("request")).toString() == QLatin1String("ApplyImbuement");
    });
    EXPECT_TRUE(recorded) << m_Live.requestNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(m_Live.requests(QStringLiteral("ApplyImbuement")), 1);
    EXPECT_EQ(m_Live.requests(QStringLiteral("TrackImbuements")), 1)
        << m_Live.requestNames().join(QLatin1Char(' ')).toStdString();
}

TEST_F(ImbuingAndRewardsStandinTest, APickedRewardIsCollectedAtTheShrineAndTheHistoryArrives)
{
    const auto pStorage = m_Live.session().getDailyRewardStorage();
    ASSERT_TRUE(pStorage);
    use(shrine, shrineType);
    // Waits for both the published action and the two rewards in the storage, so the checks below
    // do not depend on which of them comes first.
    ASSERT_TRUE(m_Live.tickUntil([&] { return seen(233) && pStorage->dailyRewards().size() == 2; }))
        << m_Live.requestNames().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(pStorage->isUsingRewardShrine());
    EXPECT_EQ(pStorage->nextDailyRewardPosition(), 1);
    EXPECT_EQ(pStorage->dailyRewardStreakState(), dailyreward::EDailyRewardStreakState::Running);
    EXPECT_EQ(pStorage->restingAreaBonuses().size(), 3u);
    const auto pPick =
        std::dynamic_pointer_cast<dailyreward::TDailyRewardPickItems>(pStorage->dailyRewards()[0].freeReward);
    // The cast gives null when the free reward is of another kind, so the test stops here before
    // reading the pick count.
    ASSERT_TRUE(pPick);
    // The pick below fills this count exactly: 2 of one item and 1 of the other make 3.
    EXPECT_EQ(pPick->pickCount, 3);

    // The wall's pick: two light runes and a vial, free at the shrine.
    publish(std::make_shared<TGameActionCollectPickItemsDailyReward>(dailyreward::TDailyRewardItemWithCountList{
        {dailyreward::TObjectInfoKey::plain(lightRune), 2}, {dailyreward::TObjectInfoKey::plain(vial), 1}}));
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->isDailyRewardReadyToPickUp() && seen(234); }));
    // Checked without a wait of its own, so this action must have been published by the time the
    // reward is ready and action 234 has been seen.
    EXPECT_TRUE(seen(240));
    EXPECT_EQ(m_Live.requests(QStringLiteral("CollectDailyReward")), 1);

    publish(std::make_shared<gameactions::TGameActionSimple>(EGameActionType::RequestDailyRewardHistory));
    // The history is fetched on request, so its five entries are awaited before any is read by
    // index.
    ASSERT_TRUE(m_Live.tickUntil([&] { return pStorage->dailyRewardHistory().size() == 5; }));
    EXPECT_EQ(pStorage->dailyRewardHistory()[1].kind, dailyreward::EDailyRewardHistoryKind::SupportTool);
    EXPECT_EQ(pStorage->dailyRewardHistory()[0].description, "Reward 0");
    EXPECT_EQ(m_Live.requests(QStringLiteral("DailyRewardHistory")), 1);
}

} // namespace
} // namespace orvan::game
