// The mode of a chat or server text, numbered as the protocol numbers it, and
// the speech volume of a line spoken on the map.
#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace orvan::chat {

// The numbers 41, 45, 46 and 47 name no mode.
enum class EChatmessageMode : quint8 {
    NONE = 0,
    SAY = 1,
    WHISPER = 2,
    YELL = 3,
    PRIVATE_FROM = 4,
    PRIVATE_TO = 5,
    CHANNEL_MANAGEMENT = 6,
    CHANNEL = 7,
    CHANNEL_HIGHLIGHT = 8,
    SPELL = 9,
    NPC_FROM_START_BLOCK = 10,
    NPC_FROM = 11,
    NPC_TO = 12,
    GAMEMASTER_BROADCAST = 13,
    GAMEMASTER_CHANNEL = 14,
    GAMEMASTER_PRIVATE_FROM = 15,
    GAMEMASTER_PRIVATE_TO = 16,
    LOGIN = 17,
    ADMIN = 18,
    GAME = 19,
    GAME_HIGHLIGHT = 20,
    FAILURE = 21,
    LOOK = 22,
    DAMAGE_DEALED = 23,
    DAMAGE_RECEIVED = 24,
    HEAL = 25,
    EXP = 26,
    DAMAGE_OTHERS = 27,
    HEAL_OTHERS = 28,
    EXP_OTHERS = 29,
    STATUS = 30,
    LOOT = 31,
    TRADE_NPC = 32,
    GUILD = 33,
    PARTY_MANAGEMENT = 34,
    PARTY = 35,
    BARK_LOW = 36,
    BARK_LOUD = 37,
    REPORT = 38,
    HOTKEY_USE = 39,
    TUTORIAL_HINT = 40,
    MARKET = 42,
    MANA = 43,
    ACHIEVEMENT = 44,
    GAME_SERVERLOG = 48,
    BOOSTED_CREATURE = 49,
    OFFLINE_TRAINING_PROGRESS = 50,
    STORE = 51,
    POTION = 52,
    BARK_LOGGED = 53,
    MESSAGE_TO_CONFIRMED = 54,
};

enum class ESpeechVolume : quint8 {
    SPEECH_WHISPER = 0,
    SPEECH_SAY = 1,
    SPEECH_YELL = 2,
    SPEECH_BARK = 3,
    SPEECH_SPELL = 4,
};

// True for the numbers that name a mode.
bool isChatmessageMode(int value);

// SAY, WHISPER, YELL, SPELL and the four barks; any other mode throws
// std::runtime_error "EChatmessageMode <n> has no speech volume!".
ESpeechVolume speechVolumeFromChatmessageMode(EChatmessageMode mode);
// Whisper, say and yell only; any other volume throws std::runtime_error
// "ESpeechVolume <n> should not be converted to EChatmessageMode!".
EChatmessageMode chatmessageModeFromSpeechVolume(ESpeechVolume volume);

} // namespace orvan::chat

Q_DECLARE_METATYPE(orvan::chat::EChatmessageMode)
