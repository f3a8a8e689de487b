/*
 * Runs a game session over a live connection to the game server. initialize builds the message and
 * action handlers, then the network stack, the login controller, the walking handlers and the
 * recorder, and connects signals last, because the connections take raw pointers to those objects.
 * Inbound packets go from the dual connection through the sequence flow processor to
 * receivePacket, which decrypts them and has their messages decoded into the protocol message
 * queue. Requests take the way back from the queue through sendClientMessage. tick moves the
 * connection forward, and shutdown saves, stops the link and cuts the packet and request paths.
 */
#include "gamesession/gameserversession.h"

#include "appearances/appearancesmanager.h"
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "authentication/loginpublickey.h"
#include "chat/statusmessagedisplay.h"
#include "chatsession/chatgameactionhandler.h"
#include "chatsession/chatsessionparts.h"
#include "chatsession/textstorage.h"
#include "config/orvanconfig.h"
#include "container/containergameactionhandler.h"
#include "container/containerprotocolmessagehandler.h"
#include "container/containersessionparts.h"
#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/cyclopediasessionparts.h"
#include "dailyreward/dailyrewardsessionparts.h"
#include "exaltation/exaltationsessionparts.h"
#include "exivaoptions/exivaoptionssessionparts.h"
#include "friends/friendssessionparts.h"
#include "game/blessingsprotocolmessagehandler.h"
#include "game/characterconfigurationmanager.h"
#include "game/edittextprotocolmessagehandler.h"
#include "game/gamelogging.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionparts.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/servermodaldialogprotocolmessagehandler.h"
#include "gameactionhandlers/creaturesgameactionhandler.h"
#include "gameactionhandlers/gameactionhandlerssessionparts.h"
#include "gameactionhandlers/genericgameactionhandler.h"
#include "gameactionhandlers/playergameactionhandler.h"
#include "gameactionhandlers/playertradegameactionhandler.h"
#include "gameactionhandlers/usewithgameactionhandler.h"
#include "gameactionhandlers/worldmapgameactionhandler.h"
#include "gamesession/actionbuttongameactionhandler.h"
#include "highscores/highscoressessionparts.h"
#include "imbuing/imbuingsessionparts.h"
#include "input/gameactionrouter.h"
#include "input/gatherallgameactionhandler.h"
#include "market/marketsessionparts.h"
#include "minimap/minimaptilestorage.h"
#include "network/gameserverdualconnection.h"
#include "network/gameservernetworkpacket.h"
#include "network/gameservernetworkpacketconnection.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketsequenceflowprocessor.h"
#include "network/gameservertcpconnection.h"
#include "network/networkqualityprotocolmessagehandler.h"
#include "network/unencryptedrawmessagestream.h"
#include "news/newssessionparts.h"
#include "playermovement/playermovementgameactionhandler.h"
#include "playermovement/playermovementintenthandler.h"
#include "prey/preysessionparts.h"
#include "protobuf/protocol/gameclient.pb.h"
#include "protobuf/protocol/gameclient_chat.pb.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_social.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_player.pb.h"
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "protocol/converters/objectpositionhelper.h"
#include "protocol/messageprocessors/protocolclientmessageprocessor.h"
#include "protocol/messageprocessors/protocolservermessageprocessor.h"
#include "protocol/messageprocessors/protocolserverpacketprocessor.h"
#include "protocol/messagequeue/protocolmessagequeue.h"
#include "protocol/messagequeue/protocolmessageroutes.h"
#include "protocol/protocolreader.h"
#include "protocol/protocolwriter.h"
#include "protocol/servertranslator/protobufservermessagetranslator.h"
#include "questlog/questlogsessionparts.h"
#include "quickloot/managedcontainers.h"
#include "quickloot/quicklootsessionparts.h"
#include "reporting/bugreportprotocolmessagehandler.h"
#include "reporting/reportingsessionparts.h"
#include "reporting/ruleviolationprotocolmessagehandler.h"
#include "sessiondump/clientsessiondumprecorder.h"
#include "shared/clock/clockservice.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/hashhelper/hashhelper.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/rsa/rsahelper.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"
#include "skillwheel/skillwheelsessionparts.h"
#include "store/storesessionparts.h"
#include "teamfinder/teamfindersessionparts.h"
#include "trade/tradesessionparts.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <typeinfo>

namespace orvan::game {

namespace pp = ::orvan::protobuf::protocol;

namespace {

using TQueue = protocol::TProtocolMessageQueue;
using TLoginHandler = authentication::TLoginProtocolMessageHandler;
using TQualityHandler = network::TNetworkQualityProtocolMessageHandler;
using TGenericHandler = input::TGenericGameActionHandler;
using TIntentHandler = input::TPlayerMovementIntentHandler;
using TPlayerHandler = TPlayerProtocolMessageHandler;

// Shows the walking's status texts in the status line over the map.
class TTextStorageStatusMessageDisplay : public chat::IStatusMessageDisplay
{
public:
    explicit TTextStorageStatusMessageDisplay(std::shared_ptr<chat::TTextStorage> pTextStorage)
        : m_pTextStorage(std::move(pTextStorage))
    {
    }

