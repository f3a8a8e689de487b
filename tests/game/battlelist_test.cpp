/*
 * Builds battle lists from a small creature storage and checks the rows, then checks the game
 * actions that work on those rows. Storage, viewport and options are shared objects: a test
 * changes them and asks the provider for its draw commands again, so each change shows in the next
 * list built. The provider keeps state between lists, namely the order number of a creature and
 * its tutorial marker, so the sequence of builds matters in some tests. A second fixture adds
 * sidebar options and a handler on the same storage and provider, feeds it actions and reads the
 * outcome from a signal or from the rows.
 */
#include "config/clientoptions.h"
#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/battlelistgameactionhandler.h"
#include "game/battlelistrenderprovider.h"
#include "input/creaturegameactions.h"
#include "input/dialoggameactions.h"
#include "input/gameactioncontext.h"
#include "input/objectgameactions.h"
#include "worldmap/worldmapviewport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace orvan;
using namespace orvan::creatures;
using config::EBattleListSortOrder;
using config::EBattleListWidgetFilterKey;

namespace {

// A hand-made world: the player at (100, 100, 7), the view centred on it.
class BattleListFixture : public ::testing::Test
{
protected:
    // The provider takes the storage, viewport and options in its constructor, so these exist
    // first. Creature 1 is the player and never appears in the expected rows; tests give other
    // creatures other ids.
    void SetUp() override
    {
        m_pStorage = std::make_shared<TCreatureStorage>();
        m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
        m_pViewport->setCenterCoordinate(worldmap::TWorldMapCoordinate(100, 100, 7));
        m_pOptions = std::make_shared<config::TClientOptions>();
        m_pProvider = std::make_shared<TBattleListRenderProvider>(m_pStorage, m_pViewport, m_pOptions);
        auto pPlayer = m_pStorage->createCreature(1);
        pPlayer->setPosition(100, 100, 7);
        pPlayer->setHealthPercent(100);
        pPlayer->setOnMap();
        m_pStorage->setPlayerId(1);
    }

    // Puts a creature on floor 7, the floor of the player and of the view centre. An empty name
    // becomes "c" plus the id, so id 20 is called "c20". The returned pointer lets a test change
    // the creature between two lists.
    std::shared_ptr<TCreature> add(std::uint32_t id, qint32 x, qint32 y, std::uint8_t health = 100,
                                   std::uint8_t type = CREATURE_TYPE_MONSTER, const QString& name = QString())
    {
        auto pCreature = m_pStorage->createCreature(id);
        pCreature->setPosition(x, y, 7);
        pCreature->setHealthPercent(health);
        pCreature->setType(type);
        pCreature->setName(name.isEmpty() ? QStringLiteral("c%1").arg(id) : name);
        pCreature->setOnMap();
        return pCreature;
    }

    // Keeps the order of the rows, so comparing the result checks both membership and sequence.
    std::vector<std::uint32_t> ids()
    {
        std::vector<std::uint32_t> result;
        for (const auto& command : m_pProvider->createDrawCommands())
            result.push_back(command.m_CreatureID);
        return result;
    }

    // Each call builds a new list, which counts as a step for tests that depend on the sequence of
    // builds. The row is returned by value and so outlives the next rebuild. A missing id fails
    // the test without stopping it and yields a default row.
    TBattleListDrawCommand entry(std::uint32_t id)
    {
        for (auto& command : m_pProvider->createDrawCommands()) {
            if (command.m_CreatureID == id)
                return command;
        }
        ADD_FAILURE() << "no entry for " << id;
        return {};
    }

