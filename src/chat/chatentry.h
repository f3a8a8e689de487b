// One line of a chat channel as a value record. Channels copy entries in and
// out; nothing holds a pointer into a channel's entries.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace orvan::chat {

// Number of an entry within its channel: consecutive from 0, never reused.
using TChatEntryID = quint32;

enum class EChatEntryKind : qint32 {
    // System, server-log and client lines: timestamp, text, colour.
    ENTRY_PLAIN = 0,
    // A speaker without a level: adds the speaker name.
    ENTRY_SPEAKER = 1,
    // A spoken statement: adds level, statement id and the recently-traded flag.
    ENTRY_STATEMENT = 2,
    // Loot lines, whose text may hold colour codings.
    ENTRY_LOOT = 3,
};

struct TChatEntry
{
    // An empty plain line; for containers.
    TChatEntry() = default;
    // ENTRY_PLAIN or ENTRY_LOOT.
    TChatEntry(EChatEntryKind kind, QDateTime timestamp, QColor color, QString text);
    // ENTRY_SPEAKER.
    TChatEntry(QDateTime timestamp, QColor color, QString speakerName, QString text);
    // ENTRY_STATEMENT.
    TChatEntry(QDateTime timestamp, QColor color, QString speakerName, quint16 speakerLevel, bool recentlyTraded,
               QString text, quint32 statementId);

    bool operator==(const TChatEntry& other) const;
    bool operator!=(const TChatEntry& other) const { return !(*this == other); }

    // Fields a kind does not fill stay empty or zero.
    EChatEntryKind kind = EChatEntryKind::ENTRY_PLAIN;
    QDateTime timestamp;
    QString text;
    // The server's number of the statement, for reporting it; 0 when none.
    quint32 statementId = 0;
    QString speakerName;
    quint16 speakerLevel = 0;
    // The speaker has recently traded with the player.
    quint8 recentlyTraded = 0;
    QColor color;
};

} // namespace orvan::chat

Q_DECLARE_METATYPE(orvan::chat::TChatEntry)
