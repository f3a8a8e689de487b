// The HTTP side of every JSON web request: POSTs a document as compact JSON
// and hands back the transport outcome and the raw reply body.
#pragma once

#include <QAuthenticator>
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class QJsonDocument;
class QNetworkAccessManager;
class QUrl;

namespace shared {

class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT

public:
    explicit TJsonDocumentHttpPostSender(QObject* parent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    virtual void post(const QUrl& url, const QJsonDocument& document);
    // Aborts every request still running; none of them reports `finished`.
    virtual void abortPending();

signals:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer,
                  int HttpStatus = 0);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public slots:
    void onFinished(QNetworkReply* pReply);

private:
    // Each sender has its own manager; destroying the sender aborts and
    // releases whatever it still has in flight.
    std::shared_ptr<QNetworkAccessManager> m_pNetworkAccessManager;
    // The replies not finished yet; a reply that is no longer listed was
    // abandoned and its end is not reported.
    std::vector<QNetworkReply*> m_PendingReplies;
};

} // namespace shared
