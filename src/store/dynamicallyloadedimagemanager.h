// Downloads the store's pictures (category icons, offer pictures, featured
// banners) from the image server whose base address the game server sends,
// has them decoded and hands them to the items that asked. Requests for a
// picture already on its way are folded into the running one; repeated
// downloads come from the network disk cache.
//
// Only an http or https base with a host is used, the identifier is one
// percent-encoded path segment under the size folder, a reply above 1 MiB is
// aborted, and a picture that is not a square of the requested size counts
// as an error. Every failure is logged.
#pragma once

#include "qmlcomponents/dynamicallyloadedimagesource.h"

#include <QNetworkReply>
#include <QUrl>

#include <map>
#include <memory>

class QDir;

namespace shared {
class TDownloadPool;
}

namespace orvan::sprites {
class TSpritesheetDecompressor;
}

namespace orvan::store {

// Whether pictures may be fetched from the base address: http or https with
// a host; no local file, resource or other scheme.
bool isUsableImageBase(const QUrl& base);
// A featured banner's address: the base and the identifier as one
// percent-encoded path segment. Empty when the base is not usable or the
// identifier names no file ("", "." or "..").
QUrl featuredImageUrl(const QUrl& base, const QString& identifier);

class TDynamicallyLoadedImageManager : public IDynamicallyLoadedImageManager
{
    Q_OBJECT

public:
    static constexpr qint64 maximumImageBytes = 1024 * 1024;
    static constexpr qint64 diskCacheBytes = 10 * 1024 * 1024;

    TDynamicallyLoadedImageManager(std::shared_ptr<::shared::TDownloadPool> pDownloadPool, QObject* pParent,
                                   std::shared_ptr<sprites::TSpritesheetDecompressor> pDecompressor);
    ~TDynamicallyLoadedImageManager() override;

    virtual void setImageBaseUrl(const QUrl& baseUrl);
    [[nodiscard]] QUrl imageBaseUrl() const { return m_ImageBaseUrl; }
    void requestImage(const TImageRequest& request) override;
    // A 10 MiB network disk cache in the folder, given to the pool.
    virtual void enableDiskCache(const QDir& folder);

    // The picture's address under the base; an empty URL when the base or
    // the identifier cannot give one.
    [[nodiscard]] QUrl imageUrl(const TImageRequest& request) const;

private slots:
    void onDownloadSuccess(QUrl Url, QByteArray ImageData);
    void onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode, QString ErrorString);
    void onDownloadProgress(QUrl Url, qlonglong BytesReceived);
    void onImageDecompressionFinished(QString FullImageUrl, std::shared_ptr<QImage> pImagePointer);

private:
    void fail(const TImageRequest& request, const char* reason);
    [[nodiscard]] bool baseIsUsable() const;

    std::shared_ptr<::shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<sprites::TSpritesheetDecompressor> m_pDecompressor;
    QUrl m_ImageBaseUrl;
    std::map<QUrl, TImageRequest> m_PendingDownloads;
    std::map<QString, TImageRequest> m_PendingDecodes;
    // The base refused last, so that its refusal is logged once.
    QUrl m_RefusedBaseUrl;
};

} // namespace orvan::store
