// The view models of one prey slot and one hunting-task slot on a fake
// clock: the texts and flags they offer, their race lists' order and filter,
// and what their clicks publish or request.
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "preysession.h"
#include "preyui/preydialogcontroller.h"
#include "preyui/preyrenderinfo.h"
#include "preyui/singlepreyhuntingtaskcontroller.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace orvan::gamewindow {
namespace {

using prey::EPreyBonusType;
using prey::test::sessionSeconds;

// Reads the rows through the model's public interface, as a view would, and returns them in the
// order shown. The cast result is used unchecked, so the object handed in must be a
// QAbstractItemModel.
QStringList namesOf(QObject* pModel)
{
    auto* pList = qobject_cast<QAbstractItemModel*>(pModel);
    QStringList names;
    // The role number is found by searching the role table backwards for its name, so the tests
    // depend on the role's name and not on the number the model gives it. QHash::key answers 0 for
    // a name the table lacks.
    const int nameRole = pList->roleNames().key("name");
    for (int row = 0; row < pList->rowCount(); ++row)
        names << pList->index(row, 0).data(nameRole).toString();
    return names;
}

// GoogleTest builds a new fixture object for each test, so each one starts with its own session,
// storages and clock, and nothing a test reports or any time it sets reaches the next one.
class PreyViewModels : public ::testing::Test
{
protected:
    // Hands out the data object that the session's storage holds for this slot. A view model built
    // on it therefore follows later changes made through the storage, which is how most tests here
    // drive it.
    std::shared_ptr<prey::TPreyData> slot(prey::TPreyId id)
    {
        return m_pSession->preyStorage->getPreyDataList().at(id);
    }
    std::shared_ptr<prey::TPreyHuntingTaskData> task(prey::TPreyHuntingTaskID id)
    {
        return m_pSession->preyHuntingTaskStorage->getPreyHuntingTaskDataList().at(id);
    }

