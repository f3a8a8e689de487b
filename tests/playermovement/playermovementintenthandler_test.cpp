// The movement intent handler on a fake clock, with a real map of ground
// fields, the own creature on it and hand-made walking costs: what it sends
// for keys and walk-to intents, how it paces held keys, its predicted steps
// and the status texts of unreachable destinations.
#include "playermovement/playermovementintenthandler.h"

#include "animation/creaturemovementspeedcalculator.h"
#include "chat/statusmessagedisplay.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creatureplaceholderappearanceinstance.h"
#include "creatures/creaturestorage.h"
#include "game/gamesession.h"
#include "game/playerdata.h"
#include "input/blockedfieldsource.h"
#include "input/creaturegameactions.h"
#include "support/settableclockservice.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmaptestsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

using namespace orvan;
using input::TPlayerMovementIntentHandler;
using worldmap::TWorldMapCoordinate;

namespace {

const TWorldMapCoordinate home(100, 100, 7);

class TRecordingStatusDisplay : public chat::IStatusMessageDisplay
{
public:
    void showStatusMessage(const QString& textId, const QString& text, const QColor& color, qint32) override
    {
        ids.push_back(textId);
        texts.push_back(text);
        colors.push_back(color);
    }
    std::vector<QString> ids;
    std::vector<QString> texts;
    std::vector<QColor> colors;
};

class TCostSource : public input::IBlockedFieldSource
{
public:
    quint8 getWaypointCost(qint32 x, qint32 y, qint32 floor) const override
    {
        if (m_bThrow)
            throw std::runtime_error("broken tile");
        return m_Walls.count({x, y, floor}) != 0 ? 255 : 1;
    }
    const std::set<TWorldMapCoordinate>& getAvoidedFields() const override { return m_None; }
    std::set<TWorldMapCoordinate> m_None;
    void pruneAvoidedFields() override { ++m_Prunes; }

    std::set<TWorldMapCoordinate> m_Walls;
    bool m_bThrow = false;
    qint32 m_Prunes = 0;
};

class PlayerMovementIntentHandlerTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Effective speed 1000 with a beat of 1: a step takes as many
        // milliseconds as the ground's waypoints.
        m_pSpeed->setParameters(0, 1, 1000);
        m_pClock->set(10000);
        m_pStorage->setStoredVolume(worldmap::fullMapAreaForPosition(home));
        for (qint32 x = 92; x <= 109; ++x)
            for (qint32 y = 94; y <= 107; ++y)
                groundAt({x, y, 7}, 10);
        m_pCreature->setSpeed(100);
        m_pStorage->placeCreature(m_pCreature->placeholderInstance(), home);
        m_Handler.setPlayerCreature(m_pCreature);
        m_Handler.setLastPosition(home);
        m_Handler.setBlockedFieldSource(m_pSource);
    }

    void groundAt(const TWorldMapCoordinate& q, std::uint32_t waypoints)
    {
        m_pStorage->getOrCreateField(q)->setAppearanceInstances({m_Types.ground(waypoints)});
    }
    void wallAt(const TWorldMapCoordinate& q)
    {
        m_pStorage->getOrCreateField(q)->setAppearanceInstances(
            {m_Types.ground(10), m_Types.object([](test::pa::AppearanceFlags& f) { f.set_unpass(true); })});
    }

    void walkTo(const TWorldMapCoordinate& target, bool pickedInWorldView = true)
    {
        m_Handler.handleMovementIntent(
            std::make_shared<input::TMovementIntentTargetCoordinate>(target, pickedInWorldView));
    }
    void step(creatures::ECreatureMoveDirection direction)
    {
        m_Handler.handleMovementIntent(input::createDirectionMovementIntent(direction));
    }
    // What the server's MoveCreature does to the own creature: it leaves the
    // field the client has it on for the server's field, even when that is
    // the same one (a step the client drew ahead, now confirmed).
    void serverMovesTo(const TWorldMapCoordinate& destination)
    {
        const TWorldMapCoordinate origin = m_pCreature->position();
        const auto pField = m_pStorage->getField(origin);
        ASSERT_TRUE(pField);
        pField->takeCreatureAt(pField->getStackPosition(m_pCreature->placeholderInstance()));
        m_pStorage->placeCreature(m_pCreature->placeholderInstance(), destination);
        m_pStorage->startCreatureMovement(m_pCreature, origin, destination, 0, 0);
    }
    // Ticks every 5 ms up to the given time, as frames would.
    void tickUntil(qint64 milliseconds)
    {
        while (m_pClock->getMilliseconds() < milliseconds) {
            m_pClock->set(m_pClock->getMilliseconds() + 5);
            m_Handler.onTick();
        }
    }

    test::TMapTypes m_Types;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<orvan::testsupport::TSettableClockService> m_pClock =
        std::make_shared<orvan::testsupport::TSettableClockService>(0);
    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage =
        std::make_shared<worldmap::TWorldMapStorage>(m_pSpeed, m_pClock);
    std::shared_ptr<game::TPlayerMovementIntentHandlerConfiguration> m_pConfiguration =
        std::make_shared<game::TPlayerMovementIntentHandlerConfiguration>();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TRecordingStatusDisplay> m_pStatus = std::make_shared<TRecordingStatusDisplay>();
    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TCostSource> m_pSource = std::make_shared<TCostSource>();
    std::shared_ptr<creatures::TCreature> m_pCreature = creatures::TCreature::create(7);
    TPlayerMovementIntentHandler m_Handler{m_pConfiguration, m_pOptions,    m_pClock, m_pStorage,
                                           m_pStatus,        m_pPlayerData, m_pSpeed, m_pCreatures};
    QSignalSpy m_North{&m_Handler, &TPlayerMovementIntentHandler::sendGoNorth};
    QSignalSpy m_East{&m_Handler, &TPlayerMovementIntentHandler::sendGoEast};
    QSignalSpy m_Path{&m_Handler, &TPlayerMovementIntentHandler::sendGoPath};
    QSignalSpy m_Stop{&m_Handler, &TPlayerMovementIntentHandler::sendStop};
    QSignalSpy m_Published{&m_Handler, &TPlayerMovementIntentHandler::publishGameAction};
};

