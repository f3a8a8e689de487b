// Uploads one crash report: the dump, its session companion and the report's
// metadata as a multipart form posted to the crash-report receiver.
#pragma once

#include "shared/crashhandler/crashreportdata.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace shared {

class TCrashReportSender : public QObject
{
    Q_OBJECT

public:
    // receiverUrl: where the report goes, as usableReceiverAddress gave it;
    // empty where it cannot go.
    TCrashReportSender(QString minidumpPath, QString sessionDumpPath, std::shared_ptr<TCrashReportData> reportData,
                       QUrl receiverUrl = QUrl());
    ~TCrashReportSender() override;

    // The configured address when a report can be posted to it, else empty,
    // saying in the log why no report is sent: an installation without a
    // receiver leaves "crashReportUrl" empty, and only an http or https
    // address with a host can be posted to.
    [[nodiscard]] static QUrl usableReceiverAddress(const QUrl& configuredUrl);

    [[nodiscard]] bool hasReceiver() const { return !m_ReceiverUrl.isEmpty(); }
    [[nodiscard]] const QString& minidumpPath() const { return m_MinidumpPath; }
    [[nodiscard]] const QString& sessionDumpPath() const { return m_SessionDumpPath; }
    [[nodiscard]] const std::shared_ptr<TCrashReportData>& reportData() const { return m_pReportData; }

    // Reads the dump files when they are included, builds the form and posts
    // it to the receiver; without a receiver it reads and sends nothing. A
    // dump file that cannot be read is logged, and the report goes without
    // its bytes.
    void sendCrashReport(bool includeDumpFiles);

    // The form of the upload in progress, or null.
    [[nodiscard]] QHttpMultiPart* pendingForm() const { return m_pPendingForm.get(); }

signals:
    // After each upload, successful or not.
    void crashReportSendingFinished(bool success);

private slots:
    void onCrashReportSendingFinished(const QNetworkReply* pServerReply);

private:
    // Tests post a form of their own to a receiver of their own.
    friend struct TCrashReportSenderTestPeer;

    // The form: the minidump and (when not empty) the session dump when the
    // dump files are included, then one text part per metadata entry in key
    // order.
    [[nodiscard]] std::unique_ptr<QHttpMultiPart>
    buildMultiPart(const QByteArray& minidump, const QByteArray& sessionDump, bool includeDumpFiles) const;
    // Posts the form to the request's address as the pending one; an upload
    // still running is aborted and its form released with it.
    QNetworkReply* post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> form);

    // Posts each upload in one attempt (see the .cpp).
    std::unique_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    QString m_MinidumpPath;
    QString m_SessionDumpPath;
    std::shared_ptr<TCrashReportData> m_pReportData;
    QUrl m_ReceiverUrl;
    std::unique_ptr<QHttpMultiPart> m_pPendingForm;
    QPointer<QNetworkReply> m_pPendingReply;
};

} // namespace shared
