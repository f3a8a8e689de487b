/*
 * Tests the two classes between the skill wheel's storage, the protocol messages and the game
 * actions. Server messages go into TSkillWheelProtocolMessageHandler, which checks them, fills the
 * storage and publishes actions; its request methods turn calls into client messages sent through
 * signals. TSkillWheelGameActionHandler sits above it and decides from level, promotion and
 * premium status whether the player's own wheel is asked for. The fixture records what the signals
 * carry, so a test makes a call and then reads the recorded lists and the storage.
 */
#include "skillwheel/skillwheelhandlers.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/creaturegameactions.h"
#include "skillwheel/skillwheelgameactions.h"
#include "skillwheel/skillwheelstorage.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvan::skillwheel {
namespace {

namespace pp = orvan::protobuf::protocol;
using input::EGameActionType;

// The level test installs this provider to see an unpromoted player's request go out, which does
// not happen while no provider is set.
class TNoPremium : public game::IPremiumStatusProvider
{
public:
    bool isPremium() const override { return false; }
};

class SkillWheelHandlers : public ::testing::Test
{
protected:
    // The members below are initialised before this body runs, so the handler and the lists exist
    // when the signals are connected. With no receiver object given, the lambdas are called
    // directly, and a recorded message can be checked right after the call that sent it.
    SkillWheelHandlers()
    {
        QObject::connect(m_pHandler.get(), &TSkillWheelProtocolMessageHandler::publishGameAction,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Actions.push_back(pAction); });
        QObject::connect(m_pHandler.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillWheel,
                         [this](const pp::GameclientMessageRequestSkillWheel& r) { m_Requests.push_back(r); });
        QObject::connect(m_pHandler.get(), &TSkillWheelProtocolMessageHandler::sendApplySkillWheel,
                         [this](const pp::GameclientMessageApplySkillWheel& r) { m_Applied.push_back(r); });
        QObject::connect(m_pHandler.get(), &TSkillWheelProtocolMessageHandler::sendGemAtelierAction,
                         [this](const pp::GameclientMessageGemAtelier& r) { m_GemActions.push_back(r); });
    }

    // The caller picks the tile count: 36 is accepted, 35 is refused. Tile 14 gets 50 points if
    // the count reaches it. The item type 70000 does not fit 16 bits and is stored as 70000 -
    // 65536 = 4464.
    static pp::GameserverMessageSkillWheel wheelMessage(int tiles)
    {
        pp::GameserverMessageSkillWheel message;
        message.set_character_id(77);
        message.set_open_mode(pp::SKILL_WHEEL_OPEN_MODE_EDIT);
        message.set_vocation(pp::VOCATION_DRUID);
        message.set_regular_skill_points(60);
        message.set_special_skill_points(4);
        for (int tile = 0; tile < tiles; ++tile)
            message.add_tile_points(tile == 14 ? 50 : 0);
        message.add_bonus_point_object_type_ids(70000);
        return message;
    }

    // Without a second value the field stays unset, which differs from a modifier of 0. The third
    // modifier is not set here; a test that needs it changes the message afterwards. The
    // affinities top left, top right, bottom left and bottom right become domains 0, 1, 2 and 3.
    static void addGem(pp::GameserverMessageSkillWheel& message, std::uint32_t id, pp::EGemDomainAffinity domain,
                       std::uint32_t basic, std::optional<std::uint32_t> second = {})
    {
        pp::Gem* pGem = message.add_gems();
        pGem->set_gem_id(id);
        pGem->set_domain_affinity(domain);
        pGem->set_quality(pp::GEM_QUALITY_LESSER);
        pGem->set_first_modifier(basic);
        if (second)
            pGem->set_second_modifier(*second);
    }

    // -1 stands for an empty list, so a check made before any action arrived does not read the
    // back of an empty vector.
    int lastActionType() const { return m_Actions.empty() ? -1 : m_Actions.back()->type(); }