    // The unnamed last argument has no effect here. Without a text storage the message is still
    // logged but not shown.
    void showStatusMessage(const QString& textId, const QString& text, const QColor& color, qint32) override
    {
        qCInfo(lcGameSession).noquote() << "Status message" << textId << ":" << text;
        if (m_pTextStorage)
            m_pTextStorage->setStatusText(text, color, false);
    }

private:
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
};

// Each call makes a socket of its own, so the two links that buildNetworkStack asks for never
// share one.
std::shared_ptr<network::TGameserverNetworkPacketConnection> makeLink()
{
    auto pTcpConnection = std::make_shared<network::TGameserverTCPConnection>(std::make_shared<QTcpSocket>());
    return std::make_shared<network::TGameserverNetworkPacketConnection>(pTcpConnection);
}

// Opened for reading and writing because one stream object is handed to two parties: one side puts
// bytes in and the other takes them out.
std::shared_ptr<network::TUnencryptedRawMessageStream> makeOpenStream()
{
    auto pStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    return pStream;
}

// The kind of a request, for logs: its name and number, never its content.
QString requestKind(const pp::GameclientMessage& message)
{
    // Protobuf gives an empty name for an enum value it does not know; the number then still tells
    // which request it was.
    const int type = static_cast<int>(message.type());
    return QStringLiteral("%1 (%2)")
        .arg(QString::fromStdString(pp::EGameclientMessageType_Name(message.type())))
        .arg(type);
}

} // namespace

// Starts out with the default key, which a caller may replace until initialize passes it to
// buildNetworkStack.
TGameserverGameSessionMetaInfo::TGameserverGameSessionMetaInfo()
    : loginPublicKey(authentication::loginPublicKeyModulus(QString::fromLatin1(config::defaultLoginPublicKey)))
{
}

TGameserverGameSessionMetaInfo::~TGameserverGameSessionMetaInfo() = default;

// Must run before initialize. The login handler and the raw data processor are both built on the
// encryption info made here, and createMovementHandlers sets up the timer without checking that it
// exists.
void TGameserverGameSession::construct()
{
    m_pAuthenticationAndEncryptionInfo =
        std::make_shared<authentication::TAuthenticationAndEncryptionInfo>(::shared::TXteaHelper::littleEndian);
    m_LoginRequestData = authentication::TGameserverLoginRequestData();
    recordMadeRow(ESessionRowList::Constructor, "TAuthenticationAndEncryptionInfo");
    // Configured with the movement intent handler; the connection list is a
    // plain member.
    m_pTimedCallbackTimer = std::make_unique<QTimer>();
    recordMadeRow(ESessionRowList::Constructor, "QTimer (timed callback)");
}

// A session owned by a shared_ptr has no owners left once its destructor runs, so the provider's
// weak pointer can no longer be locked and yields an empty image. m_pCrashHandler is null if
// initialize did not get as far as choosing a handler.
TGameserverGameSession::~TGameserverGameSession()
{
    // The provider stays registered but can no longer reach this session:
    // asking it again leaves the crash handler without this session's bytes.
    if (m_pCrashHandler)
        m_pCrashHandler->refreshSessionDump();
}

template <std::size_t Count>
void TGameserverGameSession::makeLiveRows(ESessionRowList list, const TLiveRow (&rows)[Count])
{
    // Rows run in array order, and a label is recorded only after its step has returned: if a step
    // throws, the log ends with the last one that succeeded. The tables are function-local statics
    // shared by all sessions, so a row must reach its session through the parameter and never
    // through a capture.
    for (const TLiveRow& row : rows) {
        row.m_Make(*this);
        recordMadeRow(list, row.m_Label);
    }
}

void TGameserverGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // The base step runs before the type check, so a wrong kind of meta info is refused only after
    // the base class has taken it. A null pointer that gets past the base step fails the cast and
    // throws as well.
    TGameSessionBase::initialize(pMetaInfo);
    const auto pLiveMetaInfo = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pLiveMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");

    createStorages();
    // Has to come before buildNetworkStack, which connects the sequence flow processor's ping
    // signal to the network quality handler made here.
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();

    // Throws on a bad key and so ends initialize before the login data is kept and before a login
    // controller exists; connectToGameserver then refuses to run.
    buildNetworkStack(pLiveMetaInfo->loginPublicKey);

    // This is a copy: later changes to the meta info reach neither the login nor
    // containsLoginPassword.
    m_LoginRequestData = pLiveMetaInfo->loginRequestData;
    // The hash helper has no other owner than the login process controller.
    m_pLoginProcessController = std::make_shared<authentication::TGameserverLoginProcessController>(
        m_pDualConnection, m_pAuthenticationAndEncryptionInfo, std::make_shared<::shared::THashHelper>());
    // Needed before createMovementHandlers, whose first row passes this configuration to the
    // intent handler's constructor.
    m_pMovementIntentConfiguration = pLiveMetaInfo->movementIntentConfiguration;
    createMovementHandlers();
    m_pActionButtonGameActionHandler = std::make_shared<input::TActionButtonGameActionHandler>(
        clientOptions(), getKeyboardShortcutHandler(), getSpellInfoStorage());
    recordMadeRow(ESessionRowList::GameActionHandlers, "TActionButtonGameActionHandler");
    // Made before connectSignals, which connects the message queue to this object by raw pointer,
    // and before the crash report provider is registered, which reads its image.
    m_pRecorder = std::make_shared<sessiondump::TClientSessiondumpRecorder>(getClockService(), recordingWindowSeconds);
    // Of the login data, the recording is given the character name, the world name and the asset
    // checksum; the credentials are not passed on.
    m_pRecorder->startRecording({m_LoginRequestData.m_Character.m_CharacterName,
                                 m_LoginRequestData.m_Character.m_WorldName, m_LoginRequestData.m_AssetChecksum});
    recordMadeRow(ESessionRowList::GameActionHandlers, "TClientSessiondumpRecorder");

    // A handler named in the meta info takes precedence over the process-wide instance. The
    // session does not own it, yet still calls it in shutdown and in the destructor, so it has to
    // outlive the session.
    m_pCrashHandler =
        pLiveMetaInfo->pCrashHandler ? pLiveMetaInfo->pCrashHandler : &::shared::TCrashHandler::instance();
    registerCrashReportProvider();

    // The signal connections and the action routing use the handlers made above without null
    // checks, so any new handler has to be created before these two calls.
    connectSignals();
    connectGameActionRouting();
}

// The session must already be owned by a shared_ptr, otherwise shared_from_this throws
// std::bad_weak_ptr. For that reason this cannot move into a constructor.
void TGameserverGameSession::registerCrashReportProvider()
{
    // Held weakly: the provider outlives the session until the next live
    // session replaces it, and a gone session must yield nothing.
    std::weak_ptr<IGameSession> pSelf = shared_from_this();
    m_pCrashHandler->setSessionDumpProvider([pSelf]() -> QByteArray {
        // The static cast needs no check because pSelf was taken from this very session. The
        // locked pointer also keeps the session and its recorder alive until the image has been
        // copied.
        const auto pSession = std::static_pointer_cast<TGameserverGameSession>(pSelf.lock());
        if (!pSession || !pSession->m_pRecorder)
            return {};
        return pSession->m_pRecorder->toByteArray();
    });
}

