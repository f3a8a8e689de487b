#include "protocol/messagequeue/protocolmessagequeue.h"

#include "protocol/messagequeue/protocolmessagekinds.h"
#include "protocol/messagequeue/reentrancyguard.h"

#include "protocol/gameclient.pb.h"
#include "protocol/gameserver.pb.h"

#include <QLoggingCategory>

#include <limits>
#include <mutex>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcProtocolMessageQueue, "orvan.protocol.messagequeue")

namespace orvan::protocol {

namespace pb = orvan::protobuf::protocol;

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
    qCWarning(lcProtocolMessageQueue).nospace() << "The " << direction << " delay of " << delay
                                                << " ms is too long; it is held for " << longest << " ms";
    return static_cast<int>(longest);
}

void startUnlessRunning(QTimer& timer)
{
    if (!timer.isActive())
        timer.start();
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
    : QObject(nullptr),
      m_pInboundState(std::make_shared<TDrainState>()),
      m_pOutboundState(std::make_shared<TDrainState>())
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
    m_InboundMessages.push_back(pMessage);
    if (m_InboundTimer.interval() == 0)
        fireEmitSignalForNewProtocolMessage();
    else
        startUnlessRunning(m_InboundTimer);
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    const std::shared_ptr<TDrainState> pState = m_pInboundState;
    if (pState->emitting) {
        // A receiver enqueued while we emit: the running drain takes it; the
        // timer only covers a drain that waits in a nested event loop.
        startUnlessRunning(m_InboundTimer);
        return;
    }
    TReentrancyGuard guard(pState->emitting);
    while (!m_InboundMessages.empty()) {
        const orvan::protobuf::TGameserverMessagePointer pMessage = std::move(m_InboundMessages.front());
        m_InboundMessages.pop_front();
        pState->currentKind = pMessage->type();
        emit receivedMessage(pMessage);
        if (!pState->alive)
            return;
        emitTypedSignal(*pMessage);
        if (!pState->alive)
            return;
    }
}

void TProtocolMessageQueue::emitTypedSignal(const pb::GameserverMessage& message)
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
    const std::shared_ptr<TDrainState> pState = m_pInboundState;
    try {
        fireEmitSignalForNewProtocolMessage();
    } catch (const std::exception& e) {
        qCCritical(lcProtocolMessageQueue).noquote()
            << "A receiver of the server message" << gameserverMessageKindName(pState->currentKind)
            << "failed:" << e.what();
    } catch (...) {
        qCCritical(lcProtocolMessageQueue).noquote()
            << "A receiver of the server message" << gameserverMessageKindName(pState->currentKind)
            << "failed with an unknown exception";
    }
    if (pState->alive && !m_InboundMessages.empty())
        startUnlessRunning(m_InboundTimer);
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(const orvan::protobuf::TGameclientMessagePointer& pMessage,
                                                               pb::EGameclientMessageType type)
{
    pMessage->set_type(type);
    enqueueGameclientMessage(pMessage);
}

void TProtocolMessageQueue::enqueueGameclientMessage(const orvan::protobuf::TGameclientMessagePointer& pMessage)
{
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

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    const std::shared_ptr<TDrainState> pState = m_pOutboundState;
    if (pState->emitting) {
        startUnlessRunning(m_OutboundTimer);
        return;
    }
    TReentrancyGuard guard(pState->emitting);
    while (!m_OutboundMessages.empty()) {
        const orvan::protobuf::TGameclientMessagePointer pMessage = std::move(m_OutboundMessages.front());
        m_OutboundMessages.pop_front();
        pState->currentKind = pMessage->type();
        emit clientMessageReadyToProcess(pMessage);
        if (!pState->alive)
            return;
    }
}

void TProtocolMessageQueue::onOutboundTimer()
{
    const std::shared_ptr<TDrainState> pState = m_pOutboundState;
    try {
        fireEmitSignalForNewClientProtocolMessage();
    } catch (const std::exception& e) {
        qCCritical(lcProtocolMessageQueue) << "A receiver of the client request of type" << pState->currentKind
                                           << "failed:" << e.what();
    } catch (...) {
        qCCritical(lcProtocolMessageQueue) << "A receiver of the client request of type" << pState->currentKind
                                           << "failed with an unknown exception";
    }
    if (pState->alive && !m_OutboundMessages.empty())
        startUnlessRunning(m_OutboundTimer);
}

} // namespace orvan::protocol