    // The storage and the creatures must be declared before the handler, because its initialiser
    // passes them on and members are built in declaration order.
    std::shared_ptr<TSkillWheelStorage> m_pStorage = std::make_shared<TSkillWheelStorage>();
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    // The name and own-character flag that the character information shows, or empty. The handler
    // is given a function that reads this member when called, so a test may change it after the
    // handler was built.
    std::optional<std::pair<QString, bool>> m_CurrentCharacter;
    std::shared_ptr<TSkillWheelProtocolMessageHandler> m_pHandler = std::make_shared<TSkillWheelProtocolMessageHandler>(
        m_pStorage, m_pCreatures, [this] { return m_CurrentCharacter; });
    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
    std::vector<pp::GameclientMessageRequestSkillWheel> m_Requests;
    std::vector<pp::GameclientMessageApplySkillWheel> m_Applied;
    std::vector<pp::GameclientMessageGemAtelier> m_GemActions;
};

TEST_F(SkillWheelHandlers, TheServerWheelWithItsGems)
{
    // The creature has the message's character id, so the name and the own-character flag come
    // from it and not from the character information.
    auto pCreature = m_pCreatures->createCreature(77);
    pCreature->setName("Ysolde");
    pCreature->markAsOwnCharacter();

    pp::GameserverMessageSkillWheel message = wheelMessage(36);
    // Gem ids keep their low eight bits: 300 - 256 is 44. The socketed ids are cut the same way,
    // so 8 + 256 finds gem 8.
    addGem(message, 300, pp::GEM_DOMAIN_AFFINITY_BOTTOMLEFT, 3);  // id 44
    addGem(message, 5, pp::GEM_DOMAIN_AFFINITY_BOTTOMLEFT, 4, 9); // same domain
    addGem(message, 6, pp::GEM_DOMAIN_AFFINITY_TOPLEFT, 49);      // basic mod outside the table
    addGem(message, 8, pp::GEM_DOMAIN_AFFINITY_TOPRIGHT, 1, 255); // 255: no second mod
    message.add_socketed_gem_ids(44);
    message.add_socketed_gem_ids(7); // not in the inventory
    message.add_socketed_gem_ids(5);
    message.add_socketed_gem_ids(6);
    message.add_socketed_gem_ids(8 + 256);
    m_pHandler->handleSkillWheelMessage(message);

    EXPECT_EQ(lastActionType(), input::toNumber(EGameActionType::ShowSkillWheel));
    const auto wheel = m_pStorage->getServerSkillWheel();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->vocation, 3);
    EXPECT_EQ(wheel->grid.points[14], 50);
    EXPECT_EQ(m_pStorage->getPlayerName(), "Ysolde");
    EXPECT_TRUE(m_pStorage->isLocalPlayer());
    EXPECT_EQ(m_pStorage->getOpenMode(), SKILL_WHEEL_OPEN_MODE_EDIT);
    EXPECT_EQ(m_pStorage->getRegularSkillPoints(), 60);
    EXPECT_EQ(m_pStorage->getSpecialSkillPoints(), 4);
    EXPECT_EQ(m_pStorage->getBonusPointItemIds(), std::vector<std::uint16_t>{static_cast<std::uint16_t>(70000)});
    const auto& inventory = m_pStorage->getGemInventory();
    // Four gems were sent, and the one with basic mod 49 is dropped because the table ends at 48.
    // The others keep their order, so index 2 is gem 8, whose 255 became an absent second mod.
    ASSERT_EQ(inventory.size(), 3U);
    EXPECT_EQ(inventory[0].id, 44);
    EXPECT_FALSE(inventory[2].secondBasicMod);
    // The later gem of domain 2 replaces the earlier one.
    ASSERT_TRUE(wheel->gems[2]);
    EXPECT_EQ(wheel->gems[2]->id, 5);
    EXPECT_EQ(wheel->gems[2]->secondBasicMod, 9);
    // Gem 6 was listed as socketed but did not reach the inventory. Like the unknown id 7, it is
    // passed over and the wheel is still accepted.
    EXPECT_FALSE(wheel->gems[0]);
    ASSERT_TRUE(wheel->gems[1]);
    EXPECT_EQ(wheel->gems[1]->id, 8);
}

