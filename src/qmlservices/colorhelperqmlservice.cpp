/*
 * Turns numbers, a health fraction or a name into a QColor, by the shared colour functions, by
 * fixed thresholds or by QColor's parser.
 */
#include "qmlservices/colorhelperqmlservice.h"

#include "shared/color/eightbitcolor.h"
#include "shared/outfitpalette/outfitpalette.h"

namespace orvan::qmlcomponents {

TColorHelperQmlService::TColorHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

QColor TColorHelperQmlService::createColorFromEightBitHSV(int colorValue)
{
    // The mask keeps the low byte, so 256 reads as 0 and -1 as 255.
    return orvan::shared::colorFromPaletteIndex(colorValue & 0xFF);
}

QColor TColorHelperQmlService::createColorFromEightBitRGB(int colorValue)
{
    return orvan::shared::createColorFromEightBitRGB(colorValue);
}

QColor TColorHelperQmlService::createColorForHealthPercent(float healthPercentNormalized)
{
    // Single-precision thresholds against the single-precision fraction;
    // every comparison with NaN fails, so NaN falls through to green.
    const float f = healthPercentNormalized;
    // The first match wins, so the thresholds must stay ascending. Exactly 0.3F fails f < 0.3F and
    // turns yellow (192, 192, 0); a negative fraction gives the darkest red.
    if (f < 0.04F)
        return QColor(96, 0, 0, 255);
    if (f < 0.1F)
        return QColor(192, 0, 0, 255);
    if (f < 0.3F)
        return QColor(192, 48, 48, 255);
    if (f < 0.6F)
        return QColor(192, 192, 0, 255);
    if (f < 0.95F)
        return QColor(96, 192, 96, 255);
    return QColor(0, 192, 0, 255);
}

QColor TColorHelperQmlService::createColorFromName(const QString& name)
{
    return QColor(name);
}

} // namespace orvan::qmlcomponents
