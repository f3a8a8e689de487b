// The game-server login process: the world URLs it builds (protected first,
// ports in decimal), where they go (crash annotations, log, dual connection),
// the values it hands to the login handshake, and the connection events it
// relays.
#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/gameserverloginprocesscontroller.h"
#include "network/gameserverdualconnection.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/hashhelper/hashhelper.h"

#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace orvan::authentication {
namespace {

// Records the connect request instead of opening sockets.
class TRecordingDualConnection : public orvan::network::TGameserverDualConnection
{
public:
    TRecordingDualConnection()
        : TGameserverDualConnection(nullptr, nullptr, nullptr)
    {
    }

    void connectToGameserver(std::shared_ptr<orvan::network::TDualConnectionUrlInfo> pUrlInfo,
                             const QString& worldName) override
    {
        m_pUrlInfo = std::move(pUrlInfo);
        m_WorldName = worldName;
        ++m_ConnectCount;
    }

    std::shared_ptr<orvan::network::TDualConnectionUrlInfo> m_pUrlInfo;
    QString m_WorldName;
    int m_ConnectCount = 0;
};

class TGameserverLoginProcessTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ::shared::TCrashHandler::instance().removeAnnotation(QStringLiteral("ProtectedWorldAddress"));
        ::shared::TCrashHandler::instance().removeAnnotation(QStringLiteral("UnprotectedWorldAddress"));
    }

    static TGameserverLoginRequestData requestData(const QString& protectedAddress, qint32 protectedPort,
                                                   const QString& unprotectedAddress, qint32 unprotectedPort)
    {
        TGameserverLoginRequestData data;
        data.m_Credentials.m_EMailAddress = QStringLiteral("player@example.test");
        data.m_Credentials.m_Password = QStringLiteral("secret");
        data.m_Credentials.m_SessionKey = QStringLiteral("abc");
        data.m_Character.m_CharacterName = QStringLiteral("Aldric Vane");
        data.m_Character.m_ProtectedAddress = protectedAddress;
        data.m_Character.m_ProtectedPort = protectedPort;
        data.m_Character.m_UnprotectedAddress = unprotectedAddress;
        data.m_Character.m_UnprotectedPort = unprotectedPort;
        data.m_Character.m_WorldName = QStringLiteral("Seravel");
        data.m_AssetChecksum = QStringLiteral("0f00ba");
        return data;
    }

    std::shared_ptr<TRecordingDualConnection> m_pDualConnection = std::make_shared<TRecordingDualConnection>();
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>(1);
    TGameserverLoginProcessController m_Controller{m_pDualConnection, m_pInfo,
                                                   std::make_shared<::shared::THashHelper>()};
};