TEST_F(SkillWheelHandlers, AWheelWithout36TilesChangesNothing)
{
    m_pHandler->handleSkillWheelMessage(wheelMessage(36));
    const auto before = m_pStorage->getServerSkillWheel();
    // The vocation differs as well as the tile count, so a message applied even in part would show
    // against the wheel saved before.
    pp::GameserverMessageSkillWheel shortMessage = wheelMessage(35);
    shortMessage.set_vocation(pp::VOCATION_KNIGHT);
    m_pHandler->handleSkillWheelMessage(shortMessage);
    EXPECT_EQ(lastActionType(), input::toNumber(EGameActionType::SkillWheelNotAvailable));
    EXPECT_EQ(m_pStorage->getServerSkillWheel(), before);

    // Without a vocation, or with an open mode missing, the slot logs and the
    // storage keeps its wheel.
    const std::size_t actions = m_Actions.size();
    pp::GameserverMessageSkillWheel noVocation = wheelMessage(36);
    noVocation.set_vocation(pp::VOCATION_NONE);
    m_pHandler->handleSkillWheelMessage(noVocation);
    pp::GameserverMessageSkillWheel noMode = wheelMessage(36);
    noMode.clear_open_mode();
    noMode.set_vocation(pp::VOCATION_KNIGHT);
    m_pHandler->handleSkillWheelMessage(noMode);
    // Both messages are dropped without a published action, unlike the one with 35 tiles, which
    // ends in SkillWheelNotAvailable.
    EXPECT_EQ(m_Actions.size(), actions);
    EXPECT_EQ(m_pStorage->getServerSkillWheel(), before);
    // Nobody known: the placeholder name; the character information's name
    // and own-character flag when it shows a name.
    EXPECT_EQ(m_pStorage->getPlayerName(), "skill_wheel_dialog_name_dummy");
    // The first two fields are what the character information shows, the last two what the storage
    // must then hold. In the last case the shown name is empty, so its own-character flag is
    // ignored too.
    struct TCase
    {
        QString shownName;
        bool own;
        QString name;
        bool local;
    };
    for (const TCase& c : {TCase{"Brannoc", false, "Brannoc", false}, TCase{"Brannoc", true, "Brannoc", true},
                           TCase{"", true, "skill_wheel_dialog_name_dummy", false}}) {
        SCOPED_TRACE(c.shownName.toStdString() + (c.own ? " own" : ""));
        m_CurrentCharacter = std::make_pair(c.shownName, c.own);
        m_pHandler->handleSkillWheelMessage(wheelMessage(36));
        EXPECT_EQ(m_pStorage->getPlayerName(), c.name);
        EXPECT_EQ(m_pStorage->isLocalPlayer(), c.local);
    }
}

