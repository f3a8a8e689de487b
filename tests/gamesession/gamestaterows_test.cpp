// The game-state components inside a session fed through its real protocol
// message queue: the order in which the handlers see a login success, the
// ramp-up flag against the first current player data, the game handler's
// signals as the session's, and the own character's movement requests on
// their way out.
#include "testsession.h"

#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/playerdata.h"
#include "game/playerprotocolmessagehandler.h"
#include "input/gameaction.h"
#include "input/gameactionrouter.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/messagequeue/protocolmessagequeue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace orvan::game {
namespace {

namespace pp = ::orvan::protobuf::protocol;
using TMessages = std::vector<std::shared_ptr<pp::GameserverMessage>>;

// Builds a login success with the three values the tests vary: the own creature id, the PvP type
// and whether the PvP frame setting may change. The remaining fields are the same for every call,
// and the caller owns a fresh message that it can hand to the queue.
std::shared_ptr<pp::GameserverMessage> loginSuccess(std::uint32_t playerId, pp::EPvpType pvpType, bool canChangePvP)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pLogin = pMessage->MutableExtension(pp::gameserver_message_login_success);
    pLogin->set_player_creature_id(playerId);
    pLogin->set_beat_duration(50);
    pLogin->set_speed_formula_a(857.36);
    pLogin->set_speed_formula_b(261.29);
    pLogin->set_speed_formula_c(-4795.01);
    pLogin->set_can_change_pvp_frame_setting(canChangePvP);
    // Fixed to true because the first test compares it with a local that starts as false, so a
    // flag that was not stored before the login signal shows up as a failure.
    pLogin->set_expert_mode_button_enabled(true);
    pLogin->set_pvp_type(pvpType);
    return pMessage;
}

// Gives each test its own session, since the framework builds a new fixture object per test. State
// left by one test, such as a stored world type or a finished ramp-up, therefore cannot reach
// another.
class GameStateInTheSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession = m_Services.makeSession();
        m_pSession->initialize(test::makeMetaInfo());
    }

    // Messages enter through the session's queue instead of being passed to a handler, so the
    // tests also cover the connections between queue, handlers and session.
    void deliver(const TMessages& messages) { test::deliver(*m_pSession->getProtocolMessageQueue(), messages); }

    // Declared before the session made from it, so that on destruction the fixture lets go of the
    // session first and of the services afterwards.
    test::TSessionServices m_Services;
    std::shared_ptr<test::TTestSession> m_pSession;
};

TEST_F(GameStateInTheSession, ALoginSuccessReachesTheCreaturePlayerAndGameHandlersInThatOrder)
{
    // The receivers are connected in this order (the store's keeps the
    // server's packet size and image address, the news handler only the
    // login's news value), so the queue calls them in this order.
    std::vector<std::string> loginRows;
    // The labels come from the session's own list of signal connections. Picking out one signal
    // keeps the relative order of its receivers, and that order is what the comparison below is
    // about.
    for (const char* pLabel : m_pSession->madeRows(ESessionRowList::SignalConnections)) {
        const std::string label(pLabel);
        // Searching backwards from position 0 can match only at the start of the label, which
        // makes this a prefix test. A label that mentions the signal further on is left out.
        if (label.rfind("receivedLoginSuccessMessage → ", 0) == 0)
            loginRows.push_back(label);
    }
    // The whole list is compared, so a missing, additional or swapped receiver fails, not just a
    // wrong first entry. A new receiver of the login success has to be added here at its place in
    // the order.
    EXPECT_EQ(loginRows,
              (std::vector<std::string>{
                  "receivedLoginSuccessMessage → TCreatureProtocolMessageHandler::setPlayerIdFromLoginSuccess",
                  "receivedLoginSuccessMessage → TPlayerProtocolMessageHandler::handleLoginSuccessMessage",
                  "receivedLoginSuccessMessage → TGameProtocolMessageHandler::handleLoginSuccessMessage",
                  "receivedLoginSuccessMessage → TStoreProtocolMessageHandler::handleLoginSuccessMessage",
                  "receivedLoginSuccessMessage → TNewsProtocolMessageHandler::handleLoginSuccessMessage"}));

    // By the time the game handler reports the login, the creature handler
    // has the own id and the player handler has stored the expert-mode flag.
    std::uint32_t playerIdAtLogin = 0;
    // This flag and the id above start with values that differ from the expected ones, so a
    // listener that did not run cannot pass for one that saw the right state.
    bool expertModeAtLogin = false;
    int logins = 0;
    // The listener copies the state at the moment of the signal. Reading the storages after
    // delivery would show the final values and say nothing about which handler ran first.
    QObject::connect(m_pSession.get(), &IGameSession::gameLoginSuccessful, m_pSession.get(), [&] {
        ++logins;
        playerIdAtLogin = m_pSession->getCreatureStorage()->playerId();
        expertModeAtLogin = m_pSession->getPlayerData()->isExpertModeButtonEnabled();
    });

    deliver({loginSuccess(0x10000042, pp::HARDCORE_PVP, true)});

    EXPECT_EQ(logins, 1);
    EXPECT_EQ(playerIdAtLogin, 0x10000042u);
    EXPECT_TRUE(expertModeAtLogin);
}