TEST_F(PlayerMovementIntentHandlerTest, sendDelayFollowsTheConfiguredShareOfTheStep)
{
    struct TCase
    {
        double share;
        qint64 finishEarly;
        std::uint32_t ground;
        qint64 delay;
    };
    const TCase cases[] = {
        {1.0, 0, 300, 300}, {1.0, 0, 150, 150}, {0.5, 100, 300, 200}, {0.5, 100, 150, 75}, {0.5, 100, 151, 76}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.share << "/" << c.finishEarly << " ground " << c.ground);
        m_pConfiguration->minPercentageOfCurrentMovementBeforeSendNext = c.share;
        m_pConfiguration->maxMillisecondsToFinishCurrentMovementBeforeSendNext = c.finishEarly;
        groundAt({101, 100, 7}, c.ground);
        EXPECT_EQ(m_Handler.computeSendDelay(home, {101, 100, 7}), c.delay);
    }
    // The delay is what a path step waits for.
    groundAt({101, 100, 7}, 300);
    step(creatures::ECreatureMoveDirection::East);
    EXPECT_EQ(m_East.count(), 1);
    EXPECT_EQ(m_Handler.getNextSendTime(), 10000 + 200);
}

TEST_F(PlayerMovementIntentHandlerTest, oneKeyPressStepsOnceAndPredictsTheStep)
{
    step(creatures::ECreatureMoveDirection::North);
    EXPECT_EQ(m_North.count(), 1);
    EXPECT_EQ(m_Path.count(), 0);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(100, 99, 7));
    EXPECT_TRUE(m_Handler.isWalkingWanted());
    m_Handler.handleMovementIntent(input::createStopMovementIntent());
    tickUntil(11000);
    EXPECT_EQ(m_North.count(), 1);
    EXPECT_FALSE(m_Handler.isWalkingWanted());
}

TEST_F(PlayerMovementIntentHandlerTest, heldKeyRepeatsAfterTheDelayThenEvery50Milliseconds)
{
    std::vector<qint64> times;
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorth,
                     [&] { times.push_back(m_pClock->getMilliseconds() - 10000); });
    step(creatures::ECreatureMoveDirection::North);
    tickUntil(10370);
    EXPECT_EQ(times, (std::vector<qint64>{0, 255, 310, 365}));
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(100, 96, 7));

    // With the option's own delay.
    m_Handler.handleMovementIntent(input::createStopMovementIntent());
    tickUntil(11000);
    times.clear();
    m_pOptions->setBoolOption(config::EClientOption::keyboardDelayUseDefault, false);
    m_pOptions->setIntOption(config::EClientOption::keyboardDelayMs, 100);
    step(creatures::ECreatureMoveDirection::North);
    tickUntil(11120);
    EXPECT_EQ(times, (std::vector<qint64>{1000, 1105}));
}

TEST_F(PlayerMovementIntentHandlerTest, stepAfterATurnToItsDirectionRepeatsAfter50Milliseconds)
{
    QSignalSpy turned(&m_Handler, &TPlayerMovementIntentHandler::sendRotateNorth);
    std::vector<qint64> times;
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorth,
                     [&] { times.push_back(m_pClock->getMilliseconds() - 10000); });
    m_Handler.handleMovementIntent(input::createRotateMovementIntent(0));
    EXPECT_EQ(turned.count(), 1);
    step(creatures::ECreatureMoveDirection::North);
    tickUntil(10060);
    EXPECT_EQ(times, (std::vector<qint64>{0, 55}));
}

