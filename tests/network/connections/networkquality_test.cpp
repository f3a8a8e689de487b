#include "network/networkqualityprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "support/settableclockservice.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace orvan::network;
namespace pp = orvan::protobuf::protocol;
using orvan::testsupport::TSettableClockService;

namespace {

struct TPingFixture
{
    std::shared_ptr<TSettableClockService> pClock = std::make_shared<TSettableClockService>(0);
    TNetworkQualityProtocolMessageHandler handler{pClock};
    // The request signals carry message classes; counted through lambdas.
    struct TCount
    {
        int value = 0;
        int count() const { return value; }
    } pings;
    QSignalSpy timeouts{&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred};
    QSignalSpy recoveries{&handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered};

    TPingFixture()
    {
        QObject::connect(&handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage, [this] { ++pings.value; });
    }

    // Runs the session's check every 50 ms up to the given time.
    void runUntil(qint64 milliseconds)
    {
        while (pClock->getMilliseconds() < milliseconds) {
            pClock->advance(50);
            handler.checkPing();
        }
    }
    void at(qint64 milliseconds) { pClock->set(milliseconds); }
};

std::shared_ptr<pp::GameserverMessage> messageOf(pp::EGameserverMessageType type)
{
    auto pMessage = std::make_shared<pp::GameserverMessage>();
    pMessage->set_type(type);
    return pMessage;
}

std::shared_ptr<pp::GameserverMessage> ordinaryMessage()
{
    return messageOf(pp::GAMESERVER_MESSAGE_TYPE_TALK);
}

} // namespace

TEST(NetworkQualityHandler, SilentServerGetsThreePingsThenATimeout)
{
    TPingFixture fixture;
    // Dormant before the login success, whatever arrives.
    fixture.handler.handleAnyMessage(ordinaryMessage());
    fixture.runUntil(60000);
    EXPECT_EQ(fixture.pings.count(), 0);
    EXPECT_EQ(fixture.timeouts.count(), 0);

    const qint64 login = fixture.pClock->getMilliseconds();
    fixture.handler.handleLoginSuccessMessage();
    std::vector<qint64> pingTimes;
    QObject::connect(&fixture.handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage,
                     [&] { pingTimes.push_back(fixture.pClock->getMilliseconds() - login); });
    qint64 timeoutAt = -1;
    QObject::connect(&fixture.handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred,
                     [&] { timeoutAt = fixture.pClock->getMilliseconds() - login; });
    fixture.handler.checkPing();
    fixture.runUntil(login + 60000);
    EXPECT_EQ(pingTimes, (std::vector<qint64>{0, 5000, 10000}));
    EXPECT_EQ(timeoutAt, 15000);
    EXPECT_EQ(fixture.timeouts.count(), 1);
    EXPECT_TRUE(fixture.handler.isTimedOut());

    // Anything from the server ends the time-out at once.
    fixture.handler.handleAnyMessage(ordinaryMessage());
    EXPECT_EQ(fixture.recoveries.count(), 1);
    EXPECT_FALSE(fixture.handler.isTimedOut());
    fixture.handler.handleAnyMessage(ordinaryMessage());
    EXPECT_EQ(fixture.recoveries.count(), 1);
}

TEST(NetworkQualityHandler, AMessageOfAnyKindEndsTheTimeOut)
{
    // The server's own ping and a ping answer are messages too.
    for (const auto type :
         {pp::GAMESERVER_MESSAGE_TYPE_TALK, pp::GAMESERVER_MESSAGE_TYPE_PING, pp::GAMESERVER_MESSAGE_TYPE_PINGBACK}) {
        SCOPED_TRACE(type);
        TPingFixture fixture;
        fixture.handler.handleLoginSuccessMessage();
        fixture.handler.checkPing();
        fixture.runUntil(15000);
        ASSERT_TRUE(fixture.handler.isTimedOut());
        auto pMessage = messageOf(type);
        if (type == pp::GAMESERVER_MESSAGE_TYPE_PING)
            pMessage->MutableExtension(pp::gameserver_message_ping);
        else if (type == pp::GAMESERVER_MESSAGE_TYPE_PINGBACK)
            pMessage->MutableExtension(pp::gameserver_message_ping_back);
        fixture.handler.handleAnyMessage(pMessage);
        EXPECT_EQ(fixture.recoveries.count(), 1);
        EXPECT_FALSE(fixture.handler.isTimedOut());
    }
}