// Builds the inbound half, then the outbound half, and connects them only at the end. A key that
// setPublicKey rejects therefore leaves no connection between these objects behind. The network
// quality handler and the base class's message queue must exist by now.
void TGameserverGameSession::buildNetworkStack(const QByteArray& loginPublicKey)
{
    using namespace network;
    const auto pFirst = makeLink();
    const auto pSecond = makeLink();
    auto pConnectionInfo = std::make_shared<TDualConnectionInfo>(TDualConnectionInfo::TConnections{pFirst, pSecond});
    m_pDualConnection =
        std::make_shared<TGameserverDualConnection>(pConnectionInfo, getClockService(), clientOptions());

    // Both translators get the same categories, so objects in received messages and objects in
    // requests are treated by one set of special appearances.
    const auto& categories = getAppearancesManager()->getSpecialAppearancesForProtocolParsing();

    // Inbound: decrypted packets are read message by message from their own
    // stream.
    const auto pInbound = makeOpenStream();
    const auto pCompressionHelper = std::make_shared<::shared::TCompressionHelper>();
    auto pServerTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        categories, std::make_shared<protocol::TProtocolReader>(
                        std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, pInbound)));
    // The decoded messages' destination is the session's message queue, where the recorder and the
    // protocol handlers listen.
    m_pServerMessageProcessor =
        std::make_shared<protocol::TProtocolServerMessageProcessor>(pServerTranslator, getProtocolMessageQueue(), true);
    // The packet processor gets the same stream object as the reader above. The two meet only
    // there: with a different stream on either side, the translator would find none of the
    // packet's bytes.
    m_pServerPacketProcessor =
        std::make_shared<protocol::TProtocolServerPacketProcessor>(pInbound, m_pServerMessageProcessor);

    // Outbound: each request is written into a stream of its own before it
    // becomes a packet.
    const auto pOutbound = makeOpenStream();
    // Byte order has to match the reader's: both directions are little-endian, as is the XTEA
    // helper made in construct.
    auto pProtocolWriter = std::make_shared<protocol::TProtocolWriter>(
        std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, pOutbound));
    auto pRsaHelper = std::make_shared<::shared::TRsaHelper>();
    // Validates the key: a bad one throws before anything can be sent.
    pRsaHelper->setPublicKey(loginPublicKey);
    auto pPositionHelper = std::make_shared<protocol::TProtobufObjectPositionHelper>();
    auto pClientTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(pPositionHelper, categories,
                                                                                          pProtocolWriter, pRsaHelper);
    // Shares pOutbound with the writer that the translator uses, so that the bytes written for a
    // request can be taken out again as its packet.
    m_pClientMessageProcessor =
        std::make_shared<protocol::TProtocolClientMessageProcessor>(pClientTranslator, pOutbound);

    m_pSequenceFlowProcessor = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>();
    // The login's fresh key is the key the packets use: one XTEA helper.
    m_pRawDataProcessor = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
        m_pAuthenticationAndEncryptionInfo->xteaHelper(), pCompressionHelper);

    auto* pDual = m_pDualConnection.get();
    auto* pSequenceFlow = m_pSequenceFlowProcessor.get();
    auto* pQueue = getProtocolMessageQueue().get();
    // Packets do not reach receivePacket directly: the sequence flow processor gets them first,
    // and the session handles only those it forwards.
    QObject::connect(pDual, &TGameserverDualConnection::packetReceived, pSequenceFlow,
                     &TGameserverNetworkPacketSequenceFlowProcessor::processPacket);
    QObject::connect(pDual, &TGameserverDualConnection::connectionsUsedChanged, pSequenceFlow,
                     &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    // The two connections that end in this session's own methods are kept in m_ConnectionManager,
    // so shutdown can cut them while the objects at both ends still live. The others here last
    // until the sender or the receiver is destroyed.
    m_ConnectionManager.add(
        QObject::connect(pSequenceFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, this,
                         [this](TGameserverNetworkPacket packet) { receivePacket(std::move(packet)); }));
    // The flow processor is fed from both ends: it gets raw packets from the connection above and,
    // through the queue, the messages decoded from them.
    QObject::connect(pQueue, &TQueue::receivedMessage, pSequenceFlow,
                     &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    QObject::connect(pSequenceFlow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
                     m_pNetworkQualityProtocolMessageHandler.get(), &TQualityHandler::sendConnectionPingBack);
    // Handlers put their requests in the queue and never touch the connection themselves; this is
    // where the session picks them up. Once shutdown has cut this connection, a queued request no
    // longer reaches sendClientMessage.
    m_ConnectionManager.add(QObject::connect(
        pQueue, &TQueue::clientMessageReadyToProcess, this,
        [this](const orvan::protobuf::TGameclientMessagePointer& pMessage) { sendClientMessage(pMessage); }));
    // Signal-to-signal connections: link events pass through unchanged, so listeners need to know
    // only the IGameSession interface and not the dual connection.
    QObject::connect(pDual, &TGameserverDualConnection::error, this, &IGameSession::connectionError);
    QObject::connect(pDual, &TGameserverDualConnection::connectionImpossible, this,
                     &IGameSession::connectionImpossible);
    QObject::connect(pDual, &TGameserverDualConnection::connected, this, &IGameSession::connected);
    QObject::connect(pDual, &TGameserverDualConnection::disconnected, this, &IGameSession::disconnected);
}

void TGameserverGameSession::sendClientMessage(const orvan::protobuf::TGameclientMessagePointer& pMessage)
{
    // With no connection in use the request is dropped without a log entry; it is not kept for a
    // later connection.
    if (!pMessage || !m_pDualConnection || m_pDualConnection->getConnectionsUsed() == network::EConnectionsUsed::None)
        return;
    try {
        // The order is fixed: createPacket turns the message into bytes, processOutgoingPacket
        // works on those in place, and preparePacket has the dual connection finish the packet
        // before it is sent. If any of these steps throws, the request is lost but the link stays
        // up.
        network::TGameserverNetworkPacket packet = m_pClientMessageProcessor->createPacket(pMessage);
        m_pRawDataProcessor->processOutgoingPacket(packet);
        m_pDualConnection->preparePacket(packet);
        m_pDualConnection->sendPacket(packet);
        // Reached only when sendPacket has returned normally. If sending the quit request throws,
        // the connection is not told to expect the server's close, and a later close is not
        // announced as one that was asked for.
        if (pMessage->type() == pp::GAMECLIENT_MESSAGE_TYPE_QUITGAME)
            m_pDualConnection->expectServerClose();
    } catch (const std::exception& exception) {
        // The exception's text may quote what the request carried (a
        // login's secrets among them): only its kind and type are logged.
        qCCritical(lcGameSession).noquote()
            << "Request" << requestKind(*pMessage) << "not sent:" << QString::fromLatin1(typeid(exception).name());
    } catch (...) {
        qCCritical(lcGameSession).noquote() << "Request" << requestKind(*pMessage) << "not sent: an unknown exception";
    }
}

// Takes the packet by value because processIncomingPacket changes it in place. A failure here ends
// the connection, unlike one in sendClientMessage, which costs a single request.
void TGameserverGameSession::receivePacket(network::TGameserverNetworkPacket packet)
{
    // The flag is set by shutdown and by a packet that could not be opened. The sequence flow
    // processor may still forward packets after that, and they are discarded here.
    if (m_pServerPacketProcessor->isStopped())
        return;
    try {
        m_pRawDataProcessor->processIncomingPacket(packet);
    } catch (const std::exception& exception) {
        // A packet that cannot be opened ends the link; later ones are not
        // read.
        m_pServerPacketProcessor->setStopped(true);
        // Comes after setStopped, so a packet forwarded while the connection is being failed is
        // already turned away at the top of this method.
        m_pDualConnection->failConnection(QString::fromUtf8(exception.what()));
        return;
    }
    // Here the packet was opened but its content could not be processed. The processor reports
    // this by returning false, and its last error becomes the reason given for the failed
    // connection.
    if (!m_pServerPacketProcessor->processPacket(packet))
        m_pDualConnection->failConnection(m_pServerPacketProcessor->getLastError());
}

// Nothing to do at the start: the login is begun by a separate call to connectToGameserver.
void TGameserverGameSession::onStarted()
{
}

// Has the crash handler take a new copy of the recording, but not for every message, since
// messages can arrive far more often than the period allows. Passing true skips the wait. Called
// before initialize has made both the handler and the recorder, it does nothing.
void TGameserverGameSession::refreshCrashSessionDump(bool always)
{
    if (!m_pCrashHandler || !m_pRecorder)
        return;
    const qint64 now = getClockService()->getMilliseconds();
    // A last refresh of 0 means there was none yet, so the first call copies at once. With a
    // period of 500 ms and a last refresh at 10000, a call at 10400 only marks the copy stale (400
    // < 500), while one at 10500 refreshes.
    if (!always && m_LastCrashSessionDumpRefresh != 0 && now - m_LastCrashSessionDumpRefresh < crashSessionDumpPeriod) {
        // The next tick past the period copies what arrived meanwhile.
        m_CrashSessionDumpStale = true;
        return;
    }
    // The time is noted and the mark cleared before the handler is called, so a refresh that
    // throws is not repeated by the very next tick.
    m_LastCrashSessionDumpRefresh = now;
    m_CrashSessionDumpStale = false;
    m_pCrashHandler->refreshSessionDump();
}

void TGameserverGameSession::shutdown()
{
    // Ignores the period, so messages that arrived since the last copy are in the final image too.
    // It comes first, before anything is taken down.
    refreshCrashSessionDump(true);
    try {
        // A failed save is only logged, so that the connection below is stopped in any case. The
        // catch covers exceptions derived from std::exception.
        if (const auto pConfiguration = getCharacterConfigurationManager())
            pConfiguration->saveConfiguration();
    } catch (const std::exception& error) {
        qCCritical(lcGameSession) << "Saving the character configuration at the session's end failed:" << error.what();
    }
    // The null checks let shutdown run on a session whose initialize did not reach
    // buildNetworkStack.
    if (m_pDualConnection)
        m_pDualConnection->stop();
    // From here on receivePacket discards what it is given, which covers packets forwarded before
    // the next line cuts the path itself.
    if (m_pServerPacketProcessor)
        m_pServerPacketProcessor->setStopped(true);
    m_ConnectionManager.disconnectAll();
}

TNetworkQuality TGameserverGameSession::getNetworkQuality() const
{
    // Without a quality handler the default-constructed value is returned. Callers should look at
    // m_Measured before using the time, because the handler reports separately whether the round
    // trip was measured.
    TNetworkQuality quality;
    if (m_pNetworkQualityProtocolMessageHandler) {
        quality.m_RoundTripMilliseconds = m_pNetworkQualityProtocolMessageHandler->getRoundTripTime();
        quality.m_Measured = m_pNetworkQualityProtocolMessageHandler->isRoundTripTimeMeasured();
    }
    return quality;
}

std::int32_t TGameserverGameSession::getConnectionsUsed() const
{
    // The enum's number is passed out as a plain integer; 0 is also the answer before the network
    // stack exists.
    return m_pDualConnection ? static_cast<std::int32_t>(m_pDualConnection->getConnectionsUsed()) : 0;
}

void TGameserverGameSession::tick()
{
    // Catches up on a refresh that was put off within the period. Without this, the last messages
    // before a quiet spell would stay out of the crash handler's copy until another message came.
    // The period still applies, so the mark may survive several ticks.
    if (m_CrashSessionDumpStale)
        refreshCrashSessionDump(false);
    if (!m_pDualConnection)
        return;
    try {
        // Pending data is handled before the state check, so bytes that have already arrived are
        // processed before a disconnect is acted on.
        m_pDualConnection->processPendingData();
        // Pending disconnects first, then a new attempt unless stopped.
        m_pDualConnection->checkForStateChange();
        // Pings are checked only after a successful login; until then the tick ends here and
        // checkPing is not called at all.
        if (!m_pLoginProtocolMessageHandler || !m_pLoginProtocolMessageHandler->isLoginSuccessful())
            return;
        m_pNetworkQualityProtocolMessageHandler->checkPing();
    } catch (const std::exception& exception) {
        // An exception ends this tick's work but not the session: the steps that were skipped get
        // their turn at the next tick.
        qCCritical(lcGameSession).noquote() << "Session tick failed:" << QString::fromUtf8(exception.what());
    }
}

std::shared_ptr<authentication::TGameserverLoginProcessController>
TGameserverGameSession::getGameserverLoginProcessController() const
{
    return m_pLoginProcessController;
}

std::shared_ptr<authentication::TLoginProtocolMessageHandler>
TGameserverGameSession::getLoginProtocolMessageHandler() const
{
    return m_pLoginProtocolMessageHandler;
}

std::shared_ptr<network::TNetworkQualityProtocolMessageHandler>
TGameserverGameSession::getNetworkQualityProtocolMessageHandler() const
{
    return m_pNetworkQualityProtocolMessageHandler;
}

bool TGameserverGameSession::containsLoginPassword(const QString& text) const
{
    const QString& password = m_LoginRequestData.m_Credentials.m_Password;
    // The test for an empty password is needed because Qt counts an empty string as contained in
    // every text, which would make the answer true for any input. The comparison is exact in case:
    // a password "Abc" is found in "xAbcx" but not in "xabcx".
    return !password.isEmpty() && text.contains(password, Qt::CaseSensitive);
}

void TGameserverGameSession::connectToGameserver()
{
    // The controller is made in initialize, so calling this too early is a programming error and
    // throws instead of being ignored.
    if (!m_pLoginProcessController)
        throw std::logic_error("connectToGameserver before initialize");
    m_pLoginProcessController->connectToWorld(m_LoginRequestData);
}

void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    // The login handler's signal is connected to this slot in createProtocolMessageHandlers,
    // before buildNetworkStack makes the dual connection, hence the check.
    if (m_pDualConnection)
        m_pDualConnection->allowSecondaryConnection();
}

