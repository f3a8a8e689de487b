#include "protocol/messagequeue/protocolmessagequeue.h"

#include "protocol/messagequeue/protocolmessagekinds.h"
#include "protocol/messagequeue/reentrancyguard.h"
#include "protocol/protocollogging.h"

#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameserver.pb.h"

#include <limits>
#include <mutex>
#include <stdexcept>

namespace orvan::protocol {

namespace pp = orvan::protobuf::protocol;

struct TProtocolMessageQueue::TDrainState
{
    bool emitting = false;
    bool alive = true;
    // The kind being emitted, for the log when a receiver fails.
    int currentKind = 0;
};

namespace {

// QTimer takes a signed 32-bit interval; a longer delay is held as long as
// the timer allows.
int timerInterval(quint64 delay, const char* direction)
{
    constexpr quint64 longest = std::numeric_limits<qint32>::max();
    if (delay <= longest)
        return static_cast<int>(delay);
    qCWarning(lcProtocolMessageQueue).nospace()
        << "The " << direction << " delay of " << delay << " ms is too long; it is held for " << longest << " ms";
    return static_cast<int>(longest);
}

void startUnlessRunning(QTimer& timer)
{
    if (!timer.isActive())
        timer.start();
}

// One drain of a direction: takes the front message out before emitting it,
// so that whatever a receiver does, a message is never emitted twice.
// emitOne returns false when the queue has gone meanwhile.
template <typename TState, typename TPointer, typename TEmitOne>
void drain(const std::shared_ptr<TState>& pState, std::deque<TPointer>& fifo, QTimer& timer, TEmitOne emitOne)
{
    if (pState->emitting) {
        // A receiver enqueued while we emit: the running drain takes it; the
        // timer only covers a drain that waits in a nested event loop.
        startUnlessRunning(timer);
        return;
    }
    TReentrancyGuard guard(pState->emitting);
    while (!fifo.empty()) {
        const TPointer pMessage = std::move(fifo.front());
        fifo.pop_front();
        pState->currentKind = pMessage->type();
        if (!emitOne(pMessage))
            return;
    }
}

// A drain run by its timer has only the event loop above it: a receiver's
// exception ends here, logged, and what is left waits for the next timeout.
template <typename TState, typename TPointer, typename TDrain>
void drainFromTimer(const std::shared_ptr<TState>& pState, const std::deque<TPointer>& fifo, QTimer& timer,
                    TDrain drainNow, QString (*describeKind)(int))
{
    const auto currentKind = [&] { return describeKind(pState->currentKind); };
    try {
        drainNow();
    } catch (const std::exception& e) {
        qCCritical(lcProtocolMessageQueue).noquote() << "A receiver of" << currentKind() << "failed:" << e.what();
    } catch (...) {
        qCCritical(lcProtocolMessageQueue).noquote()
            << "A receiver of" << currentKind() << "failed with an unknown exception";
    }
    if (pState->alive && !fifo.empty())
        startUnlessRunning(timer);
}

} // namespace

QString gameserverMessageKindName(int type)
{
    for (const auto& kind : gameserverMessageKinds()) {
        if (kind.type == type)
            return QString::fromLatin1(kind.className);
    }
    return QStringLiteral("unknown kind %1").arg(type);
}

TProtocolMessageQueue::TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> pConfiguration)
    : QObject(nullptr)
    , m_pInboundState(std::make_shared<TDrainState>())
    , m_pOutboundState(std::make_shared<TDrainState>())
{
    const TProtocolMessageQueueConfiguration configuration =
        pConfiguration ? *pConfiguration : TProtocolMessageQueueConfiguration();

    m_InboundTimer.setSingleShot(true);
    m_InboundTimer.setInterval(timerInterval(configuration.gameserverMessageDelay, "server message"));
    connect(&m_InboundTimer, &QTimer::timeout, this, &TProtocolMessageQueue::onInboundTimer);
    m_OutboundTimer.setSingleShot(true);
    m_OutboundTimer.setInterval(timerInterval(configuration.gameclientMessageDelay, "client request"));
    connect(&m_OutboundTimer, &QTimer::timeout, this, &TProtocolMessageQueue::onOutboundTimer);

    static std::once_flag registered;
    std::call_once(registered, registerProtocolMessageMetaTypes);
}

