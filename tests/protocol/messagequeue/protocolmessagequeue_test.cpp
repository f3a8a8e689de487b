/*
 * Drives a message queue directly, without a connection, and records the signals it emits. Server
 * envelopes go in through enqueueGameserverMessage and come out as receivedMessage, followed by
 * the typed signal of their body. Requests go in through the send slots and come out as
 * sendMessage, followed by clientMessageReadyToProcess. Without a delay this happens before the
 * call returns, so those tests compare at once; with a delay the release comes from a timer, and
 * the test has to run the event loop. Helpers build the envelopes, by class or from raw bytes, and
 * two log types turn the signals into lists that can be compared.
 */
#include "protocol/converters/protocolvalueconverters.h"
#include "protocol/messagequeue/protocolmessagekinds.h"
#include "protocol/messagequeue/protocolmessagequeue.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_chat.pb.h"
#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_map.pb.h"
#include "protobuf/protocol/gameserver_store.pb.h"
#include "protobuf/protocol/types_common.pb.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace pb = orvan::protobuf::protocol;
using orvan::protobuf::TGameclientMessagePointer;
using orvan::protobuf::TGameserverMessagePointer;
using orvan::protocol::TProtocolMessageQueue;
using orvan::protocol::TProtocolMessageQueueConfiguration;

namespace {

// Encodes a number as protobuf does: seven bits per byte, lowest first, with the top bit set while
// more bytes follow. 300 gives 0x2C with the top bit set, which is 0xAC, and then 0x02. The loop
// tests its condition at the end, so that 0 still yields its one byte.
std::string varint(quint64 value)
{
    std::string bytes;
    do {
        quint8 byte = value & 0x7F;
        value >>= 7;
        if (value)
            byte |= 0x80;
        bytes.push_back(static_cast<char>(byte));
    } while (value);
    return bytes;
}

// Field number and wire type 2 share the tag, then come the length and the payload. For field 170
// the tag is 170 << 3 | 2 = 1362, which varint() writes as 0xD2 0x0A.
std::string lengthDelimited(int field, const std::string& payload)
{
    return varint(static_cast<quint64>(field) << 3 | 2) + varint(payload.size()) + payload;
}

// A body that only our own test can have made: field 15 holds the kind again.
std::string markedBody(int kind)
{
    // The tag is 15 << 3 = 120, with wire type 0 for a varint. Kind 170 gives the bytes 78 AA 01.
    // A body class that does not declare the field keeps it among its unknown fields and writes it
    // out again, so the marker survives parsing and copying.
    return varint(15 << 3) + varint(static_cast<quint64>(kind));
}

// An envelope of the given type with a body under the given extension number,
// built from bytes so that every kind is reached without naming its class.
TGameserverMessagePointer envelopeFromBytes(int type, int bodyNumber, const std::string& body)
{
    // The type goes into field 1 and the body under bodyNumber. The two are separate arguments
    // because one test needs an envelope whose type and body disagree.
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    const std::string bytes = varint(1 << 3) + varint(static_cast<quint64>(type)) + lengthDelimited(bodyNumber, body);
    EXPECT_TRUE(pMessage->ParseFromString(bytes)) << "type " << type;
    return pMessage;
}

// Type and body are set separately: neither setter touches the other, so an envelope can carry a
// type without a body.
TGameserverMessagePointer talkMessage(const std::string& text)
{
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    pMessage->set_type(pb::GAMESERVER_MESSAGE_TYPE_TALK);
    pMessage->MutableExtension(pb::gameserver_message_talk)->set_text(text);
    return pMessage;
}

TGameserverMessagePointer closeContainerMessage(quint32 containerId)
{
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    pMessage->set_type(pb::GAMESERVER_MESSAGE_TYPE_CLOSECONTAINER);
    pMessage->MutableExtension(pb::gameserver_message_close_container)->set_container_id(containerId);
    return pMessage;
}

// Both delays are in milliseconds, the server direction first. With 0 a message is delivered
// inside the call that hands it in; otherwise it waits for a timer and needs a running event loop.
std::unique_ptr<TProtocolMessageQueue> makeQueue(quint64 serverDelay = 0, quint64 clientDelay = 0)
{
    auto pConfiguration = std::make_shared<TProtocolMessageQueueConfiguration>();
    pConfiguration->gameserverMessageDelay = serverDelay;
    pConfiguration->gameclientMessageDelay = clientDelay;
    return std::make_unique<TProtocolMessageQueue>(pConfiguration);
}

// Returns once every timer started before the call and due within the given
// milliseconds has fired: timers fire in the order they fall due, so a
// precise timer of that interval started now fires after them, however late
// a loaded machine makes both.
void waitForTimersDueBy(int milliseconds)
{
    // The interval is lengthened to cover late coarse timers: 30 becomes 30 + 1 + 1 = 32, and 300
    // becomes 300 + 15 + 1 = 316. The extra millisecond keeps the marker behind the others even
    // when 0 is asked for.
    QTimer marker;
    // A coarse marker could itself fire early, ahead of the timers it is meant to follow.
    marker.setTimerType(Qt::PreciseTimer);
    // A repeating timer would stay active after it fired, and the wait below would run into its
    // time limit.
    marker.setSingleShot(true);
    // A coarse timer may fire up to a twentieth of its interval late.
    marker.start(milliseconds + milliseconds / 20 + 1);
    // qWaitFor runs the event loop while it waits, which is what lets the queue's own timers fire.
    // A failure here ends this helper but not the test that called it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !marker.isActive(); }));
}

// Records, in order, what the receivers of a queue saw.
struct TReceiveLog
{
    // Connects at construction. Receivers run in the order they were connected, so a receiver that
    // a test adds later runs after the log has made its entry.
    explicit TReceiveLog(TProtocolMessageQueue& queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::receivedMessage, &context,
                         [this](const TGameserverMessagePointer& pMessage) {
                             // Talk messages are logged by their text, others by their number:
                             // closing a container shows up as "message 111" and then as "close"
                             // with the container id.
                             if (pMessage->HasExtension(pb::gameserver_message_talk))
                                 events.push_back("message " +
                                                  pMessage->GetExtension(pb::gameserver_message_talk).text());
                             else
                                 events.push_back("message " + std::to_string(pMessage->type()));
                         });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedTalkMessage, &context,
                         [this](const pb::GameserverMessageTalk& talk) { events.push_back("talk " + talk.text()); });
        QObject::connect(&queue, &TProtocolMessageQueue::receivedCloseContainerMessage, &context,
                         [this](const pb::GameserverMessageCloseContainer& close) {
                             events.push_back("close " + std::to_string(close.container_id()));
                         });
    }

    // Receiver of the connections. They end when it is destroyed, so the lambdas, which hold this,
    // do not run for a log that is gone.
    QObject context;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