void TGameserverGameSession::createProtocolMessageHandlers()
{
    // The base class's handlers are made first, so their rows stand before the live ones in the
    // log.
    TGameSessionBase::createProtocolMessageHandlers();
    // The two rows that create handlers must stay ahead of the rest, whose lambdas connect to the
    // login handler by raw pointer. The login results are passed on as signals of the session
    // itself; the readiness for a second connection ends in a slot here, because the session has
    // to act on it.
    static const TLiveRow rows[] = {
        {"TLoginProtocolMessageHandler",
         [](TGameserverGameSession& s) {
             // Uses the encryption info from construct, the same object that later gives the raw
             // data processor its XTEA helper. A separate one here would leave the login's key
             // unknown to the packets.
             s.m_pLoginProtocolMessageHandler = std::make_shared<TLoginHandler>(s.m_pAuthenticationAndEncryptionInfo);
         }},
        {"TNetworkQualityProtocolMessageHandler",
         [](TGameserverGameSession& s) {
             s.m_pNetworkQualityProtocolMessageHandler = std::make_shared<TQualityHandler>(s.getClockService());
         }},
        {"TLoginProtocolMessageHandler::gameLoginErrorMessage → gameLoginErrorMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::gameLoginErrorMessage, &s,
                              &IGameSession::gameLoginErrorMessage);
         }},
        {"TLoginProtocolMessageHandler::gameLoginAdviceMessage → gameLoginAdviceMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::gameLoginAdviceMessage, &s,
                              &IGameSession::gameLoginAdviceMessage);
         }},
        {"TLoginProtocolMessageHandler::gameLoginWaitMessage → gameLoginWaitMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::gameLoginWaitMessage, &s,
                              &IGameSession::gameLoginWaitMessage);
         }},
        {"TLoginProtocolMessageHandler::gameLoginChallengeMessage → gameLoginChallengeMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::gameLoginChallengeMessage, &s,
                              &IGameSession::gameLoginChallengeMessage);
         }},
        {"TLoginProtocolMessageHandler::gameReadyForSecondaryConnection → onGameReadyForSecondaryConnection",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::gameReadyForSecondaryConnection,
                              &s, &TGameserverGameSession::onGameReadyForSecondaryConnection);
         }},
    };
    makeLiveRows(ESessionRowList::ProtocolMessageHandlers, rows);
}