TEST_F(SkillWheelHandlers, ResourcesAndRequests)
{
    pp::GameserverMessageResourceBalance balance;
    balance.set_resource(pp::RESOURCE_UNSPENT_SKILL_POINTS);
    // Unspent points are read from the signed balance, gem counts from the unsigned one. The
    // message is reused, so this 12 is still in it when the gem count arrives as 3.
    balance.set_signed_balance(12);
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 12);
    balance.set_resource(pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS);
    // 0x100000003 is 2 to the power of 32 plus 3; the stored count is the low part.
    balance.set_balance(0x100000003ULL);
    m_pHandler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_pStorage->getUnrevealedGemCount(2), 3);

    pp::GameserverMessageGemAtelierGemRevealed revealed;
    revealed.set_gem_id(300);
    m_pHandler->handleGemAtelierGemRevealedMessage(revealed);
    const auto pSelect = std::dynamic_pointer_cast<input::gameactions::TSelectAtelierGemGameAction>(m_Actions.back());
    ASSERT_TRUE(pSelect);
    EXPECT_EQ(pSelect->getValue(), 44);

    ::skillwheel::TSkillWheel wheel = ::skillwheel::emptySkillWheel(0);
    ::skillwheel::gems::TInventoryGem gem;
    gem.id = 9;
    gem.domain = 1;
    wheel.gems[1] = gem;
    gem.id = 11;
    gem.domain = 3;
    wheel.gems[3] = gem;
    // Sockets 1 and 3 are filled, 0 and 2 are empty. An empty socket leaves its field unset, which
    // the has functions show; a plain read would give 0 and hide the difference.
    m_pHandler->applySkillWheel(wheel);
    ASSERT_EQ(m_Applied.size(), 1U);
    EXPECT_EQ(m_Applied[0].points_size(), 36);
    EXPECT_FALSE(m_Applied[0].has_first_domain_gem());
    EXPECT_EQ(m_Applied[0].second_domain_gem(), 9U);
    EXPECT_FALSE(m_Applied[0].has_third_domain_gem());
    EXPECT_EQ(m_Applied[0].fourth_domain_gem(), 11U);

    // The other two domains, and the points in tile order.
    ::skillwheel::TSkillWheel other = ::skillwheel::emptySkillWheel(0);
    gem.id = 5;
    gem.domain = 0;
    other.gems[0] = gem;
    gem.id = 7;
    gem.domain = 2;
    other.gems[2] = gem;
    // With points on the last tile alone, a reversed list would have the 3 at index 0.
    other.grid.points[35] = 3;
    m_pHandler->applySkillWheel(other);
    ASSERT_EQ(m_Applied.size(), 2U);
    EXPECT_EQ(m_Applied[1].first_domain_gem(), 5U);
    EXPECT_FALSE(m_Applied[1].has_second_domain_gem());
    EXPECT_EQ(m_Applied[1].third_domain_gem(), 7U);
    EXPECT_FALSE(m_Applied[1].has_fourth_domain_gem());
    ASSERT_EQ(m_Applied[1].points_size(), 36);
    EXPECT_EQ(m_Applied[1].points(35), 3U);
    EXPECT_EQ(m_Applied[1].points(0), 0U);

    // Another character's wheel comes through its cyclopedia page.
    std::vector<pp::GameclientMessageOpenCyclopediaCharacterInfo> inspections;
    QObject::connect(m_pHandler.get(), &TSkillWheelProtocolMessageHandler::sendRequestSkillWheelViaCyclopedia,
                     [&](const pp::GameclientMessageOpenCyclopediaCharacterInfo& r) { inspections.push_back(r); });
    m_pHandler->requestSkillWheelViaCyclopedia(0x10000007U);
    ASSERT_EQ(inspections.size(), 1U);
    EXPECT_EQ(inspections[0].character_id(), 0x10000007U);
    EXPECT_EQ(static_cast<int>(inspections[0].info_type()), 12);

    // Revealing takes a quality from 0 to 2, while the lock takes a gem id. The 3 at the end of
    // the test is one past the last quality and throws.
    m_pHandler->revealGem(2);
    m_pHandler->toggleGemLock(7);
    ASSERT_EQ(m_GemActions.size(), 2U);
    EXPECT_EQ(m_GemActions[0].action(), pp::GEM_ATELIER_PLAYER_ACTION_REVEAL);
    EXPECT_EQ(m_GemActions[0].quality(), pp::GEM_QUALITY_GREATER);
    EXPECT_EQ(m_GemActions[1].gem_id(), 7U);
    EXPECT_THROW(m_pHandler->revealGem(3), std::runtime_error);
}