TEST(ProtocolMessageQueueReceiving, EveryMessageIsReceivedThenTypedBeforeEnqueueReturns)
{
    auto pQueue = makeQueue();
    TReceiveLog log(*pQueue);

    pQueue->enqueueGameserverMessage(talkMessage("hello"));
    // No event loop has run since the call, so both entries must have been made inside it.
    EXPECT_EQ(log.events, (Events{"message hello", "talk hello"}));

    pQueue->enqueueGameserverMessage(closeContainerMessage(4));
    pQueue->enqueueGameserverMessage(talkMessage("again"));
    EXPECT_EQ(log.events,
              (Events{"message hello", "talk hello", "message 111", "close 4", "message again", "talk again"}));
}

TEST(ProtocolMessageQueueReceiving, MessageEnqueuedDuringDeliveryFollowsItAndIsNeverNested)
{
    auto pQueue = makeQueue();
    TReceiveLog log(*pQueue);
    // Set by the typed receiver, which runs after the generic one. The first message therefore
    // leads to two further messages: container 1 from the generic signal, then container 2 from
    // the typed one.
    bool enqueued = false;
    // Both receivers of the first message enqueue: the new messages wait until
    // the current message has been handled completely.
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &log.context,
                     [&](const TGameserverMessagePointer& pMessage) {
                         if (pMessage->type() == pb::GAMESERVER_MESSAGE_TYPE_TALK && !enqueued)
                             pQueue->enqueueGameserverMessage(closeContainerMessage(1));
                     });
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage, &log.context,
                     [&](const pb::GameserverMessageTalk&) {
                         if (!enqueued) {
                             enqueued = true;
                             pQueue->enqueueGameserverMessage(closeContainerMessage(2));
                             log.events.push_back("talk handled");
                         }
                     });

    pQueue->enqueueGameserverMessage(talkMessage("first"));
    // A nested delivery would put "message 111" ahead of "talk first", since container 1 is
    // enqueued before the typed signal goes out. As it is, "talk handled" closes the first
    // message, and the two containers follow in the order they were enqueued.
    const Events expected{"message first", "talk first",  "talk handled", "message 111",
                          "close 1",       "message 111", "close 2"};
    EXPECT_EQ(log.events, expected);

    // The retry timer that the nested enqueue started finds nothing left.
    waitForTimersDueBy(0);
    EXPECT_EQ(log.events, expected);
}

TEST(ProtocolMessageQueueReceiving, EveryKindReachesItsTypedSignalWithItsBody)
{
    auto pQueue = makeQueue();
    const QMetaObject* pMeta = pQueue->metaObject();
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
    // The signals are looked up by name from the kind table, so a new kind is covered without a
    // line here. The spies are keyed by the signal's name.
    for (const auto& kind : orvan::protocol::gameserverMessageKinds()) {
        // The meta object stores signatures in normalized form, where "const T&" is reduced to
        // "T". The text has to go through the same reduction, or the lookup gives -1.
        const int index = pMeta->indexOfSignal(QMetaObject::normalizedSignature(
            QByteArray(kind.member) + "(const orvan::protobuf::protocol::" + kind.className + "&)"));
        ASSERT_GE(index, 0) << kind.member;
        spies[kind.member] = std::make_unique<QSignalSpy>(pQueue.get(), pMeta->method(index));
        ASSERT_TRUE(spies[kind.member]->isValid()) << kind.member;
    }
    // The map is keyed by signal name, so the full count also shows that no two kinds share a
    // signal.
    ASSERT_EQ(spies.size(), 180u);
    QSignalSpy received(pQueue.get(), &TProtocolMessageQueue::receivedMessage);

    for (const auto& kind : orvan::protocol::gameserverMessageKinds()) {
        SCOPED_TRACE(kind.className);
        // The kind's number serves as envelope type and as extension number alike, and once more
        // as the marker within the body.
        pQueue->enqueueGameserverMessage(envelopeFromBytes(kind.type, kind.type, markedBody(kind.type)));
        QSignalSpy& spy = *spies[kind.member];
        ASSERT_EQ(spy.count(), 1);
        // Taking the entry out empties this spy again. The loop below can then demand a count of 0
        // from every spy, this one included, and a body sent to a second signal is noticed.
        const QVariant body = spy.takeFirst().at(0);
        EXPECT_EQ(QByteArray(body.typeName()), "orvan::protobuf::protocol::" + QByteArray(kind.className));
        // The variant holds the generated class itself, whose name was compared just above. The
        // cast from the untyped pointer relies on the MessageLite base lying at the start of that
        // object.
        const auto* pBody = static_cast<const google::protobuf::MessageLite*>(body.constData());
        // The marker holds the kind's number, so a body that was delivered for another kind would
        // not match.
        EXPECT_EQ(pBody->SerializeAsString(), markedBody(kind.type));
        for (const auto& [name, pOther] : spies)
            EXPECT_EQ(pOther->count(), 0) << name;
    }
    EXPECT_EQ(received.count(), 180);
}

