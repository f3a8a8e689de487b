// Whether the texts a page shows can be read: each shown text is measured on
// a picture of the window, as a person sees it, against the colour around it.
#pragma once

#include <QImage>
#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace orvan::endtoend {

// The contrast ratio of two colours as the accessibility guidelines define
// it: 1 for equal colours, 21 for black on white.
double contrastRatio(QRgb first, QRgb second);

// The contrast of the text inside a rectangle of the picture: the colour
// most of the rectangle has is the background; the pixel that stands out
// most from it is the text's own colour. 1 for an empty rectangle.
double textContrast(const QImage& picture, const QRect& area);

// Every shown, enabled text item below the root whose contrast on the
// picture lies below the minimum, described with its text and contrast.
QStringList unreadableTexts(QQuickItem* pRoot, const QImage& picture, double minimumContrast);

} // namespace orvan::endtoend
