/*
 * Decides which numbers are chat modes and maps modes to the speech volumes of lines spoken on the
 * map. The number check is the gate for values cast from the protocol, so it takes a plain int and
 * answers instead of throwing. The two volume mappings throw on a value without a counterpart, and
 * they are not inverses: several modes share one volume.
 */
#include "chat/chatmessagemode.h"

#include <QString>

#include <stdexcept>

namespace orvan::chat {

bool isChatmessageMode(int value)
{
    // The range is tested before the cast because the enumeration is stored in 8 bits. Without
    // this test 257 would be cut to 1 and pass as SAY.
    if (value < 0 || value > 255)
        return false;
    // Every enumerator is listed and there is no default, so a mode added to
    // the enumeration but not here fails the build with -Wswitch.
    switch (static_cast<EChatmessageMode>(value)) {
    case EChatmessageMode::NONE:
    case EChatmessageMode::SAY:
    case EChatmessageMode::WHISPER:
    case EChatmessageMode::YELL:
    case EChatmessageMode::PRIVATE_FROM:
    case EChatmessageMode::PRIVATE_TO:
    case EChatmessageMode::CHANNEL_MANAGEMENT:
    case EChatmessageMode::CHANNEL:
    case EChatmessageMode::CHANNEL_HIGHLIGHT:
    case EChatmessageMode::SPELL:
    case EChatmessageMode::NPC_FROM_START_BLOCK:
    case EChatmessageMode::NPC_FROM:
    case EChatmessageMode::NPC_TO:
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
    case EChatmessageMode::GAMEMASTER_PRIVATE_TO:
    case EChatmessageMode::LOGIN:
    case EChatmessageMode::ADMIN:
    case EChatmessageMode::GAME:
    case EChatmessageMode::GAME_HIGHLIGHT:
    case EChatmessageMode::FAILURE:
    case EChatmessageMode::LOOK:
    case EChatmessageMode::DAMAGE_DEALED:
    case EChatmessageMode::DAMAGE_RECEIVED:
    case EChatmessageMode::HEAL:
    case EChatmessageMode::EXP:
    case EChatmessageMode::DAMAGE_OTHERS:
    case EChatmessageMode::HEAL_OTHERS:
    case EChatmessageMode::EXP_OTHERS:
    case EChatmessageMode::STATUS:
    case EChatmessageMode::LOOT:
    case EChatmessageMode::TRADE_NPC:
    case EChatmessageMode::GUILD:
    case EChatmessageMode::PARTY_MANAGEMENT:
    case EChatmessageMode::PARTY:
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::REPORT:
    case EChatmessageMode::HOTKEY_USE:
    case EChatmessageMode::TUTORIAL_HINT:
    case EChatmessageMode::MARKET:
    case EChatmessageMode::MANA:
    case EChatmessageMode::ACHIEVEMENT:
    case EChatmessageMode::GAME_SERVERLOG:
    case EChatmessageMode::BOOSTED_CREATURE:
    case EChatmessageMode::OFFLINE_TRAINING_PROGRESS:
    case EChatmessageMode::STORE:
    case EChatmessageMode::POTION:
    case EChatmessageMode::BARK_LOGGED:
    case EChatmessageMode::MESSAGE_TO_CONFIRMED:
        return true;
    }
    // Reached by numbers that fit into 8 bits but name no mode, such as 41, 45 or 55.
    return false;
}

// The two enumerations are numbered differently, so a switch is needed and a cast would be wrong:
// WHISPER is mode 2, but volume 2 is SPEECH_YELL.
ESpeechVolume speechVolumeFromChatmessageMode(EChatmessageMode mode)
{
    switch (mode) {
    case EChatmessageMode::WHISPER:
        return ESpeechVolume::SPEECH_WHISPER;
    case EChatmessageMode::SAY:
        return ESpeechVolume::SPEECH_SAY;
    case EChatmessageMode::YELL:
        return ESpeechVolume::SPEECH_YELL;
    case EChatmessageMode::SPELL:
        return ESpeechVolume::SPEECH_SPELL;
    // Four modes fall together into one volume here, so the original mode cannot be recovered from
    // SPEECH_BARK.
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::POTION:
    case EChatmessageMode::BARK_LOGGED:
        return ESpeechVolume::SPEECH_BARK;
    // Because of this default the compiler does not report an unlisted mode. A new spoken mode
    // must be added above by hand, or it ends in the exception below.
    default:
        break;
    }
    throw std::runtime_error(
        QStringLiteral("EChatmessageMode %1 has no speech volume!").arg(static_cast<int>(mode)).toStdString());
}

// Undoes the mapping above for three volumes: SPEECH_YELL (2) gives YELL (3), which maps back to
// SPEECH_YELL.
EChatmessageMode chatmessageModeFromSpeechVolume(ESpeechVolume volume)
{
    switch (volume) {
    case ESpeechVolume::SPEECH_WHISPER:
        return EChatmessageMode::WHISPER;
    case ESpeechVolume::SPEECH_SAY:
        return EChatmessageMode::SAY;
    case ESpeechVolume::SPEECH_YELL:
        return EChatmessageMode::YELL;
    default:
        break;
    }
    // Barks and spells are never typed at a volume, so they have no way back.
    throw std::runtime_error(QStringLiteral("ESpeechVolume %1 should not be converted to EChatmessageMode!")
                                 .arg(static_cast<int>(volume))
                                 .toStdString());
}

} // namespace orvan::chat
