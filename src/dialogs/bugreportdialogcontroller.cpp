/*
 * Opens the bug report dialog and turns the player's answer into a report to the session's
 * handler. A game action or a slot call ends in one of three show methods, which clear the old
 * report through close(), store the new classification and data, then build a fresh page. The page
 * gets its row names, preselected row and refusal reason from here and answers with a row index.
 * Sending maps that index back to a classification, which picks the handler call. Row indices are
 * positions in offeredClassifications, so names and lookups must keep its order.
 */
#include "dialogs/bugreportdialogcontroller.h"

#include "creatures/creature.h"
#include "game/gamesession.h"
#include "gamewindowbase/gamewindowlogging.h"
#include "input/gameaction.h"
#include "input/gameactiontype.h"
#include "input/socialgameactions.h"
#include "reporting/bugreportprotocolmessagehandler.h"

#include <exception>

namespace orvan::gamewindow {

using orvan::input::EGameActionType;

TBugReportDialogController::TBugReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
    // It reports a field or a text of one session, to that session's server.
    setSessionBound(true);
}

TBugReportDialogController::~TBugReportDialogController() = default;

void TBugReportDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TBugReportDialogController::close()
{
    destroyQmlObject();
    emit dialogClosed();
    // Leftovers would reach the next report: the player can pick the map or typo row in a dialog
    // opened for something else, and the send then uses whatever field or texts are stored.
    m_Classification = reporting::BUG_REPORT_CLASSIFICATION_OTHER;
    m_ReportedCoordinate = worldmap::TWorldMapCoordinate();
    m_SpeakerName.clear();
    m_ReportedText.clear();
}

void TBugReportDialogController::setGameSession(std::shared_ptr<orvan::game::IGameSession> pSession)
{
    m_Connections.disconnectAll();
    m_pSession = std::move(pSession);
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<orvan::input::IGameAction> pGameAction)
{
    try {
        if (!pGameAction)
            return;
        switch (pGameAction->type()) {
        case input::toNumber(EGameActionType::Bugreport):
            showReportOtherDialog();
            break;
        // An action whose number fits but whose class does not is dropped without a dialog,
        // because the cast gives null.
        case input::toNumber(EGameActionType::ReportMapBug):
            if (const auto* pMapBug = dynamic_cast<const input::TGameActionReportMapBug*>(pGameAction.get()))
                showReportMapBugDialog(pMapBug->getCoordinate());
            break;
        case input::toNumber(EGameActionType::ReportTypo):
            if (const auto* pTypo = dynamic_cast<const input::TGameActionReportTypo*>(pGameAction.get()))
                showReportTypoDialog(pTypo->getFirstText(), pTypo->getSecondText());
            break;
        default:
            break;
        }
    } catch (const std::exception& exception) {
        // The action is not null here: the check at the top returns before anything that can
        // throw.
        qCCritical(lcDialogControllerBase)
            << "Bug report: failed to handle game action" << pGameAction->type() << "-" << exception.what();
    }
}

// Callers must store the report's data first. The page's properties are declared CONSTANT and have
// no change signal, so a value set after the page has read them would not show up.
void TBugReportDialogController::showNow()
{
    try {
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcDialogControllerBase) << "Bug report: failed to show the dialog -" << exception.what();
    }
}

void TBugReportDialogController::showReportOtherDialog()
{
    close();
    showNow();
}

// The close() has to come before the assignments, since it sets the classification back to other
// and clears the coordinate; run after them, it would erase the field just reported.
void TBugReportDialogController::showReportMapBugDialog(orvan::worldmap::TWorldMapCoordinate ReportedCoordinate)
{
    close();
    m_Classification = reporting::BUG_REPORT_CLASSIFICATION_MAP;
    m_ReportedCoordinate = ReportedCoordinate;
    showNow();
}

// Both texts are taken by value, so close() can clear the members without emptying them, even if a
// caller passed in those very members.
void TBugReportDialogController::showReportTypoDialog(QString SpeakerName, QString Text)
{
    close();
    m_Classification = reporting::BUG_REPORT_CLASSIFICATION_TYPO;
    m_SpeakerName = std::move(SpeakerName);
    m_ReportedText = std::move(Text);
    showNow();
}