TEST_F(PlayerMovementIntentHandlerTest, ignoredIntents)
{
    struct TCase
    {
        const char* why;
        std::vector<qint32> states;
        std::function<void(PlayerMovementIntentHandlerTest&)> act;
    };
    const std::vector<TCase> cases = {
        {"rooted: walk-to",
         {TPlayerMovementIntentHandler::playerStateRooted},
         [](PlayerMovementIntentHandlerTest& t) {
             t.walkTo({103, 100, 7});
         }},
        {"feared: step",
         {TPlayerMovementIntentHandler::playerStateFeared},
         [](PlayerMovementIntentHandlerTest& t) { t.step(creatures::ECreatureMoveDirection::East); }},
        {"walk to the own field", {}, [](PlayerMovementIntentHandlerTest& t) { t.walkTo(home); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        m_pPlayerData->setPlayerStates(c.states);
        c.act(*this);
        EXPECT_EQ(m_East.count() + m_Path.count() + m_Stop.count(), 0);
        EXPECT_EQ(m_pCreature->position(), home);
        EXPECT_TRUE(m_pStatus->ids.empty());
    }
    // The field already walked to: one path, not two.
    m_pPlayerData->setPlayerStates({});
    walkTo({104, 100, 7});
    walkTo({104, 100, 7});
    EXPECT_EQ(m_Path.count(), 1);
    EXPECT_EQ(m_Stop.count(), 0);
}

TEST_F(PlayerMovementIntentHandlerTest, unreachableDestinationsShowTheirStatusText)
{
    struct TCase
    {
        const char* why;
        std::function<void(PlayerMovementIntentHandlerTest&)> setUp;
        TWorldMapCoordinate target;
        const char* textId;
    };
    const std::vector<TCase> cases = {
        {"two floors up", [](PlayerMovementIntentHandlerTest&) {}, {100, 100, 5}, "first_go_upstairs"},
        {"one floor down", [](PlayerMovementIntentHandlerTest&) {}, {100, 100, 8}, "first_go_downstairs"},
        {"too far", [](PlayerMovementIntentHandlerTest&) {}, {211, 100, 7}, "destination_out_of_range"},
        {"walled in",
         [](PlayerMovementIntentHandlerTest& t) {
             for (qint32 x = 103; x <= 105; ++x)
                 for (qint32 y = 99; y <= 101; ++y)
                     if (x != 104 || y != 100)
                         t.m_pSource->m_Walls.insert({x, y, 7});
         },
         {104, 100, 7},
         "there_is_no_way"},
        {"the costs cannot be read",
         [](PlayerMovementIntentHandlerTest& t) { t.m_pSource->m_bThrow = true; },
         {104, 100, 7},
         "error_code_internal"},
        {"a known blocked field in view",
         [](PlayerMovementIntentHandlerTest& t) {
             t.wallAt({103, 100, 7});
         },
         {103, 100, 7},
         "sorry_not_possible"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        *m_pSource = TCostSource();
        m_pStatus->ids.clear();
        c.setUp(*this);
        walkTo(c.target);
        EXPECT_EQ(m_pStatus->ids, std::vector<QString>{QString::fromLatin1(c.textId)});
        EXPECT_EQ(m_pStatus->colors.back(), QColor(240, 240, 240));
        EXPECT_FALSE(m_pStatus->texts.back().isEmpty());
        EXPECT_FALSE(m_Handler.hasDestination());
        EXPECT_EQ(m_East.count() + m_Path.count() + m_Stop.count(), 0);
    }
}

TEST_F(PlayerMovementIntentHandlerTest, aStepOntoAFieldTheMapDoesNotHoldIsRefusedOnlyWhenDiagonal)
{
    // A straight step onto a field in the map's area that the storage does
    // not hold is the server's to judge; a diagonal one or a straight one
    // onto a known wall is refused at once.
    struct TCase
    {
        const char* why;
        TWorldMapCoordinate field;
        bool wall;
        creatures::ECreatureMoveDirection direction;
        bool sent;
    };
    const TCase cases[] = {
        {"straight, not held", {101, 100, 7}, false, creatures::ECreatureMoveDirection::East, true},
        {"straight, a wall", {101, 100, 7}, true, creatures::ECreatureMoveDirection::East, false},
        {"diagonal, not held", {101, 99, 7}, false, creatures::ECreatureMoveDirection::NorthEast, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.wall)
            wallAt(c.field);
        else
            m_pStorage->setField(c.field, nullptr);
        m_pStatus->ids.clear();
        QSignalSpy northEast(&m_Handler, &TPlayerMovementIntentHandler::sendGoNorthEast);
        const qint32 before = m_East.count();
        step(c.direction);
        const qint32 sent = m_East.count() - before + northEast.count();
        EXPECT_EQ(sent, c.sent ? 1 : 0);
        EXPECT_EQ(m_pStatus->ids,
                  c.sent ? std::vector<QString>{} : std::vector<QString>{QStringLiteral("sorry_not_possible")});
        EXPECT_EQ(m_pCreature->position(), home);
        m_Handler.handleMovementIntent(input::createStopMovementIntent());
        m_Handler.clearPath();
        groundAt(c.field, 10);
    }
}

TEST_F(PlayerMovementIntentHandlerTest, walkingWithoutAutoChaseSwitchesTheChaseModeOffFirst)
{
    struct TCase
    {
        bool autoChase;
        bool chase;
        bool published;
    };
    const TCase cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    m_pCreatures->createCreature(55);
    m_pCreatures->setAttackTarget(55);
    m_pPlayerData->setAttackMode(2);
    m_pPlayerData->setSecureMode(true);
    m_pPlayerData->setPvpMode(3);
    qint32 x = 100;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "auto chase " << c.autoChase << ", chase " << c.chase);
        m_pOptions->setBoolOption(config::EClientOption::autoChaseEnabled, c.autoChase);
        m_pPlayerData->setChaseMode(c.chase);
        m_Published.clear();
        walkTo({x, 103, 7});
        x += 2;
        std::vector<std::shared_ptr<input::IGameAction>> actions;
        for (const auto& arguments : m_Published)
            actions.push_back(arguments.at(0).value<std::shared_ptr<input::IGameAction>>());
        ASSERT_EQ(actions.size(), c.published ? 1U : 0U);
        if (!c.published)
            continue;
        const auto* pTactics = dynamic_cast<const input::TGameActionSetTactics*>(actions.front().get());
        ASSERT_TRUE(pTactics);
        EXPECT_EQ(pTactics->getAttackMode(), 2);
        EXPECT_EQ(pTactics->getChaseFlag(), 0);
        EXPECT_EQ(pTactics->getSecureFlag(), 1);
        EXPECT_EQ(pTactics->getPvPMode(), 3);
        m_Handler.clearPath();
    }
}

TEST_F(PlayerMovementIntentHandlerTest, walkToSendsThePathAndFollowsItStepByStep)
{
    walkTo({103, 100, 7});
    EXPECT_EQ(m_pSource->m_Prunes, 1);
    ASSERT_EQ(m_Path.count(), 1);
    const auto path = m_Path.at(0).at(0).value<std::vector<creatures::ECreatureMoveDirection>>();
    EXPECT_EQ(path, std::vector<creatures::ECreatureMoveDirection>(3, creatures::ECreatureMoveDirection::East));
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 100, 7));
    // Each step drawn ahead once the server has reported the one before.
    for (qint32 x = 101; x <= 102; ++x) {
        serverMovesTo({x, 100, 7});
        tickUntil(m_pClock->getMilliseconds() + 20);
        EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(x + 1, 100, 7));
    }
    EXPECT_FALSE(m_Handler.hasDestination());
    EXPECT_EQ(m_Path.count(), 1);
    EXPECT_EQ(m_East.count(), 0);
}

