/*
 * Checks a creature's defaults, flags, marks, steps and icons through its public setters, getters
 * and signals. Time is handed in: startMovement takes the start and end of a step, and update
 * moves the drawing, the marks and the outfits on to a given time, so no test waits for a clock.
 * Where the creature stands when startMovement is called matters: on the step's destination the
 * step counts as confirmed, on its origin as unconfirmed. What reaches an outfit is read from a
 * recording subclass.
 */
#include "creatures/creature.h"

#include "animation/creaturemovementtween.h"
#include "appearances/appearancetype.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "instances/outfitappearanceinstance.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace orvan::creatures {
namespace {

using appearances::TOutfitAppearanceInstance;
using worldmap::TWorldMapCoordinate;

// An outfit without sprites that records what the creature pushes into it.
class TRecordingOutfit : public TOutfitAppearanceInstance
{
public:
    // The arguments of one setLook call. Equality covers all four, so an expected look in a test
    // also pins down whether the animation was forced to restart.
    struct TLook
    {
        std::uint8_t m_Idle;
        std::uint8_t m_Moving;
        std::uint8_t m_PatternZ;
        bool m_bForce;
        bool operator==(const TLook& other) const
        {
            return m_Idle == other.m_Idle && m_Moving == other.m_Moving && m_PatternZ == other.m_PatternZ &&
                   m_bForce == other.m_bForce;
        }
    };

    TRecordingOutfit()
        : TOutfitAppearanceInstance(appearances::creaturePlaceholderAppearanceType(), SOUTH,
                                    appearances::TAnimationInfo{})
    {
    }

    // Records the call and then passes it on, so the base class keeps the look it would have
    // without the recording.
    void setLook(std::uint8_t idle, std::uint8_t moving, std::uint8_t patternZ, bool force) override
    {
        m_Looks.push_back({idle, moving, patternZ, force});
        TOutfitAppearanceInstance::setLook(idle, moving, patternZ, force);
    }
    // Not passed on to the base class, so a step leaves no timing in the outfit itself; the pair
    // is kept as duration first, then start.
    void setMovement(std::int64_t duration, std::int64_t start) override { m_Movements.push_back({duration, start}); }
    // Notes the time and leaves the base class out, so no animation advances here and the result
    // is false for whatever time comes in.
    bool updateAnimation(std::int64_t time) override
    {
        m_Updates.push_back(time);
        return false;
    }

    std::vector<TLook> m_Looks;
    std::vector<std::pair<std::int64_t, std::int64_t>> m_Movements;
    std::vector<std::int64_t> m_Updates;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages, so it has to
// stay in the namespace of the outfit. The casts to int are needed because a std::uint8_t would be
// streamed as a character. A look of 1, 0, 1 with force prints as "(1, 0, z 1, forced)".
void PrintTo(const TRecordingOutfit::TLook& look, std::ostream* os)
{
    *os << "(" << int(look.m_Idle) << ", " << int(look.m_Moving) << ", z " << int(look.m_PatternZ)
        << (look.m_bForce ? ", forced)" : ")");
}

// The display settings are process-wide: every test starts from the client's
// defaults and leaves them so.
class CreatureTest : public ::testing::Test
{
protected:
    void SetUp() override { resetDisplaySettings(); }
    void TearDown() override { resetDisplaySettings(); }

    static void resetDisplaySettings()
    {
        TCreature::setTargetFramesShown(true);
        TCreature::setPvpFramesShown(true);
        TCreature::setTemporaryMarksShown(true);
        TCreature::setMouseHighlighting(true);
        TCreature::setTemporaryMarkDuration(1000);
    }

