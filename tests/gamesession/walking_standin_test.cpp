// Walking in the live session against the stand-in: key events and walk-to
// intents go through the session's own handlers and network stack, frames are
// driven by the test, and the stand-in's transcript of decoded requests and
// of its answers to them is the evidence.
#include "standinlivesession.h"

#include "creatures/creature.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "input/keyboardinputtogameactionconverter.h"
#include "input/keyboardstatus.h"
#include "input/keyeventhandler.h"
#include "input/movementinputinterpreter.h"
#include "input/movementintent.h"
#include "minimap/minimaptilestorage.h"
#include "playermovement/playermovementintenthandler.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QKeyEvent>
#include <QSignalSpy>

namespace orvan::game {
namespace {

using test::TStandinLiveSession;
using worldmap::TWorldMapCoordinate;

const TWorldMapCoordinate spawn(1000, 1000, 7);

TWorldMapCoordinate fieldOf(const QJsonValue& value)
{
    const QJsonArray field = value.toArray();
    return TWorldMapCoordinate(field.at(0).toInt(), field.at(1).toInt(), field.at(2).toInt());
}

// The live session in the world with the client's tile storage and keyboard.
class TWalkingSession
{
public:
    explicit TWalkingSession(const char* scenario)
        : m_Live(scenario)
        , m_Converter(m_pInterpreter)
    {
        QObject::connect(m_pKeys.get(), &input::TKeyboardStatusStorage::changed, [this] {
            if (const auto pIntent = m_Converter.changedMovementIntent())
                publish(std::make_shared<input::TGameActionPlayerMovementIntent>(pIntent));
        });
    }

    // In the world, the own creature on its spawn and the map around it in
    // the tile storage.
    bool enter()
    {
        if (!m_Live.start())
            return false;
        m_Live.session().setMinimapServices(m_pTiles, nullptr, nullptr);
        m_pTiles->setWorldMapStorage(m_Live.session().getWorldMapStorage());
        QSignalSpy entered(&m_Live.session(), &IGameSession::worldEntered);
        m_Live.session().connectToGameserver();
        return m_Live.frameUntil([&] { return entered.count() > 0 && position() == spawn; });
    }

    TWorldMapCoordinate position()
    {
        const auto pPlayer = m_Live.session().getPlayerCreature().lock();
        return pPlayer ? pPlayer->position() : TWorldMapCoordinate();
    }

    void key(QEvent::Type type, int key)
    {
        QKeyEvent event(type, key, Qt::NoModifier);
        m_KeyHandler.eventFilter(&m_Target, &event);
    }

    void publish(const std::shared_ptr<input::IGameAction>& pAction)
    {
        m_Live.session().getGameActionRouter()->getInternalRouter()->handleGameActionInternal(pAction);
    }

    // Turns south and waits for the turn at the stand-in: requests arrive in
    // order, so every request sent before it has arrived too.
    bool flush()
    {
        const int turns = m_Live.requests(QStringLiteral("RotateSouth"));
        publish(std::make_shared<input::TGameActionPlayerMovementIntent>(input::createRotateMovementIntent(2)));
        return m_Live.frameUntil([&] { return m_Live.requests(QStringLiteral("RotateSouth")) > turns; });
    }

    // The stand-in's answers to the movement requests (without the turns).
    std::vector<QJsonObject> moves() const
    {
        std::vector<QJsonObject> found;
        for (const QJsonObject& event : m_Live.events(QStringLiteral("movement")))
            if (!event.value(QLatin1String("request")).toString().startsWith(QLatin1String("Rotate")))
                found.push_back(event);
        return found;
    }

    QStringList movementRequests() const
    {
        QStringList names;
        for (const QString& name : m_Live.requestNames())
            if (name.startsWith(QLatin1String("Go")) || name == QLatin1String("Stop") ||
                name == QLatin1String("Cancel"))
                names << name;
        return names;
    }

