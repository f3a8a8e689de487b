// The bestiary and charm tabs over a live session against the stand-in: the
// cyclopedia button lights for the race whose details are new and its click
// names that race; the monsters tab pages through the stand-in's
// classifications, finds a race by a typed name and shows its page; the
// charms tab lists the charms, and after an unlock and an assignment the
// points and the list follow the stand-in's replies.
#include "standinlivesession.h"

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/monsterbonuseffectstorage.h"
#include "cyclopedia/monsterracestorage.h"
#include "cyclopediaui/bestiaryqmldata.h"
#include "cyclopediaui/monsterbonuseffectsdialogcontroller.h"
#include "cyclopediaui/monsterdialogcontroller.h"
#include "input/mapgameactions.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sidebarpanels/sidebarbuttoncontrollers.h"
#include "staticdata/staticdata.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace orvan::test {
namespace {

TEST(BestiaryStandinTest, TheTabsPageFindAndOpenRacesAndTheCharmsFollowTheReplies)
{
    staticdata::installStaticData(
        staticdata::parseStaticData(::shared::TLZMACompressedReadOnlyMemoryBlob(
                                        QStringLiteral(ORVAN_ASSETS_SMALL_DIR "/assets/staticdata.dat.lzma"))
                                        .getData()));
    TStandinLiveSession live("normal");
    ASSERT_TRUE(live.start()) << live.errorText().toStdString();

    // The button listens before the world entry, after which the stand-in
    // reports new details of race 2.
    gamewindow::TCyclopediaButtonController button;
    button.connectToGameSession(live.sessionPointer());
    QSignalSpy entered(&live.session(), &game::IGameSession::worldEntered);
    live.session().connectToGameserver();
    ASSERT_TRUE(live.tickUntil([&] { return entered.count() > 0; }));
    ASSERT_TRUE(live.tickUntil([&] { return button.highlighted(); }));
    std::shared_ptr<input::IGameAction> pClicked;
    QObject::connect(&button, &gamewindow::TSidebarButtonControllerBase::publishGameAction,
                     [&](std::shared_ptr<input::IGameAction> pAction) { pClicked = pAction; });
    button.onCyclopediaButtonClicked();
    const auto* pOpen = dynamic_cast<const input::TGameActionOpenCyclopedia*>(pClicked.get());
    ASSERT_TRUE(pOpen);
    EXPECT_EQ(pOpen->getTab(), 1);
    EXPECT_EQ(pOpen->getValue(), 2);

    QQmlEngine engine;
    gamewindow::TMonsterDialogController monsters(nullptr, &engine, nullptr);
    gamewindow::TMonsterBonusEffectsDialogController charms(&engine, nullptr);
    monsters.setGameSession(live.sessionPointer());
    charms.setGameSession(live.sessionPointer());

    // The race the button named.
    monsters.showDialogTab();
    monsters.onMonsterRaceClicked(2);
    ASSERT_TRUE(live.tickUntil([&] { return monsters.singleMonster() && monsters.singleMonster()->raceID() == 2; }));
    EXPECT_EQ(monsters.singleMonster()->totalKills(), 40u);

    // The classifications, then one of them.
    monsters.requestSwitchBackToClassificationSummary();
    ASSERT_TRUE(live.tickUntil([&] { return monsters.monsterClassificationSummary().size() == 3; }));
    EXPECT_EQ(monsters.monsterClassificationTotalPages(), 1);
    monsters.requestClassificationSelection(QStringLiteral("Beasts"));
    ASSERT_TRUE(live.tickUntil([&] { return monsters.monsterRaceSummary().size() == 5; }));
    EXPECT_EQ(monsters.dialogState(), gamewindow::TMonsterDialogController::MonsterRaces);

    // A typed name finds its race among the stand-in's.
    const staticdata::TMonsterInfo* pWanted = nullptr;
    for (const auto& monster : staticdata::monsterTable())
        if (monster.raceId >= 1 && monster.raceId <= 8 && monster.name.size() >= 3)
            pWanted = pWanted ? pWanted : &monster;
    ASSERT_TRUE(pWanted);
    const auto wantedId = uint(pWanted->raceId);
    monsters.requestMonsterSearch(pWanted->name.left(3).toUpper());
    ASSERT_TRUE(live.tickUntil([&] {
        const auto list = monsters.monsterRaceSummary();
        return std::any_of(list.begin(), list.end(),
                           [&](QObject* pRace) { return pRace->property("raceID").toUInt() == wantedId; });
    }));

    // Race 1's page: kills, loot and sensitivities.
    monsters.onMonsterRaceClicked(1);
    ASSERT_TRUE(live.tickUntil([&] { return monsters.singleMonster() && monsters.singleMonster()->raceID() == 1; }));
    const auto* pRace = monsters.singleMonster();
    EXPECT_EQ(pRace->totalKills(), 260u);
    EXPECT_FALSE(pRace->monsterLoot().isEmpty());
    EXPECT_TRUE(pRace->bonusEffectAssigned());
    const auto* pPhysical = static_cast<gamewindow::TQmlMonsterSensitivity*>(pRace->monsterSensitivities().at(0));
    EXPECT_TRUE(pPhysical->known());
    EXPECT_EQ(pPhysical->value(), 100);

    // The charms: the stand-in's four, 1,200 points; unlocking Dodge (600)
    // leaves 600, and assigning it to a completed race shows it assigned.
    charms.showDialogTab();
    ASSERT_TRUE(live.tickUntil([&] { return charms.monsterBonusEffects().size() == 4; }));
    const auto pHandler = live.session().getCyclopediaProtocolMessageHandler();
    const auto pEffects = live.session().getMonsterBonusEffectStorage();
    ASSERT_TRUE(live.tickUntil([&] { return pEffects->bonusPoints() == 1200; }));
    pHandler->unlockMonsterBonusEffect(2);
    ASSERT_TRUE(live.tickUntil([&] { return pEffects->bonusPoints() == 600; }));
    const auto charmNamed = [&](const QString& name) -> gamewindow::TQmlMonsterBonusEffect* {
        for (QObject* pObject : charms.monsterBonusEffects())
            if (pObject->property("name").toString() == name)
                return static_cast<gamewindow::TQmlMonsterBonusEffect*>(pObject);
        return nullptr;
    };
    ASSERT_TRUE(live.tickUntil([&] { return charmNamed("Dodge") && charmNamed("Dodge")->unlocked(); }));
    pHandler->assignMonsterBonusEffect(2, 6);
    ASSERT_TRUE(
        live.tickUntil([&] { return charmNamed("Dodge") && charmNamed("Dodge")->assignedMonsterRaceID() == 6; }));
    EXPECT_GE(live.requests(QStringLiteral("MonsterBonusEffectAction")), 2);
}

} // namespace
} // namespace orvan::test
