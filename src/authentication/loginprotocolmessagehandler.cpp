#include "authentication/loginprotocolmessagehandler.h"

#include "authentication/authenticationandencryptioninfo.h"
#include "authentication/authenticationlogging.h"
#include "protocol/clienttranslator/protobufclientmessagetranslator.h"
#include "shared/names/names.h"
#include "shared/os/operatingsystem.h"

#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameserver.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "shared/logging/slotborder.h"

#include <cryptopp/misc.h>

#include <QRegularExpression>

#include <stdexcept>
#include <string>

namespace orvan::authentication {

namespace pp = orvan::protobuf::protocol;

namespace {

constexpr int operatingSystemMacOs = 2;
constexpr int operatingSystemLinux = 3;

// Overwrites a secret held in a message that has done its work.
void wipe(std::string* text)
{
    if (text && !text->empty())
        CryptoPP::SecureWipeBuffer(reinterpret_cast<CryptoPP::byte*>(&(*text)[0]), text->size());
}

pp::EConnectionType connectionTypeOf(quint32 connectionType)
{
    if (pp::EConnectionType_IsValid(static_cast<int>(connectionType)))
        return static_cast<pp::EConnectionType>(connectionType);
    qCWarning(lcLoginProtocolMessageHandler)
        << "Login challenge on unknown connection type" << connectionType << "answered as the protected connection";
    return pp::CONNECTION_TYPE_PROTECTED;
}

} // namespace

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo)
    : TLoginProtocolMessageHandler(std::move(pInfo), ::shared::getOperatingSystem(),
                                   QString::fromLatin1(orvan::shared::clientVersion),
                                   QString::fromLatin1(orvan::shared::buildIdentifier))
{
}

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo,
                                                           int operatingSystem, QString clientVersionText,
                                                           QString buildIdentifier)
    : m_pInfo(std::move(pInfo))
    , m_ClientType(static_cast<quint32>(clientTypeForOperatingSystem(operatingSystem)))
    , m_ClientVersionText(std::move(clientVersionText))
    , m_BuildIdentifier(std::move(buildIdentifier))
{
    // The wait signal names the type fully qualified, as the session's
    // signal that relays it does.
    qRegisterMetaType<::shared::TSeconds>("::shared::TSeconds");
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

int TLoginProtocolMessageHandler::clientTypeForOperatingSystem(int operatingSystem)
{
    int clientType = pp::CLIENT_TYPE_QT_CLIENT_WINDOWS;
    if (operatingSystem == operatingSystemMacOs)
        clientType = pp::CLIENT_TYPE_QT_CLIENT_MACOSX;
    else if (operatingSystem == operatingSystemLinux)
        clientType = pp::CLIENT_TYPE_QT_CLIENT_LINUX;
    if (!pp::EClientType_IsValid(clientType))
        throw std::runtime_error("unhandled enum value");
    return clientType;
}

quint32 TLoginProtocolMessageHandler::clientVersionNumber(const QString& versionText)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
    QString digits = versionText;
    digits.remove(nonDigits);
    return digits.left(4).toUInt();
}

QString TLoginProtocolMessageHandler::clientBuildText(const QString& versionText, const QString& buildIdentifier)
{
    if (buildIdentifier.isEmpty())
        return versionText;
    return versionText + QLatin1Char('.') + buildIdentifier;
}

void TLoginProtocolMessageHandler::answerLoginChallenge(const pp::GameserverMessageLoginChallenge& challenge,
                                                        quint32 connectionType)
{
    // The mode decides, not the connection the challenge came on.
    if (m_pInfo->isSecondary())
        answerSecondaryChallenge(connectionType);
    else
        answerPrimaryChallenge(challenge, connectionType);
}

void TLoginProtocolMessageHandler::answerPrimaryChallenge(const pp::GameserverMessageLoginChallenge& challenge,
                                                          quint32 connectionType)
{
    m_LoginSuccessful = false;

    pp::GameclientMessageLogin login;
    login.set_client_type(static_cast<pp::EClientType>(m_ClientType));
    login.set_protocol_version(protocolVersion);
    login.set_client_version(clientVersionNumber(m_ClientVersionText));
    login.set_version_text(clientBuildText(m_ClientVersionText, m_BuildIdentifier).toStdString());
    login.set_extra_text(m_pInfo->assetChecksum().toStdString());
    login.set_connection_type(connectionTypeOf(connectionType));

    pp::LoginRSAEncryptedBlock* block = login.mutable_encrypted_block();
    block->set_character_name(m_pInfo->characterName().toStdString());
    block->set_challenge_value(challenge.challenge_value());
    block->set_challenge_byte(challenge.challenge_byte());
    if (m_ClientType == pp::CLIENT_TYPE_ZELWATCH) {
        block->set_email(m_pInfo->eMailAddress().toStdString());
        block->set_password(m_pInfo->password().toStdString());
    } else {
        block->set_session_key(m_pInfo->sessionKeyText().toStdString());
    }
    // Checked with a stand-in key of the same length before the real key is
    // made: a refused login leaves the packet cipher as it was.
    block->set_xtea_key(std::string(TAuthenticationAndEncryptionInfo::sessionKeyLength, '\0'));
    const bool refused = refuseUnsendableBlock(
        [&login] { return orvan::protocol::TProtobufClientMessageTranslator::loginBlockPlainText(login); });
    if (!refused) {
        m_pInfo->generateSessionKey();
        QByteArray sessionKey = m_pInfo->sessionKey();
        block->set_xtea_key(sessionKey.constData(), static_cast<size_t>(sessionKey.size()));
        sessionKey.fill('\0');

        emit gameLoginChallengeMessage();
        emit sendLoginMessage(login);
    }
    wipe(block->mutable_xtea_key());
    wipe(block->mutable_session_key());
    wipe(block->mutable_password());
}