    std::shared_ptr<prey::test::TPreySession> m_pSession = std::make_shared<prey::test::TPreySession>();
};

// The full bar stands for 7200 seconds, and the progress is the plain quotient: 9000 seconds give
// 9000 / 7200 = 1.25, so it is not capped at 1. The text has whole hours and minutes, with 9000
// seconds as 150 minutes or "02:30". Below one minute a text id takes its place, and at zero there
// is no text at all.
TEST_F(PreyViewModels, TheTimeLeftReadsAsTextAndProgress)
{
    TPreyRenderInfo info(slot(0), m_pSession->pClock);
    m_pSession->preyStorage->setActive(0, EPreyBonusType::DamageBoost, 20, 5, {QStringLiteral("Loop Rat"), nullptr});
    const struct
    {
        std::int64_t seconds;
        const char* text;
        double progress;
    } cases[] = {{0, "", 0.0},
                 {59, "time_less_than_one_minute", 59 / 7200.0},
                 {60, "00:01", 60 / 7200.0},
                 {7200, "02:00", 1.0},
                 {9000, "02:30", 1.25}};
    // One view model serves all the cases, so each pass also shows that text and progress follow
    // the storage and are not fixed when the object is made.
    for (const auto& c : cases) {
        m_pSession->preyStorage->setTimeLeft(0, c.seconds);
        EXPECT_EQ(info.timeLeft(), QString::fromLatin1(c.text)) << c.seconds;
        EXPECT_DOUBLE_EQ(info.timeLeftProgress(), c.progress) << c.seconds;
    }
}

// The two numbers after the bonus type are its value and its grade. The value appears as "+30%",
// while the grade fills that many of ten stars: grade 0 gives ten outlined stars (U+2606) and
// grade 10 gives ten filled ones (U+2605).
TEST_F(PreyViewModels, TheBonusReadsAsStarsIconsAndTexts)
{
    TPreyRenderInfo info(slot(0), m_pSession->pClock);
    m_pSession->preyStorage->setActive(0, EPreyBonusType::BonusExperience, 30, 0,
                                       {QStringLiteral("Loop Rat"), nullptr});
    EXPECT_EQ(info.bonusGradeText(), QString(10, QChar(0x2606)));
    EXPECT_EQ(info.bonusIcon(), QStringLiteral("/images/prey-bonus-improved-xp.png"));
    EXPECT_EQ(info.bonusValueText(), QStringLiteral("+30%"));
    EXPECT_EQ(info.bonusTypeText(), QStringLiteral("prey_bonus_type_bonus_xp"));

    m_pSession->preyStorage->setActive(0, EPreyBonusType::ImprovedLoot, 30, 10, {QStringLiteral("Loop Rat"), nullptr});
    EXPECT_EQ(info.bonusGradeText(), QString(10, QChar(0x2605)));
    EXPECT_EQ(info.maximumBonusGrade(), 10u);

    // No bonus: the "none" pictures and "+??%"; a type past the table: no pictures.
    m_pSession->preyStorage->setInactive(0);
    EXPECT_EQ(info.bonusValueText(), QStringLiteral("+??%"));
    EXPECT_EQ(info.bonusIconSmall(), QStringLiteral("/images/prey-bonus-none-small.png"));
    EXPECT_EQ(info.preyDescription(), QStringLiteral("prey_bonus_description_name_none"));
    // The bonus is set on the slot's data directly, bypassing the storage, to bring in a type
    // number with no entry of its own. Type 4, which means no bonus, still has pictures; from 5 on
    // both picture paths are empty and only the texts fall back.
    slot(0)->setBonus({static_cast<EPreyBonusType>(5), 1, 1});
    EXPECT_TRUE(info.bonusIcon().isEmpty());
    EXPECT_TRUE(info.bonusIconSmall().isEmpty());
    EXPECT_EQ(info.bonusTypeText(), QStringLiteral("prey_bonus_type_name_none"));
}

// Each bonus type has its pictures, its type text and its description; a
// type past the table has no pictures and the texts of no bonus.
TEST_F(PreyViewModels, EachBonusTypeHasItsPicturesAndTexts)
{
    // A null image word marks the types whose picture paths must be empty. Rows 4 and 5 have equal
    // texts and differ only in that, so a lookup that treated an unknown type simply as no bonus
    // would fail at row 5.
    const struct
    {
        int type;
        const char* imageWord;
        const char* typeText;
        const char* description;
    } rows[] = {
        {0, "damage-boost", "prey_bonus_type_damage_boost", "prey_bonus_description_damage_boost"},
        {1, "damage-reduction", "prey_bonus_type_damage_reduction", "prey_bonus_description_damage_reduction"},
        {2, "improved-xp", "prey_bonus_type_bonus_xp", "prey_bonus_description_bonus_xp"},
        {3, "improved-loot", "prey_bonus_type_improved_loot", "prey_bonus_description_improved_loot"},
        {4, "none", "prey_bonus_type_name_none", "prey_bonus_description_name_none"},
        {5, nullptr, "prey_bonus_type_name_none", "prey_bonus_description_name_none"},
        {255, nullptr, "prey_bonus_type_name_none", "prey_bonus_description_name_none"},
    };
    TPreyRenderInfo info(slot(0), m_pSession->pClock);
    m_pSession->preyStorage->setActive(0, EPreyBonusType::DamageBoost, 20, 5, {QStringLiteral("Loop Rat"), nullptr});
    for (const auto& row : rows) {
        slot(0)->setBonus({static_cast<EPreyBonusType>(row.type), 20, 5});
        // The word is empty for rows without pictures and is not used there, because the
        // expectations below then compare with an empty QString. The large and the small picture
        // share the word and differ only in the "-small" suffix.
        const QString word = QString::fromLatin1(row.imageWord ? row.imageWord : "");
        EXPECT_EQ(info.bonusIcon(), row.imageWord ? QStringLiteral("/images/prey-bonus-%1.png").arg(word) : QString())
            << row.type;
        EXPECT_EQ(info.bonusIconSmall(),
                  row.imageWord ? QStringLiteral("/images/prey-bonus-%1-small.png").arg(word) : QString())
            << row.type;
        EXPECT_EQ(info.bonusTypeText(), QString::fromLatin1(row.typeText)) << row.type;
        EXPECT_EQ(info.preyDescription(), QString::fromLatin1(row.description)) << row.type;
    }
}

// A slot that changes its monster while keeping a bonus is selecting but not inactive, whereas the
// two plain selections count as both. Grid and bestiary exclude each other, and none of the four
// states is active or locked.
TEST_F(PreyViewModels, TheStateFlagsOfEachSelectingState)
{
    TPreyRenderInfo info(slot(1), m_pSession->pClock);
    const std::vector<prey::TPreyMonsterInformation> grid{{QStringLiteral("Loop Rat"), nullptr}};
    const struct
    {
        std::function<void()> report;
        bool inactive, selecting, grid, bestiary;
    } cases[] = {
        {[&] { m_pSession->preyStorage->setGridSelection(1, grid); }, true, true, true, false},
        {[&] { m_pSession->preyStorage->setGridSelectionChangeMonster(1, EPreyBonusType::DamageBoost, 1, 1, grid); },
         false, true, true, false},
        {[&] { m_pSession->preyStorage->setBestiarySelection(1, {1}); }, true, true, false, true},
        {[&] { m_pSession->preyStorage->setBestiarySelectionChangeMonster(1, EPreyBonusType::DamageBoost, 1, 1, {1}); },
         false, true, false, true},
    };
    // The cases run in order on the same slot, so every report after the first also replaces an
    // earlier selecting state, and no flag of the former state may remain.
    for (const auto& c : cases) {
        c.report();
        // A failed expectation names neither the case nor the report, so the trace adds the number
        // of the state that the slot reached.
        SCOPED_TRACE(static_cast<int>(slot(1)->getState()));
        EXPECT_EQ(info.isInactive(), c.inactive);
        EXPECT_EQ(info.isSelecting(), c.selecting);
        EXPECT_EQ(info.isGridSelecting(), c.grid);
        EXPECT_EQ(info.isBestiarySelecting(), c.bestiary);
        EXPECT_FALSE(info.isActive());
        EXPECT_FALSE(info.isLocked());
    }
}

// The server repeats its prey reports: an equal report keeps what the views
// show (the monster's picture, the grid's rows and their pictures) and
// signals nothing; a report with another creature builds the rows anew, with
// a new picture for that creature alone.
TEST_F(PreyViewModels, ARepeatedEqualReportKeepsTheShownRowsAndPictures)
{
    namespace pp = orvan::protobuf::protocol;
    // Two slots are watched side by side: slot 0 gets the active report with its monster, bonus
    // and time, slot 1 the grid with its nine rows.
    TPreyRenderInfo active(slot(0), m_pSession->pClock);
    TPreyRenderInfo grid(slot(1), m_pSession->pClock);
    m_pSession->deliver(prey::test::preyActiveRat);
    m_pSession->deliver(prey::test::preyGridOfNine);
    const QList<QObject*> rows = grid.listRerollData();
    ASSERT_EQ(rows.size(), 9);
    // The copy of the pointer keeps this picture alive until the end of the test. Were the slot to
    // drop it and make another, the new one could not get the same address, so the equality
    // further down really means the same object.
    const auto pRat = slot(0)->getMonsterInformation().pAppearanceInstance;
    ASSERT_TRUE(pRat);
    const auto picturesOfTheGrid = [&] {
        std::vector<const appearances::TAppearanceInstance*> pictures;
        for (const auto& monster : slot(1)->getMonsterList())
            pictures.push_back(monster.pAppearanceInstance.get());
        return pictures;
    };
    const auto pictures = picturesOfTheGrid();
    ASSERT_EQ(pictures.size(), 9u);
    // At least the first picture has to exist. With nothing but null pointers, the later
    // comparison of the lists would hold without showing that any picture was kept.
    EXPECT_NE(pictures[0], nullptr);

    // The spies are attached only after the first delivery, which does change the views. From here
    // on they count nothing but what the repeated reports cause.
    QSignalSpy rowsRebuilt(&grid, &TPreyRenderInfo::listRerollDataChanged);
    QSignalSpy gridState(&grid, &TPreyRenderInfo::stateChanged);
    QSignalSpy monsterShown(&active, &TPreyRenderInfo::monsterChanged);
    QSignalSpy bonusShown(&active, &TPreyRenderInfo::bonusChanged);
    QSignalSpy timeShown(&active, &TPreyRenderInfo::timeLeftChanged);
    QSignalSpy activeState(&active, &TPreyRenderInfo::stateChanged);
    for (int repeat = 0; repeat < 2; ++repeat) {
        m_pSession->deliver(prey::test::preyActiveRat);
        m_pSession->deliver(prey::test::preyGridOfNine);
    }
    EXPECT_EQ(rowsRebuilt.count(), 0);
    EXPECT_EQ(grid.listRerollData(), rows) << "the very same rows";
    EXPECT_EQ(picturesOfTheGrid(), pictures);
    EXPECT_EQ(gridState.count(), 0);
    EXPECT_EQ(monsterShown.count(), 0);
    EXPECT_EQ(bonusShown.count(), 0);
    EXPECT_EQ(timeShown.count(), 0);
    EXPECT_EQ(activeState.count(), 0);
    EXPECT_EQ(slot(0)->getMonsterInformation().pAppearanceInstance, pRat);

    // This is a copy of the grid message, so one name can be altered while the stored bytes and
    // the other eight monsters stay as they were. It goes straight to the handler, since it no
    // longer exists as bytes to deliver.
    auto data =
        prey::test::readServerMessage(prey::test::preyGridOfNine)->GetExtension(pp::gameserver_message_prey_data);
    ASSERT_EQ(data.monsters_size(), 9);
    data.mutable_monsters(4)->set_name("cave bat");
    m_pSession->preyProtocolMessageHandler->handlePreyDataMessage(data);
    // The number of signals for one rebuild is left open; what matters is that the views hear of
    // it at least once. The size is then asserted because the next line reads row 4. That row
    // shows "Cave Bat" for the reported "cave bat", so the name is capitalised on the way.
    EXPECT_GE(rowsRebuilt.count(), 1);
    ASSERT_EQ(grid.listRerollData().size(), 9);
    EXPECT_EQ(grid.listRerollData()[4]->property("monsterName").toString(), QStringLiteral("Cave Bat"));
    const auto rebuilt = picturesOfTheGrid();
    // Both sides are truth values: for each index but 4 the picture must be the same object as
    // before, and for index 4 it must be another one. A rebuild that renewed every picture would
    // fail at index 0.
    for (std::size_t index = 0; index < 9; ++index)
        EXPECT_EQ(rebuilt[index] == pictures[index], index != 4) << index;
}

// A slot that was told no waiting time has its free reroll at once. The bar is full at 72000
// seconds, so 7200 seconds left read as 7200 / 72000 = 0.1. This is another scale than that of the
// prey's own time left.
TEST_F(PreyViewModels, TheFreeRerollCountsDownOnTheClock)
{
    TPreyRenderInfo info(slot(0), m_pSession->pClock);
    EXPECT_TRUE(info.hasFreeListReroll());
    EXPECT_DOUBLE_EQ(info.timeToFreeListRerollProgress(), 0.0);

    m_pSession->preyStorage->setTimeUntilFreeListReroll(0, 7200);
    EXPECT_FALSE(info.hasFreeListReroll());
    EXPECT_EQ(info.timeToFreeListReroll(), QStringLiteral("02:00"));
    EXPECT_DOUBLE_EQ(info.timeToFreeListRerollProgress(), 0.1);
    // Only the clock moves here and the storage is not told anything, so the remaining time must
    // be worked out from the clock when asked. Exactly at the end of the wait the reroll already
    // counts as free, and the remaining seconds are 0.
    m_pSession->pClock->setSeconds(sessionSeconds + 7200);
    EXPECT_TRUE(info.hasFreeListReroll());
    EXPECT_EQ(info.remainingFreeListRerollSeconds(), 0u);
}

// Slot 1 is used because its number differs from 0: a request that lost its slot and carried a
// default would show up in the comparisons.
TEST_F(PreyViewModels, ClicksBecomeRequestsOrActionsForTheirSlot)
{
    m_pSession->deliverWorldEntry();
    TPreyRenderInfo info(slot(1), m_pSession->pClock);
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&info, &TPreyRenderInfo::publishGameAction,
                     [&published](std::shared_ptr<input::IGameAction> p) { published.push_back(p); });
    std::vector<prey::EPreyAutomaticExtendType> extension;
    QObject::connect(&info, &TPreyRenderInfo::requestChangeAutoExtendType,
                     [&extension](prey::TPreyId, prey::EPreyAutomaticExtendType type) { extension.push_back(type); });

