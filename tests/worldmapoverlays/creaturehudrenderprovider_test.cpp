// The creature HUD provider over a hand-made scene: which creatures get a
// record under the HUD options, the own character outside the visible area,
// brightness in the dark, the marks of players, monsters, NPCs and summons,
// and the anchor of the raised outfits.
#include "overlaytestscene.h"

#include "config/clientoption.h"
#include "instances/outfitappearanceinstance.h"

#include <gtest/gtest.h>

namespace orvan::worldmap {
namespace {

using config::EClientOption;
using creatures::TCreatureIcon;

// Checks the records the HUD provider builds from a small scene that each test sets up for itself.
// Tests place creatures, change options or light, and then read the result through ids() for
// membership and order or recordOf() for one creature's values. Both helpers ask the provider to
// build its records anew, so a change to the scene shows in the next call. Option changes last
// until the end of a test, so later steps build on earlier ones.
class CreatureHUDRenderProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { m_Scene.putGround(); }

    // The own character is set up in two places: the mark on the creature and the player id in the
    // storage. Both name creature 1, so tests must give other creatures different ids.
    std::shared_ptr<creatures::TCreature> own(const TWorldMapCoordinate& q)
    {
        auto pOwn = m_Scene.place(1, q, 0);
        pOwn->markAsOwnCharacter();
        m_Scene.creatureStorage->setPlayerId(1);
        return pOwn;
    }
    // Keeps the provider's order, so comparing with a vector checks the sequence as well as which
    // creatures are present.
    std::vector<std::uint32_t> ids()
    {
        std::vector<std::uint32_t> result;
        for (const TCreatureHUDRecord& record : m_Scene.creatureHUDRenderProvider->buildHUDRecords())
            result.push_back(record.m_CreatureId);
        return result;
    }
    // Returns a copy, which stays valid when the records are built again. A missing id fails the
    // test without stopping it: the caller goes on with a default record, so later mismatches may
    // just follow from that first failure.
    const TCreatureHUDRecord recordOf(std::uint32_t id)
    {
        for (const TCreatureHUDRecord& record : m_Scene.creatureHUDRenderProvider->buildHUDRecords()) {
            if (record.m_CreatureId == id)
                return record;
        }
        ADD_FAILURE() << "no record of " << id;
        return {};
    }
    void setOptions(std::initializer_list<std::pair<EClientOption, bool>> values)
    {
        for (const auto& [option, value] : values)
            m_Scene.m_pOptions->setBoolOption(option, value);
        // Emitted once after the whole loop, so a listener to this signal finds every listed value
        // already in place. Options not listed keep what they had.
        emit m_Scene.m_pOptions->creatureHUDRenderProviderOptionsChanged();
    }

    test::TOverlayTestSession m_Scene;
};

TEST_F(CreatureHUDRenderProviderTest, OptionsDecideWhoGetsARecord)
{
    own({100, 100, 7});
    m_Scene.place(2, {101, 100, 7});
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{1, 2}));
    // Bars and arcs alone do not give the own character a HUD.
    setOptions({{EClientOption::playerShowName, false},
                {EClientOption::playerShowHealth, false},
                {EClientOption::playerShowMana, false},
                {EClientOption::playerShowMarks, false},
                {EClientOption::playerHudShowBars, true},
                {EClientOption::playerHudShowArcs, true}});
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{2}));
    // One of the four switches turned off above is enough to bring the own character back, while
    // creatureHudEnabled removes the others and leaves the own character alone.
    setOptions({{EClientOption::playerShowMana, true}, {EClientOption::creatureHudEnabled, false}});
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{1}));
    // The NPC icon alone keeps other creatures' HUDs.
    setOptions({{EClientOption::creatureHudEnabled, true},
                {EClientOption::creatureShowName, false},
                {EClientOption::creatureShowHealth, false},
                {EClientOption::creatureShowMarks, false}});
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{1, 2}));
    // playerShowMana is still on from the earlier step, which is why creature 1 stays when
    // creature 2 loses its last reason for a HUD.
    setOptions({{EClientOption::creatueShowNpcIcon, false}});
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{1}));
}

TEST_F(CreatureHUDRenderProviderTest, TheOwnCharacterOutsideTheAreaComesLast)
{
    m_Scene.place(2, {101, 100, 7});
    // Known, but off the map the client holds.
    auto pOwn = creatures::TCreature::create(1);
    pOwn->setType(0);
    pOwn->setPosition(130, 130, 7);
    pOwn->markAsOwnCharacter();
    // Goes into the storage between creatures 2 and 3, so the expected order 3, 2, 1 cannot come
    // from the order of adding. Creature 3 leads because its x of 99 is less than 101.
    m_Scene.creatureStorage->addCreature(pOwn);
    m_Scene.creatureStorage->setPlayerId(1);
    m_Scene.place(3, {99, 101, 7});
    // In coordinate order, x first.
    EXPECT_EQ(ids(), (std::vector<std::uint32_t>{3, 2, 1}));
    EXPECT_TRUE(recordOf(1).m_OnTop);
    EXPECT_FALSE(recordOf(2).m_OnTop);
}

