// What the object, creature, party, inspection and player-name providers
// offer, as sequences of action numbers: object types of the generated small
// set (and a few built in memory) at map fields and container slots, and
// hand-made creatures in a creature storage.
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gameactionhandlers/partygameactionprovider.h"

#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "input/containergameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/genericchatgameactionprovider.h"
#include "input/mapgameactions.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "support/appearancetypebuilder.h"
#include "support/generatedappearances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace orvan::input {
namespace {

using appearances::EAppearanceKind;
using worldmap::TWorldMapCoordinate;

// Keeps the order of the list and any repeats, so comparing the result checks the position of
// every entry and not only its presence.
std::vector<qint32> typesOf(const std::vector<TGameActionPtr>& actions)
{
    std::vector<qint32> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->type());
    return types;
}

// The number of the action a SmartClick wraps; -1 without a SmartClick.
qint32 smartClickTarget(const std::vector<TGameActionPtr>& actions)
{
    // The first SmartClick in the list decides the answer; a second one would go unnoticed here,
    // though the sequences from typesOf would show it.
    for (const auto& pAction : actions) {
        if (const auto pSmart = std::dynamic_pointer_cast<TGameActionSmartClick>(pAction))
            return pSmart->getWrappedAction()->type();
    }
    return -1;
}

// Finds the first action whose dynamic type is T or derives from it, and returns null when there
// is none. Tests that dereference the result directly count on the entry being in the list.
template <class T>
std::shared_ptr<T> first(const std::vector<TGameActionPtr>& actions)
{
    for (const auto& pAction : actions) {
        if (auto pFound = std::dynamic_pointer_cast<T>(pAction))
            return pFound;
    }
    return nullptr;
}

// Gives a constant answer, so a test switches premium by handing the provider a new instance
// instead of changing this one.
class TFixedPremium : public game::IPremiumStatusProvider
{
public:
    explicit TFixedPremium(bool premium)
        : m_Premium(premium)
    {
    }
    bool isPremium() const override { return m_Premium; }

private:
    bool m_Premium;
};

// m_Ids is public because a test adds ids after the provider already holds the list;
// containsObjectType looks them up at the moment of the call.
class TLootList : public IQuickLootListQuery
{
public:
    std::set<std::uint16_t> m_Ids;
    bool containsObjectType(std::uint16_t id) const override { return m_Ids.count(id) != 0; }
};

// An empty m_Id, the default, stands for a player without a private channel of their own.
class TChannels : public IOwnPrivateChannelQuery
{
public:
    std::optional<quint16> m_Id;
    std::optional<quint16> ownPrivateChannelId() const override { return m_Id; }
};

// Names are compared as plain QStrings, so upper and lower case matter.
class TVips : public IVipNameQuery
{
public:
    std::set<QString> m_Names;
    bool hasVip(const QString& name) const override { return m_Names.count(name) != 0; }
};

// MapField leads to a coordinate context, while the other three lead to the same container slot
// and differ only in the two flags that place sets.
enum class EPlace {
    MapField,
    ContainerSlot,
    CorpseSlot,
    BrowseFieldSlot
};

// Builds a new context on each call. The field (100, 200, 7) is repeated as a literal in the tests
// that check lens-help and walking coordinates, so both must change together.
TGameActionContextPtr place(EPlace where)
{
    if (where == EPlace::MapField)
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(TWorldMapCoordinate(100, 200, 7),
                                                                                     2);
    auto pSlot = std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 4);
    // Both flags are written for each slot kind: CorpseSlot gives corpse true and browse field
    // false, and ContainerSlot gives false for both.
    pSlot->setCorpse(where == EPlace::CorpseSlot);
    pSlot->setBrowseField(where == EPlace::BrowseFieldSlot);
    return pSlot;
}

