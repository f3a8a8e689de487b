// The cyclopedia through a live session against the stand-in: after the
// world entry, asking for the bestiary, a classification, a race, the
// charms, every character page and the houses of a town fills the
// session's storages, and the transcript holds the requests with their
// fields.
#include "standinlivesession.h"

#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"
#include "cyclopedia/bosstiarystorage.h"
#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/creaturetrackerstorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/housesstorage.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopedia/playerstatisticsproviders.h"
#include "gamesession/gameserversession.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "staticdata/staticdata.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::test {
namespace {

using cyclopedia::ECharacterInfoDataType;

TEST(CyclopediaStandinTest, TheCyclopediasRequestsFillTheStoragesAndReachTheServerWithTheirFields)
{
    // The generated static data, whose houses the stand-in reports.
    staticdata::installStaticData(
        staticdata::parseStaticData(::shared::TLZMACompressedReadOnlyMemoryBlob(
                                        QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets/staticdata.dat.lzma"))
                                        .getData()));
    TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    QSignalSpy entered(&live.session(), &game::IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0; }));

    const auto pHandler = live.session().getCyclopediaProtocolMessageHandler();
    const auto pRaces = live.session().getMonsterRaceStorage();
    const auto pCharms = live.session().getMonsterBonusEffectStorage();
    const auto pInfo = live.session().getCharacterInfoStorage();
    const auto pHouses = live.session().getHousesStorage();
    const auto pTracker = live.session().getCreatureTrackerStorage();
    ASSERT_TRUE(pHandler && pRaces && pCharms && pInfo && pHouses && pTracker);

    // The bestiary: the classifications with the charms and their points.
    pHandler->openMonsterCyclopedia();
    ASSERT_TRUE(live.tickUntil([&] { return pRaces->classificationSummaries().size() == 3; }));
    ASSERT_TRUE(live.tickUntil([&] { return pCharms->bonusPoints() == 1200; }));
    EXPECT_EQ(pRaces->classificationSummaries()[0].name, "Beasts");
    EXPECT_EQ(pRaces->classificationSummaries()[0].knownRaces, 4u);
    EXPECT_EQ(pCharms->getBonusEffect(0).assignedRace, 1);
    EXPECT_EQ(pCharms->bonusEffects().size(), 4u);

    pHandler->openMonsterClassification(QStringLiteral("Beasts"));
    ASSERT_TRUE(live.tickUntil([&] { return pRaces->monsterRaces().size() == 5; }));
    EXPECT_EQ(pRaces->currentClassification(), "Beasts");
    pHandler->openMonsterRace(1);
    ASSERT_TRUE(live.tickUntil([&] {
        const auto* pRace = pRaces->findMonsterRace(1);
        return pRace && pRace->charmDetails.has_value();
    }));
    const cyclopedia::TMonsterRace& race = *pRaces->findMonsterRace(1);
    EXPECT_EQ(race.classification, "Beasts");
    EXPECT_TRUE(race.charmDetails->hasCharm);
    ASSERT_TRUE(race.sensitivitiesAndLocations.has_value());
    EXPECT_EQ(race.sensitivitiesAndLocations->locations.size(), 2);

    // Tracking a race.
    live.session().getBestiaryTrackerProtocolMessageHandler()->trackBestiaryRace(2, true);
    ASSERT_TRUE(live.tickUntil([&] { return pTracker->trackedMonsters().size() == 2; }));

