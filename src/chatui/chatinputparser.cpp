/*
 * Splits a typed line into a kind, a recipient and the remaining text, keeping no state between
 * calls. parseChatInput trims the line and branches on its first character; for a "#" line it cuts
 * off the first word and lets commandKind classify it. Lines without a prefix come back whole as
 * PLAIN.
 */
#include "chatui/chatinputparser.h"

#include <QRegularExpression>

namespace orvan::gamewindow {

namespace {

EChatInputKind commandKind(const QString& commandWord)
{
    // A lone "#" has no second character to read: "# hello" becomes PLAIN with the text "hello".
    if (commandWord.size() < 2)
        return EChatInputKind::PLAIN;
    // Only this letter counts, so "#y hi" and "#yell hi" both yell. The caller has already lowered
    // the case.
    switch (commandWord.at(1).unicode()) {
    case 'b':
        return EChatInputKind::GAMEMASTER_BROADCAST;
    case 'c':
        return EChatInputKind::GAMEMASTER_CHANNEL;
    case 'i':
        return EChatInputKind::INVITE;
    case 's':
        return EChatInputKind::SAY;
    case 'w':
        return EChatInputKind::WHISPER;
    case 'x':
        return EChatInputKind::EXCLUDE;
    case 'y':
        return EChatInputKind::YELL;
    default:
        return EChatInputKind::PLAIN;
    }
}

} // namespace

TParsedChatInput parseChatInput(const QString& typed)
{
    TParsedChatInput result;
    result.text = typed.trimmed();
    if (result.text.isEmpty())
        return result;

    const QChar first = result.text.at(0);
    if (first == QLatin1Char('#')) {
        static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
        const int blank = result.text.indexOf(whiteSpace);
        // A command without text stays an ordinary line: "#y" alone is returned as PLAIN, still
        // with its "#".
        if (blank < 0)
            return result;
        const QString commandWord = result.text.left(blank).toLower();
        result.text = result.text.mid(blank).trimmed();
        result.kind = commandKind(commandWord);
        return result;
    }
    if (first == QLatin1Char('*') || first == QLatin1Char('@')) {
        const int closing = result.text.indexOf(first, 1);
        // Catches both a missing closing sign (-1) and an empty name, as in "**" (1). The text
        // keeps its prefix then.
        if (closing <= 1) {
            result.kind = EChatInputKind::INVALID_PRIVATE_PREFIX;
            return result;
        }
        // For "*Bob* hi" closing is 4: three characters from index 1 give "Bob", and the rest from
        // index 5 is trimmed to "hi".
        result.recipient = result.text.mid(1, closing - 1);
        result.text = result.text.mid(closing + 1).trimmed();
        result.kind =
            first == QLatin1Char('*') ? EChatInputKind::PRIVATE_MESSAGE : EChatInputKind::GAMEMASTER_PRIVATE_MESSAGE;
        return result;
    }
    return result;
}

} // namespace orvan::gamewindow
