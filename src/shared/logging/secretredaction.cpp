#include "shared/logging/secretredaction.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace shared {

const QString redactedValue = QStringLiteral("***");

namespace {

// Names are matched without regard to case; underscores and hyphens are
// optional so that "session_key", "sessionKey" and "session-key" all match.
const QString secretNamePattern = QStringLiteral(
    R"((?:pass[_-]?word|passwd|session[_-]?key|client[_-]?session[_-]?id|token|two[_-]?factor[_-]?token|e?mail[_-]?code|xtea[_-]?key|packet[_-]?key))");

const QStringList quickCheckWords = {
    QStringLiteral("pass"),
    QStringLiteral("key"),
    QStringLiteral("token"),
    QStringLiteral("code"),
    // "clientsessionid": the tutorial's progress reports carry the session key under it.
    QStringLiteral("sessionid"),
};

// Capture 1 of both expressions is the value to mask.
const QRegularExpression& quotedValuePattern()
{
    // "name": "value"  or  name: "value"  (value with escaped quotes allowed)
    static const QRegularExpression pattern(QStringLiteral(R"re((?<![\w-])"?)re") + secretNamePattern +
                                                QStringLiteral(R"re("?\s*[:=]\s*"((?:[^"\\]|\\.)*)")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The same inside a text that is itself quoted, as QDebug quotes a text:
// each quote of the inner text stands escaped (\"), a backslash doubled.
// In the value an escaped quote of the inner text reads \\\", an escaped
// backslash \\\\, any other escape \\ and its letter, and a character
// QDebug escapes itself (\u007F) \ and its letter.
const QRegularExpression& escapedQuotedValuePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re((?<![\w-])(?:\\")?)re") + secretNamePattern +
            QStringLiteral(R"re((?:\\")?\s*[:=]\s*\\"((?:[^"\\]|\\\\\\"|\\\\\\\\|\\\\[^"\\]|\\[^"\\])*)\\")re"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& plainValuePattern()
{
    // name=value in queries and forms, name: value in plain text; stops at
    // the usual delimiters. An escaped quote starts a value of the pattern
    // above, already masked.
    static const QRegularExpression pattern(QStringLiteral(R"re((?<![\w-]))re") + secretNamePattern +
                                                QStringLiteral(R"re(\s*[=:]\s*(?!\\")([^"\s&;,}\]]+))re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// The start of an address: a scheme and "//" (capture 1 is the scheme).
const QRegularExpression& addressStartPattern()
{
    static const QRegularExpression pattern(QStringLiteral(R"re(\b([A-Za-z][A-Za-z0-9+.\-]*)://)re"));
    return pattern;
}

// Where the authority that starts at "from" ends: at the delimiters that
// end it in an address ("/", "?", "#"), or at the end of the line, since an
// address never runs on to the next one. What it holds (a space, a quote, a
// raw "@") is the address's own text, whatever the characters.
int authorityEnd(const QString& text, int from)
{
    for (int index = from; index < text.size(); ++index) {
        const QChar c = text.at(index);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            return index;
    }
    return text.size();
}

// The user information of every address in the text: everything between
// "//" and the last "@" of the authority, which is how an address is read
// (its host follows the last "@"). Where the text runs on after an address
// without a delimiter, more than the user information may go; never less.
QString removeUserInfoByAuthority(const QString& text)
{
    QString result;
    int position = 0;
    int searchFrom = 0;
    for (;;) {
        const auto match = addressStartPattern().match(text, searchFrom);
        if (!match.hasMatch())
            break;
        const int start = match.capturedEnd(0);
        const int end = authorityEnd(text, start);
        const int at = end > start ? text.lastIndexOf(QLatin1Char('@'), end - 1) : -1;
        if (at >= start) {
            result += text.midRef(position, start - position);
            position = at + 1;
        }
        // The next address may start inside this authority ("http://h1
        // http://u:pw@h2/"): the search goes on right after what was read.
        searchFrom = at >= start ? at + 1 : start;
    }
    if (position == 0)
        return text;
    result += text.midRef(position);
    return result;
}

// Qt's reading of an invalid address names its parts after the source
// (..."; scheme = "http", userinfo = "u:pw", host = "", path = "/x"): the
// user information's value runs to the quote before the next part's name,
// or to the line's last quote.
QString maskQtUserInfoComponents(const QString& text)
{
    static const QLatin1String componentStart("userinfo = \"");
    static const QRegularExpression nextComponent(QStringLiteral(R"re(", (?:host|port|path|query|fragment) = ")re"));
    int from = text.indexOf(componentStart);
    if (from < 0)
        return text;
    QString result = text;
    while (from >= 0) {
        const int valueStart = from + componentStart.size();
        const int lineEnd = [&] {
            const int newline = result.indexOf(QLatin1Char('\n'), valueStart);
            return newline < 0 ? result.size() : newline;
        }();
        const auto next = nextComponent.match(result, valueStart);
        int valueEnd = next.hasMatch() && next.capturedStart() < lineEnd ? next.capturedStart() : -1;
        if (valueEnd < 0) {
            valueEnd = result.lastIndexOf(QLatin1Char('"'), lineEnd - 1);
            if (valueEnd < valueStart)
                valueEnd = lineEnd;
        }
        result.replace(valueStart, valueEnd - valueStart, redactedValue);
        from = result.indexOf(componentStart, valueStart + redactedValue.size());
    }
    return result;
}

QString replaceGroup(const QString& text, const QRegularExpression& pattern, int valueGroup,
                     const QString& replacement = redactedValue)
{
    QString result;
    int position = 0;
    auto matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.midRef(position, match.capturedStart(valueGroup) - position);
        result += replacement;
        position = match.capturedEnd(valueGroup);
    }
    if (position == 0)
        return text;
    result += text.midRef(position);
    return result;
}

} // namespace

QString removeUserInfoFromAddresses(const QString& text)
{
    const QString withoutUserInfo =
        text.contains(QLatin1String("://")) && text.contains(QLatin1Char('@')) ? removeUserInfoByAuthority(text) : text;
    return maskQtUserInfoComponents(withoutUserInfo);
}

QString invalidAddressReason(const QUrl& address)
{
    if (address.isValid() || address.isEmpty())
        return QString();
    // Qt's text quotes the whole source after its reason; the source may hold
    // a password exactly where the reading failed, so it stays out.
    const QString text = address.errorString();
    const int sourceStart = text.indexOf(QLatin1String("; source was "));
    return sourceStart < 0 ? QStringLiteral("invalid address") : text.left(sourceStart);
}

QString addressForLog(const QUrl& address)
{
    if (address.isEmpty())
        return QString();
    if (!address.isValid())
        return QStringLiteral("(an invalid address: %1)").arg(invalidAddressReason(address));
    return address.toDisplayString(QUrl::RemoveUserInfo);
}

QString redactSecrets(const QString& input)
{
    const QString text = removeUserInfoFromAddresses(input);
    // Most log lines name no secret: skip the expressions for them.
    const bool mayHoldSecret =
        std::any_of(quickCheckWords.cbegin(), quickCheckWords.cend(),
                    [&text](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
    if (!mayHoldSecret)
        return text;
    const QString escaped = replaceGroup(text, escapedQuotedValuePattern(), 1);
    const QString quoted = replaceGroup(escaped, quotedValuePattern(), 1);
    return replaceGroup(quoted, plainValuePattern(), 1);
}

} // namespace shared
