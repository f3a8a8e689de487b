// The offer to send a report of a crash of an earlier run: shows what a
// basic report carries and the last minute of log messages, takes the
// player's comment and choice (full or basic) into the report's metadata
// and asks the client to send it. Cancelling still sends a basic report.
// Where no receiver is set up the page only tells of the crash, and its OK
// acknowledges it: the client then drops the dump unsent.
#pragma once

#include "gamewindowbase/dialogcontrollerbase.h"

#include <QString>

#include <memory>

namespace shared {
struct TCrashReportData;
}

namespace orvan::gamewindow {

class TCrashReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ submittedInformation CONSTANT)
    Q_PROPERTY(QString logMessages READ logMessages CONSTANT)
    Q_PROPERTY(bool hasReceiver READ hasReceiver CONSTANT)

public:
    inline static const QString qmlUrl = QStringLiteral("qrc:/qml/CrashReportDialog.qml");

    // Metadata keys this dialog reads or writes.
    inline static const QString logMessagesKey = QStringLiteral("LogMessages");
    inline static const QString commentKey = QStringLiteral("Comment");
    inline static const QString reportTypeKey = QStringLiteral("ReportType");

    TCrashReportDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TCrashReportDialogController() override;

    void createQmlObject() override;

    // Every metadata entry but the log messages, one "key: value" line each
    // in key order.
    [[nodiscard]] QString submittedInformation() const;
    // One "date, time: message" line per stored log message, oldest first.
    [[nodiscard]] QString logMessages() const;
    // Whether the shown report can be sent at all; the page promises a
    // sending only then.
    [[nodiscard]] bool hasReceiver() const { return m_bHasReceiver; }

    [[nodiscard]] const std::shared_ptr<::shared::TCrashReportData>& crashReportData() const
    {
        return m_pCrashReportData;
    }

    // Writes the comment and the report type into the metadata (a basic
    // report loses its log messages), closes and asks for the upload.
    Q_INVOKABLE void sendReport(QString PlayerComment, bool FullReport);
    // The answer of the page without a receiver: closes, and nothing is sent.
    Q_INVOKABLE void acknowledgeCrash();

signals:
    void requestSendCrashReport(bool SendFullReport);
    void crashAcknowledged();

public slots:
    // Replaces any report shown before.
    void showDialog(std::shared_ptr<::shared::TCrashReportData> CrashReportData, bool HasReceiver = true);

private:
    std::shared_ptr<::shared::TCrashReportData> m_pCrashReportData;
    bool m_bHasReceiver = true;
};

} // namespace orvan::gamewindow