void TGameserverGameSession::connectSignals()
{
    // The recorder sees every message first; the crash handler copies its
    // image at most every refresh period while messages arrive.
    QObject::connect(getProtocolMessageQueue().get(), &TQueue::receivedMessage, m_pRecorder.get(),
                     &sessiondump::TClientSessiondumpRecorder::handleAnyMessage);
    // Connected after the recorder's slot. Qt calls directly connected slots in the order of
    // connection, so the image copied here already contains the message that triggered the copy.
    QObject::connect(getProtocolMessageQueue().get(), &TQueue::receivedMessage, this,
                     [this] { refreshCrashSessionDump(false); });
    recordMadeRow(ESessionRowList::SignalConnections, "receivedMessage → TClientSessiondumpRecorder::handleAnyMessage");
    // The base class's connections follow the recorder's, so a message is recorded before the
    // handlers connected from here on work with it, even if one of them fails on it.
    TGameSessionBase::connectSignals();
    connectLoginSignals();
    connectGameAndPingSignals();
    connectActionRequests();
    // Entering the world.
    protocol::routes::connectPlayerLiveRoutes(*getProtocolMessageQueue(), getPlayerProtocolMessageHandler().get(),
                                              signalConnectionRecorder());
    connectLaterRequests();
    connectMovementSignals();
}

// The login replies and requests.
void TGameserverGameSession::connectLoginSignals()
{
    static const TLiveRow replyRows[] = {
        // The login replies.
        {"receivedMessage → TLoginProtocolMessageHandler::handleAnyMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.getProtocolMessageQueue().get(), &TQueue::receivedMessage,
                              s.m_pLoginProtocolMessageHandler.get(), &TLoginHandler::handleAnyMessage);
         }},
    };
    // The login handler's general slot is connected ahead of the routes that follow. The routes
    // are not part of the table because a shared function makes them; it gets
    // signalConnectionRecorder() to report its own rows.
    makeLiveRows(ESessionRowList::SignalConnections, replyRows);
    protocol::routes::connectLoginRoutes(*getProtocolMessageQueue(), m_pLoginProtocolMessageHandler.get(),
                                         signalConnectionRecorder());
    // The login requests.
    protocol::routes::connectLoginRequests(*getProtocolMessageQueue(), m_pLoginProtocolMessageHandler.get(),
                                           signalConnectionRecorder());
}