TEST(ProtocolMessageQueueReceiving, MessagesWithoutAKnownBody)
{
    auto pQueue = makeQueue();
    TReceiveLog log(*pQueue);
    QSignalSpy received(pQueue.get(), &TProtocolMessageQueue::receivedMessage);
    QSignalSpy talk(pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage);
    QSignalSpy close(pQueue.get(), &TProtocolMessageQueue::receivedCloseContainerMessage);

    // Unknown opcode, the two keyframe markers, an envelope without a body.
    pQueue->enqueueGameserverMessage(envelopeFromBytes(0, 300, varint(1 << 3) + varint(77)));
    pQueue->enqueueGameserverMessage(envelopeFromBytes(1, 300, ""));
    pQueue->enqueueGameserverMessage(envelopeFromBytes(2, 300, ""));
    // Has the type of a talk message but no extension. There is no body to hand out, so the
    // generic signal is the only one expected.
    auto pBare = std::make_shared<pb::GameserverMessage>();
    pBare->set_type(pb::GAMESERVER_MESSAGE_TYPE_TALK);
    pQueue->enqueueGameserverMessage(pBare);
    // Three envelopes with a body under number 300 and the one without a body. Being unknown does
    // not keep a message from the generic signal.
    EXPECT_EQ(received.count(), 4);
    EXPECT_EQ(talk.count(), 0);

    // An empty pointer is no message at all.
    pQueue->enqueueGameserverMessage(nullptr);
    pQueue->enqueueGameclientMessage(nullptr);
    EXPECT_EQ(received.count(), 4);

    // A body under another number than its type still reaches its own signal.
    pQueue->enqueueGameserverMessage(
        envelopeFromBytes(pb::GAMESERVER_MESSAGE_TYPE_TALK, 111, varint(1 << 3) + varint(9)));
    // The envelope says talk but carries body 111. The typed signal follows the body and not the
    // type, so the talk spy stays at 0 and the container signal brings the id 9 from field 1.
    EXPECT_EQ(talk.count(), 0);
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(log.events.back(), "close 9");
}

TEST(ProtocolMessageQueueReceiving, TypedReceiversSeeTheBodyTheProducerBuilt)
{
    auto pQueue = makeQueue();
    QObject context;

    auto pLoginError = std::make_shared<pb::GameserverMessage>();
    pLoginError->set_type(pb::GAMESERVER_MESSAGE_TYPE_LOGINERROR);
    pLoginError->MutableExtension(pb::gameserver_message_login_error)->set_message("Wrong password.");
    std::string loginError;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage, &context,
                     [&](const pb::GameserverMessageLoginError& body) { loginError = body.message(); });

    auto pMove = std::make_shared<pb::GameserverMessage>();
    pMove->set_type(pb::GAMESERVER_MESSAGE_TYPE_MOVECREATURE);
    // Only the fields set here may be present at the receiver; the start position is left out on
    // purpose and checked for absence at the end.
    auto* pMoveBody = pMove->MutableExtension(pb::gameserver_message_move_creature);
    pMoveBody->set_creature_id(0x10000022);
    pMoveBody->mutable_to_position()->set_x(32001);
    // Receivers may take the body by value.
    pb::GameserverMessageMoveCreature move;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMoveCreatureMessage, &context,
                     [&](pb::GameserverMessageMoveCreature body) { move = std::move(body); });

    auto pBalance = std::make_shared<pb::GameserverMessage>();
    pBalance->set_type(pb::GAMESERVER_MESSAGE_TYPE_CREDITBALANCE);
    pBalance->MutableExtension(pb::gameserver_message_credit_balance)->set_balance_valid(true);
    bool balanceValid = false;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedCreditBalanceMessage, &context,
                     [&](const pb::GameserverMessageCreditBalance& body) { balanceValid = body.balance_valid(); });

    // The metadata travels with the envelope only.
    pLoginError->mutable_meta_data()->set_sequence_number(42);
    quint32 sequenceNumber = 0;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &context,
                     [&](const TGameserverMessagePointer& pMessage) {
                         // Compares pointers, not content: the generic signal has to pass on the
                         // very envelope that was enqueued.
                         if (pMessage == pLoginError)
                             sequenceNumber = pMessage->meta_data().sequence_number();
                     });

    // The receivers were connected beforehand and there is no delay, so the results can be checked
    // as soon as the loop is done.
    for (const auto& pMessage : {pLoginError, pMove, pBalance})
        pQueue->enqueueGameserverMessage(pMessage);
    EXPECT_EQ(loginError, "Wrong password.");
    EXPECT_EQ(sequenceNumber, 42u);
    EXPECT_EQ(move.creature_id(), 0x10000022u);
    EXPECT_EQ(move.to_position().x(), 32001u);
    EXPECT_FALSE(move.has_from_position());
    EXPECT_TRUE(balanceValid);
}

