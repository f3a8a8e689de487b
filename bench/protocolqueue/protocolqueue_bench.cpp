// Server messages per second through the protocol message queue to five
// connected receivers, against the floor of five plain virtual calls per
// message; plus the rarer paths (a body the type does not name, a request).
#include "protocol/messagequeue/protocolmessagequeue.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_creatures.pb.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace pb = orvan::protobuf::protocol;
using orvan::protocol::TProtocolMessageQueue;

namespace {

// Each benchmark prepares its receivers and a single message outside the timed loop, then passes
// that same message on in every iteration. The queue cases reach TReceiver through Qt signals, the
// baseline reaches THealthReceiver through base pointers, and both do the same addition per health
// delivery. Reading a sum after the loop keeps the compiler from dropping that work. An item is
// one message, not one delivery, so a health figure covers five receivers.
constexpr int ReceiverCount = 5;

// Connecting by member function pointer needs no slot declaration, so the class does without
// Q_OBJECT.
class TReceiver : public QObject
{
public:
    void onHealth(const pb::GameserverMessageCreatureHealth& body) { m_Sum += body.creature().creature_id(); }
    void onEnvelope(const orvan::protobuf::TGameclientMessagePointer& pMessage) { m_Sum += pMessage->type(); }
    // With the id 0x10000001 a 32-bit sum would wrap at the 16th message; 64 bits last for more
    // than 68 billion.
    quint64 m_Sum = 0;
};

std::shared_ptr<pb::GameserverMessage> healthMessage()
{
    auto pMessage = std::make_shared<pb::GameserverMessage>();
    pMessage->set_type(pb::GAMESERVER_MESSAGE_TYPE_CREATUREHEALTH);
    // The type and the body are set independently of each other. BM_QueueBodyFoundBySearch relies
    // on this when it changes only the type.
    pMessage->MutableExtension(pb::gameserver_message_creature_health)->mutable_creature()->set_creature_id(0x10000001);
    return pMessage;
}

void BM_QueueToFiveReceivers(benchmark::State& state)
{
    TProtocolMessageQueue queue(nullptr);
    // Declared after the queue, so the receivers are destroyed first, and each QObject drops its
    // connections as it goes.
    std::array<TReceiver, ReceiverCount> receivers;
    for (auto& receiver : receivers)
        QObject::connect(&queue, &TProtocolMessageQueue::receivedCreatureHealthMessage, &receiver,
                         &TReceiver::onHealth);
    const auto pMessage = healthMessage();
    // Queue and receivers live in one thread, so the default connections call the slots directly
    // during the emission.
    for (auto _ : state)
        queue.enqueueGameserverMessage(pMessage);
    benchmark::DoNotOptimize(receivers[0].m_Sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueToFiveReceivers);

// The same, with a body under another number than its type: the typed signal
// is found by the search over every kind.
void BM_QueueBodyFoundBySearch(benchmark::State& state)
{
    TProtocolMessageQueue queue(nullptr);
    std::array<TReceiver, ReceiverCount> receivers;
    for (auto& receiver : receivers)
        QObject::connect(&queue, &TProtocolMessageQueue::receivedCreatureHealthMessage, &receiver,
                         &TReceiver::onHealth);
    auto pMessage = healthMessage();
    // Only the number changes; the creature health extension stays in the envelope, and the same
    // receivers are connected as before.
    pMessage->set_type(pb::GAMESERVER_MESSAGE_TYPE_PING);
    for (auto _ : state)
        queue.enqueueGameserverMessage(pMessage);
    benchmark::DoNotOptimize(receivers[0].m_Sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QueueBodyFoundBySearch);

class IHealthReceiver
{
public:
    virtual ~IHealthReceiver() = default;
    virtual void onHealth(const pb::GameserverMessageCreatureHealth& body) = 0;
};

class THealthReceiver : public IHealthReceiver
{
public:
    void onHealth(const pb::GameserverMessageCreatureHealth& body) override { m_Sum += body.creature().creature_id(); }
    quint64 m_Sum = 0;
};

void BM_PlainVirtualCallsToFiveReceivers(benchmark::State& state)
{
    std::array<THealthReceiver, ReceiverCount> receivers;
    std::array<IHealthReceiver*, ReceiverCount> targets{};
    for (int i = 0; i < ReceiverCount; ++i)
        targets[i] = &receivers[i];
    // Lets the pointer array escape, so the compiler cannot assume which class stands behind each
    // pointer and turn the virtual calls into direct ones.
    benchmark::DoNotOptimize(targets);
    const auto pMessage = healthMessage();
    for (auto _ : state) {
        // The extension is fetched inside the loop, once per message, so the baseline includes one
        // body look-up for its five calls.
        const auto& body = pMessage->GetExtension(pb::gameserver_message_creature_health);
        for (IHealthReceiver* pTarget : targets)
            pTarget->onHealth(body);
        // Forces the sums to be written in each iteration; otherwise the additions of many
        // iterations could be merged.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(receivers[0].m_Sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainVirtualCallsToFiveReceivers);

// A request through its send slot: the envelope is allocated and the request
// copied into it.
void BM_SendSlotToOneReceiver(benchmark::State& state)
{
    TProtocolMessageQueue queue(nullptr);
    TReceiver receiver;
    QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess, &receiver, &TReceiver::onEnvelope);
    // No field is set, so the copy measured here is that of an empty request.
    const pb::GameclientMessageGoNorth request;
    for (auto _ : state)
        queue.sendGoNorth(request);
    benchmark::DoNotOptimize(receiver.m_Sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SendSlotToOneReceiver);

} // namespace