TEST_F(TGameserverLoginProcessTest, UrlsGoProtectedFirstToAnnotationsLogAndConnection)
{
    struct TCase
    {
        QString protectedAddress;
        qint32 protectedPort;
        QString unprotectedAddress;
        qint32 unprotectedPort;
        QString protectedUrl;
        QString unprotectedUrl;
    };
    const TCase cases[] = {
        {QStringLiteral("10.0.0.7"), 7172, QStringLiteral("10.0.0.8"), 7171, QStringLiteral("tcp://10.0.0.7:7172"),
         QStringLiteral("tcp://10.0.0.8:7171")},
        // Ports are plain decimal: no padding, 0 is one digit; names go in as they are.
        {QStringLiteral("game.example.test"), 0, QStringLiteral("Other.Example.Test"), 80,
         QStringLiteral("tcp://game.example.test:0"), QStringLiteral("tcp://Other.Example.Test:80")},
        // A world missing from the list: empty addresses are not checked here;
        // the dual connection refuses them later.
        {QString(), 0, QString(), 0, QStringLiteral("tcp://:0"), QStringLiteral("tcp://:0")},
        // An IPv6 literal goes in brackets, once.
        {QStringLiteral("::1"), 7172, QStringLiteral("[2001:db8::5]"), 7171, QStringLiteral("tcp://[::1]:7172"),
         QStringLiteral("tcp://[2001:db8::5]:7171")},
        // A host is no format: its "%1" stays, and the port takes its place.
        {QStringLiteral("%1"), 7172, QStringLiteral("a%2b"), 7171, QStringLiteral("tcp://%1:7172"),
         QStringLiteral("tcp://a%2b:7171")},
    };
    auto& crashHandler = ::shared::TCrashHandler::instance();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.protectedUrl.toStdString());
        orvan::testsupport::TLogCapture log;
        m_Controller.connectToWorld(
            requestData(c.protectedAddress, c.protectedPort, c.unprotectedAddress, c.unprotectedPort));

        EXPECT_EQ(crashHandler.annotation(QStringLiteral("ProtectedWorldAddress")), c.protectedUrl);
        EXPECT_EQ(crashHandler.annotation(QStringLiteral("UnprotectedWorldAddress")), c.unprotectedUrl);

        const QString expectedLine = QStringLiteral("orvan.authentication.gameserverloginprocesscontroller: "
                                                    "Request connection to gameserver  \"%1\"  (unprotected:  "
                                                    "\"%2\" )  requested (character \"Aldric Vane\" )")
                                         .arg(c.protectedUrl, c.unprotectedUrl);
        EXPECT_TRUE(log.messages().contains(expectedLine)) << log.messages().join(QLatin1Char('\n')).toStdString();

        ASSERT_TRUE(m_pDualConnection->m_pUrlInfo);
        EXPECT_EQ(m_pDualConnection->m_WorldName, QStringLiteral("Seravel"));
        const auto& urls = m_pDualConnection->m_pUrlInfo->getUrls();
        const QUrl protectedUrl(c.protectedUrl, QUrl::TolerantMode);
        if (c.protectedUrl != c.unprotectedUrl) {
            ASSERT_EQ(urls.size(), 2U);
            EXPECT_TRUE(m_pDualConnection->m_pUrlInfo->isPrimary(protectedUrl));
            EXPECT_FALSE(m_pDualConnection->m_pUrlInfo->isPrimary(QUrl(c.unprotectedUrl, QUrl::TolerantMode)));
        } else {
            EXPECT_EQ(urls.count(protectedUrl), 1U);
        }
    }
    EXPECT_EQ(m_pDualConnection->m_ConnectCount, 5);
}

// A host member holding user information is refused later; meanwhile the
// annotations and the log show the address without it, whatever it holds.
TEST_F(TGameserverLoginProcessTest, AHostsUserInformationStaysOutOfTheAnnotationsAndTheLog)
{
    struct TCase
    {
        QString host;
        QString shown;
    };
    const TCase cases[] = {
        {QStringLiteral("annx7:Kx9@10.0.0.7"), QStringLiteral("tcp://10.0.0.7:7172")},
        {QStringLiteral("annx7:Kx9 q@10.0.0.7"), QStringLiteral("tcp://10.0.0.7:7172")},
        {QStringLiteral("annx7:Kx9'q@10.0.0.7"), QStringLiteral("tcp://10.0.0.7:7172")},
        {QStringLiteral("annx7:Kx9@q@10.0.0.7"), QStringLiteral("tcp://10.0.0.7:7172")},
        {QStringLiteral("annx7:Kx9/q@10.0.0.7"), QStringLiteral("tcp://10.0.0.7:7172")},
        {QStringLiteral("annx7:Kx9@game server"), QStringLiteral("tcp://game server:7172")},
    };
    auto& crashHandler = ::shared::TCrashHandler::instance();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        orvan::testsupport::TLogCapture log;
        m_Controller.connectToWorld(requestData(c.host, 7172, c.host, 7172));
        for (const QString key : {QStringLiteral("ProtectedWorldAddress"), QStringLiteral("UnprotectedWorldAddress")})
            EXPECT_EQ(crashHandler.annotation(key), c.shown);
        const QString all = log.messages().join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(c.shown)) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("Kx9")) || all.contains(QStringLiteral("annx7"))) << all.toStdString();
    }
}