TEST(ProtocolMessageQueueReceiving, DelayHoldsMessagesAndReleasesThemTogetherInOrder)
{
    constexpr qint64 delay = 150;
    auto pQueue = makeQueue(delay);
    TReceiveLog log(*pQueue);
    QElapsedTimer sinceFirst;
    // -1 until the first message comes out. Later messages leave it alone, so it holds the moment
    // the release began.
    qint64 releasedAfter = -1;
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &log.context, [&] {
        if (releasedAfter < 0)
            releasedAfter = sinceFirst.elapsed();
    });
    sinceFirst.start();
    pQueue->enqueueGameserverMessage(talkMessage("a"));
    pQueue->enqueueGameserverMessage(closeContainerMessage(3));
    EXPECT_TRUE(log.events.empty());
    // One turn of the event loop: whatever is due now would come out here.
    QCoreApplication::processEvents();
    // Enqueued after a turn of the event loop, but while the first message is still waiting. It
    // must leave with the others and not start a delay of its own.
    pQueue->enqueueGameserverMessage(talkMessage("b"));
    // 150 * 9 / 10 is 135 ms. On a machine that stalled for longer the release may already be due,
    // and an empty log could no longer be demanded.
    if (sinceFirst.elapsed() < delay * 9 / 10) {
        EXPECT_TRUE(log.events.empty());
    }

    // All come out in one go, and not before the delay (less the few per cent
    // a coarse timer may fire early); a loaded machine only makes it later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.events.empty(); }));
    // The wait ends as soon as one entry is seen. All six being there at that point shows that
    // they came out in a single pass of the event loop.
    EXPECT_EQ(log.events, (Events{"message a", "talk a", "message 111", "close 3", "message b", "talk b"}));
    EXPECT_GE(releasedAfter, delay * 9 / 10);
}

TEST(ProtocolMessageQueueReceiving, DestroyingTheQueueDropsWhatIsPending)
{
    // Declared outside the inner block so that it outlives the queue. The connections thus end
    // because the queue goes, not because their receiver does.
    QObject context;
    int emitted = 0;
    {
        auto pQueue = makeQueue(30, 30);
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &context, [&] { ++emitted; });
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, &context,
                         [&] { ++emitted; });
        pQueue->enqueueGameserverMessage(talkMessage("never"));
        // Puts a request into the other direction too, so that both delays are running when the
        // queue is destroyed.
        pQueue->sendGoNorth(pb::GameclientMessageGoNorth());
    }
    // Waits until both timers would have fired, about 32 ms. Checking at once would prove nothing,
    // since neither message is due yet.
    waitForTimersDueBy(30);
    EXPECT_EQ(emitted, 0);
}

TEST(ProtocolMessageQueueReceiving, ReceiverThatDestroysTheQueueEndsTheDrain)
{
    // The session ends on this message and lets its queue go, while a
    // further message waits behind it: from the typed signal, or already
    // from the generic one, whose message then gets no typed signal.
    for (const bool onGenericSignal : {false, true}) {
        auto pQueue = makeQueue();
        QObject context;
        std::vector<std::string> seen;
        bool entered = false;
        // Runs at most once. Should the queue go on delivering after all, the flag keeps a second
        // call from using the pointer that the first one emptied.
        auto endSession = [&] {
            if (entered)
                return;
            entered = true;
            // Something has to be waiting when the queue goes, otherwise a drain that carried on
            // would have nothing to deliver and the test would not notice.
            pQueue->enqueueGameserverMessage(talkMessage("behind"));
            // Destroys the queue while it is emitting the signal that led here. After the receiver
            // returns, the queue must not touch its own members any more.
            pQueue.reset();
        };
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedMessage, &context, [&] {
            if (onGenericSignal)
                endSession();
        });
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage, &context,
                         [&](const pb::GameserverMessageTalk& talk) {
                             seen.push_back(talk.text());
                             endSession();
                         });
        // The owning pointer is emptied during the call below, so the call goes through a plain
        // one. That one dangles as soon as the call is over and is not used again.
        auto* pRaw = pQueue.get();
        pRaw->enqueueGameserverMessage(talkMessage("last"));
        EXPECT_EQ(pQueue, nullptr);
        // Ended from the generic signal, the message gets no typed signal and the list stays
        // empty. Ended from the typed signal, the list holds "last" alone. "behind" must not
        // appear in either case.
        EXPECT_EQ(seen, onGenericSignal ? std::vector<std::string>{} : std::vector<std::string>{"last"})
            << onGenericSignal;
    }
}