// Wires real providers to shared storages and small query doubles. Tests change creatures,
// options, channels or names after SetUp, and the providers see it because they hold the same
// objects.
class GameActionProviders : public ::testing::Test
{
protected:
    // The order matters: the name provider takes the channels and VIPs, the party and inspection
    // providers take the creature storage, and makeProvider takes all three providers. A pointer
    // used before its assignment would be passed on as null.
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // generated set that reports an error.
        ASSERT_TRUE(set().error().isEmpty()) << set().error().toStdString();
        m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pPlayerData = std::make_shared<game::TPlayerData>();
        m_pChannels = std::make_shared<TChannels>();
        m_pVips = std::make_shared<TVips>();
        m_pNames = std::make_shared<TGenericChatGameActionProvider>(m_pChannels, m_pVips);
        m_pParty = std::make_shared<creatures::TPartyGameActionProvider>(m_pCreatures, m_pPlayerData);
        m_pInspect = std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatures, m_pOptions);
        // Without a loot list the object sequences contain neither 255 nor 256, which is what most
        // expected lists here rely on.
        makeProvider(nullptr);
    }

    // Replaces the whole object provider, so a premium status provider set on the previous one is
    // gone and must be set again.
    void makeProvider(std::shared_ptr<IQuickLootListQuery> pLootList)
    {
        m_pProvider = std::make_shared<TGenericObjectGameActionProvider>(m_pCreatures, m_pNames, m_pParty, m_pInspect,
                                                                         std::move(pLootList));
    }

    static const test::TGeneratedAppearances& set() { return test::TGeneratedAppearances::instance(); }
    static const appearances::TAppearanceType& type(const char* role)
    {
        return set().roleType(QString::fromLatin1(role));
    }
    static std::shared_ptr<appearances::TAppearanceInstance> object(const char* role)
    {
        return std::make_shared<appearances::TObjectAppearanceInstance>(type(role), appearances::TAnimationInfo{});
    }
    // The count is a quint8, so a stack built here holds at most 255 pieces.
    static std::shared_ptr<appearances::TAppearanceInstance> stack(const char* role, quint8 count)
    {
        return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(type(role), count,
                                                                                  appearances::TAnimationInfo{});
    }

    // Asks whichever provider m_pProvider holds at the time of the call, so it follows a later
    // makeProvider. Stash and market are off unless a test passes true for them.
    std::vector<TGameActionPtr> objectActions(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
                                              EPlace where, bool stash = false, bool market = false) const
    {
        std::vector<TGameActionPtr> actions;
        m_pProvider->getObjectGameActions(actions, pInstance, place(where), stash, market);
        return actions;
    }

    // Creates the creature inside the shared storage, which is how the providers can find it later
    // by id alone.
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t id, std::uint8_t type, const QString& name)
    {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setType(type);
        pCreature->setName(name);
        return pCreature;
    }
    // The own character has id 1 in these tests, so other creatures need other ids. It must be
    // made known twice: on the creature itself through markAsOwnCharacter, and in the storage
    // through setPlayerId, which m_pCreatures->player() depends on.
    std::shared_ptr<creatures::TCreature> ownCharacter(std::uint8_t partyFlag = creatures::PARTY_FLAG_NONE)
    {
        auto pOwn = creature(1, creatures::CREATURE_TYPE_PLAYER, QStringLiteral("Self"));
        pOwn->markAsOwnCharacter();
        pOwn->setPartyFlag(partyFlag);
        m_pCreatures->setPlayerId(1);
        return pOwn;
    }
    // Starts from an empty list for each query, because the provider writes into the list it is
    // given.
    std::vector<qint32> creatureActions(std::uint32_t id) const
    {
        std::vector<TGameActionPtr> actions;
        m_pProvider->getCreatureGameActions(actions, id);
        return typesOf(actions);
    }

    // Shared with the party, inspection and object providers. A test that assigns a new storage
    // here must rebuild each provider it goes on to use, as they keep the old one.
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<game::TPlayerData> m_pPlayerData;
    std::shared_ptr<TChannels> m_pChannels;
    std::shared_ptr<TVips> m_pVips;
    std::shared_ptr<TGenericChatGameActionProvider> m_pNames;
    std::shared_ptr<creatures::TPartyGameActionProvider> m_pParty;
    std::shared_ptr<creatures::TInspectPlayerGameActionProvider> m_pInspect;
    std::shared_ptr<TGenericObjectGameActionProvider> m_pProvider;
};

// Look 9, InspectObject 11, Use 3, UseWith 4, Open 26, OpenInNewWindow 27,
// OpenManageLootContainer 246, PlayerTradeItem 144, MoveObject 39,
// TargetSelected 78, ShowLenshelp 191, QuickLoot 12, SmartClick 194.
struct TObjectCase
{
    // Appears in the failure output through SCOPED_TRACE and is the only thing that tells the rows
    // apart there.
    const char* m_Reason;
    const char* m_Role;
    EPlace m_Place;
    // The complete sequence in order, so a new entry in the provider means a change in each row it
    // applies to.
    std::vector<qint32> m_Types;
    qint32 m_Wrapped;
};