    TStandinLiveSession m_Live;

private:
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTiles = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<input::TKeyboardStatusStorage> m_pKeys = std::make_shared<input::TKeyboardStatusStorage>();
    input::TKeyEventHandler m_KeyHandler{m_pKeys};
    std::shared_ptr<input::TPlayerMovementInputInterpreter> m_pInterpreter =
        std::make_shared<input::TPlayerMovementInputInterpreter>(m_pKeys, nullptr);
    input::TKeyboardInputToGameActionConverter m_Converter;
    QObject m_Target;
};

TEST(WalkingStandinTest, AnArrowKeyPressedOnceStepsOneFieldNorth)
{
    TWalkingSession walking("normal");
    ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
    walking.key(QEvent::KeyPress, Qt::Key_Up);
    walking.key(QEvent::KeyRelease, Qt::Key_Up);
    const TWorldMapCoordinate north(1000, 999, 7);
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return walking.moves().size() == 1 && walking.position() == north; }));
    ASSERT_TRUE(walking.flush());

    EXPECT_EQ(walking.movementRequests(), QStringList{QStringLiteral("GoNorth")});
    const QJsonObject move = walking.moves().at(0);
    EXPECT_EQ(fieldOf(move.value(QLatin1String("before"))), spawn);
    EXPECT_EQ(fieldOf(move.value(QLatin1String("after"))), north);
    EXPECT_TRUE(move.value(QLatin1String("refused")).isNull());
    EXPECT_EQ(walking.position(), north);
}

TEST(WalkingStandinTest, AHeldArrowKeyWalksOnOneFieldAtATime)
{
    TWalkingSession walking("normal");
    ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
    // The pace is the client's own: when it sent each step, on the clock it
    // paces them by. The stand-in's arrival times do not show it: a request
    // read late there (its reader starved, or the client's write flushed
    // late) shortens the gap after it.
    const auto pClock = walking.m_Live.session().getClockService();
    std::vector<qint64> sent;
    QObject context;
    QObject::connect(walking.m_Live.session().getPlayerMovementIntentHandler().get(),
                     &input::TPlayerMovementIntentHandler::sendGoNorth, &context,
                     [&] { sent.push_back(pClock->getMilliseconds()); });
    const qint64 pressed = pClock->getMilliseconds();
    walking.key(QEvent::KeyPress, Qt::Key_Up);
    // The path north of the spawn is free for more than three fields.
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return walking.m_Live.requests(QStringLiteral("GoNorth")) >= 3; }));
    walking.key(QEvent::KeyRelease, Qt::Key_Up);
    // A repeat that came while a step was under way is taken after that
    // step, so it can go out after the release: the stand-in is asked to
    // flush once the client has no step left to take.
    const auto pHandler = walking.m_Live.session().getPlayerMovementIntentHandler();
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return !pHandler->hasDestination(); }));
    ASSERT_TRUE(walking.flush());

    // Each repeat waits for the step before it: every request is one field
    // further north from where the stand-in had put the character.
    const auto moves = walking.moves();
    ASSERT_GE(moves.size(), 3U);
    const QStringList requests = walking.movementRequests();
    EXPECT_EQ(requests.size(), static_cast<int>(moves.size()));
    EXPECT_EQ(requests.count(QStringLiteral("GoNorth")), requests.size());
    TWorldMapCoordinate expected = spawn;
    for (const QJsonObject& move : moves) {
        EXPECT_EQ(fieldOf(move.value(QLatin1String("before"))), expected);
        expected = TWorldMapCoordinate(expected.getX(), expected.getY() - 1, 7);
        EXPECT_EQ(fieldOf(move.value(QLatin1String("after"))), expected);
        EXPECT_TRUE(move.value(QLatin1String("refused")).isNull());
    }
    EXPECT_TRUE(walking.m_Live.frameUntil([&] { return walking.position() == expected; }));

    // Every step the client sent reached the stand-in, and no more. The first
    // repeat comes after the keyboard delay (250 ms), which runs from the
    // press (the first step can go out a tick after it), each repeat after
    // the step before it has taken its time (150 ms on the path). Load only
    // makes these gaps longer.
    EXPECT_EQ(static_cast<int>(sent.size()), requests.size());
    ASSERT_GE(sent.size(), 3U);
    EXPECT_GE(sent[1] - pressed, 250) << "first repeat";
    for (std::size_t index = 1; index < sent.size(); ++index)
        EXPECT_GE(sent[index] - sent[index - 1], 150) << "repeat " << index;
}

TEST(WalkingStandinTest, AWalkToIntentSendsThePathFindersStepsAsOnePath)
{
    TWalkingSession walking("normal");
    ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
    const TWorldMapCoordinate target(1003, 1000, 7);
    walking.publish(input::createPlayerMovementIntentToCoordinate(target, true));
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return walking.moves().size() == 1 && walking.position() == target; }));

    const QJsonObject path = walking.moves().at(0);
    EXPECT_EQ(walking.movementRequests(), QStringList{QStringLiteral("GoPath")});
    // Three steps east along the path.
    EXPECT_EQ(path.value(QLatin1String("steps")).toArray(), (QJsonArray{1, 1, 1}));
    EXPECT_EQ(path.value(QLatin1String("ended")).toString(), QLatin1String("completed"));
    EXPECT_EQ(fieldOf(path.value(QLatin1String("after"))), target);
}

