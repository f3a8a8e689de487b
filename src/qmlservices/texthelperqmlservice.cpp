/*
 * Turns numbers, durations, time stamps and placeholder texts into the strings QML shows. The
 * number and duration methods choose a form by the size of the value and leave grouping and most
 * wording to shared formatters; a multi-string result joins several forms of one value into one
 * string. Two tooltip helpers rely on the same Qt markup detection, so their answers agree for a
 * given text. Placeholder filling runs in two passes: the first ranks the numbers in use, the
 * second writes the result.
 */
#include "qmlservices/texthelperqmlservice.h"

#include "chat/htmlformattinghelper.h"
#include "shared/text/numberformatting.h"
#include "shared/text/textformatting.h"

#include <QDateTime>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <limits>
#include <vector>

namespace orvan::qmlcomponents {

TTextHelperQmlService::TTextHelperQmlService(QObject* pParent)
    : QObject(pParent)
{
}

QString TTextHelperQmlService::formatNumberWithThousandSeparators(qlonglong number)
{
    return ::shared::formatInt64WithDigitGrouping(number);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qlonglong number)
{
    return ::shared::abbreviatedTextsForInt64(number, false);
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(
    qlonglong number, bool withPlusForPositiveValues)
{
    return ::shared::abbreviatedTextsForInt64(number, withPlusForPositiveValues);
}

QString TTextHelperQmlService::formatNumberWithThousandShortcutsAsMultiString(qlonglong number)
{
    // The divisions cut towards zero: 1234567 gives "1234k" and "1kk", while 999 gives "0k" and
    // "0kk".
    return orvan::shared::joinStringList({::shared::formatInt64WithDigitGrouping(number), QString::number(number),
                                          QString::number(number / 1000) + QStringLiteral("k"),
                                          QString::number(number / 1000000) + QStringLiteral("kk")});
}

QString TTextHelperQmlService::formatNumberWithThousandSeparatorsShortestShortcut(qlonglong number)
{
    // Both signs are compared directly, because negating the smallest 64-bit value would overflow.
    // Cutting towards zero makes 1999999 read "1 kk" and -10500 read "-10 k"; 9999 is still
    // written out in full.
    if (number >= 1000000 || number <= -1000000)
        return ::shared::formatInt64WithDigitGrouping(number / 1000000) + QStringLiteral(" kk");
    if (number >= 10000 || number <= -10000)
        return ::shared::formatInt64WithDigitGrouping(number / 1000) + QStringLiteral(" k");
    return ::shared::formatInt64WithDigitGrouping(number);
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(int seconds)
{
    // The cast selects the 64-bit overload; without it this method would call itself without end.
    return formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(static_cast<qint64>(seconds));
}

QString TTextHelperQmlService::formatSecondsToShortDaysHoursMinOrHoursMinOrMinSecondsOrSecondsTimeString(qint64 seconds)
{
    // Exactly one hour still reads as minutes and seconds.
    if (seconds <= 3600)
        return orvan::shared::formatMinutesAndSecondsShortText(seconds);
    // Leftover seconds are dropped, so 3601 and 3659 both count as 60 minutes.
    const qint64 minutes = seconds / 60;
    // The range is tested before the cast to int, which would otherwise cut off high bits and show
    // a wrong duration.
    if (minutes <= std::numeric_limits<int>::max())
        return orvan::shared::formatDaysHoursAndMinutesShortText(static_cast<int>(minutes));
    // Beyond the int range of minutes only the day form applies.
    return qtTrId(orvan::shared::trIdTimeDaysHoursAndMinutesShort)
        .arg(QString::number(minutes / 1440), QString::number(minutes % 1440 / 60), QString::number(minutes % 60));
}

QString TTextHelperQmlService::formatSecondsToShortHoursMinutesSecondsTimeString(qlonglong seconds)
{
    // The seconds are padded to two digits: for 3725 the remainder 5 is written "05".
    return QStringLiteral("%1:%2").arg(orvan::shared::formatSecondsAsHoursAndMinutes(seconds),
                                       QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

QString TTextHelperQmlService::formatSecondsToMinutesTimeString(qlonglong seconds)
{
    // Zero and negative values take this branch too, so the rounding below sees only 60 and more.
    if (seconds < 60)
        return qtTrId(orvan::shared::trIdTimeLessThanOneMinute);
    // Adding 30 before the whole division does the rounding: 89 gives 119 / 60 = 1, 90 gives 120 /
    // 60 = 2.
    return qtTrId(orvan::shared::trIdTimeMinutes).arg(QString::number((seconds + 30) / 60));
}

QString TTextHelperQmlService::capitalizeEachWordInString(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("");
    // Only the first letter after each blank changes, in place: a name that
    // is already capitalised comes back shared, without a copy.
    QString result = text;
    // Starts true so that the first word needs no blank before it.
    bool wordStart = true;
    for (int i = 0; i < result.size(); ++i) {
        const QChar c = result.at(i);
        // Only the plain blank separates words: "mary-ann lee" becomes "Mary-ann Lee".
        if (c == QLatin1Char(' ')) {
            wordStart = true;
            continue;
        }
        if (wordStart) {
            const QChar upper = c.toUpper();
            // Writing through the non-const index detaches the shared string even if the same
            // character is stored, hence the comparison first.
            if (upper != c)
                result[i] = upper;
            // Cleared even when the character has no upper case, so "2nd" does not become "2Nd".
            wordStart = false;
        }
    }
    return result;
}

QString TTextHelperQmlService::replaceColorCodingsWithHtmlTags(const QString& textWithColorCodings)
{
    // The helper rewrites the string it is given, so it works on a copy and the caller's text
    // stays as it was.
    QString text = textWithColorCodings;
    chat::THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);
    return text;
}

int TTextHelperQmlService::tooltipTextFormat(const QString& text, int requestedFormat)
{
    // Text.PlainText 0, Text.RichText 1, Text.AutoText 2, Text.StyledText 4.
    constexpr int plainText = 0;
    constexpr int richText = 1;
    constexpr int autoText = 2;
    // Only automatic detection is resolved here; every other value, known or not, goes back
    // unchanged.
    if (requestedFormat != autoText)
        return requestedFormat;
    return Qt::mightBeRichText(text) ? richText : plainText;
}

QString TTextHelperQmlService::escapedForMarkup(const QString& text)
{
    // Text that detection reads as plain is drawn as it is. Otherwise its
    // first line held a '<', which escaped stays an "&lt;" there: detection
    // still reads markup and draws the brackets, and the line breaks are
    // kept as breaks.
    if (!Qt::mightBeRichText(text))
        return text;
    // Escaping has to come first, or the inserted break tags would be escaped as well. "<b>a", a
    // line break and "b" become "&lt;b&gt;a<br>b".
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

namespace {

// An argument as QML's arg writes it: a number as QString::arg writes it.
QString argumentText(const QVariant& argument)
{
    // The cast to QMetaType::Type allows Float as a case, which QVariant's own type enumeration
    // does not list.
    switch (static_cast<QMetaType::Type>(argument.type())) {
    case QMetaType::Double:
    case QMetaType::Float:
        // QString::arg writes six significant digits by default: 1234567.0 becomes "1.23457e+06",
        // where toString would keep all its digits.
        return QStringLiteral("%1").arg(argument.toDouble());
    case QMetaType::Bool:
        // toString would give "true" or "false" instead of a number.
        return QString::number(argument.toBool() ? 1 : 0);
    default:
        return argument.toString();
    }
}

// The number of a placeholder "%n" or "%nn" at the index, or 0.
int placeholderAt(const QString& text, int index, int* pLength)
{
    // The size is tested before the next character is read, so a '%' at the end of the text is
    // plain text. The length stays unset here; callers use it only with a number above 0.
    if (text.at(index) != QLatin1Char('%') || index + 1 >= text.size() || !text.at(index + 1).isDigit())
        return 0;
    int number = text.at(index + 1).digitValue();
    *pLength = 2;
    // At most two digits belong to a placeholder: "%123" is number 12 followed by a literal "3".
    if (index + 2 < text.size() && text.at(index + 2).isDigit()) {
        number = number * 10 + text.at(index + 2).digitValue();
        *pLength = 3;
    }
    // "%0" and "%00" also give 0 and are therefore treated as ordinary text.
    return number;
}

} // namespace

QString TTextHelperQmlService::arg(const QString& text, const QVariantList& arguments)
{
    std::vector<int> numbers;
    for (int index = 0; index < text.size(); ++index) {
        int length = 0;
        if (const int number = placeholderAt(text, index, &length); number > 0)
            numbers.push_back(number);
    }
    // Sorted and without duplicates, a number's index is its rank, which is also the index of its
    // argument. "%3 of %1, %3" leaves {1, 3}, so with the arguments a and b it becomes "b of a,
    // b".
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QString result;
    result.reserve(text.size());
    for (int index = 0; index < text.size(); ++index) {
        int length = 0;
        const int number = placeholderAt(text, index, &length);
        const auto found = std::lower_bound(numbers.begin(), numbers.end(), number);
        const auto position = static_cast<int>(found - numbers.begin());
        // The test for a number above 0 is needed because lower_bound puts 0 at position 0, which
        // would pass for the first placeholder.
        if (number > 0 && position < arguments.size()) {
            result += argumentText(arguments.at(position));
            // The loop's own increment covers the last character: "%12" has length 3, so 2 are
            // added here.
            index += length - 1;
        } else {
            // For a placeholder without an argument only the '%' is copied now; its digits follow
            // as plain characters in the next rounds.
            result += text.at(index);
        }
    }
    return result;
}

QString TTextHelperQmlService::formatDateTime(int timestamp, bool withSeconds)
{
    const QDateTime dateTime =
        QDateTime::fromSecsSinceEpoch(orvan::shared::secondsSinceEpochFromTimestamp(timestamp), Qt::LocalTime);
    // A fixed pattern with a 24-hour clock, independent of the user's locale settings.
    return dateTime.toString(withSeconds ? QStringLiteral("yyyy-MM-dd, HH:mm:ss")
                                         : QStringLiteral("yyyy-MM-dd, HH:mm"));
}

QString TTextHelperQmlService::formatDateTimeWithTimeZoneBerlin(int timestamp, bool withSeconds)
{
    const QDateTime dateTime =
        QDateTime::fromSecsSinceEpoch(orvan::shared::secondsSinceEpochFromTimestamp(timestamp), Qt::LocalTime);
    return orvan::shared::formatServerDateTime(dateTime, withSeconds);
}

QString TTextHelperQmlService::createQmlMultiString(const QString& longString, const QString& shortString)
{
    return longString + orvan::shared::multiStringSeparator() + shortString;
}

} // namespace orvan::qmlcomponents
