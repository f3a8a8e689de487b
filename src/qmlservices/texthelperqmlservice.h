// The text forms of the client offered to QML as the singleton "TextHelper":
// grouped and abbreviated numbers (as multi-strings where a text item may
// fall back to a shorter variant), worded durations, dates in local and
// server time, word capitalisation and colour markup. Holds no state; the
// static members serve native callers as well.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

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
    // The format a tooltip draws its text in, from the one its page asks
    // for (a Text.TextFormat value). Detected markup is drawn as rich text:
    // the styled text that automatic detection picks draws no tables, so
    // the rows of a table ran together into one paragraph. Plain and rich
    // stay as asked.
    Q_INVOKABLE static int tooltipTextFormat(const QString& text, int requestedFormat);
    // A player's or the server's text for a tooltip that detects markup:
    // shown there alone, it is drawn as written, angle brackets and all.
    Q_INVOKABLE static QString escapedForMarkup(const QString& text);

    // The text with its placeholders filled in one pass, as QString::arg with
    // several arguments fills them: the lowest-numbered "%n" takes the first
    // argument, the next one the second, and so on; placeholders beyond the
    // arguments stay. QML's own arg takes one argument, and a chain of them
    // reads the server's or a player's text filled in first as a format, so
    // a name holding "%2" took the next argument.
    Q_INVOKABLE static QString arg(const QString& text, const QVariantList& arguments);

    // The 64-bit form of the worded short duration for native callers.
    static QString formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(qint64 seconds);
};

} // namespace orvan::qmlcomponents