// The same object is placed in different spots to separate the influence of type and place. The
// backpack on the map offers 191 and wraps 27; in a container slot it loses 191 and wraps 26. The
// autowalk object on the map wraps 41, a number that is not an entry of its own list.
TEST_F(GameActionProviders, ObjectsOfTheSmallSetOfferTheirActionsInOrder)
{
    const TObjectCase cases[] = {
        {"a movable item wraps Look", "table:short_sword", EPlace::MapField, {9, 11, 3, 144, 39, 78, 194}, 9},
        {"a container on the map opens in a new window",
         "table:backpack",
         EPlace::MapField,
         {9, 11, 26, 27, 246, 144, 39, 78, 191, 194},
         27},
        {"a container in a container replaces its window",
         "table:backpack",
         EPlace::ContainerSlot,
         {9, 11, 26, 27, 246, 144, 39, 78, 194},
         26},
        {"a monster's corpse on the map is looted whatever the premium",
         "table:corpse",
         EPlace::MapField,
         {9, 26, 27, 246, 39, 78, 191, 12, 194},
         27},
        {"a monster's corpse in the browse field is looted",
         "table:corpse",
         EPlace::BrowseFieldSlot,
         {9, 26, 27, 246, 39, 78, 12, 194},
         26},
        {"an item in a corpse without premium: no quick loot",
         "table:short_sword",
         EPlace::CorpseSlot,
         {9, 11, 3, 144, 39, 78, 194},
         9},
        {"a decoration with its own lens-help id", "table:signpost", EPlace::MapField, {9, 3, 39, 78, 191, 194}, 9},
        {"a usable decoration wraps Use", "table:lever", EPlace::MapField, {9, 3, 39, 78, 191, 194}, 3},
        {"default action none", "table:action_none", EPlace::MapField, {9, 3, 39, 78, 194}, 9},
        {"default action use", "table:action_use", EPlace::MapField, {9, 3, 39, 78, 194}, 3},
        {"default action open of a non-container uses", "table:action_open", EPlace::MapField, {9, 3, 39, 78, 194}, 3},
        {"autowalk on the map walks there", "table:action_autowalk", EPlace::MapField, {9, 3, 39, 78, 194}, 41},
        {"autowalk elsewhere looks", "table:action_autowalk", EPlace::ContainerSlot, {9, 3, 39, 78, 194}, 9},
    };
    // The checks in the loop are EXPECT and not ASSERT, so one wrong row does not hide the results
    // of the rows after it.
    for (const TObjectCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Reason);
        const auto actions = objectActions(object(testCase.m_Role), testCase.m_Place);
        EXPECT_EQ(typesOf(actions), testCase.m_Types);
        EXPECT_EQ(smartClickTarget(actions), testCase.m_Wrapped);
    }
}

TEST_F(GameActionProviders, TheSmartClickWrapsTheVeryActionOfTheList)
{
    const auto actions = objectActions(object("table:backpack"), EPlace::MapField);
    const auto pSmart = first<TGameActionSmartClick>(actions);
    ASSERT_TRUE(pSmart);
    // Compares the pointers, so the wrapped action has to be the same object as the list entry. A
    // second action with the same number 27 would fail, although smartClickTarget could not tell
    // the difference.
    EXPECT_EQ(pSmart->getWrappedAction(), first<TGameActionOpenInNewWindow>(actions));
    const auto pLens = first<TGameActionShowLenshelp>(actions);
    ASSERT_TRUE(pLens);
    EXPECT_EQ(pLens->getLensHelpId(), 1002);
    EXPECT_EQ(pLens->getCoordinate(), TWorldMapCoordinate(100, 200, 7));
    // The backpack gets 1002 on the map, while the signpost brings its own 1101. The list is a
    // temporary, and the shared pointer returned by first keeps the action alive for the rest of
    // the expression.
    EXPECT_EQ(
        first<TGameActionShowLenshelp>(objectActions(object("table:signpost"), EPlace::MapField))->getLensHelpId(),
        1101);

    // An autowalk object walks to its field as picked in the world view.
    const auto pWalk = first<TGameActionSmartClick>(objectActions(object("table:action_autowalk"), EPlace::MapField));
    // pWalk shares ownership of the SmartClick, so it stays valid after the temporary list it came
    // from is destroyed.
    ASSERT_TRUE(pWalk);
    // The action behind 41 is unpacked in two steps, action to intent and intent to target. Each
    // cast is asserted because the next line dereferences its result.
    const auto pIntentAction = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pWalk->getWrappedAction());
    ASSERT_TRUE(pIntentAction);
    const auto pTarget = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(pIntentAction->getIntent());
    ASSERT_TRUE(pTarget);
    EXPECT_EQ(pTarget->getTarget(), TWorldMapCoordinate(100, 200, 7));
    EXPECT_TRUE(pTarget->getPickedInWorldView());
}