TEST_F(SkillWheelHandlers, GemsAtTheEndsOfTheModTablesAreKept)
{
    // Mods within 0..48 (basic, second) and 0..75 (supreme) are kept; one
    // step past a table's end drops the gem, which the wheel's evaluation
    // could not look up. 255, as in the preset codes, is a mod the gem has
    // not: the gem is kept without it.
    struct TCase
    {
        std::uint32_t basic;
        std::optional<std::uint32_t> second;
        std::optional<std::uint32_t> supreme;
        bool kept;
    };
    // The rows give the basic, second and supreme mod and whether the gem stays. 254 drops the gem
    // in either optional place, so a value next to the marker 255 is not taken for it.
    const TCase cases[] = {
        {48, 48, 75, true},  {49, {}, {}, false}, {0, 49, {}, false},  {0, 48, 76, false},
        {0, 254, {}, false}, {0, 255, {}, true},  {48, 48, 255, true}, {0, 48, 254, false},
    };
    const auto kept = [](std::optional<std::uint32_t> mod) {
        return mod && *mod != 255 ? std::optional<int>(static_cast<int>(*mod)) : std::nullopt;
    };
    for (const TCase& c : cases) {
        pp::GameserverMessageSkillWheel message = wheelMessage(36);
        addGem(message, 3, pp::GEM_DOMAIN_AFFINITY_TOPRIGHT, c.basic, c.second);
        if (c.supreme)
            message.mutable_gems(0)->set_third_modifier(*c.supreme);
        message.add_socketed_gem_ids(3);
        m_pHandler->handleSkillWheelMessage(message);
        // 999 in the trace marks a modifier that was not sent; it lies outside both tables.
        SCOPED_TRACE(testing::Message() << c.basic << " " << c.second.value_or(999) << " " << c.supreme.value_or(999));
        // A new message replaces the inventory instead of adding to it, so the size is 1 or 0 and
        // not a sum over the rounds. A dropped gem leaves the wheel in place with domain 1 empty.
        ASSERT_EQ(m_pStorage->getGemInventory().size(), c.kept ? 1U : 0U);
        ASSERT_TRUE(m_pStorage->getServerSkillWheel());
        EXPECT_EQ(m_pStorage->getServerSkillWheel()->gems[1].has_value(), c.kept);
        if (c.kept) {
            const auto& gem = m_pStorage->getGemInventory().front();
            EXPECT_EQ(gem.basicMod, static_cast<int>(c.basic));
            EXPECT_EQ(gem.secondBasicMod, kept(c.second));
            EXPECT_EQ(gem.supremeMod, kept(c.supreme));
        }
    }

    // Of two inventory gems with the socketed id, the first is socketed.
    pp::GameserverMessageSkillWheel message = wheelMessage(36);
    // The two gems differ in domain and mod, so the filled socket tells which was found: domain 0
    // with mod 10 is the first, domain 3 with mod 11 the second.
    addGem(message, 4, pp::GEM_DOMAIN_AFFINITY_TOPLEFT, 10);
    addGem(message, 4, pp::GEM_DOMAIN_AFFINITY_BOTTOMRIGHT, 11);
    message.add_socketed_gem_ids(4);
    m_pHandler->handleSkillWheelMessage(message);
    const auto wheel = m_pStorage->getServerSkillWheel();
    ASSERT_TRUE(wheel && wheel->gems[0]);
    EXPECT_EQ(wheel->gems[0]->basicMod, 10);
    EXPECT_FALSE(wheel->gems[3]);
}

TEST_F(SkillWheelHandlers, EachAtelierActionAndBalanceHasItsOwnNumber)
{
    m_pHandler->destroyGem(21);
    m_pHandler->revealGem(0);
    m_pHandler->revealGem(1);
    m_pHandler->switchGemAffinity(22);
    m_pHandler->toggleGemLock(23);
    // Destroying, switching and locking name a gem and no quality; revealing names a quality and
    // no gem.
    struct TExpected
    {
        pp::EGemAtelierPlayerAction action;
        std::optional<std::uint32_t> gemId;
        std::optional<pp::EGemQuality> quality;
    };
    const TExpected expected[] = {
        {pp::GEM_ATELIER_PLAYER_ACTION_DESTROY, 21U, {}},
        {pp::GEM_ATELIER_PLAYER_ACTION_REVEAL, {}, pp::GEM_QUALITY_LESSER},
        {pp::GEM_ATELIER_PLAYER_ACTION_REVEAL, {}, pp::GEM_QUALITY_REGULAR},
        {pp::GEM_ATELIER_PLAYER_ACTION_SWITCH_GEM_AFFINITY, 22U, {}},
        {pp::GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK, 23U, {}},
    };
    ASSERT_EQ(m_GemActions.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const pp::GameclientMessageGemAtelier& sent = m_GemActions[i];
        EXPECT_EQ(sent.action(), expected[i].action);
        EXPECT_EQ(sent.has_gem_id(), expected[i].gemId.has_value());
        EXPECT_EQ(sent.gem_id(), expected[i].gemId.value_or(0));
        EXPECT_EQ(sent.has_quality(), expected[i].quality.has_value());
        if (expected[i].quality)
            EXPECT_EQ(sent.quality(), *expected[i].quality);
    }

    // The three unrevealed-gem balances land on their own quality; another
    // kind changes nothing here.
    const std::pair<pp::EResource, int> kinds[] = {{pp::RESOURCE_LESSER_UNIDENTIFIED_GEMS, 0},
                                                   {pp::RESOURCE_REGULAR_UNIDENTIFIED_GEMS, 1},
                                                   {pp::RESOURCE_GREATER_UNIDENTIFIED_GEMS, 2}};
    for (const auto& [kind, quality] : kinds) {
        pp::GameserverMessageResourceBalance balance;
        balance.set_resource(kind);
        balance.set_balance(static_cast<std::uint64_t>(10 + quality));
        m_pHandler->handleResourceBalanceMessage(balance);
    }
    // Both balance fields are 99, so a wrong use of this kind would be noticed whichever field was
    // read.
    pp::GameserverMessageResourceBalance other;
    other.set_resource(pp::RESOURCE_EXALTED_DUST);
    other.set_balance(99);
    other.set_signed_balance(99);
    m_pHandler->handleResourceBalanceMessage(other);
    for (int quality = 0; quality < 3; ++quality)
        EXPECT_EQ(m_pStorage->getUnrevealedGemCount(quality), 10 + quality) << quality;
    EXPECT_EQ(m_pStorage->getUnspentSkillPoints(), 0);
}

