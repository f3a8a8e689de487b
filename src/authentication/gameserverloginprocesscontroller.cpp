#include "authentication/gameserverloginprocesscontroller.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/authenticationlogging.h"
#include "network/gameserverdualconnection.h"
#include "network/worldaddress.h"
#include "shared/crashhandler/crashhandler.h"
#include "shared/hashhelper/hashhelper.h"

#include <QDebug>

#include <exception>

namespace orvan::authentication {

namespace {

const QString protectedWorldAddressKey = QStringLiteral("ProtectedWorldAddress");
const QString unprotectedWorldAddressKey = QStringLiteral("UnprotectedWorldAddress");

} // namespace

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<orvan::network::TGameserverDualConnection> pDualConnection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> pAuthenticationInfo,
    std::shared_ptr<::shared::THashHelper> pHashHelper)
    : m_pDualConnection(std::move(pDualConnection))
    , m_pAuthenticationInfo(std::move(pAuthenticationInfo))
    , m_pHashHelper(std::move(pHashHelper))
{
    Q_ASSERT(m_pDualConnection && m_pAuthenticationInfo && m_pHashHelper);
    using orvan::network::TGameserverDualConnection;
    connect(m_pDualConnection.get(), &TGameserverDualConnection::connected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::secondaryConnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::error, this,
            &TGameserverLoginProcessController::connectionError);
    connect(m_pDualConnection.get(), &TGameserverDualConnection::disconnected, this,
            &TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

void TGameserverLoginProcessController::connectToWorld(const TGameserverLoginRequestData& loginRequestData)
{
    const TCharacterLoginData& character = loginRequestData.m_Character;
    // Shown in the log and the crash report: a host holding user information
    // (refused before any attempt) must not carry it there.
    const QString protectedUrl =
        orvan::network::worldAddressDisplayText(character.m_ProtectedAddress, character.m_ProtectedPort);
    const QString unprotectedUrl =
        orvan::network::worldAddressDisplayText(character.m_UnprotectedAddress, character.m_UnprotectedPort);

    auto& crashHandler = ::shared::TCrashHandler::instance();
    crashHandler.setAnnotation(protectedWorldAddressKey, protectedUrl);
    crashHandler.setAnnotation(unprotectedWorldAddressKey, unprotectedUrl);

    m_pLoginRequestData = std::make_shared<const TGameserverLoginRequestData>(loginRequestData);

    qCInfo(lcGameserverLoginProcess) << "Request connection to gameserver " << protectedUrl
                                     << " (unprotected: " << unprotectedUrl << ")"
                                     << " requested (character" << character.m_CharacterName << ")";

    const TLoginCredentials& credentials = loginRequestData.m_Credentials;
    m_pAuthenticationInfo->setCharacterName(character.m_CharacterName);
    m_pAuthenticationInfo->setSessionKeyText(credentials.m_SessionKey);
    m_pAuthenticationInfo->setEMailAddress(credentials.m_EMailAddress);
    m_pAuthenticationInfo->setPassword(credentials.m_Password);
    m_pAuthenticationInfo->setSessionKeyHash(
        QString::fromLatin1(m_pHashHelper->sha1(credentials.m_SessionKey.toLatin1()).toHex().toUpper()));
    m_pAuthenticationInfo->setAssetChecksum(loginRequestData.m_AssetChecksum);

    // The protected address goes first: the dual connection opens it first
    // and sends the world name on it.
    auto pUrlInfo = std::make_shared<orvan::network::TDualConnectionUrlInfo>(
        character.m_ProtectedAddress, character.m_ProtectedPort, character.m_UnprotectedAddress,
        character.m_UnprotectedPort);
    m_pDualConnection->connectToGameserver(pUrlInfo, character.m_WorldName);
}

QString TGameserverLoginProcessController::worldName() const
{
    return m_pLoginRequestData ? m_pLoginRequestData->m_Character.m_WorldName : QString();
}

void TGameserverLoginProcessController::onGameserverTCPConnectionConnected(QUrl Url)
{
    try {
        qCInfo(lcGameserverLoginProcess) << "Connected to gameserver " << Url.toString() << worldName();
        emit connected();
    } catch (const std::exception& exception) {
        qCCritical(lcGameserverLoginProcess)
            << "Handling the connection to the game server failed:" << exception.what();
    }
}

void TGameserverLoginProcessController::onGameserverTCPConnectionSecondaryConnected(QUrl Url)
{
    try {
        qCInfo(lcGameserverLoginProcess) << "Backup connection to gameserver " << Url.toString() << worldName()
                                         << "established";
    } catch (const std::exception& exception) {
        qCCritical(lcGameserverLoginProcess)
            << "Handling the backup connection to the game server failed:" << exception.what();
    }
}

void TGameserverLoginProcessController::onGameserverTCPConnectionDisconnected()
{
    try {
        qCInfo(lcGameserverLoginProcess) << "Disconnected from gameserver";
        emit disconnected();
    } catch (const std::exception& exception) {
        qCCritical(lcGameserverLoginProcess)
            << "Handling the disconnect from the game server failed:" << exception.what();
    }
}

} // namespace orvan::authentication