    // Held jointly with the provider: the tests change these objects after it was built and expect
    // the next list to follow.
    std::shared_ptr<TCreatureStorage> m_pStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<TBattleListRenderProvider> m_pProvider;
};

// Creature 5 stands right beside the view centre, so the missing player is what empties the list.
TEST_F(BattleListFixture, noPlayerCreatureMeansNoEntries)
{
    m_pStorage->setPlayerId(0);
    add(5, 100, 101);
    EXPECT_TRUE(m_pProvider->createDrawCommands().empty());
}

// With the centre at (100, 100) the box spans x 93 to 107 and y 95 to 105, both ends included.
// Being on the map and alive is needed too, while a party member is listed from outside the box.
TEST_F(BattleListFixture, areaBoundsPartyMembersAndDeadCreatures)
{
    add(10, 93, 95);      // top-left corner of the 15 x 11 box
    add(11, 107, 105);    // bottom-right corner
    add(12, 92, 100);     // one left of the box
    add(13, 100, 106);    // one below
    add(14, 101, 101, 0); // dead
    auto pFar = add(15, 300, 300, 100, CREATURE_TYPE_PLAYER);
    pFar->setPartyFlag(PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
    // Alive and inside the box, so only being off the map keeps 16 out.
    auto pHidden = add(16, 101, 100);
    pHidden->setOffMap();
    // Party members just outside the box are listed, but not in the viewport.
    for (const auto& [id, x, y] : {std::tuple{17u, 100, 106}, {18u, 108, 100}})
        add(id, x, y, 100, CREATURE_TYPE_PLAYER)->setPartyFlag(PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE);
    // 17 stands on the same square as 13, yet only 17, the party member, is listed. The player's
    // own creature is absent as well.
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{10, 11, 15, 17, 18}));
    EXPECT_FALSE(entry(17).m_InViewport);
    EXPECT_FALSE(entry(18).m_InViewport);
    EXPECT_FALSE(entry(15).m_InViewport);
    EXPECT_TRUE(entry(15).m_ShowMana);
    EXPECT_TRUE(entry(10).m_InViewport);
    // The distance is the larger of the two axis offsets: 11 is 7 across and 5 down, giving 7, and
    // 15 is 200 away on both axes, giving 200 and not 400.
    EXPECT_EQ(entry(11).m_Distance, 7u);
    EXPECT_EQ(entry(15).m_Distance, 200u);
}

// The neighbouring values 3 and 4, 9 and 10, 59 and 60, 94 and 95 pin the exact percentage at
// which the colour changes.
TEST_F(BattleListFixture, healthColourThresholds)
{
    const struct
    {
        std::uint8_t percent;
        QColor color;
    } cases[] = {
        {3, QColor(96, 0, 0)},     {4, QColor(192, 0, 0)},    {9, QColor(192, 0, 0)},    {10, QColor(192, 48, 48)},
        {30, QColor(192, 192, 0)}, {59, QColor(192, 192, 0)}, {60, QColor(96, 192, 96)}, {94, QColor(96, 192, 96)},
        {95, QColor(0, 192, 0)},   {100, QColor(0, 192, 0)},
    };
    auto pCreature = add(20, 101, 100);
    for (const auto& c : cases) {
        pCreature->setHealthPercent(c.percent);
        // The cast makes a failure print a number; an 8-bit value would be streamed as a
        // character.
        EXPECT_EQ(entry(20).m_HealthColor, c.color) << int(c.percent);
    }
}

TEST_F(BattleListFixture, targetFrameNeedsOneOfTheTwoOptions)
{
    auto pCreature = add(20, 101, 100);
    m_pStorage->setAttackTarget(20);
    // The switch is static and thus outlives this test, so building a list must leave it at the
    // value found here, whatever that is.
    const bool before = TCreature::targetFramesShown();
    for (const bool frame : {false, true}) {
        for (const bool highlight : {false, true}) {
            m_pOptions->setBoolOption(config::EClientOption::gameWindowShowTragetFrame, frame);
            m_pOptions->setBoolOption(config::EClientOption::gameWindowShowTargetHighlight, highlight);
            const auto command = entry(20);
            const bool shown = frame || highlight;
            // Of the four combinations only the one with both options off gives a target without a
            // frame colour.
            EXPECT_EQ(command.m_FrameColors.empty(), !shown) << frame << highlight;
            if (shown) {
                // A fatal check, so that front() is not called on an empty list of names.
                ASSERT_EQ(command.m_FrameColorNames.size(), 1);
                EXPECT_EQ(command.m_FrameColorNames.front(), command.m_FrameColors.front().name());
            }
            EXPECT_EQ(TCreature::targetFramesShown(), before) << "the switch is put back";
        }
    }
}

