// One formatted line of a chat channel's text and the prefix (time stamp,
// speaker, marks) that every line begins with. The chat channel controller
// keeps one line per shown entry and rebuilds it when the display flags
// change.
#pragma once

#include "chat/chatentry.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace orvan::chat {

// The plain-text prefix of an entry's line: "hh:mm" (or "hh:mm:ss") and a
// space when the time stamp is shown; for speaker and statement entries the
// speaker name, " (Traded)" (translated) and " [<level>]" for statements as flagged, and
// ": ". Not escaped: callers that build rich text escape it themselves.
QString chatEntryPrefix(bool showTimestamp, bool showSeconds, bool showLevel, const TChatEntry& entry);

struct TChatChannelLine
{
    // The link colour of the keywords in speaker lines (NPC speech).
    static const QColor keywordLinkColor;
    // Wrapped lines are indented by this many pixels under the first.
    static constexpr int hangingIndent = 10;

    // Rebuilds the line as one HTML paragraph: the escaped prefix and the
    // escaped, marked-up text in the entry's colour. The visible length counts
    // the characters of the line's plain text. Keeps the entry id.
    void setFromEntry(const TChatEntry& entry, bool showTimestamp, bool showSeconds, bool showLevel);

    QString htmlText;
    // Layout values the views cache per line; reset by every rebuild.
    std::array<qint32, 3> cachedValues{{0, 0, 0}};
    qint32 visibleLength = 0;
    // The entry's id in the chat storage; set by the controller.
    qint32 entryId = 0;
    // Positions within the line that the views mark (selection); -1 when none.
    qint32 firstPositionMark = -1;
    qint32 secondPositionMark = -1;
};

} // namespace orvan::chat
