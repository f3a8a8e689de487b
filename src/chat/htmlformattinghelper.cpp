/*
 * Rewrites coded text in place with regular expressions. Object and colour codings share one loop
 * that asks a callback for each replacement, while keyword links and line breaks use QString's own
 * replace. Order matters to callers: the keyword pattern accepts any braced text, so object and
 * colour codings must be expanded before keywords are linked.
 */
#include "chat/htmlformattinghelper.h"

#include "chat/chatlogging.h"

#include <QRegularExpression>

namespace orvan::chat {

const QString THtmlFormattingHelper::colorTagStart = QStringLiteral("<font color=\"%1\">");
const QString THtmlFormattingHelper::colorTagEnd = QStringLiteral("</font>");
// Filled in two stages: arg() puts the colour into %1, then the regular expression replacement
// puts the keyword into \1.
const QString THtmlFormattingHelper::keywordLinkStart =
    QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
const QString THtmlFormattingHelper::keywordLinkEnd = QStringLiteral("</a>");
// The break keeps its newline, so replacing newlines a second time on the same text would double
// the breaks.
const QString THtmlFormattingHelper::lineBreak = QStringLiteral("<br>\n");
const QString THtmlFormattingHelper::bulletListItem = QStringLiteral("&bull; %1<br>");
const QString THtmlFormattingHelper::braceOpen = QStringLiteral("{");
const QString THtmlFormattingHelper::braceClose = QStringLiteral("}");

namespace {

const QRegularExpression& objectCodingPattern()
{
    // Digits must follow the brace directly, so a colour coding never matches. The name may be
    // empty and ends at the first closing brace.
    static const QRegularExpression pattern(QStringLiteral("\\{([0-9]+)\\|([^\\}]*)\\}"));
    return pattern;
}

const QRegularExpression& colorCodingPattern()
{
    // Exactly six hex digits are required; "{#fff|x}" stays as it is.
    static const QRegularExpression pattern(QStringLiteral("\\{(#[0-9a-fA-F]{6})\\|([^\\}]*)\\}"));
    return pattern;
}

// Rewrites every match in a copy, resuming behind each inserted replacement so
// that a replacement holding markup itself is never expanded again.
template <typename TReplace>
void replaceMatches(QString& text, const QRegularExpression& pattern, const TReplace& replace)
{
    // The work is done on a copy that is assigned only at the end, which keeps the caller's text
    // intact if the callback throws.
    QString result = text;
    int position = 0;
    for (;;) {
        const QRegularExpressionMatch match = pattern.match(result, position);
        if (!match.hasMatch())
            break;
        const QString replacement = replace(match);
        result.replace(match.capturedStart(), match.capturedLength(), replacement);
        // With "{1|a}{2|b}" and a first replacement of 8 characters, the search resumes at 8,
        // where the second coding now starts. An empty replacement still makes progress, because
        // the match itself is gone.
        position = match.capturedStart() + replacement.length();
    }
    text = result;
}

// The digits as a number cut to 16 bits; any count of digits is read without
// overflow.
quint16 objectTypeFromDigits(const QStringRef& digits)
{
    quint32 value = 0;
    bool cut = false;
    for (const QChar digit : digits) {
        value = value * 10 + static_cast<quint32>(digit.unicode() - u'0');
        // Cutting at each step gives the same result as cutting at the end: "655370" passes 65537,
        // which becomes 1, and ends as 10, which is 655370 modulo 65536. The value stays at or
        // below 65535 * 10 + 9, far from the 32-bit limit.
        if (value > 0xFFFF) {
            cut = true;
            value &= 0xFFFF;
        }
    }
    if (cut)
        qCWarning(lcChatMarkup) << "Object coding number" << digits << "exceeds 16 bits; using" << value;
    return static_cast<quint16>(value);
}

} // namespace

void THtmlFormattingHelper::replaceObjectCodings(QString& text, const TObjectCodingReplacer& replacer)
{
    replaceMatches(text, objectCodingPattern(), [&replacer](const QRegularExpressionMatch& match) {
        return replacer(objectTypeFromDigits(match.capturedRef(1)), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceColorCodings(QString& text, const TColorCodingReplacer& replacer)
{
    replaceMatches(text, colorCodingPattern(), [&replacer](const QRegularExpressionMatch& match) {
        return replacer(QColor(match.captured(1)), match.captured(2));
    });
}

void THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(QString& text)
{
    replaceColorCodings(text, [](const QColor& color, const QString& codedText) {
        // The three-argument arg() fills all places in one pass, so a "%1" inside the coded text
        // is not taken for a placeholder.
        return QStringLiteral("%1%2%3").arg(colorTagStart.arg(color.name()), codedText, colorTagEnd);
    });
}

void THtmlFormattingHelper::wrapInFontColor(QString& text, const QColor& color)
{
    text = colorTagStart.arg(color.name()) + text + colorTagEnd;
}

void THtmlFormattingHelper::replaceNewlinesWithBreaks(QString& text)
{
    text.replace(QStringLiteral("\n"), lineBreak, Qt::CaseSensitive);
}

void THtmlFormattingHelper::makeKeywordLinks(QString& text, const QColor& color)
{
    static const QRegularExpression adjacentBraces(QStringLiteral("\\}(\\s*)\\{"));
    static const QRegularExpression keyword(QStringLiteral("\\{([^\\}]*)\\}"));
    // Joining must come before linking: "{buy} {fish}" first becomes "{buy fish}" and then one
    // link instead of two.
    text.replace(adjacentBraces, QStringLiteral("\\1"));
    // The colour name holds no backslash, so \1 stays the only reference.
    text.replace(keyword, QStringLiteral("%1\\1%2").arg(keywordLinkStart.arg(color.name()), keywordLinkEnd));
}

QString THtmlFormattingHelper::makeBulletListItem(const QString& text)
{
    return bulletListItem.arg(text);
}

} // namespace orvan::chat