TProtocolMessageQueue::~TProtocolMessageQueue()
{
    // A drain further up the stack sees this and stops; what is still queued
    // goes with the FIFOs, unemitted.
    m_pInboundState->alive = false;
    m_pOutboundState->alive = false;
}

void TProtocolMessageQueue::enqueueGameserverMessage(const orvan::protobuf::TGameserverMessagePointer& pMessage)
{
    if (!pMessage) {
        qCWarning(lcProtocolMessageQueue) << "An empty server message was not enqueued";
        return;
    }
    if (m_InboundTimer.interval() != 0) {
        m_InboundMessages.push_back(pMessage);
        startUnlessRunning(m_InboundTimer);
        return;
    }
    if (!m_InboundMessages.empty() || m_pInboundState->emitting) {
        m_InboundMessages.push_back(pMessage);
        fireEmitSignalForNewProtocolMessage();
        return;
    }
    // Nothing waits before it and no drain runs: the message goes out at
    // once, without the trip through the FIFO, as the drain would emit it;
    // what its receivers enqueue meanwhile follows it.
    const std::shared_ptr<TDrainState> pState = m_pInboundState;
    {
        TReentrancyGuard guard(pState->emitting);
        pState->currentKind = pMessage->type();
        if (!emitServerMessage(pState, pMessage))
            return;
    }
    if (!m_InboundMessages.empty())
        fireEmitSignalForNewProtocolMessage();
}

bool TProtocolMessageQueue::emitServerMessage(const std::shared_ptr<TDrainState>& pState,
                                              const orvan::protobuf::TGameserverMessagePointer& pMessage)
{
    emit receivedMessage(pMessage);
    if (!pState->alive)
        return false;
    emitTypedSignal(*pMessage);
    return pState->alive;
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    const std::shared_ptr<TDrainState> pState = m_pInboundState;
    drain(pState, m_InboundMessages, m_InboundTimer, [&](const orvan::protobuf::TGameserverMessagePointer& pMessage) {
        return emitServerMessage(pState, pMessage);
    });
}

void TProtocolMessageQueue::emitTypedSignal(const pp::GameserverMessage& message)
{
    // The body sits under the number of its type; only a message whose type
    // and body disagree needs the search over every kind.
    if (emitTypedSignalOfKind(message.type(), message))
        return;
    for (const auto& kind : gameserverMessageKinds()) {
        if (kind.type != message.type() && emitTypedSignalOfKind(kind.type, message))
            return;
    }
}

void TProtocolMessageQueue::onInboundTimer()
{
    drainFromTimer(
        m_pInboundState, m_InboundMessages, m_InboundTimer, [this] { fireEmitSignalForNewProtocolMessage(); },
        [](int kind) { return QStringLiteral("the server message %1").arg(gameserverMessageKindName(kind)); });
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(
    const orvan::protobuf::TGameclientMessagePointer& pMessage, pp::EGameclientMessageType type)
{
    if (pMessage)
        pMessage->set_type(type);
    enqueueGameclientMessage(pMessage);
}

void TProtocolMessageQueue::enqueueGameclientMessage(const orvan::protobuf::TGameclientMessagePointer& pMessage)
{
    if (!pMessage) {
        qCWarning(lcProtocolMessageQueue) << "An empty client request was not enqueued";
        return;
    }
    const std::shared_ptr<TDrainState> pState = m_pOutboundState;
    m_OutboundMessages.push_back(pMessage);
    emit sendMessage(pMessage);
    if (!pState->alive)
        return;
    if (m_OutboundTimer.interval() == 0)
        fireEmitSignalForNewClientProtocolMessage();
    else
        startUnlessRunning(m_OutboundTimer);
}

void TProtocolMessageQueue::handleGameAction(std::shared_ptr<orvan::input::IGameAction> /*pGameAction*/)
{
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    const std::shared_ptr<TDrainState> pState = m_pOutboundState;
    drain(pState, m_OutboundMessages, m_OutboundTimer, [&](const orvan::protobuf::TGameclientMessagePointer& pMessage) {
        emit clientMessageReadyToProcess(pMessage);
        return pState->alive;
    });
}

void TProtocolMessageQueue::onOutboundTimer()
{
    drainFromTimer(
        m_pOutboundState, m_OutboundMessages, m_OutboundTimer, [this] { fireEmitSignalForNewClientProtocolMessage(); },
        [](int kind) { return QStringLiteral("the client request of type %1").arg(kind); });
}

} // namespace orvan::protocol