TEST_F(GameActionProviders, QuickLootInsideACorpseNeedsPremium)
{
    // Asks the provider anew on each call, so the same question can be put before and after the
    // premium status changes.
    const auto hasQuickLoot = [&] {
        const auto types = typesOf(objectActions(object("table:short_sword"), EPlace::CorpseSlot));
        return std::find(types.begin(), types.end(), 12) != types.end();
    };
    // No premium provider has been set yet, and its absence counts as no premium.
    EXPECT_FALSE(hasQuickLoot());
    m_pProvider->setPremiumStatusProvider(std::make_shared<TFixedPremium>(false));
    EXPECT_FALSE(hasQuickLoot());
    // The object provider is not rebuilt, so the new status has to take effect on the next query.
    m_pProvider->setPremiumStatusProvider(std::make_shared<TFixedPremium>(true));
    EXPECT_TRUE(hasQuickLoot());
    // A plain container slot offers none, premium or not.
    const auto types = typesOf(objectActions(object("table:short_sword"), EPlace::ContainerSlot));
    // The premium provider answering true is still in place here, so the missing 12 comes from the
    // slot not being a corpse.
    EXPECT_EQ(std::count(types.begin(), types.end(), 12), 0);
}

// Three states are told apart: no list gives no entry, a list without the id gives 255, and a list
// with the id gives 256, in both cases between 144 and 39.
TEST_F(GameActionProviders, TheLootListEntryFollowsTheTradeEntry)
{
    auto pList = std::make_shared<TLootList>();
    makeProvider(pList);
    EXPECT_EQ(typesOf(objectActions(object("table:short_sword"), EPlace::MapField)),
              (std::vector<qint32>{9, 11, 3, 144, 255, 39, 78, 194}));
    // The provider holds the same list object, so the inserted id turns 255 into 256 without
    // another makeProvider.
    pList->m_Ids.insert(type("table:short_sword").id());
    EXPECT_EQ(typesOf(objectActions(object("table:short_sword"), EPlace::MapField)),
              (std::vector<qint32>{9, 11, 3, 144, 256, 39, 78, 194}));
    // Corpses never get one.
    const auto corpse = typesOf(objectActions(object("table:corpse"), EPlace::MapField));
    // Only the sword's id was inserted, so 255 is the number a corpse would show if it got an
    // entry at all.
    EXPECT_EQ(std::count(corpse.begin(), corpse.end(), 255), 0);
}

TEST_F(GameActionProviders, AStackMovesAndStowsItsCountAndTheMarketBrowsesTheType)
{
    const auto actions = objectActions(stack("orvan_coin", 37), EPlace::ContainerSlot, true, true);
    const auto types = typesOf(actions);
    // Guards the iterator arithmetic below, since end() - 3 is only valid with three or more
    // entries.
    ASSERT_GE(types.size(), 3u);
    // The stash and market entries come at the very end, behind even the SmartClick that closes
    // the other object sequences.
    EXPECT_EQ(std::vector<qint32>(types.end() - 3, types.end()), (std::vector<qint32>{264, 267, 271}));
    EXPECT_EQ(first<TGameActionMoveObject>(actions)->getAmount(), 37);
    const auto pDialog = first<TGameActionStashOpenStowStackDialog>(actions);
    ASSERT_TRUE(pDialog);
    // The stow entry only opens a dialog; the action it carries already holds the full 37 pieces.
    EXPECT_EQ(pDialog->getCarriedAction()->getAmount(), 37);
    EXPECT_EQ(first<TGameActionMarketBrowse>(actions)->getObjectType().objectTypeId, type("orvan_coin").id());
    // A plain stack has no tier, so the market is asked for the type alone.
    EXPECT_EQ(first<TGameActionMarketBrowse>(actions)->getObjectType().hasTier, 0);

    // The world map allows neither.
    const auto onMap = typesOf(objectActions(stack("orvan_coin", 37), EPlace::MapField));
    // Counts each number separately and prints it on failure, so the message names the entry that
    // slipped in.
    for (const qint32 stashOrMarket : {264, 265, 267, 271})
        EXPECT_EQ(std::count(onMap.begin(), onMap.end(), stashOrMarket), 0) << stashOrMarket;
}

