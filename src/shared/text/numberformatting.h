// Numbers as the player reads them: English digit grouping, and
// "multi-strings" that carry ever shorter variants of one amount so that a
// QML text item can show the longest that fits its width.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orvan::shared {

// The character U+009C (STRING TERMINATOR) that separates the variants of a
// multi-string; QML text items elide to the first variant that fits.
const QString& multiStringSeparator();

// The variants in list order, joined with the separator.
QString joinStringList(const QStringList& variants);

} // namespace orvan::shared

namespace shared {

// English grouping whatever the system locale: "-1,234,567".
QString formatInt64WithDigitGrouping(qint64 number);
// The same for amounts past the signed range: "18,446,744,073,709,551,615".
QString formatUInt64WithDigitGrouping(quint64 number);

// The grouped number, then for every power of 1000 that |number| reaches (up
// to 10^18) the truncated quotient grouped with " k", " kk", ... and again
// without the blank. Every variant starts with "+" when withPlusSign is set
// and number is positive.
QString abbreviatedTextsForInt64(qint64 number, bool withPlusSign);
// The same variants for an unsigned amount, whose top half has no signed
// form: gold and loot values are kept unsigned.
QString abbreviatedTextsForUInt64(quint64 amount);

} // namespace shared
