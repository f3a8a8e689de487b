// The client's end of the login web service: posts the login and e-mail code
// requests, turns every reply into exactly one of eight signals, and keeps the
// results of the last login reply for the login flow. It refuses to send the
// account's secrets anywhere but to an https address (or a loopback host).
#pragma once

#include "authentication/loginwebservicerecords.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace shared {
class IClockService;
class TJsonDocumentHttpPostSender;
} // namespace shared

namespace orvan::config {
class TClientOptions;
}

namespace orvan::game {
class IGameSession;
}

namespace orvan::authentication {

class TAuthenticationJsonDocumentHelper;
struct TLoginCredentials;

class TLoginRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    static constexpr char balancingNoticeFile[] = ":/data/ImportantBalancingMessageData.json";
    // A balancing notice is shown for this long after its changes.
    static constexpr quint32 balancingNoticePeriodSeconds = 2419200;

    TLoginRequestUploader(QUrl loginAddress, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                          std::shared_ptr<TAuthenticationJsonDocumentHelper> pDocumentHelper,
                          std::shared_ptr<::shared::IClockService> pClock,
                          std::shared_ptr<orvan::config::TClientOptions> pClientOptions);
    ~TLoginRequestUploader() override;

    // Why the login requests may not go to this address, or an empty text when
    // they may: https anywhere, plain http only to a loopback host.
    static QString loginServiceAddressProblem(const QUrl& address);

    // Refused addresses (above) are reported as a failed exchange, from the
    // event loop like a reply, and nothing is sent.
    void upload(const QUrl& url, const QJsonDocument& document) override;
    // Also drops the report of a refused address not delivered yet.
    void abandonRequests() override;
    virtual void uploadLoginRequest(const TLoginCredentials& credentials);
    // Exact, case-sensitive name match.
    virtual void clearTutorialFlag(const QString& characterName);
    // An empty session ends the one held so far: its character's entry is
    // refreshed from it first.
    virtual void setGameSession(const std::shared_ptr<orvan::game::IGameSession>& pGameSession);
    // The played character's entry takes the session's outfit, level and
    // vocation. Nothing changes without a session, its own creature or its
    // player data.
    virtual void refreshCharacterFromGameSession();

    void uploadEMailCodeRequest(const TLoginCredentials& credentials);

    const TCharacterList& characters() const { return m_Characters; }
    const TWorldList& worlds() const { return m_Worlds; }
    const TPlaySessionData& playSessionData() const { return m_PlaySessionData; }
    const std::optional<TSurveyInvitationData>& survey() const { return m_Survey; }
    const std::vector<orvan::trade::TDuePaymentInformation>& tradePayments() const { return m_TradePayments; }
    bool returnerNotification() const { return m_ReturnerNotification; }
    bool showBalancingNotice() const { return m_ShowBalancingNotice; }
    bool showResendButton() const { return m_ShowResendButton; }

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument replyDocument);

signals:
    void loginSuccessful(orvan::authentication::TCharacterList CharacterList, orvan::authentication::TWorldList Worlds,
                         orvan::authentication::TPlaySessionData PlaySessionData);
    void loginFailed(QString ErrorMessage);
    void loginFailedDueToMissingTwoFactorToken();
    void loginFailedDueToMissingEMailLoginCode();
    void loginFailedDueToInvalidServerResponse();
    void tooManyEmailCodeRequests();
    void alreadyRequestedEMailCodeRecently();
    void emailCodeRequestSuccessful(bool Value); // NOLINT(readability-identifier-naming): meta-object name

private:
    void handleFailure(const QJsonObject& reply);
    void readSessionAndNotices(const QJsonObject& reply);
    bool isBalancingNoticeDue() const;

    QUrl m_LoginAddress;
    std::shared_ptr<TAuthenticationJsonDocumentHelper> m_pDocumentHelper;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<orvan::game::IGameSession> m_pGameSession;
    TCharacterList m_Characters;
    TWorldList m_Worlds;
    TPlaySessionData m_PlaySessionData;
    std::optional<TSurveyInvitationData> m_Survey;
    std::vector<orvan::trade::TDuePaymentInformation> m_TradePayments;
    bool m_ReturnerNotification = false;
    bool m_ShowBalancingNotice = false;
    bool m_ShowResendButton = false;
    // Counts abandonments: a refusal report queued before the last one is
    // dropped.
    quint64 m_AbandonedRequests = 0;
};

} // namespace orvan::authentication
