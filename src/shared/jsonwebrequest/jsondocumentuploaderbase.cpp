#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/servicereplystatus.h"
#include "shared/logging/secretredaction.h"
#include "shared/sharedlogging.h"
#include "shared/webrequest/webreplyguard.h"

#include <QJsonObject>
#include <QJsonParseError>
#include <QMetaEnum>

namespace shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(QObject* parent,
                                                     std::shared_ptr<TJsonDocumentHttpPostSender> sender)
    : QObject(parent)
    , m_pSender(std::move(sender))
{
    if (m_pSender) {
        // With this object as the context, a reply that comes after this
        // uploader is gone is simply not delivered, even when the sender is
        // shared and lives on.
        connect(m_pSender.get(), &TJsonDocumentHttpPostSender::finished, this, &TJsonDocumentUploaderBase::onFinished);
        connect(m_pSender.get(), &TJsonDocumentHttpPostSender::authenticationRequired, this,
                &TJsonDocumentUploaderBase::authenticationRequired);
    }
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase() = default;

void TJsonDocumentUploaderBase::upload(const QUrl& url, const QJsonDocument& document)
{
    if (!m_pSender) {
        qCCritical(lcJsonDocumentUploaderBase)
            << "An uploader without a sender was asked to upload to" << ::shared::addressForLog(url);
        m_LastErrorText = QStringLiteral("No sender");
        m_LastErrorCode = 0;
        m_LastNetworkError = QNetworkReply::ProtocolUnknownError;
        emit finished(false, QJsonDocument());
        return;
    }
    m_pSender->post(url, document);
}

void TJsonDocumentUploaderBase::abandonRequests()
{
    if (m_pSender)
        m_pSender->abortPending();
}

void TJsonDocumentUploaderBase::refuseReply(const QString& problem)
{
    m_LastErrorText = problem;
    m_LastErrorCode = kInvalidJsonErrorCode;
    m_LastNetworkError = QNetworkReply::NoError;
    m_LastHttpStatus = 0;
}

QString TJsonDocumentUploaderBase::describeLastError() const
{
    if (m_LastNetworkError != QNetworkReply::NoError) {
        return QStringLiteral("transport error %1: %2")
            .arg(::shared::networkErrorForLog(m_LastNetworkError, m_LastHttpStatus), m_LastErrorText);
    }
    // The reply's own code: -100 for one that does not fit, else its "errorCode".
    return QStringLiteral("%1: %2").arg(m_LastErrorCode).arg(m_LastErrorText);
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                                           QByteArray ReplyFromServer, int HttpStatus)
{
    m_LastHttpStatus = HttpStatus;
    m_LastErrorText.clear();
    m_LastErrorCode = 0;
    m_LastNetworkError = NetworkErrorCode;
    bool success = false;
    QJsonDocument document;

    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_LastErrorText = NetworkErrorString;
    } else {
        QJsonParseError parseError{};
        document = QJsonDocument::fromJson(ReplyFromServer, &parseError);
        // A reply that is no JSON object, or whose shared members do not
        // fit, answers nothing: it fails like one that is no JSON at all.
        const auto refuse = [&](const QString& text) {
            m_LastErrorText = text;
            m_LastErrorCode = kInvalidJsonErrorCode;
            document = QJsonDocument();
        };
        if (parseError.error != QJsonParseError::NoError) {
            refuse(parseError.errorString());
        } else if (!document.isObject()) {
            refuse(QStringLiteral("The reply is not a JSON object"));
        } else {
            const TServiceReplyStatus status = readServiceReplyStatus(document.object());
            if (!status.fits()) {
                refuse(QStringLiteral("The reply does not fit: %1").arg(status.problem));
            } else if (status.errorCode != 0) {
                m_LastErrorText = status.errorMessage;
                m_LastErrorCode = status.errorCode;
            } else {
                success = true;
            }
        }
    }
    if (!success)
        qCWarning(lcJsonDocumentUploaderBase).noquote() << "JSON web request failed:" << describeLastError();
    emit finished(success, document);
}

} // namespace shared
