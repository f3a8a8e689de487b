/*
 * Walks the item tree below a root and returns a line of text for each shown, enabled text whose
 * contrast on the picture is too low. A text's rectangle is cut to its clipping ancestors in scene
 * coordinates and then used directly as pixels, so the picture must show the scene from its origin
 * at one pixel per unit. The colours found inside are counted and compared. No state is kept
 * between calls.
 */
#include "readability.h"

#include <QColor>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace orvan::endtoend {

namespace {

// Turns an 8-bit sRGB channel into linear light. The straight branch serves only the darkest
// values: 10 gives 0.0392 and so about 0.0030, while 11 gives 0.0431 and takes the power curve.
double channelLuminance(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(QRgb colour)
{
    return 0.2126 * channelLuminance(qRed(colour)) + 0.7152 * channelLuminance(qGreen(colour)) +
           0.0722 * channelLuminance(qBlue(colour));
}

bool isTextItem(const QQuickItem* pItem)
{
    return pItem->inherits("QQuickText") || pItem->inherits("QQuickTextInput") || pItem->inherits("QQuickTextEdit");
}

// What the item draws: a password field shows its mask characters.
QString shownText(const QQuickItem* pItem)
{
    const QVariant displayText = pItem->property("displayText");
    return (displayText.isValid() ? displayText : pItem->property("text")).toString();
}

qreal effectiveOpacity(const QQuickItem* pItem)
{
    // An item's own opacity leaves out its ancestors, so they are multiplied in: 0.5 inside 0.5
    // shows at 0.25.
    qreal opacity = 1.0;
    for (; pItem != nullptr; pItem = pItem->parentItem())
        opacity *= pItem->opacity();
    return opacity;
}

// The part of the item's rectangle that its clipping ancestors leave shown.
QRect shownArea(const QQuickItem* pItem)
{
    QRectF area = pItem->mapRectToScene(QRectF(0, 0, pItem->width(), pItem->height()));
    for (const QQuickItem* pAbove = pItem->parentItem(); pAbove != nullptr; pAbove = pAbove->parentItem()) {
        if (pAbove->clip())
            area &= pAbove->mapRectToScene(QRectF(0, 0, pAbove->width(), pAbove->height()));
    }
    // Rounds outwards, so that pixels only partly covered by the text still count.
    return area.toAlignedRect();
}

void collect(QQuickItem* pItem, const QImage& picture, double minimumContrast, QStringList& found)
{
    // A disabled control is dimmed on purpose.
    if (pItem == nullptr || !pItem->isVisible() || !pItem->isEnabled())
        return;
    if (isTextItem(pItem) && effectiveOpacity(pItem) > 0.01 && !shownText(pItem).trimmed().isEmpty()) {
        const QRect area = shownArea(pItem) & picture.rect();
        if (!area.isEmpty()) {
            const double contrast = textContrast(picture, area);
            if (contrast < minimumContrast)
                found << QStringLiteral("\"%1\" (%2) at %3,%4: contrast %5")
                             .arg(shownText(pItem).left(40), pItem->objectName())
                             .arg(area.x())
                             .arg(area.y())
                             .arg(contrast, 0, 'f', 2);
        }
    }
    for (QQuickItem* pChild : pItem->childItems())
        collect(pChild, picture, minimumContrast, found);
}

} // namespace

double contrastRatio(QRgb first, QRgb second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double textContrast(const QImage& picture, const QRect& area)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & pixels.rect();
    QHash<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[pixels.pixel(x, y) | 0xff000000u];
    }
    // Must come before the key below is read, since an empty hash has no first entry.
    if (counts.isEmpty())
        return 1.0;
    QRgb background = counts.constBegin().key();
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > counts.value(background))
            background = it.key();
    }
    // Smoothed glyph edges lie between text and background; taking the maximum passes over them.
    // With 90 white, 6 grey and 4 black pixels, white is the background and black gives 1.05 /
    // 0.05 = 21.
    double contrast = 1.0;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it)
        contrast = std::max(contrast, contrastRatio(background, it.key()));
    return contrast;
}

QStringList unreadableTexts(QQuickItem* pRoot, const QImage& picture, double minimumContrast)
{
    QStringList found;
    collect(pRoot, picture, minimumContrast, found);
    return found;
}

} // namespace orvan::endtoend