    ASSERT_EQ(info.listRerollData().size(), 9);
    // With nine rows, 8 is the last valid index. The indexes 9 and -1 lie just outside on either
    // side and must publish nothing, so exactly one action remains.
    info.confirmGridPreyCreatureClicked(8);
    info.confirmGridPreyCreatureClicked(9);
    info.confirmGridPreyCreatureClicked(-1);
    ASSERT_EQ(published.size(), 1u);
    const auto pSelect = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(published.front());
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getPreySlot(), 1);
    EXPECT_EQ(pSelect->getListIndex(), 8);

    // The enumeration has no value 7, yet the click still makes a request: an unknown kind becomes
    // NotExtending. The known kind after it is translated to its counterpart in the prey data's
    // own enumeration.
    info.autoExtendPreydClicked(static_cast<TPreyRenderInfo::EQMLPreyAutomaticExtendType>(7));
    info.autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY);
    EXPECT_EQ(extension, (std::vector<prey::EPreyAutomaticExtendType>{prey::EPreyAutomaticExtendType::NotExtending,
                                                                      prey::EPreyAutomaticExtendType::LockPrey}));

    // A bestiary choice goes for the slot and race; unlocking opens the
    // store, permanently at offer type 0, with premium at category type 0.
    published.clear();
    info.confirmBestiaryPreyCreatureClicked(0x1234);
    info.unlockPermanentlyClicked();
    info.unlockWithPermiumClicked();
    ASSERT_EQ(published.size(), 3u);
    const auto pRace = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromBestiary>(published[0]);
    ASSERT_TRUE(pRace);
    EXPECT_EQ(pRace->type(), 205);
    EXPECT_EQ(pRace->getPreySlot(), 1);
    EXPECT_EQ(pRace->getRace(), 0x1234);
    store::TStoreOpenParameters permanently;
    permanently.kind = 3;
    permanently.kind3Value = 0;
    store::TStoreOpenParameters withPremium;
    withPremium.kind = 1;
    withPremium.kind1Value = 0;
    // The list of actions was cleared before the three clicks, so the positions follow the click
    // order: 0 is the bestiary choice, 1 the permanent unlock and 2 the unlock with premium.
    for (const auto& [index, expected] : {std::pair{1, permanently}, std::pair{2, withPremium}}) {
        const auto pStore = std::dynamic_pointer_cast<input::TGameActionOpenStore>(published[index]);
        ASSERT_TRUE(pStore) << index;
        EXPECT_EQ(pStore->type(), 219) << index;
        EXPECT_TRUE(pStore->getParameters() == expected) << index;
    }

    // The paid clicks are only requests: the page confirms them first.
    std::vector<std::pair<char, int>> asked;
    // Connects one signal to the common list under a letter. The letter is captured by value since
    // the parameter is gone once this helper returns, while the list is captured by reference and
    // outlives the clicks. One list for all three signals also shows their order.
    const auto record = [&asked, &info](char what, void (TPreyRenderInfo::*signal)(prey::TPreyId)) {
        QObject::connect(&info, signal, [&asked, what](prey::TPreyId slot) { asked.emplace_back(what, int(slot)); });
    };
    record('b', &TPreyRenderInfo::requestBonusReroll);
    record('l', &TPreyRenderInfo::requestListReroll);
    record('c', &TPreyRenderInfo::requestChoosePrey);
    published.clear();
    info.rerollPreyBonusClicked();
    info.listRerollClicked();
    info.choosePreyClicked();
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(asked, (std::vector<std::pair<char, int>>{{'b', 1}, {'l', 1}, {'c', 1}}));
}

