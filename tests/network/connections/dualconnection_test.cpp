/*
 * Checks how one game session runs over two TCP links, from the retry bookkeeping per address up
 * to the routing of packets over both links. Most tests connect through the fixture, drive the
 * connection with ticks and move a clock by hand, so back-off times are checked exactly and
 * without waiting for them. Results are read from signal spies, from the link counts and frames of
 * the fake servers, and from the captured log. The order of steps matters: the second address is
 * due 1 ms after the first, and a second link opens only once the first is through its login.
 */
#include "connections/dualconnectionfixture.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

using namespace orvan::network;
using orvan::testsupport::TDualConnectionFixture;
using orvan::testsupport::TFakeGameserver;
using orvan::testsupport::TFakeGameserverLink;

namespace {

// These two addresses serve only as keys in the bookkeeping test; no socket connects to them.
const QUrl PrimaryUrl(QStringLiteral("tcp://10.0.0.1:7172"));
const QUrl SecondaryUrl(QStringLiteral("tcp://10.0.0.2:7172"));

// The port is asked for anew on each call, so a test that looks the address up again later keeps
// the result in a variable.
QUrl closedUrl()
{
    return QUrl(QStringLiteral("tcp://127.0.0.1:%1").arg(TFakeGameserver::closedPort()));
}

// The sequence number stays as the constructor leaves it, so the numbers that the routing test
// reads afterwards come from preparePacket.
TGameserverNetworkPacket packetOf(EEncryptionState encryptionState, EPacketTarget target, const QByteArray& payload)
{
    TGameserverNetworkPacket packet(PacketOriginClientRequest, payload);
    packet.m_EncryptionState = encryptionState;
    packet.m_Target = target;
    return packet;
}

// Keeps the order of frames(), so a comparison with an expected list checks the order as well as
// the content. The number in a frame's m_Word is not included and has to be checked separately.
QList<QByteArray> payloadsOf(const TFakeGameserverLink* pLink)
{
    QList<QByteArray> payloads;
    for (const auto& frame : pLink->frames())
        payloads.append(frame.m_Payload);
    return payloads;
}

} // namespace

// Every time is passed in as an argument, so this test needs neither a clock nor the event loop.
TEST(DualConnectionUrlInfo, BacksOffPerAddressAndResetsOnSuccess)
{
    TDualConnectionUrlInfo info(PrimaryUrl, SecondaryUrl);
    const qint64 now = 50000;
    info.resetRetryTimes(now);
    // The protected address first; the other one a millisecond later.
    EXPECT_EQ(info.getNextUrl(now), PrimaryUrl);
    EXPECT_TRUE(info.isPrimary(PrimaryUrl));
    EXPECT_FALSE(info.isPrimary(SecondaryUrl));
    // False does not mean "the secondary one": an address that is in neither slot gets the same
    // answer.
    EXPECT_FALSE(info.isPrimary(QUrl(QStringLiteral("tcp://10.0.0.3:1"))));

    // 1, 2, 4, 8, 16 s, then 16 s for ever.
    const qint64 expectedDelays[] = {1000, 2000, 4000, 8000, 16000, 16000, 16000};
    // The time passed in stays at 50000, so the delays do not add up: the attempts fall due at
    // 51000, 52000, 54000, 58000 and 66000, and the last two failures give 66000 again.
    for (qint64 delay : expectedDelays) {
        info.scheduleRetry(PrimaryUrl, now, true);
        EXPECT_EQ(info.getUrls().at(PrimaryUrl).m_NextAttemptTime, now + delay);
    }
    // The count goes on after the delay has reached its cap, so the total is usable as a limit on
    // failures.
    EXPECT_EQ(info.getTotalFailureCount(), 7u);
    // At 50000 neither address is due, as the primary waits until 66000 and the secondary until
    // 50001. An empty URL is how getNextUrl says so.
    EXPECT_TRUE(info.getNextUrl(now).isEmpty());
    EXPECT_EQ(info.getNextUrl(now + 1), SecondaryUrl) << "the primary waits, the secondary is due";
    // Without back-off the address is due again at the very time passed in, yet the failure still
    // counts towards the total, which goes from 7 to 8.
    info.scheduleRetry(SecondaryUrl, now, false);
    EXPECT_EQ(info.getUrls().at(SecondaryUrl).m_NextAttemptTime, now) << "no back-off asked for";
    EXPECT_EQ(info.getTotalFailureCount(), 8u);

    // Success clears the wait until 66000 as well as the count. At 50005 both addresses are due,
    // the secondary since 50000, and the primary is the one offered.
    info.markSuccessful(PrimaryUrl, now + 5);
    EXPECT_EQ(info.getUrls().at(PrimaryUrl).m_FailureCount, 0u);
    EXPECT_EQ(info.getNextUrl(now + 5), PrimaryUrl);

    // Connected addresses are never offered, and make up the mask.
    EXPECT_EQ(info.getConnectedMask(), EConnectionsUsed::None);
    // The secondary is marked first, so that the mask is seen with each address alone as well as
    // with both.
    info.markConnected(SecondaryUrl);
    EXPECT_EQ(info.getConnectedMask(), EConnectionsUsed::OnlySecondary);
    info.markConnected(PrimaryUrl);
    EXPECT_EQ(info.getConnectedMask(), EConnectionsUsed::Both);
    EXPECT_TRUE(info.getNextUrl(now + 100000).isEmpty());
    // Scheduling a retry also takes back the connected mark, so the mask drops from Both to
    // OnlyPrimary without a separate call.
    info.scheduleRetry(SecondaryUrl, now, true);
    EXPECT_EQ(info.getConnectedMask(), EConnectionsUsed::OnlyPrimary);

    // Unknown addresses change nothing; equal addresses make one entry that
    // is not the primary.
    info.markConnected(QUrl(QStringLiteral("tcp://10.0.0.3:1")));
    info.scheduleRetry(QUrl(QStringLiteral("tcp://10.0.0.3:1")), now, true);
    EXPECT_EQ(info.getUrls().size(), 2u);
    TDualConnectionUrlInfo same(PrimaryUrl, PrimaryUrl);
    ASSERT_EQ(same.getUrls().size(), 1u);
    EXPECT_FALSE(same.isPrimary(PrimaryUrl));
}