TEST(ProtocolMessageQueueReceiving, FailingReceiverLosesOnlyItsMessage)
{
    // Without a delay the failure reaches the producer that enqueued; the
    // messages behind the failed one go out with the next enqueue.
    {
        auto pQueue = makeQueue();
        TReceiveLog log(*pQueue);
        // Limits the failure to the first "bad" message. It is set before the throw, since nothing
        // after the throw is reached.
        bool thrown = false;
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage, &log.context,
                         [&](const pb::GameserverMessageTalk& talk) {
                             if (talk.text() == "bad" && !thrown) {
                                 thrown = true;
                                 // Enqueued while "bad" is being delivered, so it waits behind it
                                 // and is still in the queue when the exception ends the drain.
                                 pQueue->enqueueGameserverMessage(closeContainerMessage(5));
                                 throw std::runtime_error("unhandled enum value");
                             }
                         });
        EXPECT_THROW(pQueue->enqueueGameserverMessage(talkMessage("bad")), std::runtime_error);
        // The log was connected first, so "talk bad" was entered before the throw. The container
        // message is missing because the drain stopped.
        EXPECT_EQ(log.events, (Events{"message bad", "talk bad"}));
        pQueue->enqueueGameserverMessage(talkMessage("next"));
        // The message left behind goes out ahead of the new one, so the order of arrival holds
        // across a failure.
        EXPECT_EQ(log.events,
                  (Events{"message bad", "talk bad", "message 111", "close 5", "message next", "talk next"}));
    }
    // With a delay nothing but the event loop is above the drain: the failure
    // is logged and the rest still goes out.
    {
        // The timer starts the drain now, so there is no producer to receive the exception, and Qt
        // does not support exceptions that pass through its event loop.
        auto pQueue = makeQueue(10);
        TReceiveLog log(*pQueue);
        QObject::connect(pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage, &log.context,
                         [&](const pb::GameserverMessageTalk& talk) {
                             // A handler meets a value outside its converter's table.
                             if (talk.text() == "bad")
                                 orvan::protocol::toClientInventorySlot(pb::INVENTORY_POSITION_ANY);
                         });
        pQueue->enqueueGameserverMessage(talkMessage("bad"));
        pQueue->enqueueGameserverMessage(talkMessage("good"));
        // Two messages with two entries each. The failing one counts in full, as its entries are
        // made before its handler throws.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.events.size() == 4; }));
        EXPECT_EQ(log.events, (Events{"message bad", "talk bad", "message good", "talk good"}));
    }
}

TEST(ProtocolMessageQueueReceiving, KindNamesForLogs)
{
    EXPECT_EQ(orvan::protocol::gameserverMessageKindName(170), "GameserverMessageTalk");
    // A number without a kind still gives a usable text for the log, with the number in it,
    // instead of an error.
    EXPECT_EQ(orvan::protocol::gameserverMessageKindName(1), "unknown kind 1");
}

namespace {

// Collects both outbound signals of a queue.
struct TSendLog
{
    explicit TSendLog(TProtocolMessageQueue& queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::sendMessage, &context,
                         [this](const TGameclientMessagePointer& p) {
                             // Keeps the shared pointer and not a copy, so that a test can check
                             // whether both signals carried the same envelope.
                             sent.push_back(p);
                             order += 's';
                         });
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess, &context,
                         [this](const TGameclientMessagePointer& p) {
                             released.push_back(p);
                             order += 'r';
                         });
    }

    QObject context;
    std::vector<TGameclientMessagePointer> sent;
    std::vector<TGameclientMessagePointer> released;
    // 's' for sendMessage, 'r' for clientMessageReadyToProcess, as they came.
    std::string order;
};

} // namespace

TEST(ProtocolMessageQueueSending, EverySendSlotWrapsItsRequestUnderItsOwnNumber)
{
    auto pQueue = makeQueue();
    TSendLog log(*pQueue);
    const QMetaObject* pMeta = pQueue->metaObject();
    // Fixes the number of kinds, so that a table with missing rows does not pass by simply giving
    // the loop less to do.
    ASSERT_EQ(orvan::protocol::gameclientMessageKinds().size(), 148u);
    for (const auto& kind : orvan::protocol::gameclientMessageKinds()) {
        SCOPED_TRACE(kind.member);
        const QByteArray className = "orvan::protobuf::protocol::" + QByteArray(kind.className);
        // The same lookup as for the signals: the signature must be in normalized form, or the
        // slot is not found.
        const int index = pMeta->indexOfSlot(
            QMetaObject::normalizedSignature(QByteArray(kind.member) + "(const " + className + "&)"));
        ASSERT_GE(index, 0);
        // Finding a class by its name works for registered types alone, so this also checks that
        // the request class is registered.
        const int typeId = QMetaType::type(className);
        ASSERT_NE(typeId, QMetaType::UnknownType);
        void* pRequest = QMetaType::create(typeId);
        // A field the slot does not know: it must reach the envelope untouched.
        static_cast<google::protobuf::MessageLite*>(pRequest)->ParseFromString(markedBody(kind.type));
        const bool invoked = pMeta->method(index).invoke(pQueue.get(), Qt::DirectConnection,
                                                         QGenericArgument(className.constData(), pRequest));
        // The request is destroyed before the envelope is looked at. The comparison below
        // therefore holds only if the slot took a copy. It also comes before the assertion, so
        // that a failed call does not leak the request.
        QMetaType::destroy(typeId, pRequest);
        ASSERT_TRUE(invoked);

        ASSERT_EQ(log.sent.size(), 1u);
        ASSERT_EQ(log.released.size(), 1u);
        // One envelope goes through both signals; it is not built a second time for the release.
        EXPECT_EQ(log.sent.front(), log.released.front());
        const auto& envelope = *log.released.front();
        EXPECT_EQ(envelope.type(), kind.type);
        EXPECT_FALSE(envelope.has_meta_data());
        // Type, then exactly one extension under the same number: nothing else.
        EXPECT_EQ(envelope.SerializeAsString(), varint(1 << 3) + varint(static_cast<quint64>(kind.type)) +
                                                    lengthDelimited(kind.type, markedBody(kind.type)));
        // Emptied so that the next kind again has to produce exactly one envelope per signal.
        log.sent.clear();
        log.released.clear();
    }
}