TEST_F(CreatureHUDRenderProviderTest, DarknessDimsEveryoneButTheOwnCharacterBelow102)
{
    own({100, 100, 7});
    m_Scene.place(2, {101, 100, 7});
    // Light effects on, no ambient light, no minimum light: all black.
    m_Scene.m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, true);
    m_Scene.m_pOptions->setFloatOption(EClientOption::lightAmbientLevel, 0.0f);
    m_Scene.m_pOptions->setFloatOption(EClientOption::lightAttenuationCloudsIndoor, 1.0f);
    m_Scene.m_pAmbient->setAmbientLight({0, QColor(0, 0, 0)});
    // The light settings reach the records through the light map, so a frame has to be updated
    // after they change and before the records are read.
    m_Scene.worldMapRenderProvider->updateFrame();
    // Stops here if there is no map, since both creatures would then read 255 and the checks below
    // would fail for a misleading reason.
    ASSERT_NE(m_Scene.worldMapRenderProvider->lightMap(), nullptr);
    EXPECT_EQ(recordOf(1).m_Brightness, 102);
    EXPECT_EQ(recordOf(2).m_Brightness, 0);
    // Without a light map everything is at full brightness.
    m_Scene.m_pOptions->setBoolOption(EClientOption::lightEffectsEnabled, false);
    m_Scene.worldMapRenderProvider->updateFrame();
    EXPECT_EQ(recordOf(1).m_Brightness, 255);
    EXPECT_EQ(recordOf(2).m_Brightness, 255);
}

// A creature under ground of a floor that is drawn is dimmed; one under the
// open sky is not.
TEST_F(CreatureHUDRenderProviderTest, CreaturesUnderADrawnFloorAreDimmed)
{
    own({100, 100, 7});
    m_Scene.place(2, {101, 100, 7});
    m_Scene.place(3, {104, 100, 7});
    // A field one floor up covers the one that is 1 less in x and y: (105, 101, 6) lies over (104,
    // 100, 7), where creature 3 stands. Covering creatures 1 and 2 would take ground at (101, 101,
    // 6) and (102, 101, 6).
    m_Scene.putGroundAt({105, 101, 6});
    EXPECT_FALSE(recordOf(1).m_Dimmed);
    EXPECT_FALSE(recordOf(2).m_Dimmed);
    EXPECT_TRUE(recordOf(3).m_Dimmed);
}

TEST_F(CreatureHUDRenderProviderTest, MarksOfPlayersMonstersNpcsAndSummons)
{
    own({100, 100, 7});
    m_Scene.playerData->setMaxHitpoints(200);
    m_Scene.playerData->setHitpoints(50);
    auto pPlayer = m_Scene.place(2, {101, 100, 7}, 0);
    pPlayer->setGuildFlag(3);
    pPlayer->setPartyFlag(4);
    pPlayer->setPlayerKillerFlag(5);
    pPlayer->setHealthPercent(40);
    auto pMonster = m_Scene.place(3, {102, 100, 7}, 1);
    // Set to a nonzero value so that the 0 expected below shows the provider leaving out a
    // monster's party flag. The NPC's party flag serves the same check.
    pMonster->setPartyFlag(2);
    pMonster->addOtherIcon(TCreatureIcon(std::in_place_index<1>, creatures::CREATUREICON_FIENDISH_MONSTER), 0);
    auto pNpc = m_Scene.place(4, {103, 100, 7}, 2);
    pNpc->setNpcSpeechFlag(2);
    pNpc->setPartyFlag(1);
    auto pOwnSummon = m_Scene.place(5, {100, 101, 7}, 3);
    // The summoner's id decides the summon flag: 1 is the player's id and gives flag 1, while 77
    // belongs to somebody else and gives flag 2.
    pOwnSummon->setSummonerId(1);
    pOwnSummon->setPartyFlag(6);
    auto pOtherSummon = m_Scene.place(6, {101, 101, 7}, 3);
    pOtherSummon->setSummonerId(77);

    const TCreatureHUDRecord ownRecord = recordOf(1);
    // The own health is worked out from the player data, 50 of 200 being 25 percent. Creature 2
    // shows the percentage set on the creature itself.
    EXPECT_EQ(ownRecord.m_Health, 25);
    EXPECT_TRUE(ownRecord.m_ShowManaBar);
    const TCreatureHUDRecord player = recordOf(2);
    EXPECT_EQ(player.m_Health, 40);
    EXPECT_TRUE(player.m_ShowHealthBar);
    EXPECT_EQ(player.m_GuildFlag, 3);
    EXPECT_EQ(player.m_PartyFlag, 4);
    EXPECT_EQ(player.m_PlayerKillerFlag, 5);
    const TCreatureHUDRecord monster = recordOf(3);
    EXPECT_EQ(monster.m_PartyFlag, 0);
    // Must hold before the next line reads the first element.
    ASSERT_EQ(monster.m_Icons.size(), 1U);
    EXPECT_EQ(monster.m_Icons[0].m_Icon.index(), 1U);
    const TCreatureHUDRecord npc = recordOf(4);
    EXPECT_EQ(npc.m_SpeechFlag, 2);
    EXPECT_EQ(npc.m_PartyFlag, 0);
    EXPECT_EQ(recordOf(5).m_SummonFlag, 1);
    EXPECT_EQ(recordOf(5).m_PartyFlag, 6);
    EXPECT_EQ(recordOf(6).m_SummonFlag, 2);

    // The NPC icon off keeps every mark of an NPC at 0.
    setOptions({{EClientOption::creatueShowNpcIcon, false}});
    EXPECT_EQ(recordOf(4).m_SpeechFlag, 0);
    // Marks off: monsters keep no icons, summons no flag.
    setOptions({{EClientOption::creatureShowMarks, false}});
    EXPECT_TRUE(recordOf(3).m_Icons.empty());
    EXPECT_EQ(recordOf(5).m_SummonFlag, 0);
    EXPECT_EQ(recordOf(2).m_GuildFlag, 0);
}

