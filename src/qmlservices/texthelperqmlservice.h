// The text forms of the client offered to QML as the singleton "TextHelper":
// grouped and abbreviated numbers (as multi-strings where a text item may
// fall back to a shorter variant), worded durations, dates in local and
// server time, word capitalisation and colour markup. Holds no state; the
// static members serve native callers as well.
#pragma once

#include <QObject>
#include <QString>

namespace orvan::qmlcomponents {

class TTextHelperQmlService : public QObject
{
    Q_OBJECT

public:
    explicit TTextHelperQmlService(QObject* pParent = nullptr);

    Q_INVOKABLE static QString formatNumberWithThousandSeparators(qlonglong number);
    Q_INVOKABLE static QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong number);
    Q_INVOKABLE static QString
    formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong number,
                                                                        bool withPlusForPositiveValues);
    // Always four variants: grouped, plain, thousands "k", millions "kk".
    Q_INVOKABLE static QString formatNumberWithThousandShortcutsAsMultiString(qlonglong number);
    // " kk" from a million on, " k" from ten thousand on.
    Q_INVOKABLE static QString formatNumberWithThousandSeparatorsShortestShortcut(qlonglong number);
    // Up to an hour minutes and seconds, up to a day hours and minutes, then
    // days, hours and minutes.
    Q_INVOKABLE static QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int seconds);
    Q_INVOKABLE static QString formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong seconds);
    // Nearest whole minute, halves up; under a minute a text of its own.
    Q_INVOKABLE static QString formatSecondsToMinutesTimeString(qlonglong seconds);
    // The first character of every blank-separated word upper-cased; every
    // blank kept.
    Q_INVOKABLE static QString capitalizeEachWordInString(const QString& text);
    Q_INVOKABLE static QString replaceColorCodingsWithHtmlTags(const QString& textWithColorCodings);
    // Local time "yyyy-MM-dd, HH:mm[:ss]"; the time stamp is read as
    // unsigned 32 bits.
    Q_INVOKABLE static QString formatDateTime(int timestamp, bool withSeconds = true);
    // Server time with "CET" or "CEST".
    Q_INVOKABLE static QString formatDateTimeWithTimeZoneBerlin(int timestamp, bool withSeconds = false);
    Q_INVOKABLE static QString createQmlMultiString(const QString& longString, const QString& shortString);

    // The 64-bit form of the worded short duration for native callers.
    static QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(qint64 seconds);
};

} // namespace orvan::qmlcomponents
