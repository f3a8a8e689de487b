// Watches whether the game server still answers once the player is logged in:
// pings when the server has been silent, measures the round trip of answered
// pings, reports a time-out when the silence lasts too long and the recovery
// as soon as anything arrives. Also answers the server's pings and the
// sequence flow's connection pings.
#pragma once

#include "network/gameservernetworkpacket.h"

#include <QObject>

#include <deque>
#include <limits>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::protobuf::protocol {
class GameserverMessage;
class GameclientMessagePing;
class GameclientMessagePingBack;
class GameclientMessageConnectionPingBack;
} // namespace orvan::protobuf::protocol

namespace orvan::network {

class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 pingSpacing = 5000;
    static constexpr qint64 silenceAfterPingBack = 15000;
    static constexpr qint64 pingTimeout = 15000;
    static constexpr qint64 estimateGranularity = 500;
    static constexpr qint64 estimateMinimumAge = 1000;
    static constexpr quint32 maximumPingsPerSilence = 3;
    static constexpr qint64 never = std::numeric_limits<qint64>::max();

    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<::shared::IClockService> pClock);
    ~TNetworkQualityProtocolMessageHandler() override;

    // Runs on every session tick while logged in.
    void checkPing();

    qint64 getRoundTripTime() const { return m_RoundTripTime; }
    // True when the round-trip time comes from an answered ping, false when it
    // is an estimate from an unanswered one.
    bool isRoundTripTimeMeasured() const { return m_Measured; }
    bool isTimedOut() const { return m_TimedOut; }

    // The fixed table from the protocol's connection value; throws
    // std::runtime_error "unhandled enum value" for any other value.
    static EConnectionType fromProtocolConnectionType(int value);
    static int toProtocolConnectionType(EConnectionType value);

public slots:
    virtual void handleAnyMessage(std::shared_ptr<orvan::protobuf::protocol::GameserverMessage> pMessage);
    virtual void handleLoginSuccessMessage();
    virtual void handlePingMessage();
    virtual void handlePingBackMessage();
    virtual void sendPing();
    virtual void sendPingBack();
    virtual void sendConnectionPingBack(orvan::network::EConnectionType ConnectionType);

signals:
    void sendPingBackMessage(const orvan::protobuf::protocol::GameclientMessagePingBack& message);
    void sendPingMessage(const orvan::protobuf::protocol::GameclientMessagePing& message);
    void sendConnectionPingBackMessage(const orvan::protobuf::protocol::GameclientMessageConnectionPingBack& message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    void pingMessageReceived(orvan::network::TPacketSequenceNumber SequenceNumber,
                             orvan::network::EConnectionType ConnectionType);

private:
    qint64 now() const;

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_RoundTripTime = 0;
    bool m_Measured = false;
    quint32 m_PingCount = 0;
    qint64 m_NextPingBaseTime = never;
    qint64 m_Deadline = never;
    bool m_TimedOut = false;
    std::deque<qint64> m_UnansweredPingTimes;
};

} // namespace orvan::network
