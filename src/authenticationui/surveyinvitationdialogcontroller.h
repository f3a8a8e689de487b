// The invitation to an online survey shown after a login. The answer is
// kept in the client options: an answered survey is not offered again, a
// postponed one once more without the ask-later choice.
#pragma once

#include "authentication/loginwebservicerecords.h"
#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>
#include <optional>

namespace orvan::config {
class TClientOptions;
}

namespace orvan::input {
class IGameAction;
}

namespace orvan::gamewindow {

class TSurveyInvitationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ invitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ dateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ showAskLater NOTIFY contentChanged)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml");

    // Answer states of the client options' survey record.
    enum EInvitationState : qint32 {
        InvitationNotYetShown = 0,
        InvitationPostponed = 1,
        InvitationAnswered = 2,
    };

    TSurveyInvitationDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                      std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
                                      QObject* pParent = nullptr);
    ~TSurveyInvitationDialogController() override;

    void createQmlObject() override;

    // The login flow's decision for the login reply's survey: takes the
    // survey over, starts a new survey id at "not yet shown", and shows the
    // invitation unless it was answered (then false). A shown invitation is
    // stored as postponed at once, so only its first display offers ask-later.
    bool showWhenDue(const std::optional<orvan::authentication::TSurveyInvitationData>& survey);

    void setSurvey(const orvan::authentication::TSurveyInvitationData& survey);

    [[nodiscard]] QString invitationText() const { return m_InvitationText; }
    // The end time stamp as a local date, "MMMM d, yyyy" in British English.
    [[nodiscard]] QString dateString() const;
    [[nodiscard]] bool showAskLater() const { return m_bShowAskLater; }

signals:
    void contentChanged();
    void publishGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction);

public slots:
    // Opens the survey page through a game action; answered.
    void onYesClicked();
    // Answered, and the flow is told with abort (on which it has no
    // transition).
    void onNoClicked();
    // Postponed.
    void onAskLaterClicked();

private:
    // Keeps the stored survey id, sets the state, emits contentChanged.
    void storeInvitationState(qint32 state);

    std::shared_ptr<orvan::config::TClientOptions> m_pClientOptions;
    quint32 m_SurveyId = 0;
    QString m_InvitationText;
    QString m_InvitationToken;
    quint32 m_EndTimeStamp = 0;
    bool m_bShowAskLater = true;
};

} // namespace orvan::gamewindow
