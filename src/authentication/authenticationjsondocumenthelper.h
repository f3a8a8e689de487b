// Builds the two requests of the login web service (login, e-mail code) and
// reads every part of its reply into records the caller owns. Stateless.
// The reply is read leniently: a member of another JSON type than its
// reading expects reads as its default, with one warning naming its path
// (never its value); null or absent reads as the default without a word.
#pragma once

#include "authentication/loginwebservicerecords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace orvan::authentication {

struct TLoginCredentials;

class TAuthenticationJsonDocumentHelper
{
public:
    TAuthenticationJsonDocumentHelper() = default;
    TAuthenticationJsonDocumentHelper(const TAuthenticationJsonDocumentHelper&) = delete;
    TAuthenticationJsonDocumentHelper& operator=(const TAuthenticationJsonDocumentHelper&) = delete;
    virtual ~TAuthenticationJsonDocumentHelper();

    virtual QJsonDocument createLoginRequest(const TLoginCredentials& credentials) const;
    // Only the e-mail address and the password are used.
    virtual QJsonDocument createEMailCodeRequest(const TLoginCredentials& credentials) const;
    // Both leave the entry untouched and return false, with a log line, when a
    // required member is missing. The path names the entry in log lines.
    virtual bool parseWorld(const QJsonObject& object, TWorldListEntry& entry,
                            const QString& path = QStringLiteral("world")) const;
    virtual bool parseCharacter(const QJsonObject& object, TCharacterListEntry& entry,
                                const QString& path = QStringLiteral("character")) const;
    // Appends accepted characters and stores accepted worlds by id (a later
    // world replaces an earlier one with the same id), through the two
    // operations above.
    virtual void parsePlayData(const QJsonObject& reply, TCharacterList& characters, TWorldList& worlds) const;
    virtual void parseSession(const QJsonObject& reply, TPlaySessionData& session) const;
    virtual bool parseSurvey(const QJsonObject& reply, TSurveyInvitationData& survey) const;
    virtual bool parseReturnerNotification(const QJsonObject& reply) const;
    virtual bool parseShowResendButton(const QJsonObject& reply, bool& showResendButton) const;
    // True when the list is not empty afterwards.
    virtual bool parseCharacterTradePayments(const QJsonObject& reply,
                                             std::vector<orvan::trade::TDuePaymentInformation>& payments) const;
    // True when the reply answers an e-mail code request; the value is the
    // service's verdict.
    virtual bool parseEMailCodeRequestSuccessful(const QJsonObject& reply, bool& value) const;
};

} // namespace orvan::authentication