// Each request type leaves through the send slot of its own name: the slot
// found by name alone wraps its request under the type the table gives it.
TEST(ProtocolMessageQueueSending, EachSendSlotByNameSendsItsOwnType)
{
    // Names and numbers are written out here, while the test above takes both from the kind table.
    // A wrong pairing in that table would agree with itself there but not with these rows. The
    // spelling must be that of the slot as declared, as with sendGetChanneList.
    const struct
    {
        int type;
        const char* slot;
    } rows[] = {
        {10, "sendLogin"},
        {11, "sendSecondaryLogin"},
        {15, "sendEnterWorld"},
        {20, "sendQuitGame"},
        {28, "sendConnectionPingBack"},
        {29, "sendPing"},
        {30, "sendPingBack"},
        {40, "sendStashAction"},
        {41, "sendDepotSearchRetrieve"},
        {42, "sendTrackBestiaryRace"},
        {43, "sendPartyHuntAnalyser"},
        {44, "sendTeamFinderAssembleTeam"},
        {45, "sendTeamFinderJoinTeam"},
        {96, "sendTrackImbuementsMessage"},
        {97, "sendRequestSkillWheel"},
        {98, "sendApplySkillWheel"},
        {100, "sendGoPath"},
        {101, "sendGoNorth"},
        {102, "sendGoEast"},
        {103, "sendGoSouth"},
        {104, "sendGoWest"},
        {105, "sendStop"},
        {106, "sendGoNorthEast"},
        {107, "sendGoSouthEast"},
        {108, "sendGoSouthWest"},
        {109, "sendGoNorthWest"},
        {111, "sendRotateNorth"},
        {112, "sendRotateEast"},
        {113, "sendRotateSouth"},
        {114, "sendRotateWest"},
        {115, "sendTeleport"},
        {118, "sendCharacterTradeConfiguration"},
        {119, "sendEquipObject"},
        {120, "sendMoveObject"},
        {121, "sendLookNPCTrade"},
        {122, "sendBuyObject"},
        {123, "sendSellObject"},
        {124, "sendCloseNPCTrade"},
        {125, "sendTradeObject"},
        {126, "sendLookTrade"},
        {127, "sendAcceptTrade"},
        {128, "sendRejectTrade"},
        {129, "sendFriendSystemAction"},
        {130, "sendUseObject"},
        {131, "sendUseTwoObjects"},
        {132, "sendUseOnCreature"},
        {133, "sendTurnObject"},
        {134, "sendConfigureShowOffSocket"},
        {135, "sendCloseContainer"},
        {136, "sendUpContainer"},
        {137, "sendEditText"},
        {138, "sendEditList"},
        {139, "sendToggleWrapState"},
        {140, "sendLook"},
        {141, "sendLookAtCreature"},
        {142, "sendJoinAggression"},
        {143, "sendQuickLoot"},
        {144, "sendManagedContainer"},
        {145, "sendQuickLootBlackWhitelist"},
        {146, "sendOpenDepotSearch"},
        {147, "sendCloseDepotSearch"},
        {148, "sendDepotSearchType"},
        {149, "sendOpenParentContainer"},
        {150, "sendTalkMessage"},
        {151, "sendGetChanneList"},
        {152, "sendJoinChannel"},
        {153, "sendLeaveChannel"},
        {154, "sendPrivateChannel"},
        {155, "sendGuildMessage"},
        {156, "sendEditGuildMessage"},
        {157, "sendGetTextForReport"},
        {158, "sendCloseNPCChannel"},
        {159, "sendSetCreaturePodiumConfiguration"},
        {160, "sendSetTactics"},
        {161, "sendAttack"},
        {162, "sendFollow"},
        {163, "sendInviteToParty"},
        {164, "sendJoinParty"},
        {165, "sendRevokeInvitation"},
        {166, "sendPassLeadership"},
        {167, "sendLeaveParty"},
        {168, "sendShareExperience"},
        {170, "sendOpenChannel"},
        {171, "sendInviteToChannel"},
        {172, "sendExcludeFromChannel"},
        {173, "sendCyclopediaHouseAction"},
        {174, "sendOpenBosstiary"},
        {175, "sendOpenBossSlots"},
        {176, "sendEditBossSlot"},
        {177, "sendHighscoresMessage"},
        {186, "sendPreyHuntingTaskAction"},
        {190, "sendCancel"},
        {191, "sendExaltationAction"},
        {192, "sendOpenExaltationHistory"},
        {201, "sendOpenTransactionDetails"},
        {202, "sendSetExivaOptions"},
        {203, "sendBrowseField"},
        {204, "sendSeekInContainer"},
        {205, "sendInspectObject"},
        {206, "sendInspectPlayer"},
        {207, "sendBlessingsDialog"},
        {208, "sendTrackQuestflags"},
        {209, "sendMarketStatistics"},
        {210, "sendGetOutfit"},
        {211, "sendSetOutfit"},
        {212, "sendMount"},
        {213, "sendApplyImbuement"},
        {214, "sendApplyClearingCharm"},
        {215, "sendCloseImbuingDialog"},
        {216, "sendOpenRewardWall"},
        {217, "sendDailyRewardHistory"},
        {218, "sendCollectDailyReward"},
        {219, "sendCyclopediaMapAction"},
        {220, "sendAddBuddy"},
        {221, "sendRemoveBuddy"},
        {222, "sendEditBuddy"},
        {223, "sendBuddyGroup"},
        {224, "sendMarkGameNewsAsRead"},
        {225, "sendOpenMonsterCyclopedia"},
        {226, "sendOpenMonsterCyclopediaMonsters"},
        {227, "sendOpenMonsterCyclopediaRace"},
        {228, "sendMonsterBonusEffectAction"},
        {229, "sendOpenCyclopediaCharacterInfo"},
        {230, "sendBugReport"},
        {231, "sendGemAtelier"},
        {232, "sendGetOfferDescription"},
        {233, "sendStoreEvent"},
        {235, "sendPreyAction"},
        {236, "sendSetHirelingName"},
        {237, "sendRequestResourceBalance"},
        {238, "sendGreet"},
        {239, "sendTransferCurrency"},
        {240, "sendGetQuestLog"},
        {241, "sendGetQuestLine"},
        {242, "sendRuleViolationReport"},
        {243, "sendGetObjectInfo"},
        {244, "sendMarketLeave"},
        {245, "sendMarketBrowse"},
        {246, "sendMarketCreate"},
        {247, "sendMarketCancel"},
        {248, "sendMarketAccept"},
        {249, "sendAnswerModalDialog"},
        {250, "sendRequestStoreCategories"},
        {251, "sendRequestStoreOffers"},
        {252, "sendBuyStoreOffer"},
        {253, "sendOpenTransactionHistory"},
        {254, "sendGetTransactionHistory"},
        {255, "sendGatherAll"},
    };
    auto pQueue = makeQueue();
    TSendLog log(*pQueue);
    const QMetaObject* pMeta = pQueue->metaObject();
    std::set<std::string> seen;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.slot);
        int index = -1;
        // Starts behind the methods inherited from QObject, so that just the queue's own are
        // searched.
        for (int m = pMeta->methodOffset(); m < pMeta->methodCount(); ++m) {
            const QMetaMethod method = pMeta->method(m);
            // Asks for a slot with one parameter, which leaves out signals and overloads without a
            // request, including those that default arguments produce.
            if (method.methodType() == QMetaMethod::Slot && method.name() == row.slot && method.parameterCount() == 1)
                index = m;
        }
        ASSERT_GE(index, 0) << "no send slot of that name";
        seen.insert(row.slot);
        const QMetaMethod method = pMeta->method(index);
        // The request class is taken from the slot's own parameter. An unregistered class gives
        // UnknownType, and no request could be created from it.
        const int typeId = method.parameterType(0);
        ASSERT_NE(typeId, QMetaType::UnknownType);
        // An empty request is enough, because this test looks at the envelope's type and not at
        // the body. It belongs to the test and is destroyed right after the call.
        void* pRequest = QMetaType::create(typeId);
        const bool invoked =
            method.invoke(pQueue.get(), Qt::DirectConnection, QGenericArgument(QMetaType::typeName(typeId), pRequest));
        QMetaType::destroy(typeId, pRequest);
        ASSERT_TRUE(invoked);
        ASSERT_EQ(log.released.size(), 1u);
        EXPECT_EQ(log.released.front()->type(), row.type);
        log.sent.clear();
        log.released.clear();
    }
    // The set drops repeated names, so equal sizes mean that no slot is listed twice.
    EXPECT_EQ(seen.size(), std::size(rows));
}