    // GoogleTest builds a new fixture for each test, so no creature is carried over from one test
    // to the next. This initializer runs before SetUp, that is, before the display settings are
    // reset.
    std::shared_ptr<TCreature> m_pCreature = TCreature::create(0x10000001);
};

TEST_F(CreatureTest, NewCreatureHasTheDocumentedDefaults)
{
    // Has to be created before any other creature in this test, because the last check of the
    // defaults expects its serial number to follow directly on that of the fixture's creature.
    const std::shared_ptr<TCreature> pNext = TCreature::create(7);
    EXPECT_EQ(m_pCreature->id(), 0x10000001u);
    EXPECT_EQ(m_pCreature->healthPercent(), 100);
    EXPECT_FLOAT_EQ(m_pCreature->healthFraction(), 1.0f);
    EXPECT_FLOAT_EQ(m_pCreature->manaFraction(), 1.0f);
    EXPECT_EQ(m_pCreature->light().m_Intensity, 0);
    EXPECT_EQ(m_pCreature->light().m_Color, QColor(0, 0, 102, 255));
    EXPECT_TRUE(m_pCreature->isInSharedXPDistance());
    EXPECT_FALSE(m_pCreature->hasVisibleMarks());
    EXPECT_TRUE(m_pCreature->markColors().empty());
    EXPECT_FALSE(m_pCreature->isOnMap());
    EXPECT_FALSE(m_pCreature->isOwnCharacter());
    EXPECT_FALSE(m_pCreature->isMoving());
    EXPECT_FALSE(m_pCreature->isDead());
    EXPECT_EQ(pNext->serialNumber(), m_pCreature->serialNumber() + 1);

    // Born with its placeholder, which points back but does not own it.
    ASSERT_NE(m_pCreature->placeholderInstance(), nullptr);
    EXPECT_EQ(m_pCreature->placeholderInstance()->creature(), m_pCreature);
    // A count of 2 would mean that the placeholder shares ownership of its creature. The two would
    // then hold each other, and neither would be destroyed.
    EXPECT_EQ(m_pCreature.use_count(), 1);
    ASSERT_NE(m_pCreature->movementTween(), nullptr);
    EXPECT_TRUE(m_pCreature->movementTween()->hasFinishedConfirmedStep());
}

TEST_F(CreatureTest, RenewedSerialNumberComesAfterEveryEarlierCreature)
{
    const std::shared_ptr<TCreature> pLater = TCreature::create(2);
    // Creating and renewing draw on the same sequence. With n for the fixture's creature, the
    // later one has n + 1 and the renewed number is n + 2.
    m_pCreature->renewSerialNumber();
    EXPECT_EQ(m_pCreature->serialNumber(), pLater->serialNumber() + 1);
}

TEST_F(CreatureTest, FlagSettersSignalOnlyAChange)
{
    struct TCase
    {
        const char* m_Name;
        std::function<void(TCreature&, std::uint8_t)> m_Set;
        std::function<std::uint8_t(const TCreature&)> m_Get;
        // A pointer to the signal as a member function, which lets one loop watch a different
        // signal for each row.
        void (TCreature::*m_Signal)();
    };
    const std::vector<TCase> cases = {
        {"guild", &TCreature::setGuildFlag, &TCreature::guildFlag, &TCreature::playerGuildFlagChanged},
        {"party", &TCreature::setPartyFlag, &TCreature::partyFlag, &TCreature::playerPartyFlagChanged},
        {"player killer", &TCreature::setPlayerKillerFlag, &TCreature::playerKillerFlag,
         &TCreature::playerKillerMarkChanged},
        {"inspection", [](TCreature& c, std::uint8_t v) { c.setInspectionState(v); }, &TCreature::inspectionState,
         &TCreature::inspectionStateChanged},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        // A new creature for each row, so the flag starts at its default of 0 and setting 0 has to
        // stay silent. Setting 3 twice then signals once.
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        QSignalSpy spy(pCreature.get(), testCase.m_Signal);
        testCase.m_Set(*pCreature, 0);
        EXPECT_EQ(spy.count(), 0) << "the default value is no change";
        testCase.m_Set(*pCreature, 3);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(testCase.m_Get(*pCreature), 3);
        testCase.m_Set(*pCreature, 3);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST_F(CreatureTest, PositionOnAnotherFloorStopsTheStepFirst)
{
    // Set before the spy exists, so this first placement is not counted.
    m_pCreature->setPosition(100, 200, 7);
    QSignalSpy spy(m_pCreature.get(), &TCreature::positionWasUpdated);

    m_pCreature->setPosition(101, 200, 7);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 200, 7));

    spy.clear();
    // Going from floor 7 to floor 6 signals twice. The first signal still carries the old place
    // (101, 200, 7), as stopMovement reports where the creature stands, and the second carries the
    // new one. The move on the same floor above gave a single signal.
    m_pCreature->setPosition(101, 200, 6);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 200, 7));
    EXPECT_EQ(spy.at(1).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(101, 200, 6));
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 200, 6));
}