// The pending state and death, and entering the world; then the
// ping supervision.
void TGameserverGameSession::connectGameAndPingSignals()
{
    // The live rows are split into two tables because the network quality routes and requests
    // belong between them. Merging the tables would change the order in which connections are made
    // and logged.
    protocol::routes::connectGameLiveRoutes(*getProtocolMessageQueue(), getGameProtocolMessageHandler().get(),
                                            signalConnectionRecorder());
    connectEnterWorldRequest(parts(), rowLog());
    static const TLiveRow pingRows[] = {
        // The ping supervision.
        {"receivedMessage → TNetworkQualityProtocolMessageHandler::handleAnyMessage",
         [](TGameserverGameSession& s) {
             QObject::connect(s.getProtocolMessageQueue().get(), &TQueue::receivedMessage,
                              s.m_pNetworkQualityProtocolMessageHandler.get(), &TQualityHandler::handleAnyMessage);
         }},
    };
    makeLiveRows(ESessionRowList::SignalConnections, pingRows);
    protocol::routes::connectNetworkQualityRoutes(
        *getProtocolMessageQueue(), m_pNetworkQualityProtocolMessageHandler.get(), signalConnectionRecorder());
    protocol::routes::connectNetworkQualityRequests(
        *getProtocolMessageQueue(), m_pNetworkQualityProtocolMessageHandler.get(), signalConnectionRecorder());
    // Both signals go on as signals of the session, so a listener learns of a lost and a regained
    // connection through IGameSession without knowing the quality handler.
    static const TLiveRow pingRequestRows[] = {
        {"TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred → pingTimeout",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pNetworkQualityProtocolMessageHandler.get(), &TQualityHandler::pingTimeoutOccurred,
                              &s, &IGameSession::pingTimeout);
         }},
        {"TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered → pingTimeoutRecovered",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pNetworkQualityProtocolMessageHandler.get(), &TQualityHandler::pingTimeoutRecovered,
                              &s, &IGameSession::pingTimeoutRecovered);
         }},
    };
    makeLiveRows(ESessionRowList::SignalConnections, pingRequestRows);
}

// The container handler's and the game-action handlers' requests.
void TGameserverGameSession::connectActionRequests()
{
    container::connectContainerRequests(parts(), m_ContainerParts, rowLog());
    gameactionhandlers::connectGenericRequests(parts(), m_GameActionHandlersParts, rowLog());
    // A table of its own for one row, since this request ends at the session itself and not at
    // another handler. It stands between the generic requests and the account requests to keep its
    // place in the order.
    static const TLiveRow characterSelectionRows[] = {
        {"TGenericGameActionHandler::showCharacterSelectionDialog → showCharacterSelectionDialog",
         [](TGameserverGameSession& s) {
             QObject::connect(s.getGenericGameActionHandler().get(), &TGenericHandler::showCharacterSelectionDialog, &s,
                              &IGameSession::showCharacterSelectionDialog);
         }},
    };
    makeLiveRows(ESessionRowList::SignalConnections, characterSelectionRows);
    gameactionhandlers::connectGenericAccountRequests(parts(), m_GameActionHandlersParts, rowLog());
    gameactionhandlers::connectCreatureAndPlayerRequests(parts(), m_GameActionHandlersParts, rowLog());
    container::connectContainerGameActionRequests(parts(), m_ContainerParts, rowLog());
    gameactionhandlers::connectMapAndTacticsRequests(parts(), m_GameActionHandlersParts, rowLog());
}

// 21 to 54, of which the areas built so far have requests: chat, player
// trade, modal dialog, reports, edit text, inspection, blessings, cyclopedia
// map, quick loot and gather-all.
void TGameserverGameSession::connectLaterRequests()
{
    // Each area's function takes the shared parts and, where it has them, the parts of its own
    // area, and reports its rows to rowLog(). The handlers in these parts have to exist already,
    // so this runs from connectSignals, after the create steps of initialize.
    chat::connectChatRequests(parts(), m_ChatParts, rowLog());
    market::connectMarketRequests(parts(), m_MarketParts, rowLog());
    // The trade area is connected in three calls at different places, all with the same
    // m_TradeParts: NPC and player trade here, character trade much further down. Drawing them
    // together would move rows in the log.
    trade::connectNPCTradeRequests(parts(), m_TradeParts, rowLog());
    trade::connectPlayerTradeRequests(parts(), m_TradeParts, rowLog());
    gameactionhandlers::connectTradeAndDialogRequests(parts(), m_GameActionHandlersParts, rowLog());
    reporting::connectReportingRequests(parts(), m_ReportingParts, rowLog());
    // The store's requests come just before the edit text's, whose rows
    // share one step with the inspection's and the blessings'.
    store::connectStoreRequests(parts(), m_StoreParts, rowLog());
    connectTextInspectionAndBlessingsRequests(parts(), rowLog());
    cyclopedia::connectCyclopediaRequests(parts(), m_CyclopediaParts, rowLog());
    exaltation::connectExaltationRequests(parts(), m_ExaltationParts, rowLog());
    prey::connectPreyRequests(parts(), m_PreyParts, rowLog());
    skillwheel::connectSkillWheelRequests(parts(), m_SkillWheelParts, rowLog());
    news::connectNewsRequests(parts(), m_NewsParts, rowLog());
    imbuing::connectImbuingRequests(parts(), m_ImbuingParts, rowLog());
    dailyreward::connectDailyRewardRequests(parts(), m_DailyRewardParts, rowLog());
    questlog::connectQuestLogRequests(parts(), m_QuestLogParts, rowLog());
    highscores::connectHighscoresRequests(parts(), m_HighscoresParts, rowLog());
    teamfinder::connectTeamFinderRequests(parts(), m_TeamFinderParts, rowLog());
    exivaoptions::connectExivaOptionsRequests(parts(), m_ExivaOptionsParts, rowLog());
    trade::connectCharacterTradeRequests(parts(), m_TradeParts, rowLog());
    friends::connectFriendsRequests(parts(), m_FriendsParts, rowLog());
    quickloot::connectQuickLootRequests(parts(), m_QuickLootParts, rowLog());
    // Like the text and inspection requests above, gather-all has no parts member of its own and
    // works with the shared parts alone.
    connectGatherAllRequests(parts(), rowLog());
}

std::shared_ptr<input::TPlayerMovementIntentHandler> TGameserverGameSession::getPlayerMovementIntentHandler() const
{
    // Null until createMovementHandlers has run.
    return m_pPlayerMovementIntentHandler;
}

