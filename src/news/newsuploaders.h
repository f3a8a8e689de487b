// The news dialog's two requests to the client web service: news pages (the
// first-page refresh answered from "compendium.json" while it belongs to the
// current game day; each other query sent at most three times between two
// edits of the server's news) and the report that an entry was viewed.
#pragma once

#include "news/newsdata.h"
#include "shared/jsonwebrequest/jsondocumentuploaderbase.h"

#include <QUrl>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace orvan::shared {
class TOrvanFileSystemHelper;
}

namespace orvan::news {

class TNewsStorage;

class TNewsRequestUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TNewsRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
                         std::shared_ptr<TNewsStorage> pStorage,
                         std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                         std::shared_ptr<::shared::IClockService> pClock);
    ~TNewsRequestUploader() override;

    virtual void requestNews(const TNewsQueryParameters& query);

signals:
    void receivedNewsEntries(std::shared_ptr<orvan::news::TNewsData> pNewsData);
    void newsQueryFailed(QString ErrorMessage);

public slots:
    void onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD);

private:
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> m_pFiles;
    std::shared_ptr<::shared::IClockService> m_pClock;
    QUrl m_ServiceUrl;
    std::shared_ptr<TNewsStorage> m_pStorage;
    std::map<TNewsQueryParameters, unsigned> m_RetryCounts;
};

class TNewsViewsUploader : public ::shared::TJsonDocumentUploaderBase
{
    Q_OBJECT

public:
    TNewsViewsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl);
    ~TNewsViewsUploader() override;

    virtual void sendNewsViewed(TNewsEntryID id);

private:
    QUrl m_ServiceUrl;
};

std::shared_ptr<TNewsRequestUploader>
makeNewsRequestUploader(const QUrl& serviceUrl, std::shared_ptr<TNewsStorage> pStorage,
                        std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                        std::shared_ptr<::shared::IClockService> pClock);
std::shared_ptr<TNewsViewsUploader> makeNewsViewsUploader(const QUrl& serviceUrl);

} // namespace orvan::news