TEST_F(SkillWheelHandlers, TheOwnWheelNeedsLevel51)
{
    // The action handler below is given this creature as the player's own, so id 5 means oneself
    // and another id somebody else.
    auto pPlayer = m_pCreatures->createCreature(5);
    auto pPlayerData = std::make_shared<game::TPlayerData>();
    TSkillWheelGameActionHandler actions(m_pHandler, pPlayerData, pPlayer);
    QObject::connect(&actions, &TSkillWheelGameActionHandler::publishGameAction,
                     [this](std::shared_ptr<input::IGameAction> pAction) { m_Actions.push_back(pAction); });
    const auto inspect = [&](std::uint32_t id) {
        actions.handleGameAction(
            std::make_shared<input::TGameActionCreature>(EGameActionType::InspectPlayerByCreature, id));
    };

    // The player is promoted and one level short of 51, so the level alone holds the request back;
    // a preview is shown instead.
    pPlayerData->setLevel(50);
    pPlayerData->setPromoted(true);
    pPlayerData->setVocation(2);
    inspect(5); // oneself: the own path with its level check
    EXPECT_TRUE(m_Requests.empty());
    EXPECT_EQ(lastActionType(), input::toNumber(EGameActionType::ShowSkillWheelPreview));
    pPlayerData->setVocation(0);
    actions.handleGameAction(
        std::make_shared<input::gameactions::TGameActionSimple>(EGameActionType::OpenOwnSkillWheel));
    EXPECT_EQ(lastActionType(), input::toNumber(EGameActionType::SkillWheelNotAvailable));
    EXPECT_TRUE(m_Requests.empty());

    // The request goes out at level 51 although the vocation is still 0. The vocation decided
    // between preview and SkillWheelNotAvailable below that level and does not stop a request
    // here.
    pPlayerData->setLevel(51);
    inspect(5);
    ASSERT_EQ(m_Requests.size(), 1U);
    EXPECT_EQ(m_Requests[0].creature_id(), 5U);
    // No premium provider is set yet, and without promotion no request follows.
    pPlayerData->setPromoted(false);
    inspect(5);
    EXPECT_EQ(m_Requests.size(), 1U);
    // Once a provider answers that there is no premium time, the missing promotion no longer holds
    // the request back.
    actions.setPremiumStatusProvider(std::make_shared<TNoPremium>());
    inspect(5);
    EXPECT_EQ(m_Requests.size(), 2U);

    // The player is still not promoted, and id 9 has no creature in the storage; neither matters
    // for another character's wheel.
    inspect(9); // someone else: asked for directly
    EXPECT_EQ(m_Requests.back().creature_id(), 9U);

    actions.handleGameAction(std::make_shared<input::TGameActionSaveSkillWheel>(::skillwheel::emptySkillWheel(1)));
    EXPECT_EQ(m_Applied.size(), 1U);

    // Without an own creature nothing is asked for.
    actions.onPlayerCreatureAddedToCreatureStorage({});
    // The empty pointer just passed takes the own creature away. The counts are read after that,
    // so a request or an action from the next call would be seen.
    const std::size_t requests = m_Requests.size();
    const std::size_t published = m_Actions.size();
    actions.handleRequestOnwSkillWheelGameAction();
    EXPECT_EQ(m_Requests.size(), requests);
    EXPECT_EQ(m_Actions.size(), published);
}

} // namespace
} // namespace orvan::skillwheel
