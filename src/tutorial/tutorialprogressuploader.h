// Reports the milestones a player reaches in the tutorial to the operator's
// tutorial-progress service, one JSON request per milestone.
#pragma once

#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QString>
#include <QUrl>

#include <memory>

namespace orvan::tutorial {

class TTutorialProgressUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TTutorialProgressUploader(const QUrl& serviceUrl, const QString& clientSessionId, const QString& characterName,
                              QObject* parent, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    ~TTutorialProgressUploader() override;

    virtual void sendTutorialProgress(const QString& milestone);
    // The request body of a milestone; it carries the session key, so it is
    // never logged.
    QJsonDocument progressDocument(const QString& milestone) const;

signals:
    void onTutorialProgressError();

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    using ::shared::TJsonDocumentUploaderBase::onFinished;

    QUrl m_ServiceUrl;
    QString m_ClientSessionId;
    QString m_CharacterName;
};

} // namespace orvan::tutorial
