// The whole inbound and outbound path of a live session against two fake
// game servers.
#include "connections/livesessionstack.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QTest>

using namespace orvan::network;
namespace pp = orvan::protobuf::protocol;
using orvan::testsupport::TFakeGameserverLink;
using orvan::testsupport::TLiveSessionStack;

namespace {

// Each of these messages is complete with its type byte; the length of 1 makes the array hold that
// byte alone.
const QByteArray PendingState("\x0A", 1);
const QByteArray WorldEntered("\x0F", 1);
const QByteArray Ping("\x1D", 1);

// The type byte 0x0B is followed by a little-endian length, 03 00, and the three bytes of tok. The
// size of 6 has to be passed because the zero byte would otherwise end the string after two bytes.
QByteArray readyForSecondary()
{
    return QByteArray("\x0B\x03\x00tok", 6);
}

// Collects every log line while alive.
class TLogCapture
{
public:
    TLogCapture()
    {
        s_pCapture = this;
        // Qt takes a plain function pointer here, so the lambda can capture nothing and reaches
        // the object through s_pCapture, which is why just one capture can be active at a time.
        // Messages may come from other threads, hence the lock around the list.
        m_Previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            QMutexLocker lock(&s_Mutex);
            if (s_pCapture)
                s_pCapture->m_Lines.append(text);
        });
    }
    ~TLogCapture()
    {
        // The old handler goes back first. A call of the lambda that is still running on another
        // thread then either appends before the pointer is cleared or finds it null, since both
        // sides take the mutex.
        qInstallMessageHandler(m_Previous);
        QMutexLocker lock(&s_Mutex);
        s_pCapture = nullptr;
    }
    QString all() const
    {
        QMutexLocker lock(&s_Mutex);
        return m_Lines.join(QLatin1Char('\n'));
    }

private:
    static inline TLogCapture* s_pCapture = nullptr;
    static inline QMutex s_Mutex;
    QtMessageHandler m_Previous = nullptr;
    QStringList m_Lines;
};

// Connects the primary link and runs its login: the server's first answer
// starts the encrypted session. Returns the server's end of the link.
TFakeGameserverLink* loginOnPrimary(TLiveSessionStack& stack, quint32 firstSequenceNumber)
{
    stack.connectToBoth();
    if (!stack.tickUntil(
            [&] { return stack.primaryServer.lastLink() && stack.primaryServer.lastLink()->hasWorldName(); }))
        return nullptr;
    TFakeGameserverLink* pLink = stack.primaryServer.lastLink();
    stack.sendLogin("login");
    pLink->sendFrame(firstSequenceNumber, stack.sealed(PendingState));
    if (!stack.tickUntil([&] { return stack.delivered.size() == 1; }))
        return nullptr;
    // At this point one message has been delivered, so the tests count on from 1. A failed wait
    // above gives null instead, which callers check before they use the link. The link itself
    // stays owned by primaryServer.
    return pLink;
}

} // namespace