// The server gives a diagonal step three times the ground's time: the next
// step of the path waits for that too. Drawn ahead any sooner, the client
// runs more than a step ahead of the server, whose late confirmation of an
// earlier step then moves the character back and counts as one more step of
// the path, so the client plans the rest from a field behind the server's.
TEST_F(PlayerMovementIntentHandlerTest, aPathsNextStepWaitsForTheDiagonalStepsLongerTime)
{
    // Only the step north-east leads past the walls towards the target.
    for (const TWorldMapCoordinate& wall : {TWorldMapCoordinate(100, 99, 7), TWorldMapCoordinate(101, 100, 7)}) {
        m_pSource->m_Walls.insert(wall);
        wallAt(wall);
    }
    walkTo({101, 97, 7});
    ASSERT_EQ(m_Path.count(), 1);
    using D = creatures::ECreatureMoveDirection;
    EXPECT_EQ(m_Path.at(0).at(0).value<std::vector<D>>(), (std::vector<D>{D::NorthEast, D::North, D::North}));
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 99, 7));
    EXPECT_EQ(m_Handler.computeSendDelay(home, {101, 99, 7}), 30);
    // The server reports its steps at once.
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoPath, [] { FAIL() << "a second path"; });
    serverMovesTo({101, 99, 7});

    tickUntil(10029);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 99, 7)) << "a step within the diagonal's 30 ms";
    tickUntil(10035);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 98, 7));
    serverMovesTo({101, 98, 7});
    tickUntil(10100);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 97, 7));
}

// The server reports each step of a path as it makes it. Until it has
// reported the step drawn ahead, the next one waits: the walk keeps in step
// with the server and sends its one path.
TEST_F(PlayerMovementIntentHandlerTest, aPathsNextStepWaitsForTheServersReportOfTheStepDrawnAhead)
{
    QSignalSpy south(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouth);
    walkTo({100, 104, 7});
    ASSERT_EQ(m_Path.count(), 1);
    for (qint32 y = 101; y <= 104; ++y) {
        SCOPED_TRACE(y);
        // Many times the step's 10 ms without the server's report.
        tickUntil(m_pClock->getMilliseconds() + 100);
        EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(100, y, 7));
        serverMovesTo({100, y, 7});
    }
    tickUntil(m_pClock->getMilliseconds() + 100);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(100, 104, 7));
    EXPECT_FALSE(m_Handler.hasDestination());
    EXPECT_EQ(m_Path.count(), 1);
    EXPECT_EQ(south.count() + m_Stop.count(), 0);
}

TEST_F(PlayerMovementIntentHandlerTest, aNewDestinationDuringAWalkStopsFirst)
{
    walkTo({100, 104, 7});
    walkTo({104, 100, 7});
    EXPECT_EQ(m_Path.count(), 1);
    EXPECT_EQ(m_Stop.count(), 1);
}