// getObjectTypeContext picks the context class by the kind of instance, and extraData carries the
// one value that the type id cannot express. The instances are built by hand because the helpers
// object and stack cannot pass a tier, liquid or kit value.
TEST_F(GameActionProviders, TheObjectContextCarriesTierLiquidAndKit)
{
    const auto pUpgraded = std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
        type("upgradeable"), 2, appearances::TAnimationInfo{});
    const auto pUpgradeContext = std::dynamic_pointer_cast<TUpgradeableObjectApperanceTypeGameActionContext>(
        m_pProvider->getObjectTypeContext(*pUpgraded));
    ASSERT_TRUE(pUpgradeContext);
    EXPECT_EQ(pUpgradeContext->extraData(), 2);
    const auto pVial = std::make_shared<appearances::TLiquidObjectAppearanceInstance>(
        type("table:vial"), appearances::ELiquidType::MANAFLUID, appearances::TAnimationInfo{});
    const auto pLiquidContext = std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(
        m_pProvider->getObjectTypeContext(*pVial));
    ASSERT_TRUE(pLiquidContext);
    // The liquid goes in as the enum value MANAFLUID and comes back as its number, 10.
    EXPECT_EQ(pLiquidContext->extraData(), 10);
    const auto pKit = std::make_shared<appearances::TDecoItemKitAppearanceInstance>(type("deco_kit"), 183,
                                                                                    appearances::TAnimationInfo{});
    const auto pKitContext = std::dynamic_pointer_cast<TDecoItemKitObjectApperanceTypeGameActionContext>(
        m_pProvider->getObjectTypeContext(*pKit));
    ASSERT_TRUE(pKitContext);
    EXPECT_EQ(pKitContext->extraData(), 183);
}

TEST_F(GameActionProviders, BuiltTypesCoverTheSupplyStashAndWrapping)
{
    const std::uint16_t stashId = appearances::specialMeaningAppearanceIDs().m_SupplyStashID;
    // The id comes from the loaded special meanings; with zero there would be no supply stash to
    // build, so the test stops here.
    ASSERT_NE(stashId, 0);
    test::TAppearanceTypeBuilder stash(EAppearanceKind::Object, stashId);
    // An ordinary container such as the backpack offers both 26 and 27 on the map. Setting this
    // flag makes the missing 27 below a result of the stash id and not of the type being no
    // container.
    stash.flags().set_container(true);
    const auto stashType = stash.build();
    const auto stashTypes = typesOf(objectActions(
        std::make_shared<appearances::TObjectAppearanceInstance>(stashType, appearances::TAnimationInfo{}),
        EPlace::MapField, true, false));
    EXPECT_EQ(std::count(stashTypes.begin(), stashTypes.end(), 26), 1);
    EXPECT_EQ(std::count(stashTypes.begin(), stashTypes.end(), 27), 0);
    // The query passed true for stash, so the supply stash itself is left out of stowing even when
    // stowing is allowed.
    EXPECT_EQ(std::count(stashTypes.begin(), stashTypes.end(), 265), 0);

    // Compared with the plain sequence 9, 3, 39, 78, 194, the four flags add three entries, 20, 22
    // and 153, between Use and MoveObject. Without the take flag there is no InspectObject 11.
    test::TAppearanceTypeBuilder wrapped(EAppearanceKind::Object, 4000);
    wrapped.flags().set_wrap(true);
    wrapped.flags().set_unwrap(true);
    wrapped.flags().set_rotate(true);
    wrapped.flags().set_reportable(true);
    const auto wrappedType = wrapped.build();
    EXPECT_EQ(typesOf(objectActions(
                  std::make_shared<appearances::TObjectAppearanceInstance>(wrappedType, appearances::TAnimationInfo{}),
                  EPlace::ContainerSlot)),
              (std::vector<qint32>{9, 3, 20, 22, 153, 39, 78, 194}));

    // A type that can be taken but not moved is never offered for trade.
    test::TAppearanceTypeBuilder fixed(EAppearanceKind::Object, 4001);
    // Taking brings InspectObject 11, and the unmove flag keeps out the trade entry 144 that the
    // sword has. MoveObject 39 is still offered.
    fixed.flags().set_take(true);
    fixed.flags().set_unmove(true);
    const auto fixedType = fixed.build();
    EXPECT_EQ(typesOf(objectActions(
                  std::make_shared<appearances::TObjectAppearanceInstance>(fixedType, appearances::TAnimationInfo{}),
                  EPlace::ContainerSlot)),
              (std::vector<qint32>{9, 11, 3, 39, 78, 194}));
}