TEST(ProtocolMessageQueueSending, RequestsLeaveInOrderAsTheHandlerBuiltThem)
{
    auto pQueue = makeQueue();
    TSendLog log(*pQueue);
    bool answered = false;
    std::vector<int> releasedInside;
    // A request sent while one is being released follows it, never nested.
    QObject::connect(pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, &log.context,
                     [&](const TGameclientMessagePointer& pMessage) {
                         // Reacts to the first request alone. The stop request sent here passes
                         // through this receiver too, but has another type.
                         if (pMessage->type() == pb::GAMECLIENT_MESSAGE_TYPE_GONORTH && !answered) {
                             answered = true;
                             pQueue->sendStop(pb::GameclientMessageStop());
                             // The log runs before this receiver and has already counted the first
                             // request. A size of 1 means that the stop request, though sent, has
                             // not been released yet.
                             releasedInside.push_back(static_cast<int>(log.released.size()));
                         }
                     });

    pb::GameclientMessageMoveObject move;
    move.mutable_position()->set_unknown_location(true);
    // Sets the field to its default value on purpose: it must arrive as present, unlike the fields
    // that were not set.
    move.set_amount(0);
    pQueue->sendGoNorth(pb::GameclientMessageGoNorth());
    pQueue->sendMoveObject(move);

    ASSERT_EQ(log.released.size(), 3u);
    // Each request is announced before it is released.
    EXPECT_EQ(log.order, "srsrsr");
    // The letters above would be the same if the stop request had been released from within the
    // first release, so the nesting has to be ruled out by this count.
    EXPECT_EQ(releasedInside, (std::vector<int>{1}));
    EXPECT_EQ(log.released[0]->type(), pb::GAMECLIENT_MESSAGE_TYPE_GONORTH);
    EXPECT_TRUE(log.released[0]->HasExtension(pb::gameclient_message_go_north));
    // The stop request comes second because it was sent during the first release, before the
    // handler got to its move request.
    EXPECT_EQ(log.released[1]->type(), pb::GAMECLIENT_MESSAGE_TYPE_STOP);
    EXPECT_EQ(log.released[2]->type(), pb::GAMECLIENT_MESSAGE_TYPE_MOVEOBJECT);
    const auto& sentMove = log.released[2]->GetExtension(pb::gameclient_message_move_object);
    EXPECT_TRUE(sentMove.has_amount());
    EXPECT_FALSE(sentMove.has_object());
    EXPECT_FALSE(sentMove.has_destination());
    EXPECT_EQ(sentMove.SerializeAsString(), move.SerializeAsString());
}

