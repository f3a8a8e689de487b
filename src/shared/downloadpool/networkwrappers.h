// Thin wrappers that put the Qt network classes behind virtual operations,
// so the download pool can be driven by fakes as well as the real network.
#pragma once

#include "shared/webrequest/webreplyguard.h"

#include <QAuthenticator>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>

#include <memory>

class QAbstractNetworkCache;

class QNetworkAccessManager;

namespace shared {

class QNetworkReplyWrapper;

class QNetworkAccessManagerWrapper : public QObject
{
    Q_OBJECT

public:
    // Every download runs under the limits of the kind (webreplyguard.h).
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager,
                                          EWebRequestKind kind = EWebRequestKind::Download);
    ~QNetworkAccessManagerWrapper() override;

    // The wrapper is a child of the new reply and goes with it.
    virtual QNetworkReplyWrapper* get(const QNetworkRequest& request);
    virtual void setCache(QAbstractNetworkCache* cache);
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy policy);

signals:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    std::shared_ptr<QNetworkAccessManager> m_pManager;
    EWebRequestKind m_Kind;
};

class QNetworkReplyWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkReplyWrapper(QNetworkReply* reply);

    // A download ended by its limits reports their error (webreplyguard.h).
    [[nodiscard]] virtual QNetworkReply::NetworkError error() const;
    [[nodiscard]] virtual QString errorString() const;
    virtual QByteArray readAll();
    // The URL that was asked for, not where redirects led.
    [[nodiscard]] virtual QUrl url() const;

    // Stops the transfer; its end is then reported as usual.
    virtual void abort();
    // Releases the reply and with it this wrapper.
    virtual void release();

signals:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qlonglong BytesReceivedFromRequest);

protected:
    QNetworkReplyWrapper() = default;

private:
    QNetworkReply* m_pReply = nullptr;
};

} // namespace shared
