/*
 * Takes each store picture request through two stages, a download and a decode, and ends it with
 * one signal, either the picture or an error. A request waits in one pending map per stage: under
 * its address while the pool loads it, then under the address as text while the decoder works. The
 * handlers look their key up first and ignore results that are not pending here, so the pool and
 * the decoder can serve others too. A handler takes the entry out before it reports an outcome, so
 * a late or repeated signal for the same address finds nothing.
 */
#include "store/dynamicallyloadedimagemanager.h"

#include "shared/downloadpool/downloadpool.h"
#include "shared/logging/secretredaction.h"
#include "shared/logging/slotborder.h"
#include "shared/memoryblob/readonlymemoryblob.h"
#include "sprites/spritesheetdecompressor.h"

#include <QDir>
#include <QLoggingCategory>
#include <QNetworkDiskCache>

namespace orvan::store {

namespace {
Q_LOGGING_CATEGORY(lcStoreImages, "orvan.store.images")

bool isServedSize(int size)
{
    // The refusal text in requestImage names these sizes as well, so both change together.
    return size == 13 || size == 32 || size == 64;
}
} // namespace

// Both helpers may be null. The manager then still answers requests, but with an error: without a
// pool in requestImage, without a decoder once a download has arrived.
TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* pParent,
    std::shared_ptr<sprites::TSpritesheetDecompressor> pDecompressor)
    : IDynamicallyLoadedImageManager(pParent)
    , m_pDownloadPool(std::move(pDownloadPool))
    , m_pDecompressor(std::move(pDecompressor))
{
    // Registered under its full name so that queued connections can carry the request as a signal
    // argument.
    qRegisterMetaType<TImageRequest>("orvan::store::TImageRequest");
    if (m_pDownloadPool) {
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::success, this,
                &TDynamicallyLoadedImageManager::onDownloadSuccess);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::failed, this,
                &TDynamicallyLoadedImageManager::onDownloadError);
        connect(m_pDownloadPool.get(), &::shared::TDownloadPool::progress, this,
                &TDynamicallyLoadedImageManager::onDownloadProgress);
    }
    if (m_pDecompressor)
        connect(m_pDecompressor.get(), &sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
                &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

// Requests already running are not cancelled; a download stays pending under the address it was
// started with.
void TDynamicallyLoadedImageManager::setImageBaseUrl(const QUrl& baseUrl)
{
    m_ImageBaseUrl = baseUrl;
}

bool isUsableImageBase(const QUrl& base)
{
    const QString scheme = base.scheme().toLower();
    return base.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !base.host().isEmpty();
}

namespace {

// The base and the path segments below it, each percent-encoded, so that
// "/", "?", "#" and "%" stay inside their segment. Empty when the base is
// not usable or the last segment names no file.
QUrl addressBelow(const QUrl& base, const QStringList& segments)
{
    // The list must not be empty; both callers pass at least the identifier, and always as the
    // last segment.
    const QString& identifier = segments.last();
    // Percent-encoding leaves dots as they are, so "." and ".." would still act as path steps;
    // they are refused here instead.
    if (!isUsableImageBase(base) || identifier.isEmpty() || identifier == QLatin1String(".") ||
        identifier == QLatin1String(".."))
        return {};
    // With a base path of "/store", width 32 and the identifier "a/b.png", the path becomes
    // "/store/32/a%2Fb.png". A slash is added only where none ends the text, so "/store/" gives
    // the same result.
    QString text = base.toString();
    for (const QString& segment : segments) {
        if (!text.endsWith(QLatin1Char('/')))
            text += QLatin1Char('/');
        text += QString::fromLatin1(QUrl::toPercentEncoding(segment));
    }
    return QUrl(text, QUrl::TolerantMode);
}

} // namespace

// Puts the identifier directly below the base, without the size folder that imageUrl inserts.
QUrl featuredImageUrl(const QUrl& base, const QString& identifier)
{
    return addressBelow(base, {identifier});
}

bool TDynamicallyLoadedImageManager::baseIsUsable() const
{
    return isUsableImageBase(m_ImageBaseUrl);
}

// Only the width enters the address. Requests that differ in height alone would share one, which
// is why requestImage accepts squares only.
QUrl TDynamicallyLoadedImageManager::imageUrl(const TImageRequest& request) const
{
    return addressBelow(m_ImageBaseUrl, {QString::number(request.width), request.imageIdentifier});
}

// Callers take the request out of the pending maps before they call this. A directly connected
// receiver may ask again at once, and a leftover entry would swallow that new request.
void TDynamicallyLoadedImageManager::fail(const TImageRequest& request, const char* reason)
{
    qCWarning(lcStoreImages).noquote() << "Store image" << request.imageIdentifier << "at" << request.width << "x"
                                       << request.height << "failed:" << reason;
    emit imageDownloadOrDecodingError(request);
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest& request)
{
    // A default-constructed QUrl is not valid, so requests made before a base is set get the error
    // signal here, without a log entry.
    if (!m_ImageBaseUrl.isValid()) {
        emit imageDownloadOrDecodingError(request);
        return;
    }
    if (!baseIsUsable()) {
        // A page may ask for many pictures, so the warning is written again only when a different
        // base is refused.
        if (m_RefusedBaseUrl != m_ImageBaseUrl) {
            m_RefusedBaseUrl = m_ImageBaseUrl;
            qCWarning(lcStoreImages).noquote() << "Store image base" << ::shared::addressForLog(m_ImageBaseUrl)
                                               << "is no http or https address with a host; no image is fetched";
        }
        emit imageDownloadOrDecodingError(request);
        return;
    }
    if (!isServedSize(request.width) || request.height != request.width) {
        fail(request, "only squares of 13, 32 and 64 pixels are served");
        return;
    }
    const QUrl url = imageUrl(request);
    if (url.isEmpty() || !url.isValid()) {
        fail(request, "the identifier gives no address");
        return;
    }
    // The same address is already being loaded or decoded. No second signal follows for this call;
    // the running request's outcome answers both.
    if (m_PendingDownloads.count(url) != 0 || m_PendingDecodes.count(url.toString()) != 0)
        return;
    if (!m_pDownloadPool) {
        fail(request, "no download pool");
        return;
    }
    // Entered before the pool is asked, so that an answer given during the call already finds its
    // request.
    m_PendingDownloads[url] = request;
    m_pDownloadPool->request(url);
}

void TDynamicallyLoadedImageManager::enableDiskCache(const QDir& folder)
{
    if (!m_pDownloadPool)
        return;
    auto* pCache = new QNetworkDiskCache();
    pCache->setCacheDirectory(folder.absolutePath());
    pCache->setMaximumCacheSize(diskCacheBytes);
    m_pDownloadPool->setCache(pCache);
}

void TDynamicallyLoadedImageManager::onDownloadSuccess(QUrl Url, QByteArray ImageData)
{
    ::shared::runLoggingExceptions(lcStoreImages, "a downloaded store image", [&] {
        // Addresses that others asked the pool for, and downloads given up in onDownloadProgress,
        // are not in the map.
        const auto it = m_PendingDownloads.find(Url);
        if (it == m_PendingDownloads.end())
            return;
        // Copied, because erasing the entry destroys the original.
        const TImageRequest request = it->second;
        m_PendingDownloads.erase(it);
        if (ImageData.isEmpty()) {
            fail(request, "the download is empty");
            return;
        }
        // Exactly 1048576 bytes still pass. The check is needed beside the one in
        // onDownloadProgress, as a reply may arrive whole without a progress signal above the
        // limit.
        if (ImageData.size() > maximumImageBytes) {
            fail(request, "the download is above 1 MiB");
            return;
        }
        if (!m_pDecompressor) {
            fail(request, "no decoder");
            return;
        }
        const QString key = imageUrl(request).toString();
        // Pending before the decoder starts, for the same reason as in requestImage: the result
        // may come during the call.
        m_PendingDecodes[key] = request;
        try {
            m_pDecompressor->decompressSpritesheet(key, std::make_shared<::shared::TReadOnlyMemoryBlob>(ImageData));
        } catch (const std::exception&) {
            // If the finished signal was already handled before the exception, the entry is gone
            // and the request has had its answer; a second error is not sent.
            if (m_PendingDecodes.erase(key) != 0)
                fail(request, "the bytes could not be read");
        }
    });
}

void TDynamicallyLoadedImageManager::onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode,
                                                     QString ErrorString)
{
    ::shared::runLoggingExceptions(lcStoreImages, "a failed store image download", [&] {
        const auto it = m_PendingDownloads.find(Url);
        if (it == m_PendingDownloads.end())
            return;
        const TImageRequest request = it->second;
        m_PendingDownloads.erase(it);
        // Logged here and not through fail, to include the network error and the address as
        // prepared for the log.
        qCWarning(lcStoreImages).noquote()
            << "Store image" << ::shared::addressForLog(Url) << "failed to download:" << ErrorCode << ErrorString;
        emit imageDownloadOrDecodingError(request);
    });
}