TEST_F(TGameserverLoginProcessTest, FillsTheHandshakeValuesAndKeepsACopyOfTheRequest)
{
    EXPECT_FALSE(m_Controller.loginRequestData());
    TGameserverLoginRequestData data = requestData(QStringLiteral("a"), 1, QStringLiteral("b"), 2);
    m_Controller.connectToWorld(data);

    EXPECT_EQ(m_pInfo->characterName(), QStringLiteral("Aldric Vane"));
    EXPECT_EQ(m_pInfo->sessionKeyText(), QStringLiteral("abc"));
    EXPECT_EQ(m_pInfo->eMailAddress(), QStringLiteral("player@example.test"));
    EXPECT_EQ(m_pInfo->password(), QStringLiteral("secret"));
    EXPECT_EQ(m_pInfo->sessionKeyHash(), QStringLiteral("A9993E364706816ABA3E25717850C26C9CD0D89D"));
    EXPECT_EQ(m_pInfo->assetChecksum(), QStringLiteral("0f00ba"));

    // The copy stays as taken; a second request replaces it.
    data.m_Character.m_CharacterName = QStringLiteral("Changed");
    ASSERT_TRUE(m_Controller.loginRequestData());
    EXPECT_EQ(m_Controller.loginRequestData()->m_Character.m_CharacterName, QStringLiteral("Aldric Vane"));
    EXPECT_EQ(m_Controller.loginRequestData()->m_Credentials.m_Password, QStringLiteral("secret"));
    m_Controller.connectToWorld(data);
    EXPECT_EQ(m_Controller.loginRequestData()->m_Character.m_CharacterName, QStringLiteral("Changed"));
}

TEST_F(TGameserverLoginProcessTest, EmptySessionKeyHashesZeroBytes)
{
    TGameserverLoginRequestData data = requestData(QStringLiteral("a"), 1, QStringLiteral("b"), 2);
    data.m_Credentials.m_SessionKey.clear();
    m_Controller.connectToWorld(data);
    EXPECT_EQ(m_pInfo->sessionKeyHash(), QStringLiteral("DA39A3EE5E6B4B0D3255BFEF95601890AFD80709"));
}

TEST_F(TGameserverLoginProcessTest, RelaysAndLogsConnectionEvents)
{
    m_Controller.connectToWorld(requestData(QStringLiteral("a"), 1, QStringLiteral("b"), 2));
    QSignalSpy connected(&m_Controller, &TGameserverLoginProcessController::connected);
    QSignalSpy disconnected(&m_Controller, &TGameserverLoginProcessController::disconnected);
    QSignalSpy error(&m_Controller, &TGameserverLoginProcessController::connectionError);
    orvan::testsupport::TLogCapture log;
    const QString category = QStringLiteral("orvan.authentication.gameserverloginprocesscontroller: ");

    emit m_pDualConnection->connected(QUrl(QStringLiteral("tcp://a:1")));
    EXPECT_EQ(connected.count(), 1);
    EXPECT_TRUE(
        log.messages().contains(category + QStringLiteral("Connected to gameserver  \"tcp://a:1\" \"Seravel\"")))
        << log.messages().join(QLatin1Char('\n')).toStdString();

    emit m_pDualConnection->secondaryConnected(QUrl(QStringLiteral("tcp://b:2")));
    EXPECT_TRUE(log.messages().contains(
        category + QStringLiteral("Backup connection to gameserver  \"tcp://b:2\" \"Seravel\" established")))
        << log.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(connected.count(), 1);

    emit m_pDualConnection->error(QStringLiteral("Connection refused"));
    ASSERT_EQ(error.count(), 1);
    EXPECT_EQ(error.at(0).at(0).toString(), QStringLiteral("Connection refused"));

    emit m_pDualConnection->disconnected();
    EXPECT_EQ(disconnected.count(), 1);
    EXPECT_TRUE(log.messages().contains(category + QStringLiteral("Disconnected from gameserver")));
}

} // namespace
} // namespace orvan::authentication