// The extension text names the extension that is on, or says it is off.
TEST_F(PreyViewModels, TheAutomaticExtensionTextNamesItsKind)
{
    m_pSession->deliverWorldEntry();
    TPreyRenderInfo info(slot(0), m_pSession->pClock);
    using prey::EPreyAutomaticExtendType;
    // The expected texts are put together with qtTrId as well. Without a loaded translation it
    // returns the id itself, so the comparison holds with and without one.
    const std::tuple<EPreyAutomaticExtendType, TPreyRenderInfo::EQMLPreyAutomaticExtendType, QString> cases[] = {
        {EPreyAutomaticExtendType::AutomaticBonusReroll, TPreyRenderInfo::BONUS_REROLL,
         qtTrId("prey_auto_reroll") + ": " + qtTrId("enabled")},
        {EPreyAutomaticExtendType::LockPrey, TPreyRenderInfo::LOCK_PREY,
         qtTrId("prey_lock_prey") + ": " + qtTrId("enabled")},
        {EPreyAutomaticExtendType::NotExtending, TPreyRenderInfo::NOT_EXTENDING,
         qtTrId("prey_auto_extend") + ": " + qtTrId("disabled")},
    };
    for (const auto& [type, shown, text] : cases) {
        m_pSession->preyStorage->setAutomaticExtendType(0, type);
        EXPECT_EQ(info.automaticPreyExtendType(), shown) << text.toStdString();
        EXPECT_EQ(info.automaticExtendTypeText(), text);
    }
}