TEST_F(BattleListFixture, statusIconsAndSummonKinds)
{
    auto pPlain = add(20, 101, 100);
    // A creature without marks still has four entries, all empty. The position of an entry carries
    // meaning, so unused ones are kept as placeholders.
    EXPECT_EQ(entry(20).m_StatusIcons, QStringList({QString(), QString(), QString(), QString()}));

    auto pOwnSummon = add(21, 102, 100, 100, CREATURE_TYPE_PLAYERSUMMON);
    // The summoner id decides the icon: 1 is the player and gives icon 0, any other id such as 77
    // gives icon 1.
    pOwnSummon->setSummonerId(1);
    auto pOtherSummon = add(22, 103, 100, 100, CREATURE_TYPE_PLAYERSUMMON);
    pOtherSummon->setSummonerId(77);
    EXPECT_EQ(entry(21).m_StatusIcons.value(0), "image://creaturestateflags-summon/0");
    EXPECT_EQ(entry(22).m_StatusIcons.value(0), "image://creaturestateflags-summon/1");

    auto pMarked = add(23, 104, 100, 100, CREATURE_TYPE_PLAYER);
    pMarked->setGuildFlag(GUILD_FLAG_MEMBER);
    pMarked->setPartyFlag(PARTY_FLAG_LEADER);
    pMarked->setPlayerKillerFlag(PLAYER_KILLER_FLAG_PLAYERKILLER);
    pMarked->addOtherIcon(TCreatureIcon(CREATUREICON_FIENDISH_MONSTER), 0);
    pMarked->addOtherIcon(TCreatureIcon(PLAYERICON_DOVE), 0);
    const auto command = entry(23);
    // Five entries instead of four: the two added icons yield a single entry at the front,
    // followed by the usual four, of which the first stays empty.
    EXPECT_EQ(
        command.m_StatusIcons,
        QStringList({"image://creaturestateflags-othercreatureicons/4", QString(), "image://creaturestateflags-guild/3",
                     "image://creaturestateflags-party/0", "image://creaturestateflags-playerkiller/3"}));
    EXPECT_TRUE(command.m_Fiendish);
}

TEST_F(BattleListFixture, theStoragesTemporarilySelectedCreatureMarksItsRowOnly)
{
    add(20, 101, 100);
    add(21, 102, 100);
    EXPECT_FALSE(entry(20).m_TemporarilySelected);
    m_pStorage->setTemporarilySelectedCreature(21);
    EXPECT_FALSE(entry(20).m_TemporarilySelected);
    EXPECT_TRUE(entry(21).m_TemporarilySelected);
    // Id 0 clears the selection.
    m_pStorage->setTemporarilySelectedCreature(0);
    EXPECT_FALSE(entry(21).m_TemporarilySelected);
}

TEST_F(BattleListFixture, becomesVisibleOrderOverLeaveAndReturn)
{
    auto pA = add(20, 101, 100);
    auto pB = add(21, 102, 100);
    // A copy, because later calls rebuild the provider's list. 20 is expected in row 0 and 21 in
    // row 1.
    const auto first = m_pProvider->createDrawCommands();
    const std::uint32_t orderA = first[0].m_BecomesVisibleOrder;
    const std::uint32_t orderB = first[1].m_BecomesVisibleOrder;

    // A leaves while B stays: on return it is newer than B.
    pA->setOffMap();
    // The result is dropped, but the build matters: it gives the provider a list in which A is
    // missing while B remains.
    m_pProvider->createDrawCommands();
    pA->setOnMap();
    EXPECT_GT(entry(20).m_BecomesVisibleOrder, orderB);
    EXPECT_EQ(entry(21).m_BecomesVisibleOrder, orderB);

    // Both leave, the list is empty in between: they keep their numbers.
    const std::uint32_t renewedA = entry(20).m_BecomesVisibleOrder;
    pA->setOffMap();
    pB->setOffMap();
    EXPECT_TRUE(m_pProvider->createDrawCommands().empty());
    pA->setOnMap();
    pB->setOnMap();
    // An empty list in between does not count as leaving. Compare the step above, where A alone
    // was gone and came back with a higher number.
    EXPECT_EQ(entry(20).m_BecomesVisibleOrder, renewedA);
    EXPECT_EQ(entry(21).m_BecomesVisibleOrder, orderB);
    EXPECT_NE(orderA, renewedA);
}

