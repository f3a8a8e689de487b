#include "shared/logging/secretredaction.h"

#include <QRegularExpression>

namespace shared {

const QString RedactedValue = QStringLiteral("***");

namespace {

// Names are matched without regard to case; underscores and hyphens are
// optional so that "session_key", "sessionKey" and "session-key" all match.
const QString SecretNamePattern = QStringLiteral(
    R"((?:pass[_-]?word|passwd|session[_-]?key|token|two[_-]?factor[_-]?token|e?mail[_-]?code|xtea[_-]?key|packet[_-]?key))");

const QStringList QuickCheckWords = {
    QStringLiteral("pass"),
    QStringLiteral("key"),
    QStringLiteral("token"),
    QStringLiteral("code"),
};

// Capture 1 of both expressions is the value to mask.
const QRegularExpression& quotedValuePattern()
{
    // "name": "value"  or  name: "value"  (value with escaped quotes allowed)
    static const QRegularExpression Pattern(QStringLiteral(R"re((?<![\w-])"?)re") + SecretNamePattern +
                                                QStringLiteral(R"re("?\s*[:=]\s*"((?:[^"\\]|\\.)*)")re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return Pattern;
}

const QRegularExpression& plainValuePattern()
{
    // name=value in queries and forms, name: value in plain text; stops at
    // the usual delimiters.
    static const QRegularExpression Pattern(QStringLiteral(R"re((?<![\w-]))re") + SecretNamePattern +
                                                QStringLiteral(R"re(\s*[=:]\s*([^"\s&;,}\]]+))re"),
                                            QRegularExpression::CaseInsensitiveOption);
    return Pattern;
}

QString replaceGroup(const QString& Text, const QRegularExpression& Pattern, int ValueGroup)
{
    QString Result;
    int Position = 0;
    auto Matches = Pattern.globalMatch(Text);
    while (Matches.hasNext()) {
        const auto Match = Matches.next();
        Result += Text.midRef(Position, Match.capturedStart(ValueGroup) - Position);
        Result += RedactedValue;
        Position = Match.capturedEnd(ValueGroup);
    }
    if (Position == 0)
        return Text;
    Result += Text.midRef(Position);
    return Result;
}

} // namespace

QString redactSecrets(const QString& Text)
{
    // Most log lines name no secret: skip the expressions for them.
    const bool MayHoldSecret =
        std::any_of(QuickCheckWords.cbegin(), QuickCheckWords.cend(),
                    [&Text](const QString& Word) { return Text.contains(Word, Qt::CaseInsensitive); });
    if (!MayHoldSecret)
        return Text;
    const QString Quoted = replaceGroup(Text, quotedValuePattern(), 1);
    return replaceGroup(Quoted, plainValuePattern(), 1);
}

} // namespace shared
