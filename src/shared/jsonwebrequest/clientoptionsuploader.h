// One-shot report of the client's options to the operator: sent at most once
// per run, whatever the outcome; the reply is not examined.
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace shared {
class TJsonDocumentHttpPostSender;
class TJsonDocumentUploaderBase;
} // namespace shared

namespace orvan::config {

class TClientOptionsUploader
{
public:
    explicit TClientOptionsUploader(const QUrl& recipientUrl);
    // Sends through the given sender instead of one of its own.
    TClientOptionsUploader(const QUrl& recipientUrl, std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender);
    virtual ~TClientOptionsUploader();

    // Options are UTF-8 text (the serialized client options).
    void upload(const QString& account, const QByteArray& options);
    [[nodiscard]] bool wasSent() const { return m_Sent; }

private:
    QUrl m_RecipientUrl;
    std::shared_ptr<::shared::TJsonDocumentUploaderBase> m_pUploader;
    bool m_Sent = false;
};

} // namespace orvan::config