TEST(NetworkQualityHandler, AnOrdinaryMessageBringsTheNextPingNearer)
{
    TPingFixture fixture;
    fixture.at(1000);
    fixture.handler.handleLoginSuccessMessage();
    fixture.handler.checkPing(); // ping at 1000
    fixture.at(1200);
    fixture.handler.handlePingBackMessage(); // next ping at 1200 + 15000 + 5000
    fixture.at(2000);
    // Due in more than 5 s: moved to now + 5 s, with the count back at 0.
    fixture.handler.handleAnyMessage(ordinaryMessage());
    fixture.at(6999);
    fixture.handler.checkPing();
    EXPECT_EQ(fixture.pings.count(), 1);
    fixture.at(7000);
    fixture.handler.checkPing();
    EXPECT_EQ(fixture.pings.count(), 2);
    // The time-out moved with it: 2000 + 5000 + 15000.
    fixture.at(21999);
    fixture.handler.checkPing();
    EXPECT_EQ(fixture.timeouts.count(), 0);

    // A message while the next ping is already due changes nothing.
    TPingFixture overdue;
    overdue.at(1000);
    overdue.handler.handleLoginSuccessMessage();
    overdue.at(3000);
    overdue.handler.handleAnyMessage(ordinaryMessage());
    overdue.handler.checkPing();
    EXPECT_EQ(overdue.pings.count(), 1);
    overdue.at(16000);
    overdue.handler.checkPing();
    EXPECT_EQ(overdue.timeouts.count(), 1) << "deadline stayed at login + 15 s";
}

TEST(NetworkQualityHandler, RoundTripIsEstimatedThenMeasuredAgainstTheOldestPing)
{
    TPingFixture fixture;
    fixture.handler.handleLoginSuccessMessage();
    fixture.handler.checkPing(); // ping at 0
    const struct
    {
        qint64 at;
        qint64 expected;
    } estimates[] = {{1000, 0}, {1001, 1000}, {1999, 1500}, {2000, 2000}, {4999, 4500}};
    for (const auto& e : estimates) {
        fixture.at(e.at);
        fixture.handler.checkPing();
        EXPECT_EQ(fixture.handler.getRoundTripTime(), e.expected) << e.at;
        EXPECT_FALSE(fixture.handler.isRoundTripTimeMeasured());
    }
    fixture.at(5000);
    fixture.handler.checkPing(); // second ping at 5000
    ASSERT_EQ(fixture.pings.count(), 2);

    // Answered with two outstanding: the count goes to 1, the oldest counts.
    fixture.at(5300);
    fixture.handler.handlePingBackMessage();
    EXPECT_TRUE(fixture.handler.isRoundTripTimeMeasured());
    EXPECT_EQ(fixture.handler.getRoundTripTime(), 5300);
    // Next ping: 5300 + 15000 + 1 x 5000.
    fixture.at(25299);
    fixture.handler.checkPing();
    EXPECT_EQ(fixture.pings.count(), 2);
    fixture.at(25300);
    fixture.handler.checkPing();
    EXPECT_EQ(fixture.pings.count(), 3);

    // One ping answered: its count of 1 stays, so the next ping waits the
    // 15 s of allowed silence and one spacing more.
    TPingFixture single;
    single.handler.handleLoginSuccessMessage();
    single.handler.checkPing(); // ping at 0
    single.at(400);
    single.handler.handlePingBackMessage();
    single.at(20399);
    single.handler.checkPing();
    EXPECT_EQ(single.pings.count(), 1);
    single.at(20400);
    single.handler.checkPing();
    EXPECT_EQ(single.pings.count(), 2);

    // An answer with no ping queued only moves the times.
    TPingFixture unasked;
    unasked.handler.handleLoginSuccessMessage();
    unasked.handler.handlePingBackMessage();
    EXPECT_FALSE(unasked.handler.isRoundTripTimeMeasured());
    EXPECT_EQ(unasked.handler.getRoundTripTime(), 0);
}