// A creature on a field arrives as its placeholder instance, passed like any object, and the
// provider has to recognise the creature behind it. The own character is treated differently: its
// target context stays an appearance type, and the smart click looks (10) where the monster's
// attacks (33).
TEST_F(GameActionProviders, AFieldShowingACreatureTargetsAndLooksAtIt)
{
    const auto pOwn = ownCharacter();
    const auto pMonster = creature(7, creatures::CREATURE_TYPE_MONSTER, QStringLiteral("Rat"));
    const auto monsterActions = objectActions(pMonster->placeholderInstance(), EPlace::MapField);
    EXPECT_EQ(first<TGameActionShowLenshelp>(monsterActions)->getLensHelpId(), 1000);
    const auto pTarget = first<TGameActionTargetSelected>(monsterActions)->getObject();
    // Must hold before the static_cast below, which does no check of its own and is only valid for
    // a creature context.
    ASSERT_TRUE(pTarget->hasContextType(EGameActionContextType::Creature));
    EXPECT_EQ(static_cast<const TObjectCreatureGameActionContext&>(*pTarget).creatureId(), 7u);
    EXPECT_EQ(smartClickTarget(monsterActions), 33);

    const auto ownActions = objectActions(pOwn->placeholderInstance(), EPlace::MapField);
    EXPECT_EQ(first<TGameActionShowLenshelp>(ownActions)->getLensHelpId(), 1001);
    EXPECT_TRUE(first<TGameActionTargetSelected>(ownActions)
                    ->getObject()
                    ->hasContextType(EGameActionContextType::AppearanceType));
    EXPECT_EQ(smartClickTarget(ownActions), 10);
}

// Attack 33, StopAttack 34, Follow 35, StopFollow 36, HighlightCreature 37,
// CopyCreatureName 38, LookAtCreature 10, StartTalkingToNPC 70,
// RequestOutfitsFromServer 102, MountPlayer 64, UnmountPlayer 65,
// OpenPreyDialog 82, ReportHireling 151, BuyHirelingNameOrSexChange 221,
// OpenMessageToChatChannel 44, ReportName 149, AddNewVip 123, ReportBot 150,
// InviteToParty 110, InspectPlayer 16, AskToInspectPlayer 14,
// InviteToInspectPlayer 13.
TEST_F(GameActionProviders, CreaturesOfEachKindOfferTheirActions)
{
    // Each sequence for a known creature ends in 38, 78, 10, 194, 37; what comes before depends on
    // the kind of creature and its state.
    const auto pOwn = ownCharacter();
    const auto pRat = creature(2, creatures::CREATURE_TYPE_MONSTER, QStringLiteral("Rat"));
    // Makes the rat the current target, so it offers StopAttack 34 where the player with id 5
    // offers Attack 33.
    m_pCreatures->setAttackTarget(2);
    const auto pNpc = creature(3, creatures::CREATURE_TYPE_NPC, QStringLiteral("Trader"));
    const auto pHireling = creature(4, creatures::CREATURE_TYPE_NPC, QStringLiteral("Helper"));
    // With this flag the NPC loses Follow 35 and gains 102, 151 and 221, while talking (70) stays
    // first.
    pHireling->setNpcSpeechFlag(creatures::NPC_SPEECH_FLAG_HIRELING);
    const auto pPlayer = creature(5, creatures::CREATURE_TYPE_PLAYER, QStringLiteral("Other"));

    EXPECT_EQ(creatureActions(2), (std::vector<qint32>{34, 35, 38, 78, 10, 194, 37}));
    EXPECT_EQ(creatureActions(1), (std::vector<qint32>{102, 64, 82, 16, 38, 78, 10, 194, 37}));
    pOwn->setMounted(true);
    // Index 1 is the mount entry, which turns from 64 to 65 once the character is mounted.
    EXPECT_EQ(creatureActions(1)[1], 65);
    EXPECT_EQ(creatureActions(3), (std::vector<qint32>{70, 35, 38, 78, 10, 194, 37}));
    EXPECT_EQ(creatureActions(4), (std::vector<qint32>{70, 102, 151, 221, 38, 78, 10, 194, 37}));
    // Joins the results of several providers: 44, 149, 123 by name, then 150, then 110 from the
    // party and 14, 13 from the inspection provider. A change in one of those shows up here too.
    EXPECT_EQ(creatureActions(5), (std::vector<qint32>{33, 35, 44, 149, 123, 150, 110, 14, 13, 38, 78, 10, 194, 37}));
    // An unknown creature: only the highlight, with id 0.
    std::vector<TGameActionPtr> unknown;
    m_pProvider->getCreatureGameActions(unknown, 99);
    // Exactly one entry is required before front() is read and cast below.
    ASSERT_EQ(typesOf(unknown), std::vector<qint32>{37});
    EXPECT_EQ(std::static_pointer_cast<TGameActionCreature>(unknown.front())->getCreatureId(), 0u);

    // The battle list adds the context menu.
    const creatures::TBattleListGameActionProvider battleList(m_pProvider);
    // The context menu entry 2 comes last and is added even when the creature is unknown.
    EXPECT_EQ(typesOf(battleList.getBattleListGameActions(99)), (std::vector<qint32>{37, 2}));
    EXPECT_EQ(typesOf(battleList.getBattleListGameActions(2)).back(), 2);
}