// Takes the first link by hand through connecting, connected, login sent and established. In the
// first three states getFreeConnection returns null although the second link is idle, so null
// means "not now" and not "both links are in use".
TEST(DualConnectionInfo, FreeConnectionWaitsForALinkThatIsOnItsWay)
{
    TFakeGameserver server;
    TDualConnectionFixture fixture;
    EXPECT_EQ(fixture.pInfo->getFreeConnection(), fixture.links[0]);
    // The first link connecting holds back the free second one.
    fixture.links[0]->connectToGameserver(server.url(), QStringLiteral("Pelorin"));
    EXPECT_EQ(fixture.pInfo->getFreeConnection(), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.links[0]->isConnected(); }));
    EXPECT_EQ(fixture.pInfo->getConnectedCount(), 1u);
    EXPECT_EQ(fixture.pInfo->getFreeConnection(), nullptr) << "connected, its login not sent yet";
    // Sending a plain packet is what moves a connected link on to the login-sent state. The state
    // changes within sendPacket, before the server has answered anything.
    TGameserverNetworkPacket login = packetOf(EncryptionStatePlain, PacketTargetPrimary, "login");
    fixture.links[0]->sendPacket(login);
    ASSERT_EQ(fixture.links[0]->getConnectionState(), PacketConnectionLoginSent);
    EXPECT_EQ(fixture.pInfo->getFreeConnection(), nullptr) << "still awaiting its login answer";
    // Once its session is established, the next free link is offered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastLink() && server.lastLink()->hasWorldName(); }));
    // The wait before this is needed because the client side can be connected before the server
    // has accepted the link and read the world name; until then lastLink() may be null.
    server.lastLink()->sendFrame(1, "welcome");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Nothing ticks the dual connection in this test, so the link's received data has to be
        // processed inside the wait. Without this call the answer would lie unread and the state
        // would never change.
        fixture.links[0]->processPendingData();
        return fixture.links[0]->getConnectionState() == PacketConnectionSessionEstablished;
    }));
    EXPECT_EQ(fixture.pInfo->getFreeConnection(), fixture.links[1]);
}

// The second link depends on the option, on the server's permission and on the first link's
// finished login. The option is on here, and the other two are granted one after the other to show
// that each is needed.
TEST(GameserverDualConnection, ConnectsThePrimaryFirstAndTheSecondaryOnlyWhenAllowed)
{
    TDualConnectionFixture fixture;
    fixture.connectToBoth();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    EXPECT_EQ(fixture.pConnected->at(0).at(0).toUrl(), fixture.primaryServer.url());
    EXPECT_EQ(fixture.lastUsed(), EConnectionsUsed::OnlyPrimary);
    EXPECT_EQ(fixture.pDual->getConnectionsUsed(), EConnectionsUsed::OnlyPrimary);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fixture.primaryServer.lastLink() && fixture.primaryServer.lastLink()->hasWorldName(); }));
    EXPECT_EQ(fixture.primaryServer.lastLink()->worldName(), QStringLiteral("Pelorin"));

    // The option is on, but the server has not allowed a second link yet.
    fixture.pClock->advance(60000);
    // The clock is now 60 s past the start, far beyond the 1 ms by which the secondary address is
    // held back, so the missing link cannot be put down to the timer.
    for (int i = 0; i < 5; ++i)
        fixture.tick();
    // A link opened by mistake would show in the server's count only after the event loop has run,
    // so the check below would prove little without this.
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 0);

    // A second link waits until the first one is through its login.
    fixture.pDual->allowSecondaryConnection();
    // Permission is given, but the primary link has not sent its login yet. Events are processed
    // after each tick so that an attempt could get as far as the server.
    for (int i = 0; i < 5; ++i) {
        fixture.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 0);
    ASSERT_TRUE(fixture.logIn(0, fixture.primaryServer));
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pSecondaryConnected->count() == 1; }));
    EXPECT_EQ(fixture.pSecondaryConnected->at(0).at(0).toUrl(), fixture.secondaryServer.url());
    EXPECT_EQ(fixture.lastUsed(), EConnectionsUsed::Both);
    // The connected signal stands for the first link only. The second one is reported through
    // secondaryConnected, so this count must stay at 1.
    EXPECT_EQ(fixture.pConnected->count(), 1);
    EXPECT_EQ(fixture.primaryServer.linkCount(), 1);
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 1);
}

