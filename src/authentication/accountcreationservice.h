// The exchange with the account-creation service: six kinds of request, each
// a JSON object POSTed to one address, and the judgement of every reply. A
// reply fails on a transfer error (a time-out or an oversized reply among
// them), an HTTP status other than 200, a body that does not fit the reply to
// its kind of request, or a non-zero "errorCode". Requests that carry the
// password go only to an https address or a loopback host; any other address
// is refused before sending. Passwords never reach the log.
#pragma once

#include <QJsonObject>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;

namespace orvan::authentication {

enum class EAccountRequest {
    Status,
    EMailCheck,
    PasswordCheck,
    NameCheck,
    NameSuggestion,
    Creation,
};

struct TAccountServiceReply
{
    // The transfer, the HTTP status or the body failed: no member is read.
    bool transferFailed = false;
    int httpStatus = 0;
    // 0 when missing.
    int errorCode = 0;
    // A transfer failure's text, or "errorMessage" (an array joined with
    // ", "); plain text.
    QString errorText;
    QJsonObject object;

    bool succeeded() const { return !transferFailed && errorCode == 0; }
};

// The judgement of one reply to a request of the kind (for tests, and the
// service's own use). The body must be a JSON object whose "errorCode" and
// "errorMessage" fit (shared/jsonwebrequest/servicereplystatus.h) and whose
// members of the kind have their types; when "errorCode" is 0 the members
// the kind's reply always carries must be there too. A body that does not
// fit fails like a transfer, with the invalid-reply text, and is logged.
TAccountServiceReply evaluateAccountServiceReply(EAccountRequest kind, int httpStatus,
                                                 QNetworkReply::NetworkError networkError,
                                                 const QString& networkErrorText, const QByteArray& body);

// The request bodies; the kind's key is "type" for the status and e-mail
// requests and "Type" for the others.
QJsonObject accountStatusRequest();
QJsonObject accountEMailCheckRequest(const QString& email);
QJsonObject accountPasswordCheckRequest(const QString& password);
QJsonObject accountNameCheckRequest(const QString& name);
QJsonObject accountNameSuggestionRequest();
QJsonObject accountCreationRequest(const QString& recaptcha2Token, const QString& recaptcha3Token, const QString& email,
                                   const QString& password, const QString& characterName, bool male,
                                   const QString& world);

// The seam the dialog talks to; tests give it a fake.
class IAccountCreationService : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Returns the request's number, taken from one process-wide counter.
    virtual quint64 send(EAccountRequest kind, const QJsonObject& body) = 0;

    static quint64 nextRequestNumber();

signals:
    // Always once per request, after send has returned.
    void replied(quint64 RequestNumber, orvan::authentication::EAccountRequest Kind,
                 orvan::authentication::TAccountServiceReply Reply);
};

class TAccountCreationService : public IAccountCreationService
{
    Q_OBJECT

public:
    explicit TAccountCreationService(QUrl address, QObject* parent = nullptr);
    ~TAccountCreationService() override;

    quint64 send(EAccountRequest kind, const QJsonObject& body) override;

private:
    void refuseLater(quint64 number, EAccountRequest kind, const QString& text);

    QUrl m_Address;
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
};

} // namespace orvan::authentication

Q_DECLARE_METATYPE(orvan::authentication::TAccountServiceReply)
Q_DECLARE_METATYPE(orvan::authentication::EAccountRequest)
