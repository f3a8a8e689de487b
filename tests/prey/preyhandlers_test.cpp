// The prey protocol handler fed the stand-in's bytes as the server
// translator reads them, its requests, and the game-action handler that turns
// the prey actions into those requests.
#include "appearances/appearancesmanager.h"
#include "creatures/appearanceinstancefactory.h"
#include "input/dialoggameactions.h"
#include "input/gameaction.h"
#include "prey/preyhandlers.h"
#include "prey/preystorage.h"
#include "preymessages.h"
#include "staticdata/staticdata.h"
#include "support/settableclockservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvan::prey {
namespace {

namespace pp = orvan::protobuf::protocol;
using namespace orvan::prey::test;

// The start time in seconds that every test's clock begins at. It has to stay constexpr and fit in
// 32 bits: the case tables brace-initialise unsigned 32-bit fields from sums such as now + 1200,
// and a 64-bit value is allowed there only as a constant expression that fits.
constexpr qint64 now = 1'800'000'000;

// Each test gets its own storages, handler and clock. Server messages go in through deliver(), the
// results are read from the storages through slot() and task(), and the requests the handler emits
// are collected in two vectors.
class PreyHandlers : public ::testing::Test
{
protected:
    // Installs the monster names before any message is delivered, as the hunting tasks look up
    // names by race. The names are given in lower case, while the tests expect them capitalised:
    // "fiendish boar" is read back as "Fiendish Boar".
    PreyHandlers()
    {
        staticdata::TStaticData data;
        for (const auto& [race, name] :
             {std::pair<std::uint16_t, const char*>{1, "loop rat"}, {4, "fiendish boar"}, {6, "grey wolf"}}) {
            staticdata::TMonsterInfo info;
            info.raceId = race;
            info.name = QString::fromLatin1(name);
            data.monsters.push_back(info);
        }
        staticdata::installStaticData(std::move(data));
        // A lambda connected without a context object runs directly inside the emit. The request
        // is therefore in the vector as soon as the request method returns, and no event loop is
        // needed.
        QObject::connect(m_pHandler.get(), &TPreyProtocolMessageHandler::sendPreyAction,
                         [this](const pp::GameclientMessagePreyAction& r) { m_PreyRequests.push_back(r); });
        QObject::connect(m_pHandler.get(), &TPreyProtocolMessageHandler::sendPreyHuntingTaskAction,
                         [this](const pp::GameclientMessagePreyHuntingTaskAction& r) { m_TaskRequests.push_back(r); });
    }

