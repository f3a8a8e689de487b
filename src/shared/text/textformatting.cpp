/*
 * Turns times, durations, key sequences and counts into short display strings, and takes image
 * elements out of markup. Int time stamps pass through secondsSinceEpochFromTimestamp; texts in
 * the server's zone all end in formatInServerTimeZone, which converts the moment, formats it and
 * adds the zone abbreviation. Worded durations split a count by integer division and fill a
 * translated pattern, while clock and compact texts use fixed patterns. Nothing is kept between
 * calls but constants and objects built on first use, so calls need no order.
 */
#include "shared/text/textformatting.h"

#include "shared/sharedlogging.h"

#include <QDateTime>
#include <QKeySequence>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QTimeZone>

namespace orvan::shared {

namespace {

QString number(qint64 value)
{
    return QString::number(value);
}

// The width is a minimum: 5 gives "05", 100 stays "100".
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString tr(const char* id)
{
    return qtTrId(id);
}

// Worded durations work on 64-bit counts inside, so that a large count of
// seconds never overflows on its way to minutes.
QString hoursAndMinutesShort(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    if (hours <= 0)
        return tr(trIdTimeMinutesShort).arg(number(minutes % 60));
    return tr(trIdTimeHoursAndMinutesShort).arg(number(hours), number(minutes % 60));
}

QString daysHoursAndMinutesShort(qint64 minutes)
{
    // Exactly one day still reads as 24 hours and 0 minutes; 1441 is the first count worded with
    // days.
    if (minutes <= 1440)
        return hoursAndMinutesShort(minutes);
    // A day is a whole number of hours, so the minutes need no day taken off first: 3000 gives 2
    // days, 2 hours, 0 minutes.
    return tr(trIdTimeDaysHoursAndMinutesShort)
        .arg(number(minutes / 1440), number(minutes % 1440 / 60), number(minutes % 60));
}

QTimeZone serverTimeZone()
{
    // Built once, on the first call, so the warning below is logged at most once.
    static const QTimeZone zone = [] {
        const QTimeZone berlin{QByteArray(serverTimeZoneId)};
        if (berlin.isValid())
            return berlin;
        // Without the platform's zone data, standard time is the better
        // guess than the machine's own zone.
        qCWarning(lcTextFormatting) << "Time zone" << serverTimeZoneId
                                    << "is not available; server times are shown at UTC+1";
        // An offset in seconds east of UTC. It has no daylight time, so formatInServerTimeZone
        // then labels every date "CET".
        return QTimeZone(3600);
    }();
    return zone;
}

// Patterns with names ("ddd", "MMM") go through the default locale, which
// the application sets to US English; numeric ones are formatted plainly.
QString formatInServerTimeZone(const QDateTime& dateTime, const QString& pattern, bool withNames)
{
    const QTimeZone zone = serverTimeZone();
    const QDateTime serverTime = dateTime.toTimeZone(zone);
    const QString text = withNames ? QLocale().toString(serverTime, pattern) : serverTime.toString(pattern);
    // Decided by the moment shown, not by today: a July date reads "CEST" even when formatted in
    // January.
    const QString abbreviation = zone.isDaylightTime(serverTime) ? QStringLiteral("CEST") : QStringLiteral("CET");
    // Both values go in with one arg call, so a "%" sequence inside the first is not taken for a
    // placeholder.
    return tr(trIdServerTimeWithZone).arg(text, abbreviation);
}

QDateTime localDateTimeFromTimestamp(int timestamp)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpochFromTimestamp(timestamp), Qt::LocalTime);
}

const QString dateTimePattern = QStringLiteral("yyyy-MM-dd, HH:mm");

} // namespace

qint64 secondsSinceEpochFromTimestamp(int timestamp)
{
    // The step through quint32 prevents sign extension: -1 becomes 4294967295, where a direct cast
    // would give a moment in 1969.
    return static_cast<qint64>(static_cast<quint32>(timestamp));
}

QString formatDateTimeWithWeekday(int timestamp)
{
    return QLocale().toString(localDateTimeFromTimestamp(timestamp), QStringLiteral("ddd yyyy-MM-dd, HH:mm"));
}