// The counterpart of the test above: here permission, login and time are all in place and only the
// option is missing. It is then switched while the connection is running, which shows that its
// value is not just read once at the start.
TEST(GameserverDualConnection, WithoutTheOptionASecondLinkIsNeverOpenedAndTurningItOffClosesIt)
{
    TDualConnectionFixture fixture(false);
    fixture.connectToBoth();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    ASSERT_TRUE(fixture.logIn(0, fixture.primaryServer));
    fixture.pDual->allowSecondaryConnection();
    fixture.pClock->advance(60000);
    for (int i = 0; i < 5; ++i) {
        fixture.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 0);
    EXPECT_EQ(fixture.pDual->getConnectionsUsed(), EConnectionsUsed::OnlyPrimary);

    // Turned on: the next step opens it.
    fixture.pOptions->setBoolOption(orvan::config::connectionStabilityOptimizationEnabled, true);
    // Permission is not granted again here: the earlier allowSecondaryConnection call is
    // remembered while the option is off and takes effect as soon as it is on.
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pDual->getConnectionsUsed() == EConnectionsUsed::Both; }));

    // Turned off with both links up: the secondary one is closed, and it
    // counts as a lost link that is not the last one.
    fixture.pOptions->setBoolOption(orvan::config::connectionStabilityOptimizationEnabled, false);
    ASSERT_TRUE(
        fixture.tickUntil([&] { return fixture.pDual->getConnectionsUsed() == EConnectionsUsed::OnlyPrimary; }));
    EXPECT_EQ(fixture.pDisconnected->count(), 0);
    EXPECT_FALSE(fixture.pDual->isStopped());
    // The client drops the link from its mask first; the server sees the close only when the event
    // loop has delivered it, hence the separate wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.secondaryServer.lastLink()->isOpen(); }));
    // 60 s is well over the longest back-off of 16 s. If the closed link were still up for retry
    // it would be reopened in these ticks, and the server's count would rise to 2.
    fixture.pClock->advance(60000);
    for (int i = 0; i < 5; ++i) {
        fixture.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 1);
}

TEST(GameserverDualConnection, FallsBackToTheSecondaryAddressAndBacksOffThePrimary)
{
    TDualConnectionFixture fixture;
    // Kept in a variable because the same URL is needed below as the key for urlState.
    const QUrl primary = closedUrl();
    // Taken before connecting. The clock stands still until the test advances it, so the first
    // failure happens at exactly this time.
    const qint64 start = fixture.pClock->getMilliseconds();
    fixture.connect(primary, fixture.secondaryServer.url());
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.urlState(primary).m_FailureCount == 1; }));
    // The secondary is due 1 ms after the start.
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 0);
    // From here on the secondary address is due, while the primary one waits for another 999 ms.
    // That makes the secondary the only candidate for the next attempt.
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    EXPECT_EQ(fixture.pConnected->at(0).at(0).toUrl(), fixture.secondaryServer.url());
    EXPECT_EQ(fixture.lastUsed(), EConnectionsUsed::OnlySecondary);
    // The failure was recorded at the start time, before the clock was moved, so the first
    // back-off step of 1000 ms counts from there and not from the advanced time.
    EXPECT_EQ(fixture.urlState(primary).m_NextAttemptTime, start + 1000);
    // A failed attempt stays internal as long as the other address can still be used; neither an
    // error nor a stop may reach the session.
    EXPECT_EQ(fixture.pErrors->count(), 0);
    EXPECT_FALSE(fixture.pDual->isStopped());

    // Packets are labelled with their link; the session's first encrypted
    // packet clears that address's failures.
    TFakeGameserverLink* pLink = fixture.secondaryServer.lastLink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return pLink->hasWorldName(); }));
    TGameserverNetworkPacket login = packetOf(EncryptionStatePlain, PacketTargetUnchosen, "login");
    // The packet comes in with no link chosen. As a plain packet it is given the link that was
    // just opened, which is the secondary one although it is the only link.
    fixture.pDual->preparePacket(login);
    EXPECT_EQ(login.m_Target, PacketTargetSecondary);
    fixture.pDual->sendPacket(login);
    pLink->sendFrame(1, "answer");
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pPackets->count() == 1; }));
    EXPECT_EQ(fixture.receivedPacket(0).m_ConnectionType, EConnectionType::Secondary);
    // The server passes only a number and a payload to sendFrame. The encryption label is set on
    // the receiving side, where the login has already been sent.
    EXPECT_EQ(fixture.receivedPacket(0).m_EncryptionState, EncryptionStateEncrypted);
}

