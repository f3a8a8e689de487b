/*
 * Feeds GET downloads from a pending queue into a map of running replies, keyed by URL, and
 * refills free slots after a download ends. A request leaves any old queue position, is queued
 * unless it is already running, and reaches startDownload, which connects the reply's signals to
 * the pool. Finish, error and abort take the entry out before they emit, so a directly connected
 * listener may ask for the same URL again. The manager is shared, while replies are released here.
 */
#include "shared/downloadpool/downloadpool.h"

#include "shared/downloadpool/networkwrappers.h"
#include "shared/logging/secretredaction.h"
#include "shared/sharedlogging.h"

#include <QNetworkRequest>

#include <algorithm>

namespace shared {

void TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired(QNetworkReply*, QAuthenticator*)
{
}

TDownloadPool::TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> manager,
                             QObject* parent)
    : QObject(parent)
    , m_pManager(std::move(manager))
    , m_MaxConcurrentDownloads(maxConcurrentDownloads)
{
    if (m_pManager)
        m_pManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

TDownloadPool::~TDownloadPool()
{
    // The manager outlives the pool: stop what is still running so that no
    // late reply reports into a destroyed pool and nothing piles up.
    auto running = std::move(m_RunningDownloads);
    // A moved-from map has no guaranteed content, so it is emptied explicitly.
    m_RunningDownloads.clear();
    for (auto& [url, reply] : running) {
        if (reply.isNull())
            continue;
        // Disconnecting comes first so that nothing abort emits reaches the lambdas made in
        // startDownload.
        reply->disconnect(this);
        reply->abort();
        reply->release();
    }
}

void TDownloadPool::request(const QUrl& url)
{
    // Checked in its encoded form: a decoded "%20" is a space, which the
    // strict parser refuses.
    const QUrl strict(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
    if (!strict.isValid() || strict.isRelative()) {
        // Stop here: handing it on would only add a second failure.
        qCWarning(lcDownloadPool).noquote() << "Invalid URL requested:" << ::shared::addressForLog(url);
        emit failed(url, QNetworkReply::ProtocolInvalidOperationError, QStringLiteral("Invalid URL"));
        return;
    }
    // Removing the URL first is what moves it: with A, B, C queued, requesting A leaves B, C, A.
    // The check below then stops only a URL that is running.
    dequeue(url);
    if (isPendingOrRunning(url))
        return;
    m_PendingDownloads.push_back(url);
    startPendingDownloads();
}

void TDownloadPool::requestFirst(const QUrl& url)
{
    dequeue(url);
    if (isPendingOrRunning(url))
        return;
    m_PendingDownloads.push_front(url);
    startPendingDownloads();
}

void TDownloadPool::setMaxConcurrentDownloads(int maxConcurrentDownloads)
{
    // Lowering the limit stops no running download; new ones wait until the count falls below it.
    // Zero or less holds the queue.
    m_MaxConcurrentDownloads = maxConcurrentDownloads;
    if (maxConcurrentDownloads > 0)
        startPendingDownloads();
}

int TDownloadPool::getMaxConcurrentDownloads() const
{
    return m_MaxConcurrentDownloads;
}

int TDownloadPool::getRunningDownloadCount() const
{
    return static_cast<int>(m_RunningDownloads.size());
}

int TDownloadPool::getUnfinishedDownloadCount() const
{
    return static_cast<int>(m_RunningDownloads.size() + m_PendingDownloads.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache* cache)
{
    if (m_pManager)
        m_pManager->setCache(cache);
}

bool TDownloadPool::dequeue(const QUrl& url)
{
    const auto it = std::find(m_PendingDownloads.begin(), m_PendingDownloads.end(), url);
    if (it == m_PendingDownloads.end())
        return false;
    m_PendingDownloads.erase(it);
    return true;
}

bool TDownloadPool::isPendingOrRunning(const QUrl& url) const
{
    return m_RunningDownloads.count(url) != 0 ||
           std::find(m_PendingDownloads.begin(), m_PendingDownloads.end(), url) != m_PendingDownloads.end();
}

void TDownloadPool::startPendingDownloads()
{
    // Both counts are read again on each pass because startDownload can emit failed, and a
    // listener may change the queue. With a limit of 3, two running and four pending, one starts
    // and three stay queued.
    while (!m_PendingDownloads.empty() && getRunningDownloadCount() < getMaxConcurrentDownloads()) {
        const QUrl url = m_PendingDownloads.front();
        m_PendingDownloads.pop_front();
        startDownload(url);
    }
}

void TDownloadPool::startDownload(const QUrl& url)
{
    QNetworkReplyWrapper* reply = m_pManager ? m_pManager->get(QNetworkRequest(url)) : nullptr;
    if (reply == nullptr) {
        // The URL never entered the running map, so it takes no slot and the caller's loop goes on
        // to the next one.
        emit failed(url, QNetworkReply::UnknownNetworkError, QStringLiteral("Could not start the download"));
        return;
    }
    connect(reply, &QNetworkReplyWrapper::finished, this, [this, reply] { onReplyFinished(reply); });
    connect(reply, qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error), this,
            [this, reply](QNetworkReply::NetworkError) { onReplyError(reply); });
    connect(reply, &QNetworkReplyWrapper::progress, this,
            [this, reply](qlonglong bytesReceived) { emit progress(reply->url(), bytesReceived); });
    m_RunningDownloads[url] = reply;
}

void TDownloadPool::abort(const QUrl& url)
{
    const auto it = m_RunningDownloads.find(url);
    if (it != m_RunningDownloads.end()) {
        // Copied out because erasing the entry destroys the map's own pointer.
        const QPointer<QNetworkReplyWrapper> reply = it->second;
        m_RunningDownloads.erase(it);
        if (!reply.isNull()) {
            reply->disconnect(this);
            reply->abort();
            reply->release();
        }
    } else if (!dequeue(url)) {
        return;
    }
    emit failed(url, QNetworkReply::OperationCanceledError, QStringLiteral("Download aborted"));
    startPendingDownloads();
}

bool TDownloadPool::takeRunning(const QUrl& url, const QNetworkReplyWrapper* reply)
{
    const auto it = m_RunningDownloads.find(url);
    if (it == m_RunningDownloads.end() || it->second.data() != reply)
        return false;
    m_RunningDownloads.erase(it);
    return true;
}

// Reports the failure and frees the slot but leaves the reply alive; onReplyFinished releases it.
void TDownloadPool::onReplyError(QNetworkReplyWrapper* reply)
{
    const QUrl url = reply->url();
    if (!takeRunning(url, reply))
        return;
    emit failed(url, reply->error(), reply->errorString());
    startPendingDownloads();
}

void TDownloadPool::onReplyFinished(QNetworkReplyWrapper* reply)
{
    const QUrl url = reply->url();
    // False when onReplyError or abort already took the entry. If a listener restarted the URL
    // after an error, the map holds the new reply, so the old one's finish reports nothing and
    // leaves the new download alone.
    const bool wasRunning = takeRunning(url, reply);
    // The reply is done either way; releasing it now keeps finished and
    // failed replies from piling up in the long-lived manager.
    if (wasRunning) {
        if (reply->error() != QNetworkReply::NoError)
            emit failed(url, reply->error(), reply->errorString());
        else
            emit success(url, reply->readAll());
    }
    reply->disconnect(this);
    reply->release();
    // A reply that had already lost its entry frees no slot here; the refill was done when the
    // entry was taken.
    if (wasRunning)
        startPendingDownloads();
}

} // namespace shared