QString formatDate(int timestamp)
{
    return localDateTimeFromTimestamp(timestamp).toString(QStringLiteral("yyyy-MM-dd"));
}

QString formatDateTimeInServerTimeZone(const QDateTime& dateTime)
{
    return formatInServerTimeZone(dateTime, dateTimePattern, false);
}

QDateTime dateTimeFromUnixSeconds(quint32 seconds)
{
    static const QTimeZone serverZone{QByteArray(serverTimeZoneId)};
    // Widened before the multiplication, since the milliseconds of a present-day time stamp do not
    // fit 32 bits.
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(seconds) * 1000, serverZone);
}

QString formatServerDateTime(const QDateTime& dateTime, bool withSeconds)
{
    return formatInServerTimeZone(dateTime, withSeconds ? dateTimePattern + QStringLiteral(":ss") : dateTimePattern,
                                  false);
}

QString formatServerDateTimeShort(const QDateTime& dateTime)
{
    return formatInServerTimeZone(dateTime, QStringLiteral("MMM dd, HH:mm"), true);
}

QString formatServerDateTimeWithWeekday(int timestamp)
{
    // The local date-time only carries the moment; it is converted again, so the machine's zone
    // does not show in the text.
    return formatInServerTimeZone(localDateTimeFromTimestamp(timestamp), QStringLiteral("ddd yyyy-MM-dd, HH:mm"), true);
}

QString formatSecondsAsMinutesAndSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(twoDigits(seconds / 60), twoDigits(seconds % 60));
}

QString formatSecondsAsHoursAndMinutes(qint64 seconds)
{
    // The remaining seconds are dropped: 3725 gives 62 minutes, of which 62 % 60 = 2 are left,
    // hence "01:02".
    return QStringLiteral("%1:%2").arg(twoDigits(seconds / 3600), twoDigits(seconds / 60 % 60));
}

QString formatHoursAndMinutesText(int minutes)
{
    return tr(trIdTimeHoursAndMinutes).arg(number(minutes / 60), number(minutes % 60));
}

QString formatHoursAndMinutesShortText(int minutes)
{
    return hoursAndMinutesShort(minutes);
}

QString formatHoursOrMinutesShortText(int minutes)
{
    const int hours = minutes / 60;
    if (hours <= 0)
        return tr(trIdTimeMinutesShort).arg(number(minutes % 60));
    // Unlike formatHoursAndMinutesShortText, full hours omit the minutes: 120 is worded as 2
    // hours, 125 as 2 hours and 5 minutes.
    if (minutes % 60 <= 0)
        return tr(trIdTimeHourShort).arg(number(hours));
    return tr(trIdTimeHoursAndMinutesShort).arg(number(hours), number(minutes % 60));
}

QString formatDaysHoursAndMinutesShortText(int minutes)
{
    return daysHoursAndMinutesShort(minutes);
}

QString formatMinutesAndSecondsShortText(qint64 seconds)
{
    if (seconds < 60)
        return tr(trIdTimeSecondShort).arg(number(seconds));
    return tr(trIdTimeMinutesAndSecondsShort).arg(number(seconds / 60), number(seconds % 60));
}

QString formatMillisecondsShortText(qint64 milliseconds)
{
    // Cuts the part of a second: 59999 ms is worded as 59 seconds, not as a minute.
    return formatMinutesAndSecondsShortText(milliseconds / 1000);
}

QString formatMillisecondsAsSecondsText(qint64 milliseconds)
{
    // Rounded up in integers: exact for every count, and a negative count
    // (which has no unsigned number of seconds) shows as 0.
    const quint64 seconds =
        milliseconds <= 0 ? 0 : static_cast<quint64>(milliseconds / 1000 + (milliseconds % 1000 != 0 ? 1 : 0));
    // A full minute still counts in seconds. 60001 ms rounds up to 61 seconds and so leaves this
    // branch, to be rounded up again to 2 minutes.
    if (seconds <= 60) {
        if (seconds == 1)
            return tr(trIdTimeSecond).arg(number(1));
        return tr(trIdTimeSecondsPlural).arg(QString::number(seconds));
    }
    const quint64 minutes = seconds / 60 + (seconds % 60 != 0 ? 1 : 0);
    return tr(trIdTimeMinutes).arg(QString::number(minutes));
}

