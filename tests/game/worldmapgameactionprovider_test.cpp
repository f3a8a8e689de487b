// What a click at a map point can stand for, over hand-made pick results:
// the order of the candidates, darkness, the smart click's choice (free
// ground, own character, a roof of another floor, a talking NPC), and the
// object a hovered action highlights.
#include "gameactionhandlers/worldmapgameactionprovider.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/playerdata.h"
#include "gameactionhandlers/genericobjectgameactionprovider.h"
#include "gameactionhandlers/partygameactionprovider.h"
#include "input/chatgameactions.h"
#include "input/creaturegameactions.h"
#include "input/gameactioncontext.h"
#include "input/genericchatgameactionprovider.h"
#include "input/movementintent.h"
#include "input/objectgameactions.h"
#include "input/socialgameactions.h"
#include "instances/objectappearanceinstances.h"
#include "renderer/worldmappicker.h"
#include "support/generatedappearances.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapfield.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orvan::worldmap {
namespace {

using input::TGameActionPtr;

// Answers every point with the result and creature it was given.
class TFixedPicker : public TWorldMapPicker
{
public:
    // The base class gets null for all three of its dependencies. That works here because both
    // queries are overridden below and answer from the two fields alone.
    TFixedPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    // Ignores the point and returns a copy of the current result, so a test can change m_Result
    // between two calls and the next call answers with the new state.
    TWorldMapPickResult pick(std::int32_t, std::int32_t) const override { return m_Result; }
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> creatureAt(std::int32_t,
                                                                                    std::int32_t) const override
    {
        return m_pCreature;
    }

    TWorldMapPickResult m_Result;
    // Held apart from m_Result.topCreature because the two are answered by different queries. A
    // test that puts a creature on the field has to fill both, as standing() does.
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> m_pCreature;
};

// One hand-made field; every other coordinate is empty.
class TOneFieldStorage : public TWorldMapStorage
{
public:
    // The base class needs a speed calculator and a clock; the clock is a settable one that starts
    // at 0, so nothing here depends on real time.
    TOneFieldStorage()
        : TWorldMapStorage(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                           std::make_shared<orvan::testsupport::TSettableClockService>(0))
    {
    }
    TWorldMapFieldPointer getField(const TWorldMapCoordinate& coordinate) const override
    {
        // Null both when no field was set and when the coordinate differs, so asking for {0, 0, 0}
        // while the field is at {100, 100, 7} finds nothing.
        return m_pField && m_pField->getCoordinate() == coordinate ? m_pField : nullptr;
    }
    TWorldMapFieldPointer m_pField;
};

// Reduces a list to its type numbers in the same order, so one comparison checks content, order
// and length together.
std::vector<qint32> typesOf(const std::vector<TGameActionPtr>& actions)
{
    std::vector<qint32> types;
    for (const auto& pAction : actions)
        types.push_back(pAction->type());
    return types;
}

// Gives the first smart click in the list, or null when there is none; callers check for null
// before they unwrap it.
std::shared_ptr<input::TGameActionSmartClick> smartClick(const std::vector<TGameActionPtr>& actions)
{
    for (const auto& pAction : actions) {
        // 194 is the type number of a smart click. The static cast below relies on it, as no
        // runtime check follows.
        if (pAction->type() == 194)
            return std::static_pointer_cast<input::TGameActionSmartClick>(pAction);
    }
    return nullptr;
}

// Where a smart click walks; nullopt when it does not walk.
std::optional<TWorldMapCoordinate> walkTarget(const TGameActionPtr& pAction)
{
    // Two casts have to succeed: the action must be a movement intent, and its intent must aim at
    // a coordinate. Any other action gives nullopt, which the table of cases uses to say "does not
    // walk".
    const auto pWalk = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pAction);
    if (!pWalk)
        return std::nullopt;
    const auto pTarget = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(pWalk->getIntent());
    if (!pTarget)
        return std::nullopt;
    return pTarget->getTarget();
}

