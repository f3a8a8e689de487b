// The one queue of plain HTTP GET downloads: at most a configured number run
// at once, the same URL is never fetched twice at the same time, and every
// started download ends in exactly one `success` or `failed`.
#pragma once

#include <QAuthenticator>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <deque>
#include <map>
#include <memory>

class QAbstractNetworkCache;

namespace shared {

class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;

// Answers authentication requests with nothing: supplying credentials is not
// part of this client.
class TNetworkAccessManagerAuthenticationHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    void onAuthenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    QMap<QString, QString> m_Credentials;
};

class TDownloadPool : public QObject
{
    Q_OBJECT

public:
    TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> manager,
                  QObject* parent = nullptr);
    ~TDownloadPool() override;

    // Queues at the back; a queued URL moves to the back, a running one is
    // left alone. An invalid or relative URL fails at once.
    virtual void request(const QUrl& url);
    // Queues at the front.
    virtual void requestFirst(const QUrl& url);
    virtual void setMaxConcurrentDownloads(int maxConcurrentDownloads);
    [[nodiscard]] virtual int getMaxConcurrentDownloads() const;
    [[nodiscard]] virtual int getRunningDownloadCount() const;
    [[nodiscard]] virtual int getUnfinishedDownloadCount() const;
    virtual void setCache(QAbstractNetworkCache* cache);
    // Stops a running or queued download of the URL and reports it as
    // failed (operation cancelled); an unknown URL does nothing.
    virtual void abort(const QUrl& url);

signals:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qlonglong BytesReceivedFromRequest);

private:
    bool dequeue(const QUrl& url);
    bool isPendingOrRunning(const QUrl& url) const;
    void startPendingDownloads();
    void startDownload(const QUrl& url);
    // Takes the download out of the running map only when it is this very
    // reply: after an early error the same URL may be running again.
    bool takeRunning(const QUrl& url, const QNetworkReplyWrapper* reply);
    void onReplyError(QNetworkReplyWrapper* reply);
    void onReplyFinished(QNetworkReplyWrapper* reply);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pManager;
    std::map<QUrl, QPointer<QNetworkReplyWrapper>> m_RunningDownloads;
    int m_MaxConcurrentDownloads;
    std::deque<QUrl> m_PendingDownloads;
    TNetworkAccessManagerAuthenticationHandler m_AuthenticationHandler;
};

} // namespace shared