TEST(NetworkQualityHandler, AnswersPingsAndConnectionPings)
{
    TPingFixture fixture;
    int pingBacks = 0;
    QObject::connect(&fixture.handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
                     [&] { ++pingBacks; });
    std::vector<pp::EConnectionType> connectionPingBacks;
    QObject::connect(&fixture.handler, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage,
                     [&](const pp::GameclientMessageConnectionPingBack& message) {
                         connectionPingBacks.push_back(message.connection_type());
                     });
    QSignalSpy received(&fixture.handler, &TNetworkQualityProtocolMessageHandler::pingMessageReceived);

    fixture.handler.handlePingMessage();
    EXPECT_EQ(pingBacks, 1);

    auto pPing = messageOf(pp::GAMESERVER_MESSAGE_TYPE_PING);
    pPing->MutableExtension(pp::gameserver_message_ping);
    pPing->mutable_meta_data()->set_sequence_number(77);
    pPing->mutable_meta_data()->set_connection_type(pp::CONNECTION_TYPE_UNPROTECTED);
    fixture.handler.handleAnyMessage(pPing);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).value<TPacketSequenceNumber>(), 77u);
    EXPECT_EQ(received.at(0).at(1).value<EConnectionType>(), EConnectionType::Secondary);

    // Without metadata: sequence number 0 on the primary link.
    auto pBare = messageOf(pp::GAMESERVER_MESSAGE_TYPE_PING);
    pBare->MutableExtension(pp::gameserver_message_ping);
    fixture.handler.handleAnyMessage(pBare);
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).value<TPacketSequenceNumber>(), 0u);
    EXPECT_EQ(received.at(1).at(1).value<EConnectionType>(), EConnectionType::Primary);

    for (EConnectionType type : {EConnectionType::Primary, EConnectionType::Secondary})
        fixture.handler.sendConnectionPingBack(type);
    EXPECT_EQ(connectionPingBacks,
              (std::vector<pp::EConnectionType>{pp::CONNECTION_TYPE_PROTECTED, pp::CONNECTION_TYPE_UNPROTECTED}));

    EXPECT_THROW(TNetworkQualityProtocolMessageHandler::fromProtocolConnectionType(2), std::runtime_error);
}

// When the server falls silent (a sequence gap holds back everything behind
// it), the warning comes 20 s after the last handled ordinary message, but
// 30 s after a handled ping answer: an answered ping allows 15 s of silence
// before the next ping, and the time-out follows that ping by 15 s.
TEST(NetworkQualityHandler, TheTimeOutFollowsTheLastHandledMessageOfEachKind)
{
    struct TCase
    {
        const char* last;
        bool pingAnswer;
        qint64 expectedAfter;
    };
    for (const TCase& c : {TCase{"an ordinary message", false, 20000}, TCase{"a ping answer", true, 30000}}) {
        SCOPED_TRACE(c.last);
        TPingFixture fixture;
        fixture.handler.handleLoginSuccessMessage();
        fixture.handler.checkPing();
        fixture.runUntil(100);
        fixture.handler.handlePingBackMessage(); // the login's ping answered
        fixture.runUntil(200);
        const qint64 last = fixture.pClock->getMilliseconds();
        if (c.pingAnswer)
            fixture.handler.handlePingBackMessage();
        else
            fixture.handler.handleAnyMessage(ordinaryMessage());
        qint64 timeoutAt = -1;
        QObject::connect(&fixture.handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred,
                         [&] { timeoutAt = fixture.pClock->getMilliseconds() - last; });
        fixture.runUntil(last + 60000);
        EXPECT_EQ(timeoutAt, c.expectedAfter);
    }
}
