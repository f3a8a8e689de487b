// The bosstiary, the boss slots and the boss tracker through a live session
// against the stand-in: the highlight after the world entry, the bosstiary
// with its tables and the podium notice, the slots before and after placing
// a boss, the tracked bosses with their cooldowns; the transcript holds the
// requests with their fields.
#include "standinlivesession.h"

#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bossbestiaryprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/bosstrackerstorage.h"
#include "gamesession/gameserversession.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticdata.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace orvan::test {
namespace {

TEST(BosstiaryStandinTest, TheBossPagesRequestsFillTheStoragesAndReachTheServer)
{
    staticdata::installStaticData(
        staticdata::parseStaticData(::shared::TLZMACompressedReadOnlyMemoryBlob(
                                        QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets/staticdata.dat.lzma"))
                                        .getData()));
    TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    const auto pHandler = live.session().getBossBestiaryProtocolMessageHandler();
    const auto pBosstiary = live.session().getBosstiaryStorage();
    const auto pBossTracker = live.session().getBossTrackerStorage();
    ASSERT_TRUE(pHandler && pBosstiary && pBossTracker);
    std::vector<int> highlights;
    QObject::connect(pHandler.get(),
                     &bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight,
                     [&](cyclopedia::TMonsterRaceID raceId) { highlights.push_back(raceId); });
    std::vector<QString> podiumTexts;
    QObject::connect(pHandler.get(), &bossbestiary::TBossBestiaryProtocolMessageHandler::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) {
                         if (const auto* pDialog =
                                 dynamic_cast<const input::TGameActionShowMessageDialog*>(pAction.get()))
                             podiumTexts.push_back(pDialog->getText());
                     });
    QSignalSpy entered(&live.session(), &game::IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0 && !highlights.empty(); }));
    EXPECT_EQ(highlights.front(), 5004);

    // The bosstiary: 17 bosses, the tables, and one podium notice of the two
    // dialogs the stand-in sends.
    pHandler->requestOpenBosstiary();
    ASSERT_TRUE(live.tickUntil([&] { return pBosstiary->entries().size() == 17 && !podiumTexts.empty(); }));
    EXPECT_EQ(pBosstiary->unlockKillRequirements()[1], (bossbestiary::TBossGradeValues{2, 4, 8}));
    EXPECT_EQ(pBosstiary->bossPointsGranted()[2], (bossbestiary::TBossGradeValues{40, 120, 480}));
    EXPECT_EQ(podiumTexts, std::vector<QString>{"You received a free podium for your first boss of mastery grade."});
    // Bosses with kills first.
    EXPECT_GT(pBosstiary->entries().front().kills, 0);
    EXPECT_EQ(pBosstiary->entries().back().kills, 0);

    // The slots: the first holds 5003, the second is open and empty, the
    // boosted boss sits in its slot.
    pHandler->requestOpenBossSlots();
    ASSERT_TRUE(live.tickUntil([&] { return pBosstiary->bossSlots().firstSlot.raceId == 5003; }));
    const auto& bossSlots = pBosstiary->bossSlots();
    EXPECT_EQ(bossSlots.currentBossPoints, 1500u);
    EXPECT_TRUE(bossSlots.secondSlot.unlocked);
    EXPECT_FALSE(bossSlots.secondSlot.details);
    ASSERT_TRUE(bossSlots.boostedSlot.details);
    EXPECT_TRUE(bossSlots.boostedSlot.details->isInBoostedSlot);
    ASSERT_TRUE(bossSlots.hasAssignableBosses);
    const auto placed = bossSlots.assignableBosses.front().raceId;
    pHandler->requestEditBossSlot(2, placed);
    ASSERT_TRUE(live.tickUntil([&] { return pBosstiary->bossSlots().secondSlot.raceId == placed; }));
    EXPECT_TRUE(pBosstiary->bossSlots().secondSlot.details);

    // Tracking one more boss brings the tracked bosses with their cooldowns.
    live.session().getBestiaryTrackerProtocolMessageHandler()->trackBestiaryRace(5002, true);
    ASSERT_TRUE(live.tickUntil([&] { return pBossTracker->bossEntries().size() == 3; }));
    const auto& tracked = pBossTracker->bossEntries();
    const auto running = std::find_if(tracked.begin(), tracked.end(), [](const auto& e) { return e.raceId == 5000; });
    ASSERT_NE(running, tracked.end());
    EXPECT_GT(running->cooldownEnd, 0u);

    const auto requests = live.events(QStringLiteral("cyclopedia"));
    const auto has = [&](const char* name, const std::function<bool(const QJsonObject&)>& match) {
        return std::any_of(requests.begin(), requests.end(), [&](const QJsonObject& event) {
            return event.value(QLatin1String("request")).toString() == QLatin1String(name) && match(event);
        });
    };
    EXPECT_TRUE(has("OpenBosstiary", [](const QJsonObject&) { return true; }));
    EXPECT_TRUE(has("OpenBossSlots", [](const QJsonObject&) { return true; }));
    EXPECT_TRUE(has("EditBossSlot", [&](const QJsonObject& e) {
        return e.value("slot").toInt() == 2 && e.value("race").toInt() == placed && !e.value("refused").isString();
    }));
    staticdata::installStaticData({});
}

} // namespace
} // namespace orvan::test