// The data pointer is checked on construction, so a view model that exists has a slot to read
// from. The clock given here is valid, which leaves the missing data as the only cause of the
// exception.
TEST_F(PreyViewModels, ARenderInfoWithoutDataRefusesToBeMade)
{
    EXPECT_THROW(TPreyRenderInfo(nullptr, m_pSession->pClock), std::invalid_argument);
}

// The race ids are reported out of order and the names come back sorted alphabetically. Race 6 is
// the Grey Wolf, fourth at first, and moves to the front as soon as it is named as a hunting-task
// race.
TEST_F(PreyViewModels, BestiaryRacesSortHuntedFirstAndFilterInAnyCase)
{
    TPreyRenderInfo info(slot(2), m_pSession->pClock);
    m_pSession->preyStorage->setBestiarySelection(2, {4, 2, 1, 3, 6});
    EXPECT_EQ(namesOf(info.bestiarySelectionModel()),
              (QStringList{"Ash Beetle", "Bog Frog", "Fiendish Boar", "Grey Wolf", "Loop Rat"}));

    m_pSession->preyStorage->setHuntingTaskRaceIDs({6});
    EXPECT_EQ(namesOf(info.bestiarySelectionModel()).first(), QStringLiteral("Grey Wolf"));

    // The spy comes after the earlier changes, so it counts the filter alone. Setting the same
    // filter a second time must not rebuild the list, hence one signal for two calls. "OO" finds
    // only the double o in "Loop Rat"; "Bog Frog" has no two in a row.
    QSignalSpy rebuilt(&info, &TPreyRenderInfo::bestiarySelectionDataChanged);
    info.setMonsterRacesFilter(QStringLiteral("OO"));
    info.setMonsterRacesFilter(QStringLiteral("OO"));
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(namesOf(info.bestiarySelectionModel()), (QStringList{"Loop Rat"}));
    // Past the rows there is no race to pick, not even race 0.
    auto* pRaces = qobject_cast<QAbstractItemModel*>(info.bestiarySelectionModel());
    ASSERT_NE(pRaces, nullptr);
    for (const QByteArray& role : {QByteArray("id"), QByteArray("name"), QByteArray("isHuntingTaskSelected")})
        EXPECT_FALSE(pRaces->data(QModelIndex(), pRaces->roleNames().key(role)).isValid()) << role.constData();
}

