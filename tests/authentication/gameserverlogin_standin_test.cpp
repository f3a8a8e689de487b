// The whole login road against the stand-in: web login for the session key,
// then the game server's challenge over TCP and the packet layer, answered by
// the handshake with the configured login key; the server's verdict arrives
// encrypted with the session key the login handed over.
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/authenticationjsondocumenthelper.h"
#include "authentication/logincredentials.h"
#include "authentication/loginprotocolmessagehandler.h"
#include "authentication/loginpublickey.h"
#include "authentication/loginrequestuploader.h"
#include "config/orvanconfig.h"
#include "network/gameservernetworkpacketprocessor.h"
#include "network/gameservernetworkpacketrawdataprocessor.h"
#include "network/gameservernetworkpacketreader.h"
#include "network/gameservernetworkpacketwriter.h"
#include "shared/clock/clockservice.h"
#include "shared/hashhelper/hashhelper.h"
#include "shared/iodevice/iodevicereader.h"
#include "shared/iodevice/iodevicewriter.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/xtea/xteahelper.h"
#include "shared/zlib/compressionhelper.h"

#include "support/logcapture.h"
#include "support/loginrequestwriter.h"
#include "support/standinprocess.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace orvan::authentication {
namespace {

namespace pp = orvan::protobuf::protocol;
using orvan::network::TGameserverNetworkPacket;
using orvan::testsupport::TStandinProcess;

// The primary link as far as the login needs it: socket, framing, payload
// layer with the session's packet cipher, and a reader for the few login-phase
// server messages, which go to the handshake.
class TLoginLink
{
public:
    TLoginLink(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo, TLoginProtocolMessageHandler& handler,
               QByteArray loginKey)
        : m_pInfo(std::move(pInfo))
        , m_Handler(handler)
        , m_LoginKey(std::move(loginKey))
        , m_pSocket(std::make_shared<QTcpSocket>())
        , m_pReader(std::make_shared<orvan::network::TGameserverNetworkPacketReader>(
              std::make_shared<orvan::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pSocket)))
        , m_pWriter(std::make_shared<orvan::network::TGameserverNetworkPacketWriter>(
              std::make_shared<orvan::shared::TIODeviceWriter>(QDataStream::LittleEndian, m_pSocket)))
        , m_Processor(m_pReader, m_pWriter)
        , m_PayloadLayer(m_pInfo->xteaHelper(), std::make_shared<::shared::TCompressionHelper>())
    {
        QObject::connect(m_pSocket.get(), &QIODevice::readyRead, &m_Processor,
                         &orvan::network::TGameserverNetworkPacketProcessor::onNewPacketDataAvailable);
        QObject::connect(&m_Processor, &orvan::network::TGameserverNetworkPacketProcessor::packetReceived,
                         [this](TGameserverNetworkPacket packet) { onPacket(std::move(packet)); });
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::sendLoginMessage,
                         [this](const pp::GameclientMessageLogin& login) { sendLogin(login); });
    }

    bool connectTo(quint16 port, const QString& worldName)
    {
        m_pSocket->connectToHost(QStringLiteral("127.0.0.1"), port);
        if (!m_pSocket->waitForConnected(5000))
            return false;
        m_pSocket->write(worldName.toLatin1() + '\n');
        return true;
    }

    QStringList m_Faults;
    bool m_LoginSent = false;