// The provider rebuilds its last list in place; after each change its rows
// must equal those of a provider that builds the list for the first time.
TEST_F(BattleListFixture, aListRebuiltInPlaceFollowsEveryChange)
{
    // The becomes-visible order is not compared, since it depends on earlier lists and the fresh
    // provider has built none. The fatal size check leaves only this lambda, so later steps still
    // run, and it keeps the loop from indexing past the shorter list.
    const auto sameRows = [this](const char* step) {
        TBattleListRenderProvider fresh(m_pStorage, m_pViewport, m_pOptions);
        const TBattleListDrawCommands expected = fresh.createDrawCommands();
        const TBattleListDrawCommands& rows = m_pProvider->createDrawCommands();
        ASSERT_EQ(rows.size(), expected.size()) << step;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const TBattleListDrawCommand& a = rows[i];
            const TBattleListDrawCommand& b = expected[i];
            EXPECT_EQ(a.m_CreatureID, b.m_CreatureID) << step;
            EXPECT_EQ(a.m_Name, b.m_Name) << step;
            EXPECT_EQ(a.m_HealthFraction, b.m_HealthFraction) << step;
            EXPECT_EQ(a.m_HealthColor, b.m_HealthColor) << step;
            EXPECT_EQ(a.m_FrameColors, b.m_FrameColors) << step;
            EXPECT_EQ(a.m_FrameColorNames, b.m_FrameColorNames) << step;
            EXPECT_TRUE(a.m_Status == b.m_Status) << step;
            EXPECT_EQ(a.m_StatusIcons, b.m_StatusIcons) << step;
            EXPECT_EQ(a.m_Distance, b.m_Distance) << step;
            EXPECT_EQ(a.m_Fiendish, b.m_Fiendish) << step;
            EXPECT_EQ(a.m_TemporarilySelected, b.m_TemporarilySelected) << step;
            EXPECT_EQ(a.m_InViewport, b.m_InViewport) << step;
        }
    };
    // With this option on, the attack target has a frame colour, which the frame steps below need
    // in order to show one appearing and vanishing.
    m_pOptions->setBoolOption(config::EClientOption::gameWindowShowTragetFrame, true);
    auto pA = add(20, 101, 100);
    auto pB = add(21, 102, 100, 100, CREATURE_TYPE_PLAYER);
    sameRows("first list");
    sameRows("unchanged");
    pA->setHealthPercent(30);
    sameRows("health");
    m_pStorage->setAttackTarget(20);
    sameRows("frame colour");
    m_pStorage->setAttackTarget(0);
    sameRows("frame gone");
    pB->setPartyFlag(PARTY_FLAG_LEADER);
    sameRows("party flag");
    pB->addOtherIcon(TCreatureIcon(PLAYERICON_DOVE), 0);
    sameRows("icon");
    pB->setName(QStringLiteral("renamed"));
    sameRows("name");
    // 21 takes the row 20 had: nothing of 20's may stay in it.
    m_pStorage->setAttackTarget(20);
    // The list shrinks from two rows to one, and the first row passes from a wounded, framed
    // monster to a renamed party leader with an icon.
    pA->setOffMap();
    sameRows("a row's creature changes");
    pA->setOnMap();
    // Together with the return of 20 this grows the list from one row to three; taking 21 away
    // then moves 22 up into the second row.
    add(22, 103, 101);
    sameRows("rows added");
    pB->setOffMap();
    sameRows("a row removed");
}