    // Every character page of the own character (0 names it).
    for (int page = 0; page <= 11; ++page) {
        if (page == int(ECharacterInfoDataType::Deaths) || page == int(ECharacterInfoDataType::Kills))
            pHandler->openCyclopediaCharacterInfoPage(0, ECharacterInfoDataType(page), 10, 2);
        else
            pHandler->openCyclopediaCharacterInfo(0, ECharacterInfoDataType(page));
    }
    ASSERT_TRUE(live.tickUntil([&] {
        return pInfo->hasInfo(ECharacterInfoDataType::Titles) && pInfo->accountInfos() &&
               pInfo->hasInfo(ECharacterInfoDataType::InspectCharacter);
    }));
    for (const auto page :
         {ECharacterInfoDataType::Character, ECharacterInfoDataType::GeneralStats, ECharacterInfoDataType::CombatStats,
          ECharacterInfoDataType::Deaths, ECharacterInfoDataType::Kills, ECharacterInfoDataType::Achievements,
          ECharacterInfoDataType::Items, ECharacterInfoDataType::OutfitsMountsSummons,
          ECharacterInfoDataType::StorePurchases, ECharacterInfoDataType::InspectCharacter,
          ECharacterInfoDataType::Titles})
        EXPECT_TRUE(pInfo->hasInfo(page)) << int(page);
    EXPECT_EQ(pInfo->baseInformation().title, "Lake Diver");
    EXPECT_EQ(pInfo->numberOfPages(ECharacterInfoDataType::Deaths), 3);
    EXPECT_EQ(pInfo->currentPage(ECharacterInfoDataType::Deaths), 2);
    EXPECT_EQ(pInfo->deaths().size(), 10u);
    EXPECT_EQ(pInfo->generalStatistics()->getHitpoints(), 185u);
    EXPECT_EQ(pInfo->combatStatistics()->getConcoctions().size(), 1u);
    EXPECT_EQ(pInfo->achievementStorage()->achievementPoints(), 35);
    EXPECT_EQ(pInfo->accountInfos()->badges.size(), 2u);
    EXPECT_EQ(pInfo->storePurchases()->hirelingJobs.size(), 2);
    EXPECT_EQ(pInfo->outfitsMountsSummonSkins()->outfits.size(), 3u);

    // The houses of a town.
    QSignalSpy housesChanged(pHouses.get(), &cyclopedia::THousesStorage::houseInformationChanged);
    pHandler->requestHouseData(QStringLiteral("Saltmere"));
    // The stand-in also sends house data of its own accord, so a change alone
    // does not say that this town's answer came: wait for its request too.
    const auto saltmereRequested = [&] {
        const auto events = live.events(QStringLiteral("cyclopedia"));
        return std::any_of(events.begin(), events.end(), [](const QJsonObject& e) {
            return e.value(QLatin1String("request")).toString() == QLatin1String("CyclopediaHouseAction") &&
                   e.value(QLatin1String("town")).toString() == QLatin1String("Saltmere");
        });
    };
    ASSERT_TRUE(live.tickUntil([&] {
        return housesChanged.count() > 0 && saltmereRequested() &&
               pHouses->getHouse(410).state() != cyclopedia::housestate::unknown;
    }));
    EXPECT_EQ(pHouses->getCharacterHousesInfo().totalCount, 1);
    EXPECT_EQ(pHouses->getHousesLimits().maximumTotal, 3);
    // The stand-in's houses are the generated ones: each takes its state.
    EXPECT_EQ(pHouses->getHouse(410).state(), cyclopedia::housestate::transferPending);
    EXPECT_TRUE(pHouses->getHouse(410).transfer().isHouseOfferedToMe);
    EXPECT_EQ(pHouses->getHouse(411).state(), cyclopedia::housestate::moveOutPending);
    EXPECT_FALSE(pHouses->getHouse(412).isRentable());
    EXPECT_EQ(pHouses->getHouse(300).rental().renterName, "Standin Guild");
    EXPECT_EQ(pHouses->getHouse(300).mapCategory(), 0);
    EXPECT_EQ(pHouses->getHouse(100).state(), cyclopedia::housestate::unknown);