TEST(ProtocolMessageQueueSending, DelayReleasesRequestsTogetherAfterTheFirst)
{
    auto pQueue = makeQueue(0, 100);
    TSendLog log(*pQueue);
    pQueue->sendGoNorth(pb::GameclientMessageGoNorth());
    pQueue->sendGoEast(pb::GameclientMessageGoEast());
    // The delay holds back the release but not the announcement: sendMessage has come for both
    // requests while neither has been released.
    EXPECT_EQ(log.sent.size(), 2u);
    EXPECT_TRUE(log.released.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.released.empty(); }));
    // The wait ends at the first release, so finding both here means that they left together.
    ASSERT_EQ(log.released.size(), 2u);
    EXPECT_EQ(log.released[0]->type(), pb::GAMECLIENT_MESSAGE_TYPE_GONORTH);
    EXPECT_EQ(log.released[1]->type(), pb::GAMECLIENT_MESSAGE_TYPE_GOEAST);
}

TEST(ProtocolMessageQueueSending, ARequestWithinTheDelayDoesNotPutTheFirstOff)
{
    // The second request comes half-way through the first one's delay: both
    // leave when that delay is over, not a whole delay after the second.
    constexpr int delay = 600;
    auto pQueue = makeQueue(0, delay);
    TSendLog log(*pQueue);
    pQueue->sendGoNorth(pb::GameclientMessageGoNorth());
    waitForTimersDueBy(delay / 2);
    // A stall here says nothing about the queue, because the first delay may have run out before
    // there was a second request. The test is skipped then, not failed.
    if (!log.released.empty())
        GTEST_SKIP() << "the machine stalled for the whole delay before the second request";
    pQueue->sendGoEast(pb::GameclientMessageGoEast());
    EXPECT_TRUE(log.released.empty());
    // The first delay runs out within this wait; one started again by the
    // second request would not.
    waitForTimersDueBy(delay * 6 / 10);
    // In numbers: the second request comes after about 316 ms and the second wait takes 360 + 18 +
    // 1 = 379 ms, so this point is reached at about 695 ms. The first delay is over at 600, or 630
    // at the latest for a coarse timer. A delay started again by the second request would last
    // until about 916.
    ASSERT_EQ(log.released.size(), 2u);
    EXPECT_EQ(log.released[0]->type(), pb::GAMECLIENT_MESSAGE_TYPE_GONORTH);
    EXPECT_EQ(log.released[1]->type(), pb::GAMECLIENT_MESSAGE_TYPE_GOEAST);
}

TEST(ProtocolMessageQueue, BothDirectionsCrossThreadsThroughQueuedConnections)
{
    auto pQueue = makeQueue();
    QObject context;
    std::string text;
    int released = 0;
    // Both objects live in one thread, but a queued connection handles its arguments as it would
    // between threads: it stores copies and delivers them from the event loop. For that the
    // argument types have to be registered with Qt.
    QObject::connect(
        pQueue.get(), &TProtocolMessageQueue::receivedTalkMessage, &context,
        [&](const pb::GameserverMessageTalk& talk) { text = talk.text(); }, Qt::QueuedConnection);
    QObject::connect(
        pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, &context,
        [&](const TGameclientMessagePointer& p) { released = p->type(); }, Qt::QueuedConnection);
    pQueue->enqueueGameserverMessage(talkMessage("queued"));
    pQueue->sendStop(pb::GameclientMessageStop());
    // The signal has been emitted by now, but a queued receiver runs no earlier than the next turn
    // of the event loop.
    EXPECT_TRUE(text.empty());
    // Waits for both directions, since the two deliveries are separate events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.empty() && released != 0; }));
    EXPECT_EQ(text, "queued");
    EXPECT_EQ(released, pb::GAMECLIENT_MESSAGE_TYPE_STOP);
}