TEST_F(CreatureTest, DisplayNameKeepsPlayerNamesAsReceived)
{
    struct TCase
    {
        std::uint8_t m_Type;
        const char* m_Name;
        const char* m_Expected;
    };
    // For monsters, NPCs and summons the first letter of each word is raised and the blanks stay,
    // even double or trailing ones. The umlaut shows that this is not limited to ASCII, which is
    // why the strings are read as UTF-8. An empty name stays empty.
    const TCase cases[] = {
        {CREATURE_TYPE_MONSTER, "old rat king", "Old Rat King"},
        {CREATURE_TYPE_NPC, "the  ferryman ", "The  Ferryman "}, // every blank kept
        {CREATURE_TYPE_PLAYERSUMMON, "ärger", "Ärger"},
        {CREATURE_TYPE_MONSTER, "", ""},
        {CREATURE_TYPE_PLAYER, "sir  lowercase", "sir  lowercase"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        m_pCreature->setType(testCase.m_Type);
        m_pCreature->setName(QString::fromUtf8(testCase.m_Name));
        EXPECT_EQ(m_pCreature->displayName(), QString::fromUtf8(testCase.m_Expected));
    }
    // Holds because the last row of the table is the player; a row of another type added after it
    // would break this check.
    EXPECT_TRUE(m_pCreature->isPlayer());
}

TEST_F(CreatureTest, PartyFlagsTellLeadershipMembershipAndSharing)
{
    struct TCase
    {
        std::uint8_t m_Flag;
        bool m_bLeader;
        bool m_bInOwnParty;
        bool m_bSharing;
        bool m_bLeaderOrSharingMember;
    };
    // Sharing counts as active in the inactive rows too, and is false for the two rows with
    // sharing off. The last column is true wherever the creature is a leader or in the own party,
    // so also for a member whose sharing is off. A value outside the named flags, such as 200,
    // answers false throughout.
    const TCase cases[] = {
        {PARTY_FLAG_NONE, false, false, false, false},
        {PARTY_FLAG_LEADER, true, false, false, true}, // an invitation's leader, not the own party
        {PARTY_FLAG_MEMBER, false, false, false, false},
        {PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF, false, true, false, true},
        {PARTY_FLAG_LEADER_SHARED_EXPERIENCE_OFF, true, true, false, true},
        {PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_ACTIVE, false, true, true, true},
        {PARTY_FLAG_LEADER_SHARED_EXPERIENCE_ACTIVE, true, true, true, true},
        {PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_GUILTY, false, true, true, true},
        {PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_GUILTY, true, true, true, true},
        {PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_INACTIVE_INNOCENT, false, true, true, true},
        {PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT, true, true, true, true},
        {PARTY_FLAG_OTHER, false, false, false, false},
        {200, false, false, false, false},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(int(testCase.m_Flag));
        // The same creature takes one flag after another, so the answers must follow from the
        // latest flag alone, with nothing left over from the row before.
        m_pCreature->setPartyFlag(testCase.m_Flag);
        EXPECT_EQ(m_pCreature->isPartyLeader(), testCase.m_bLeader);
        EXPECT_EQ(m_pCreature->isInOwnParty(), testCase.m_bInOwnParty);
        EXPECT_EQ(m_pCreature->hasSharedExperienceActive(), testCase.m_bSharing);
        EXPECT_EQ(m_pCreature->isPartyLeaderOrSharingMember(), testCase.m_bLeaderOrSharingMember);
    }
}

TEST_F(CreatureTest, GuildAndInspectionPredicates)
{
    // Indexed by the flag: 1, 2, 3 and 5 are marked, while 0, 4 and 6 are not. The loop bound must
    // match the number of entries.
    const bool marked[] = {false, true, true, true, false, true, false};
    for (std::uint8_t flag = 0; flag < 7; ++flag) {
        m_pCreature->setGuildFlag(flag);
        EXPECT_EQ(m_pCreature->isMarkedGuild(), marked[flag]) << int(flag);
    }

    // The state is a set of four independent bits, and the loop runs through all 16 combinations.
    // State 5, for example, is 1 + 4: the first and third predicates are true, the second and
    // fourth false.
    for (std::uint8_t state = 0; state < 16; ++state) {
        m_pCreature->setInspectionState(state);
        EXPECT_EQ(m_pCreature->hasAllowedPlayerToInspect(), (state & 1) != 0) << int(state);
        EXPECT_EQ(m_pCreature->wasAskedByPlayerToInspect(), (state & 2) != 0) << int(state);
        EXPECT_EQ(m_pCreature->allowsPlayerToInspect(), (state & 4) != 0) << int(state);
        EXPECT_EQ(m_pCreature->asksPlayerToInspect(), (state & 8) != 0) << int(state);
    }
}

TEST_F(CreatureTest, MarksFollowTheDisplaySettings)
{
    const QColor white(Qt::white);
    const QColor red(Qt::red);
    const QColor pvp(Qt::blue);
    const QColor temporary(Qt::yellow);
    using TColors = std::vector<QColor>;
    // One setting of the four switches and the target color, with the expected results. Colors
    // come in the order target, PvP, temporary, and a mark whose switch is off is left out. The
    // frame colors differ from the colors in one case: a white target while mouse highlighting is
    // on. That row expects white, PvP and temporary as colors but just the last two as frames.
    struct TCase
    {
        const char* m_Name;
        bool m_bTargetShown;
        bool m_bPvpShown;
        bool m_bTemporaryShown;
        bool m_bMouseHighlighting;
        QColor m_Target;
        TColors m_Colors;
        TColors m_FrameColors;
    };
    const TCase cases[] = {
        {"all shown, in order", true, true, true, false, red, {red, pvp, temporary}, {red, pvp, temporary}},
        {"hover white highlighted by the mouse",
         true,
         true,
         true,
         true,
         white,
         {white, pvp, temporary},
         {pvp, temporary}},
        {"hover white framed without highlighting",
         true,
         true,
         true,
         false,
         white,
         {white, pvp, temporary},
         {white, pvp, temporary}},
        {"a red target is framed while highlighting",
         true,
         true,
         true,
         true,
         red,
         {red, pvp, temporary},
         {red, pvp, temporary}},
        {"target frames off", false, true, true, false, red, {pvp, temporary}, {pvp, temporary}},
        {"pvp frames off", true, false, true, false, red, {red, temporary}, {red, temporary}},
        {"temporary marks off", true, true, false, false, red, {red, pvp}, {red, pvp}},
        {"all off", false, false, false, false, red, {}, {}},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Name);
        TCreature::setTargetFramesShown(testCase.m_bTargetShown);
        TCreature::setPvpFramesShown(testCase.m_bPvpShown);
        TCreature::setTemporaryMarksShown(testCase.m_bTemporaryShown);
        TCreature::setMouseHighlighting(testCase.m_bMouseHighlighting);
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        pCreature->setTargetMark(testCase.m_Target);
        pCreature->setPvpFrame(pvp);
        // No update follows, so the temporary mark cannot run out before the checks, whatever the
        // duration is.
        pCreature->setTemporaryMark(temporary, 5000);
        EXPECT_EQ(pCreature->markColors(), testCase.m_Colors);
        EXPECT_EQ(pCreature->markFrameColors(), testCase.m_FrameColors);
        EXPECT_EQ(pCreature->hasVisibleMarks(), !testCase.m_Colors.empty());
    }
}

