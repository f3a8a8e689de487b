#include "shared/logging/secretredaction.h"

#include <QRegularExpression>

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

const QRegularExpression& plainValuePattern()
{
    // name=value in queries and forms, name: value in plain text; stops at
    // the usual delimiters.
    static const QRegularExpression pattern(QStringLiteral(R"re((?<![\w-]))re") + secretNamePattern +
                                                QStringLiteral(R"re(\s*[=:]\s*([^"\s&;,}\]]+))re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// scheme://user:password@host: everything between "//" and the "@" of the
// authority (capture 1) goes, user and password alike. Neither may hold an
// unencoded "/", "?", "#" or "@", so the match cannot run past the host.
const QRegularExpression& userInfoPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"re(\b[A-Za-z][A-Za-z0-9+.\-]*://([^\s/?#@"'<>\[\]\\]*@))re"));
    return pattern;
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
    if (!text.contains(QLatin1String("://")) || !text.contains(QLatin1Char('@')))
        return text;
    return replaceGroup(text, userInfoPattern(), 1, QString());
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
    const QString quoted = replaceGroup(text, quotedValuePattern(), 1);
    return replaceGroup(quoted, plainValuePattern(), 1);
}

} // namespace shared
