/*
 * Fetches small sets of numbers from the web service and keeps them in a stamped cache file. A
 * request first reads the cache: fresh numbers are taken from it and announced at once, otherwise
 * the request type is uploaded and the reply handler updates the numbers, rewrites the cache and
 * announces them. The base class runs this sequence, while its two subclasses supply the keys, the
 * file access, the freshness test and the signal. Key order matters, because the accessors read
 * the values by position.
 */
#include "news/startscreenuploaders.h"

#include "news/newslogging.h"
#include "news/webcachestamps.h"
#include "shared/clock/clockservice.h"
#include "shared/json/jsonvalidator.h"
#include "shared/jsonwebrequest/jsondocumenthttppostsender.h"
#include "shared/logging/slotborder.h"
#include "shared/orvanfilesystemhelper/orvanfilesystemhelper.h"

#include <QJsonObject>

#include <limits>
#include <stdexcept>

namespace orvan::game {

// Stores the key pointers, not copies of the text, so the strings must outlive the uploader, as
// literals do. The clock and the file helper are used without a null test and must be set.
// m_Values takes its size from m_Keys, which works because m_Keys is declared first.
TCachedWebNumbersUploaderBase::TCachedWebNumbersUploaderBase(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles, std::shared_ptr<::shared::IClockService> pClock,
    QString requestType, std::vector<const char*> keys)
    : TJsonDocumentUploaderBase(nullptr, std::move(pSender))
    , m_pFiles(std::move(pFiles))
    , m_pClock(std::move(pClock))
    , m_ServiceUrl(std::move(serviceUrl))
    , m_RequestType(std::move(requestType))
    , m_Keys(std::move(keys))
    , m_Values(m_Keys.size(), 0)
{
    connect(this, &TJsonDocumentUploaderBase::finished, this, &TCachedWebNumbersUploaderBase::onFinished);
}

TCachedWebNumbersUploaderBase::~TCachedWebNumbersUploaderBase() = default;

// A missing, non-numeric or fractional member leaves the earlier value in place; a negative one
// becomes 0. A reply with 250 for the first key and -5 for the second stores 250 and 0.
void TCachedWebNumbersUploaderBase::readValues(const QJsonDocument& document)
{
    const QJsonObject object = document.object();
    for (std::size_t i = 0; i < m_Keys.size(); ++i) {
        ::shared::TJsonValueValidator member(object.value(QLatin1String(m_Keys[i])), true);
        if (!member.isType(QJsonValue::Double).isInt().isValid())
            continue;
        m_Values[i] = std::max(0, member.value().toInt());
    }
}

void TCachedWebNumbersUploaderBase::requestUpdate()
{
    ::shared::runLoggingExceptions(lcNewsWeb, m_RequestType, [&] {
        const QJsonDocument cached = readCache();
        if (isCacheOutdated(cached)) {
            QJsonObject body;
            body.insert(QStringLiteral("type"), m_RequestType);
            upload(m_ServiceUrl, QJsonDocument(body));
            return;
        }
        readValues(cached);
        emitValuesReceived();
    });
}

void TCachedWebNumbersUploaderBase::onFinished(bool UploadSuccessful, QJsonDocument ReplyFromServerJD)
{
    ::shared::runLoggingExceptions(lcNewsWeb, m_RequestType, [&] {
        if (UploadSuccessful) {
            readValues(ReplyFromServerJD);
            QJsonObject object;
            // Written from m_Values, not from the reply, so a key that the reply lacked is cached
            // with its earlier value.
            for (std::size_t i = 0; i < m_Keys.size(); ++i)
                object.insert(QLatin1String(m_Keys[i]), m_Values[i]);
            QJsonDocument document(object);
            // A cache without a stamp counts as outdated, so without this step each request would
            // go to the server.
            orvan::news::stampLastUpdate(document, m_pClock->getCurrentDateTime());
            // A failed write must not keep the new numbers from being announced below.
            try {
                writeCache(document);
            } catch (const std::runtime_error& error) {
                qCInfo(lcNewsWeb) << "Could not cache" << m_RequestType << "-" << error.what();
            }
        }
        // Reached after a failed upload as well: receivers then find the last known numbers, zeros
        // at first.
        emitValuesReceived();
    });
}

TBoostedCreatureRequestUploader::TBoostedCreatureRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles, std::shared_ptr<::shared::IClockService> pClock)
    : TCachedWebNumbersUploaderBase(std::move(pSender), std::move(serviceUrl), std::move(pFiles), std::move(pClock),
                                    QStringLiteral("boostedcreature"), {"creatureraceid", "bossraceid"})
{
}

QJsonDocument TBoostedCreatureRequestUploader::readCache()
{
    return m_pFiles->readBoostedCreature();
}

void TBoostedCreatureRequestUploader::writeCache(const QJsonDocument& document)
{
    m_pFiles->writeBoostedCreature(document);
}

bool TBoostedCreatureRequestUploader::isCacheOutdated(const QJsonDocument& document) const
{
    return orvan::news::isLastUpdateOutdated(document, m_pClock->getCurrentDateTime());
}

// The five keys stand in the order that the accessors expect for value(0) to value(4); a key
// inserted between them would shift the accessors behind it.
TLiveInformationRequestUploader::TLiveInformationRequestUploader(
    std::shared_ptr<::shared::TJsonDocumentHttpPostSender> pSender, QUrl serviceUrl,
    std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles, std::shared_ptr<::shared::IClockService> pClock)
    : TCachedWebNumbersUploaderBase(
          std::move(pSender), std::move(serviceUrl), std::move(pFiles), std::move(pClock), QStringLiteral("cacheinfo"),
          {"playersonline", "twitchstreams", "twitchviewer", "gamingyoutubestreams", "gamingyoutubeviewer"})
{
    // Only connects the timer; no interval is set and nothing is started here. timer() gives
    // access to it.
    connect(&m_Timer, &QTimer::timeout, this, &TLiveInformationRequestUploader::requestUpdate);
}

QJsonDocument TLiveInformationRequestUploader::readCache()
{
    return m_pFiles->readOnlineNumbers();
}

void TLiveInformationRequestUploader::writeCache(const QJsonDocument& document)
{
    m_pFiles->writeOnlineNumbers(document);
}

// The comparison is strict: with the clock at 10000 and a limit of 600, a stamp of 9400 is still
// fresh and 9399 is outdated.
bool TLiveInformationRequestUploader::isCacheOutdated(const QJsonDocument& document) const
{
    qint64 stamp = 0;
    if (!orvan::news::readLastUpdateStamp(document, stamp))
        return true;
    return stamp < m_pClock->getCurrentDateTime().toSecsSinceEpoch() - freshSeconds;
}

std::shared_ptr<TBoostedCreatureRequestUploader>
makeBoostedCreatureRequestUploader(const QUrl& serviceUrl,
                                   std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                   std::shared_ptr<::shared::IClockService> pClock)
{
    return std::make_shared<TBoostedCreatureRequestUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
                                                             serviceUrl, std::move(pFiles), std::move(pClock));
}

std::shared_ptr<TLiveInformationRequestUploader>
makeLiveInformationRequestUploader(const QUrl& serviceUrl,
                                   std::shared_ptr<orvan::shared::TOrvanFileSystemHelper> pFiles,
                                   std::shared_ptr<::shared::IClockService> pClock)
{
    return std::make_shared<TLiveInformationRequestUploader>(std::make_shared<::shared::TJsonDocumentHttpPostSender>(),
                                                             serviceUrl, std::move(pFiles), std::move(pClock));
}

} // namespace orvan::game
