// The prefix commands of a typed chat line: "#y" and its siblings, "*name*"
// for a private message and "@name@" for a gamemaster's one. Parsing only;
// the chat controller decides what each kind sends.
#pragma once

#include <QString>

namespace orvan::gamewindow {

enum class EChatInputKind : int {
    INVALID_PRIVATE_PREFIX = 0,
    PLAIN = 1,
    SAY = 2,
    YELL = 3,
    WHISPER = 4,
    GAMEMASTER_BROADCAST = 5,
    GAMEMASTER_CHANNEL = 6,
    PRIVATE_MESSAGE = 7,
    GAMEMASTER_PRIVATE_MESSAGE = 8,
    INVITE = 9,
    EXCLUDE = 10,
};

struct TParsedChatInput
{
    EChatInputKind kind = EChatInputKind::PLAIN;
    QString recipient;
    // The text without its prefix, trimmed.
    QString text;
};

// Trims the line, then reads its prefix. A "#" command is decided by the
// second letter of its word; a word of one letter is dropped as a plain line.
TParsedChatInput parseChatInput(const QString& typed);

} // namespace orvan::gamewindow