    // Reads the stand-in's bytes and hands the message to the slot of its
    // kind, as the queue's routes do.
    void deliver(const std::string& hex)
    {
        // A failed ASSERT or FAIL here leaves only this function, so the calling test records the
        // failure and still runs on.
        const auto pMessage = readServerMessage(hex);
        ASSERT_TRUE(pMessage);
        // The branches exclude each other: a message goes to the slot of the first extension
        // found, and one of any other kind fails the test instead of being skipped.
        if (pMessage->HasExtension(pp::gameserver_message_prey_data))
            m_pHandler->handlePreyDataMessage(pMessage->GetExtension(pp::gameserver_message_prey_data));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_time_left))
            m_pHandler->handlePreyTimeLeftMessage(pMessage->GetExtension(pp::gameserver_message_prey_time_left));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_prices))
            m_pHandler->handlePreyPricesMessage(pMessage->GetExtension(pp::gameserver_message_prey_prices));
        else if (pMessage->HasExtension(pp::gameserver_message_resource_balance))
            m_pHandler->handleResourceBalanceMessage(pMessage->GetExtension(pp::gameserver_message_resource_balance));
        else if (pMessage->HasExtension(pp::gameserver_message_show_message_dialog))
            m_pHandler->handleShowMessageDialogMessage(
                pMessage->GetExtension(pp::gameserver_message_show_message_dialog));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_hunting_task_data))
            m_pHandler->handlePreyHuntingTaskDataMessage(
                pMessage->GetExtension(pp::gameserver_message_prey_hunting_task_data));
        else if (pMessage->HasExtension(pp::gameserver_message_prey_hunting_task_base_data))
            m_pHandler->handlePreyHuntingTaskBaseDataMessage(
                pMessage->GetExtension(pp::gameserver_message_prey_hunting_task_base_data));
        else
            FAIL() << "not a prey message: " << pMessage->type();
    }

    // What the stand-in sends at the world entry.
    void deliverWorldEntry()
    {
        // The order matters. An active prey message brings its own time left, so the separate time
        // message has to follow it to have the last word, and the task base data comes before the
        // tasks whose rewards are built from it.
        for (const auto* hex : {&preyActiveRat, &preyGridOfNine, &preyLockedByStore, &preyPrices, &preyTimeLeftHour,
                                &preyTaskBaseData, &preyTaskSelectionGrid, &preyTaskRunning, &preyTaskExhausted})
            deliver(*hex);
    }

    // Gives the storage's own object, not a copy, so a signal spy set on it sees what later
    // messages change.
    TPreyData& slot(TPreyId id) { return *m_pPreyStorage->getPreyDataList().at(id); }
    TPreyHuntingTaskData& task(TPreyHuntingTaskID id) { return *m_pTaskStorage->getPreyHuntingTaskDataList().at(id); }

    // Both storages share this clock, so one setSeconds() moves time for preys and tasks alike.
    // Members are built in declaration order, so the clock has to stay above the storages and the
    // storages above the handler.
    std::shared_ptr<testsupport::TSettableClockService> m_pClock = testsupport::TSettableClockService::atSeconds(now);
    std::shared_ptr<TPreyStorage> m_pPreyStorage = std::make_shared<TPreyStorage>(m_pClock);
    std::shared_ptr<TPreyHuntingTaskStorage> m_pTaskStorage = std::make_shared<TPreyHuntingTaskStorage>(m_pClock);
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>());
    std::shared_ptr<TPreyProtocolMessageHandler> m_pHandler =
        std::make_shared<TPreyProtocolMessageHandler>(m_pPreyStorage, m_pTaskStorage, m_pFactory);
    // Requests in the order they were emitted. Both vectors exist before the constructor body
    // connects the lambdas that fill them.
    std::vector<pp::GameclientMessagePreyAction> m_PreyRequests;
    std::vector<pp::GameclientMessagePreyHuntingTaskAction> m_TaskRequests;
};

// One prey message and all that its slot should hold afterwards. Fields that the state does not
// use are expected at their empty values, so a value stored by mistake shows up as well.
struct TPreyDataCase
{
    const char* name;
    const std::string* hex;
    TPreyId slot;
    EPreyState state;
    EPreyBonusType bonus;
    std::uint16_t bonusValue;
    std::uint8_t bonusGrade;
    // The bestiary states fill this list of race ids, while the grid states fill the monster list,
    // of which only the size is compared.
    std::vector<TMonsterRaceID> races;
    std::size_t monsters;
    // A point in time on the clock, not a remaining span: the active case expects now + 1200.
    // Without a waiting time it is plain 0, not now.
    std::uint32_t freeReroll;
    EPreyAutomaticExtendType extend;
};