// The world entry brings the three task slots in three different states: slot 0 selects from a
// grid, slot 1 runs and slot 2 is exhausted. The controllers are made after it and read what is
// already there.
TEST_F(PreyViewModels, AHuntingTaskReadsItsStateRewardsAndRaces)
{
    m_pSession->deliverWorldEntry();
    TSinglePreyHuntingTaskController selecting(task(0), m_pSession->pClock);
    TSinglePreyHuntingTaskController running(task(1), m_pSession->pClock);
    TSinglePreyHuntingTaskController exhausted(task(2), m_pSession->pClock);

    EXPECT_EQ(selecting.slotState(), TPreyDialogController::SelectionGrid);
    EXPECT_EQ(exhausted.slotState(), TPreyDialogController::Exhausted);
    // The selection's races carry rewards, the slot pays none yet.
    EXPECT_EQ(selecting.rewardTokens(), 0);
    // The running task hunts race 6 (difficulty 0) at two stars, the big
    // amount chosen: that row's big reward.
    EXPECT_EQ(running.slotState(), TPreyDialogController::Running);
    EXPECT_EQ(running.rewardTokens(), 35);
    EXPECT_EQ(running.amountToHunt(), 200);

    // Race 4 of difficulty 1 at three stars pays 20 for the normal amount.
    m_pSession->deliver(prey::test::preyTaskFinished);
    EXPECT_EQ(running.slotState(), TPreyDialogController::Finished);
    EXPECT_EQ(running.rewardTokens(), 20);

    // The active prey's race comes first, then the names in lower case.
    EXPECT_EQ(namesOf(selecting.races()),
              (QStringList{"Loop Rat", "Ash Beetle", "Bog Frog", "Cave Bat", "Fiendish Boar", "Grey Wolf"}));
    // The filter matches inside the name and in either case: "BO" finds the start of "Bog" and of
    // "Boar". The rows that remain keep their sorted order.
    selecting.setRacesFilter(QStringLiteral("BO"));
    EXPECT_EQ(namesOf(selecting.races()), (QStringList{"Bog Frog", "Fiendish Boar"}));
    // A change of the task clears the filter.
    m_pSession->deliver(prey::test::preyTaskSelectionGrid);
    EXPECT_EQ(namesOf(selecting.races()).size(), 6);
    // Past the rows there is no race to hunt, not even race 0 or an amount.
    auto* pRaces = qobject_cast<QAbstractItemModel*>(selecting.races());
    ASSERT_NE(pRaces, nullptr);
    const QHash<int, QByteArray> roles = pRaces->roleNames();
    // The loop below asks for each role the model offers, so the count guards against a table that
    // came back empty and would let the loop pass without a check. A new role has to be counted
    // here too.
    ASSERT_EQ(roles.size(), 10);
    for (auto it = roles.begin(); it != roles.end(); ++it)
        EXPECT_FALSE(pRaces->data(QModelIndex(), it.key()).isValid()) << it.value().constData();
}

