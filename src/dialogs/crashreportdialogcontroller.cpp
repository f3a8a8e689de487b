/*
 * Shows a crash report to the player and records the answer in that same report. showDialog()
 * stores the shared report and builds a new page, which reads the basic metadata and the log
 * messages as two separate texts. The page's answer comes back through sendReport(), which edits
 * the metadata and signals that it should be sent, or through acknowledgeCrash(), which only
 * signals that the crash was seen. The upload itself is left to whoever receives the signal.
 */
#include "dialogs/crashreportdialogcontroller.h"

#include "gamewindowbase/gamewindowlogging.h"
#include "shared/crashhandler/crashreportdata.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <exception>

namespace orvan::gamewindow {

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                           QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TCrashReportDialogController::~TCrashReportDialogController() = default;

void TCrashReportDialogController::createQmlObject()
{
    createQmlObjectFromUrl(QUrl(qmlUrl));
}

void TCrashReportDialogController::showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData,
                                              bool HasReceiver)
{
    try {
        // Both members are set before the page is created, because its properties are read from
        // them.
        m_pCrashReportData = std::move(CrashReportData);
        m_bHasReceiver = HasReceiver;
        // The page reads the texts once: a report replacing an earlier one
        // gets a fresh page.
        destroyQmlObject();
        createQmlObject();
        show();
    } catch (const std::exception& exception) {
        qCCritical(lcCrashReportDialog) << "Showing the crash-report dialog failed:" << exception.what();
    }
}

QString TCrashReportDialogController::submittedInformation() const
{
    if (!m_pCrashReportData)
        return {};
    QStringList lines;
    for (const auto& [key, value] : m_pCrashReportData->metadata) {
        // The two-argument arg() fills both markers in one pass, so a key or value that itself
        // contains %1 or %2 is shown unchanged.
        if (key != logMessagesKey)
            lines << QStringLiteral("%1: %2").arg(key, value);
    }
    return lines.join(QLatin1Char('\n'));
}

QString TCrashReportDialogController::logMessages() const
{
    if (!m_pCrashReportData)
        return qtTrId("crashreport_dialog_no_log_messages");
    // A missing entry gives the notice, whereas an entry that is present but holds no messages
    // gives an empty string.
    const auto entry = m_pCrashReportData->metadata.find(logMessagesKey);
    if (entry == m_pCrashReportData->metadata.end())
        return qtTrId("crashreport_dialog_no_log_messages");

    // The value is itself a JSON array of {"Timestamp", "Message"} objects;
    // anything else shows no lines.
    const QJsonArray messages = QJsonDocument::fromJson(entry->second.toUtf8()).array();
    QStringList lines;
    for (const QJsonValue& message : messages) {
        const QJsonObject object = message.toObject();
        // An entry without a Timestamp reads as 0 and is shown at the start of the Unix epoch in
        // local time.
        const QDateTime time =
            QDateTime::fromSecsSinceEpoch(object.value(QStringLiteral("Timestamp")).toInt(), Qt::LocalTime);
        lines << QStringLiteral("%1: %2").arg(time.toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss")),
                                              object.value(QStringLiteral("Message")).toString());
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::sendReport(QString PlayerComment, bool FullReport)
{
    try {
        // Without a report there is nothing to fill in, so the dialog closes and no signal goes
        // out.
        if (!m_pCrashReportData) {
            qCWarning(lcCrashReportDialog) << "A crash report was to be sent without one shown.";
            close();
            return;
        }
        // This refers into the shared report: the edits reach every holder of the pointer, and log
        // messages erased for a basic report are gone for a later full one too.
        auto& metadata = m_pCrashReportData->metadata;
        metadata[commentKey] = PlayerComment;
        if (!FullReport)
            metadata.erase(logMessagesKey);
        metadata[reportTypeKey] = FullReport ? QStringLiteral("Full") : QStringLiteral("Minimal");
        close();
        // The signal carries only the flag, so the comment and the report type must already be in
        // the metadata.
        emit requestSendCrashReport(FullReport);
    } catch (const std::exception& exception) {
        qCCritical(lcCrashReportDialog) << "Sending the crash report failed:" << exception.what();
    }
}

// Leaves the metadata untouched: neither a comment nor a report type is written.
void TCrashReportDialogController::acknowledgeCrash()
{
    try {
        close();
        emit crashAcknowledged();
    } catch (const std::exception& exception) {
        qCCritical(lcCrashReportDialog) << "Acknowledging the crash failed:" << exception.what();
    }
}

} // namespace orvan::gamewindow