TEST_F(CreatureTest, ClearedMarksAreInvisible)
{
    m_pCreature->setTargetMark(Qt::red);
    m_pCreature->setPvpFrame(Qt::blue);
    ASSERT_TRUE(m_pCreature->hasVisibleMarks());
    // Marks are cleared one by one: without the target mark the blue PvP frame is still listed,
    // and visibility ends when that goes too.
    m_pCreature->clearTargetMark();
    EXPECT_EQ(m_pCreature->markColors(), std::vector<QColor>{QColor(Qt::blue)});
    m_pCreature->clearPvpFrame();
    EXPECT_FALSE(m_pCreature->hasVisibleMarks());
    m_pCreature->setTargetMark(QColor(255, 0, 0, 1));
    EXPECT_TRUE(m_pCreature->hasVisibleMarks()) << "any alpha above 0 shows";
}

TEST_F(CreatureTest, TemporaryMarkLastsTheConfiguredDuration)
{
    struct TCase
    {
        std::int64_t m_Duration;
        std::int64_t m_FrameAfterSet;
        bool m_bActive;
    };
    // The end is exclusive: with a duration of 1000 the mark shows in a frame 999 after it was set
    // and is gone at 1000.
    const TCase cases[] = {
        {1000, 0, true}, {1000, 999, true}, {1000, 1000, false}, {250, 249, true}, {250, 250, false}, {0, 0, false},
    };
    const std::int64_t setAt = 1'700'000'000'000;
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Duration);
        SCOPED_TRACE(testCase.m_FrameAfterSet);
        TCreature::setTemporaryMarkDuration(testCase.m_Duration);
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        pCreature->setTemporaryMark(Qt::green, setAt);
        // It is update that ends a mark, not the setter. Even with a duration of 0 the mark is
        // visible here, until the first frame is handed in below.
        EXPECT_TRUE(pCreature->hasVisibleMarks()) << "active as soon as it is set";
        pCreature->update(setAt + testCase.m_FrameAfterSet);
        EXPECT_EQ(pCreature->hasVisibleMarks(), testCase.m_bActive);
    }

    // A far-future mark neither overflows into the past nor ends.
    TCreature::setTemporaryMarkDuration(1000);
    // Start plus duration would exceed the largest 64-bit value by 990 here. The frame handed in
    // next is 9 after the start, well within the 1000, so the mark must still show.
    m_pCreature->setTemporaryMark(Qt::green, std::numeric_limits<std::int64_t>::max() - 10);
    m_pCreature->update(std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_TRUE(m_pCreature->hasVisibleMarks());
}

