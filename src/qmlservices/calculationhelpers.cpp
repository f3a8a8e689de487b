#include "qmlservices/calculationhelpers.h"

#include "qmlservices/qmlserviceslogging.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvan::market {

namespace {
constexpr quint64 minimumMarketFee = 20;
constexpr quint64 maximumMarketFee = 250000;
constexpr double marketFeeRate = 0.02;
} // namespace

quint64 calculateMarketFee(quint32 amount, quint64 piecePrice)
{
    // A product past 64 bits is far above the fee's upper bound.
    if (amount != 0 && piecePrice > std::numeric_limits<quint64>::max() / amount)
        return maximumMarketFee;
    const quint64 total = piecePrice * static_cast<quint64>(amount);
    const auto fee = static_cast<quint64>(std::ceil(static_cast<double>(total) * marketFeeRate));
    return std::clamp(fee, minimumMarketFee, maximumMarketFee);
}

} // namespace orvan::market

namespace orvan::shared {

double adaptChartMaximum(double currentMaximum, double value)
{
    if (value > currentMaximum || currentMaximum > 1.4 * value)
        return std::ceil(std::max(1.0, 1.2 * value));
    return currentMaximum;
}

QDateTime currentServerDayStart()
{
    return serverDayStartAt(QDateTime::currentDateTimeUtc());
}

namespace {

QTimeZone serverTimeZone()
{
    QTimeZone zone{QByteArray(serverTimeZoneId)};
    if (!zone.isValid()) {
        // Without the time-zone database the day starts by standard time.
        qCWarning(lcCalculationHelpers) << "The time zone" << serverTimeZoneId
                                        << "is unknown; the game day starts at 10:00 UTC+1";
        zone = QTimeZone(3600);
    }
    return zone;
}

} // namespace

QDateTime serverDayStartAt(const QDateTime& now)
{
    const QTimeZone zone = serverTimeZone();
    // Whole seconds, as the server counts them.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), zone);
    const QTime dayStartTime(serverDayStartHour, 0);
    const QDateTime dayStart(local.date(), dayStartTime, zone);
    if (local < dayStart)
        return QDateTime(local.date().addDays(-1), dayStartTime, zone);
    return dayStart;
}

void subtractRectFromRects(const QRectF& cutOut, std::vector<QRectF>& rects)
{
    std::vector<QRectF> result;
    result.reserve(rects.size());
    const auto appendWithArea = [&result](qreal x, qreal y, qreal width, qreal height) {
        if (width > 0 && height > 0)
            result.emplace_back(x, y, width, height);
    };
    for (const QRectF& rect : rects) {
        const QRectF inner = rect.intersected(cutOut);
        if (!(inner.width() > 0) || !(inner.height() > 0)) {
            result.push_back(rect);
            continue;
        }
        appendWithArea(rect.x(), rect.y(), inner.x() - rect.x(), rect.height());
        appendWithArea(inner.right(), rect.y(), rect.right() - inner.right(), rect.height());
        appendWithArea(inner.x(), rect.y(), inner.width(), inner.y() - rect.y());
        appendWithArea(inner.x(), inner.bottom(), inner.width(), rect.bottom() - inner.bottom());
    }
    rects = std::move(result);
}

} // namespace orvan::shared
