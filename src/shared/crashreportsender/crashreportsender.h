// Uploads one crash report: the dump, its session companion and the report's
// metadata as a multipart form posted to the crash-report receiver.
#pragma once

#include "shared/crashhandler/crashreportdata.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QHttpMultiPart;
class QNetworkReply;
class QNetworkRequest;
class QUrl;

namespace shared {

class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    TCrashReportSender(QString minidumpPath, QString sessionDumpPath, std::shared_ptr<TCrashReportData> reportData);
    ~TCrashReportSender() override;

    [[nodiscard]] const QString& minidumpPath() const { return m_MinidumpPath; }
    [[nodiscard]] const QString& sessionDumpPath() const { return m_SessionDumpPath; }
    [[nodiscard]] const std::shared_ptr<TCrashReportData>& reportData() const { return m_pReportData; }

    // The form: the minidump and (when not empty) the session dump when the
    // dump files are included, then one text part per metadata entry in key
    // order.
    [[nodiscard]] std::unique_ptr<QHttpMultiPart>
    buildMultiPart(const QByteArray& minidump, const QByteArray& sessionDump, bool includeDumpFiles) const;

    // Whether a report can be posted to the address: an installation without
    // a receiver leaves "crashReportUrl" empty, and an address without a
    // protocol cannot be posted to.
    [[nodiscard]] static bool isReceiverAddress(const QUrl& receiverUrl);
    // The same, saying in the log why no report is sent.
    static bool checkReceiverAddress(const QUrl& receiverUrl);

    // Reads the dump files when they are included, builds the form and posts
    // it to the receiver; without a receiver it reads and sends nothing.
    void sendCrashReport(const QUrl& receiverUrl, bool includeDumpFiles);

    // Posts the form as the pending one; an upload still running is aborted
    // and its form released with it. Without a receiver address it posts
    // nothing and returns null.
    QNetworkReply* post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> form);

    // The form of the upload in progress, or null.
    [[nodiscard]] QHttpMultiPart* pendingForm() const { return m_pPendingForm.get(); }

signals:
    // After each upload, successful or not.
    void crashReportSendingFinished(bool success);

private slots:
    void onCrashReportSendingFinished(const QNetworkReply* pServerReply);

private:
    QNetworkAccessManager m_NetworkAccessManager;
    QString m_MinidumpPath;
    QString m_SessionDumpPath;
    std::shared_ptr<TCrashReportData> m_pReportData;
    std::unique_ptr<QHttpMultiPart> m_pPendingForm;
    QPointer<QNetworkReply> m_pPendingReply;
};

} // namespace shared
