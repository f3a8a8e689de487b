// The quit flow of the client object (the exit confirmation, logout and
// closing) and the offer and upload of a crash report left by an earlier run.
#include "client/clientlogging.h"
#include "client/gameclient.h"
#include "client/startuphelpers.h"
#include "config/orvanconfig.h"
#include "dialogs/crashreportdialogcontroller.h"
#include "dialogs/gamesessiondisconnectreactioncontroller.h"
#include "game/gamesession.h"
#include "gamesession/gameserversession.h"
#include "gamesession/tutorialsessiondumpgamesession.h"
#include "input/dialoggameactions.h"
#include "shared/crashhandler/crashreportdata.h"
#include "shared/crashreportsender/crashreportsender.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QJsonDocument>
#include <QKeySequence>
#include <QUrl>

#include <exception>
#include <vector>

namespace orvan::client {

namespace {

using orvan::gamewindow::TMessageDialogButton;

std::vector<TMessageDialogButton> exitConfirmationButtons()
{
    // "E" exits at once; Return, the usual answer, only logs out.
    return {TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), QKeySequence(Qt::Key_E)),
            TMessageDialogButton(TMessageDialogButton::USER_DEFINED, qtTrId("quit_game_logout_button"),
                                 TMessageDialogButton::returnAndEnterKeys),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey)};
}

// Leaving the tutorial only exits: there is no character list to log out to.
std::vector<TMessageDialogButton> tutorialExitButtons()
{
    return {TMessageDialogButton(TMessageDialogButton::OK, qtTrId("quit_game_exit_button"), QKeySequence()),
            TMessageDialogButton(TMessageDialogButton::CANCEL, qtTrId("cancel"), TMessageDialogButton::escapeKey)};
}

} // namespace

void TGameClient::onExitClientRequested()
{
    try {
        if (m_pCurrentGameSession && m_pExitConfirmationMessageDialog) {
            // The question stays in sight until it is answered: a wait dialog
            // that starts its count-down again, or the next attempt's
            // connecting dialog, goes beneath it.
            m_pExitConfirmationMessageDialog->setStaysOnTop(true);
            if (std::dynamic_pointer_cast<orvan::game::TTutorialSessiondumpGameSession>(m_pCurrentGameSession))
                m_pExitConfirmationMessageDialog->showMessage(
                    qtTrId("warning"), qtTrId("quit_game_end_tutorial_warning"), tutorialExitButtons());
            else
                m_pExitConfirmationMessageDialog->showMessage(qtTrId("warning"), qtTrId("quit_game_logout_warning"),
                                                              exitConfirmationButtons());
            return;
        }
        closeClient();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handling the exit request failed:" << exception.what();
    }
}

void TGameClient::onConfirmOrCancelExitGame(
    orvan::gamewindow::TMessageDialogButton::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    try {
        if (m_pExitConfirmationMessageDialog)
            m_pExitConfirmationMessageDialog->close();
        switch (ButtonIdentifier) {
        case TMessageDialogButton::OK:
            closeClient();
            break;
        case TMessageDialogButton::USER_DEFINED:
            if (!m_pCurrentGameSession) {
                logOutBetweenLoginAttempts();
                break;
            }
            if (loginAttemptRunning()) {
                // Nothing has logged in to log out of: a quit request would
                // reach no login, and the attempts would go on. The attempt
                // ends as the connecting dialog's cancel ends it.
                logOutBetweenLoginAttempts();
                onAbortConnectClientToGameserver();
                break;
            }
            // The session logs out and the client returns to the character
            // list when it reports the disconnection.
            emit publishGameAction(std::make_shared<orvan::input::TGameActionQuitGame>(true));
            break;
        default:
            break;
        }
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Handling the exit confirmation's answer" << ButtonIdentifier
                                 << "failed:" << exception.what();
    }
}

bool TGameClient::loginAttemptRunning() const
{
    const orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
        m_DialogsUi.session.pDisconnectReaction.get();
    return pReaction != nullptr && !pReaction->loggedIn() &&
           std::dynamic_pointer_cast<orvan::game::TGameserverGameSession>(m_pCurrentGameSession) != nullptr;
}