TEST_F(GameStateInTheSession, TheRampUpFlagIsSetBeforeThePlayerHandlerStoresTheFirstCurrentData)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    auto* pCurrent = pMessage->MutableExtension(pp::gameserver_message_player_data_current);
    pCurrent->set_hit_points(123);
    pCurrent->set_max_hit_points(200);
    pCurrent->set_level(8);

    const auto pPlayerData = m_pSession->getPlayerData();
    // Starts at 1 because the value expected inside the signal is 0. With a start of 0, a signal
    // that did not fire would look the same as the right order.
    quint32 hitpointsWhenFinished = 1;
    bool flagWhenFinished = false;
    // Captures what the player data holds while the signal is being emitted: 0 if the session
    // reacts first, 123 if the player handler has already stored the message.
    QObject::connect(m_pSession.get(), &IGameSession::loginRampUpFinished, m_pSession.get(), [&] {
        hitpointsWhenFinished = pPlayerData->getHitpoints();
        flagWhenFinished = m_pSession->isLoginRampUpFinished();
    });

    deliver({pMessage});

    EXPECT_TRUE(flagWhenFinished);
    EXPECT_EQ(hitpointsWhenFinished, 0u) << "the player handler ran before the session";
    // Once delivery is over the same message has also passed through the player handler, so the 0
    // seen above was a matter of order and not of lost data.
    EXPECT_EQ(pPlayerData->getHitpoints(), 123u);
}

TEST_F(GameStateInTheSession, TheGameHandlersSignalsBecomeTheSessions)
{
    QSignalSpy worldTypeSet(m_pSession.get(), &IGameSession::worldTypeSet);
    QSignalSpy ended(m_pSession.get(), &IGameSession::sessionEndInformation);
    QSignalSpy dead(m_pSession.get(), &IGameSession::deadMessage);
    // The setting has to start as true, otherwise the false expected after the login would prove
    // no change.
    ASSERT_TRUE(m_pSession->canChangePvPFrameSetting());

    deliver({loginSuccess(1, pp::RETRO_OPEN_PVP, false)});
    EXPECT_EQ(m_pSession->getWorldType(), WorldTypeRetroOpenPvP);
    EXPECT_EQ(worldTypeSet.count(), 1);
    EXPECT_FALSE(m_pSession->canChangePvPFrameSetting());

    auto pEnd = std::make_shared<pp::GameserverMessage>();
    pEnd->MutableExtension(pp::gameserver_message_session_end_information)
        ->set_reason(pp::SESSION_END_INFORMATION_TAKEOVER);
    deliver({pEnd});
    // Stops the test when the count is wrong, because the next line reads the first recorded
    // emission and needs it to exist.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(qvariant_cast<ESessionEndInformation>(ended.at(0).at(0)), SESSION_END_INFORMATION_TAKEOVER);

    // Death reaches the game handler only in a live session; whoever calls
    // the handler, the session passes its signal on.
    auto pDead = std::make_shared<pp::GameserverMessage>();
    // Asking for the mutable extension is enough to mark it as present in the message. It has no
    // field to fill here, so the returned pointer is dropped.
    pDead->MutableExtension(pp::gameserver_message_dead);
    deliver({pDead});
    EXPECT_EQ(dead.count(), 0);
    // Bypasses the queue and calls the handler directly, with the same message that has just
    // produced no signal. The count going from 0 to 1 is thus due to the handler's signal being
    // passed on by the session.
    m_pSession->getGameProtocolMessageHandler()->handleDeadMessage(pDead->GetExtension(pp::gameserver_message_dead));
    EXPECT_EQ(dead.count(), 1);
}