TEST_F(GameActionProviders, SmartClicksOfCreatures)
{
    ownCharacter(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF);
    const auto pMember = creature(6, creatures::CREATURE_TYPE_PLAYER, QStringLiteral("Friend"));
    // The own character leads and this one is a member, so both count as one party, and the smart
    // click looks at the friend instead of attacking.
    pMember->setPartyFlag(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF);
    const auto pNpc = creature(3, creatures::CREATURE_TYPE_NPC, QStringLiteral("Trader"));
    const auto pRat = creature(2, creatures::CREATURE_TYPE_MONSTER, QStringLiteral("Rat"));
    // Calls the smart-click method alone, so the list holds just what it adds and the other
    // creature entries play no part.
    const auto wrapped = [&](const creatures::TCreature& creature) {
        std::vector<TGameActionPtr> actions;
        m_pProvider->getCreatureSmartClickGameAction(actions, creature);
        return smartClickTarget(actions);
    };
    EXPECT_EQ(wrapped(*m_pCreatures->player()), 10);
    EXPECT_EQ(wrapped(*pMember), 10);
    EXPECT_EQ(wrapped(*pNpc), 70);
    EXPECT_EQ(wrapped(*pRat), 33);
    // The same rat object is asked again; only the target in the storage has changed, which turns
    // 33 into 34.
    m_pCreatures->setAttackTarget(2);
    EXPECT_EQ(wrapped(*pRat), 34);
}

// One pair of party flags as plain numbers, the own character's first, with the complete list
// expected for that pair.
struct TPartyCase
{
    std::uint8_t m_Own;
    std::uint8_t m_Other;
    std::vector<qint32> m_Types;
};

// The pair is not symmetric. Own 0 and other 1 gives JoinParty 111, while own 1 and other 0 gives
// nothing. Own 6 and other 5 gives leadership and aggression, 113 then 109, but own 6 and other 2
// only the revocation 112.
TEST_F(GameActionProviders, PartyActionsFollowBothFlags)
{
    // JoinAggression 109, InviteToParty 110, JoinParty 111,
    // RevokePartyInvitation 112, PassPartyLeadership 113.
    const TPartyCase cases[] = {
        {0, 0, {110}},      {0, 1, {111}},      {0, 11, {}},   {2, 4, {110, 109}}, {1, 2, {112}},
        {1, 0, {}},         {6, 5, {113, 109}}, {6, 2, {112}}, {6, 11, {}},        {6, 0, {110}},
        {4, 6, {110, 109}}, {3, 5, {109}},      {3, 0, {}},    {11, 0, {}},        {12, 1, {}},
    };
    for (const TPartyCase& testCase : cases) {
        // The casts to int are needed because a std::uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << "own " << int(testCase.m_Own) << " other " << int(testCase.m_Other));
        // Each row gets an empty storage, so ids 1 and 9 can be created again. The party provider
        // is rebuilt with it; m_pProvider keeps the old storage and is not used here.
        m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
        m_pParty = std::make_shared<creatures::TPartyGameActionProvider>(m_pCreatures, m_pPlayerData);
        ownCharacter(testCase.m_Own);
        creature(9, creatures::CREATURE_TYPE_PLAYER, QStringLiteral("Other"))->setPartyFlag(testCase.m_Other);
        std::vector<TGameActionPtr> actions;
        m_pParty->getPartyGameActions(actions, 9);
        EXPECT_EQ(typesOf(actions), testCase.m_Types);
    }
}

TEST_F(GameActionProviders, TheOwnCharacterInAPartyLeavesUnlessFighting)
{
    ownCharacter(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF);
    std::vector<TGameActionPtr> actions;
    m_pParty->getPartyGameActions(actions, 1);
    ASSERT_EQ(typesOf(actions), (std::vector<qint32>{115, 114}));
    // The entry carries the state it would switch to: sharing is off, so it offers true, and after
    // the flag changes to active it offers false.
    EXPECT_TRUE(std::static_pointer_cast<TGameActionSetSharedExperience>(actions.front())->getEnabled());

    m_pCreatures->player()->setPartyFlag(creatures::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE);
    actions.clear();
    m_pParty->getPartyGameActions(actions, 1);
    EXPECT_FALSE(std::static_pointer_cast<TGameActionSetSharedExperience>(actions.front())->getEnabled());

    // A member has no say over shared experience, so 115 disappears and only leaving (114)
    // remains.
    m_pCreatures->player()->setPartyFlag(creatures::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF);
    actions.clear();
    m_pParty->getPartyGameActions(actions, 1);
    EXPECT_EQ(typesOf(actions), std::vector<qint32>{114});

    // With state 7 set the leave entry goes as well, which empties the list for a member.
    m_pPlayerData->setPlayerStates({7});
    actions.clear();
    m_pParty->getPartyGameActions(actions, 1);
    EXPECT_TRUE(actions.empty());

    // Without the own character nothing is offered rather than read.
    auto pStorage = std::make_shared<creatures::TCreatureStorage>();
    // The storage holds a player with id 9, but setPlayerId was not called, so there is no own
    // character whose flag could be compared.
    pStorage->createCreature(9)->setType(creatures::CREATURE_TYPE_PLAYER);
    actions.clear();
    creatures::TPartyGameActionProvider(pStorage, m_pPlayerData).getPartyGameActions(actions, 9);
    EXPECT_TRUE(actions.empty());
}

