#include "authentication/accountcreationservice.h"

#include "authentication/authenticationlogging.h"
#include "authentication/protectedaddress.h"
#include "shared/logging/slotborder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <atomic>

Q_LOGGING_CATEGORY(lcAccountCreationService, "orvan.authentication.accountcreation")

namespace orvan::authentication {

namespace {

QString errorMessageText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isArray()) {
        QStringList parts;
        for (const QJsonValue& part : value.toArray())
            parts.append(part.toString());
        return parts.join(QStringLiteral(", "));
    }
    return {};
}

bool carriesPassword(EAccountRequest kind)
{
    return kind == EAccountRequest::PasswordCheck || kind == EAccountRequest::Creation;
}

} // namespace

TAccountServiceReply evaluateAccountServiceReply(int httpStatus, QNetworkReply::NetworkError networkError,
                                                 const QString& networkErrorText, const QByteArray& body)
{
    TAccountServiceReply reply;
    reply.httpStatus = httpStatus;
    if (httpStatus != 200 || networkError != QNetworkReply::NoError) {
        reply.transferFailed = true;
        reply.errorText = networkErrorText;
        return reply;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        // Never an empty success: it would mark nothing valid, but neither
        // may it pass for an answer.
        reply.transferFailed = true;
        reply.errorText = qtTrId("create_account_dialog_error_invalid_reply");
        return reply;
    }
    reply.object = document.object();
    const QJsonValue code = reply.object.value(QLatin1String("errorCode"));
    reply.errorCode = code.isDouble() ? code.toInt() : 0;
    reply.errorText = errorMessageText(reply.object.value(QLatin1String("errorMessage")));
    return reply;
}

QJsonObject accountStatusRequest()
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("getaccountcreationstatus")}};
}

QJsonObject accountEMailCheckRequest(const QString& email)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("CheckEMail")}, {QStringLiteral("Email"), email}};
}

QJsonObject accountPasswordCheckRequest(const QString& password)
{
    return QJsonObject{{QStringLiteral("Type"), QStringLiteral("checkpassword")},
                       {QStringLiteral("Password1"), password}};
}

QJsonObject accountNameCheckRequest(const QString& name)
{
    return QJsonObject{{QStringLiteral("Type"), QStringLiteral("CheckCharacterName")},
                       {QStringLiteral("CharacterName"), name}};
}

QJsonObject accountNameSuggestionRequest()
{
    return QJsonObject{{QStringLiteral("Type"), QStringLiteral("GenerateCharacterName")}};
}

QJsonObject accountCreationRequest(const QString& recaptcha2Token, const QString& recaptcha3Token,
                                   const QString& email, const QString& password, const QString& characterName,
                                   bool male, const QString& world)
{
    return QJsonObject{{QStringLiteral("Type"), QStringLiteral("CreateAccountAndCharacter")},
                       {QStringLiteral("ReCaptcha2Token"), recaptcha2Token},
                       {QStringLiteral("ReCaptcha3Token"), recaptcha3Token},
                       {QStringLiteral("EMail"), email},
                       {QStringLiteral("Password"), password},
                       {QStringLiteral("CharacterName"), characterName},
                       {QStringLiteral("CharacterSex"), male ? QStringLiteral("male") : QStringLiteral("female")},
                       {QStringLiteral("SelectedWorld"), world},
                       {QStringLiteral("ClientType"), QStringLiteral("Client")}};
}

quint64 IAccountCreationService::nextRequestNumber()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

TAccountCreationService::TAccountCreationService(QUrl address, QObject* parent)
    : IAccountCreationService(parent)
    , m_Address(std::move(address))
    , m_pNetworkAccessManager(std::make_unique<QNetworkAccessManager>())
{
    qRegisterMetaType<TAccountServiceReply>();
    qRegisterMetaType<EAccountRequest>();
}

TAccountCreationService::~TAccountCreationService() = default;

void TAccountCreationService::refuseLater(quint64 number, EAccountRequest kind, const QString& text)
{
    TAccountServiceReply reply;
    reply.transferFailed = true;
    reply.errorText = text;
    QTimer::singleShot(0, this, [this, number, kind, reply] { emit replied(number, kind, reply); });
}

quint64 TAccountCreationService::send(EAccountRequest kind, const QJsonObject& body)
{
    const quint64 number = nextRequestNumber();
    if (carriesPassword(kind)) {
        const EPasswordAddressProblem problem = passwordAddressProblem(m_Address);
        if (problem != EPasswordAddressProblem::None) {
            qCCritical(lcAccountCreationService).noquote()
                << "Account request not sent to" << m_Address.toDisplayString(QUrl::RemoveUserInfo)
                << "- the address cannot carry a password";
            refuseLater(number, kind,
                        passwordAddressProblemText(problem, QStringLiteral("accountCreationClientServices")));
            return number;
        }
    }
    QNetworkRequest request(m_Address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* pReply =
        m_pNetworkAccessManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    connect(pReply, &QNetworkReply::finished, this, [this, pReply, number, kind] {
        pReply->deleteLater();
        ::shared::runLoggingExceptions(lcAccountCreationService, "an account-service reply", [&] {
            const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const TAccountServiceReply reply =
                evaluateAccountServiceReply(status, pReply->error(), pReply->errorString(), pReply->readAll());
            if (!reply.succeeded())
                qCInfo(lcAccountCreationService) << "Account request failed:" << status << reply.errorCode;
            emit replied(number, kind, reply);
        });
    });
    return number;
}

} // namespace orvan::authentication