void TGameClient::logOutBetweenLoginAttempts()
{
    // No session runs to log out of: a quit action would reach nobody, and
    // the next attempt would log the character in again. The logout the
    // player asked for ends the login here and goes back to the list.
    if (orvan::gamewindow::TGameSessionDisconnectReactionController* pReaction =
            m_DialogsUi.session.pDisconnectReaction.get()) {
        pReaction->setReconnectRequested(false);
        pReaction->cancelLoginAgain();
    }
    if (m_pConnectingMessageDialog)
        m_pConnectingMessageDialog->close();
    returnLoginFlowToCharacterSelection();
}

void TGameClient::exitWithoutConfirmation()
{
    onConfirmOrCancelExitGame(TMessageDialogButton::OK);
}

void TGameClient::closeClient()
{
    saveCachesBeforeClosing();
    setCurrentGameSession(nullptr);
    emit clientReadyToClose();
}

void TGameClient::checkForCrashReportOfPreviousRun()
{
    const std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFileSystemHelper = getOrvanFileSystemHelper();
    const QString dumpPath = pFileSystemHelper->getOldestCrashDumpPath();
    if (dumpPath.isEmpty())
        return;
    qCInfo(lcGameClient) << "Found the crash dump" << dumpPath << "of an earlier run.";

    // The receiver is decided here, once. Without one the dialog only tells
    // of the crash: nothing is read for a report that cannot go.
    const QUrl receiver = ::shared::TCrashReportSender::usableReceiverAddress(getConfig()->crashReportUrl());
    auto pReportData = std::make_shared<::shared::TCrashReportData>();
    if (!receiver.isEmpty()) {
        QByteArray annotations;
        try {
            annotations = pFileSystemHelper->readCrashDumpAnnotations(dumpPath);
        } catch (const std::runtime_error& error) {
            qCWarning(lcGameClient) << "The crash dump's annotations could not be read; the report has none:"
                                    << error.what();
        }
        if (!annotations.isEmpty() && !QJsonDocument::fromJson(annotations).isObject())
            qCWarning(lcGameClient) << "The crash dump's annotations of" << dumpPath
                                    << "are not a JSON object; the report has none.";
        pReportData->metadata = mapFromJson(annotations);
    }
    const QString sessionPath = pFileSystemHelper->getFilePath(
        orvan::shared::EFolder::CrashDump, pFileSystemHelper->getCrashDumpSessionFileName(dumpPath));
    m_pCrashReportSender = std::make_shared<::shared::TCrashReportSender>(dumpPath, sessionPath, pReportData, receiver);

    if (!m_DialogsUi.general.pCrashReport) {
        qCWarning(lcGameClient) << "No crash-report dialog to offer the report in.";
        return;
    }
    m_DialogsUi.general.pCrashReport->showDialog(pReportData, m_pCrashReportSender->hasReceiver());
}

void TGameClient::connectCrashReportDialog()
{
    const auto* pDialog = m_DialogsUi.general.pCrashReport.get();
    connect(pDialog, &orvan::gamewindow::TCrashReportDialogController::requestSendCrashReport, this,
            &TGameClient::onSendCrashReportRequested);
    connect(pDialog, &orvan::gamewindow::TCrashReportDialogController::crashAcknowledged, this,
            &TGameClient::onCrashAcknowledged);
}

void TGameClient::onSendCrashReportRequested(bool SendFullReport)
{
    try {
        if (!m_pCrashReportSender) {
            qCWarning(lcGameClient) << "A crash report was requested without a crash dump.";
            return;
        }
        m_pCrashReportSender->sendCrashReport(SendFullReport);
        // Offered once, whatever the upload's outcome.
        getOrvanFileSystemHelper()->deleteAllCrashDumps();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Sending the crash report failed:" << exception.what();
    }
}

void TGameClient::onCrashAcknowledged()
{
    try {
        if (!m_pCrashReportSender) {
            qCWarning(lcGameClient) << "A crash was acknowledged without a crash dump.";
            return;
        }
        qCInfo(lcGameClient) << "The crash dumps of the earlier run are removed without a report.";
        getOrvanFileSystemHelper()->deleteAllCrashDumps();
    } catch (const std::exception& exception) {
        qCCritical(lcGameClient) << "Removing the crash dumps of the earlier run failed:" << exception.what();
    }
}

} // namespace orvan::client
