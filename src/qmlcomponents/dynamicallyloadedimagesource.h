// What the store's downloaded pictures need from below the store: one
// request's value and the manager's face as the picture item sees it. The
// store's image manager implements it; the item in this module only knows
// this face, so nothing here includes the store.
#pragma once

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>

namespace orvan::store {

// A picture by its identifier at one square size in pixels.
struct TImageRequest
{
    QString imageIdentifier;
    int width = -1;
    int height = -1;

    bool operator==(const TImageRequest& other) const
    {
        return imageIdentifier == other.imageIdentifier && width == other.width && height == other.height;
    }
    bool operator!=(const TImageRequest& other) const { return !(*this == other); }
};

class IDynamicallyLoadedImageManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IDynamicallyLoadedImageManager() override;

    // Answers later (or at once) with exactly one of the two signals.
    virtual void requestImage(const TImageRequest& request) = 0;

signals:
    void imageReady(orvan::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(orvan::store::TImageRequest ImageRequest);
};

} // namespace orvan::store

Q_DECLARE_METATYPE(orvan::store::TImageRequest)