// The field that SetUp makes both the picked and the walk field. Its floor is 7, so the roof
// coordinates on floor 6 used below lie on another floor.
const TWorldMapCoordinate Field{100, 100, 7};

class WorldMapGameActionProvider : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test here with the generator's own message if the generated appearances could
        // not be made, since object() takes its types from them.
        ASSERT_TRUE(set().error().isEmpty()) << set().error().toStdString();
        // One creature storage is shared by the object provider and its helpers, and creature()
        // adds to the same one. This is how the provider can find a creature by its id.
        m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
        auto pObjects = std::make_shared<input::TGenericObjectGameActionProvider>(
            m_pCreatures, std::make_shared<input::TGenericChatGameActionProvider>(nullptr, nullptr),
            std::make_shared<creatures::TPartyGameActionProvider>(m_pCreatures, std::make_shared<game::TPlayerData>()),
            std::make_shared<creatures::TInspectPlayerGameActionProvider>(m_pCreatures,
                                                                          std::make_shared<config::TClientOptions>()),
            nullptr);
        // The fixture keeps its own pointer to the picker, so tests change the pick result after
        // the provider has been built.
        m_pPicker = std::make_shared<TFixedPicker>();
        m_pProvider = std::make_shared<TWorldMapGameActionProvider>(m_pPicker, pObjects);
        // Every test starts from a found field whose picked and walk coordinates agree. Tests
        // about roofs change only pickedField, so walkField keeps this value.
        result().found = true;
        result().pickedField = Field;
        result().walkField = Field;
    }

    static const test::TGeneratedAppearances& set() { return test::TGeneratedAppearances::instance(); }
    static std::shared_ptr<appearances::TAppearanceInstance> object(const char* role)
    {
        // Makes a new instance on every call, so two calls with the same role give objects of the
        // same type that are not the same object. The corpse check depends on this.
        return std::make_shared<appearances::TObjectAppearanceInstance>(set().roleType(QString::fromLatin1(role)),
                                                                        appearances::TAnimationInfo{});
    }
    std::shared_ptr<creatures::TCreature> creature(std::uint32_t id, std::uint8_t type, bool own = false)
    {
        auto pCreature = m_pCreatures->createCreature(id);
        pCreature->setType(type);
        pCreature->setName(QStringLiteral("Someone"));
        // Places the creature on the test field itself, which matters for the own character: its
        // choice of action depends on where it stands.
        pCreature->setPosition(Field.getX(), Field.getY(), Field.getZ());
        if (own) {
            // Being the own character is recorded in two places, on the creature and as the player
            // id in the storage; both are set so that they agree.
            pCreature->markAsOwnCharacter();
            m_pCreatures->setPlayerId(id);
        }
        return pCreature;
    }
    // A field of ground (stack position 0) and one object (1) that is its
    // look, use and move object.
    void groundWith(const char* role)
    {
        // All four slots get the same instance at stack position 1. Slots not named here, such as
        // topCorpseContainer and topCreature, keep what an earlier call in the same test left in
        // them.
        result().topLookObject = {1, object(role)};
        result().topUseObject = result().topLookObject;
        result().topMoveableObject = result().topLookObject;
        result().topMultiUseObject = result().topLookObject;
    }
    // A creature standing on the field, drawn at the point.
    void standing(const std::shared_ptr<creatures::TCreature>& pCreature)
    {
        // The use and move objects are left alone, so a test that needs a use object sets it after
        // this call. The look and multi-use slots receive copies of topCreature, and a later
        // change to topCreature does not reach them.
        result().topCreature = {1, pCreature->placeholderInstance()};
        result().topLookObject = result().topCreature;
        result().topMultiUseObject = result().topCreature;
        m_pPicker->m_pCreature = pCreature->placeholderInstance();
    }
    TWorldMapPickResult& result() { return m_pPicker->m_Result; }
    // The point is arbitrary, as the fixed picker ignores it. Each call builds a new list from the
    // current pick result.
    std::vector<TGameActionPtr> actions() const { return m_pProvider->getGameActions({QPoint(3216, 3216)}); }

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures;
    std::shared_ptr<TFixedPicker> m_pPicker;
    std::shared_ptr<TWorldMapGameActionProvider> m_pProvider;
};

