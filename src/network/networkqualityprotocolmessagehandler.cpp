/*
 * Supervises the link by sending pings, timing their answers and reporting silence. Login success
 * starts the cycle; after that checkPing has to be called repeatedly, because it is what sends due
 * pings and notices an expired deadline. Ping-backs and ordinary messages move the shared base
 * time and deadline forward. Send times wait in a queue until an answer takes the oldest one.
 * Everything outgoing leaves as a signal.
 */
#include "network/networkqualityprotocolmessagehandler.h"

#include "network/networklogging.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/logging/slotborder.h"

#include <algorithm>
#include <stdexcept>

namespace orvan::network {

namespace pp = orvan::protobuf::protocol;

namespace {
} // namespace

TNetworkQualityProtocolMessageHandler::TNetworkQualityProtocolMessageHandler(
    std::shared_ptr<::shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
    registerNetworkMetaTypes();
    // Registered under its qualified name so that Qt can carry it through queued connections.
    qRegisterMetaType<TPacketSequenceNumber>("orvan::network::TPacketSequenceNumber");
}

TNetworkQualityProtocolMessageHandler::~TNetworkQualityProtocolMessageHandler() = default;

qint64 TNetworkQualityProtocolMessageHandler::now() const
{
    return m_pClock->getMilliseconds();
}

// Protected maps to Primary and unprotected to Secondary; any other number throws instead of being
// taken for one of them.
EConnectionType TNetworkQualityProtocolMessageHandler::fromProtocolConnectionType(int value)
{
    switch (value) {
    case pp::CONNECTION_TYPE_PROTECTED:
        return EConnectionType::Primary;
    case pp::CONNECTION_TYPE_UNPROTECTED:
        return EConnectionType::Secondary;
    }
    throw std::runtime_error("unhandled enum value");
}

int TNetworkQualityProtocolMessageHandler::toProtocolConnectionType(EConnectionType value)
{
    switch (value) {
    case EConnectionType::Primary:
        return pp::CONNECTION_TYPE_PROTECTED;
    case EConnectionType::Secondary:
        return pp::CONNECTION_TYPE_UNPROTECTED;
    }
    throw std::runtime_error("unhandled enum value");
}

void TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage()
{
    ::shared::runLoggingExceptions(lcNetworkQualityProtocolMessageHandler, "LoginSuccess", [&] {
        const qint64 time = now();
        m_PingCount = 0;
        m_RoundTripTime = 0;
        m_Measured = false;
        // With the base at the current time and a count of 0, the next checkPing sends the first
        // ping at once.
        m_NextPingBaseTime = time;
        m_Deadline = time + pingTimeout;
        m_TimedOut = false;
    });
}

void TNetworkQualityProtocolMessageHandler::checkPing()
{
    const qint64 time = now();
    // The base stays at its "never" value until login; no arithmetic on it.
    if (m_PingCount < maximumPingsPerSilence && m_NextPingBaseTime != never &&
        time >= m_NextPingBaseTime + static_cast<qint64>(m_PingCount) * pingSpacing) {
        // The deadline counts from the base and not from this ping, so repeated pings do not
        // postpone the time-out. With base B and spacing S they fall due at B, B+S, B+2S, until
        // the maximum count is reached.
        m_Deadline = m_NextPingBaseTime + pingTimeout;
        // Queued before sending, so that an answer arriving during the emission finds its send
        // time.
        m_UnansweredPingTimes.push_back(time);
        ++m_PingCount;
        sendPing();
    }
    if (!m_UnansweredPingTimes.empty()) {
        // While the oldest ping is overdue, its age replaces the round-trip time as an estimate,
        // rounded down: with a granularity of 100, an age of 370 would give 300.
        const qint64 age = time - m_UnansweredPingTimes.front();
        if (age > estimateMinimumAge) {
            m_Measured = false;
            m_RoundTripTime = age / estimateGranularity * estimateGranularity;
        }
    }
    // The flag limits the signal to once per outage; handleAnyMessage or a new login clears it.
    if (time >= m_Deadline && !m_TimedOut) {
        m_TimedOut = true;
        emit pingTimeoutOccurred();
    }
}

void TNetworkQualityProtocolMessageHandler::handlePingBackMessage()
{
    ::shared::runLoggingExceptions(lcNetworkQualityProtocolMessageHandler, "PingBack", [&] {
        const qint64 time = now();
        // The base moves into the future, which keeps checkPing quiet for the silence period.
        m_NextPingBaseTime = time + silenceAfterPingBack;
        m_Deadline = m_NextPingBaseTime + pingTimeout;
        // The count stops at 1 here, so without other traffic the next ping is due at least one
        // spacing after the new base.
        if (m_PingCount > 1)
            --m_PingCount;
        if (!m_UnansweredPingTimes.empty()) {
            // Answers are matched to pings in sending order: a ping sent at 1000 and answered at
            // 1080 gives 80.
            const qint64 sent = m_UnansweredPingTimes.front();
            m_UnansweredPingTimes.pop_front();
            m_Measured = true;
            m_RoundTripTime = time - sent;
        }
    });
}

void TNetworkQualityProtocolMessageHandler::handleAnyMessage(std::shared_ptr<pp::GameserverMessage> pMessage)
{
    ::shared::runLoggingExceptions(lcNetworkQualityProtocolMessageHandler, "any message", [&] {
        if (!pMessage)
            return;
        const bool isPing = pMessage->HasExtension(pp::gameserver_message_ping);
        const bool isPingBack = pMessage->HasExtension(pp::gameserver_message_ping_back);
        if (isPing) {
            const pp::GameserverMessageMetaData& metaData = pMessage->meta_data();
            emit pingMessageReceived(metaData.sequence_number(),
                                     fromProtocolConnectionType(metaData.connection_type()));
        }
        const qint64 time = now();
        // Any ordinary message re-arms the cycle: the next ping goes out at most
        // one spacing later, and the time-out moves with it. Before the login
        // success the supervision stays dormant, whatever arrives.
        if (!isPing && !isPingBack && m_NextPingBaseTime != never && m_NextPingBaseTime > time) {
            // This applies only while the base is still ahead; once pings are due, ordinary
            // traffic no longer moves it. The minimum can only bring the ping forward: at time
            // 5000 with spacing 1000, a base of 9000 becomes 6000.
            m_NextPingBaseTime = std::min(m_NextPingBaseTime, time + pingSpacing);
            // A count of 0 makes the ping due at the base itself.
            m_PingCount = 0;
            m_Deadline = m_NextPingBaseTime + pingTimeout;
        }
        // Pings and ping-backs count as signs of life here too, although they do not re-arm the
        // cycle above.
        if (m_TimedOut) {
            m_TimedOut = false;
            emit pingTimeoutRecovered();
        }
    });
}

void TNetworkQualityProtocolMessageHandler::handlePingMessage()
{
    ::shared::runLoggingExceptions(lcNetworkQualityProtocolMessageHandler, "Ping", [&] { sendPingBack(); });
}

void TNetworkQualityProtocolMessageHandler::sendPing()
{
    emit sendPingMessage(pp::GameclientMessagePing());
}

void TNetworkQualityProtocolMessageHandler::sendPingBack()
{
    emit sendPingBackMessage(pp::GameclientMessagePingBack());
}

// Names the link being answered for, unlike sendPingBack, whose message is sent without setting a
// field.
void TNetworkQualityProtocolMessageHandler::sendConnectionPingBack(EConnectionType ConnectionType)
{
    ::shared::runLoggingExceptions(lcNetworkQualityProtocolMessageHandler, "ConnectionPing", [&] {
        pp::GameclientMessageConnectionPingBack message;
        message.set_connection_type(static_cast<pp::EConnectionType>(toProtocolConnectionType(ConnectionType)));
        emit sendConnectionPingBackMessage(message);
    });
}

} // namespace orvan::network
