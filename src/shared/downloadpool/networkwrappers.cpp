/*
 * Forwards requests to a shared QNetworkAccessManager and relays what its replies signal and hold.
 * get() starts the transfer, passes the reply to guardWebReply with the kind given at
 * construction, then wraps it. From there the wrapper answers errors through webReplyError and
 * webReplyErrorText instead of straight from the reply.
 */
#include "shared/downloadpool/networkwrappers.h"

#include <QNetworkAccessManager>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager,
                                                           EWebRequestKind kind)
    : m_pManager(std::move(manager))
    , m_Kind(kind)
{
    if (m_pManager)
        connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
                &QNetworkAccessManagerWrapper::authenticationRequired);
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& request)
{
    QNetworkReply* pReply = m_pManager->get(request);
    guardWebReply(pReply, m_Kind);
    return new QNetworkReplyWrapper(pReply);
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* cache)
{
    m_pManager->setCache(cache);
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy policy)
{
    m_pManager->setRedirectPolicy(policy);
}

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply* reply)
    : QObject(reply)
    , m_pReply(reply)
{
    if (reply == nullptr)
        return;
    // The signal's own code is dropped and asked for again through webReplyError, so listeners get
    // the same answer as callers of error().
    connect(reply, &QNetworkReply::errorOccurred, this, [this] { emit error(webReplyError(m_pReply)); });
    connect(reply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 bytesReceived, qint64) { emit progress(bytesReceived); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return webReplyError(m_pReply);
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_pReply ? webReplyErrorText(m_pReply) : QString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    // Reading consumes the data: a second call returns just the bytes that arrived since the
    // first.
    return m_pReply ? m_pReply->readAll() : QByteArray();
}

QUrl QNetworkReplyWrapper::url() const
{
    return m_pReply ? m_pReply->request().url() : QUrl();
}

void QNetworkReplyWrapper::abort()
{
    if (m_pReply)
        m_pReply->abort();
}

void QNetworkReplyWrapper::release()
{
    // Deleting the reply also deletes this wrapper, its child; without a reply the wrapper must
    // delete itself. The deletion waits for the event loop, so a slot handling one of the reply's
    // signals may call this.
    if (m_pReply)
        m_pReply->deleteLater();
    else
        deleteLater();
}

} // namespace shared
