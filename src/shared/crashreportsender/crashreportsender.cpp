#include "shared/crashreportsender/crashreportsender.h"

#include "shared/sharedlogging.h"
#include "shared/webrequest/webreplyguard.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace shared {

namespace {

QByteArray percentEncoded(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

QHttpPart filePart(const QByteArray& fieldName, const QString& path, const QByteArray& bytes)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArrayLiteral("form-data; name=\"") + fieldName + QByteArrayLiteral("\"; filename=\"") +
                       percentEncoded(QFileInfo(path).fileName()) + QByteArrayLiteral("\""));
    part.setBody(bytes);
    return part;
}

QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcCrashReportSender) << "Could not read" << path << ":" << file.errorString();
        return {};
    }
    return file.readAll();
}

} // namespace

TCrashReportSender::TCrashReportSender(QString minidumpPath, QString sessionDumpPath,
                                       std::shared_ptr<TCrashReportData> reportData)
    : m_MinidumpPath(std::move(minidumpPath))
    , m_SessionDumpPath(std::move(sessionDumpPath))
    , m_pReportData(std::move(reportData))
{
    connect(&m_NetworkAccessManager, &QNetworkAccessManager::finished, this,
            &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender()
{
    // The manager's replies are destroyed with it; an upload in flight must
    // stop before its form goes.
    if (m_pPendingReply != nullptr) {
        disconnect(&m_NetworkAccessManager, nullptr, this, nullptr);
        if (m_pPendingForm)
            m_pPendingForm.release()->setParent(m_pPendingReply);
        m_pPendingReply->abort();
    }
    m_pPendingForm.reset();
}

std::unique_ptr<QHttpMultiPart> TCrashReportSender::buildMultiPart(const QByteArray& minidump,
                                                                   const QByteArray& sessionDump,
                                                                   bool includeDumpFiles) const
{
    auto pForm = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    if (includeDumpFiles) {
        pForm->append(filePart(QByteArrayLiteral("minidump"), m_MinidumpPath, minidump));
        if (!sessionDump.isEmpty())
            pForm->append(filePart(QByteArrayLiteral("sessiondump"), m_SessionDumpPath, sessionDump));
    }
    if (m_pReportData) {
        for (const auto& [Key, Value] : m_pReportData->metadata) {
            QHttpPart part;
            part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArrayLiteral("form-data; name=\"") + percentEncoded(Key) + QByteArrayLiteral("\""));
            part.setBody(Value.toUtf8());
            pForm->append(part);
        }
    }
    return pForm;
}

bool TCrashReportSender::isReceiverAddress(const QUrl& receiverUrl)
{
    return !receiverUrl.scheme().isEmpty();
}

bool TCrashReportSender::checkReceiverAddress(const QUrl& receiverUrl)
{
    if (isReceiverAddress(receiverUrl))
        return true;
    if (receiverUrl.isEmpty())
        qCInfo(lcCrashReportSender) << "No crash-report receiver is configured; the crash report is not sent.";
    else
        qCWarning(lcCrashReportSender).noquote() << "The crash-report receiver" << receiverUrl.toString()
                                                 << "names no protocol; the crash report is not sent.";
    return false;
}

void TCrashReportSender::sendCrashReport(const QUrl& receiverUrl, bool includeDumpFiles)
{
    if (!checkReceiverAddress(receiverUrl))
        return;
    QByteArray minidump;
    QByteArray sessionDump;
    if (includeDumpFiles) {
        minidump = readWholeFile(m_MinidumpPath);
        if (QFile::exists(m_SessionDumpPath))
            sessionDump = readWholeFile(m_SessionDumpPath);
    }
    post(QNetworkRequest(receiverUrl), buildMultiPart(minidump, sessionDump, includeDumpFiles));
}

QNetworkReply* TCrashReportSender::post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> form)
{
    // A post would only fail with an unknown protocol.
    if (!checkReceiverAddress(request.url()))
        return nullptr;
    // Deleting a form while its reply still reads from it would leave the
    // reply reading freed memory: the old reply is stopped first, and its
    // form lives on as the reply's child.
    if (m_pPendingReply != nullptr) {
        QNetworkReply* pOldReply = m_pPendingReply;
        m_pPendingReply = nullptr;
        if (m_pPendingForm)
            m_pPendingForm.release()->setParent(pOldReply);
        pOldReply->abort();
    }
    m_pPendingForm = std::move(form);
    m_pPendingReply = m_NetworkAccessManager.post(request, m_pPendingForm.get());
    guardWebReply(m_pPendingReply, EWebRequestKind::Upload);
    return m_pPendingReply;
}

void TCrashReportSender::onCrashReportSendingFinished(const QNetworkReply* pServerReply)
{
    const bool success = webReplyError(pServerReply) == QNetworkReply::NoError;
    if (!success)
        qCCritical(lcCrashReportSender).noquote()
            << "Uploading crash report failed:" << webReplyErrorText(pServerReply);
    if (pServerReply == m_pPendingReply) {
        QNetworkReply* pReply = m_pPendingReply;
        m_pPendingReply = nullptr;
        // The form goes with its reply, never before it: after an abort, Qt's
        // network thread may still have asked the reply for more of the form,
        // and that request is served after this signal.
        if (m_pPendingForm)
            m_pPendingForm.release()->setParent(pReply);
    }
    emit crashReportSendingFinished(success);
}

} // namespace shared
