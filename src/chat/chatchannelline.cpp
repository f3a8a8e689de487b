/*
 * Turns a chat entry into one HTML paragraph and counts its visible characters. The prefix is
 * built as plain text, then escaped and joined with the marked-up message.
 */
#include "chat/chatchannelline.h"

#include "chat/htmlformattinghelper.h"

#include <QTextDocumentFragment>

namespace orvan::chat {

const QColor TChatChannelLine::keywordLinkColor(32, 160, 255);

QString chatEntryPrefix(bool showTimestamp, bool showSeconds, bool showLevel, const TChatEntry& entry)
{
    QString prefix;
    // Only a capacity hint, so longer names still fit; the sizes differ by the three characters of
    // ":ss".
    prefix.reserve(showSeconds ? 49 : 46);
    if (showTimestamp) {
        prefix += entry.timestamp.toString(showSeconds ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        prefix += QLatin1Char(' ');
    }
    // Plain and loot entries skip this block, colon included. A statement by Anna at level 35 with
    // time and level shown gives "14:05 Anna [35]: ", 17 characters.
    if (entry.kind == EChatEntryKind::ENTRY_SPEAKER || entry.kind == EChatEntryKind::ENTRY_STATEMENT) {
        prefix += entry.speakerName;
        if (entry.kind == EChatEntryKind::ENTRY_STATEMENT) {
            if (entry.recentlyTraded != 0) {
                prefix += QLatin1Char(' ');
                prefix += qtTrId("chat_speaker_recently_traded");
            }
            if (showLevel) {
                prefix += QLatin1String(" [");
                prefix += QString::number(entry.speakerLevel);
                prefix += QLatin1Char(']');
            }
        }
        prefix += QLatin1String(": ");
    }
    return prefix;
}

void TChatChannelLine::setFromEntry(const TChatEntry& entry, bool showTimestamp, bool showSeconds, bool showLevel)
{
    firstPositionMark = -1;
    secondPositionMark = -1;

    // The speaker name comes from the server: escaped like the text, so a "<"
    // or "&" in it can neither break the line nor inject markup. The visible
    // length counts the plain prefix.
    const QString prefix = chatEntryPrefix(showTimestamp, showSeconds, showLevel, entry);
    // Measured before escaping, which turns one "&" into five characters.
    const int prefixLength = prefix.length();
    QString html = prefix.toHtmlEscaped();

    // Escaping must come before the helpers add tags, or their tags would be escaped too.
    QString text = entry.text.toHtmlEscaped();
    THtmlFormattingHelper::replaceNewlinesWithBreaks(text);
    if (entry.kind == EChatEntryKind::ENTRY_SPEAKER)
        THtmlFormattingHelper::makeKeywordLinks(text, keywordLinkColor);
    else if (entry.kind == EChatEntryKind::ENTRY_LOOT)
        THtmlFormattingHelper::replaceColorCodingsWithHtmlTags(text);

    // Parsing the HTML back leaves tags out and counts an entity once: "a<b" adds 3, not 6.
    visibleLength = prefixLength + QTextDocumentFragment::fromHtml(text).toPlainText().length();

    html += text;
    THtmlFormattingHelper::wrapInFontColor(html, entry.color);
    // The message is appended after arg has run, so a "%1" typed in chat stays as it is.
    htmlText = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">").arg(hangingIndent) + html +
               QLatin1String("</p>");

    cachedValues = {{0, 0, 0}};
}

} // namespace orvan::chat
