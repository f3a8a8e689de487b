/*
 * Requests a picture from the image manager, waits for its answer and paints it, with an icon
 * standing in while it waits or after a failure. Changes of key, size, manager, geometry or
 * visibility lead to requestImage, which restarts the delay timer and sends at most one request
 * for the same unanswered picture. The manager's signals come back to the two answer slots, which
 * accept an answer only if it matches m_PendingRequest. Pictures and icons alike end up in
 * m_Image, and paint keeps a fitted copy in m_ScaledImage, which has to be cleared whenever the
 * image, the item's size or the scaling mode changes.
 */
#include "qmlcomponents/dynamicallyloadedimagequickitem.h"

#include "qmlcomponents/qmlcomponentslogging.h"
#include "shared/logging/slotborder.h"

#include <QPainter>

namespace orvan::qmlcomponents {

namespace {

// Loaded once, on first use, and kept for the process.
const QImage& icon(bool loading, int size)
{
    static const QImage loadingLarge(QStringLiteral(":/images/dynamic/dynamic-image-loading.png"));
    static const QImage loadingSmall(QStringLiteral(":/images/dynamic/dynamic-image-loading_13x13.png"));
    static const QImage errorLarge(QStringLiteral(":/images/dynamic/dynamic-image-error.png"));
    static const QImage errorSmall(QStringLiteral(":/images/dynamic/dynamic-image-error_13x13.png"));
    // A size of 13 gets the small icon; 32 and 64 get the large one.
    if (loading)
        return size < 32 ? loadingSmall : loadingLarge;
    return size < 32 ? errorSmall : errorLarge;
}

} // namespace

TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem* pParent)
    : QQuickPaintedItem(pParent)
{
    // The signals carry this type by value; a queued connection can only deliver it once it is
    // registered under this name.
    qRegisterMetaType<store::TImageRequest>("orvan::store::TImageRequest");
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
    m_LoadingDelayTimer.setSingleShot(true);
    m_LoadingDelayTimer.setInterval(loadingDelayMilliseconds);
    connect(&m_LoadingDelayTimer, &QTimer::timeout, this,
            &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

TDynamicallyLoadedImageQuickItem::~TDynamicallyLoadedImageQuickItem() = default;

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString& key)
{
    if (key == m_ImageKey)
        return;
    m_ImageKey = key;
    emit propertyChanged();
    requestImage();
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject* pManager)
{
    // Answers from the previous manager must no longer reach this item.
    if (m_pManager)
        m_pManager->disconnect(this);
    m_pManager = qobject_cast<store::IDynamicallyLoadedImageManager*>(pManager);
    if (m_pManager) {
        connect(m_pManager.data(), &store::IDynamicallyLoadedImageManager::imageReady, this,
                &TDynamicallyLoadedImageQuickItem::onImageReady);
        connect(m_pManager.data(), &store::IDynamicallyLoadedImageManager::imageDownloadOrDecodingError, this,
                &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        requestImage();
    }
    emit propertyChanged();
}

int TDynamicallyLoadedImageQuickItem::sourceImageSize() const
{
    // A negative size, the default, means the item's own width cut to whole pixels: 32.7 gives 32.
    return m_SourceImageSize < 0 ? static_cast<int>(width()) : m_SourceImageSize;
}

void TDynamicallyLoadedImageQuickItem::setSourceImageSize(int size)
{
    if (size == m_SourceImageSize)
        return;
    m_SourceImageSize = size;
    emit propertyChanged();
    requestImage();
}

void TDynamicallyLoadedImageQuickItem::setScaleUp(bool scaleUp)
{
    if (scaleUp == m_bScaleUp)
        return;
    m_bScaleUp = scaleUp;
    m_ScaledImage = QImage();
    emit propertyChanged();
    update();
}

bool TDynamicallyLoadedImageQuickItem::showsLoadingIcon() const
{
    // Assigning a QImage shares its data and its cache key, so equal keys mean that m_Image is
    // that very icon, not just a similar picture.
    return !m_Image.isNull() && m_Image.cacheKey() == icon(true, sourceImageSize()).cacheKey();
}

bool TDynamicallyLoadedImageQuickItem::showsErrorIcon() const
{
    return !m_Image.isNull() && m_Image.cacheKey() == icon(false, sourceImageSize()).cacheKey();
}

void TDynamicallyLoadedImageQuickItem::requestImage()
{
    // The delay starts before any check, so an icon also appears when no request can be sent. It
    // must start before the manager is called too, as an answer given at once stops it.
    m_LoadingDelayTimer.stop();
    m_LoadingDelayTimer.start();
    if (m_ImageKey.isEmpty() || !m_pManager || !isVisible())
        return;
    const int size = sourceImageSize();
    if (size != 13 && size != 32 && size != 64)
        return;
    const store::TImageRequest request{m_ImageKey, size, size};
    if (request == m_PendingRequest)
        return;
    // Stored before the call because the manager may answer from within it, and the slots drop an
    // answer that does not match.
    m_PendingRequest = request;
    m_pManager->requestImage(request);
}

void TDynamicallyLoadedImageQuickItem::showImage(const QImage& image)
{
    // With nothing pending, a repeated answer is ignored and the same picture can be requested
    // again later.
    m_PendingRequest = store::TImageRequest();
    m_Image = image;
    m_ScaledImage = QImage();
    update();
    // A timer still running would replace the picture just shown with an icon.
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onImageReady(store::TImageRequest ImageRequest, QImage Image)
{
    ::shared::runLoggingExceptions(lcDynamicImages, "a store image", [&] {
        // After a switch from key A to key B, a late answer for A is dropped here. The second test
        // rejects an empty request, which would otherwise equal the empty pending one.
        if (ImageRequest != m_PendingRequest || m_PendingRequest.imageIdentifier.isEmpty())
            return;
        showImage(Image);
    });
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(store::TImageRequest ImageRequest)
{
    ::shared::runLoggingExceptions(lcDynamicImages, "a store image's failure", [&] {
        if (ImageRequest != m_PendingRequest || m_PendingRequest.imageIdentifier.isEmpty())
            return;
        showImage(icon(false, sourceImageSize()));
    });
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    ::shared::runLoggingExceptions(lcDynamicImages, "a store image's loading delay", [&] {
        // Without a key there is nothing to wait for, hence the error icon. The pending request
        // stays, so a slow picture still replaces the loading icon.
        m_Image = icon(!m_ImageKey.isEmpty(), sourceImageSize());
        m_ScaledImage = QImage();
        update();
    });
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter* pPainter)
{
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    if (w < 1 || h < 1 || m_Image.isNull())
        return;
    if (m_ScaledImage.isNull()) {
        // A 64x64 picture in a 32x48 item shrinks to 32x32 and is drawn at (0, 8).
        if (m_Image.width() > w || m_Image.height() > h || m_bScaleUp)
            m_ScaledImage = m_Image.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
        else
            m_ScaledImage = m_Image;
    }
    pPainter->drawImage(QPoint((w - m_ScaledImage.width()) / 2, (h - m_ScaledImage.height()) / 2), m_ScaledImage);
}

void TDynamicallyLoadedImageQuickItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    requestImage();
}

void TDynamicallyLoadedImageQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChanged(newGeometry, oldGeometry);
    if (newGeometry != oldGeometry && newGeometry.width() > 0 && newGeometry.height() > 0) {
        m_ScaledImage = QImage();
        requestImage();
    }
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickPaintedItem::itemChange(change, value);
    // No request is sent while the item is hidden, so becoming visible has to ask for it.
    if (change == ItemVisibleHasChanged)
        requestImage();
}

} // namespace orvan::qmlcomponents