// The server's answer to that stop ends the old walk only: the new
// destination is walked to from where the server has the character, after a
// step it made or with the step drawn ahead taken back.
TEST_F(PlayerMovementIntentHandlerTest, theServersStopLeadsToTheDestinationThatWaitedForIt)
{
    using Path = std::vector<creatures::ECreatureMoveDirection>;
    struct TCase
    {
        const char* name;
        bool serverMadeTheFirstStep;
        TWorldMapCoordinate stopped;
    };
    const TCase cases[] = {{"step drawn ahead", false, home}, {"step made", true, {100, 101, 7}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_Handler.clearPath();
        m_pStorage->moveCreature(m_pCreature->position(), 1, home);
        m_Handler.setLastPosition(home);
        tickUntil(m_pClock->getMilliseconds() + 100);
        m_Path.clear();
        m_Stop.clear();

        walkTo({100, 104, 7});
        if (c.serverMadeTheFirstStep)
            serverMovesTo({100, 101, 7});
        walkTo({104, 100, 7});
        ASSERT_EQ(m_Stop.count(), 1);
        m_Handler.onWalkStoppedByServer();
        EXPECT_EQ(m_pCreature->position(), c.stopped);
        EXPECT_EQ(m_Handler.getDestination(), TWorldMapCoordinate(104, 100, 7));
        tickUntil(m_pClock->getMilliseconds() + 20);
        ASSERT_EQ(m_Path.count(), 2);
        // The new path leads from the stopped field to the destination.
        TWorldMapCoordinate end = c.stopped;
        constexpr int dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        constexpr int dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        for (const creatures::ECreatureMoveDirection direction : m_Path.at(1).at(0).value<Path>())
            end = TWorldMapCoordinate(end.getX() + dx[int(direction)], end.getY() + dy[int(direction)], end.getZ());
        EXPECT_EQ(end, TWorldMapCoordinate(104, 100, 7));
    }
}

TEST_F(PlayerMovementIntentHandlerTest, aJumpDuringAWalkEndsIt)
{
    walkTo({100, 104, 7});
    EXPECT_TRUE(m_Handler.hasDestination());
    m_pStorage->moveCreature(m_pCreature->position(), 1, {106, 96, 7});
    EXPECT_FALSE(m_Handler.hasDestination());
    EXPECT_EQ(m_Handler.pathLength(), 0);
}

TEST_F(PlayerMovementIntentHandlerTest, aRefusedStepReturnsThePredictionAndFacesTheGivenDirection)
{
    step(creatures::ECreatureMoveDirection::East);
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(101, 100, 7));
    m_Handler.onStepRefused(2);
    EXPECT_EQ(m_pCreature->position(), home);
    EXPECT_EQ(m_pCreature->lookDirection(), 2);
    EXPECT_FALSE(m_pCreature->isMoving());
}

// Every step the server made comes before its Stop: what the client drew
// ahead and the server has not confirmed by then goes back, and nothing the
// server confirmed does.
struct TServerStopCase
{
    const char* name;
    std::function<void(PlayerMovementIntentHandlerTest&)> act;
    TWorldMapCoordinate stopped;
};

void PrintTo(const TServerStopCase& c, std::ostream* pStream)
{
    *pStream << c.name;
}

class PlayerMovementIntentHandlerStopTest : public PlayerMovementIntentHandlerTest,
                                            public ::testing::WithParamInterface<TServerStopCase>
{
public:
    // Frames until the walk has drawn the character onto the field.
    void tickUntilAt(const TWorldMapCoordinate& field)
    {
        for (int frame = 0; frame < 100 && m_pCreature->position() != field; ++frame)
            tickUntil(m_pClock->getMilliseconds() + 5);
        ASSERT_EQ(m_pCreature->position(), field);
    }
};

TEST_P(PlayerMovementIntentHandlerStopTest, theServersStopReturnsOnlyTheStepsItDidNotMake)
{
    GetParam().act(*this);
    m_Handler.onWalkStoppedByServer();
    EXPECT_EQ(m_pCreature->position(), GetParam().stopped);
    EXPECT_FALSE(m_pCreature->isMoving());
    EXPECT_FALSE(m_Handler.hasDestination());
    EXPECT_EQ(m_Handler.pathLength(), 0);
    // The next key steps from where the server has the character.
    m_North.clear();
    step(creatures::ECreatureMoveDirection::North);
    EXPECT_EQ(m_North.count(), 1);
    const TWorldMapCoordinate stopped = GetParam().stopped;
    EXPECT_EQ(m_pCreature->position(), TWorldMapCoordinate(stopped.getX(), stopped.getY() - 1, 7));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerMovementIntentHandlerStopTest,
    ::testing::Values(
        TServerStopCase{"aStepTheServerNeverMade",
                        [](PlayerMovementIntentHandlerTest& t) { t.step(creatures::ECreatureMoveDirection::North); },
                        home},
        TServerStopCase{"aStepTheServerConfirmed",
                        [](PlayerMovementIntentHandlerTest& t) {
                            t.step(creatures::ECreatureMoveDirection::North);
                            t.serverMovesTo({100, 99, 7});
                        },
                        {100, 99, 7}},
        TServerStopCase{"aWalksSecondStepDrawnAfterTheServerConfirmedTheFirst",
                        [](PlayerMovementIntentHandlerTest& t) {
                            t.walkTo({100, 104, 7});
                            t.serverMovesTo({100, 101, 7});
                            static_cast<PlayerMovementIntentHandlerStopTest&>(t).tickUntilAt({100, 102, 7});
                        },
                        {100, 101, 7}},
        TServerStopCase{"aWalksFirstStepDrawnAheadOfTheServer",
                        [](PlayerMovementIntentHandlerTest& t) {
                            t.walkTo({100, 104, 7});
                            t.tickUntil(10100);
                            ASSERT_EQ(t.m_pCreature->position(), TWorldMapCoordinate(100, 101, 7));
                        },
                        home}),
    [](const ::testing::TestParamInfo<TServerStopCase>& info) { return std::string(info.param.name); });