void TBugReportDialogController::closeDialog()
{
    close();
}

void TBugReportDialogController::requestClose()
{
    close();
}

// With the initial classification 3, the search over {0, 1, 2, 3} gives row 3. A value that is not
// offered gives -1, which is no row.
int TBugReportDialogController::preselectedClassificationIndex() const
{
    for (std::size_t index = 0; index < offeredClassifications.size(); ++index) {
        if (offeredClassifications[index] == m_Classification)
            return static_cast<int>(index);
    }
    return -1;
}

QStringList TBugReportDialogController::classifications() const
{
    QStringList names;
    for (const std::int32_t classification : offeredClassifications) {
        switch (classification) {
        case reporting::BUG_REPORT_CLASSIFICATION_MAP:
            names << qtTrId("bugreport_type_map");
            break;
        case reporting::BUG_REPORT_CLASSIFICATION_TYPO:
            names << qtTrId("bugreport_type_typo");
            break;
        case reporting::BUG_REPORT_CLASSIFICATION_TECHNICAL:
            names << qtTrId("bugreport_type_technical");
            break;
        case reporting::BUG_REPORT_CLASSIFICATION_OTHER:
            names << qtTrId("bugreport_type_other");
            break;
        // Even an unknown value adds a name, so the list stays as long as offeredClassifications
        // and each row index still points at its own classification.
        default:
            names << qtTrId("dummy_unknown");
            break;
        }
    }
    return names;
}

// An empty result means that reports are allowed. A missing session or a missing state counts as
// not yet set.
QString TBugReportDialogController::notAllowedReason() const
{
    const auto pState = m_pSession ? m_pSession->getReportingStorage() : nullptr;
    if (!pState)
        return qtTrId("bugreport_not_allowed_reason_not_yet_set");
    switch (*pState) {
    case reporting::BUGREPORTSALLOWED_ALLOWED:
        return {};
    case reporting::BUGREPORTSALLOWED_BLACKLISTED:
        return qtTrId("bugreport_not_allowed_reason_blacklisted");
    case reporting::BUGREPORTSALLOWED_NOTENOUGHLOYALTY:
        return qtTrId("bugreport_not_allowed_reason_not_enough_loyalty");
    case reporting::BUGREPORTSALLOWED_TOOMANYREPORTS:
        return qtTrId("bugreport_not_allowed_reason_too_many_reports");
    default:
        return qtTrId("bugreport_not_allowed_reason_not_yet_set");
    }
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, QString Comment)
{
    answer("sending the bug report", [&] {
        const auto pHandler = m_pSession ? m_pSession->getBugReportProtocolMessageHandler() : nullptr;
        if (!pHandler) {
            close();
            return;
        }
        // Row 1 picks the second entry, while -1 and 4 both fall back to other. The test for
        // negative values comes first because -1 cast to size_t would become a huge number.
        const std::int32_t classification =
            ClassificationIndex >= 0 && static_cast<std::size_t>(ClassificationIndex) < offeredClassifications.size()
                ? offeredClassifications[static_cast<std::size_t>(ClassificationIndex)]
                : reporting::BUG_REPORT_CLASSIFICATION_OTHER;
        // The row picked at the end decides which call is made, not the classification the dialog
        // was opened with.
        if (classification == reporting::BUG_REPORT_CLASSIFICATION_TYPO) {
            pHandler->sendTypoReport(Comment, m_SpeakerName, m_ReportedText);
        } else if (classification == reporting::BUG_REPORT_CLASSIFICATION_MAP) {
            worldmap::TWorldMapCoordinate coordinate = m_ReportedCoordinate;
            // Without a reported field the report is about where the player
            // stands.
            if (coordinate == worldmap::TWorldMapCoordinate()) {
                // The session is set here, since the handler came from it. If the creature is
                // already gone, lock() gives null and the default coordinate is sent as it is.
                if (const auto pPlayer = m_pSession->getPlayerCreature().lock())
                    coordinate = pPlayer->position();
            }
            pHandler->sendMapReport(Comment, coordinate);
        } else {
            pHandler->sendCommentReport(classification, Comment);
        }
    });
    // Has to follow the send, which still reads the coordinate and texts that close() clears.
    close();
}

} // namespace orvan::gamewindow
