#include "shared/jsonwebrequest/clientoptionsuploader.h"

#include "shared/jsonwebrequest/anonymousclientidprovider.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace orvan::config {

namespace {
constexpr int kClientOptionsDataType = 4;
}

TClientOptionsUploader::TClientOptionsUploader(const QUrl& recipientUrl)
    : TClientOptionsUploader(recipientUrl, std::make_shared<::shared::TJsonDocumentHttpPostSender>())
{
}

TClientOptionsUploader::TClientOptionsUploader(const QUrl& recipientUrl,
                                               std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender)
    : m_RecipientUrl(recipientUrl)
    , m_pUploader(std::make_shared<::shared::TJsonDocumentUploaderBase>(nullptr, std::move(pSender)))
{
}

TClientOptionsUploader::~TClientOptionsUploader() = default;

void TClientOptionsUploader::upload(const QString& account, const QByteArray& options)
{
    if (m_Sent)
        return;
    QJsonObject document;
    document.insert(QStringLiteral("dataType"), kClientOptionsDataType);
    document.insert(QStringLiteral("clientID"), ::shared::anonymousClientIdForRequests());
    document.insert(QStringLiteral("account"), account);
    document.insert(QStringLiteral("config"), QString::fromUtf8(options));
    m_pUploader->upload(m_RecipientUrl, QJsonDocument(document));
    m_Sent = true;
}

} // namespace orvan::config
