// The few forms in which the client shows durations, dates and short counts,
// for native controllers of every area; the QML text helper service offers
// the same forms to QML. Worded durations are translation ids filled with
// plain decimal numbers. Dates of server events are shown in the game
// server's zone, "Europe/Berlin", with "CET" or "CEST" appended; other dates
// in the machine's local time. Divisions cut toward zero, and "%" keeps the
// sign of the dividend.
#pragma once

#include <QString>
#include <QtGlobal>

class QDateTime;
class QKeySequence;

namespace orvan::shared {

// The translation ids of the worded forms, with what fills their
// placeholders.
inline constexpr char trIdTimeSecondShort[] = QT_TRID_NOOP("time_second_short");                         // seconds
inline constexpr char trIdTimeMinutesAndSecondsShort[] = QT_TRID_NOOP("time_minutes_and_seconds_short"); // min, s
inline constexpr char trIdTimeMinutesShort[] = QT_TRID_NOOP("time_minutes_short");                       // minutes
inline constexpr char trIdTimeHourShort[] = QT_TRID_NOOP("time_hour_short");                             // hours
inline constexpr char trIdTimeHoursAndMinutesShort[] = QT_TRID_NOOP("time_hours_and_minutes_short");     // h, min
// days, hours, minutes
inline constexpr char trIdTimeDaysHoursAndMinutesShort[] = QT_TRID_NOOP("time_days_hours_and_minutes_short");
inline constexpr char trIdTimeHoursAndMinutes[] = QT_TRID_NOOP("time_hours_and_minutes"); // hours, minutes
inline constexpr char trIdTimeSecond[] = QT_TRID_NOOP("time_second");                     // the number 1
inline constexpr char trIdTimeSecondsPlural[] = QT_TRID_NOOP("time_seconds_plural");      // seconds
inline constexpr char trIdTimeMinutes[] = QT_TRID_NOOP("time_minutes");                   // minutes
inline constexpr char trIdTimeLessThanOneMinute[] = QT_TRID_NOOP("time_less_than_one_minute");
// A formatted server time and its zone abbreviation; untranslated it is
// the id itself.
inline constexpr char trIdServerTimeWithZone[] = QT_TRID_NOOP("%1 %2");

// The IANA id of the game server's time zone.
inline constexpr char serverTimeZoneId[] = "Europe/Berlin";

// A time stamp of the protocol and of QML: seconds since 1970 as an int,
// read as unsigned 32 bits (a negative value is a moment after 2038).
qint64 secondsSinceEpochFromTimestamp(int timestamp);

// Local time: "ddd yyyy-MM-dd, HH:mm" (names of the default locale) and
// "yyyy-MM-dd".
QString formatDateTimeWithWeekday(int timestamp);
QString formatDate(int timestamp);

// Server time with "CET" or "CEST": "yyyy-MM-dd, HH:mm" (":ss" appended when
// asked), "MMM dd, HH:mm" and "ddd yyyy-MM-dd, HH:mm" (names of the default
// locale).
QString formatDateTimeInServerTimeZone(const QDateTime& dateTime);
QString formatServerDateTime(const QDateTime& dateTime, bool withSeconds);
QString formatServerDateTimeShort(const QDateTime& dateTime);
// A server time stamp (seconds since 1970, UTC) as a moment in the server's
// zone, with its summer and winter time.
QDateTime dateTimeFromUnixSeconds(quint32 seconds);
QString formatServerDateTimeWithWeekday(int timestamp);

// Clock texts, each number at least two digits: "01:05" of 65 seconds,
// "100:00" of 6000; hours and minutes of a count of seconds.
QString formatSecondsAsMinutesAndSeconds(int seconds);
QString formatSecondsAsHoursAndMinutes(qint64 seconds);

// Worded durations.
QString formatHoursAndMinutesText(int minutes);
QString formatHoursAndMinutesShortText(int minutes);
QString formatHoursOrMinutesShortText(int minutes);
QString formatDaysHoursAndMinutesShortText(int minutes);
QString formatMinutesAndSecondsShortText(qint64 seconds);
QString formatMillisecondsShortText(qint64 milliseconds);
// Seconds rounded up, in words; above a minute whole minutes rounded up.
QString formatMillisecondsAsSecondsText(qint64 milliseconds);

// Compact unit form for small labels: "12d", "1d05", "9h05", "9m05", "7s".
QString formatSecondsAsDaysHoursMinutes(qint64 seconds);

// A key label of the modifiers' initials and the key: "CSF1" of
// Ctrl+Shift+F1, "C+" of Ctrl++.
QString formatKeySequenceShort(const QKeySequence& keySequence);

// Server markup shown as rich text: every image that does not load from
// "qrc:" is taken out whole; sets *pRefused when one was.
QString withoutForeignImages(const QString& markup, bool* pRefused = nullptr);
// Local time "yyyy-MM-dd, HH:mm:ss" of seconds since 1970.
QString formatLocalDateTimeWithSeconds(quint32 seconds);

// A count for a small badge: "9999", "64k", "65k+".
QString formatCountShort(quint32 count);

} // namespace orvan::shared