// While no link has ever been up, a first failure is tolerated and the second one ends the
// connection. With two addresses that gives each of them one attempt.
TEST(GameserverDualConnection, GivesUpAfterTwoFailuresWhenNothingEverConnected)
{
    TDualConnectionFixture fixture;
    QUrl otherLoopback = closedUrl();
    // Another loopback host keeps the two URLs different even if both calls return the same port.
    // Equal URLs would fall together into one entry that is not the primary.
    otherLoopback.setHost(QStringLiteral("127.0.0.2"));
    fixture.connect(closedUrl(), otherLoopback);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pUrls->getTotalFailureCount() == 1; }));
    EXPECT_EQ(fixture.pDisconnected->count(), 0) << "one failure is retried";
    // Makes the second address due. The first one has 1 s of back-off to wait, so the second
    // failure comes from the other address.
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pDisconnected->count() == 1; }));
    // Two failed attempts give one error, sent when the connection gives up and not for each
    // attempt.
    ASSERT_EQ(fixture.pErrors->count(), 1);
    EXPECT_FALSE(fixture.pErrors->at(0).at(0).toString().isEmpty());
    EXPECT_TRUE(fixture.pDual->isStopped());
    EXPECT_EQ(fixture.lastUsed(), EConnectionsUsed::None);

    // Stopped for good: no attempt however long the session goes on.
    fixture.pClock->advance(600000);
    // After 600 s every back-off is over, so only the stopped state can keep these ticks from
    // starting a new attempt.
    for (int i = 0; i < 5; ++i)
        fixture.tick();
    EXPECT_EQ(fixture.pUrls->getTotalFailureCount(), 2u);
    EXPECT_TRUE(fixture.links[0]->isUnconnected());
    EXPECT_EQ(fixture.links[0]->getConnectionState(), PacketConnectionIdle);
}

TEST(GameserverDualConnection, AWorldWithoutAnAddressThatCanConnectEndsAtOnceWithoutAnAttempt)
{
    // A character whose world the login reply does not list has both
    // addresses "tcp://:0". Such a world ends in the first turn of the event
    // loop, through its own signal, which tells the session that trying
    // again cannot help: no link ever leaves the unconnected state, and no
    // error comes, as that one would be retried.
    struct TCase
    {
        const char* name;
        QUrl primary;
        QUrl secondary;
        const char* reason;
    };
    const TCase cases[] = {
        {"world 0", QUrl(QStringLiteral("tcp://:0"), QUrl::TolerantMode),
         QUrl(QStringLiteral("tcp://:0"), QUrl::TolerantMode), "Invalid gameserver address '' with port 0: no host"},
        {"hosts without ports, the primary named", QUrl(QStringLiteral("tcp://127.0.0.1:0")),
         QUrl(QStringLiteral("tcp://127.0.0.1")), "port 0 is not between"},
        {"no host and port 0", QUrl(QStringLiteral("tcp://:7171")), QUrl(QStringLiteral("tcp://127.0.0.2:0")),
         "'' with port 7171: no host"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own fixture, because a connection that has ended stays stopped and
        // the spies would carry their counts over.
        TDualConnectionFixture fixture;
        fixture.connect(c.primary, c.secondary);
        EXPECT_EQ(fixture.pImpossible->count(), 0) << "reported from the event loop, not within the call";
        // The stop takes effect within the call although the signals follow later, so a tick that
        // comes between the two cannot start an attempt.
        EXPECT_TRUE(fixture.pDual->isStopped());
        // Waits without ticking, which shows that the end is reported by the event loop alone and
        // does not depend on the session calling in.
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.pDisconnected->count() == 1; }));
        // Checked without a further wait: the reason must already be out when disconnected
        // arrives, so that a listener knows why the connection ended.
        ASSERT_EQ(fixture.pImpossible->count(), 1);
        EXPECT_TRUE(fixture.pImpossible->at(0).at(0).toString().contains(QLatin1String(c.reason)))
            << fixture.pImpossible->at(0).at(0).toString().toStdString();
        EXPECT_EQ(fixture.pErrors->count(), 0);

        // Stopped for good: nothing is attempted, and the end is not told twice.
        fixture.pClock->advance(600000);
        for (int i = 0; i < 5; ++i)
            fixture.tick();
        fixture.pDual->failConnection(QStringLiteral("later"));
        // Addresses that are refused up front were never attempted, so they leave the failure
        // count at 0.
        EXPECT_EQ(fixture.pUrls->getTotalFailureCount(), 0u);
        for (const auto& pSocket : fixture.sockets)
            EXPECT_EQ(pSocket->state(), QAbstractSocket::UnconnectedState);
        EXPECT_EQ(fixture.pDisconnected->count(), 1);
        EXPECT_EQ(fixture.pImpossible->count(), 1);
        EXPECT_EQ(fixture.pErrors->count(), 0);
        EXPECT_EQ(fixture.pConnected->count(), 0);
    }
}