// Runs each row against an untouched slot, so the expected values can come only from that row's
// message.
TEST_F(PreyHandlers, EachPreyDataStateReachesTheStorage)
{
    const std::vector<TPreyDataCase> cases = {
        {"locked",
         &preyLockedByStore,
         2,
         EPreyState::Locked,
         EPreyBonusType::None,
         0,
         0,
         {},
         0,
         0,
         EPreyAutomaticExtendType::NotExtending},
        {"inactive",
         &preyInactiveExtending,
         0,
         EPreyState::Inactive,
         EPreyBonusType::None,
         0,
         0,
         {},
         0,
         0,
         EPreyAutomaticExtendType::LockPrey},
        {"active",
         &preyActiveRat,
         0,
         EPreyState::Active,
         EPreyBonusType::DamageBoost,
         20,
         5,
         {},
         0,
         now + 1200,
         EPreyAutomaticExtendType::NotExtending},
        {"grid",
         &preyGridOfNine,
         1,
         EPreyState::GridSelection,
         EPreyBonusType::None,
         0,
         0,
         {},
         9,
         0,
         EPreyAutomaticExtendType::NotExtending},
        {"grid, change monster",
         &preyGridChangeMonster,
         1,
         EPreyState::GridSelectionChangeMonster,
         EPreyBonusType::DamageReduction,
         9,
         1,
         {},
         2,
         0,
         EPreyAutomaticExtendType::NotExtending},
        {"bestiary",
         &preyBestiaryChoice,
         1,
         EPreyState::BestiarySelection,
         EPreyBonusType::None,
         0,
         0,
         {1, 2, 65535},
         0,
         0,
         EPreyAutomaticExtendType::NotExtending},
        {"bestiary, change monster",
         &preyBestiaryChangeMonster,
         1,
         EPreyState::BestiarySelectionChangeMonster,
         EPreyBonusType::ImprovedLoot,
         12,
         2,
         {4, 6},
         0,
         now + 30,
         EPreyAutomaticExtendType::NotExtending},
        // An empty grid leaves the slot inactive but still stores the free
        // reroll and the extension.
        {"empty grid",
         &preyGridEmpty,
         1,
         EPreyState::Inactive,
         EPreyBonusType::None,
         0,
         0,
         {},
         0,
         now + 120,
         EPreyAutomaticExtendType::AutomaticBonusReroll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows use slot 1, so each gets a new storage and handler; otherwise values left
        // by an earlier row could pass for the current one's. The task storage is shared, since
        // its contents are not checked here.
        auto pPrey = std::make_shared<TPreyStorage>(m_pClock);
        TPreyProtocolMessageHandler handler(pPrey, m_pTaskStorage, m_pFactory);
        const auto pMessage = readServerMessage(*c.hex);
        handler.handlePreyDataMessage(pMessage->GetExtension(pp::gameserver_message_prey_data));
        const TPreyData& data = *pPrey->getPreyDataList().at(c.slot);
        EXPECT_EQ(data.getState(), c.state);
        EXPECT_EQ(data.getBonusType(), c.bonus);
        EXPECT_EQ(data.getBonusValue(), c.bonusValue);
        EXPECT_EQ(data.getBonusGrade(), c.bonusGrade);
        EXPECT_EQ(data.getRaceList(), c.races);
        EXPECT_EQ(data.getMonsterList().size(), c.monsters);
        EXPECT_EQ(data.getFreeListRerollTime(), c.freeReroll);
        EXPECT_EQ(data.getAutomaticExtendType(), c.extend);
        // The call marks the slot itself and returns 0 here because the handler had already done
        // so. A slot that was not yet marked returns 1, as the test of the refused message shows.
        // The empty grid counts as received too.
        EXPECT_EQ(pPrey->markSlotDataReceived(c.slot), 0u);
    }
}

// Delivers the whole entry sequence once and then checks the values that depend on several
// messages together: names, prices, rewards and the races exchanged between preys and tasks.
TEST_F(PreyHandlers, TheWorldEntryFillsBothStorages)
{
    deliverWorldEntry();
    EXPECT_TRUE(m_pPreyStorage->isPreyDataComplete());
    EXPECT_EQ(slot(0).getMonsterInformation().name, QStringLiteral("Loop Rat"));
    EXPECT_TRUE(slot(0).getMonsterInformation().pAppearanceInstance);
    // The hour from the time message, which replaced the time left that came with the active prey.
    EXPECT_EQ(slot(0).getTimeLeft(), 3600);
    // Index 8 is the last of the nine creatures, counted from zero, so this also shows that the
    // list was read to its end.
    EXPECT_EQ(slot(1).getMonsterList().at(8).name, QStringLiteral("Grid Creature 8"));
    EXPECT_EQ(slot(2).getUnlockOption(), EPreyUnlockOption::Store);
    EXPECT_EQ(m_pPreyStorage->getListRerollPrice(), 1500u);
    EXPECT_EQ(m_pPreyStorage->getBonusRerollPrice(), 1u);
    EXPECT_EQ(m_pPreyStorage->getChoosePreyPrice(), 5u);
    // Hunting-task list reroll, race selection (field 6), cancel (field 5),
    // reward reroll.
    EXPECT_EQ(m_pTaskStorage->getListRerollPrice(), 2000u);
    EXPECT_EQ(m_pTaskStorage->getRaceSelectionPrice(), 1u);
    EXPECT_EQ(m_pTaskStorage->getCancelPrice(), 100000u);
    EXPECT_EQ(m_pTaskStorage->getRewardRerollPrice(), 5u);

    EXPECT_EQ(task(0).getState(), EPreyHuntingTaskState::SelectionGrid);
    // An ASSERT, because the reads by index below make no sense on a shorter list.
    ASSERT_EQ(task(0).getRaces().size(), 6u);
    // The entry's race id comes from the message, its name from the installed static data and its
    // rewards from the task base data.
    const auto& boar = task(0).getRaces().at(3);
    EXPECT_EQ(boar.raceId, 4);
    EXPECT_EQ(boar.name, QStringLiteral("Fiendish Boar"));
    EXPECT_FALSE(boar.bigAmountUnlocked);
    // Race 4 is of difficulty 1: every star rating has its row.
    EXPECT_EQ(boar.rewards.at(3), (TPreyHuntingTaskReward{1, 3, 100, 20, 200, 50}));
    // The row holds difficulty, stars, normal amount and its tokens, big amount and its tokens.
    // Rewards are looked up by star rating, not by position: three stars pay 20 tokens for 100
    // creatures or 50 for 200, one star pays 10 or 30.
    EXPECT_EQ(boar.rewards.at(1), (TPreyHuntingTaskReward{1, 1, 100, 10, 200, 30}));
    EXPECT_EQ(boar.rewards.size(), 5u);

    EXPECT_EQ(task(1).getState(), EPreyHuntingTaskState::Running);
    EXPECT_EQ(task(1).getRaces().front().raceId, 6);
    // The big amount fits the 200 below, of which 40 are already hunted.
    EXPECT_TRUE(task(1).isBigAmountSelected());
    EXPECT_EQ(task(1).getAmountToHunt(), 200);
    EXPECT_EQ(task(1).getAmountHunted(), 40);
    EXPECT_EQ(task(1).getRewardRating(), 2);
    // Stored as a point in time: 600 seconds on from the clock's start.
    EXPECT_EQ(task(1).getFreeListRerollTime(), now + 600);
    EXPECT_EQ(task(2).getState(), EPreyHuntingTaskState::Exhausted);

    // The running task's race reached the prey slots, the active prey's race
    // the tasks.
    EXPECT_EQ(slot(0).getHuntingTaskRaces(), (TRaceIDSet{6}));
    // The flag is set per race: the first entry is the active prey's race and is marked, its
    // neighbour is not.
    EXPECT_TRUE(task(0).getRaces().at(0).isPreySelected);
    EXPECT_FALSE(task(0).getRaces().at(1).isPreySelected);
}

// All rows run against the same storage, unlike the prey table above. The second message for a
// slot must therefore replace what the first one left: slot 0 goes from six races to two, and slot
// 1 from 35 tokens to 20.
TEST_F(PreyHandlers, EachHuntingTaskStateReachesTheStorage)
{
    // Has to come first, as the reward tokens of the running and finished tasks are taken from
    // this table.
    deliver(preyTaskBaseData);
    const struct
    {
        const std::string* hex;
        TPreyHuntingTaskID slot;
        EPreyHuntingTaskState state;
        std::size_t races;
        // The tokens for the chosen race, rating and amount. It stays 0 in the states where no
        // race has been chosen.
        std::uint16_t tokens;
    } cases[] = {
        {&preyTaskLocked, 2, EPreyHuntingTaskState::Locked, 0, 0},
        {&preyTaskExhausted, 2, EPreyHuntingTaskState::Exhausted, 0, 0},
        {&preyTaskSelectionGrid, 0, EPreyHuntingTaskState::SelectionGrid, 6, 0},
        {&preyTaskSelectionAll, 0, EPreyHuntingTaskState::SelectionAll, 2, 0},
        // Race 6 of difficulty 0 at two stars, the big amount chosen.
        {&preyTaskRunning, 1, EPreyHuntingTaskState::Running, 1, 35},
        // Race 4 of difficulty 1 at three stars pays 20 for the normal amount.
        {&preyTaskFinished, 1, EPreyHuntingTaskState::Finished, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(*c.hex);
        deliver(*c.hex);
        EXPECT_EQ(task(c.slot).getState(), c.state);
        EXPECT_EQ(task(c.slot).getRaces().size(), c.races);
        EXPECT_EQ(task(c.slot).getRewardTokens(), c.tokens);
    }
    // Read after the loop, when the last message for slot 2 was the exhausted one.
    EXPECT_EQ(task(2).getUnlockOption(), EPreyUnlockOption::None);
    // A race for which no name is found keeps its place in the list with an empty name.
    EXPECT_EQ(task(0).getRaces().at(1).name, QString());
}

// Builds the message by hand to leave the race list empty, and puts in counts too large for their
// fields.
TEST_F(PreyHandlers, ARunningTaskWithoutRacesHuntsRaceZero)
{
    pp::GameserverMessagePreyHuntingTaskData message;
    message.set_slot_id(0);
    message.set_state(pp::PREY_HUNTING_TASK_STATE_RUNNING);
    // Cutting off the upper bits would turn 70000 into 4464 and the rating 300 into 44. The
    // expected 65535 and 255 tell limiting from wrapping.
    message.set_amount_to_hunt(70000);
    message.set_reward_rating(300);
    m_pHandler->handlePreyHuntingTaskDataMessage(message);
    EXPECT_EQ(task(0).getState(), EPreyHuntingTaskState::Running);
    ASSERT_EQ(task(0).getRaces().size(), 1u);
    // The slot gets one entry with race 0 instead of an empty list, so code that reads the first
    // race of a running task still finds one.
    EXPECT_EQ(task(0).getRaces().front().raceId, 0);
    // No task base data was delivered in this test, so there are no reward rows to attach.
    EXPECT_TRUE(task(0).getRaces().front().rewards.empty());
    // Counts kept in narrower fields stop at their largest value.
    EXPECT_EQ(task(0).getAmountToHunt(), 65535);
    EXPECT_EQ(task(0).getRewardRating(), 255);
}

// Sends values outside the known tables to slots that are already filled. A refused message has to
// leave the earlier contents in place and must not stop the messages after it.
TEST_F(PreyHandlers, TheEdgeScenarioDropsWhatIsOutsideItsTablesAndGoesOn)
{
    deliverWorldEntry();
    // The spies are created after the world entry, so they count only what the messages below
    // cause.
    QSignalSpy state0(&slot(0), &TPreyData::stateChanged);
    QSignalSpy bonus0(&slot(0), &TPreyData::bonusChanged);

    // Active with bonus type 7: dropped before the slot changes.
    deliver(preyEdgeActiveWithoutMonster);
    EXPECT_EQ(slot(0).getMonsterInformation().name, QStringLiteral("Loop Rat"));
    // State 9 with extension 3: dropped.
    deliver(preyEdgeStateNine);
    EXPECT_EQ(slot(1).getState(), EPreyState::GridSelection);
    // Locked with option 2: dropped, the slot stays locked by the store.
    deliver(preyEdgeLockedOptionTwo);
    EXPECT_EQ(slot(2).getUnlockOption(), EPreyUnlockOption::Store);
    // Bestiary choice with bonus type 4: dropped.
    deliver(preyEdgeBonusFour);
    EXPECT_EQ(slot(0).getState(), EPreyState::Active);
    // Two messages for slot 0 were refused by now. No signal may come from either, which shows
    // that the checks run before the first field is written.
    EXPECT_EQ(state0.count(), 0);
    EXPECT_EQ(bonus0.count(), 0);

    // Task state 7 changes no slot but still exchanges the races and stores
    // the free reroll.
    QSignalSpy task0(&task(0), &TPreyHuntingTaskData::preyHuntingTaskChanged);
    m_pClock->setSeconds(now + 100);
    deliver(preyEdgeTaskStateSeven);
    EXPECT_EQ(task(0).getState(), EPreyHuntingTaskState::SelectionGrid);
    // One message gives one change signal, even though the slot's state stays as it was.
    EXPECT_EQ(task0.count(), 1);
    // No waiting time is stored as plain 0, not as the moved clock's now + 100.
    EXPECT_EQ(task(0).getFreeListRerollTime(), 0u);
    // A locked task with option 5: dropped.
    deliver(preyEdgeTaskLockedOptionFive);
    EXPECT_EQ(task(1).getState(), EPreyHuntingTaskState::Running);

    // The next message is applied.
    deliver(preyGridEmpty);
    // The slot was still choosing from the grid, so this change proves that the handler goes on
    // working after the refusals.
    EXPECT_EQ(slot(1).getState(), EPreyState::Inactive);
}

// A missing monster is accepted, unlike an unknown bonus type: the slot becomes active with an
// empty name and no appearance, so readers of an active slot must cope with both.
TEST_F(PreyHandlers, AnActiveSlotWithoutAMonsterStoresEmptyInformation)
{
    pp::GameserverMessagePreyData message;
    message.set_slot_id(1);
    message.set_state(pp::PREY_STATE_ACTIVE);
    message.set_bonus_type(pp::PREY_BONUS_XP_BONUS);
    // Value and grade are limited like the task counts: 70000 becomes 65535 and 300 becomes 255.
    message.set_bonus_value(70000);
    message.set_bonus_grade(300);
    message.set_time_left(100);
    message.set_automatic_extend_type(pp::PREY_AUTO_BONUS_REROLL);
    m_pHandler->handlePreyDataMessage(message);
    EXPECT_EQ(slot(1).getState(), EPreyState::Active);
    EXPECT_TRUE(slot(1).getMonsterInformation().name.isEmpty());
    EXPECT_FALSE(slot(1).getMonsterInformation().pAppearanceInstance);
    EXPECT_EQ(slot(1).getBonusValue(), 65535);
    EXPECT_EQ(slot(1).getBonusGrade(), 255);
    // Exactly 100, because the clock has not moved since the message was handled.
    EXPECT_EQ(slot(1).getTimeLeft(), 100);
}

// Slot and extension are valid here, so the missing state alone causes the refusal.
TEST_F(PreyHandlers, AnUnsetStateOrExtensionIsRefusedBeforeTheSlotChanges)
{
    pp::GameserverMessagePreyData message;
    message.set_slot_id(0);
    message.set_automatic_extend_type(pp::PREY_NOT_EXTENDING);
    m_pHandler->handlePreyDataMessage(message);
    EXPECT_FALSE(m_pPreyStorage->isPreyDataComplete());
    // This is the telling check: the storage could be incomplete just because other slots are
    // missing, but 1 means that slot 0 itself was never marked.
    EXPECT_EQ(m_pPreyStorage->markSlotDataReceived(0), 1u);
}

// Each resource kind goes to its own storage, wildcards to the preys and tokens to the tasks, and
// dialogs are passed on only if they are of a prey kind.
TEST_F(PreyHandlers, ResourcesAndDialogsOfTheirOwnKindsOnly)
{
    QSignalSpy dialogs(m_pHandler.get(), &TPreyProtocolMessageHandler::requestShowMessageDialog);
    deliver(preyWildcards);
    deliver(preyTokens);
    EXPECT_EQ(m_pPreyStorage->getPreyWildcardAmount(), 7u);
    EXPECT_EQ(m_pTaskStorage->getPreyHuntingTaskTokenAmount(), 1234u);
    deliver(preyWildcardsHuge);
    // An amount beyond 32 bits stops at the largest value instead of wrapping round to a small
    // one.
    EXPECT_EQ(m_pPreyStorage->getPreyWildcardAmount(), std::numeric_limits<std::uint32_t>::max());

    deliver(preyMessageDialog);
    deliver(preyErrorDialog);
    deliver(otherMessageDialog);
    // Three dialogs went in and two came out, in the order of delivery. The ASSERT guards the
    // reads by index below.
    ASSERT_EQ(dialogs.count(), 2);
    EXPECT_EQ(dialogs.at(0).at(0).toString(), QStringLiteral("Your prey was chosen."));
    EXPECT_EQ(dialogs.at(1).at(0).toString(), QStringLiteral("Not enough wildcards."));
}

// The active message comes first, because it would otherwise overwrite the hour with its own time
// left.
TEST_F(PreyHandlers, TimeLeftReachesItsSlot)
{
    deliver(preyActiveRat);
    deliver(preyTimeLeftHour);
    EXPECT_EQ(slot(0).getTimeLeft(), 3600);
}

// One request's fields as the wire carries them: unset fields are -1.
struct TRequestFields
{
    // The value -1 marks an unset field because 0 is a real slot, action and extension. A short
    // list such as {2, 2, 8} sets slot, action and index and leaves the others at -1.
    int slot = -1, action = -1, index = -1, race = -1, extend = -1, big = -1;
    bool operator==(const TRequestFields& o) const
    {
        return slot == o.slot && action == o.action && index == o.index && race == o.race && extend == o.extend &&
               big == o.big;
    }
};

// Lets a failed EXPECT_EQ print the fields by name. It has to be in the same namespace as the
// struct for the test library to find it.
std::ostream& operator<<(std::ostream& out, const TRequestFields& f)
{
    return out << "{slot " << f.slot << ", action " << f.action << ", index " << f.index << ", race " << f.race
               << ", extend " << f.extend << ", big " << f.big << "}";
}

// Asks has_ before each read, since protobuf returns a default for an unset field and slot 0 would
// look the same as no slot. The big amount does not exist in this request and stays -1.
TRequestFields fieldsOf(const pp::GameclientMessagePreyAction& r)
{
    TRequestFields f;
    f.slot = r.has_slot() ? int(r.slot()) : -1;
    f.action = r.has_action() ? int(r.action()) : -1;
    f.index = r.has_list_index() ? int(r.list_index()) : -1;
    f.race = r.has_race_id() ? int(r.race_id()) : -1;
    f.extend = r.has_auto_extend() ? int(r.auto_extend()) : -1;
    return f;
}

// Index and extension stay -1, as this request has neither. The big amount is a flag and becomes 0
// or 1.
TRequestFields fieldsOf(const pp::GameclientMessagePreyHuntingTaskAction& r)
{
    TRequestFields f;
    f.slot = r.has_slot() ? int(r.slot()) : -1;
    f.action = r.has_action() ? int(r.action()) : -1;
    f.race = r.has_race_id() ? int(r.race_id()) : -1;
    f.big = r.has_big_amount() ? int(r.big_amount()) : -1;
    return f;
}

// Compares whole field sets, so a request fails both when it lacks a field and when it carries one
// too many.
TEST_F(PreyHandlers, EveryRequestCarriesExactlyItsFields)
{
    m_pHandler->requestListReroll(0);
    m_pHandler->requestBonusReroll(1);
    m_pHandler->requestSelectMonsterFromList(2, 8);
    m_pHandler->requestFreezeAndShowBestiaryMonsters(0);
    m_pHandler->requestSelectBestiaryMonster(1, 65535);
    m_pHandler->requestChangeAutoPreyExtendType(2, EPreyAutomaticExtendType::NotExtending);
    // Option 3 is outside the table and throws before anything is emitted: seven calls are made,
    // but only six requests are expected below.
    EXPECT_THROW(m_pHandler->requestChangeAutoPreyExtendType(2, static_cast<EPreyAutomaticExtendType>(3)),
                 std::invalid_argument);
    // The last row ends in 0, not -1: switching the extension off is sent as a set field with
    // value 0.
    const std::vector<TRequestFields> prey = {
        {0, 0}, {1, 1}, {2, 2, 8}, {0, 3}, {1, 4, -1, 65535}, {2, 5, -1, -1, 0},
    };
    ASSERT_EQ(m_PreyRequests.size(), prey.size());
    for (std::size_t i = 0; i < prey.size(); ++i)
        EXPECT_EQ(fieldsOf(m_PreyRequests[i]), prey[i]) << i;

    m_pHandler->requestHuntingTaskListReroll(0);
    m_pHandler->requestHuntingTaskRewardReroll(1);
    m_pHandler->requestHuntingTaskRaceSelection(2);
    m_pHandler->requestHuntingTaskStart(0, 0x1234, true);
    m_pHandler->requestHuntingTaskCancel(1);
    m_pHandler->requestHuntingTaskClaimReward(2);
    // Only the start request carries a race and an amount flag: {0, 3, -1, 0x1234, -1, 1} is slot
    // 0, action 3, race 0x1234 and the big amount.
    const std::vector<TRequestFields> tasks = {
        {0, 0}, {1, 1}, {2, 2}, {0, 3, -1, 0x1234, -1, 1}, {1, 4}, {2, 5},
    };
    ASSERT_EQ(m_TaskRequests.size(), tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i)
        EXPECT_EQ(fieldsOf(m_TaskRequests[i]), tasks[i]) << i;
}

TEST_F(PreyHandlers, TheGameActionHandlerTurnsEachPreyActionIntoOneRequest)
{
    // Works on the fixture's handler, so its requests land in the same vectors as those of direct
    // calls.
    TPreyGameActionHandler actions(m_pHandler);
    using input::EGameActionType;
    const std::vector<std::pair<std::shared_ptr<input::IGameAction>, TRequestFields>> cases = {
        {std::make_shared<input::TGameActionPreySystem>(EGameActionType::RequestPreyListReroll, 1), {1, 0}},
        {std::make_shared<input::TGameActionSelectPreyMonsterFromList>(2, 4), {2, 2, 4}},
        {std::make_shared<input::TGameActionPreySystem>(EGameActionType::RequestPreyBonusReroll, 0), {0, 1}},
        {std::make_shared<input::TGameActionChangeAutoPreyExtendType>(1, 0), {1, 5, -1, -1, 0}},
        {std::make_shared<input::TGameActionChangeAutoPreyExtendType>(1, 2), {1, 5, -1, -1, 2}},
        {std::make_shared<input::TGameActionPreySystem>(EGameActionType::RequestFreezeAndShowBestiaryMonsters, 2),
         {2, 3}},
        // A race above 255 arrives whole.
        {std::make_shared<input::TGameActionSelectPreyMonsterFromBestiary>(0, 0x1234), {0, 4, -1, 0x1234}},
    };
    for (const auto& [pAction, fields] : cases) {
        // Emptied for each action, so the size check means exactly one request and front() belongs
        // to the current action.
        m_PreyRequests.clear();
        actions.handleGameAction(pAction);
        ASSERT_EQ(m_PreyRequests.size(), 1u) << pAction->type();
        EXPECT_EQ(fieldsOf(m_PreyRequests.front()), fields) << pAction->type();
    }

    // From here on nothing may be sent: a null action, actions that are not prey requests and
    // malformed ones are all ignored without an exception.
    m_PreyRequests.clear();
    actions.handleGameAction(nullptr);
    actions.handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(0));
    actions.handleGameAction(std::make_shared<input::TGameActionPreySystem>(EGameActionType::SwitchClientOptions, 0));
    // A prey number on an object of another class, and an option outside the table.
    actions.handleGameAction(
        std::make_shared<input::TGameActionPreySystem>(EGameActionType::SelectPreyMonsterFromList, 0));
    // The handler's request method throws on option 3, but here no exception may come out.
    actions.handleGameAction(std::make_shared<input::TGameActionChangeAutoPreyExtendType>(1, 3));
    EXPECT_TRUE(m_PreyRequests.empty());
    // This vector was never emptied, so the check also covers the loop above: no prey action
    // caused a hunting-task request.
    EXPECT_TRUE(m_TaskRequests.empty());
}

} // namespace
} // namespace orvan::prey
