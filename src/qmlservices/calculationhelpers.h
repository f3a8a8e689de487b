// Small stateless calculations that the market, the analysers, the login
// notices and the tutorial overlay share: the market fee, the upper bound of
// a chart axis, the start of the game day and cutting a rectangle out of
// others.
#pragma once

#include "shared/text/textformatting.h"

#include <QDateTime>
#include <QRectF>

#include <vector>

namespace orvan::market {

// The fee of an offer: 2 % of amount times piece price, rounded up, kept
// between 20 and 250000. A product past 64 bits gives the upper bound.
quint64 calculateMarketFee(quint32 amount, quint64 piecePrice);

} // namespace orvan::market

namespace orvan::shared {

// serverTimeZoneId comes from shared/text/textformatting.h.
inline constexpr int serverDayStartHour = 10;

// The new upper bound of a chart axis: 20 % above the value (at least 1)
// when the value exceeds the bound or the bound lies more than 40 % above
// the value; the current bound otherwise.
double adaptChartMaximum(double currentMaximum, double value);

// The start of the current game day, 10:00 server time, in the server's
// time zone.
QDateTime currentServerDayStart();
// The same for the moment `now` (any time spec), so it can be tested.
QDateTime serverDayStartAt(const QDateTime& now);

// Replaces every rectangle of `rects` that overlaps `cutOut` by its parts
// outside it (left, right, top, bottom, those with an area).
void subtractRectFromRects(const QRectF& cutOut, std::vector<QRectF>& rects);
// The same, building the result in `scratch` (its old content is dropped) so
// that a caller cutting every frame reuses one buffer.
void subtractRectFromRects(const QRectF& cutOut, std::vector<QRectF>& rects, std::vector<QRectF>& scratch);

} // namespace orvan::shared