// Single steps are drawn ahead without waiting for the server, whose late
// reports of the earlier ones move the character back a field and then on
// again. A step key means one step that way from wherever the character
// stands when the step goes out, not a field picked while it stood elsewhere:
// planned from another field, the diagonal went out as a two-step path or as
// a straight step.
TEST_F(PlayerMovementIntentHandlerTest, aKeysDiagonalStepStaysOneStepWhileLateReportsMoveTheCharacter)
{
    struct TCase
    {
        const char* name;
        bool keyBeforeTheFirstReport;
    };
    const TCase cases[] = {{"key while the character stands two steps ahead", true},
                           {"key while a late report has put it back", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_Handler.clearPendingStepAndPath();
        m_pStorage->moveCreature(m_pCreature->position(), 1, home);
        m_Handler.setLastPosition(home);
        tickUntil(m_pClock->getMilliseconds() + 100);
        QSignalSpy west(&m_Handler, &TPlayerMovementIntentHandler::sendGoWest);
        QSignalSpy south(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouth);
        QSignalSpy southWest(&m_Handler, &TPlayerMovementIntentHandler::sendGoSouthWest);
        m_Path.clear();
        m_Stop.clear();

        // Two single steps west, both drawn ahead of the server; the key
        // comes before a frame has followed the second.
        step(creatures::ECreatureMoveDirection::West);
        m_Handler.handleMovementIntent(input::createStopMovementIntent());
        tickUntil(m_pClock->getMilliseconds() + 20);
        step(creatures::ECreatureMoveDirection::West);
        m_Handler.handleMovementIntent(input::createStopMovementIntent());
        ASSERT_EQ(west.count(), 2);
        ASSERT_EQ(m_pCreature->position(), TWorldMapCoordinate(98, 100, 7));

        const auto keypadOne = [&] {
            step(creatures::ECreatureMoveDirection::SouthWest);
            m_Handler.handleMovementIntent(input::createStopMovementIntent());
        };
        if (c.keyBeforeTheFirstReport)
            keypadOne();
        // The server's report of the first step puts the character back.
        serverMovesTo({99, 100, 7});
        if (!c.keyBeforeTheFirstReport) {
            keypadOne();
            serverMovesTo({98, 100, 7});
        }
        tickUntil(m_pClock->getMilliseconds() + 100);

        EXPECT_EQ(southWest.count(), 1);
        EXPECT_EQ(m_Path.count() + south.count() + m_Stop.count(), 0);
        EXPECT_EQ(west.count(), 2);
    }
}

TEST_F(PlayerMovementIntentHandlerTest, sixteenRefusalsAtOnePositionEndTheWalk)
{
    // Steps of 100 ms, so that the frames between refusals take only the first.
    for (qint32 y = 101; y <= 104; ++y)
        groundAt({100, y, 7}, 100);
    walkTo({100, 104, 7});
    // Each refusal snaps the character back; the next frames plan again and
    // predict the same first step.
    for (int i = 0; i < 15; ++i) {
        m_Handler.onStepRefused(2);
        tickUntil(m_pClock->getMilliseconds() + 20);
        ASSERT_EQ(m_pCreature->position(), TWorldMapCoordinate(100, 101, 7)) << i;
    }
    EXPECT_TRUE(m_Handler.hasDestination());
    m_Published.clear();
    m_Handler.onStepRefused(2);
    EXPECT_FALSE(m_Handler.hasDestination());
    ASSERT_GE(m_Published.count(), 1);
    const auto pAction = m_Published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>();
    const auto pCreatureAction = std::dynamic_pointer_cast<input::TGameActionCreature>(pAction);
    ASSERT_NE(pCreatureAction, nullptr);
    EXPECT_EQ(pCreatureAction->type(), qint32(input::EGameActionType::StopFollow));
}

TEST_F(PlayerMovementIntentHandlerTest, walkingWhileFollowingStopsFollowingAndAttacking)
{
    m_pCreatures->createCreature(55);
    m_pCreatures->setFollowTarget(55);
    ASSERT_EQ(m_pCreatures->followTargetId(), 55U);
    step(creatures::ECreatureMoveDirection::East);
    ASSERT_EQ(m_Published.count(), 2);
    std::vector<qint32> types;
    for (const auto& arguments : m_Published)
        types.push_back(arguments.at(0).value<std::shared_ptr<input::IGameAction>>()->type());
    EXPECT_EQ(types, (std::vector<qint32>{qint32(input::EGameActionType::StopFollow),
                                          qint32(input::EGameActionType::StopAttack)}));
}

// The server as the stand-in plays it, a fixed delay away each way: it makes
// each single step it is sent and answers a stop with its own.
class TLateServer
{
public:
    TLateServer(PlayerMovementIntentHandlerTest& test, qint64 latency, qint64 frame = 5, qint64 stepTime = 0)
        : m_Test(test)
        , m_Latency(latency)
        , m_Frame(frame)
        , m_StepTime(stepTime)
    {
        const auto stepBy = [this](qint32 dx, qint32 dy) {
            return [this, dx, dy] {
                later([this, dx, dy] {
                    const qint64 arrived = m_Test.m_pClock->getMilliseconds();
                    const qint64 at = std::max(arrived, m_ServerFree);
                    m_ServerFree = at + m_StepTime;
                    m_Events.emplace(at, [this, dx, dy] {
                        position = TWorldMapCoordinate(position.getX() + dx, position.getY() + dy, position.getZ());
                        const TWorldMapCoordinate reported = position;
                        later([this, reported] { m_Test.serverMovesTo(reported); });
                    });
                });
            };
        };
        auto& handler = m_Test.m_Handler;
        QObject::connect(&handler, &TPlayerMovementIntentHandler::sendGoWest, &m_Context, stepBy(-1, 0));
        QObject::connect(&handler, &TPlayerMovementIntentHandler::sendGoSouthWest, &m_Context, [this, stepBy] {
            ++southWestSteps;
            stepBy(-1, 1)();
        });
        QObject::connect(&handler, &TPlayerMovementIntentHandler::sendStop, &m_Context, [this] {
            later([this] {
                later([this] {
                    m_Test.m_Handler.onWalkStoppedByServer();
                    m_Test.m_pCreature->stopMovement();
                });
            });
        });
    }

    // Frames every so many milliseconds up to the time, with what reaches
    // either side by then. A step the server takes waits for the one before
    // it to end, as the stand-in paces them.
    void runUntil(qint64 time)
    {
        while (m_Test.m_pClock->getMilliseconds() < time) {
            m_Test.m_pClock->set(m_Test.m_pClock->getMilliseconds() + m_Frame);
            while (!m_Events.empty() && m_Events.begin()->first <= m_Test.m_pClock->getMilliseconds()) {
                const std::function<void()> event = m_Events.begin()->second;
                m_Events.erase(m_Events.begin());
                event();
            }
            m_Test.m_Handler.onTick();
        }
    }

    TWorldMapCoordinate position = home;
    int southWestSteps = 0;

private:
    void later(std::function<void()> event)
    {
        m_Events.emplace(m_Test.m_pClock->getMilliseconds() + m_Latency, std::move(event));
    }

    PlayerMovementIntentHandlerTest& m_Test;
    qint64 m_Latency;
    qint64 m_Frame;
    qint64 m_StepTime = 0;
    qint64 m_ServerFree = 0;
    std::multimap<qint64, std::function<void()>> m_Events;
    QObject m_Context;
};

// A held key draws its steps ahead of a server that reports them late; the
// first late report then puts the character back several fields. A keypad
// step tapped after the release is still taken, once, and the character
// ends where the server has it. With a slow client (the sanitizers) the
// tapped step was lost: that report counted as a teleport. The cases span a
// server that steps at once or paces its steps, and frames as far apart as a
// loaded machine under the sanitizers leaves them; the last run is long
// enough for the slowest of them to settle.
TEST_F(PlayerMovementIntentHandlerTest, aStepTappedWhileTheServerReportsLateIsTakenOnce)
{
    for (qint32 x = 92; x <= 109; ++x)
        for (qint32 y = 94; y <= 107; ++y)
            groundAt({x, y, 7}, 100);
    int failures = 0;
    for (const qint64 stepTime : {0, 150})
        for (const qint64 frame : {5, 40, 100, 170, 400, 900})
            for (const qint64 latency : {0, 30, 100, 250, 400}) {
                for (qint64 release = 300; release <= 650; release += 70) {
                    for (qint64 tap = 0; tap <= 300; tap += 30) {
                        const auto pField = m_pStorage->getField(m_pCreature->position());
                        ASSERT_TRUE(pField);
                        pField->takeCreatureAt(pField->getStackPosition(m_pCreature->placeholderInstance()));
                        m_pStorage->placeCreature(m_pCreature->placeholderInstance(), home);
                        m_pCreature->stopMovement();
                        m_Handler.clearPendingStepAndPath();
                        m_Handler.setLastPosition(home);
                        tickUntil(m_pClock->getMilliseconds() + 500);

                        TLateServer server(*this, latency, frame, stepTime);
                        const qint64 start = m_pClock->getMilliseconds();
                        step(creatures::ECreatureMoveDirection::West);
                        server.runUntil(start + release);
                        m_Handler.handleMovementIntent(input::createStopMovementIntent());
                        server.runUntil(start + release + tap);
                        step(creatures::ECreatureMoveDirection::SouthWest);
                        m_Handler.handleMovementIntent(input::createStopMovementIntent());
                        server.runUntil(start + release + tap + 10000);
                        if (server.southWestSteps != 1 || m_pCreature->position() != server.position) {
                            // The first few cases tell the story; the count, how many.
                            if (++failures <= 12)
                                ADD_FAILURE()
                                    << "step " << stepTime << " frame " << frame << " latency " << latency
                                    << " ms, released after " << release << " ms, tapped " << tap
                                    << " ms later: " << server.southWestSteps
                                    << " steps south-west; the client has the character at "
                                    << m_pCreature->position().getX() << ", " << m_pCreature->position().getY()
                                    << ", the server at " << server.position.getX() << ", " << server.position.getY();
                        }
                    }
                }
            }
    EXPECT_EQ(failures, 0);
}

} // namespace