private:
    void sendLogin(const pp::GameclientMessageLogin& login)
    {
        TGameserverNetworkPacket packet(orvan::network::PacketOriginClientRequest,
                                        orvan::testsupport::writeLoginRequest(login, m_LoginKey));
        packet.m_EncryptionState = orvan::network::EncryptionStatePlain;
        if (!m_Processor.writePacket(packet))
            m_Faults << QStringLiteral("login packet refused");
        m_LoginSent = true;
    }

    void onPacket(TGameserverNetworkPacket packet)
    {
        // Everything after the login request is encrypted with its session key.
        packet.m_EncryptionState =
            m_LoginSent ? orvan::network::EncryptionStateEncrypted : orvan::network::EncryptionStateUnknown;
        try {
            m_PayloadLayer.processIncomingPacket(packet);
        } catch (const std::exception& error) {
            m_Faults << QString::fromLatin1(error.what());
            return;
        }
        QDataStream in(packet.m_Payload);
        in.setByteOrder(QDataStream::LittleEndian);
        quint8 opcode = 0;
        in >> opcode;
        auto text = [&in] {
            quint16 length = 0;
            in >> length;
            QByteArray bytes(length, '\0');
            in.readRawData(bytes.data(), length);
            return QString::fromLatin1(bytes).toStdString();
        };
        switch (opcode) {
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE: {
            quint32 value = 0;
            quint8 byte = 0;
            in >> value >> byte;
            auto pMessage = std::make_shared<pp::GameserverMessage>();
            pMessage->set_type(pp::GAMESERVER_MESSAGE_TYPE_LOGINCHALLENGE);
            pMessage->MutableExtension(pp::gameserver_message_login_challenge)->set_challenge_value(value);
            pMessage->MutableExtension(pp::gameserver_message_login_challenge)->set_challenge_byte(byte);
            pMessage->mutable_meta_data()->set_connection_type(pp::CONNECTION_TYPE_PROTECTED);
            m_Handler.handleAnyMessage(pMessage);
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINERROR: {
            pp::GameserverMessageLoginError message;
            message.set_message(text());
            m_Handler.handleLoginErrorMessage(message);
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINADVICE: {
            pp::GameserverMessageLoginAdvice message;
            message.set_message(text());
            m_Handler.handleLoginAdviceMessage(message);
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINWAIT: {
            pp::GameserverMessageLoginWait message;
            message.set_message(text());
            quint8 seconds = 0;
            in >> seconds;
            message.set_retry_delay(seconds);
            m_Handler.handleLoginWaitMessage(message);
            break;
        }
        case pp::GAMESERVER_MESSAGE_TYPE_LOGINSUCCESS:
            m_Handler.handleLoginSuccessMessage(pp::GameserverMessageLoginSuccess());
            break;
        default:
            // Later messages of the session are not the login's business.
            break;
        }
    }

    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo;
    TLoginProtocolMessageHandler& m_Handler;
    QByteArray m_LoginKey;
    std::shared_ptr<QTcpSocket> m_pSocket;
    std::shared_ptr<orvan::network::TGameserverNetworkPacketReader> m_pReader;
    std::shared_ptr<orvan::network::TGameserverNetworkPacketWriter> m_pWriter;
    orvan::network::TGameserverNetworkPacketProcessor m_Processor;
    orvan::network::TGameserverNetworkPacketRawDataProcessor m_PayloadLayer;
};

QJsonObject transcriptEvent(const QString& path, const QString& kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QJsonValue& event : QJsonDocument::fromJson(file.readAll()).array()) {
        if (event.toObject().value(QLatin1String("kind")).toString() == kind)
            return event.toObject();
    }
    return {};
}

struct TGameLoginCase
{
    const char* scenario;
    bool loggedIn;
    const char* errorText;
    const char* adviceText;
    qint64 waitSeconds;
};

class GameserverLoginStandinTest : public ::testing::TestWithParam<TGameLoginCase>
{};

TEST_P(GameserverLoginStandinTest, ChallengeIsAnsweredAndTheServerVerdictArrives)
{
    const TGameLoginCase& testCase = GetParam();
    QTemporaryDir folder;
    const QString transcriptPath = folder.filePath(QStringLiteral("transcript.json"));
    TStandinProcess standin(QLatin1String(testCase.scenario), {QStringLiteral("--compression"), QStringLiteral("0"),
                                                               QStringLiteral("--transcript"), transcriptPath});
    ASSERT_TRUE(standin.isRunning()) << standin.errorText().toStdString();
    ::shared::registerTimeUnitMetaTypes();
    registerLoginWebServiceMetaTypes();
    orvan::testsupport::TLogCapture log;

    // The web login gives the session key and the world's address.
    TLoginRequestUploader uploader(standin.loginUrl(), std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
                                   std::make_shared<TAuthenticationJsonDocumentHelper>(),
                                   std::make_shared<::shared::TClockService>(), nullptr);
    QSignalSpy webLogin(&uploader, &TLoginRequestUploader::loginSuccessful);
    TLoginCredentials credentials;
    credentials.m_EMailAddress = TStandinProcess::demoEMail();
    credentials.m_Password = TStandinProcess::demoPassword();
    uploader.uploadLoginRequest(credentials);
    ASSERT_TRUE(webLogin.wait(10000));
    const TCharacterListEntry character = uploader.characters().front();
    const TWorldListEntry world = uploader.worlds().at(character.m_WorldId);

    auto pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>(::shared::TXteaHelper::littleEndian);
    pInfo->setCharacterName(character.m_Name);
    pInfo->setSessionKeyText(uploader.playSessionData().m_SessionKey);
    pInfo->setEMailAddress(credentials.m_EMailAddress);
    pInfo->setPassword(credentials.m_Password);
    pInfo->setSessionKeyHash(
        QString::fromLatin1(::shared::THashHelper().sha1(pInfo->sessionKeyText().toLatin1()).toHex().toUpper()));
    TLoginProtocolMessageHandler handler(pInfo);
    QSignalSpy challenged(&handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage);
    QSignalSpy errors(&handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage);
    QSignalSpy waits(&handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage);
    QSignalSpy advice(&handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage);

    // The configured default key is the one the stand-in decrypts with.
    const orvan::config::TOrvanConfig config(
        std::make_shared<QSettings>(folder.filePath(QStringLiteral("config.ini")), QSettings::IniFormat));
    TLoginLink link(pInfo, handler, loginPublicKeyModulus(config));
    ASSERT_TRUE(link.connectTo(static_cast<quint16>(world.m_ProtectedPort), world.m_Name));

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return handler.isLoginSuccessful() || errors.count() > 0 || waits.count() > 0; }, 10000))
        << link.m_Faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(link.m_Faults.isEmpty()) << link.m_Faults.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(challenged.count(), 1);
    EXPECT_EQ(handler.isLoginSuccessful(), testCase.loggedIn);
    if (testCase.errorText) {
        ASSERT_EQ(errors.count(), 1);
        EXPECT_EQ(errors.at(0).at(0).toString(), QLatin1String(testCase.errorText));
    }
    if (testCase.adviceText) {
        ASSERT_EQ(advice.count(), 1);
        EXPECT_EQ(advice.at(0).at(0).toString(), QLatin1String(testCase.adviceText));
    }
    if (testCase.waitSeconds > 0) {
        ASSERT_EQ(waits.count(), 1);
        EXPECT_EQ(waits.at(0).at(1).toLongLong(), testCase.waitSeconds);
    }

    // What the server decrypted is what the client meant to send.
    const QJsonObject request =
        transcriptEvent(transcriptPath, QStringLiteral("login")).value(QLatin1String("request")).toObject();
    EXPECT_EQ(request.value(QLatin1String("client_type")).toInt(), int(handler.clientType()));
    EXPECT_EQ(request.value(QLatin1String("protocol_version")).toInt(), 1334);
    EXPECT_EQ(request.value(QLatin1String("client_version")).toInt(), 1336);
    EXPECT_EQ(request.value(QLatin1String("character_name")).toString(), character.m_Name);
    EXPECT_EQ(request.value(QLatin1String("xtea_key")).toString(), QString::fromLatin1(pInfo->sessionKey().toHex()));

    // Neither the password nor either key reached a log.
    EXPECT_FALSE(log.contains(credentials.m_Password));
    EXPECT_FALSE(log.contains(pInfo->sessionKeyText()));
    EXPECT_FALSE(log.contains(QString::fromLatin1(pInfo->sessionKey().toHex())));
}

INSTANTIATE_TEST_SUITE_P(
    Standin, GameserverLoginStandinTest,
    ::testing::Values(TGameLoginCase{"normal", true, nullptr, nullptr, 0},
                      TGameLoginCase{"login-advice", true, nullptr, "This world is a local stand-in.", 0},
                      TGameLoginCase{"login-error", false, "The stand-in refuses this login.", nullptr, 0},
                      TGameLoginCase{"login-wait", false, nullptr, nullptr, 5}),
    [](const ::testing::TestParamInfo<TGameLoginCase>& info) {
        std::string name = info.param.scenario;
        for (char& c : name) {
            if (c == '-')
                c = '_';
        }
        return name;
    });

} // namespace
} // namespace orvan::authentication
