// Fixed colours of the chat: the colour of a message mode in the chat
// channels and over the map, and the outfit colour palette by index.
#pragma once

#include "chat/chatmessagemode.h"

#include <QColor>
#include <QtGlobal>

namespace orvan::chat {

// A mode that is never shown in a channel (or a number that names no mode)
// throws std::runtime_error "No chat channel color selected for EChatmessageMode <n>!".
QColor chatMessageModeColor(EChatmessageMode mode);
// A mode that is never shown over the map throws std::runtime_error
// "No text overlay color selected for EChatmessageMode <n>!".
QColor textOverlayMessageModeColor(EChatmessageMode mode);

// The outfit palette (shared with every outfit view): 0 to 133, white above.
QColor outfitColorFromIndex(quint8 index);
// The first palette index with exactly this colour; 0 (white) when none has it.
quint8 outfitColorIndex(const QColor& color);

} // namespace orvan::chat
