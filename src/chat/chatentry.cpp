/*
 * Builds chat entries, with one constructor per group of kinds, and compares them field by field.
 */
#include "chat/chatentry.h"

#include <utility>

namespace orvan::chat {

TChatEntry::TChatEntry(EChatEntryKind kind, QDateTime timestamp, QColor color, QString text)
    : kind(kind)
    , timestamp(std::move(timestamp))
    , text(std::move(text))
    , color(color)
{
    // Here the names mean the parameters, and timestamp and text have already been moved from. The
    // check is absent from release builds, where a speaker kind passed in would be kept with an
    // empty name.
    Q_ASSERT(kind == EChatEntryKind::ENTRY_PLAIN || kind == EChatEntryKind::ENTRY_LOOT);
}

TChatEntry::TChatEntry(QDateTime timestamp, QColor color, QString speakerName, QString text)
    : kind(EChatEntryKind::ENTRY_SPEAKER)
    , timestamp(std::move(timestamp))
    , text(std::move(text))
    , speakerName(std::move(speakerName))
    , color(color)
{
}

// The flag is stored as exactly 1 or 0, so equality can compare the numbers.
TChatEntry::TChatEntry(QDateTime timestamp, QColor color, QString speakerName, quint16 speakerLevel,
                       bool recentlyTraded, QString text, quint32 statementId)
    : kind(EChatEntryKind::ENTRY_STATEMENT)
    , timestamp(std::move(timestamp))
    , text(std::move(text))
    , statementId(statementId)
    , speakerName(std::move(speakerName))
    , speakerLevel(speakerLevel)
    , recentlyTraded(recentlyTraded ? 1 : 0)
    , color(color)
{
}

// Two statements alike in all but their statementId are different entries.
bool TChatEntry::operator==(const TChatEntry& other) const
{
    return kind == other.kind && timestamp == other.timestamp && text == other.text &&
           statementId == other.statementId && speakerName == other.speakerName && speakerLevel == other.speakerLevel &&
           recentlyTraded == other.recentlyTraded && color == other.color;
}

} // namespace orvan::chat
