// Base of every JSON web request: sends a document through a sender and
// interprets the reply. A reply counts as failed when the transport failed,
// when it is no JSON object or its "errorCode" or "errorMessage" does not fit
// (see servicereplystatus.h), or when it carries a non-zero "errorCode".
#pragma once

#include <QAuthenticator>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>

#include <memory>

class QUrl;

namespace shared {

class TJsonDocumentHttpPostSender;

class TJsonDocumentUploaderBase : public QObject
{
    Q_OBJECT

public:
    // Error code of a reply that is no JSON object or does not fit.
    static constexpr int kInvalidJsonErrorCode = -100;

    TJsonDocumentUploaderBase(QObject* parent, std::shared_ptr<TJsonDocumentHttpPostSender> sender);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl& url, const QJsonDocument& document);
    // Drops every request still running (of this uploader's sender): no late
    // reply can then be taken for the answer to a later request.
    virtual void abandonRequests();

    // Readable after a failed `finished`: 0 for a transport failure, -100 for
    // a reply that is no JSON object or does not fit, the reply's "errorCode"
    // for a refusal.
    [[nodiscard]] int getLastErrorCode() const { return m_LastErrorCode; }
    [[nodiscard]] QString getLastErrorText() const { return m_LastErrorText; }
    // The last failure for a log line: the transport's error by name and
    // number ("transport error TimeoutError (4): ..."), or the reply's code
    // ("-100: ...").
    [[nodiscard]] QString describeLastError() const;

signals:
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);
    void authenticationRequired(QNetworkReply* reply, QAuthenticator* authenticator);

public slots:
    void onFinished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString,
                    QByteArray ReplyFromServer, int HttpStatus = 0);

protected:
    // For a request type that finds a reply of its own kind wanting: the
    // reply then reads as one that did not fit (code -100, the text).
    void refuseReply(const QString& problem);

private:
    std::shared_ptr<TJsonDocumentHttpPostSender> m_pSender;
    QString m_LastErrorText;
    int m_LastErrorCode = 0;
    QNetworkReply::NetworkError m_LastNetworkError = QNetworkReply::NoError;
    int m_LastHttpStatus = 0;
};

} // namespace shared