TEST(BattleListContextMenu, separatorsOnlyBetweenOfferedActions)
{
    // The null element is part of the input: lookups have to step over it, also when they search
    // for a kind that is not offered.
    const std::vector<input::TGameActionPtr> offered = {
        std::make_shared<input::TGameActionCreature>(input::EGameActionType::Attack, 5),
        std::make_shared<input::TGameActionCreature>(input::EGameActionType::Follow, 5),
        nullptr,
    };
    // Calls through every pointer, so the tested functions must not return null elements.
    const auto types = [](const std::vector<input::TGameActionPtr>& actions) {
        std::vector<qint32> result;
        for (const auto& pAction : actions)
            result.push_back(pAction->type());
        return result;
    };
    // Kind 1 is the separator. It is dropped at the start, at the end and when repeated. In {33,
    // 1, 9, 1, 35} nothing is offered for 9, so the two separators meet and become one.
    const struct
    {
        std::vector<qint32> kinds;
        std::vector<qint32> expected;
    } cases[] = {
        {{1, 33, 35}, {33, 35}}, {{33, 1, 1, 35}, {33, 1, 35}},
        {{33, 35, 1}, {33, 35}}, {{33, 1, 9, 1, 35}, {33, 1, 35}},
        {{9, 10}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(types(createContextMenuGameActions(offered, c.kinds)), c.expected);
    // The requested kinds set the order, not the offered list, and a kind without an offer is left
    // out.
    EXPECT_EQ(types(createGameActions(offered, {35, 9, 33})), (std::vector<qint32>{35, 33}));
    EXPECT_EQ(findGameActionOfType(offered, 9), nullptr);
}

// The target cycle follows the primary list's options.
class BattleListTargetCycle : public BattleListFixture
{
protected:
    // The base set-up runs first because the handler is given its storage and provider. Sorting by
    // name lets the tests choose the cycle order through the names.
    void SetUp() override
    {
        BattleListFixture::SetUp();
        m_pSidebarOptions = std::make_shared<config::TSidebarOptions>();
        config::TBattleListWidgetOptions primary;
        primary.isPrimary = true;
        primary.sortOrder = {EBattleListSortOrder::ByNameAscending};
        m_pSidebarOptions->setBattleListsOptions({{0, primary}});
        m_pHandler = std::make_shared<TBattleListGameActionHandler>(m_pSidebarOptions, m_pStorage, m_pProvider);
    }

    // The creature attacked by one step of the cycle, 0 for none.
    std::uint32_t cycle(bool previous)
    {
        // The spy must be connected before the action is handled, or the published signal would be
        // missed.
        QSignalSpy spy(m_pHandler.get(), &TBattleListGameActionHandler::publishGameAction);
        // Both branches are converted to the base pointer, since shared pointers to two different
        // action classes have no common type for the conditional operator.
        m_pHandler->handleGameAction(
            previous ? input::TGameActionPtr(std::make_shared<input::TGameActionAttackPreviousTarget>())
                     : input::TGameActionPtr(std::make_shared<input::TGameActionAttackNextTarget>()));
        if (spy.isEmpty())
            return 0;
        EXPECT_EQ(spy.count(), 1);
        const auto pAction = spy.front().front().value<std::shared_ptr<input::IGameAction>>();
        const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction);
        EXPECT_TRUE(pAttack);
        EXPECT_EQ(pAction->type(), 33);
        return pAttack ? pAttack->getCreatureId() : 0;
    }

    std::shared_ptr<config::TSidebarOptions> m_pSidebarOptions;
    std::shared_ptr<TBattleListGameActionHandler> m_pHandler;
};

// By name the order is 31, 32, 30, 33, 34, which differs from the order of ids and of creation, so
// the cycle can only pass by following the sort option.
TEST_F(BattleListTargetCycle, wrapsSkipsAndIgnoresTheViewport)
{
    add(30, 101, 100, 100, CREATURE_TYPE_MONSTER, "C");
    add(31, 102, 100, 100, CREATURE_TYPE_MONSTER, "A");
    add(32, 103, 100, 100, CREATURE_TYPE_MONSTER, "B");
    auto pFarMember = add(33, 400, 400, 100, CREATURE_TYPE_PLAYER, "D");
    pFarMember->setPartyFlag(PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF);
    add(34, 104, 100, 100, CREATURE_TYPE_NPC, "E");

    const struct
    {
        std::uint32_t target;
        bool previous;
        std::uint32_t expected;
    } cases[] = {
        {0, false, 31},  // no target: the first in name order
        {31, false, 32}, // A -> B
        {32, false, 30}, // B -> C
        {30, false, 33}, // C -> the party member off screen
        {33, false, 31}, // the NPC skipped, wrapping to A
        {31, true, 33},  // previous from A wraps past the NPC
        {99, false, 31}, // a target not in the list starts at the first
    };
    // Each case sets its own target, so no case depends on the attack published by the one before.
    for (const auto& c : cases) {
        m_pStorage->setAttackTarget(c.target);
        EXPECT_EQ(cycle(c.previous), c.expected) << c.target << " " << c.previous;
    }
}

TEST_F(BattleListTargetCycle, nothingWhenOnlyTargetAndNpcOrNoPrimaryOptions)
{
    add(30, 101, 100, 100, CREATURE_TYPE_MONSTER, "A");
    add(34, 104, 100, 100, CREATURE_TYPE_NPC, "E");
    // The only monster is already the target and the other row is an NPC, so a full round finds no
    // one and the current target is not attacked again.
    m_pStorage->setAttackTarget(30);
    EXPECT_EQ(cycle(false), 0u);

    // Filters of the primary options apply.
    m_pStorage->setAttackTarget(0);
    // The target was cleared first, since with 30 as target the result would be 0 even without a
    // filter. Editing a copy of the current record keeps its primary flag and sort order when it
    // is stored again under id 0.
    auto options = m_pSidebarOptions->getPrimaryBattleListOptions();
    options.filters = {EBattleListWidgetFilterKey::HideMonsters};
    m_pSidebarOptions->setBattleListWidgetOptions(0, options);
    EXPECT_EQ(cycle(false), 0u);

    // No record flagged primary: the cycle logs and publishes nothing.
    m_pSidebarOptions->setBattleListsOptions({});
    EXPECT_EQ(cycle(false), 0u);
}

// The handler passes a marker on to the provider, where it shows up in the creature's row; 0 means
// no marker. Both actions name creature 30, so only the location decides whether the marker is
// accepted.
TEST_F(BattleListTargetCycle, tutorialMarkersOnBattleListEntriesOnly)
{
    add(30, 101, 100);
    const auto marker = [](input::EGameActionContextType location, std::uint32_t creature) {
        input::TGameActionContextPtr pLocation;
        if (location == input::EGameActionContextType::BattleList)
            pLocation = std::make_shared<input::TLocationBattleListGameActionContext>();
        else
            pLocation = std::make_shared<input::TLocationInventoryGameActionContext>(3);
        return std::make_shared<input::TGameActionAddGUITutorialMarker>(
            pLocation, std::make_shared<input::TObjectCreatureGameActionContext>(creature));
    };
    m_pHandler->handleGameAction(marker(input::EGameActionContextType::Inventory, 30));
    EXPECT_EQ(entry(30).m_TutorialMarker, 0);
    // Kept in a variable because the row must carry the marker id of this very action.
    const auto pAction = marker(input::EGameActionContextType::BattleList, 30);
    m_pHandler->handleGameAction(pAction);
    EXPECT_EQ(entry(30).m_TutorialMarker, pAction->getMarkerId());
    m_pHandler->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(entry(30).m_TutorialMarker, 0);
}

} // namespace