// Each of the session's signals that says a value was set fires after the
// session stored it: a listener that asks the session on the signal (the
// chat's exiva button asks for the world type) sees the new value.
TEST_F(GameStateInTheSession, ListenersOfEachSetSignalReadTheStoredValue)
{
    // Uses the same id as the login in the first row and is created up front, so the last row has
    // a creature to announce. Creating it does not yet make it the session's player creature,
    // which the check before that row's trigger confirms.
    const auto pCreature = m_pSession->getCreatureStorage()->createCreature(0x10000042);
    auto pCurrent = std::make_shared<pp::GameserverMessage>();
    pCurrent->MutableExtension(pp::gameserver_message_player_data_current)->set_level(8);
    // One row per signal: how to listen to it, what sets it off, how to ask the session for the
    // value, and the text expected. Values are turned into strings so that an enum, a flag and a
    // creature id fit the same loop.
    const struct
    {
        const char* signal;
        std::function<QMetaObject::Connection(std::function<void()>)> listen;
        std::function<void()> trigger;
        std::function<std::string()> read;
        std::string expected;
    } rows[] = {
        {"worldTypeSet",
         [&](std::function<void()> listener) {
             return QObject::connect(m_pSession.get(), &IGameSession::worldTypeSet, m_pSession.get(), listener);
         },
         [&] { deliver({loginSuccess(0x10000042, pp::OPTIONAL_PVP, true)}); },
         [&] { return std::to_string(m_pSession->getWorldType()); }, std::to_string(WorldTypeOptionalPvp)},
        {"loginRampUpFinished",
         [&](std::function<void()> listener) {
             return QObject::connect(m_pSession.get(), &IGameSession::loginRampUpFinished, m_pSession.get(), listener);
         },
         [&] { deliver({pCurrent}); },
         [&] { return std::string(m_pSession->isLoginRampUpFinished() ? "finished" : "not finished"); }, "finished"},
        {"playerCreatureAddedToCreatureStorage",
         [&](std::function<void()> listener) {
             return QObject::connect(m_pSession.get(), &IGameSession::playerCreatureAddedToCreatureStorage,
                                     m_pSession.get(), listener);
         },
         [&] { m_pSession->getCreatureStorage()->notifyPlayerAdded(pCreature); },
         [&] {
             // The session hands out a weak pointer, so it is locked before use. A missing player
             // creature reads as "none", which is the state expected before the trigger.
             const auto pPlayer = m_pSession->getPlayerCreature().lock();
             return pPlayer ? std::to_string(pPlayer->id()) : std::string("none");
         },
         std::to_string(0x10000042)},
    };
    // The rows run one after the other on a single session, so a later row starts from what the
    // earlier ones left behind. A new row must not depend on a value that a previous trigger has
    // already set.
    for (const auto& row : rows) {
        std::vector<std::string> seen;
        const QMetaObject::Connection listening = row.listen([&] { seen.push_back(row.read()); });
        // If the value were already in place, reading it on the signal would prove nothing about
        // the order of storing and signalling.
        ASSERT_NE(row.read(), row.expected) << row.signal << ": the fresh session must not hold the value yet";
        row.trigger();
        // The listener refers to the list of this pass, so it is disconnected before that list
        // goes out of scope and before the next row triggers anything.
        QObject::disconnect(listening);
        // Comparing with a list of one checks two things: the value read on the signal and that it
        // fired once. Two emissions with the right value would give two entries and fail.
        EXPECT_EQ(seen, std::vector<std::string>{row.expected}) << row.signal;
    }
}