TEST_F(CreatureTest, DirectionsArePushedIntoOutfitAndMount)
{
    auto pOutfit = std::make_shared<TRecordingOutfit>();
    auto pMount = std::make_shared<TRecordingOutfit>();
    m_pCreature->setLookDirection(EAST);
    // Attaching an outfit pushes the current look into it at once, so a direction set earlier is
    // not lost. The second value is the walk direction, still at its default of NORTH.
    m_pCreature->setOutfitInstance(pOutfit);
    ASSERT_EQ(pOutfit->m_Looks.size(), 1u);
    EXPECT_EQ(pOutfit->m_Looks.back(), (TRecordingOutfit::TLook{EAST, NORTH, 0, true})) << "a new outfit restarts";

    m_pCreature->setOutfitInstance(pOutfit);
    EXPECT_EQ(pOutfit->m_Looks.size(), 1u) << "the same outfit again changes nothing";

    m_pCreature->setMountInstance(pMount);
    // Mounting pushes a look into both instances without force, so a running animation is not
    // restarted. They get the same directions and differ in pattern z alone.
    m_pCreature->setMounted(true);
    EXPECT_EQ(pOutfit->m_Looks.back(), (TRecordingOutfit::TLook{EAST, NORTH, 1, false})) << "rides: pattern z 1";
    EXPECT_EQ(pMount->m_Looks.back(), (TRecordingOutfit::TLook{EAST, NORTH, 0, false})) << "the mount keeps z 0";

    // Changes the second value in both looks and leaves the look direction at EAST.
    m_pCreature->setWalkDirection(WEST);
    EXPECT_EQ(pOutfit->m_Looks.back(), (TRecordingOutfit::TLook{EAST, WEST, 1, false}));
    EXPECT_EQ(pMount->m_Looks.back(), (TRecordingOutfit::TLook{EAST, WEST, 0, false}));

    // One update of the creature reaches outfit and mount once each, with the time unchanged.
    m_pCreature->update(1234);
    EXPECT_EQ(pOutfit->m_Updates, std::vector<std::int64_t>{1234});
    EXPECT_EQ(pMount->m_Updates, std::vector<std::int64_t>{1234});
}

