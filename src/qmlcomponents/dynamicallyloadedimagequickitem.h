// "DynamicallyLoadedImage": a picture that the store's image manager
// downloads on demand. Shows a loading icon when nothing arrived 250 ms after
// the last request, the error icon on failure, and the picture centred,
// shrunk to fit (or scaled up when asked).
#pragma once

#include "qmlcomponents/dynamicallyloadedimagesource.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>

namespace orvan::qmlcomponents {

class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged)
    Q_PROPERTY(QObject* dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
                   setDynamicallyLoadedImageManager NOTIFY propertyChanged)
    Q_PROPERTY(int sourceImageSize READ sourceImageSize WRITE setSourceImageSize NOTIFY propertyChanged)
    Q_PROPERTY(bool scaleUp READ scaleUp WRITE setScaleUp NOTIFY propertyChanged)
    Q_PROPERTY(int tinySize13 READ tinySize13 CONSTANT)
    Q_PROPERTY(int smallSize32 READ smallSize32 CONSTANT)
    Q_PROPERTY(int bigSize64 READ bigSize64 CONSTANT)

public:
    static constexpr int loadingDelayMilliseconds = 250;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem* pParent = nullptr);
    ~TDynamicallyLoadedImageQuickItem() override;

    [[nodiscard]] QString imageKey() const { return m_ImageKey; }
    void setImageKey(const QString& key);
    [[nodiscard]] QObject* dynamicallyLoadedImageManager() const { return m_pManager.data(); }
    void setDynamicallyLoadedImageManager(QObject* pManager);
    [[nodiscard]] int sourceImageSize() const;
    void setSourceImageSize(int size);
    [[nodiscard]] bool scaleUp() const { return m_bScaleUp; }
    void setScaleUp(bool scaleUp);
    [[nodiscard]] int tinySize13() const { return 13; }
    [[nodiscard]] int smallSize32() const { return 32; }
    [[nodiscard]] int bigSize64() const { return 64; }

    // What is shown now: the picture, a loading or an error icon, or null.
    [[nodiscard]] QImage shownImage() const { return m_Image; }
    [[nodiscard]] bool showsLoadingIcon() const;
    [[nodiscard]] bool showsErrorIcon() const;

    void paint(QPainter* pPainter) override;
    void componentComplete() override;

signals:
    void propertyChanged();

public slots:
    void onImageReady(orvan::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(orvan::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void requestImage();
    void showImage(const QImage& image);

    QPointer<store::IDynamicallyLoadedImageManager> m_pManager;
    int m_SourceImageSize = -1;
    QString m_ImageKey;
    store::TImageRequest m_PendingRequest;
    QTimer m_LoadingDelayTimer;
    bool m_bScaleUp = false;
    QImage m_Image;
    QImage m_ScaledImage;
};

} // namespace orvan::qmlcomponents