TEST(WalkingStandinTest, AWalledTargetSendsNothing)
{
    struct TCase
    {
        const char* what;
        TWorldMapCoordinate target;
    };
    for (const TCase& testCase :
         {TCase{"a field of the wall row north of the spawn", TWorldMapCoordinate(1003, 995, 7)},
          TCase{"the pillar north-west of the spawn", TWorldMapCoordinate(999, 999, 7)}}) {
        SCOPED_TRACE(testCase.what);
        TWalkingSession walking("normal");
        ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
        walking.publish(input::createPlayerMovementIntentToCoordinate(testCase.target, true));
        for (int frame = 0; frame < 5; ++frame)
            walking.m_Live.session().onFrameHook();
        ASSERT_TRUE(walking.flush());
        EXPECT_TRUE(walking.movementRequests().isEmpty())
            << walking.movementRequests().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(walking.position(), spawn);
    }
}

TEST(WalkingStandinTest, ARefusedStepSnapsTheCreatureBackToItsConfirmedField)
{
    TWalkingSession walking("hidden-wall");
    ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
    int snapBacks = 0;
    QObject::connect(walking.m_Live.session().getProtocolMessageQueue().get(),
                     &protocol::TProtocolMessageQueue::receivedSnapBackMessage, [&] { ++snapBacks; });
    walking.key(QEvent::KeyPress, Qt::Key_Right);
    walking.key(QEvent::KeyRelease, Qt::Key_Right);
    // The step is predicted at once.
    EXPECT_EQ(walking.position(), TWorldMapCoordinate(1001, 1000, 7));
    // The stand-in may send the snap-back before it records the refused
    // step: both are waited for.
    ASSERT_TRUE(walking.m_Live.frameUntil(
        [&] { return snapBacks > 0 && walking.position() == spawn && !walking.moves().empty(); }));

    ASSERT_EQ(walking.moves().size(), 1U);
    const QJsonObject move = walking.moves().at(0);
    EXPECT_EQ(move.value(QLatin1String("request")).toString(), QLatin1String("GoEast"));
    EXPECT_EQ(move.value(QLatin1String("refused")).toString(), QLatin1String("hidden wall"));
    EXPECT_EQ(fieldOf(move.value(QLatin1String("after"))), spawn);
}

TEST(WalkingStandinTest, TheStopKeyEndsThePath)
{
    TWalkingSession walking("normal");
    ASSERT_TRUE(walking.enter()) << walking.m_Live.errorText().toStdString();
    // The client draws a step ahead at once: only the server's own moves
    // tell that the path is under way.
    const auto pPlayer = walking.m_Live.session().getPlayerCreature().lock();
    ASSERT_TRUE(pPlayer);
    int serverSteps = 0;
    QObject::connect(walking.m_Live.session().getProtocolMessageQueue().get(),
                     &protocol::TProtocolMessageQueue::receivedMoveCreatureMessage,
                     [&](const protobuf::protocol::GameserverMessageMoveCreature& message) {
                         if (message.creature_id() == pPlayer->id())
                             ++serverSteps;
                     });
    // Six fields north along the path, through the opening of the wall row.
    walking.publish(input::createPlayerMovementIntentToCoordinate(TWorldMapCoordinate(1000, 994, 7), true));
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return serverSteps > 0; }));
    walking.publish(std::make_shared<input::gameactions::TGameActionSimple>(input::EGameActionType::StopPlayer));
    ASSERT_TRUE(walking.m_Live.frameUntil([&] { return walking.moves().size() >= 2; }));
    ASSERT_TRUE(walking.flush());

    const auto moves = walking.moves();
    ASSERT_EQ(moves.size(), 2U);
    EXPECT_EQ(walking.movementRequests(), (QStringList{QStringLiteral("GoPath"), QStringLiteral("Cancel")}));
    EXPECT_EQ(moves[0].value(QLatin1String("request")).toString(), QLatin1String("GoPath"));
    EXPECT_EQ(moves[0].value(QLatin1String("ended")).toString(), QLatin1String("stopped by Cancel"));
    EXPECT_GE(moves[0].value(QLatin1String("walked")).toInt(), 1);
    EXPECT_LT(moves[0].value(QLatin1String("walked")).toInt(), 6);
    // The character stays where the server stopped it.
    const TWorldMapCoordinate stopped = fieldOf(moves[1].value(QLatin1String("after")));
    EXPECT_TRUE(walking.m_Live.frameUntil([&] { return walking.position() == stopped; }));
}

} // namespace
} // namespace orvan::game