QString formatSecondsAsDaysHoursMinutes(qint64 seconds)
{
    constexpr qint64 minute = 60;
    constexpr qint64 hour = 3600;
    constexpr qint64 day = 86400;
    // The tests run from the largest unit down, so each may rely on the count being below the
    // previous bound. From ten of a unit on, that unit stands alone; below that the next smaller
    // one follows in two digits. 35999 gives "9h59", 36000 gives "10h", 93600 gives "1d02".
    // Negative counts fall through to the seconds.
    if (seconds >= 10 * day)
        return QStringLiteral("%1d").arg(number(seconds / day));
    if (seconds >= day)
        return QStringLiteral("%1d%2").arg(number(seconds / day), twoDigits(seconds % day / hour));
    if (seconds >= 10 * hour)
        return QStringLiteral("%1h").arg(number(seconds / hour));
    if (seconds >= hour)
        return QStringLiteral("%1h%2").arg(number(seconds / hour), twoDigits(seconds % hour / minute));
    if (seconds >= 10 * minute)
        return QStringLiteral("%1m").arg(number(seconds / minute));
    if (seconds >= minute)
        return QStringLiteral("%1m%2").arg(number(seconds / minute), twoDigits(seconds % minute));
    return QStringLiteral("%1s").arg(number(seconds));
}

QString formatKeySequenceShort(const QKeySequence& keySequence)
{
    if (keySequence.isEmpty())
        return QString();
    const QString text = keySequence.toString(QKeySequence::PortableText);
    QStringList parts = text.split(QLatin1Char('+'), Qt::KeepEmptyParts);
    // Here the plus is the key itself, but the split took it for a separator and left empty parts.
    // "Ctrl++" becomes "Ctrl", "", "", and the appended "+" restores the key as the last part.
    if (text.endsWith(QLatin1Char('+'))) {
        if (text.toUpper().endsWith(QLatin1String("N+")))
            parts.last() = QStringLiteral("N+");
        else
            parts << QStringLiteral("+");
    }
    QString result;
    // Stops before the last part, which is the key and is kept in full. Empty parts have no first
    // character to read, so they are skipped.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        if (!parts.at(i).isEmpty())
            result += parts.at(i).at(0).toUpper();
    }
    return result + parts.last();
}

QString formatCountShort(quint32 count)
{
    if (count >= 65000)
        return QStringLiteral("65k+");
    if (count < 10000)
        return QString::number(count);
    // Cut, not rounded: 10999 gives "10k", and 64999 gives "64k" just below the cap.
    return QStringLiteral("%1k").arg(QString::number(count / 1000));
}

QString withoutForeignImages(const QString& markup, bool* pRefused)
{
    // Every img element with its src, a quoted or bare value. An element
    // whose address is not "qrc:" goes whole: an empty address would load
    // the page's own file.
    static const QRegularExpression image(QStringLiteral(R"(<img\b[^>]*?\bsrc\s*=\s*("[^"]*"|'[^']*'|[^\s>]+)[^>]*>)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QString result;
    // End of the last element taken out; everything from here on has yet to be copied.
    int last = 0;
    auto it = image.globalMatch(markup);
    while (it.hasNext()) {
        const auto match = it.next();
        QString value = match.captured(1);
        // The capture includes its quotes, which would hide the "qrc:" prefix from the test below.
        if (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\'')))
            value = value.mid(1, value.size() - 2);
        // A kept image leaves the copy position alone, so it is copied along with the text around
        // it later.
        if (value.trimmed().startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
            continue;
        // Set to true but never cleared here: the caller initialises the flag, and can collect the
        // result of several calls in it.
        if (pRefused)
            *pRefused = true;
        result += markup.mid(last, match.capturedStart(0) - last);
        last = match.capturedEnd(0);
    }
    // The text after the last removed element, or the whole markup unchanged when none was
    // removed.
    result += markup.mid(last);
    return result;
}

QString formatLocalDateTimeWithSeconds(quint32 seconds)
{
    // The unsigned count widens to 64 bits, so moments after 2038 keep their date.
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
}

} // namespace orvan::shared