TEST_F(WorldMapGameActionProvider, NothingDarknessAndBareGroundGiveShortLists)
{
    // With no field found, even the walk is missing from the list.
    result().found = false;
    EXPECT_EQ(typesOf(actions()), (std::vector<qint32>{37})) << "only the actions for creature 0";

    result().found = true;
    result().lightLevel = 0;
    // The sword is there to show what darkness hides: the list keeps the walk (41), but has none
    // of the sword's look, use or move actions.
    groundWith("table:short_sword");
    const auto dark = actions();
    ASSERT_EQ(typesOf(dark), (std::vector<qint32>{41, 157, 194, 37}));
    // The check of the types above has to come first: it proves that index 1 exists and has type
    // 157, which makes this unchecked cast valid.
    const auto& message = static_cast<const input::TGameActionAddTextMessage&>(*dark[1]);
    EXPECT_EQ(message.getColor(), QColor(Qt::green));
    // Compares pointers, so the smart click must wrap the very message action in the list and not
    // an equal one.
    EXPECT_EQ(smartClick(dark)->getWrappedAction(), dark[1]) << "the smart click shows the message";

    // Only no light at all is darkness: the faintest light lists as full light does.
    result().lightLevel = 1;
    // The list at level 1 is compared with the one at level 255 instead of with fixed numbers, so
    // the check holds whatever the sword's own actions are.
    const auto dim = typesOf(actions());
    result().lightLevel = 255;
    EXPECT_EQ(dim, typesOf(actions())) << "light level 1";
    EXPECT_EQ(std::count(dim.begin(), dim.end(), 157), 0) << "no darkness message at light level 1";

    // Only the look slot is emptied; the use, move and multi-use slots still hold the sword. The
    // missing look object alone cuts the list down to the walk, without even the actions for
    // creature 0.
    result().topLookObject = {};
    EXPECT_EQ(typesOf(actions()), (std::vector<qint32>{41})) << "ground without a look object: walk alone";
}

TEST_F(WorldMapGameActionProvider, AnObjectListsItsCandidatesInTheirOrder)
{
    groundWith("table:short_sword");
    const auto types = typesOf(actions());
    // Guards the iterator arithmetic on the next line, which would run past the end of a shorter
    // list.
    ASSERT_GE(types.size(), 5U);
    EXPECT_EQ((std::vector<qint32>(types.begin(), types.begin() + 5)), (std::vector<qint32>{41, 25, 169, 2, 194}));
    // Gives the index of the first action of a type, or the list's size when it is absent. Types
    // 9, 3, 39 and 78 each stand on the left of a comparison below, so each of them must be
    // present to pass.
    const auto at = [&](qint32 type) { return std::find(types.begin(), types.end(), type) - types.begin(); };
    // Look actions, use actions, move, multi-use target, creature 0, in this order.
    EXPECT_LT(at(9), at(3));
    EXPECT_LT(at(3), at(39));
    EXPECT_LT(at(39), at(78));
    EXPECT_LT(at(78), at(37));
    EXPECT_EQ(std::count(types.begin(), types.end(), 194), 1) << "one smart click, the chosen one";

    // A corpse that is itself the use object is looted once, from the use
    // actions; another corpse below adds its own quick loot at the end.
    groundWith("table:corpse");
    // The same instance at the same stack position as the use object, so the quick loot (12) must
    // not be counted a second time.
    result().topCorpseContainer = result().topUseObject;
    const auto corpse = typesOf(actions());
    EXPECT_EQ(std::count(corpse.begin(), corpse.end(), 12), 1);
    // A new instance at stack position 0, while the use object stays at 1. Now there are two
    // corpses, and the count of type 12 goes from 1 to 2.
    result().topCorpseContainer = {0, object("table:corpse")};
    const auto two = typesOf(actions());
    EXPECT_EQ(std::count(two.begin(), two.end(), 12), 2);
    EXPECT_EQ(two.back(), 12);
}