TEST_F(GameActionProviders, InspectionFollowsTheStateBitsAndTheAllowAllOption)
{
    ownCharacter();
    const auto pOther = creature(9, creatures::CREATURE_TYPE_PLAYER, QStringLiteral("Other"));
    const auto inspect = [&](std::uint32_t id) {
        std::vector<TGameActionPtr> actions;
        m_pInspect->getInspectPlayerGameActions(actions, id);
        return typesOf(actions);
    };
    // Bit 2 is kept but changes no entry, alone or with the others.
    const std::pair<std::uint8_t, std::vector<qint32>> cases[] = {
        {0x0, {14, 13}}, {0x1, {14, 17}}, {0x2, {14, 13}}, {0x3, {14, 17}}, {0x4, {16, 13}}, {0x6, {16, 13}},
        {0x8, {14, 15}}, {0x9, {14, 15}}, {0xA, {14, 15}}, {0xD, {16, 15}}, {0xF, {16, 15}}};
    // The entries are two separate choices. Bit 0x4 turns the first from 14 into 16. For the
    // second, 0x8 gives 15 and outranks 0x1, which gives 17; otherwise it is 13. So 0xD, made of
    // 8, 4 and 1, gives 16 and 15.
    for (const auto& [state, expected] : cases) {
        pOther->setInspectionState(state);
        EXPECT_EQ(inspect(9), expected) << int(state);
    }
    // The own character can be inspected directly, with no asking and no inviting.
    EXPECT_EQ(inspect(1), std::vector<qint32>{16});
    creature(10, creatures::CREATURE_TYPE_MONSTER, QStringLiteral("Rat"));
    EXPECT_TRUE(inspect(10).empty());
    EXPECT_TRUE(inspect(77).empty());
    // With the option on, state 0x8 loses its second entry: the list 14, 15 from the table becomes
    // 14 alone.
    m_pOptions->setBoolOption(config::inspectPlayerAllowAllEnabled, true);
    pOther->setInspectionState(0x8);
    EXPECT_EQ(inspect(9), std::vector<qint32>{14});
}

// Three independent sources shape the list around the fixed entries 44 and 149: an own channel
// adds 61, a black list adds 160 or 161, and a name already among the VIPs drops 123.
TEST_F(GameActionProviders, PlayerNameActionsFollowChannelBlacklistAndVips)
{
    const auto names = [&](const QString& name) {
        std::vector<TGameActionPtr> actions;
        m_pNames->getPlayerNameGameActions(actions, name);
        return typesOf(actions);
    };
    // OpenMessageToChatChannel 44, InvitePlayerToPrivateChatChannel 61,
    // ReportName 149, IgnoreName 160, UnignoreName 161, AddNewVip 123.
    EXPECT_EQ(names(QStringLiteral("Other")), (std::vector<qint32>{44, 149, 123}));
    // Only the presence of a channel id shows in the list; the number 42 itself is not checked.
    m_pChannels->m_Id = 42;
    auto pList = std::make_shared<chat::TWhiteBlacklist>();
    pList->setBlacklistedNames({QStringLiteral("Other")});
    // From here on there is an ignore entry for each name: 161 for the blacklisted one and 160 for
    // the other.
    m_pNames->setWhiteBlacklist(pList);
    EXPECT_EQ(names(QStringLiteral("Other")), (std::vector<qint32>{44, 61, 149, 161, 123}));
    EXPECT_EQ(names(QStringLiteral("Someone")), (std::vector<qint32>{44, 61, 149, 160, 123}));
    m_pChannels->m_Id.reset();
    m_pVips->m_Names.insert(QStringLiteral("Other"));
    EXPECT_EQ(names(QStringLiteral("Other")), (std::vector<qint32>{44, 149, 161}));
    // Removing the list takes the ignore entry away entirely instead of falling back to 160.
    m_pNames->setWhiteBlacklist(nullptr);
    EXPECT_EQ(names(QStringLiteral("Other")), (std::vector<qint32>{44, 149}));
}

} // namespace
} // namespace orvan::input
