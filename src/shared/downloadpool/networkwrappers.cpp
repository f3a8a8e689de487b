#include "shared/downloadpool/networkwrappers.h"

#include <QNetworkAccessManager>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager)
    : m_pManager(std::move(manager))
{
    if (m_pManager)
        connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
                &QNetworkAccessManagerWrapper::authenticationRequired);
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& request)
{
    return new QNetworkReplyWrapper(m_pManager->get(request));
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
    connect(reply, &QNetworkReply::errorOccurred, this,
            qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error));
    connect(reply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 bytesReceived, qint64) { emit progress(bytesReceived); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return m_pReply ? m_pReply->error() : QNetworkReply::UnknownNetworkError;
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_pReply ? m_pReply->errorString() : QString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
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
    if (m_pReply)
        m_pReply->deleteLater();
    else
        deleteLater();
}

} // namespace shared