TEST(GameserverDualConnection, ARefusedWorldAddressIsNamedAsTheReplyGaveItWithItsReason)
{
    // The URL of such an address has lost its host or port; the reason
    // names them as given, and says which of them is wrong.
    const QString longHost(5000, QLatin1Char('h'));
    // Used by the cases that a lenient URL parser would turn into plain 127.0.0.1. If one of them
    // were attempted after all, it would meet a closed port and not some unrelated service.
    const quint16 closedPort = TFakeGameserver::closedPort();
    struct TCase
    {
        const char* name;
        QString host;
        // Signed and 32 bits wide so that values outside the port range arrive as given. In 16
        // bits, 65536 would become 0 and -1 would become 65535, which is a valid port.
        qint32 port;
        QString reason;
    };
    const TCase cases[] = {
        {"world 0", QString(), 0, QStringLiteral("Invalid gameserver address '' with port 0: no host")},
        {"port above the range", QStringLiteral("game.example.test"), 65536,
         QStringLiteral("Invalid gameserver address 'game.example.test' with port 65536: port 65536 is not between 1 "
                        "and 65535")},
        {"port -1", QStringLiteral("10.0.0.1"), -1,
         QStringLiteral("Invalid gameserver address '10.0.0.1' with port -1: port -1 is not between 1 and 65535")},
        {"port 0", QStringLiteral("10.0.0.1"), 0,
         QStringLiteral("Invalid gameserver address '10.0.0.1' with port 0: port 0 is not between 1 and 65535")},
        {"host with spaces", QStringLiteral("game server"), 7171,
         QStringLiteral("Invalid gameserver address 'game server' with port 7171: the host is no valid name")},
        {"5000-character host", longHost, 7171,
         QStringLiteral("Invalid gameserver address '%1' with port 7171: the host is no valid name").arg(longHost)},
        // A URL reads these as user information before 127.0.0.1 and as a
        // path where the port belongs; the user information stays out.
        {"user information", QStringLiteral("u:pw@127.0.0.1"), closedPort,
         QStringLiteral("Invalid gameserver address '127.0.0.1' with port %1: the host holds user information (left "
                        "out here)")
             .arg(closedPort)},
        {"user information with a raw @", QStringLiteral("u:p@w@game.example.test"), 7171,
         QStringLiteral("Invalid gameserver address 'game.example.test' with port 7171: the host holds user "
                        "information (left out here)")},
        {"a path", QStringLiteral("127.0.0.1/x"), 7171,
         QStringLiteral("Invalid gameserver address '127.0.0.1/x' with port 7171: the host holds a path")},
        {"a query", QStringLiteral("127.0.0.1?x"), 7171,
         QStringLiteral("Invalid gameserver address '127.0.0.1?x' with port 7171: the host holds a query")},
        {"a fragment", QStringLiteral("127.0.0.1#x"), 7171,
         QStringLiteral("Invalid gameserver address '127.0.0.1#x' with port 7171: the host holds a fragment")},
        // A URL would decode the escape and connect to 127.0.0.1.
        {"a percent escape", QStringLiteral("127.0.0.%31"), closedPort,
         QStringLiteral("Invalid gameserver address '127.0.0.%31' with port %1: the host holds a percent escape")
             .arg(closedPort)},
        {"a percent escape of a letter", QStringLiteral("g%61me.example.test"), 7171,
         QStringLiteral("Invalid gameserver address 'g%61me.example.test' with port 7171: the host holds a percent "
                        "escape")},
        // The host's text is no format: its "%1" stays as it came.
        {"a placeholder in the host", QStringLiteral("%1"), 7171,
         QStringLiteral("Invalid gameserver address '%1' with port 7171: the host is no valid name")},
        {"a placeholder and port 0", QStringLiteral("%2.example"), 0,
         QStringLiteral("Invalid gameserver address '%2.example' with port 0: the host is no valid name")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDualConnectionFixture fixture;
        // The protected address names the reason; the other one is refused too.
        fixture.connect(c.host, c.port, QString(), 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.pDisconnected->count() == 1; }));
        ASSERT_EQ(fixture.pImpossible->count(), 1);
        // The whole text is compared, not a part of it, so an addition or a cut in a long host
        // name would show up here.
        EXPECT_EQ(fixture.pImpossible->at(0).at(0).toString(), c.reason);
        EXPECT_EQ(fixture.pErrors->count(), 0);
        for (const auto& pSocket : fixture.sockets)
            EXPECT_EQ(pSocket->state(), QAbstractSocket::UnconnectedState);
    }
}

