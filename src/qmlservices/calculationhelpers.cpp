/*
 * Stateless calculations for the UI: the market fee, the top of a chart's axis, the start of the
 * server's day and the cutting of a rectangle out of others. The shorter forms of the last two
 * pass on to the full ones, which take the time or the scratch buffer from the caller.
 */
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

// An amount of 0 skips the division in the overflow check and ends at the minimum fee.
quint64 calculateMarketFee(quint32 amount, quint64 piecePrice)
{
    // A product past 64 bits is far above the fee's upper bound.
    if (amount != 0 && piecePrice > std::numeric_limits<quint64>::max() / amount)
        return maximumMarketFee;
    const quint64 total = piecePrice * static_cast<quint64>(amount);
    // Rounded up before the limits apply: 5 pieces at 333 make 1665, 2 percent is 33.3, the fee
    // 34. Totals up to 1000 cost 20, those from 12,500,000 on 250,000.
    const auto fee = static_cast<quint64>(std::ceil(static_cast<double>(total) * marketFeeRate));
    return std::clamp(fee, minimumMarketFee, maximumMarketFee);
}

} // namespace orvan::market

namespace orvan::shared {

double adaptChartMaximum(double currentMaximum, double value)
{
    // Keeps the axis still under small changes. A value of 100 sets 120, which stays until the
    // value passes 120 or falls below about 85.7; at 85 it becomes 102. The result is at least 1,
    // also for a value of 0.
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
    // With a start at 10:00, 09:30 on the 5th belongs to the day begun on the 4th. Going back by
    // date, not by 24 hours, keeps the hour when the clocks change.
    if (local < dayStart)
        return QDateTime(local.date().addDays(-1), dayStartTime, zone);
    return dayStart;
}

void subtractRectFromRects(const QRectF& cutOut, std::vector<QRectF>& rects)
{
    std::vector<QRectF> scratch;
    subtractRectFromRects(cutOut, rects, scratch);
}

void subtractRectFromRects(const QRectF& cutOut, std::vector<QRectF>& rects, std::vector<QRectF>& scratch)
{
    // The buffer must not be the same vector as rects, which this would empty. Passed again on
    // later calls, it saves allocations.
    scratch.clear();
    // The overlap by hand: the sizes here are never negative, and the
    // library's intersection, out of line, was most of the tutorial
    // overlay's refresh.
    const qreal cutLeft = cutOut.x();
    const qreal cutTop = cutOut.y();
    const qreal cutRight = cutLeft + cutOut.width();
    const qreal cutBottom = cutTop + cutOut.height();
    for (const QRectF& r : rects) {
        const qreal left = std::max(r.x(), cutLeft);
        const qreal top = std::max(r.y(), cutTop);
        const qreal width = std::min(r.x() + r.width(), cutRight) - left;
        const qreal height = std::min(r.y() + r.height(), cutBottom) - top;
        // Rectangles that merely touch the cut-out have an overlap of zero width or height and
        // stay whole.
        if (!(width > 0.0) || !(height > 0.0)) {
            scratch.push_back(r);
            continue;
        }
        const QRectF i(left, top, width, height);
        // Left and right strips take the full height, top and bottom only the width between, so no
        // pieces overlap. Cutting (4, 4, 2, 2) from (0, 0, 10, 10) leaves areas of 40, 40, 8 and
        // 8.
        const QRectF pieces[] = {
            QRectF(r.x(), r.y(), i.x() - r.x(), r.height()),
            QRectF(i.x() + i.width(), r.y(), r.x() + r.width() - (i.x() + i.width()), r.height()),
            QRectF(i.x(), r.y(), i.width(), i.y() - r.y()),
            QRectF(i.x(), i.y() + i.height(), i.width(), r.y() + r.height() - (i.y() + i.height())),
        };
        // Sides without remainder are dropped; a rectangle wholly covered leaves nothing.
        for (const QRectF& piece : pieces)
            if (piece.width() > 0.0 && piece.height() > 0.0)
                scratch.push_back(piece);
    }
    rects.swap(scratch);
}

} // namespace orvan::shared
