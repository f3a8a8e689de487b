// Builds the two requests of the login web service (login, e-mail code) and
// reads every part of its reply into records the caller owns. Stateless.
#pragma once

#include "authentication/loginwebservicerecords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace orvan::authentication {

struct TLoginCredentials;

// The first member of a login reply's session object that is present with
// another JSON type than its own, as a log text naming it; empty when every
// present member fits.
QString mistypedSessionMember(const QJsonObject& session);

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
    // required member is missing or has another JSON type.
    virtual bool parseWorld(const QJsonObject& object, TWorldListEntry& entry) const;
    virtual bool parseCharacter(const QJsonObject& object, TCharacterListEntry& entry) const;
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