std::shared_ptr<input::TPlayerMovementGameActionHandler>
TGameserverGameSession::getPlayerMovementGameActionHandler() const
{
    return m_pPlayerMovementGameActionHandler;
}

void TGameserverGameSession::createMovementHandlers()
{
    // Row order matters: the first row makes the intent handler that the later ones connect to or
    // pass on.
    static const TLiveRow rows[] = {
        {"TPlayerMovementIntentHandler",
         [](TGameserverGameSession& s) {
             // Kept in a member and handed to the intent handler, which uses it to report walking
             // texts without depending on the chat's text storage.
             s.m_pStatusMessageDisplay = std::make_shared<TTextStorageStatusMessageDisplay>(s.getTextStorage());
             s.m_pPlayerMovementIntentHandler = std::make_shared<TIntentHandler>(
                 s.m_pMovementIntentConfiguration, s.clientOptions(), s.getClockService(), s.getWorldMapStorage(),
                 s.m_pStatusMessageDisplay, s.getPlayerData(), s.getCreatureMovementSpeedCalculator(),
                 s.getCreatureStorage());
             // Takes the tile storage known at this moment. One that is set later arrives through
             // setMinimapServices, which hands it to the existing handler.
             s.m_pPlayerMovementIntentHandler->setBlockedFieldSource(s.getMinimapTileStorage());
             // The player's creature may or may not be known yet. If it is, it is set at once and
             // no connection is made; otherwise the handler waits for the signal. The lambda may
             // hold a raw pointer because the handler is also the connection's receiver: when it
             // is destroyed, Qt drops the connection.
             if (const auto pPlayer = s.getPlayerCreature().lock())
                 s.m_pPlayerMovementIntentHandler->setPlayerCreature(pPlayer);
             else
                 QObject::connect(&s, &IGameSession::playerCreatureAddedToCreatureStorage,
                                  s.m_pPlayerMovementIntentHandler.get(),
                                  [pHandler = s.m_pPlayerMovementIntentHandler.get()](
                                      const std::weak_ptr<creatures::TCreature>& pPlayer) {
                                      pHandler->setPlayerCreature(pPlayer.lock());
                                  });
         }},
        {"QTimer (timed callback)::timeout → TPlayerMovementIntentHandler::onTick",
         [](TGameserverGameSession& s) {
             // Fires once per request, so the handler has to ask again for each further step. The
             // precise type matters because Qt's default coarse timers may be off by up to 5
             // percent, which would show as uneven walking.
             s.m_pTimedCallbackTimer->setSingleShot(true);
             s.m_pTimedCallbackTimer->setTimerType(Qt::PreciseTimer);
             QObject::connect(s.m_pTimedCallbackTimer.get(), &QTimer::timeout, &s,
                              [&s] { s.runMovementTick("the timed callback"); });
         }},
        {"TPlayerMovementIntentHandler::requestTimedCallback → timed-callback step",
         [](TGameserverGameSession& s) {
             // The handler names a point in time, not a delay; the session's requestTimedCallback
             // converts it.
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::requestTimedCallback, &s,
                              [&s](::shared::TMilliseconds when) { s.requestTimedCallback(when); });
         }},
        {"TPlayerMovementGameActionHandler",
         [](TGameserverGameSession& s) {
             s.m_pPlayerMovementGameActionHandler =
                 std::make_shared<input::TPlayerMovementGameActionHandler>(s.m_pPlayerMovementIntentHandler);
         }},
    };
    makeLiveRows(ESessionRowList::GameActionHandlers, rows);
}

// Turns the wanted time into a delay for the timer. With now at 10200, a request for 10250 waits
// 50 ms; one for 10100 gives -100, is raised to 0 and fires as soon as the event loop gets to it.
void TGameserverGameSession::requestTimedCallback(::shared::TMilliseconds when)
{
    const ::shared::TMilliseconds now = getClockService()->getMilliseconds();
    // The clamp works on the wide type before the cast, so a very distant time becomes INT_MAX
    // instead of wrapping to a wrong value. Starting a running timer restarts it: a new request
    // replaces the pending one and is not added to it.
    m_pTimedCallbackTimer->start(static_cast<int>(std::clamp<::shared::TMilliseconds>(when - now, 0, INT_MAX)));
}

void TGameserverGameSession::runMovementTick(const char* what)
{
    // Frames may come before createMovementHandlers has made the handler.
    if (!m_pPlayerMovementIntentHandler)
        return;
    try {
        // Called by both the timer and the frame hook. Exceptions are caught here because neither
        // caller handles them, and one leaving a timer's slot would pass into Qt's event loop; the
        // text in what tells the log which of the two it was.
        m_pPlayerMovementIntentHandler->onTick();
    } catch (const std::exception& e) {
        qCWarning(lcGameSession) << "walking step of" << what << "failed:" << e.what();
    }
}

void TGameserverGameSession::onFrameHook()
{
    // The base class's frame work goes first. The walking step then runs in each frame in addition
    // to the timed callback, so the timer only serves moments that fall between frames.
    TGameSessionBase::onFrameHook();
    runMovementTick("the frame");
}

void TGameserverGameSession::setMinimapServices(
    const std::shared_ptr<minimap::TMinimapTileStorage>& pTileStorage,
    const std::shared_ptr<minimap::TMinimapMarkerStorage>& pMarkerStorage,
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage>& pStaticData)
{
    TGameSessionBase::setMinimapServices(pTileStorage, pMarkerStorage, pStaticData);
    // The services can be set before or after the intent handler is made. If it does not exist
    // yet, nothing is lost: createMovementHandlers asks for the tile storage itself.
    if (m_pPlayerMovementIntentHandler)
        m_pPlayerMovementIntentHandler->setBlockedFieldSource(pTileStorage);
}

