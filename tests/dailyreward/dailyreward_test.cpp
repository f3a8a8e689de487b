// The reward wall's storage and its two handlers, fed messages that carry the
// stand-in's reward data: a first day whose free reward is a pick of three
// out of light runes, vials and gold coins and whose premium reward is five
// light runes, two prey wildcards and an XP boost; the resting bonuses of
// streaks 1 to 3; the next reward at position 1.
#include "appearances/appearancesmanager.h"
#include "container/stashstorages.h"
#include "creatures/appearanceinstancefactory.h"
#include "dailyreward/dailyrewardgameactions.h"
#include "dailyreward/dailyrewardprotocolmessagehandler.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/playerdata.h"
#include "input/dialoggameactions.h"
#include "support/appearancetypebuilder.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orvan::dailyreward {
namespace {

namespace pp = orvan::protobuf::protocol;

// These ids tie the messages to the fixture. The constructor registers an appearance type under
// each of them, and the flags of that type decide whether an object is listed and how its key is
// built, so a new object in a test message needs a registered type as well.
constexpr std::uint16_t lightRune = 189;
constexpr std::uint16_t vial = 140;
constexpr std::uint16_t goldCoin = 130;
constexpr std::uint16_t puddle = 2016;
constexpr std::uint16_t flask = 2006;

// Appends to the reward in call order, and the tests index into the stored items, so reordering
// the calls shifts the expected indexes. Pick rewards pass a count of 0, because the player
// chooses the amounts later; fixed rewards carry the count.
void addObject(pp::DailyReward& reward, std::uint32_t type, const char* name, std::uint32_t weight, std::uint32_t count)
{
    auto* pObject = reward.add_objects();
    pObject->mutable_object()->set_type_id(type);
    pObject->set_name(name);
    pObject->set_weight(weight);
    pObject->set_count(count);
}

// Only the number of allowed picks varies. The three objects come in a set order that the slot
// test reads by index: 0 is the light rune, 1 the vial, 2 the gold coin.
pp::DailyReward pickReward(std::uint32_t pickCount)
{
    pp::DailyReward reward;
    reward.set_type(pp::DAILY_REWARD_PICK_ITEMS);
    reward.set_pick_count(pickCount);
    addObject(reward, lightRune, "light rune", 120, 0);
    addObject(reward, vial, "vial", 180, 0);
    addObject(reward, goldCoin, "gold coin", 10, 0);
    return reward;
}

// Starts without objects; callers append theirs with addObject. A reward without objects still
// counts as complete, which is how the second slot of standinBasic is accepted.
pp::DailyReward fixedReward(std::uint32_t wildcards, std::uint32_t xpBoost)
{
    pp::DailyReward reward;
    reward.set_type(pp::DAILY_REWARD_FIXED_ITEMS);
    reward.set_prey_wildcards(wildcards);
    reward.set_xp_boost(xpBoost);
    return reward;
}

pp::GameserverMessageDailyRewardBasic standinBasic()
{
    pp::GameserverMessageDailyRewardBasic message;
    auto* pFirst = message.add_reward_sets();
    *pFirst->mutable_free_reward() = pickReward(3);
    // The assignment further down copies the reward into the message, so the light runes have to
    // be added to this local before it. Added afterwards, they would stay out of the message.
    auto premium = fixedReward(2, 30);
    addObject(premium, lightRune, "light rune", 0, 5);
    *pFirst->mutable_premium_reward() = premium;
    auto* pSecond = message.add_reward_sets();
    *pSecond->mutable_free_reward() = fixedReward(1, 0);
    *pSecond->mutable_premium_reward() = fixedReward(3, 0);
    // The streak lengths arrive as 2, 1, 3. Because of that order, finding the hit point bonus at
    // index 0 of the storage shows that bonuses are sorted on the way in and not merely appended.
    for (const auto& [text, length] : {std::pair<const char*, std::uint32_t>{"Mana regeneration", 2},
                                       {"Hit points regeneration", 1},
                                       {"Soul regeneration", 3}}) {
        auto* pBonus = message.add_resting_area_bonuses();
        pBonus->set_name(text);
        pBonus->set_required_reward_streak_length(length);
    }
    message.set_max_free_reward_streak_length(1);
    return message;
}

// The flags callback is a plain function pointer, so callers can pass only lambdas without
// captures. Their auto& parameter resolves to the AppearanceFlags type named here.
appearances::TAppearanceType objectType(std::uint16_t id, void (*setFlags)(test::pa::AppearanceFlags&))
{
    test::TAppearanceTypeBuilder builder(appearances::EAppearanceKind::Object, id);
    setFlags(builder.flags());
    return builder.build();
}

// Runs the real protocol handler against a real storage, appearance factory and object info
// storage. Tests call a handler method directly, then look at the storage and at the actions
// gathered in m_Published.
class DailyRewardHandlers : public ::testing::Test
{
protected:
    DailyRewardHandlers()
    {
        // The flags set up three cases: cumulative types get a cumulative key, the vial with only
        // the take flag gets a plain key, and the liquid pool and liquid container are left out of
        // rewards.
        auto pManager = std::make_shared<appearances::TAppearancesManager>();
        const auto object = appearances::EAppearanceKind::Object;
        pManager->addAppearanceType(object, lightRune, objectType(lightRune, [](auto& f) { f.set_cumulative(true); }));
        pManager->addAppearanceType(object, vial, objectType(vial, [](auto& f) { f.set_take(true); }));
        pManager->addAppearanceType(object, goldCoin, objectType(goldCoin, [](auto& f) { f.set_cumulative(true); }));
        pManager->addAppearanceType(object, puddle, objectType(puddle, [](auto& f) { f.set_liquidpool(true); }));
        pManager->addAppearanceType(object, flask, objectType(flask, [](auto& f) { f.set_liquidcontainer(true); }));
        // The storage and the info storage already exist here through their member initialisers.
        // The factory and the handler have to be made in the body, since the factory needs the
        // manager and the handler needs the factory.
        m_pFactory = std::make_shared<appearances::TAppearanceInstanceFactory>(pManager);
        m_pHandler = std::make_shared<TDailyRewardProtocolMessageHandler>(m_pStorage, m_pFactory, m_pInfo);
        // Connecting to a lambda without a context object makes a direct call, so an action is in
        // m_Published by the time the handler method returns and no event loop is needed.
        QObject::connect(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    // Lists the type numbers in publishing order. Comparing the whole vector therefore checks
    // three things at once: which actions were published, how many, and in what order.
    std::vector<qint32> publishedTypes() const
    {
        std::vector<qint32> types;
        for (const auto& pAction : m_Published)
            types.push_back(pAction->type());
        return types;
    }

    std::shared_ptr<TDailyRewardStorage> m_pStorage = std::make_shared<TDailyRewardStorage>();
    // Holds names and weights by object key, apart from the reward slots. This is why the tests
    // look up a name with the key taken from a stored item.
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> m_pInfo =
        std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<TDailyRewardProtocolMessageHandler> m_pHandler;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

// --- storage -------------------------------------------------------------------------------------

TEST(DailyRewardStorage, BonusesAreKeptInTheOrderOfTheirStreakLength)
{
    TDailyRewardStorage storage;
    // Added as 7, 2, 3 and read back as 2, 3, 7, so the order comes from the length and not from
    // the time of adding.
    storage.addRestingAreaBonus(7, "seven");
    storage.addRestingAreaBonus(2, "two");
    storage.addRestingAreaBonus(3, "three");
    std::vector<std::uint16_t> lengths;
    for (const auto& bonus : storage.restingAreaBonuses())
        lengths.push_back(bonus.neededRewardStreakLength);
    EXPECT_EQ(lengths, (std::vector<std::uint16_t>{2, 3, 7}));
    storage.clearRestingAreaBonuses();
    EXPECT_TRUE(storage.restingAreaBonuses().empty());
}

// The first round of setters passes the values a fresh storage already has, which also pins those
// defaults: no jokers, Frozen, no tokens, none needed, not ready.
TEST(DailyRewardStorage, SettersWithSignalsAnnounceOnlyChanges)
{
    TDailyRewardStorage storage;
    QSignalSpy jokers(&storage, &TDailyRewardStorage::dailyRewardJokerAmountChanged);
    QSignalSpy state(&storage, &TDailyRewardStorage::dailyRewardStreakStateChanged);
    QSignalSpy tokens(&storage, &TDailyRewardStorage::instantRewardAccessAmountChanged);
    QSignalSpy needed(&storage, &TDailyRewardStorage::jokersNeededForCollectingChanged);
    QSignalSpy ready(&storage, &TDailyRewardStorage::dailyRewardReadyToPickUpChanged);
    storage.setDailyRewardJokerAmount(0);
    storage.setDailyRewardStreakState(EDailyRewardStreakState::Frozen);
    storage.setInstantRewardAccessAmount(0);
    storage.setJokersNeededForCollecting(0);
    storage.setDailyRewardReadyToPickUp(false);
    // Counts cannot be negative, so a sum of 0 means that none of the five signals fired.
    EXPECT_EQ(jokers.count() + state.count() + tokens.count() + needed.count() + ready.count(), 0);
    storage.setDailyRewardJokerAmount(2);
    // Repeats the value just set. The joker count stays at 1 below because the second call finds
    // nothing to change.
    storage.setDailyRewardJokerAmount(2);
    storage.setDailyRewardStreakState(EDailyRewardStreakState::Running);
    storage.setInstantRewardAccessAmount(4);
    storage.setJokersNeededForCollecting(1);
    storage.setDailyRewardReadyToPickUp(true);
    EXPECT_EQ(jokers.count(), 1);
    EXPECT_EQ(state.count(), 1);
    EXPECT_EQ(tokens.count(), 1);
    EXPECT_EQ(needed.count(), 1);
    EXPECT_EQ(ready.count(), 1);
}

TEST(DailyRewardStorage, AnEqualHistoryIsNotAChange)
{
    TDailyRewardStorage storage;
    const std::vector<TDailyRewardHistoryEntry> history = {
        {1799971200, EDailyRewardHistoryKind::Collection, "Reward 0", 0},
        {1799884800, EDailyRewardHistoryKind::SupportTool, "Reward 1", 1}};
    QSignalSpy changes(&storage, &TDailyRewardStorage::dailyRewardHistoryChanged);
    storage.setDailyRewardHistory(history);
    // Passes a list with equal contents, which must stay silent; the comparison is by value.
    // Further down, one altered description in the second entry is enough to count as a change.
    storage.setDailyRewardHistory(history);
    EXPECT_EQ(changes.count(), 1);
    auto changed = history;
    changed[1].description = "Reward one";
    storage.setDailyRewardHistory(changed);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(storage.dailyRewardHistory(), changed);
}

// A slot is built in steps: beginAddReward, one reward for the free side and one for the premium
// side, then finishAddReward, which appends the pair to the list.
TEST(DailyRewardStorage, ASlotNeedsBothRewardsAndTheLaterOfTwoWins)
{
    TDailyRewardStorage storage;
    storage.beginAddReward();
    storage.setPickItemsReward(false, 3, {TObjectInfoKey::plain(1)});
    EXPECT_THROW(
        {
            try {
                // The text is checked inside and the exception is thrown on, because EXPECT_THROW
                // sees only the type and needs the exception to reach it.
                storage.finishAddReward();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Both free and premium reward must be set before finishAddReward");
                throw;
            }
        },
        std::runtime_error);
    // The failed finish appended nothing, but the pending slot is still open: the calls below
    // complete it without another beginAddReward.
    EXPECT_TRUE(storage.dailyRewards().empty());

    // Replaces the free reward set before the failure. The slot ends up with pick count 2 and two
    // items, not with 3 and one item, and the two calls do not merge.
    storage.setPickItemsReward(false, 2, {TObjectInfoKey::plain(5), TObjectInfoKey::plain(6)});
    // Empty object and count lists are valid as long as their lengths agree, so this fills the
    // premium side.
    storage.setFixedItemsReward(true, 1, 0, {}, {});
    storage.finishAddReward();
    ASSERT_EQ(storage.dailyRewards().size(), 1u);
    const auto pFree = std::dynamic_pointer_cast<TDailyRewardPickItems>(storage.dailyRewards()[0].freeReward);
    ASSERT_TRUE(pFree);
    EXPECT_EQ(pFree->pickCount, 2);
    EXPECT_EQ(pFree->items.size(), 2u);
    EXPECT_EQ(storage.dailyRewards()[0].premiumReward->rewardType(), EDailyRewardType::FixedItems);
}

TEST(DailyRewardStorage, FixedItemsNeedACountForEachObject)
{
    TDailyRewardStorage storage;
    storage.beginAddReward();
    storage.setFixedItemsReward(false, 0, 0, {TObjectInfoKey::plain(1)}, {4});
    // Objects and counts are parallel lists. Two objects with one count are refused before the
    // pending reward is touched, so the pair of object 1 and count 4 from the line above survives.
    EXPECT_THROW(storage.setFixedItemsReward(false, 0, 0, {TObjectInfoKey::plain(1), TObjectInfoKey::plain(2)}, {4}),
                 std::invalid_argument);
    storage.setFixedItemsReward(true, 0, 0, {}, {});
    storage.finishAddReward();
    // The earlier free reward stayed in the pending slot.
    const auto pFree = std::dynamic_pointer_cast<TDailyRewardFixedItems>(storage.dailyRewards().at(0).freeReward);
    ASSERT_TRUE(pFree);
    EXPECT_EQ(pFree->items, (TDailyRewardItemWithCountList{{TObjectInfoKey::plain(1), 4}}));
}

// --- protocol handler ---------------------------------------------------------------------------

pp::GameserverMessageOpenRewardWall standinWall()
{
    // Fills in a complete, collectable wall so that each test alters just the fields it is about.
    // The streak ends 86400 seconds after the unlock time, at 1800096400, the figure expected in
    // the state table.
    pp::GameserverMessageOpenRewardWall message;
    message.set_is_using_reward_shrine(true);
    message.set_next_reward_unlock_time(1800010000);
    message.set_next_reward_position(1);
    message.set_collectable(pp::DAILY_REWARD_FULLY_COLLECTABLE);
    message.set_streak_state(pp::DAILY_REWARD_STREAK_RUNNING);
    message.set_streak_end_time(1800010000 + 86400);
    message.set_jokers_needed(5);
    message.set_reward_streak_length(3);
    return message;
}

// The message carries an end time and 5 jokers in each case, but the state decides what is kept:
// the expiry only for Running, the jokers for Expired and Running, otherwise 0. An absent state is
// read as Frozen.
TEST_F(DailyRewardHandlers, TheWallsStreakFollowsItsStateTable)
{
    struct TCase
    {
        int state; // -1: the field is absent
        EDailyRewardStreakState stored;
        std::uint32_t expiry;
        std::uint16_t jokers;
    };
    const TCase cases[] = {
        {0, EDailyRewardStreakState::AlreadyCollected, 0, 0}, {1, EDailyRewardStreakState::Expired, 0, 5},
        {2, EDailyRewardStreakState::Running, 1800096400, 5}, {3, EDailyRewardStreakState::Frozen, 0, 0},
        {4, EDailyRewardStreakState::NeverCollected, 0, 0},   {-1, EDailyRewardStreakState::Frozen, 0, 0},
    };
    // All cases share one storage, so the zeros also prove a reset: Frozen comes right after
    // Running and has to wipe the stored 1800096400 and the 5 jokers.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.state);
        auto message = standinWall();
        if (c.state < 0)
            message.clear_streak_state();
        else
            message.set_streak_state(static_cast<pp::EDailyRewardStreak>(c.state));
        // Emptied on each pass so that the check below means exactly one action 233 per message,
        // not a growing list.
        m_Published.clear();
        m_pHandler->handleOpenRewardWallMessage(message);
        EXPECT_EQ(m_pStorage->dailyRewardStreakState(), c.stored);
        EXPECT_EQ(m_pStorage->rewardStreakExpiryTime(), c.expiry);
        EXPECT_EQ(m_pStorage->jokersNeededForCollecting(), c.jokers);
        // The streak length is stored whatever the state is, unlike the expiry and the jokers.
        EXPECT_EQ(m_pStorage->rewardStreakLength(), 3);
        EXPECT_EQ(publishedTypes(), (std::vector<qint32>{233}));
    }
}

TEST_F(DailyRewardHandlers, TheWallKeepsThePositionsLowBitsAndSaturatesItsCounts)
{
    auto message = standinWall();
    // 300 is 0x12C, and the low eight bits 0x2C are 44. The position wraps, while the two counts
    // below are clamped.
    message.set_next_reward_position(300);
    // 70000 does not fit in 16 bits. Clamping gives 65535; plain truncation would give 4464, which
    // would look like a believable count.
    message.set_jokers_needed(70000);
    message.set_reward_streak_length(70000);
    message.set_collectable(pp::DAILY_REWARD_PARTIAL_COLLECTABLE);
    message.set_not_collectable_text("Only part of it today.");
    m_pHandler->handleOpenRewardWallMessage(message);
    EXPECT_EQ(m_pStorage->nextDailyRewardPosition(), 44);
    EXPECT_EQ(m_pStorage->jokersNeededForCollecting(), 65535);
    EXPECT_EQ(m_pStorage->rewardStreakLength(), 65535);
    EXPECT_TRUE(m_pStorage->isUsingRewardShrine());
    EXPECT_EQ(m_pStorage->dailyRewardUnlockTime(), 1800010000u);
    EXPECT_EQ(m_pStorage->collectableState(), EDailyRewardCollectableState::PartialCollectable);
    EXPECT_EQ(m_pStorage->collectableStateText(), "Only part of it today.");
}

TEST_F(DailyRewardHandlers, AWallWithoutAKnownCollectableStateStopsAfterThePlace)
{
    auto message = standinWall();
    // Removes the one field the handler cannot go on without; the rest of the message stays valid,
    // so any later value that is missing is due to this check.
    message.clear_collectable();
    m_pHandler->handleOpenRewardWallMessage(message);
    // The steps before the check stay done; nothing after it runs.
    EXPECT_EQ(m_pStorage->nextDailyRewardPosition(), 1);
    EXPECT_TRUE(m_pStorage->isUsingRewardShrine());
    // Frozen and the length 0 below are the values of a fresh storage. The message itself says
    // Running and 3, so these lines show that the streak part was not reached.
    EXPECT_EQ(m_pStorage->dailyRewardStreakState(), EDailyRewardStreakState::Frozen);
    EXPECT_EQ(m_pStorage->rewardStreakLength(), 0);
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(DailyRewardHandlers, BalancesOfTheTwoRewardResourcesSaturate)
{
    // The rows build on each other, since the storage is not reset between them. Each row lists
    // both balances, and the one its message does not concern must keep the value from the row
    // before.
    const struct
    {
        pp::EResource kind;
        std::uint64_t balance;
        std::uint32_t tokens;
        std::uint16_t jokers;
    } cases[] = {
        {pp::RESOURCE_DAILY_REWARD_JOKERS, 70000, 0, 65535},
        {pp::RESOURCE_DAILY_REWARD_JOKERS, 3, 0, 3},
        {pp::RESOURCE_INSTANT_REWARD_ACCESS, 0x100000005ULL, 4294967295u, 3},
        {pp::RESOURCE_INSTANT_REWARD_ACCESS, 2, 2, 3},
        {pp::RESOURCE_BANK_GOLD_BALANCE, 9, 2, 3},
    };
    // A balance replaces the old one and is not added to it: the jokers go from 65535 to 3. For
    // the tokens, 0x100000005 would be 5 if cut to 32 bits, but it is clamped to 4294967295. The
    // bank gold row changes neither.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        pp::GameserverMessageResourceBalance message;
        message.set_resource(c.kind);
        message.set_balance(c.balance);
        m_pHandler->handleResourceBalanceMessage(message);
        EXPECT_EQ(m_pStorage->instantRewardAccessAmount(), c.tokens);
        EXPECT_EQ(m_pStorage->dailyRewardJokerAmount(), c.jokers);
    }
}

// Follows one whole message into the storage: slots in message order, bonuses by streak length,
// and names and weights into the info storage under the same keys that the slots hold.
TEST_F(DailyRewardHandlers, TheStandinsRewardsBecomeSlotsWithNamedObjects)
{
    m_pHandler->handleDailyRewardBasicMessage(standinBasic());
    ASSERT_EQ(m_pStorage->dailyRewards().size(), 2u);
    EXPECT_EQ(m_pStorage->maxFreeRewardStreakLength(), 1);
    ASSERT_EQ(m_pStorage->restingAreaBonuses().size(), 3u);
    EXPECT_EQ(m_pStorage->restingAreaBonuses()[0].text, "Hit points regeneration");

    const auto pPick = std::dynamic_pointer_cast<TDailyRewardPickItems>(m_pStorage->dailyRewards()[0].freeReward);
    ASSERT_TRUE(pPick);
    EXPECT_EQ(pPick->pickCount, 3);
    ASSERT_EQ(pPick->items.size(), 3u);
    // Cumulative types are keyed as such; the vial is a plain object.
    EXPECT_EQ(pPick->items[0].m_TypeID, lightRune);
    EXPECT_EQ(pPick->items[0].m_DetailKind, TObjectInfoKey::Cumulative);
    EXPECT_EQ(pPick->items[1].m_DetailKind, TObjectInfoKey::Plain);
    EXPECT_EQ(m_pInfo->getName(pPick->items[1]), "vial");
    // The premium reward lists the light rune again with a weight of 0, yet the 120 from the free
    // reward is what stands after the whole message.
    EXPECT_EQ(m_pInfo->getWeight(pPick->items[0]), 120u);
    EXPECT_EQ(m_pInfo->getWeight(pPick->items[2]), 10u);

    // Rewards are held through a common base, so the cast tests the kind: it gives null for a pick
    // reward, and the ASSERT stops the test before the pointer is used.
    const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(m_pStorage->dailyRewards()[0].premiumReward);
    ASSERT_TRUE(pFixed);
    EXPECT_EQ(pFixed->preyWildcards, 2u);
    EXPECT_EQ(pFixed->xpBoost, 30);
    ASSERT_EQ(pFixed->items.size(), 1u);
    EXPECT_EQ(pFixed->items[0].count, 5);
}

// Liquid objects sit between ordinary ones in both lists, so the test also shows that the
// remaining items close up without gaps and keep their order.
TEST_F(DailyRewardHandlers, LiquidObjectsAreNeitherListedNorNamed)
{
    pp::GameserverMessageDailyRewardBasic message;
    auto* pSet = message.add_reward_sets();
    auto pick = pickReward(1);
    // Drops only the three default objects; the reward type and the pick count of 1 stay set.
    pick.mutable_objects()->Clear();
    addObject(pick, flask, "flask", 50, 0);
    addObject(pick, vial, "vial", 180, 0);
    addObject(pick, puddle, "puddle", 0, 0);
    addObject(pick, goldCoin, "gold coin", 10, 0);
    *pSet->mutable_free_reward() = pick;
    auto fixed = fixedReward(0, 0);
    addObject(fixed, lightRune, "light rune", 0, 7);
    // The count 9 has to vanish together with the puddle. If objects and counts were filtered
    // separately, the vial would receive 9 instead of its own clamped 300.
    addObject(fixed, puddle, "puddle", 0, 9);
    addObject(fixed, vial, "vial", 0, 300);
    *pSet->mutable_premium_reward() = fixed;
    m_pHandler->handleDailyRewardBasicMessage(message);

    const auto set = m_pStorage->dailyRewards().at(0);
    const auto pPick = std::dynamic_pointer_cast<TDailyRewardPickItems>(set.freeReward);
    ASSERT_TRUE(pPick);
    ASSERT_EQ(pPick->items.size(), 2u);
    EXPECT_EQ(pPick->items[0].m_TypeID, vial);
    EXPECT_EQ(pPick->items[1].m_TypeID, goldCoin);
    // Skipping happens before naming: the flask and puddle names from the message leave no entry
    // under their plain keys.
    EXPECT_TRUE(m_pInfo->getName(TObjectInfoKey::plain(flask)).isEmpty());
    EXPECT_TRUE(m_pInfo->getName(TObjectInfoKey::plain(puddle)).isEmpty());
    const auto pFixed = std::dynamic_pointer_cast<TDailyRewardFixedItems>(set.premiumReward);
    ASSERT_TRUE(pFixed);
    ASSERT_EQ(pFixed->items.size(), 2u);
    EXPECT_EQ(pFixed->items[0].count, 7);
    // A count beyond one byte saturates.
    EXPECT_EQ(pFixed->items[1].count, 255);
}

TEST_F(DailyRewardHandlers, ASlotWithoutBothRewardsDropsTheWholeMessage)
{
    // Stores a valid message first, so that a rejected one has something to overwrite and the
    // checks can tell kept data from an empty storage.
    m_pHandler->handleDailyRewardBasicMessage(standinBasic());
    auto broken = standinBasic();
    broken.set_max_free_reward_streak_length(9);
    // Adds a third slot with only a free reward after two complete ones. Accepting the good slots
    // would replace the list, and the streak length 9 would show up in place of 1.
    broken.add_reward_sets()->mutable_free_reward()->set_type(pp::DAILY_REWARD_FIXED_ITEMS);
    auto unknownType = standinBasic();
    // Clearing the type leaves a reward that is present but of no known kind, which is treated
    // like a missing one.
    unknownType.mutable_reward_sets(1)->mutable_premium_reward()->clear_type();
    for (const auto* pMessage : {&broken, &unknownType}) {
        m_pHandler->handleDailyRewardBasicMessage(*pMessage);
        EXPECT_EQ(m_pStorage->dailyRewards().size(), 2u);
        EXPECT_EQ(m_pStorage->maxFreeRewardStreakLength(), 1);
        EXPECT_EQ(m_pStorage->restingAreaBonuses().size(), 3u);
    }
}

TEST_F(DailyRewardHandlers, TheHistoryIsStoredWholeOrNotAtAll)
{
    pp::GameserverMessageDailyRewardHistory message;
    for (int n = 0; n < 5; ++n) {
        auto* pEntry = message.add_entries();
        pEntry->set_time(1799971200 - 86400 * n);
        // The types run 0, 1, 2, 0, 1, so each kind occurs. Entry 4 alone carries a length of
        // 70000, to be clamped to 65535.
        pEntry->set_type(static_cast<pp::EDailyRewardHistoryType>(n % 3));
        pEntry->set_description("Reward " + std::to_string(n));
        pEntry->set_reward_streak_length(n == 4 ? 70000 : n);
    }
    m_pHandler->handleDailyRewardHistoryMessage(message);
    const auto history = m_pStorage->dailyRewardHistory();
    ASSERT_EQ(history.size(), 5u);
    EXPECT_EQ(history[1].kind, EDailyRewardHistoryKind::SupportTool);
    EXPECT_EQ(history[2].kind, EDailyRewardHistoryKind::GainJoker);
    EXPECT_EQ(history[4].newRewardStreakLength, 65535);

    // The altered description is in entry 0, ahead of the entry 3 that lacks its type. A handler
    // that stored entries as it read them would already have changed the history and fired the
    // signal.
    auto withoutKind = message;
    withoutKind.mutable_entries(0)->set_description("changed");
    withoutKind.mutable_entries(3)->clear_type();
    QSignalSpy changes(m_pStorage.get(), &TDailyRewardStorage::dailyRewardHistoryChanged);
    m_pHandler->handleDailyRewardHistoryMessage(withoutKind);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(m_pStorage->dailyRewardHistory(), history);
}

// The order matters to listeners of the action, who still see the old state in the storage while
// it is being delivered.
TEST_F(DailyRewardHandlers, TheCollectionStateIsPublishedBeforeItIsStored)
{
    // Samples the storage at the moment of publishing. The result is {false, true}; storing first
    // would turn it into {true, false}. Action 240 stands for a ready reward and 241 for one that
    // is not.
    std::vector<bool> storedWhenPublished;
    QObject::connect(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::publishGameAction,
                     [&] { storedWhenPublished.push_back(m_pStorage->isDailyRewardReadyToPickUp()); });
    pp::GameserverMessageDailyRewardCollectionState message;
    message.set_reward_ready(true);
    m_pHandler->handleDailyRewardCollectionStateMessage(message);
    message.set_reward_ready(false);
    m_pHandler->handleDailyRewardCollectionStateMessage(message);
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{240, 241}));
    EXPECT_EQ(storedWhenPublished, (std::vector<bool>{false, true}));
    EXPECT_FALSE(m_pStorage->isDailyRewardReadyToPickUp());
}

TEST_F(DailyRewardHandlers, OnlyTheDisabledRewardsDialogKindIsShown)
{
    pp::GameserverMessageShowMessageDialog message;
    // A dialog kind that belongs to another feature must publish nothing, even though it carries a
    // text. The same message object is then reused with the kind that is handled.
    message.set_dialog_type(pp::MESSAGE_PREY_ERROR);
    message.set_text("not mine");
    m_pHandler->handleShowMessageDialogMessage(message);
    EXPECT_TRUE(m_Published.empty());
    message.set_dialog_type(pp::MESSAGE_DAILY_REWARDS_DISABLED);
    message.set_text("Daily rewards are disabled.");
    m_pHandler->handleShowMessageDialogMessage(message);
    ASSERT_EQ(publishedTypes(), (std::vector<qint32>{236}));
    const auto pDialog = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(m_Published[0]);
    ASSERT_TRUE(pDialog);
    EXPECT_EQ(pDialog->getText(), "Daily rewards are disabled.");
}

TEST_F(DailyRewardHandlers, RestingAreaStatesPassThrough)
{
    // The state is forwarded as a signal and the spy keeps its three arguments as QVariants, so
    // the whole list can be compared at once.
    QSignalSpy states(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::restingAreaStateChanged);
    pp::GameserverMessageRestingAreaState message;
    message.set_in_resting_area(true);
    message.set_has_bonus(true);
    message.set_bonus_text("You are within a resting area.");
    m_pHandler->handleRestingAreaStateMessage(message);
    ASSERT_EQ(states.count(), 1);
    EXPECT_EQ(states.at(0), (QList<QVariant>{true, true, QString("You are within a resting area.")}));
}

// --- game-action handler ------------------------------------------------------------------------

class DailyRewardGameActions : public DailyRewardHandlers
{
protected:
    // The base constructor has already built m_pHandler when this runs. Requests to the server
    // leave through that handler's send signals, so these lambdas take the place of the
    // connection. Actions published by either handler land in the same m_Published.
    DailyRewardGameActions()
    {
        QObject::connect(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::sendOpenRewardWall,
                         [this] { ++m_Opens; });
        QObject::connect(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::sendDailyRewardHistory,
                         [this] { ++m_Histories; });
        QObject::connect(m_pHandler.get(), &TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
                         [this](const auto& request) { m_Collects.push_back(request); });
        QObject::connect(&m_Actions, &TDailyRewardGameActionHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
    }

    void act(std::shared_ptr<input::IGameAction> pAction) { m_Actions.handleGameAction(std::move(pAction)); }
    // Wraps a bare type in the simple action class, which carries no data. That suits most
    // requests here, and it is also how a test makes an action whose type and class do not match.
    void act(input::EGameActionType type) { act(std::make_shared<input::gameactions::TGameActionSimple>(type)); }

    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    // Members are initialised in the order of declaration, so m_pPlayerData must stay above this
    // line; otherwise the handler would be given a pointer that has not been set up yet.
    TDailyRewardGameActionHandler m_Actions{m_pHandler, m_pStorage, m_pPlayerData};
    int m_Opens = 0;
    int m_Histories = 0;
    std::vector<pp::GameclientMessageCollectDailyReward> m_Collects;
};

// Before the player has reached the mainland, the request is answered locally with action 235 and
// nothing is sent. Afterwards it is sent once and adds no further action, so the published list
// stays at one entry.
TEST_F(DailyRewardGameActions, OpeningTheWallNeedsTheMainland)
{
    act(input::EGameActionType::RequestOpenRewardWall);
    EXPECT_EQ(m_Opens, 0);
    EXPECT_EQ(publishedTypes(), (std::vector<qint32>{235}));
    m_pPlayerData->setReachedMain(true);
    act(input::EGameActionType::RequestOpenRewardWall);
    EXPECT_EQ(m_Opens, 1);
    EXPECT_EQ(publishedTypes().size(), 1u);
    act(input::EGameActionType::RequestDailyRewardHistory);
    EXPECT_EQ(m_Histories, 1);
}

// The flag in the request is the opposite of the one in the storage: at the shrine the request
// says false, away from it true. The chosen objects are sent with their counts in the order given.
TEST_F(DailyRewardGameActions, CollectingPaysWithATokenOnlyAwayFromTheShrine)
{
    m_pStorage->setUsingRewardShrine(true);
    act(input::EGameActionType::CollectFixedItemsDailyReward);
    m_pStorage->setUsingRewardShrine(false);
    act(std::make_shared<input::TGameActionCollectPickItemsDailyReward>(
        TDailyRewardItemWithCountList{{TObjectInfoKey::plain(vial), 2}, {TObjectInfoKey::plain(goldCoin), 1}}));
    // A 239 of the wrong class carries no objects and is ignored.
    act(input::EGameActionType::CollectPickItemsDailyReward);

    // Three actions were handled but only two requests went out; the last one was dropped.
    ASSERT_EQ(m_Collects.size(), 2u);
    // The flag has to be present even when it is false. Checking the value alone would not tell an
    // explicit false from a field that was never set.
    EXPECT_TRUE(m_Collects[0].has_using_reward_shrine());
    EXPECT_FALSE(m_Collects[0].using_reward_shrine());
    EXPECT_EQ(m_Collects[0].objects_size(), 0);
    EXPECT_TRUE(m_Collects[1].using_reward_shrine());
    ASSERT_EQ(m_Collects[1].objects_size(), 2);
    EXPECT_EQ(m_Collects[1].objects(0).object().type_id(), vial);
    EXPECT_EQ(m_Collects[1].objects(0).count(), 2u);
    EXPECT_EQ(m_Collects[1].objects(1).object().type_id(), goldCoin);
    EXPECT_EQ(m_Collects[1].objects(1).count(), 1u);
}

} // namespace
} // namespace orvan::dailyreward