TEST_F(WorldMapGameActionProvider, TheSmartClickWalksWhereAClickShouldNotLook)
{
    struct TCase
    {
        const char* name;
        const char* role;
        std::int32_t walkState;
        std::int32_t pickedFloor;
        // nullopt only says that the click does not walk; which other action was chosen is not
        // compared.
        std::optional<TWorldMapCoordinate> walksTo;
    };
    // Differs from the walk field in x, y and floor, so a walk aimed at the picked field cannot
    // pass for the right one.
    const TWorldMapCoordinate roof(99, 99, 6);
    // The last two cases share a role and a walk state and differ only in the picked floor: on
    // floor 7 the item is used, on floor 6 the click walks to {100, 100, 7}.
    const TCase cases[] = {
        {"a plain item on free ground", "table:action_none", 0, 7, Field},
        {"an autowalk item on free ground", "table:action_autowalk", 0, 7, Field},
        {"a plain item on a blocked field looks", "table:action_none", 1, 7, std::nullopt},
        {"a usable item is used", "table:action_use", 0, 7, std::nullopt},
        {"a roof of the floor above walks to the walk field", "table:action_use", 0, 6, Field},
    };
    for (const TCase& testCase : cases) {
        groundWith(testCase.role);
        result().walkState = testCase.walkState;
        // Both coordinates are set anew in each round, so no case inherits the roof or the blocked
        // state of the one before.
        result().pickedField = testCase.pickedFloor == 7 ? Field : roof;
        const auto pSmart = smartClick(actions());
        ASSERT_NE(pSmart, nullptr) << testCase.name;
        EXPECT_EQ(walkTarget(pSmart->getWrappedAction()), testCase.walksTo) << testCase.name;
    }
}

// Under a roof of the floor above: the walk goes to the walk field, browsing
// and the map-bug report name the picked field.
TEST_F(WorldMapGameActionProvider, WalkAndFieldActionsNameTheirFields)
{
    groundWith("table:action_use");
    const TWorldMapCoordinate roof(99, 99, 6);
    result().pickedField = roof;
    const auto list = actions();
    // The list is read by index below, so its first three entries must exist.
    ASSERT_GE(list.size(), 3U);
    // An action that is no walk gives nullopt, which is unequal to any coordinate, so this checks
    // the kind of action and its target at once.
    EXPECT_EQ(walkTarget(list[0]), Field);
    const auto pBrowse = std::dynamic_pointer_cast<input::TGameActionBrowseField>(list[1]);
    ASSERT_NE(pBrowse, nullptr);
    const auto pBrowsed = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(pBrowse->getLocation());
    ASSERT_NE(pBrowsed, nullptr);
    EXPECT_EQ(pBrowsed->coordinate(), roof);
    const auto pReport = std::dynamic_pointer_cast<input::TGameActionReportMapBug>(list[2]);
    ASSERT_NE(pReport, nullptr);
    EXPECT_EQ(pReport->getCoordinate(), roof);
}