void TGameserverGameSession::connectMovementSignals()
{
    using D = std::vector<creatures::ECreatureMoveDirection>;
    // The intent handler decides on a step, and the player protocol handler turns it into a
    // request. Each row ties one decision to the matching method, so a mix-up here would walk or
    // turn the player the wrong way. Both handlers must exist before these rows run.
    static const TLiveRow rows[] = {
        {"TPlayerMovementIntentHandler::sendGoNorth → TPlayerProtocolMessageHandler::goNorth",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoNorth,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goNorth);
         }},
        {"TPlayerMovementIntentHandler::sendGoEast → TPlayerProtocolMessageHandler::goEast",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoEast,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goEast);
         }},
        {"TPlayerMovementIntentHandler::sendGoSouth → TPlayerProtocolMessageHandler::goSouth",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoSouth,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goSouth);
         }},
        {"TPlayerMovementIntentHandler::sendGoWest → TPlayerProtocolMessageHandler::goWest",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoWest,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goWest);
         }},
        {"TPlayerMovementIntentHandler::sendGoNorthEast → TPlayerProtocolMessageHandler::goNorthEast",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoNorthEast,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goNorthEast);
         }},
        {"TPlayerMovementIntentHandler::sendGoSouthEast → TPlayerProtocolMessageHandler::goSouthEast",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoSouthEast,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goSouthEast);
         }},
        {"TPlayerMovementIntentHandler::sendGoSouthWest → TPlayerProtocolMessageHandler::goSouthWest",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoSouthWest,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goSouthWest);
         }},
        {"TPlayerMovementIntentHandler::sendGoNorthWest → TPlayerProtocolMessageHandler::goNorthWest",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoNorthWest,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::goNorthWest);
         }},
        {"TPlayerMovementIntentHandler::sendStop → TPlayerProtocolMessageHandler::stop",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendStop,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::stop);
         }},
        {"TPlayerMovementIntentHandler::sendCancel → TPlayerProtocolMessageHandler::cancel",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendCancel,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::cancel);
         }},
        {"TPlayerMovementIntentHandler::sendGoPath → TPlayerProtocolMessageHandler::goPath",
         [](TGameserverGameSession& s) {
             // Goes through a lambda, unlike the rows around it. The protocol handler is passed as
             // receiver as well as captured, so the connection, and with it the raw pointer, ends
             // when that handler is destroyed.
             QObject::connect(
                 s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendGoPath,
                 s.getPlayerProtocolMessageHandler().get(),
                 [pHandler = s.getPlayerProtocolMessageHandler().get()](const D& path) { pHandler->goPath(path); });
         }},
        {"TPlayerMovementIntentHandler::sendRotateNorth → TPlayerProtocolMessageHandler::rotateNorth",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendRotateNorth,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::rotateNorth);
         }},
        {"TPlayerMovementIntentHandler::sendRotateEast → TPlayerProtocolMessageHandler::rotateEast",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendRotateEast,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::rotateEast);
         }},
        {"TPlayerMovementIntentHandler::sendRotateSouth → TPlayerProtocolMessageHandler::rotateSouth",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendRotateSouth,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::rotateSouth);
         }},
        {"TPlayerMovementIntentHandler::sendRotateWest → TPlayerProtocolMessageHandler::rotateWest",
         [](TGameserverGameSession& s) {
             QObject::connect(s.m_pPlayerMovementIntentHandler.get(), &TIntentHandler::sendRotateWest,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::rotateWest);
         }},
        {"TPlayerMovementGameActionHandler::sendCancel → TPlayerProtocolMessageHandler::cancel",
         [](TGameserverGameSession& s) {
             // A second source for the same request: cancel is sent both when the intent handler
             // decides on it and when the movement game action handler asks for it.
             QObject::connect(s.m_pPlayerMovementGameActionHandler.get(),
                              &input::TPlayerMovementGameActionHandler::sendCancel,
                              s.getPlayerProtocolMessageHandler().get(), &TPlayerHandler::cancel);
         }},
        {"TPlayerProtocolMessageHandler::setMovementIntentHandler",
         [](TGameserverGameSession& s) {
             // The one row here that is not a signal connection. It gives the protocol handler
             // access to the intent handler, so the two can work together in both directions.
             s.getPlayerProtocolMessageHandler()->setMovementIntentHandler(s.m_pPlayerMovementIntentHandler);
         }},
    };
    makeLiveRows(ESessionRowList::SignalConnections, rows);
}

void TGameserverGameSession::connectGameActionRouting()
{
    TGameSessionBase::connectGameActionRouting();
    // Most handlers here get two rows: as receiver they are offered the router's actions, as
    // publisher they feed their own back into it. A pressed action button thus goes from the
    // router to its handler, which publishes the assigned action, and that one makes the round
    // again to reach whichever handler deals with it.
    static const TLiveRow rows[] = {
        {"publishGameActionInternal → TPlayerMovementGameActionHandler::handleGameAction",
         [](TGameserverGameSession& s) {
             s.getGameActionRouter()->connectReceiver(s.m_pPlayerMovementGameActionHandler.get());
         }},
        {"publishGameActionInternal → TPlayerMovementIntentHandler::handleGameAction",
         [](TGameserverGameSession& s) {
             s.getGameActionRouter()->connectReceiver(s.m_pPlayerMovementIntentHandler.get());
         }},
        {"TPlayerMovementGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameserverGameSession& s) {
             s.getGameActionRouter()->connectPublisher(s.m_pPlayerMovementGameActionHandler.get());
         }},
        {"TPlayerMovementIntentHandler::publishGameAction → handleGameActionInternal",
         [](TGameserverGameSession& s) {
             s.getGameActionRouter()->connectPublisher(s.m_pPlayerMovementIntentHandler.get());
         }},
        {"publishGameActionInternal → TActionButtonGameActionHandler::handleGameAction",
         [](TGameserverGameSession& s) {
             s.getGameActionRouter()->connectReceiver(s.m_pActionButtonGameActionHandler.get());
         }},
        {"TActionButtonGameActionHandler::publishGameAction → handleGameActionInternal",
         [](TGameserverGameSession& s) {
             // What this handler publishes is offered to it again as a receiver; its type check
             // drops everything but button presses, so a chat text does not circle.
             s.getGameActionRouter()->connectPublisher(s.m_pActionButtonGameActionHandler.get());
         }},
        {"TContainerProtocolMessageHandler::publishGameAction → handleGameActionInternal",
         [](TGameserverGameSession& s) {
             // Publisher only: the container protocol handler gets its input from server messages
             // and is not offered game actions by this table.
             s.getGameActionRouter()->connectPublisher(s.getContainerProtocolMessageHandler().get());
         }},
    };
    makeLiveRows(ESessionRowList::GameActionRouting, rows);
}

} // namespace orvan::game
