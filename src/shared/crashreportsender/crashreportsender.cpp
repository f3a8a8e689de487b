#include "shared/crashreportsender/crashreportsender.h"

#include "shared/filesystemhelper/filesystemhelper.h"
#include "shared/logging/secretredaction.h"
#include "shared/sharedlogging.h"
#include "shared/webrequest/webreplyguard.h"

#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <stdexcept>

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

// A missing file reads as empty; one that cannot be read whole (no access,
// a folder, larger than any file the client reads whole) too, said in the
// log: the report goes without it.
QByteArray readDumpFile(const QString& path)
{
    try {
        return TFileSystemHelper().readFileIfPresent(path);
    } catch (const std::runtime_error& error) {
        qCWarning(lcCrashReportSender).noquote() << "The crash report goes without" << path << ":" << error.what();
        return {};
    }
}

// Reads the form once, front to back, and cannot be rewound: Qt's second
// attempt finds it spent and ends the upload instead. Its size is known, so
// the upload's progress and length stay what the form's would be.
class TOneShotUploadDevice : public QIODevice
{
public:
    TOneShotUploadDevice(QIODevice* pForm, qint64 size)
        : m_pForm(pForm)
        , m_Size(size)
    {
        open(QIODevice::ReadOnly);
    }

    qint64 size() const override { return m_Size; }
    bool reset() override { return false; }
    bool seek(qint64 position) override { return position == pos() && QIODevice::seek(position); }
    bool atEnd() const override { return pos() >= m_Size; }

protected:
    qint64 readData(char* pData, qint64 maximumLength) override
    {
        if (m_Read >= m_Size || m_pForm == nullptr)
            return -1;
        const qint64 count = m_pForm->read(pData, qMin(maximumLength, m_Size - m_Read));
        if (count <= 0)
            return -1;
        m_Read += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QPointer<QIODevice> m_pForm;
    qint64 m_Size;
    qint64 m_Read = 0;
};

// Posts each upload in one attempt: Qt sends a request again on a new
// connection when the receiver closes the first one before it answers, so
// one report would arrive twice. The form is handed to Qt as a device that
// cannot be rewound, and an early close ends the upload as a failure.
class TSingleAttemptNetworkAccessManager : public QNetworkAccessManager
{
protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* pOutgoingData) override
    {
        if (pOutgoingData == nullptr || pOutgoingData->isSequential())
            return QNetworkAccessManager::createRequest(operation, request, pOutgoingData);
        const qint64 size = pOutgoingData->size() - pOutgoingData->pos();
        auto* pDevice = new TOneShotUploadDevice(pOutgoingData, size);
        QNetworkReply* pReply = QNetworkAccessManager::createRequest(operation, request, pDevice);
        pDevice->setParent(pReply);
        return pReply;
    }
};

// The post to the receiver. Credentials that its address carries go with
// the first attempt, as Basic authorisation: the form can be sent only once,
// so Qt's answer to a challenge, the same post again with them, would find
// it spent. The address itself goes without them.
QNetworkRequest receiverRequest(const QUrl& receiverUrl)
{
    if (receiverUrl.userInfo().isEmpty())
        return QNetworkRequest(receiverUrl);
    QUrl url = receiverUrl;
    url.setUserInfo(QString());
    QNetworkRequest request(url);
    const QString credentials =
        receiverUrl.userName(QUrl::FullyDecoded) + QLatin1Char(':') + receiverUrl.password(QUrl::FullyDecoded);
    request.setRawHeader(QByteArrayLiteral("Authorization"),
                         QByteArrayLiteral("Basic ") + credentials.toUtf8().toBase64());
    return request;
}

} // namespace

TCrashReportSender::TCrashReportSender(QString minidumpPath, QString sessionDumpPath,
                                       std::shared_ptr<TCrashReportData> reportData, QUrl receiverUrl)
    : m_pNetworkAccessManager(std::make_unique<TSingleAttemptNetworkAccessManager>())
    , m_MinidumpPath(std::move(minidumpPath))
    , m_SessionDumpPath(std::move(sessionDumpPath))
    , m_pReportData(std::move(reportData))
    , m_ReceiverUrl(std::move(receiverUrl))
{
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
            &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender()
{
    // The manager's replies are destroyed with it; an upload in flight must
    // stop before its form goes.
    if (m_pPendingReply != nullptr) {
        disconnect(m_pNetworkAccessManager.get(), nullptr, this, nullptr);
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

QUrl TCrashReportSender::usableReceiverAddress(const QUrl& configuredUrl)
{
    if (configuredUrl.isEmpty()) {
        qCInfo(lcCrashReportSender) << "No crash-report receiver is configured; the crash report is not sent.";
        return {};
    }
    // Only an http or https address with a host can take the post; anything
    // else ("localhost:8080/crash" reads as the protocol "localhost") would
    // only fail after the player agreed to send.
    const QString scheme = configuredUrl.scheme();
    QString reason;
    if (!configuredUrl.isValid())
        reason = QStringLiteral("is no valid address (%1)").arg(invalidAddressReason(configuredUrl));
    else if (scheme.isEmpty())
        reason = QStringLiteral("names no protocol");
    else if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        reason = QStringLiteral("names the protocol \"%1\", not http or https").arg(scheme);
    else if (configuredUrl.host().isEmpty())
        reason = QStringLiteral("names no host");
    else if (configuredUrl.port() == 0)
        reason = QStringLiteral("names the port 0, where no receiver listens");
    if (reason.isEmpty())
        return configuredUrl;
    qCWarning(lcCrashReportSender).noquote() << "The crash-report receiver" << addressForLog(configuredUrl)
                                             << reason + QStringLiteral("; the crash report is not sent.");
    return {};
}

void TCrashReportSender::sendCrashReport(bool includeDumpFiles)
{
    if (!hasReceiver()) {
        qCWarning(lcCrashReportSender) << "A crash report was to be sent without a receiver; nothing is sent.";
        return;
    }
    QByteArray minidump;
    QByteArray sessionDump;
    if (includeDumpFiles) {
        minidump = readDumpFile(m_MinidumpPath);
        sessionDump = readDumpFile(m_SessionDumpPath);
    }
    post(receiverRequest(m_ReceiverUrl), buildMultiPart(minidump, sessionDump, includeDumpFiles));
}

QNetworkReply* TCrashReportSender::post(const QNetworkRequest& request, std::unique_ptr<QHttpMultiPart> form)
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
    m_pPendingForm = std::move(form);
    m_pPendingReply = m_pNetworkAccessManager->post(request, m_pPendingForm.get());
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
