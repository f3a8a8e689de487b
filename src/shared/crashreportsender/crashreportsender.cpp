#include "shared/crashreportsender/crashreportsender.h"

#include "shared/sharedlogging.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace shared {

namespace {

QByteArray percentEncoded(const QString& Text)
{
    return QUrl::toPercentEncoding(Text);
}

QHttpPart filePart(const QByteArray& FieldName, const QString& Path, const QByteArray& Bytes)
{
    QHttpPart Part;
    Part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    Part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArrayLiteral("form-data; name=\"") + FieldName + QByteArrayLiteral("\"; filename=\"") +
                       percentEncoded(QFileInfo(Path).fileName()) + QByteArrayLiteral("\""));
    Part.setBody(Bytes);
    return Part;
}

QByteArray readWholeFile(const QString& Path)
{
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly)) {
        qCWarning(lcCrashReportSender) << "Could not read" << Path << ":" << File.errorString();
        return {};
    }
    return File.readAll();
}

} // namespace

TCrashReportSender::TCrashReportSender(QString MinidumpPath, QString SessionDumpPath,
                                       std::shared_ptr<TCrashReportData> ReportData)
    : m_MinidumpPath(std::move(MinidumpPath))
    , m_SessionDumpPath(std::move(SessionDumpPath))
    , m_pReportData(std::move(ReportData))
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

std::unique_ptr<QHttpMultiPart> TCrashReportSender::buildMultiPart(const QByteArray& Minidump,
                                                                   const QByteArray& SessionDump,
                                                                   bool IncludeDumpFiles) const
{
    auto pForm = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    if (IncludeDumpFiles) {
        pForm->append(filePart(QByteArrayLiteral("minidump"), m_MinidumpPath, Minidump));
        if (!SessionDump.isEmpty())
            pForm->append(filePart(QByteArrayLiteral("sessiondump"), m_SessionDumpPath, SessionDump));
    }
    if (m_pReportData) {
        for (const auto& [Key, Value] : m_pReportData->Metadata) {
            QHttpPart Part;
            Part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
            Part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           QByteArrayLiteral("form-data; name=\"") + percentEncoded(Key) + QByteArrayLiteral("\""));
            Part.setBody(Value.toUtf8());
            pForm->append(Part);
        }
    }
    return pForm;
}

void TCrashReportSender::sendCrashReport(const QUrl& ReceiverUrl, bool IncludeDumpFiles)
{
    QByteArray Minidump;
    QByteArray SessionDump;
    if (IncludeDumpFiles) {
        Minidump = readWholeFile(m_MinidumpPath);
        if (QFile::exists(m_SessionDumpPath))
            SessionDump = readWholeFile(m_SessionDumpPath);
    }
    post(QNetworkRequest(ReceiverUrl), buildMultiPart(Minidump, SessionDump, IncludeDumpFiles));
}

QNetworkReply* TCrashReportSender::post(const QNetworkRequest& Request, std::unique_ptr<QHttpMultiPart> Form)
{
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
    m_pPendingForm = std::move(Form);
    m_pPendingReply = m_NetworkAccessManager.post(Request, m_pPendingForm.get());
    return m_pPendingReply;
}

void TCrashReportSender::onCrashReportSendingFinished(const QNetworkReply* pServerReply)
{
    const bool Success = pServerReply->error() == QNetworkReply::NoError;
    if (!Success)
        qCCritical(lcCrashReportSender).noquote() << "Uploading crash report failed:" << pServerReply->errorString();
    if (pServerReply == m_pPendingReply) {
        m_pPendingReply = nullptr;
        // Still referenced by the reply until this signal has returned.
        if (m_pPendingForm)
            m_pPendingForm.release()->deleteLater();
    }
    emit crashReportSendingFinished(Success);
}

} // namespace shared
