/*
 * Sends account-creation requests as JSON over HTTP POST and reports each outcome through the
 * replied signal. send() numbers a request, refuses it if it would carry a password to an unfit
 * address, and otherwise posts it; when the transfer finishes, evaluateAccountServiceReply()
 * judges status, JSON form, error code and members in that order. Callers match a reply to its
 * request by the number that send() returned. The free functions build the request bodies, and the
 * rule tables describe what a fitting reply to each kind contains.
 */
#include "authentication/accountcreationservice.h"

#include "authentication/authenticationlogging.h"
#include "authentication/protectedaddress.h"
#include "shared/jsonwebrequest/servicereplystatus.h"
#include "shared/logging/secretredaction.h"
#include "shared/logging/slotborder.h"
#include "shared/webrequest/webreplyguard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <initializer_list>

Q_LOGGING_CATEGORY(lcAccountCreationService, "orvan.authentication.accountcreation")

namespace orvan::authentication {

namespace {

// Decides which requests must pass the address check in send(). A new kind whose body holds a
// password has to be listed here, or it would be posted without that check.
bool carriesPassword(EAccountRequest kind)
{
    return kind == EAccountRequest::PasswordCheck || kind == EAccountRequest::Creation;
}

const char* requestName(EAccountRequest kind)
{
    switch (kind) {
    case EAccountRequest::Status:
        return "status";
    case EAccountRequest::EMailCheck:
        return "e-mail check";
    case EAccountRequest::PasswordCheck:
        return "password check";
    case EAccountRequest::NameCheck:
        return "name check";
    case EAccountRequest::NameSuggestion:
        return "name suggestion";
    case EAccountRequest::Creation:
        return "creation";
    }
    // Reached only for a value outside the enumerators. The switch has no default, so a compiler
    // can warn about a kind without a name.
    return "unknown";
}

enum class EMemberType {
    Text,
    Bool,
    Int,
    // Seconds since the epoch: a whole number of any size.
    WholeNumber,
    Object,
    Array,
};

struct TMemberRule
{
    const char* name;
    EMemberType type;
    // Must be present in a reply whose "errorCode" is 0; members of a failed
    // reply, and optional ones, are only checked when present.
    bool required;
};

bool hasType(const QJsonValue& value, EMemberType type)
{
    switch (type) {
    case EMemberType::Text:
        return value.isString();
    case EMemberType::Bool:
        return value.isBool();
    case EMemberType::Int:
        return ::shared::isJsonInt(value);
    // The limit is 2 to the power of 53. 1700000000 passes, 1.5 fails the floor comparison, and
    // 1e300 is whole but fails the limit.
    case EMemberType::WholeNumber:
        // Within the doubles' exact integers, so that a reader may convert it to
        // a 64-bit number (a world's creation date) without overflowing.
        return value.isDouble() && std::isfinite(value.toDouble()) &&
               std::floor(value.toDouble()) == value.toDouble() && std::abs(value.toDouble()) <= 9007199254740992.0;
    case EMemberType::Object:
        return value.isObject();
    case EMemberType::Array:
        return value.isArray();
    }
    return false;
}

// Empty when the object fits the rules, else what does not.
QString checkMembers(const QJsonObject& object, std::initializer_list<TMemberRule> rules, bool succeeded,
                     const QString& where)
{
    // The first misfit ends the check, so the text names one member at most. Members that no rule
    // mentions are ignored.
    for (const TMemberRule& rule : rules) {
        const auto member = object.constFind(QLatin1String(rule.name));
        if (member == object.constEnd()) {
            if (rule.required && succeeded)
                return QStringLiteral("%1lacks \"%2\"").arg(where, QLatin1String(rule.name));
            continue;
        }
        // Runs for optional members and failed replies as well. A JSON null counts as present, so
        // it is reported as the wrong type and not as lacking.
        if (!hasType(member.value(), rule.type))
            return QStringLiteral("%1has \"%2\" of the wrong type").arg(where, QLatin1String(rule.name));
    }
    return {};
}

QString checkWorlds(const QJsonArray& worlds)
{
    for (int index = 0; index < worlds.size(); ++index) {
        const QString where = QStringLiteral("the reply's world %1 ").arg(index);
        if (!worlds.at(index).isObject())
            return where + QStringLiteral("is not an object");
        // Worlds are held to the full rules even when the reply as a whole reports an error, since
        // the flag passed here is fixed to true.
        const QString problem = checkMembers(worlds.at(index).toObject(),
                                             {{"Name", EMemberType::Text, true},
                                              {"Region", EMemberType::Text, true},
                                              {"PvPType", EMemberType::Text, true},
                                              {"PlayersOnline", EMemberType::Int, true},
                                              {"CreationDate", EMemberType::WholeNumber, true},
                                              {"PremiumOnly", EMemberType::Int, true},
                                              {"TransferType", EMemberType::Text, true}},
                                             true, where);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// The members that the reply to each kind of request carries.
QString checkReplyMembers(EAccountRequest kind, const QJsonObject& object, bool succeeded)
{
    // Ends with a space because the rule texts are appended directly, as in: the reply lacks
    // "Worlds".
    const QString where = QStringLiteral("the reply ");
    switch (kind) {
    case EAccountRequest::Status: {
        const QString problem = checkMembers(object,
                                             {{"Worlds", EMemberType::Array, true},
                                              {"IsCaptchaDeactivated", EMemberType::Bool, true},
                                              {"RecommendedWorld", EMemberType::Text, true}},
                                             succeeded, where);
        // A failed reply may lack the list; toArray() then yields an empty array, which has no
        // misfit.
        return problem.isEmpty() ? checkWorlds(object.value(QLatin1String("Worlds")).toArray()) : problem;
    }
    case EAccountRequest::EMailCheck:
        return checkMembers(object, {{"IsValid", EMemberType::Bool, true}, {"EMail", EMemberType::Text, true}},
                            succeeded, where);
    case EAccountRequest::PasswordCheck: {
        // The colour and the requirements are optional, so their absence does not refuse a
        // success, but a requirements member that is not an object does.
        const QString problem = checkMembers(object,
                                             {{"Password1", EMemberType::Text, true},
                                              {"PasswordValid", EMemberType::Bool, true},
                                              {"PasswordStrength", EMemberType::Int, true},
                                              {"PasswordStrengthColor", EMemberType::Text, false},
                                              {"PasswordRequirements", EMemberType::Object, false}},
                                             succeeded, where);
        if (!problem.isEmpty())
            return problem;
        // A rule that is missing, or all of them, counts as not met.
        return checkMembers(object.value(QLatin1String("PasswordRequirements")).toObject(),
                            {{"PasswordLength", EMemberType::Bool, false},
                             {"InvalidCharacters", EMemberType::Bool, false},
                             {"HasLowerCase", EMemberType::Bool, false},
                             {"HasUpperCase", EMemberType::Bool, false},
                             {"HasNumber", EMemberType::Bool, false}},
                            succeeded, QStringLiteral("the reply's \"PasswordRequirements\" "));
    }
    case EAccountRequest::NameCheck:
        return checkMembers(object,
                            {{"CharacterName", EMemberType::Text, true}, {"IsAvailable", EMemberType::Bool, true}},
                            succeeded, where);
    case EAccountRequest::NameSuggestion:
        return checkMembers(object, {{"GeneratedName", EMemberType::Text, true}, {"Error", EMemberType::Text, false}},
                            succeeded, where);
    case EAccountRequest::Creation:
        // A success without "Success" leaves the dialog as it is.
        return checkMembers(
            object, {{"Success", EMemberType::Bool, false}, {"IsRecaptcha2Requested", EMemberType::Bool, false}},
            succeeded, where);
    }
    return {};
}

} // namespace

TAccountServiceReply evaluateAccountServiceReply(EAccountRequest kind, int httpStatus,
                                                 QNetworkReply::NetworkError networkError,
                                                 const QString& networkErrorText, const QByteArray& body)
{
    TAccountServiceReply reply;
    reply.httpStatus = httpStatus;
    // A fitting transfer needs both status 200 and no network error. One that broke off after a
    // 200 is still a failure, and so is another success status such as 204. The body is not looked
    // at in these cases, so an error page cannot be mistaken for a reply.
    if (httpStatus != 200 || networkError != QNetworkReply::NoError) {
        reply.transferFailed = true;
        reply.errorText = networkErrorText;
        return reply;
    }
    // Never an empty success: a reply that does not fit would mark nothing
    // valid, but neither may it pass for an answer.
    const auto refuse = [&](const QString& problem) {
        qCWarning(lcAccountCreationService).noquote()
            << "The reply to the" << requestName(kind) << "request does not fit:" << problem;
        // Built afresh because the outer reply may already hold the parsed object and error code,
        // which a refused reply must not carry along.
        TAccountServiceReply refused;
        refused.httpStatus = httpStatus;
        refused.transferFailed = true;
        refused.errorText = qtTrId("create_account_dialog_error_invalid_reply");
        return refused;
    };
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("it is no JSON (%1)").arg(parseError.errorString()));
    // A JSON array parses without error and is stopped here.
    if (!document.isObject())
        return refuse(QStringLiteral("it is no JSON object"));
    reply.object = document.object();
    // The error code comes first because it decides how strict the member check is: required
    // members count only when it is 0. A reply with another code and no further members therefore
    // fits and reaches the caller with its code and message.
    const ::shared::TServiceReplyStatus status = ::shared::readServiceReplyStatus(reply.object);
    if (!status.fits())
        return refuse(status.problem);
    reply.errorCode = status.errorCode;
    reply.errorText = status.errorMessage;
    const QString problem = checkReplyMembers(kind, reply.object, reply.errorCode == 0);
    if (!problem.isEmpty())
        return refuse(problem);
    return reply;
}

QJsonObject accountStatusRequest()
{
    // Member names go out exactly as spelled, and JSON names are case-sensitive. The spelling
    // differs between the requests: "type" here but "Type" in others, "Email" in the e-mail check
    // but "EMail" in the creation. Keep each as it is unless the service changes too.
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

QJsonObject accountCreationRequest(const QString& recaptcha2Token, const QString& recaptcha3Token, const QString& email,
                                   const QString& password, const QString& characterName, bool male,
                                   const QString& world)
{
    // All members are sent each time; an empty token goes out as an empty text and is not left
    // out.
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
    // Static, so numbers are unique across service objects within the process, and atomic, so that
    // threads can draw them at once. The first number is 1, so a request is not given 0.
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
    // The zero timer fires from the event loop, after send() has returned, so the caller knows the
    // number before the signal arrives. With this as context, nothing is emitted once the service
    // has been destroyed.
    QTimer::singleShot(0, this, [this, number, kind, reply] { emit replied(number, kind, reply); });
}

quint64 TAccountCreationService::send(EAccountRequest kind, const QJsonObject& body)
{
    // Drawn before any check, so a refused request has a number of its own too.
    const quint64 number = nextRequestNumber();
    if (carriesPassword(kind)) {
        const EPasswordAddressProblem problem = passwordAddressProblem(m_Address);
        if (problem != EPasswordAddressProblem::None) {
            qCCritical(lcAccountCreationService).noquote()
                << "Account request not sent to" << ::shared::addressForLog(m_Address)
                << "- the address cannot carry a password";
            refuseLater(number, kind,
                        passwordAddressProblemText(problem, QStringLiteral("accountCreationClientServices")));
            return number;
        }
    }
    QNetworkRequest request(m_Address);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* pReply = m_pNetworkAccessManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    ::shared::guardWebReply(pReply, ::shared::EWebRequestKind::Service);
    // Naming this as the context ends the connection with the service, so the lambda cannot run on
    // a destroyed object.
    connect(pReply, &QNetworkReply::finished, this, [this, pReply, number, kind] {
        // Deletion waits for the event loop, so the reply can still be read below; asking for it
        // first frees it on every way out.
        pReply->deleteLater();
        ::shared::runLoggingExceptions(lcAccountCreationService, "an account-service reply", [&] {
            // Without an HTTP answer, say after a failed connection, the attribute is empty and
            // toInt() gives 0, which the evaluation treats as a failed transfer.
            const int status = pReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const TAccountServiceReply reply = evaluateAccountServiceReply(
                kind, status, ::shared::webReplyError(pReply), ::shared::webReplyErrorText(pReply),
                ::shared::readFinishedWebReply(pReply));
            if (!reply.succeeded())
                qCInfo(lcAccountCreationService) << "Account request failed:" << status << reply.errorCode;
            emit replied(number, kind, reply);
        });
    });
    // Returned while the transfer is still running; the outcome comes later through replied.
    return number;
}

} // namespace orvan::authentication