namespace {

using TSendSignal = void (TPlayerMovementIntentHandler::*)();

const std::pair<const char*, TSendSignal> sendSignals[] = {
    {"sendGoNorth", &TPlayerMovementIntentHandler::sendGoNorth},
    {"sendGoNorthEast", &TPlayerMovementIntentHandler::sendGoNorthEast},
    {"sendGoEast", &TPlayerMovementIntentHandler::sendGoEast},
    {"sendGoSouthEast", &TPlayerMovementIntentHandler::sendGoSouthEast},
    {"sendGoSouth", &TPlayerMovementIntentHandler::sendGoSouth},
    {"sendGoSouthWest", &TPlayerMovementIntentHandler::sendGoSouthWest},
    {"sendGoWest", &TPlayerMovementIntentHandler::sendGoWest},
    {"sendGoNorthWest", &TPlayerMovementIntentHandler::sendGoNorthWest},
    {"sendRotateNorth", &TPlayerMovementIntentHandler::sendRotateNorth},
    {"sendRotateEast", &TPlayerMovementIntentHandler::sendRotateEast},
    {"sendRotateSouth", &TPlayerMovementIntentHandler::sendRotateSouth},
    {"sendRotateWest", &TPlayerMovementIntentHandler::sendRotateWest},
};

struct TKeyCase
{
    const char* name;
    bool turn;
    int direction;
    const char* sent;
    TWorldMapCoordinate predicted;
};

void PrintTo(const TKeyCase& c, std::ostream* pStream)
{
    *pStream << c.name;
}

class PlayerMovementIntentHandlerKeyTest : public PlayerMovementIntentHandlerTest,
                                           public ::testing::WithParamInterface<TKeyCase>
{};

} // namespace