TEST_F(CreatureHUDRenderProviderTest, RaisedOutfitsMoveTheAnchorUp)
{
    auto pCreature = m_Scene.place(2, {101, 100, 7});
    // Read again after each outfit or mount change, so the expected offsets are relative to where
    // the creature is drawn at that moment.
    const TWorldMapSubfieldCoordinate drawn = pCreature->drawPosition();
    EXPECT_EQ(m_Scene.creatureHUDRenderProvider->hudAnchorPosition(*pCreature), drawn);
    pCreature->setOutfitInstance(std::make_shared<appearances::TOutfitAppearanceInstance>(
        m_Scene.outfitType(1173), creatures::NORTH, appearances::TAnimationInfo{}));
    const TWorldMapSubfieldCoordinate unmounted = pCreature->drawPosition();
    EXPECT_EQ(m_Scene.creatureHUDRenderProvider->hudAnchorPosition(*pCreature),
              TWorldMapSubfieldCoordinate(unmounted.getX() - 5, unmounted.getY() - 12, unmounted.getZ()));
    // Mounting raises the anchor by 10 more pixels, from 12 to 22, and leaves the shift of 5 to
    // the left as it was. The mounted state belongs to the creature and outlasts the outfit
    // changes below.
    pCreature->setMounted(true);
    const TWorldMapSubfieldCoordinate mounted = pCreature->drawPosition();
    EXPECT_EQ(m_Scene.creatureHUDRenderProvider->hudAnchorPosition(*pCreature),
              TWorldMapSubfieldCoordinate(mounted.getX() - 5, mounted.getY() - 22, mounted.getZ()));
    // Outfit 1174 is raised as far as 1173.
    pCreature->setOutfitInstance(std::make_shared<appearances::TOutfitAppearanceInstance>(
        m_Scene.outfitType(1174), creatures::NORTH, appearances::TAnimationInfo{}));
    const TWorldMapSubfieldCoordinate mounted1174 = pCreature->drawPosition();
    EXPECT_EQ(m_Scene.creatureHUDRenderProvider->hudAnchorPosition(*pCreature),
              TWorldMapSubfieldCoordinate(mounted1174.getX() - 5, mounted1174.getY() - 22, mounted1174.getZ()));
    // Another outfit stays where it is drawn.
    pCreature->setOutfitInstance(std::make_shared<appearances::TOutfitAppearanceInstance>(
        m_Scene.outfitType(1175), creatures::NORTH, appearances::TAnimationInfo{}));
    // The creature is still mounted here, so being mounted does not move the anchor by itself; the
    // outfit type has to be one of the raised ones.
    EXPECT_EQ(m_Scene.creatureHUDRenderProvider->hudAnchorPosition(*pCreature), pCreature->drawPosition());
}

TEST(CreatureHUDMarks, EqualityAndIconAddresses)
{
    TCreatureHUDRecord a;
    TCreatureHUDRecord b;
    a.m_Icons.push_back({TCreatureIcon(std::in_place_index<0>, creatures::EPlayerIcon(3)), 7});
    b.m_Icons = a.m_Icons;
    EXPECT_TRUE(marksEqual(a, b));
    // The same icon with another value counts as a different mark.
    b.m_Icons[0].m_Value = 8;
    EXPECT_FALSE(marksEqual(a, b));
    // Restores equal icons, leaving the guild flag as the sole difference for the next check.
    b.m_Icons = a.m_Icons;
    b.m_GuildFlag = 1;
    EXPECT_FALSE(marksEqual(a, b));
    // The number in the address is the icon's own number less one, so icon 5 ends in 4.
    EXPECT_EQ(iconImageUrl({TCreatureIcon(std::in_place_index<1>, creatures::CREATUREICON_FIENDISH_MONSTER), 0}),
              QStringLiteral("image://creaturestateflags-othercreatureicons/4"));
    // Player icon 0 stands for no image and gives an empty address, even with a value of 3 beside
    // it.
    EXPECT_EQ(iconImageUrl({TCreatureIcon(std::in_place_index<0>, creatures::EPlayerIcon(0)), 3}), QString());
}

} // namespace
} // namespace orvan::worldmap