TEST(GameserverDualConnection, AnAddressThatCanNeverConnectIsNotTriedAndNamedWithItsReason)
{
    // The other address of the world is used; the refused one is never
    // tried (so never counts as a failure) and the log names it as given.
    struct TCase
    {
        const char* name;
        QString host;
        bool primaryServersPort;
        // For the cases with a real port this is a template: the port is known only once the
        // fixture's server exists, so %1 is filled in inside the loop.
        QString told;
    };
    const TCase cases[] = {
        {"no host", QString(), false, QStringLiteral("Invalid gameserver address '' with port 0: no host")},
        {"user information", QStringLiteral("u:pw@127.0.0.1"), true,
         QStringLiteral("Invalid gameserver address '127.0.0.1' with port %1: the host holds user information (left "
                        "out here)")},
        {"a path", QStringLiteral("127.0.0.1/x"), true,
         QStringLiteral("Invalid gameserver address '127.0.0.1/x' with port %1: the host holds a path")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the fixture so that it is already capturing when the refusal is logged
        // during the connection's start, and is destroyed after it.
        orvan::testsupport::TLogCapture log;
        TDualConnectionFixture fixture;
        const qint32 port = c.primaryServersPort ? fixture.primaryServer.port() : 0;
        // The text without a %1 is left alone, since QString::arg prints a warning when it finds
        // no marker to replace.
        const QString told = c.primaryServersPort ? c.told.arg(port) : c.told;
        fixture.connect(c.host, port, QStringLiteral("127.0.0.1"), fixture.secondaryServer.port());
        fixture.pClock->advance(1);
        ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
        EXPECT_EQ(fixture.pConnected->at(0).at(0).toUrl(), fixture.secondaryServer.url());
        // A primary address that was merely waiting for a retry would be due long before this, so
        // its server's link count of 0 means that it is left out altogether.
        fixture.pClock->advance(60000);
        for (int i = 0; i < 5; ++i)
            fixture.tick();
        EXPECT_EQ(fixture.primaryServer.linkCount(), 0);
        EXPECT_EQ(fixture.pUrls->getTotalFailureCount(), 0u);
        EXPECT_EQ(fixture.pImpossible->count(), 0);
        EXPECT_EQ(fixture.pErrors->count(), 0);
        EXPECT_TRUE(log.contains(QStringLiteral("Not tried for gameserver Pelorin: ") + told))
            << log.messages().join(QLatin1Char('\n')).toStdString();
        // An empty host must be logged together with its port, as "'' with port 0: no host", and
        // not in a form that leaves the port out.
        EXPECT_FALSE(log.contains(QStringLiteral("'': no host")));
        // The name and password from the host must not get into any log line, not only into the
        // one checked above.
        EXPECT_FALSE(log.contains(QStringLiteral("u:pw")));
    }
}

TEST(GameserverDualConnection, AnIpv6WorldAddressConnects)
{
    // Bare, the literal's colons would run into the port and the URL would
    // never connect.
    TFakeGameserver server{QHostAddress(QHostAddress::LocalHostIPv6)};
    // Both hosts are ::1, so the port alone keeps the two addresses apart. Two listening servers
    // are sure to have different ports.
    TFakeGameserver secondaryServer{QHostAddress(QHostAddress::LocalHostIPv6)};
    // Port 0 means that the server could not listen. Stopping here names the cause, where the wait
    // below would only time out.
    ASSERT_NE(server.port(), 0) << "no IPv6 loopback to listen on";
    TDualConnectionFixture fixture;
    fixture.connect(QStringLiteral("::1"), server.port(), QStringLiteral("::1"), secondaryServer.port());
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    // Compared as text because the brackets around the literal are what separates its colons from
    // the one before the port.
    EXPECT_EQ(fixture.pConnected->at(0).at(0).toUrl().toString(), QStringLiteral("tcp://[::1]:%1").arg(server.port()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.lastLink() && server.lastLink()->hasWorldName(); }));
    EXPECT_EQ(server.lastLink()->worldName(), QStringLiteral("Pelorin"));
    EXPECT_EQ(fixture.pImpossible->count(), 0);
    EXPECT_EQ(fixture.pErrors->count(), 0);
}

// The addresses come in as ready URLs here, not as host and port. An unusable primary must neither
// end the connection nor raise an error while the secondary can be used.
TEST(GameserverDualConnection, AnAddressThatCannotConnectBesideOneThatCanIsSkippedAsAFailure)
{
    TDualConnectionFixture fixture;
    fixture.connect(QUrl(QStringLiteral("tcp://:0"), QUrl::TolerantMode), fixture.secondaryServer.url());
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    EXPECT_EQ(fixture.pConnected->at(0).at(0).toUrl(), fixture.secondaryServer.url());
    EXPECT_EQ(fixture.pImpossible->count(), 0);
    EXPECT_EQ(fixture.pErrors->count(), 0);
    EXPECT_FALSE(fixture.pDual->isStopped());
}

// Once a link has been up, losing the last one ends the connection at the first failure. This
// differs from the start, where one failed attempt is still retried.
TEST(GameserverDualConnection, LosingTheLastLinkEndsTheConnectionOnceWithTheErrorText)
{
    TDualConnectionFixture fixture;
    fixture.connectToBoth();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.primaryServer.lastLink() != nullptr; }));
    // Error and disconnected of the link both arrive before the next tick.
    fixture.primaryServer.lastLink()->close();
    // Waits without ticking on purpose: the link already knows of the close, but the dual
    // connection acts on it only in a tick. That makes the state in between visible.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.links[0]->isUnconnected(); }));
    EXPECT_EQ(fixture.pDisconnected->count(), 0) << "handled on the next tick only";
    fixture.tick();
    EXPECT_EQ(fixture.pDisconnected->count(), 1);
    ASSERT_EQ(fixture.pErrors->count(), 1);
    // The socket's own text is passed on unchanged, so the session can show what the network
    // reported.
    EXPECT_EQ(fixture.pErrors->at(0).at(0).toString(), fixture.sockets[0]->errorString());
    EXPECT_EQ(fixture.urlState(fixture.primaryServer.url()).m_FailureCount, 1u);
    EXPECT_TRUE(fixture.pDual->isStopped());
    // The link is still unconnected in this tick, and that must not be reported as a second loss.
    fixture.tick();
    EXPECT_EQ(fixture.pDisconnected->count(), 1);
}