// Each step key sends the request of its own direction and draws the step
// ahead; each turn sends its own turn and leaves the character where it is.
TEST_P(PlayerMovementIntentHandlerKeyTest, eachKeySendsItsOwnRequest)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto& signal : sendSignals)
        spies.push_back(std::make_unique<QSignalSpy>(&m_Handler, signal.second));
    const TKeyCase& c = GetParam();
    m_Handler.handleMovementIntent(
        c.turn ? input::createRotateMovementIntent(static_cast<quint8>(c.direction))
               : input::createDirectionMovementIntent(static_cast<creatures::ECreatureMoveDirection>(c.direction)));
    for (std::size_t index = 0; index < spies.size(); ++index)
        EXPECT_EQ(spies[index]->count(), QLatin1String(sendSignals[index].first) == QLatin1String(c.sent) ? 1 : 0)
            << sendSignals[index].first;
    EXPECT_EQ(m_Path.count(), 0);
    EXPECT_EQ(m_pCreature->position(), c.predicted);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlayerMovementIntentHandlerKeyTest,
                         ::testing::Values(TKeyCase{"stepNorth", false, 0, "sendGoNorth", {100, 99, 7}},
                                           TKeyCase{"stepNorthEast", false, 1, "sendGoNorthEast", {101, 99, 7}},
                                           TKeyCase{"stepEast", false, 2, "sendGoEast", {101, 100, 7}},
                                           TKeyCase{"stepSouthEast", false, 3, "sendGoSouthEast", {101, 101, 7}},
                                           TKeyCase{"stepSouth", false, 4, "sendGoSouth", {100, 101, 7}},
                                           TKeyCase{"stepSouthWest", false, 5, "sendGoSouthWest", {99, 101, 7}},
                                           TKeyCase{"stepWest", false, 6, "sendGoWest", {99, 100, 7}},
                                           TKeyCase{"stepNorthWest", false, 7, "sendGoNorthWest", {99, 99, 7}},
                                           TKeyCase{"turnNorth", true, 0, "sendRotateNorth", home},
                                           TKeyCase{"turnEast", true, 1, "sendRotateEast", home},
                                           TKeyCase{"turnSouth", true, 2, "sendRotateSouth", home},
                                           TKeyCase{"turnWest", true, 3, "sendRotateWest", home}),
                         [](const ::testing::TestParamInfo<TKeyCase>& info) { return std::string(info.param.name); });
