#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/sharedlogging.h"

#include <QJsonObject>
#include <QJsonParseError>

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
        qCCritical(lcJsonDocumentUploaderBase) << "An uploader without a sender was asked to upload to" << url;
        m_LastErrorText = QStringLiteral("No sender");
        m_LastErrorCode = 0;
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

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                                           QByteArray ReplyFromServer)
{
    m_LastErrorText.clear();
    m_LastErrorCode = 0;
    bool success = false;
    QJsonDocument document;

    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_LastErrorText = NetworkErrorString;
    } else {
        QJsonParseError parseError{};
        document = QJsonDocument::fromJson(ReplyFromServer, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            m_LastErrorText = parseError.errorString();
            m_LastErrorCode = kInvalidJsonErrorCode;
            document = QJsonDocument();
        } else {
            const QJsonObject root = document.object();
            const int errorCode = root.value(QStringLiteral("errorCode")).toInt(0);
            if (errorCode != 0) {
                m_LastErrorText = root.value(QStringLiteral("errorMessage")).toString();
                m_LastErrorCode = errorCode;
            } else {
                success = true;
            }
        }
    }
    if (!success)
        qCWarning(lcJsonDocumentUploaderBase) << "JSON web request failed:" << m_LastErrorCode << m_LastErrorText;
    emit finished(success, document);
}

} // namespace shared
