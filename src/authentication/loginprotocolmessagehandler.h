// Answers the game server's login challenge: on the primary connection with
// the login request (identity in the clear, secrets in the RSA block, a fresh
// session key that re-keys the packet cipher at once), after the server
// offered a secondary connection with the secondary login request. Turns the
// server's login replies into signals and the login-successful state.
#pragma once

#include "shared/timeunits/timeunits.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace orvan::protobuf::protocol {
class GameserverMessage;
class GameserverMessageLoginChallenge;
class GameserverMessageLoginError;
class GameserverMessageLoginWait;
class GameserverMessageLoginAdvice;
class GameserverMessageLoginSuccess;
class GameserverMessageReadyForSecondaryConnection;
class GameclientMessageLogin;
class GameclientMessageSecondaryLogin;
} // namespace orvan::protobuf::protocol

namespace orvan::authentication {

class TAuthenticationAndEncryptionInfo;

class TLoginProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    static constexpr quint32 protocolVersion = 1334;
    // Room for the whole plain text of either encrypted block: the RSA
    // modulus length of the login key.
    static constexpr int encryptedBlockLength = 128;

    // The client type follows the operating system (shared::getOperatingSystem:
    // 2 macOS, 3 Linux, anything else counts as Windows).
    explicit TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo);
    TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> pInfo, int operatingSystem,
                                 QString clientVersionText, QString buildIdentifier);
    ~TLoginProtocolMessageHandler() override;

    // The version text without its non-digits, first four digits as a number
    // ("13.36" gives 1336, "1.2" gives 12).
    static quint32 clientVersionNumber(const QString& versionText);
    // The version text, plus "." and the build identifier when there is one.
    static QString clientBuildText(const QString& versionText, const QString& buildIdentifier);
    // Throws std::runtime_error "unhandled enum value" outside 0..7.
    static int clientTypeForOperatingSystem(int operatingSystem);

    quint32 clientType() const { return m_ClientType; }

    virtual void answerLoginChallenge(const orvan::protobuf::protocol::GameserverMessageLoginChallenge& challenge,
                                      quint32 connectionType);
    virtual bool isLoginSuccessful() const;

public slots:
    virtual void handleAnyMessage(const std::shared_ptr<orvan::protobuf::protocol::GameserverMessage>& message);
    virtual void handleLoginErrorMessage(const orvan::protobuf::protocol::GameserverMessageLoginError& message);
    virtual void handleLoginWaitMessage(const orvan::protobuf::protocol::GameserverMessageLoginWait& message);
    virtual void handleLoginAdviceMessage(const orvan::protobuf::protocol::GameserverMessageLoginAdvice& message);
    virtual void handleLoginSuccessMessage(const orvan::protobuf::protocol::GameserverMessageLoginSuccess& message);
    virtual void handleReadyForSecondaryConnectionMessage(
        const orvan::protobuf::protocol::GameserverMessageReadyForSecondaryConnection& message);

signals:
    void sendLoginMessage(const orvan::protobuf::protocol::GameclientMessageLogin& message);
    void sendSecondaryLoginMessage(const orvan::protobuf::protocol::GameclientMessageSecondaryLogin& message);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(QString ErrorMessage);
    void gameLoginWaitMessage(QString WaitMessage, ::shared::TSeconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(QString AdviceMessage);
    void gameReadyForSecondaryConnection();

private:
    void answerPrimaryChallenge(const orvan::protobuf::protocol::GameserverMessageLoginChallenge& challenge,
                                quint32 connectionType);
    void answerSecondaryChallenge(quint32 connectionType);
    // A block the server could not decrypt is never sent: the player gets a
    // login error instead. True when the request was refused.
    bool refuseUnsendableBlock(const std::function<QByteArray()>& plainText);

    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo;
    quint32 m_ClientType;
    QString m_ClientVersionText;
    QString m_BuildIdentifier;
    bool m_LoginSuccessful = false;
};

} // namespace orvan::authentication
