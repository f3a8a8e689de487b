// The session of a character logged in to a game server: the session base
// plus everything a real server connection brings. It builds the network and
// protocol stack of two TCP links, runs the game-server login through its
// login process controller and login handler, supervises the link with the
// ping schedule on every tick, and carries received packets into the message
// queue and the queue's requests out to the links.
//
// Inbound and outbound bytes use separate in-memory streams, so a request
// written while a packet is being read never mixes with it.
#pragma once

#include "authentication/gameserverloginrequestdata.h"
#include "gamesession/gamesessionbase.h"
#include "protocol/messagequeue/messagepointers.h"
#include "shared/qtconnection/qtconnectionmanager.h"

#include <QByteArray>

#include <memory>
#include <utility>

class QTcpSocket;
class QTimer;

namespace shared {
class TCrashHandler;
}

namespace orvan::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace orvan::authentication

namespace orvan::network {
class TGameserverDualConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TNetworkQualityProtocolMessageHandler;
class TUnencryptedRawMessageStream;
struct TGameserverNetworkPacket;
} // namespace orvan::network

namespace orvan::chat {
class IStatusMessageDisplay;
}

namespace orvan::sessiondump {
class TClientSessiondumpRecorder;
}

namespace orvan::input {
class TActionButtonGameActionHandler;
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
} // namespace orvan::input

namespace orvan::protocol {
class TProtocolClientMessageProcessor;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
} // namespace orvan::protocol

namespace orvan::game {

// What a live session is initialised with: the session limits of the base,
// one game-server login, and the login's RSA key.
class TGameserverGameSessionMetaInfo : public TGameSessionMetaInfo
{
public:
    TGameserverGameSessionMetaInfo();
    ~TGameserverGameSessionMetaInfo() override;

    authentication::TGameserverLoginRequestData loginRequestData;
    // The login key's modulus (128 bytes, most significant first); the
    // project's demo key unless the client sets the configured one.
    QByteArray loginPublicKey;
    // Receives the session's crash-report provider; the process-wide handler
    // when null. It must outlive the session.
    ::shared::TCrashHandler* pCrashHandler = nullptr;
};

class TGameserverGameSession : public TGameSessionBase
{
    Q_OBJECT

public:
    explicit TGameserverGameSession(const TGameSessionServices& services)
        : TGameSessionBase(services)
    {
        construct();
    }
    ~TGameserverGameSession() override;

    // Throws std::invalid_argument for another kind of meta information
    // (after the base step) and std::runtime_error when the login key fails
    // validation; the session is then half built and must be dropped.
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    void onStarted() override;
    void shutdown() override;
    TNetworkQuality getNetworkQuality() const override;
    std::int32_t getConnectionsUsed() const override;
    // Polls the links, then runs the ping schedule once the login succeeded.
    void tick() override;
    // Exact and case-sensitive; an empty password matches nothing.
    bool containsLoginPassword(const QString& text) const override;

    std::shared_ptr<authentication::TGameserverLoginProcessController> getGameserverLoginProcessController() const;
    std::shared_ptr<authentication::TLoginProtocolMessageHandler> getLoginProtocolMessageHandler() const;
    // Hands the session's copy of the login request data to the login process.
    void connectToGameserver();

    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> getNetworkQualityProtocolMessageHandler() const;
    std::shared_ptr<input::TPlayerMovementIntentHandler> getPlayerMovementIntentHandler() const;
    std::shared_ptr<input::TPlayerMovementGameActionHandler> getPlayerMovementGameActionHandler() const;
    // Runs the walking's per-frame step.
    void onFrameHook() override;
    // The base step, then the tile storage becomes the walking's source of
    // field costs.
    void setMinimapServices(const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
                            const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
                            const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData) override;

protected:
    void createProtocolMessageHandlers() override;
    void connectSignals() override;
    void connectGameActionRouting() override;

private slots:
    void onGameReadyForSecondaryConnection();

private:
    // One component, connection or step of the live session, labelled like
    // the base's rows.
    struct TLiveRow
    {
        const char* m_Label;
        void (*m_Make)(TGameserverGameSession& session);
    };
    template <std::size_t Count>
    void makeLiveRows(ESessionRowList list, const TLiveRow (&rows)[Count]);

    void construct();
    void buildNetworkStack(const QByteArray& loginPublicKey);
    // The sending and the receiving step.
    void sendClientMessage(const orvan::protobuf::TGameclientMessagePointer& pMessage);
    void receivePacket(orvan::network::TGameserverNetworkPacket packet);
    void registerCrashReportProvider();
    // Has the crash handler copy the recorder's image: at most once a period
    // unless always.
    void refreshCrashSessionDump(bool always);
    void createMovementHandlers();
    // The live connection steps, in their order.
    void connectLoginSignals();
    void connectGameAndPingSignals();
    void connectActionRequests();
    void connectLaterRequests();
    void connectMovementSignals();
    // Starts the timed-callback timer for the wanted time (at once when it
    // has passed); a new request replaces a pending one.
    void requestTimedCallback(::shared::TMilliseconds when);
    void runMovementTick(const char* what);

    // Declaration order is the reverse of the release order.
    std::shared_ptr<authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<protocol::TProtocolServerPacketProcessor> m_pServerPacketProcessor;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<network::TGameserverNetworkPacketRawDataProcessor> m_pRawDataProcessor;
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationAndEncryptionInfo;
    std::shared_ptr<authentication::TGameserverLoginProcessController> m_pLoginProcessController;
    authentication::TGameserverLoginRequestData m_LoginRequestData;
    std::shared_ptr<network::TGameserverDualConnection> m_pDualConnection;
    std::shared_ptr<network::TGameserverNetworkPacketSequenceFlowProcessor> m_pSequenceFlowProcessor;
    ::shared::TCrashHandler* m_pCrashHandler = nullptr;
    // The last seconds of received messages for a crash report.
    static constexpr qint64 recordingWindowSeconds = 10;
    static constexpr qint64 crashSessionDumpPeriod = 250;
    std::shared_ptr<sessiondump::TClientSessiondumpRecorder> m_pRecorder;
    qint64 m_LastCrashSessionDumpRefresh = 0;
    bool m_CrashSessionDumpStale = false;
    std::shared_ptr<TPlayerMovementIntentHandlerConfiguration> m_pMovementIntentConfiguration;
    std::shared_ptr<chat::IStatusMessageDisplay> m_pStatusMessageDisplay;
    std::shared_ptr<input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    std::shared_ptr<input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    std::shared_ptr<input::TActionButtonGameActionHandler> m_pActionButtonGameActionHandler;
    std::unique_ptr<QTimer> m_pTimedCallbackTimer;
    // The receiving and the sending step: the only connections shutdown ends.
    ::shared::TQtConnectionManager m_ConnectionManager;
};

} // namespace orvan::game