    // The transcript: the requests with their fields.
    const auto requests = live.events(QStringLiteral("cyclopedia"));
    const auto find = [&](const char* name, const std::function<bool(const QJsonObject&)>& match) {
        return std::any_of(requests.begin(), requests.end(), [&](const QJsonObject& event) {
            return event.value(QLatin1String("request")).toString() == QLatin1String(name) && match(event);
        });
    };
    EXPECT_TRUE(find("OpenMonsterCyclopediaMonsters", [](const QJsonObject& e) {
        return e.value("search").toInt() == 0 && e.value("classification").toString() == "Beasts";
    }));
    EXPECT_TRUE(find("OpenMonsterCyclopediaRace", [](const QJsonObject& e) { return e.value("race").toInt() == 1; }));
    EXPECT_TRUE(find("TrackBestiaryRace",
                     [](const QJsonObject& e) { return e.value("race").toInt() == 2 && e.value("tracked").toBool(); }));
    EXPECT_TRUE(find("OpenCyclopediaCharacterInfo", [](const QJsonObject& e) {
        return e.value("page").toInt() == 3 && e.value("entries_per_page").toInt() == 10 &&
               e.value("page_number").toInt() == 2;
    }));
    EXPECT_TRUE(find("CyclopediaHouseAction", [](const QJsonObject& e) {
        return e.value("action").toInt() == 0 && e.value("town").toString() == "Saltmere";
    }));
    const auto characterPages = std::count_if(requests.begin(), requests.end(), [](const QJsonObject& e) {
        return e.value(QLatin1String("request")).toString() == QLatin1String("OpenCyclopediaCharacterInfo");
    });
    EXPECT_EQ(characterPages, 12);
    staticdata::installStaticData({});
}

} // namespace
} // namespace orvan::test

namespace orvan::test {
namespace {

// The stand-in's "cyclopedia-edge": every out-of-table value drops its own
// message only; the messages after it apply, pages past the end are kept in
// range and counts wider than their fields stop at the field's largest value.
TEST(CyclopediaStandinTest, OutOfTableValuesDropOnlyTheirOwnMessage)
{
    TStandinLiveSession live("cyclopedia-edge");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();
    live.session().connectToGameserver();
    const auto pInfo = live.session().getCharacterInfoStorage();
    const auto pRaces = live.session().getMonsterRaceStorage();
    const auto pTracker = live.session().getCreatureTrackerStorage();
    ASSERT_TRUE(pInfo && pRaces && pTracker);
    // The tracker message is the last one.
    ASSERT_TRUE(live.tickUntil([&] { return !pTracker->trackedBosses().empty(); }));

    // Page 13, error 4, element 12 in the boost list, kill status 7, an
    // unknown outfit source and inventory position 0: nothing stored.
    for (const auto page :
         {ECharacterInfoDataType::Character, ECharacterInfoDataType::GeneralStats, ECharacterInfoDataType::Kills,
          ECharacterInfoDataType::OutfitsMountsSummons, ECharacterInfoDataType::InspectCharacter})
        EXPECT_FALSE(pInfo->hasInfo(page)) << int(page);
    // The messages between them applied.
    EXPECT_TRUE(pInfo->hasInfo(ECharacterInfoDataType::CombatStats));
    EXPECT_TRUE(pInfo->hasInfo(ECharacterInfoDataType::Deaths));
    EXPECT_EQ(pInfo->currentPage(ECharacterInfoDataType::Deaths), 2);
    EXPECT_EQ(pInfo->numberOfPages(ECharacterInfoDataType::Deaths), 2);
    EXPECT_EQ(pInfo->achievementStorage()->achievements().size(), 300u);
    EXPECT_EQ(pRaces->monsterRaces().size(), 300u);
    ASSERT_EQ(pTracker->trackedBosses().size(), 1u);
    EXPECT_EQ(pTracker->trackedBosses()[0].currentKills, 70'000u);
    // Boss rarities 3 and 255 drop the bosstiary, not list them as banes.
    const auto pBosstiary = live.session().getBosstiaryStorage();
    ASSERT_TRUE(pBosstiary);
    EXPECT_TRUE(pBosstiary->entries().empty());
}

} // namespace
} // namespace orvan::test
