/*
 * Maps message modes to fixed colours through two separate tables, one for the chat channels and
 * one for the text over the map. Each lookup yields an empty optional for a mode its table lacks,
 * and the public function then throws. The outfit colour functions only pass on to the shared
 * palette.
 */
#include "chat/chatcolors.h"

#include "shared/outfitpalette/outfitpalette.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace orvan::chat {

namespace {

// The values are 0xRRGGBB with no alpha byte; QColor built from a QRgb ignores alpha and is
// opaque. 0xF0F000 is red 240, green 240, blue 0.
constexpr QRgb yellow = 0xF0F000;
constexpr QRgb lightBlue = 0x60F8F8;
constexpr QRgb violet = 0xA0A0FF;
constexpr QRgb green = 0x00F000;
constexpr QRgb orange = 0xF0B400;
constexpr QRgb red = 0xF86060;
constexpr QRgb white = 0xF0F0F0;
constexpr QRgb darkOrange = 0xFF6600;

std::optional<QRgb> chatColor(EChatmessageMode mode)
{
    using M = EChatmessageMode;
    switch (mode) {
    case M::SAY:
    case M::WHISPER:
    case M::YELL:
    case M::CHANNEL:
    case M::SPELL:
        return yellow;
    case M::PRIVATE_FROM:
    case M::NPC_FROM_START_BLOCK:
    case M::NPC_FROM:
        return lightBlue;
    case M::PRIVATE_TO:
    case M::NPC_TO:
    case M::GAMEMASTER_PRIVATE_TO:
        return violet;
    case M::CHANNEL_MANAGEMENT:
    case M::LOOK:
    case M::LOOT:
    case M::TRADE_NPC:
    case M::PARTY_MANAGEMENT:
    case M::HOTKEY_USE:
        return green;
    case M::CHANNEL_HIGHLIGHT:
        return orange;
    case M::GAMEMASTER_BROADCAST:
    case M::GAMEMASTER_CHANNEL:
    case M::GAMEMASTER_PRIVATE_FROM:
    case M::ADMIN:
    case M::GAME_HIGHLIGHT:
        return red;
    case M::LOGIN:
    case M::GAME:
    case M::DAMAGE_DEALED:
    case M::DAMAGE_RECEIVED:
    case M::HEAL:
    case M::EXP:
    case M::DAMAGE_OTHERS:
    case M::HEAL_OTHERS:
    case M::EXP_OTHERS:
    case M::STATUS:
    case M::GUILD:
    case M::PARTY:
    case M::REPORT:
    case M::MANA:
    case M::ACHIEVEMENT:
    case M::GAME_SERVERLOG:
    case M::BOOSTED_CREATURE:
    case M::OFFLINE_TRAINING_PROGRESS:
    case M::STORE:
        return white;
    case M::BARK_LOGGED:
        return darkOrange;
    // Takes in modes that only the overlay table knows, such as FAILURE, POTION and BARK_LOW, as
    // well as numbers that name no mode. Because of this label a compiler need not report a newly
    // added mode; it shows up as an exception at run time.
    default:
        return std::nullopt;
    }
}

// Modes found in both tables have the same colour in each, so a colour changed in one usually has
// to be changed in the other. CHANNEL, GUILD and PARTY are among those that have a chat colour but
// none here.
std::optional<QRgb> overlayColor(EChatmessageMode mode)
{
    using M = EChatmessageMode;
    switch (mode) {
    case M::SAY:
    case M::WHISPER:
    case M::YELL:
    case M::SPELL:
        return yellow;
    case M::PRIVATE_FROM:
    case M::NPC_FROM_START_BLOCK:
    case M::NPC_FROM:
        return lightBlue;
    case M::GAMEMASTER_BROADCAST:
    case M::GAMEMASTER_PRIVATE_FROM:
    case M::ADMIN:
    case M::GAME_HIGHLIGHT:
        return red;
    case M::LOGIN:
    case M::GAME:
    case M::FAILURE:
    case M::STATUS:
    case M::REPORT:
    case M::ACHIEVEMENT:
    case M::BOOSTED_CREATURE:
    case M::OFFLINE_TRAINING_PROGRESS:
    case M::STORE:
    case M::MESSAGE_TO_CONFIRMED:
        return white;
    case M::LOOK:
    case M::LOOT:
    case M::TRADE_NPC:
    case M::PARTY_MANAGEMENT:
    case M::HOTKEY_USE:
        return green;
    case M::BARK_LOW:
    case M::BARK_LOUD:
    case M::POTION:
    case M::BARK_LOGGED:
        return darkOrange;
    default:
        return std::nullopt;
    }
}

} // namespace

QColor chatMessageModeColor(EChatmessageMode mode)
{
    // The test is whether the optional holds a value, not whether the colour is nonzero, so black
    // could be added to a table.
    if (const auto rgb = chatColor(mode))
        return QColor(*rgb);
    throw std::runtime_error(QStringLiteral("No chat channel color selected for EChatmessageMode %1!")
                                 .arg(static_cast<int>(mode))
                                 .toStdString());
}

QColor textOverlayMessageModeColor(EChatmessageMode mode)
{
    if (const auto rgb = overlayColor(mode))
        return QColor(*rgb);
    throw std::runtime_error(QStringLiteral("No text overlay color selected for EChatmessageMode %1!")
                                 .arg(static_cast<int>(mode))
                                 .toStdString());
}

QColor outfitColorFromIndex(quint8 index)
{
    return orvan::shared::colorFromPaletteIndex(index);
}

// The cast loses nothing for the palette's indices, which end at 133. Going from index to colour
// and back need not return the same index: 200 gives white, and white gives the first index that
// has it.
quint8 outfitColorIndex(const QColor& color)
{
    return static_cast<quint8>(orvan::shared::paletteIndexOfColor(color));
}

} // namespace orvan::chat