void TDynamicallyLoadedImageManager::onDownloadProgress(QUrl Url, qlonglong BytesReceived)
{
    ::shared::runLoggingExceptions(lcStoreImages, "a store image download's progress", [&] {
        // The size is compared first, so ordinary progress signals cost no map lookup.
        if (BytesReceived <= maximumImageBytes || m_PendingDownloads.count(Url) == 0)
            return;
        const TImageRequest request = m_PendingDownloads[Url];
        m_PendingDownloads.erase(Url);
        // The pool's failure for the aborted download finds nothing pending.
        m_pDownloadPool->abort(Url);
        fail(request, "the download grew above 1 MiB and was aborted");
    });
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(QString FullImageUrl,
                                                                  std::shared_ptr<QImage> pImagePointer)
{
    ::shared::runLoggingExceptions(lcStoreImages, "a decoded store image", [&] {
        const auto it = m_PendingDecodes.find(FullImageUrl);
        if (it == m_PendingDecodes.end())
            return;
        const TImageRequest request = it->second;
        m_PendingDecodes.erase(it);
        if (!pImagePointer || pImagePointer->isNull()) {
            fail(request, "the bytes are no image");
            return;
        }
        // The request is known to be square, so this refuses wrong sizes and other shapes alike:
        // for 64, a picture of 64 x 32 fails.
        if (pImagePointer->width() != request.width || pImagePointer->height() != request.height) {
            fail(request, "the image is not a square of the requested size");
            return;
        }
        emit imageReady(request, *pImagePointer);
    });
}

} // namespace orvan::store