TEST_F(CreatureTest, StepCodeTurnsTheCreature)
{
    struct TCase
    {
        std::int32_t m_Code;
        std::uint8_t m_Direction;
    };
    // Diagonal steps show the east or west side; codes that are no step keep
    // the walk direction (SOUTH below).
    const TCase cases[] = {
        {StepNorth, NORTH},     {StepNorthEast, EAST}, {StepEast, EAST},
        {StepSouthEast, EAST},  {StepSouth, SOUTH},    {StepSouthWest, WEST},
        {StepWest, WEST},       {StepNorthWest, WEST}, {StepSameField, SOUTH},
        {StepJumpNorth, NORTH}, {StepJumpEast, EAST},  {StepJumpSouth, SOUTH},
        {StepJumpWest, WEST},   {13, SOUTH},           {-1, SOUTH},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Code);
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        pCreature->setPosition(50, 50, 7);
        // Look and walk direction start out different on purpose. For a code that is no step, such
        // as 13, the look direction has to turn from NORTH to SOUTH, so the walk direction is
        // taken over rather than both being left alone.
        pCreature->setLookDirection(NORTH);
        pCreature->setWalkDirection(SOUTH);
        const TWorldMapCoordinate origin(50, 50, 7);
        pCreature->startMovement(10'000, 10'200, origin, testCase.m_Code, 0, 0);
        EXPECT_EQ(pCreature->lookDirection(), testCase.m_Direction);
        EXPECT_EQ(pCreature->walkDirection(), testCase.m_Direction);
    }
}