TEST_F(WorldMapGameActionProvider, OwnCharacterAndTalkingNpcChooseTheirOwnActions)
{
    // The own character on free ground: the walk to its own field gives way
    // to looking at oneself.
    const auto pOwn = creature(1, creatures::CREATURE_TYPE_PLAYER, true);
    standing(pOwn);
    // Set after standing(), which leaves this slot alone. The item has no action of its own, so
    // what remains is the choice between the walk and the look.
    result().topUseObject = {0, object("table:action_none")};
    const auto own = smartClick(actions());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getWrappedAction()->type(), 10);
    // Found at the point but standing on another field: the walk stays.
    pOwn->setPosition(Field.getX() + 1, Field.getY(), Field.getZ());
    const auto walk = smartClick(actions());
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walkTarget(walk->getWrappedAction()), Field);

    // An NPC that waits for talk: the use actions are asked for the NPC, at
    // its own stack position.
    const auto pNpc = creature(2, creatures::CREATURE_TYPE_NPC);
    // 7 is the value under which a click talks to the NPC; the second half of this test uses 1 for
    // an NPC that does not take that path.
    pNpc->setNpcSpeechFlag(7);
    standing(pNpc);
    // The NPC gets 2 and the use object 1, so the stack position in the resulting use action tells
    // which of the two it was made for.
    result().topCreature.stackPosition = 2;
    result().topUseObject = {1, object("table:action_use")};
    const auto npc = actions();
    const auto pUse = std::find_if(npc.begin(), npc.end(), [](const TGameActionPtr& p) { return p->type() == 3; });
    // Ends the test before the iterator is dereferenced when the list has no use action.
    ASSERT_NE(pUse, npc.end());
    const auto pLocation = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        std::static_pointer_cast<input::TGameActionUse>(*pUse)->getLocation());
    ASSERT_NE(pLocation, nullptr);
    EXPECT_EQ(pLocation->stackPosition(), 2);
    EXPECT_EQ(smartClick(npc)->getWrappedAction()->type(), 70) << "a click talks";

    // Any other NPC: the use actions are the use object's, at its position.
    pNpc->setNpcSpeechFlag(1);
    const auto other = actions();
    const auto pOtherUse =
        std::find_if(other.begin(), other.end(), [](const TGameActionPtr& p) { return p->type() == 3; });
    ASSERT_NE(pOtherUse, other.end());
    const auto pOtherLocation = std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        std::static_pointer_cast<input::TGameActionUse>(*pOtherUse)->getLocation());
    ASSERT_NE(pOtherLocation, nullptr);
    EXPECT_EQ(pOtherLocation->stackPosition(), 1);
}

TEST_F(WorldMapGameActionProvider, TheHighlightFollowsTheActionsObject)
{
    TOneFieldStorage storage;
    storage.m_pField = std::make_shared<TWorldMapField>(Field);
    const auto pGround = object("table:grass");
    const auto pItem = object("table:action_none");
    // The order gives the stack positions: the ground is 0 and the item 1, which is the position
    // the look action names further down.
    storage.m_pField->setAppearanceInstances({pGround, pItem});
    const auto walk = [](const TWorldMapCoordinate& to) {
        return input::createPlayerMovementIntentToCoordinate(to, true);
    };

    EXPECT_EQ(m_pProvider->findAffectedObject(walk(Field), storage), nullptr)
        << "walking highlights only objects marked for it";
    // Replaces the item with one marked for autowalk at the same place, so the changed answer
    // comes from the object's type.
    storage.m_pField->setAppearanceInstances({pGround, object("table:action_autowalk")});
    EXPECT_NE(m_pProvider->findAffectedObject(walk(Field), storage), nullptr);
    // No field lies at this coordinate, so the search has to cope with a null field and highlight
    // nothing.
    EXPECT_EQ(m_pProvider->findAffectedObject(walk({0, 0, 0}), storage), nullptr);

    const auto pLook = std::make_shared<input::TGameActionLook>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(Field, 1), nullptr);
    // The smart click is built by hand around the look, and the answer has to come from the
    // wrapped action's field and stack position 1.
    EXPECT_NE(m_pProvider->findAffectedObject(std::make_shared<input::TGameActionSmartClick>(pLook), storage), nullptr)
        << "a smart click highlights what its action does";

    const auto pCreature = creature(5, creatures::CREATURE_TYPE_MONSTER);
    const auto pAttack = std::make_shared<input::TGameActionCreature>(input::EGameActionType::Attack, 5);
    // The field holds no creature instance, so the match comes through the creature id. The result
    // must be the same placeholder instance that the creature owns.
    EXPECT_EQ(m_pProvider->findAffectedObject(pAttack, storage), pCreature->placeholderInstance());
    // No creature with id 6 was created, so an action that names a vanished creature highlights
    // nothing.
    const auto pGone = std::make_shared<input::TGameActionCreature>(input::EGameActionType::Attack, 6);
    EXPECT_EQ(m_pProvider->findAffectedObject(pGone, storage), nullptr);
}

} // namespace
} // namespace orvan::worldmap