TEST(LiveSession, DuplicatesOnBothLinksReachTheQueueOnceAndInOrder)
{
    TLiveSessionStack stack;
    TFakeGameserverLink* pPrimary = loginOnPrimary(stack, 1);
    ASSERT_NE(pPrimary, nullptr);
    EXPECT_EQ(pPrimary->worldName(), QStringLiteral("Pelorin"));
    // The server answers without waiting for the login: its own copy may
    // still be on the way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pPrimary->frames().isEmpty(); }));
    ASSERT_EQ(pPrimary->frames().size(), 1);
    EXPECT_EQ(pPrimary->frames().at(0).m_Payload, QByteArray("login")) << "a login goes out plain";

    pPrimary->sendFrame(2, stack.sealed(readyForSecondary()));
    ASSERT_TRUE(stack.tickUntil([&] { return stack.delivered.size() == 2; }));
    stack.pDual->allowSecondaryConnection();
    stack.pClock->advance(1);
    ASSERT_TRUE(stack.tickUntil(
        [&] { return stack.secondaryServer.lastLink() && stack.secondaryServer.lastLink()->hasWorldName(); }));
    TFakeGameserverLink* pSecondary = stack.secondaryServer.lastLink();
    stack.sendLogin("login2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSecondary->frames().size() == 1; }));
    EXPECT_EQ(pSecondary->frames().at(0).m_Payload, QByteArray("login2"));

    // From here the server sends every packet on both links; the secondary
    // link runs ahead, then the primary catches up.
    const QByteArray packet3 = stack.sealed(WorldEntered + WorldEntered);
    const QByteArray packet4 = stack.sealed(Ping);
    const QByteArray packet5 = stack.sealed(PendingState);
    // Packet 4 comes ahead of 3 on this link, so its message has to wait until 3 has been
    // forwarded; otherwise the ping would be delivered before the two world-entered messages.
    pSecondary->sendRaw(TFakeGameserverLink::frame(4, packet4) + TFakeGameserverLink::frame(3, packet3));
    ASSERT_TRUE(
        stack.tickUntil([&] { return stack.links[1]->getConnectionState() == PacketConnectionSessionEstablished; }));
    pPrimary->sendRaw(TFakeGameserverLink::frame(3, packet3) + TFakeGameserverLink::frame(4, packet4) +
                      TFakeGameserverLink::frame(5, packet5));
    pSecondary->sendFrame(5, packet5);
    // Two messages came before the second link took part; packets 3, 4 and 5 add 2 + 1 + 1, which
    // makes 6. A duplicate that slipped through could arrive a little later, so twenty more turns
    // follow before the lists are compared.
    ASSERT_TRUE(stack.tickUntil([&] { return stack.delivered.size() == 6; }));
    for (int i = 0; i < 20; ++i) {
        stack.tick();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(stack.deliveredTypes(),
              (std::vector<int>{pp::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED,
                                pp::GAMESERVER_MESSAGE_TYPE_READYFORSECONDARYCONNECTION,
                                pp::GAMESERVER_MESSAGE_TYPE_WORLDENTERED, pp::GAMESERVER_MESSAGE_TYPE_WORLDENTERED,
                                pp::GAMESERVER_MESSAGE_TYPE_PING, pp::GAMESERVER_MESSAGE_TYPE_PENDINGSTATEENTERED}));
    // Packet 3 carries two messages, and both are stamped with its number, so 3 appears twice.
    const quint32 expectedSequence[] = {1, 2, 3, 3, 4, 5};
    for (std::size_t i = 0; i < stack.delivered.size(); ++i)
        EXPECT_EQ(stack.delivered[i]->meta_data().sequence_number(), expectedSequence[i]) << i;

    // The server's ping is answered once over both links (one numbered
    // packet), and each link that carried the ping gets its own connection
    // ping-back.
    auto requestsOf = [&](const TFakeGameserverLink* pLink) {
        QList<QByteArray> requests;
        // Starts at 1 because frame 0 is the login, which went out plain and cannot be decrypted
        // to a message.
        for (int i = 1; i < pLink->frames().size(); ++i)
            requests.append(stack.opened(pLink->frames().at(i)));
        return requests;
    };
    // The connection ping-back is its type byte alone; the link it takes is
    // what tells the server which connection answered.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return requestsOf(pPrimary).size() == 2 && requestsOf(pSecondary).size() == 2; }));
    const QByteArray pingBack("\x1E", 1);
    const QByteArray connectionPingBack("\x1C", 1);
    for (const TFakeGameserverLink* pLink : {pPrimary, pSecondary}) {
        EXPECT_EQ(requestsOf(pLink).count(pingBack), 1);
        EXPECT_EQ(requestsOf(pLink).count(connectionPingBack), 1);
        for (int i = 1; i < pLink->frames().size(); ++i) {
            // The ping-back is the first numbered request, so both links carry it with the same
            // word 1. The connection ping-back belongs to a single link and goes out with 0.
            const bool numbered = stack.opened(pLink->frames().at(i)) == pingBack;
            EXPECT_EQ(pLink->frames().at(i).m_Word, numbered ? 1u : 0u);
        }
    }
    EXPECT_EQ(stack.pErrors->count(), 0);
}

TEST(LiveSession, PingSupervisionRunsOverTheLinks)
{
    TLiveSessionStack stack;
    TFakeGameserverLink* pPrimary = loginOnPrimary(stack, 1);
    ASSERT_NE(pPrimary, nullptr);
    QSignalSpy timeouts(&stack.ping, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred);
    QSignalSpy recoveries(&stack.ping, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered);
    stack.ping.handleLoginSuccessMessage();
    stack.ping.checkPing();
    // The client's ping: type 29 alone, numbered for both links.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pPrimary->frames().size() == 2; }));
    EXPECT_EQ(stack.opened(pPrimary->frames().at(1)), QByteArray("\x1D", 1));
    EXPECT_EQ(pPrimary->frames().at(1).m_Word, 1u);
    // Fifteen seconds pass on the fake clock alone, with the ping still unanswered, so the next
    // check reports one timeout without any real waiting.
    stack.pClock->advance(15000);
    stack.ping.checkPing();
    EXPECT_EQ(timeouts.count(), 1);
    // The late ping-back is packet 2 and takes the full inbound path, so the recovery is shown
    // through the link and not by calling the handler.
    pPrimary->sendFrame(2, stack.sealed(QByteArray("\x1E", 1)));
    ASSERT_TRUE(stack.tickUntil([&] { return recoveries.count() == 1; }));
    EXPECT_TRUE(stack.ping.isRoundTripTimeMeasured());
}

TEST(LiveSession, APacketThatCannotBeReadEndsTheSessionCleanly)
{
    const struct
    {
        const char* name;
        QByteArray messages;
        bool seal;
        const char* error;
        // Messages of the bad packet itself that still get through, on top of the one from the
        // login.
        int deliveredBefore;
    } cases[] = {
        {"unknown opcode", WorldEntered + QByteArray("\x3C\x01\x02", 3) + WorldEntered, true,
         "Unknown Gameserver Message: 60", 1},
        {"body cut short", WorldEntered + QByteArray("\x0B\x09\x00Zq7", 6), true, "not enough bytes", 1},
        {"payload not in whole blocks", QByteArray("\x01\x02\x03", 3), false, "", 0},
    };
    // The first two payloads decrypt and break at their second message: 0x3C is opcode 60, and the
    // cut-short body announces 9 bytes but has 3. The third is sent unsealed, and its 3 bytes
    // cannot fill an 8-byte XTEA block; its empty error string matches any text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TLogCapture log;
        TLiveSessionStack stack;
        TFakeGameserverLink* pPrimary = loginOnPrimary(stack, 1);
        ASSERT_NE(pPrimary, nullptr);
        const QByteArray payload = c.seal ? stack.sealed(c.messages) : c.messages;
        pPrimary->sendFrame(2, payload);
        // A good packet right behind the bad one; its message must not show up in delivered.
        pPrimary->sendFrame(3, stack.sealed(WorldEntered));
        ASSERT_TRUE(stack.tickUntil([&] { return stack.pDisconnected->count() == 1; }));
        ASSERT_EQ(stack.pErrors->count(), 1);
        EXPECT_TRUE(stack.pErrors->at(0).at(0).toString().contains(QLatin1String(c.error)))
            << stack.pErrors->at(0).at(0).toString().toStdString();
        EXPECT_TRUE(stack.pDual->isStopped());
        // What came before the failure was delivered; nothing after it.
        for (int i = 0; i < 10; ++i) {
            stack.tick();
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(stack.delivered.size(), 1u + c.deliveredBefore);
        EXPECT_EQ(stack.pInbound->size(), 0) << "no stale bytes stay in the stream";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pPrimary->isOpen(); }));
        // The decrypted bytes never reach the log.
        const QString logText = stack.pErrors->count() ? log.all() : QString();
        EXPECT_FALSE(logText.contains(QString::fromLatin1(c.messages.toBase64())));
        EXPECT_FALSE(logText.contains(QLatin1String("Zq7")));
        // The line is expected in the sealed cases, where the payload decrypts and reading its
        // messages is what fails.
        if (c.seal) {
            EXPECT_TRUE(logText.contains(QLatin1String("Error while processing network packet")));
        }
    }
}