// The close that answers a logout is logged as such, a close without one as
// a lost link.
TEST(GameserverDualConnection, TheServersCloseAfterALogoutIsNotLoggedAsALostLink)
{
    // Both runs do the same except for the announcement, so any difference in the log is due to
    // expectServerClose.
    for (const bool loggingOut : {false, true}) {
        SCOPED_TRACE(loggingOut ? "after the logout" : "without a logout");
        TDualConnectionFixture fixture;
        fixture.connectToBoth();
        ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.primaryServer.lastLink() != nullptr; }));
        // Capturing starts after the link is up, so lines from connecting cannot get into the
        // counts below.
        const orvan::testsupport::TLogCapture log;
        if (loggingOut)
            fixture.pDual->expectServerClose();
        fixture.primaryServer.lastLink()->close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.links[0]->isUnconnected(); }));
        fixture.tick();
        // The announcement changes only how the close is worded in the log; the connection ends
        // with one disconnected signal either way.
        EXPECT_EQ(fixture.pDisconnected->count(), 1);
        const QStringList lost = log.messages().filter(QStringLiteral("was disconnected"));
        const QStringList closed = log.messages().filter(QStringLiteral("was closed after the logout"));
        EXPECT_EQ(lost.size(), loggingOut ? 0 : 1) << log.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(closed.size(), loggingOut ? 1 : 0);
    }
}

// Both links are taken through their login before one is closed, as a link still waiting for its
// login would hold back any other attempt.
TEST(GameserverDualConnection, ALostLinkIsRetriedWithBackOffWhileTheOtherStaysUp)
{
    TDualConnectionFixture fixture;
    fixture.connectToBoth();
    fixture.pDual->allowSecondaryConnection();
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    ASSERT_TRUE(fixture.logIn(0, fixture.primaryServer));
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pDual->getConnectionsUsed() == EConnectionsUsed::Both; }));
    ASSERT_TRUE(fixture.logIn(1, fixture.secondaryServer));
    fixture.secondaryServer.lastLink()->close();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.lastUsed() == EConnectionsUsed::OnlyPrimary; }));
    EXPECT_EQ(fixture.pDisconnected->count(), 0);
    EXPECT_FALSE(fixture.pDual->isStopped());

    // The loss was recorded while the clock stood still, so the retry is due exactly 1000 ms
    // later. After 999 ms nothing may happen, and the one further millisecond below must be
    // enough.
    fixture.pClock->advance(999);
    for (int i = 0; i < 5; ++i) {
        fixture.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 1) << "back-off of 1 s not over yet";
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pDual->getConnectionsUsed() == EConnectionsUsed::Both; }));
    // linkCount counts every link the server has accepted, closed ones included, so 2 means
    // exactly one reconnection.
    EXPECT_EQ(fixture.secondaryServer.linkCount(), 2);

    // Only a packet of the established session clears the address's
    // failures; the server's greeting before the login does not.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fixture.secondaryServer.lastLink() && fixture.secondaryServer.lastLink()->hasWorldName(); }));
    // The two logins have already put their answers into the spy, so the greeting has to be
    // counted from here and not from 0.
    const int packetsBefore = fixture.pPackets->count();
    fixture.secondaryServer.lastLink()->sendFrame(1, "greeting");
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pPackets->count() == packetsBefore + 1; }));
    // The failure stays on record although the link is up again. An address that accepts links but
    // never gets through a login therefore keeps climbing the back-off steps, where a reset on
    // connecting would bring it back to 1 s each time.
    EXPECT_EQ(fixture.urlState(fixture.secondaryServer.url()).m_FailureCount, 1u);
    ASSERT_TRUE(fixture.logIn(1, fixture.secondaryServer));
    EXPECT_EQ(fixture.urlState(fixture.secondaryServer.url()).m_FailureCount, 0u);
}

