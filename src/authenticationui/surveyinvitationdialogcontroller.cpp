/*
 * Decides from the login reply's survey and the record in the client options whether to show the
 * invitation, and writes the player's answer back to that record. showWhenDue must run first: it
 * takes the survey over and puts its id into the record, and storeInvitationState later changes
 * only the status beside that id. Each button closes the dialog and then stores its state.
 */
#include "authenticationui/surveyinvitationdialogcontroller.h"

#include "config/clientoptions.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/dialoggameactions.h"

#include <QDateTime>
#include <QLocale>

#include <exception>

namespace orvan::gamewindow {

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    QQmlEngine* pEngine, QQuickItem* pParentItem, std::shared_ptr<orvan::config::TClientOptions> pClientOptions,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
    Q_ASSERT(m_pClientOptions);
}

TSurveyInvitationDialogController::~TSurveyInvitationDialogController() = default;

void TSurveyInvitationDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TSurveyInvitationDialogController::setSurvey(const orvan::authentication::TSurveyInvitationData& survey)
{
    m_SurveyId = survey.m_Id;
    m_InvitationText = survey.m_InvitationText;
    m_InvitationToken = survey.m_InvitationToken;
    m_EndTimeStamp = survey.m_EndTimeStamp;
}

bool TSurveyInvitationDialogController::showWhenDue(
    const std::optional<orvan::authentication::TSurveyInvitationData>& survey)
{
    if (!survey)
        return false;
    setSurvey(*survey);

    orvan::config::TSurveyInvitationOptions stored = m_pClientOptions->getSurveyInvitationOptions();
    // The record holds one survey, so a different id restarts it. With {7, 2} stored and survey 9
    // arriving, it becomes {9, 0} and the old answer no longer counts.
    if (stored.id != m_SurveyId) {
        stored = {m_SurveyId, InvitationNotYetShown};
        m_pClientOptions->setSurveyInvitationOptions(stored);
        emit contentChanged();
    }
    // Uses the status read before the store below turns it into postponed. Status 0 offers
    // ask-later; at the next login the same id has status 1 and the choice is gone.
    m_bShowAskLater = stored.status == InvitationNotYetShown;
    emit contentChanged();
    if (stored.status == InvitationAnswered)
        return false;

    storeInvitationState(InvitationPostponed);
    createQmlObject();
    show();
    return true;
}

QString TSurveyInvitationDialogController::dateString() const
{
    // The stamp counts seconds since 1970, so 0 gives "January 1, 1970" on a machine set to UTC.
    // The fixed locale keeps the month name English on every system.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(m_EndTimeStamp), Qt::LocalTime);
    return QLocale(QLocale::English, QLocale::UnitedKingdom).toString(end, QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::storeInvitationState(qint32 state)
{
    orvan::config::TSurveyInvitationOptions stored = m_pClientOptions->getSurveyInvitationOptions();
    stored.status = state;
    m_pClientOptions->setSurveyInvitationOptions(stored);
    emit contentChanged();
}

void TSurveyInvitationDialogController::onYesClicked()
{
    try {
        close();
        emit publishGameAction(std::make_shared<orvan::input::TGameActionOpenSurveyUrl>(static_cast<qint32>(m_SurveyId),
                                                                                        m_InvitationToken));
        // Stored last, so an exception while closing or publishing leaves the survey postponed
        // rather than answered.
        storeInvitationState(InvitationAnswered);
    } catch (const std::exception& exception) {
        qCCritical(lcSurveyInvitationDialog) << "Accepting the survey invitation failed:" << exception.what();
    }
}

void TSurveyInvitationDialogController::onNoClicked()
{
    try {
        close();
        // Stored before abort, so a directly connected listener already finds the survey answered.
        storeInvitationState(InvitationAnswered);
        emit abort();
    } catch (const std::exception& exception) {
        qCCritical(lcSurveyInvitationDialog) << "Declining the survey invitation failed:" << exception.what();
    }
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    try {
        close();
        storeInvitationState(InvitationPostponed);
    } catch (const std::exception& exception) {
        qCCritical(lcSurveyInvitationDialog) << "Postponing the survey invitation failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
