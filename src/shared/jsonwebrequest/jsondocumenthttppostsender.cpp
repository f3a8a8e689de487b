#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"

#include "shared/webrequest/webreplyguard.h"

#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>

namespace shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject* parent)
    : QObject(parent)
    , m_pNetworkAccessManager(std::make_shared<QNetworkAccessManager>())
{
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::finished, this,
            &TJsonDocumentHttpPostSender::onFinished);
    connect(m_pNetworkAccessManager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &TJsonDocumentHttpPostSender::authenticationRequired);
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender()
{
    // Replies still running are the manager's children; cut them off first
    // so none of them reports into this half-destroyed object.
    m_pNetworkAccessManager->disconnect(this);
}

void TJsonDocumentHttpPostSender::post(const QUrl& url, const QJsonDocument& document)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"metadata\""));
    QNetworkReply* pReply = m_pNetworkAccessManager->post(request, document.toJson(QJsonDocument::Compact));
    guardWebReply(pReply, EWebRequestKind::Service);
    m_PendingReplies.push_back(pReply);
}

void TJsonDocumentHttpPostSender::abortPending()
{
    // Unlisted first: the abort reports the reply's end at once.
    const std::vector<QNetworkReply*> replies = std::move(m_PendingReplies);
    m_PendingReplies.clear();
    for (QNetworkReply* pReply : replies)
        pReply->abort();
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReply* pReply)
{
    const auto pending = std::find(m_PendingReplies.begin(), m_PendingReplies.end(), pReply);
    if (pending == m_PendingReplies.end()) {
        pReply->deleteLater();
        return;
    }
    m_PendingReplies.erase(pending);
    const QNetworkReply::NetworkError code = webReplyError(pReply);
    const QByteArray body = readFinishedWebReply(pReply);
    const QString errorText = webReplyErrorText(pReply);
    const int status = webReplyHttpStatus(pReply);
    pReply->deleteLater();
    emit finished(code, errorText, body, status);
}

} // namespace shared