// Of the 72000 seconds of a full wait 600 are left, so the progress is 600 / 72000. Once the clock
// has moved on by exactly 600 seconds, the reroll is available and the progress is back at 0.
TEST_F(PreyViewModels, AHuntingTaskCountsDownToItsFreeRerollAndRequestsForItsSlot)
{
    m_pSession->deliverWorldEntry();
    TSinglePreyHuntingTaskController running(task(1), m_pSession->pClock);
    EXPECT_FALSE(running.freeListRerollAvailable());
    EXPECT_DOUBLE_EQ(running.timeToFreeListRerollProgress(), 600 / 72000.0);
    m_pSession->pClock->setSeconds(sessionSeconds + 600);
    EXPECT_TRUE(running.freeListRerollAvailable());
    EXPECT_DOUBLE_EQ(running.timeToFreeListRerollProgress(), 0.0);

    std::vector<std::tuple<int, int, bool>> starts;
    QObject::connect(&running, &TSinglePreyHuntingTaskController::requestStartHunt,
                     [&starts](prey::TPreyHuntingTaskID slot, prey::TMonsterRaceID race, bool big) {
                         starts.emplace_back(slot, race, big);
                     });
    // The race id is wider than the request carries: of 0x10006 only the low 16 bits arrive, which
    // is race 6. The slot is the controller's own and is not passed by the caller.
    running.startPreyHuntTask(0x10006, true);
    EXPECT_EQ(starts, (std::vector<std::tuple<int, int, bool>>{{1, 6, true}}));

    // Cancelling, rerolling and claiming the reward each ask once, for this slot.
    std::vector<std::pair<char, int>> asked;
    // Same pattern as for the prey slot: each signal gets a letter, and the shared list proves at
    // once the order, the slot and that no click asked twice.
    const auto record = [&asked, &running](char what,
                                           void (TSinglePreyHuntingTaskController::*signal)(prey::TPreyHuntingTaskID)) {
        QObject::connect(&running, signal,
                         [&asked, what](prey::TPreyHuntingTaskID slot) { asked.emplace_back(what, int(slot)); });
    };
    record('x', &TSinglePreyHuntingTaskController::requestCancelHunt);
    record('r', &TSinglePreyHuntingTaskController::requestRerollReward);
    record('c', &TSinglePreyHuntingTaskController::requestClaimReward);
    running.cancelHuntingTask();
    running.rerollReward();
    running.claimReward();
    EXPECT_EQ(asked, (std::vector<std::pair<char, int>>{{'x', 1}, {'r', 1}, {'c', 1}}));
}

} // namespace
} // namespace orvan::gamewindow