TEST(LiveSession, AMalformedFrameOnTheOnlyLinkEndsTheSession)
{
    TLiveSessionStack stack;
    TFakeGameserverLink* pPrimary = loginOnPrimary(stack, 1);
    ASSERT_NE(pPrimary, nullptr);
    // The size field reads 1, too small for the 4-byte word it has to cover; the 02000000 after it
    // is that word, with the value 2.
    pPrimary->sendRaw(QByteArray::fromHex("0100"
                                          "02000000"));
    ASSERT_TRUE(stack.tickUntil([&] { return stack.pDisconnected->count() == 1; }));
    ASSERT_EQ(stack.pErrors->count(), 1);
    EXPECT_TRUE(stack.pErrors->at(0).at(0).toString().contains(QLatin1String("Malformed packet")));
    EXPECT_EQ(stack.pDual->getConnectionsUsed(), EConnectionsUsed::None);
}

TEST(LiveSession, RequestsWithoutALinkAreDropped)
{
    TLiveSessionStack stack;
    // No link yet: the queue releases the request and it goes nowhere.
    stack.pQueue->sendPing(pp::GameclientMessagePing());
    // onRequest returns before createPacket when no link is in use, so not a byte is encoded into
    // the outbound stream.
    EXPECT_EQ(stack.pOutbound->size(), 0);
    EXPECT_EQ(stack.primaryServer.linkCount(), 0);
}