TEST_F(GameStateInTheSession, EachMovementRequestLeavesTheQueueOnce)
{
    using TPlayerHandler = TPlayerProtocolMessageHandler;
    using creatures::ECreatureMoveDirection;
    // Pairs a call on the player handler with a test for the extension that the call should
    // produce. The name appears only in the failure text.
    struct TRequest
    {
        const char* m_Name;
        std::function<void(TPlayerHandler&)> m_Call;
        std::function<bool(const pp::GameclientMessage&)> m_Has;
    };
// Writes both lambdas of a row from the bare call and extension name. The comma inside the goPath
// argument does not split the macro arguments, because it sits within the parentheses of the call.
#define ORVAN_REQUEST(name, call, extension)                                                                           \
    TRequest                                                                                                           \
    {                                                                                                                  \
        name, [](TPlayerHandler& handler) { handler.call; },                                                           \
            [](const pp::GameclientMessage& message) { return message.HasExtension(pp::extension); }                   \
    }
    // The order matters twice: sent messages are compared with the rows by index, and the path
    // check at the end expects GoPath at index 10. Inserting a row ahead of it shifts that index.
    const std::vector<TRequest> requests = {
        ORVAN_REQUEST("GoNorth", goNorth(), gameclient_message_go_north),
        ORVAN_REQUEST("GoEast", goEast(), gameclient_message_go_east),
        ORVAN_REQUEST("GoSouth", goSouth(), gameclient_message_go_south),
        ORVAN_REQUEST("GoWest", goWest(), gameclient_message_go_west),
        ORVAN_REQUEST("Stop", stop(), gameclient_message_stop),
        ORVAN_REQUEST("Cancel", cancel(), gameclient_message_cancel),
        ORVAN_REQUEST("GoNorthEast", goNorthEast(), gameclient_message_go_north_east),
        ORVAN_REQUEST("GoSouthEast", goSouthEast(), gameclient_message_go_south_east),
        ORVAN_REQUEST("GoSouthWest", goSouthWest(), gameclient_message_go_south_west),
        ORVAN_REQUEST("GoNorthWest", goNorthWest(), gameclient_message_go_north_west),
        ORVAN_REQUEST("GoPath", goPath({ECreatureMoveDirection::East, ECreatureMoveDirection::South}),
                      gameclient_message_go_path),
        ORVAN_REQUEST("RotateNorth", rotateNorth(), gameclient_message_rotate_north),
        ORVAN_REQUEST("RotateEast", rotateEast(), gameclient_message_rotate_east),
        ORVAN_REQUEST("RotateSouth", rotateSouth(), gameclient_message_rotate_south),
        ORVAN_REQUEST("RotateWest", rotateWest(), gameclient_message_rotate_west),
    };
#undef ORVAN_REQUEST

    const auto pQueue = m_pSession->getProtocolMessageQueue();
    std::vector<protobuf::TGameclientMessagePointer> sent;
    // Connected before the first request is made, so that a message which leaves at once is
    // recorded as well. The pointers are kept, and the contents are inspected later.
    QObject::connect(pQueue.get(), &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, pQueue.get(),
                     [&](const protobuf::TGameclientMessagePointer& pMessage) { sent.push_back(pMessage); });

    const auto pHandler = m_pSession->getPlayerProtocolMessageHandler();
    for (const TRequest& request : requests)
        request.m_Call(*pHandler);
    // Runs the event loop for up to 30 seconds until the 15 requests have come out. It accepts
    // more than 15 so that a surplus ends the wait and is caught by the exact comparison below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.size() >= requests.size(); }, 30000)) << sent.size();
    // Nothing more follows: each request went out once.
    QCoreApplication::processEvents();
    ASSERT_EQ(sent.size(), requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i)
        EXPECT_TRUE(requests[i].m_Has(*sent[i])) << requests[i].m_Name;
    // The path was given as East and South, so the message has to carry two steps.
    EXPECT_EQ(sent[10]->GetExtension(pp::gameclient_message_go_path).steps_size(), 2);
}

TEST_F(GameStateInTheSession, PlayerDataAndThePlayerHandlerPublishIntoTheSessionsRouter)
{
    // Both senders are checked at the far end, on the internal router's publishing signal, so the
    // test covers the connection and not merely the emission.
    const auto pRouter = m_pSession->getGameActionRouter();
    QSignalSpy published(pRouter->getInternalRouter().get(), &TInternalGameActionRouter::publishGameActionInternal);
    const auto pAction = std::make_shared<input::gameactions::TGameActionSimple>(4711);

    // Emits the signals directly, without a message that would lead to them, which leaves the
    // connection to the router as the one thing under test.
    emit m_pSession->getPlayerProtocolMessageHandler()->publishGameAction(pAction);
    emit m_pSession->getPlayerData()->publishGameAction(pAction);

    ASSERT_EQ(published.count(), 2);
    // Compares pointers: the second emission, the one from the player data, must arrive as the
    // very same action object and not as an equal copy.
    EXPECT_EQ(qvariant_cast<std::shared_ptr<input::IGameAction>>(published.at(1).at(0)), pAction);
}

} // namespace
} // namespace orvan::game
