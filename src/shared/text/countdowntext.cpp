/*
 * Turns times, fractions and numbers into short display texts. The functions are independent and
 * keep no state beyond constant tables. Time divisions truncate, so a unit shows only once it is
 * complete.
 */
#include "shared/text/countdowntext.h"

#include "shared/text/numberformatting.h"

#include <QLocale>

#include <array>
#include <utility>

namespace orvan::gamewindow {

QString formatFreeListRerollTime(qint64 seconds)
{
    if (seconds == 0)
        return shared::joinStringList(
            {qtTrId(QT_TRID_NOOP("prey_list_reroll_is_free")), qtTrId(QT_TRID_NOOP("prey_list_reroll_is_free_short"))});
    // The bound is inclusive: 60 still gives this text, and 61 gives "00:01".
    if (seconds <= 60)
        return shared::joinStringList({qtTrId(QT_TRID_NOOP("time_less_than_one_minute")),
                                       qtTrId(QT_TRID_NOOP("time_less_than_one_minute_short"))});
    const qint64 minutes = seconds / 60;
    // Hours and minutes, not minutes and seconds: 3725 seconds are 62 minutes, shown as "01:02".
    // Two digits are a minimum, so 100 hours give "100:00".
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString formatMillisecondsCountdown(qint64 milliseconds)
{
    // These four are totals, not remainders; each branch subtracts the larger unit it has already
    // shown.
    const qint64 tenths = milliseconds / 100;
    const qint64 seconds = milliseconds / 1000;
    const auto minutes = static_cast<qint32>(milliseconds / 60000);
    const auto hours = static_cast<qint32>(milliseconds / 3600000);
    if (minutes <= 0) {
        // Tenths last through the whole tenth second: 10900 ms gives "10.9", 11000 gives "11".
        if (seconds > 10)
            return QString::number(seconds);
        return QStringLiteral("%1.%2").arg(seconds).arg(tenths - 10 * seconds, 1, 10, QLatin1Char('0'));
    }
    // Seconds show up to "10:59"; 660000 ms is the first to give "11m".
    if (minutes <= 10)
        return QStringLiteral("%1:%2").arg(minutes).arg(seconds - 60 * qint64{minutes}, 2, 10, QLatin1Char('0'));
    if (minutes <= 60)
        return QStringLiteral("%1m").arg(minutes);
    // Starts at 61 minutes, since 60 still reads "60m". The minutes are not padded: 3660000 ms
    // gives "1h1".
    if (hours < 10)
        return QStringLiteral("%1h%2").arg(hours).arg(minutes - 60 * hours);
    return QStringLiteral("%1h").arg(hours);
}

QString percentageText(int decimals, double fraction)
{
    static const QLocale english(QLocale::English);
    const double percent = fraction * 100;
    // The fixed English locale gives a decimal point and grouping commas on every system: 12.5
    // with two decimals is "1,250.00". Only an exact zero drops its decimals.
    return english.toString(percent, 'f', percent == 0 ? 0 : decimals);
}

QString toRomanNumeral(int number)
{
    // The values must stay in falling order with pairs such as 900 and 4 in place, as the loop
    // takes the largest that fits: 1994 becomes M, CM, XC, IV. Zero and negative numbers give an
    // empty text.
    static const std::array<std::pair<int, const char*>, 13> symbols{{{1000, "M"},
                                                                      {900, "CM"},
                                                                      {500, "D"},
                                                                      {400, "CD"},
                                                                      {100, "C"},
                                                                      {90, "XC"},
                                                                      {50, "L"},
                                                                      {40, "XL"},
                                                                      {10, "X"},
                                                                      {9, "IX"},
                                                                      {5, "V"},
                                                                      {4, "IV"},
                                                                      {1, "I"}}};
    QString text;
    for (const auto& [value, symbol] : symbols)
        while (number >= value) {
            text += QLatin1String(symbol);
            number -= value;
        }
    return text;
}

} // namespace orvan::gamewindow