TEST_F(CreatureTest, WalkAnimationRestartsOnlyAfterStandingStillForASecond)
{
    struct TCase
    {
        std::int64_t m_Pause;
        bool m_bRestart;
    };
    // The limit itself does not restart the animation: a pause of 1000 goes on, 1001 restarts.
    const TCase cases[] = {{0, false}, {999, false}, {1000, false}, {1001, true}, {60'000, true}};
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.m_Pause);
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        auto pOutfit = std::make_shared<TRecordingOutfit>();
        pCreature->setOutfitInstance(pOutfit);
        pCreature->setPosition(11, 10, 7);
        pCreature->startMovement(50'000, 50'400, TWorldMapCoordinate(10, 10, 7), StepEast, 0, 0);
        // Ends the first step exactly at its end time. The pause is counted from there, so a pause
        // of 1001 lets the next step start at 51'401.
        pCreature->update(50'400);
        ASSERT_FALSE(pCreature->isMoving());

        const std::int64_t next = 50'400 + testCase.m_Pause;
        pCreature->setPosition(12, 10, 7);
        pCreature->startMovement(next, next + 400, TWorldMapCoordinate(11, 10, 7), StepEast, 0, 0);
        // Attaching the outfit pushed a forced look, so an unforced one here also shows that
        // starting a step pushes a look of its own.
        EXPECT_EQ(pOutfit->m_Looks.back().m_bForce, testCase.m_bRestart);
        EXPECT_EQ(pOutfit->m_Movements.back(), (std::pair<std::int64_t, std::int64_t>{400, next}));
    }
}

// Drawn position of a step east from (10, 10, 7), whether the server moved
// the creature before the step is drawn (confirmed) or the client draws it
// ahead (unconfirmed): the creature slides from the origin to the
// destination in both.
TEST_F(CreatureTest, StepSlidesTheDrawnPositionInBothModes)
{
    const TWorldMapCoordinate origin(10, 10, 7);
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "confirmed" : "unconfirmed");
        const std::shared_ptr<TCreature> pCreature = TCreature::create(1);
        // This alone selects the mode: on field 11 the creature already stands on the destination
        // of the step, on field 10 it is still at the origin.
        pCreature->setPosition(confirmed ? 11 : 10, 10, 7);
        pCreature->startMovement(20'000, 20'320, origin, StepEast, 0, 0);
        EXPECT_EQ(pCreature->movementTween()->mode(),
                  confirmed ? TCreatureMovementTween::Confirmed : TCreatureMovementTween::Unconfirmed);
        for (const std::int64_t elapsed : {0, 80, 160, 240, 320}) {
            pCreature->update(20'000 + elapsed);
            // A field is 32 subfield units wide, so the origin lies at 10 * 32 = 320. The step
            // takes 320 for 32 units, one unit per 10 elapsed: after 80 the creature is drawn at
            // 328, and at the end at 352, which is 11 * 32. In the unconfirmed case it is drawn
            // there although its position is still field 10.
            EXPECT_EQ(pCreature->subfieldPosition(), worldmap::TWorldMapSubfieldCoordinate(320 + elapsed / 10, 320, 7))
                << elapsed;
        }
        EXPECT_FALSE(pCreature->isMoving());
        EXPECT_EQ(pCreature->movementEndTime(), 20'320);
    }
}

TEST_F(CreatureTest, ServerConfirmingTheDrawnStepDoesNotRestartIt)
{
    auto pOutfit = std::make_shared<TRecordingOutfit>();
    m_pCreature->setOutfitInstance(pOutfit);
    m_pCreature->setPosition(10, 10, 7);
    const TWorldMapCoordinate origin(10, 10, 7);
    m_pCreature->startMovement(20'000, 20'320, origin, StepEast, 0, 0);
    // Counted after the step has begun, so that a look pushed by the confirmation further down
    // would show.
    const std::size_t looks = pOutfit->m_Looks.size();
    m_pCreature->update(20'080);

    // An unconfirmed step is not drawn ahead twice.
    m_pCreature->startMovement(20'080, 20'400, origin, StepEast, 0, 0);
    // The second call names the same step while the creature still stands on the origin. It is
    // ignored, and the later times it brings are dropped.
    EXPECT_EQ(m_pCreature->movementTween()->startTime(), 20'000);

    // The position must be moved to the destination before the call, as that is what turns the
    // same step into a confirmed one.
    m_pCreature->setPosition(11, 10, 7);
    m_pCreature->startMovement(20'080, 20'400, origin, StepEast, 0, 0);
    EXPECT_EQ(m_pCreature->movementTween()->mode(), TCreatureMovementTween::Confirmed);
    EXPECT_EQ(m_pCreature->movementTween()->startTime(), 20'000) << "the drawn step goes on";
    EXPECT_EQ(pOutfit->m_Looks.size(), looks);
    // 80 into the step is 320 + 8 = 328. The drawn place does not jump back to the origin, though
    // the confirmation brought a later start time.
    EXPECT_EQ(m_pCreature->subfieldPosition(), worldmap::TWorldMapSubfieldCoordinate(328, 320, 7));

    // Another step from the same origin does restart the drawing.
    m_pCreature->setPosition(10, 11, 7);
    m_pCreature->startMovement(20'100, 20'420, origin, StepSouth, 0, 0);
    EXPECT_EQ(m_pCreature->movementTween()->startTime(), 20'100);
    EXPECT_EQ(m_pCreature->movementTween()->stepCode(), StepSouth);
}

// The server confirming another step than the one drawn ahead: the drawing
// turns to the confirmed step at once.
TEST_F(CreatureTest, ADifferentConfirmedStepReplacesTheOneDrawnAhead)
{
    m_pCreature->setPosition(10, 10, 7);
    const TWorldMapCoordinate origin(10, 10, 7);
    m_pCreature->startMovement(20'000, 20'320, origin, StepEast, 0, 0);
    ASSERT_EQ(m_pCreature->movementTween()->mode(), TCreatureMovementTween::Unconfirmed);
    m_pCreature->update(20'080);

    m_pCreature->setPosition(10, 11, 7);
    m_pCreature->startMovement(20'080, 20'400, origin, StepSouth, 0, 0);
    EXPECT_EQ(m_pCreature->movementTween()->mode(), TCreatureMovementTween::Confirmed);
    EXPECT_EQ(m_pCreature->movementTween()->stepCode(), StepSouth);
    // The new start time is taken over here, unlike when the same step is confirmed, where the
    // drawing keeps its earlier start. The step code makes the difference.
    EXPECT_EQ(m_pCreature->movementTween()->startTime(), 20'080);
}

TEST_F(CreatureTest, FinishedStepLeavesThePlaceholderOnTheDestinationElevation)
{
    m_pCreature->setPosition(11, 10, 7);
    // The last two arguments are the elevations of the origin, 3, and of the destination, 11. The
    // step runs from 1000 to 1200, so its middle is at 1100: the frame at 1050 draws at 3 and the
    // one at 1150 at 11.
    m_pCreature->startMovement(1000, 1200, TWorldMapCoordinate(10, 10, 7), StepEast, 3, 11);
    const auto pPlaceholder = m_pCreature->placeholderInstance();
    m_pCreature->update(1050);
    EXPECT_EQ(pPlaceholder->drawElevation(), 3);
    m_pCreature->update(1150);
    EXPECT_EQ(pPlaceholder->drawElevation(), 11) << "climbs at the middle of the step";
    EXPECT_EQ(pPlaceholder->elevation(), 0) << "its own elevation changes when the step ends";
    // Reaching the end time is what hands the destination's elevation to the placeholder itself.
    // Until then its own value stays at 0 and does not even take the origin's 3.
    m_pCreature->update(1200);
    EXPECT_EQ(pPlaceholder->elevation(), 11);
    EXPECT_EQ(pPlaceholder->drawElevation(), 11);
}

TEST_F(CreatureTest, StopEndsTheStepWhereTheCreatureStands)
{
    auto pOutfit = std::make_shared<TRecordingOutfit>();
    m_pCreature->setOutfitInstance(pOutfit);
    m_pCreature->setPosition(11, 10, 7);
    m_pCreature->startMovement(1000, 1200, TWorldMapCoordinate(10, 10, 7), StepEast, 0, 0);
    m_pCreature->update(1050);
    ASSERT_TRUE(m_pCreature->isMoving());
    // Created after the position was set and the step started, so the one signal counted below
    // comes from stopping.
    QSignalSpy spy(m_pCreature.get(), &TCreature::positionWasUpdated);

    m_pCreature->stopMovement();
    EXPECT_FALSE(m_pCreature->isMoving());
    // Stopping does not freeze the drawing between the fields. A quarter into the step the
    // creature was drawn at 328, and now it is at 352, the field it stands on. The position is
    // signalled although its value has not changed.
    EXPECT_EQ(m_pCreature->subfieldPosition(), worldmap::TWorldMapSubfieldCoordinate(352, 320, 7));
    EXPECT_TRUE(pOutfit->m_Looks.back().m_bForce);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<TWorldMapCoordinate>(), TWorldMapCoordinate(11, 10, 7));
}

TEST_F(CreatureTest, DrawPositionIsLiftedByShiftAndElevation)
{
    m_pCreature->setPosition(11, 10, 7);
    m_pCreature->startMovement(1000, 1200, TWorldMapCoordinate(10, 10, 7), StepEast, 0, 8);
    // Finishes the step, so the slide adds nothing more: x is the full 11 * 32 = 352. With the
    // destination's elevation of 8 taken off both axes, the creature is drawn at 344, 312.
    m_pCreature->update(1200);
    // No outfit: no shift, only the elevation of 8 up and to the left.
    EXPECT_EQ(m_pCreature->drawPosition(), worldmap::TWorldMapSubfieldCoordinate(352 - 8, 320 - 8, 7));
}

TEST_F(CreatureTest, OtherIconsKeepTheirOrderUntilCleared)
{
    m_pCreature->addOtherIcon(PLAYERICON_DOVE, 0);
    m_pCreature->addOtherIcon(CREATUREICON_FIENDISH_MONSTER, 12);
    ASSERT_EQ(m_pCreature->otherIcons().size(), 2u);
    // The icon is a std::variant, with player icons at index 0 and creature icons at index 1. The
    // index tells which enumeration is held, which a bare number would not. It is checked before
    // std::get, which throws when the other alternative is held.
    EXPECT_EQ(m_pCreature->otherIcons()[0].m_Icon.index(), 0u);
    EXPECT_EQ(m_pCreature->otherIcons()[1].m_Icon.index(), 1u);
    EXPECT_EQ(std::get<ECreatureIcon>(m_pCreature->otherIcons()[1].m_Icon), CREATUREICON_FIENDISH_MONSTER);
    EXPECT_EQ(m_pCreature->otherIcons()[1].m_Value, 12);
    m_pCreature->clearOtherIcons();
    EXPECT_TRUE(m_pCreature->otherIcons().empty());
}

} // namespace
} // namespace orvan::creatures
