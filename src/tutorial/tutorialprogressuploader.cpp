/*
 * Sends each milestone as a small JSON object to the service URL given at construction.
 * sendTutorialProgress builds the body and passes it to the upload of the base class, whose
 * finished signal leads back to onFinished. Success is silent, while a failure is logged and
 * signalled.
 */
#include "tutorial/tutorialprogressuploader.h"

#include <QJsonObject>
#include <QLoggingCategory>

namespace orvan::tutorial {

namespace {

Q_LOGGING_CATEGORY(lcTutorialProgress, "orvan.tutorial.progress")

const QString clientSessionIdKey = QStringLiteral("clientsessionid");
const QString characterNameKey = QStringLiteral("charactername");
const QString progressKey = QStringLiteral("progress");

} // namespace

TTutorialProgressUploader::TTutorialProgressUploader(const QUrl& serviceUrl, const QString& clientSessionId,
                                                     const QString& characterName, QObject* parent,
                                                     std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : TJsonDocumentUploaderBase(parent, std::move(pSender))
    , m_ServiceUrl(serviceUrl)
    , m_ClientSessionId(clientSessionId)
    , m_CharacterName(characterName)
{
    // The base class has an onFinished too, brought in by a using declaration, so the overload
    // must be named explicitly for connect to resolve it.
    connect(this, &TJsonDocumentUploaderBase::finished, this,
            qOverload<bool, QJsonDocument>(&TTutorialProgressUploader::onFinished));
}

TTutorialProgressUploader::~TTutorialProgressUploader() = default;

QJsonDocument TTutorialProgressUploader::progressDocument(const QString& milestone) const
{
    QJsonObject body;
    body.insert(clientSessionIdKey, m_ClientSessionId);
    body.insert(characterNameKey, m_CharacterName);
    body.insert(progressKey, milestone);
    return QJsonDocument(body);
}

void TTutorialProgressUploader::sendTutorialProgress(const QString& milestone)
{
    upload(m_ServiceUrl, progressDocument(milestone));
}

// The error signal carries no milestone, so a listener learns that a report failed but not which
// one. The log gets only the error description, not the request body.
void TTutorialProgressUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    Q_UNUSED(ReplyFromServerJD)
    if (UploadSuccessful)
        return;
    // The milestone is not repeated and the tutorial goes on.
    qCWarning(lcTutorialProgress).noquote() << "A tutorial progress report failed:" << describeLastError();
    emit onTutorialProgressError();
}

} // namespace orvan::tutorial