// Packets for both links draw their numbers from one counter that belongs to the connection.
// Logins and packets for a single link have number 0 and use none up.
TEST(GameserverDualConnection, RoutesNumbersAndLimitsOutgoingPackets)
{
    TDualConnectionFixture fixture;
    fixture.connectToBoth();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    // The login goes on the link just opened, unnumbered.
    TGameserverNetworkPacket login;
    ASSERT_TRUE(fixture.logIn(0, fixture.primaryServer, "login", &login));
    EXPECT_EQ(login.m_Target, PacketTargetPrimary);
    EXPECT_EQ(login.m_SequenceNumber, 0u);
    TFakeGameserverLink* pPrimary = fixture.primaryServer.lastLink();

    fixture.pDual->allowSecondaryConnection();
    fixture.pClock->advance(1);
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pSecondaryConnected->count() == 1; }));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fixture.secondaryServer.lastLink() && fixture.secondaryServer.lastLink()->hasWorldName(); }));
    TFakeGameserverLink* pSecondary = fixture.secondaryServer.lastLink();

    // While the secondary link waits for its login, encrypted packets only
    // use the established primary link.
    TGameserverNetworkPacket early = packetOf(EncryptionStateEncrypted, PacketTargetBoth, "early");
    fixture.pDual->preparePacket(early);
    // The number depends on the requested target and not on the links that carry the packet: this
    // one gets 1 although it goes out on the primary link only.
    EXPECT_EQ(early.m_SequenceNumber, 1u);
    fixture.pDual->sendPacket(early);

    TGameserverNetworkPacket secondLogin;
    ASSERT_TRUE(fixture.logIn(1, fixture.secondaryServer, "login2", &secondLogin));
    EXPECT_EQ(secondLogin.m_Target, PacketTargetSecondary);
    // This login takes no number between "early" with 1 and "both-a" with 2, so a link that joins
    // later leaves no gap in the sequence.
    EXPECT_EQ(secondLogin.m_SequenceNumber, 0u);

    const struct
    {
        EPacketTarget target;
        const char* payload;
        // 0 stands for an unnumbered packet. "both-b" gets 3 directly after the 2 of "both-a",
        // although three other packets are sent in between.
        quint32 sequenceNumber;
    } sends[] = {
        {PacketTargetBoth, "both-a", 2},      {PacketTargetSecondary, "second", 0}, {PacketTargetPrimary, "first", 0},
        {PacketTargetUnchosen, "nowhere", 0}, {PacketTargetBoth, "both-b", 3},
    };
    for (const auto& s : sends) {
        TGameserverNetworkPacket packet = packetOf(EncryptionStateEncrypted, s.target, s.payload);
        fixture.pDual->preparePacket(packet);
        EXPECT_EQ(packet.m_SequenceNumber, s.sequenceNumber) << s.payload;
        fixture.pDual->sendPacket(packet);
    }
    // "nowhere" is in neither list: an encrypted packet without a chosen link is dropped, whereas
    // a plain one is given the newly opened link. "early" is missing from the secondary list
    // because it was sent before that link's login and is not delivered later.
    const QList<QByteArray> primaryExpected{"login", "early", "both-a", "first", "both-b"};
    const QList<QByteArray> secondaryExpected{"login2", "both-a", "second", "both-b"};
    // The last packet goes to both links and TCP keeps the order, so a stray earlier frame would
    // arrive before it and show up in the sizes or in the lists below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return pPrimary->frames().size() == primaryExpected.size() &&
               pSecondary->frames().size() == secondaryExpected.size();
    }));
    EXPECT_EQ(payloadsOf(pPrimary), primaryExpected);
    EXPECT_EQ(payloadsOf(pSecondary), secondaryExpected);
    // The sequence number travels in the frame.
    EXPECT_EQ(pPrimary->frames().at(2).m_Word, 2u);
    // "both-a" is the third frame on the primary link and carries 2; "both-b" is the fourth on the
    // secondary link and carries 3.
    EXPECT_EQ(pSecondary->frames().at(3).m_Word, 3u);
}

TEST(GameserverDualConnection, FailConnectionEndsThroughTheErrorPathOnce)
{
    TDualConnectionFixture fixture;
    fixture.connectToBoth();
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.pConnected->count() == 1; }));
    // Started once the link is up, so the single disconnect line expected below can only stem from
    // the failure that follows.
    const orvan::testsupport::TLogCapture log;
    fixture.pDual->failConnection(QStringLiteral("Unknown Gameserver Message: 60"));
    // Checked without a tick in between: failConnection reports the error and the end before it
    // returns.
    ASSERT_EQ(fixture.pErrors->count(), 1);
    EXPECT_EQ(fixture.pErrors->at(0).at(0).toString(), QStringLiteral("Unknown Gameserver Message: 60"));
    EXPECT_EQ(fixture.pDisconnected->count(), 1);
    EXPECT_TRUE(fixture.pDual->isStopped());
    // The links' own reports of the close do not end it a second time.
    ASSERT_TRUE(fixture.tickUntil([&] { return fixture.links[0]->isUnconnected(); }));
    // One more tick after the link is seen unconnected, since closes are acted on in ticks and a
    // second report would come from there.
    fixture.tick();
    fixture.pDual->failConnection(QStringLiteral("again"));
    EXPECT_EQ(fixture.pErrors->count(), 1);
    EXPECT_EQ(fixture.pDisconnected->count(), 1);
    // The closed link's line names why it was closed.
    const QStringList disconnectLines =
        log.messages().filter(QRegularExpression(QStringLiteral("Connection to gameserver .* was disconnected")));
    // Exactly one line is expected, so the idle second link must not be logged as disconnected
    // too.
    ASSERT_EQ(disconnectLines.size(), 1) << log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(disconnectLines.first().endsWith(QStringLiteral("was disconnected (Unknown Gameserver Message: 60)")))
        << disconnectLines.first().toStdString();
}
