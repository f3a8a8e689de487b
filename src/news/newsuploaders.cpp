/*
 * Builds the JSON requests to the news service and turns its replies into news data for the signal
 * receivers. A query passes a per-query counter and is then answered from the cached document or
 * sent through the base class; both ways end in the same reply handler, which works out the read
 * flags from the shared storage, emits the entries and saves the storage. Reporting a viewed entry
 * is a separate upload whose result is not handled here.
 */
#include "news/newsuploaders.h"

#include "news/newslogging.h"
#include "news/newsstorage.h"
#include "news/webcachestamps.h"
#include "shared/clock/clockservice.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/logging/secretredaction.h"
#include "shared/logging/slotborder.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QJsonObject>

namespace orvan::news {

namespace {
constexpr unsigned maximumSendsPerQuery = 3;
}

TNewsRequestUploader::TNewsRequestUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender,
                                           QUrl serviceUrl, std::shared_ptr<TNewsStorage> pStorage,
                                           std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                           std::shared_ptr<::shared::IClockService> pClock)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_pFiles(std::move(pFiles))
    , m_pClock(std::move(pClock))
    , m_ServiceUrl(std::move(serviceUrl))
    , m_pStorage(std::move(pStorage))
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TNewsRequestUploader::onFinished);
}

TNewsRequestUploader::~TNewsRequestUploader() = default;

// Counters start at 0, so the first three calls pass with 0, 1 and 2, while a fourth finds 3 and
// is dropped with a warning and no failure signal. A query with zero offset and count and both
// flags off is exempt.
void TNewsRequestUploader::requestNews(const TNewsQueryParameters& query)
{
    unsigned& counter = m_RetryCounts[query];
    const bool allZero = query.offset == 0 && query.count == 0 && !query.isReturner && !query.showRewardNews;
    if (counter >= maximumSendsPerQuery && !allZero) {
        qCWarning(lcNewsWeb).nospace() << "Didn't send news query with params (" << query.offset << ", " << query.count
                                       << ") (URL:" << ::shared::addressForLog(m_ServiceUrl)
                                       << ") due to too many retries.";
        return;
    }
    ++counter;
    if (query.offset == 0 && query.count == 0 && m_pFiles && m_pClock) {
        const QJsonDocument cached = m_pFiles->readCompendium();
        if (!isLastUpdateOutdated(cached, m_pClock->getCurrentDateTime())) {
            // Calls the handler directly, so receivers with a direct connection run before
            // requestNews() returns.
            onFinished(true, cached);
            return;
        }
    }
    upload(m_ServiceUrl, newsQueryToJson(query));
}

void TNewsRequestUploader::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    ::shared::runLoggingExceptions(lcNewsWeb, "a news reply", [&] {
        if (!UploadSuccessful) {
            emit newsQueryFailed(getLastErrorText());
            return;
        }
        auto pData = readNewsData(ReplyFromServerJD);
        pData->lastUpdateTime = m_pClock ? m_pClock->getCurrentDateTime().toSecsSinceEpoch() : 0;
        if (m_pStorage) {
            const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
            const auto& known = m_pStorage->knownPublishDates();
            for (const auto& pEntry : pData->entries) {
                bool read = false;
                // An entry counts as read only if its id is not above the newest read id and its
                // publish date matches the known one. With newest read id 40, entry 41 is unread,
                // and entry 38 is unread again once its date differs. An id without a known date
                // is compared with the epoch.
                if (pEntry->id() <= m_pStorage->newestReadId()) {
                    const auto it = known.find(pEntry->id());
                    const QDateTime knownDate = it == known.end() ? epoch : it->second;
                    read = knownDate == pEntry->displayFrom();
                }
                if (pEntry->isRead() != read)
                    pEntry->setIsRead(read);
            }
            // A changed edit date gives all queries their three sends back. It is compared before
            // the signal goes out, since the news dialog connects that signal to the storage's
            // merge.
            if (m_pStorage->maxEditDate() != pData->maxEditDate)
                m_RetryCounts.clear();
        }
        emit receivedNewsEntries(pData);
        // Comes after the signal, so that whatever directly connected receivers merged is part of
        // the saved state.
        if (m_pStorage)
            m_pStorage->saveToDisk();
    });
}

TNewsViewsUploader::TNewsViewsUploader(std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_ServiceUrl(std::move(serviceUrl))
{
}

TNewsViewsUploader::~TNewsViewsUploader() = default;

void TNewsViewsUploader::sendNewsViewed(TNewsEntryID id)
{
    QJsonObject body;
    body.insert(QStringLiteral("type"), QStringLiteral("newsviewed"));
    // The cast selects one integer constructor of QJsonValue; an unsigned argument would match
    // several equally well.
    body.insert(QStringLiteral("viewedid"), static_cast<qint64>(id));
    upload(m_ServiceUrl, QJsonDocument(body));
}

std::shared_ptr<TNewsRequestUploader>
makeNewsRequestUploader(const QUrl& serviceUrl, std::shared_ptr<TNewsStorage> pStorage,
                        std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                        std::shared_ptr<::shared::IClockService> pClock)
{
    return std::make_shared<TNewsRequestUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(), serviceUrl,
                                                  std::move(pStorage), std::move(pFiles), std::move(pClock));
}

std::shared_ptr<TNewsViewsUploader> makeNewsViewsUploader(const QUrl& serviceUrl)
{
    return std::make_shared<TNewsViewsUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(), serviceUrl);
}

} // namespace orvan::news