void TLoginProtocolMessageHandler::answerSecondaryChallenge(quint32 connectionType)
{
    pp::GameclientMessageSecondaryLogin login;
    login.set_connection_type(connectionTypeOf(connectionType));
    pp::SecondaryLoginRSAEncryptedBlock* block = login.mutable_encrypted_block();
    block->set_session_key_hash(m_pInfo->sessionKeyHash().toStdString());
    block->set_secondary_token(m_pInfo->secondaryToken().toStdString());
    if (refuseUnsendableBlock([&login] {
            return orvan::protocol::TProtobufClientMessageTranslator::secondaryLoginBlockPlainText(login);
        }))
        return;
    emit sendSecondaryLoginMessage(login);
}

bool TLoginProtocolMessageHandler::refuseUnsendableBlock(const std::function<QByteArray()>& plainText)
{
    // The log says why in English; the player reads the translated text.
    QString problem;
    QString playerText;
    try {
        const int length = plainText().size();
        if (length > encryptedBlockLength) {
            const int excess = length - encryptedBlockLength;
            problem = QStringLiteral("the character name and session data are %1 bytes too long for the login block")
                          .arg(excess);
            playerText = qtTrId("game_login_not_sent_block_too_long").arg(excess);
        }
    } catch (const orvan::protocol::TLoginEncodingError& error) {
        // The exception names the field, never its value.
        qCCritical(lcLoginProtocolMessageHandler) << error.what();
        problem = QStringLiteral("the character name or session data hold characters the game server cannot read");
        playerText = qtTrId("game_login_not_sent_unreadable_characters");
    }
    if (problem.isEmpty())
        return false;
    qCCritical(lcLoginProtocolMessageHandler).noquote() << "Login request not sent:" << problem;
    emit gameLoginErrorMessage(playerText);
    return true;
}

bool TLoginProtocolMessageHandler::isLoginSuccessful() const
{
    return m_LoginSuccessful;
}

void TLoginProtocolMessageHandler::handleAnyMessage(const std::shared_ptr<pp::GameserverMessage>& message)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "LoginChallenge", [&] {
        if (!message || !message->HasExtension(pp::gameserver_message_login_challenge))
            return;
        const pp::GameserverMessageLoginChallenge challenge =
            message->GetExtension(pp::gameserver_message_login_challenge);
        const quint32 connectionType =
            message->has_meta_data() ? static_cast<quint32>(message->meta_data().connection_type()) : 0;
        answerLoginChallenge(challenge, connectionType);
    });
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const pp::GameserverMessageLoginError& message)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "LoginError",
                                   [&] { emit gameLoginErrorMessage(QString::fromStdString(message.message())); });
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(const pp::GameserverMessageLoginWait& message)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "LoginWait", [&] {
        emit gameLoginWaitMessage(QString::fromStdString(message.message()),
                                  static_cast<::shared::TSeconds>(message.retry_delay()));
    });
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const pp::GameserverMessageLoginAdvice& message)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "LoginAdvice",
                                   [&] { emit gameLoginAdviceMessage(QString::fromStdString(message.message())); });
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const pp::GameserverMessageLoginSuccess&)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "LoginSuccess", [&] { m_LoginSuccessful = true; });
}

void TLoginProtocolMessageHandler::handleReadyForSecondaryConnectionMessage(
    const pp::GameserverMessageReadyForSecondaryConnection& message)
{
    ::shared::runLoggingExceptions(lcLoginProtocolMessageHandler, "ReadyForSecondaryConnection", [&] {
        m_pInfo->setSecondary();
        m_pInfo->setSecondaryToken(QString::fromStdString(message.secondary_token()));
        emit gameReadyForSecondaryConnection();
    });
}

} // namespace orvan::authentication
