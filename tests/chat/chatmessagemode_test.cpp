/*
 * Checks the mapping from message modes to speech volumes and back. Forward, eight mode numbers
 * have a volume and the other numbers up to 255 must throw; backward, only whisper, say and yell
 * are accepted. Both failures are a std::runtime_error with the offending number in its text,
 * which runtimeErrorOf turns into a string to compare.
 */
#include "chat/chatmessagemode.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

using namespace orvan::chat;

namespace {

// A call that returns normally gives "no exception", which matches none of the expected messages.
template <typename TCall>
std::string runtimeErrorOf(TCall call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "no exception";
}

TEST(ChatmessageModeTest, SpeechVolumeOfEveryMode)
{
    // The modes are keyed by number, so an enumerator that gets another number is caught too,
    // which a table of names would miss.
    const std::map<int, ESpeechVolume> volumes = {
        {2, ESpeechVolume::SPEECH_WHISPER}, // WHISPER
        {1, ESpeechVolume::SPEECH_SAY},     // SAY
        {3, ESpeechVolume::SPEECH_YELL},    // YELL
        {9, ESpeechVolume::SPEECH_SPELL},   // SPELL
        {36, ESpeechVolume::SPEECH_BARK},   // BARK_LOW
        {37, ESpeechVolume::SPEECH_BARK},   // BARK_LOUD
        {52, ESpeechVolume::SPEECH_BARK},   // POTION
        {53, ESpeechVolume::SPEECH_BARK},   // BARK_LOGGED
    };
    for (int value = 0; value <= 255; ++value) {
        SCOPED_TRACE(value);
        const auto mode = static_cast<EChatmessageMode>(value);
        const auto it = volumes.find(value);
        if (it != volumes.end()) {
            EXPECT_EQ(speechVolumeFromChatmessageMode(mode), it->second);
        } else {
            EXPECT_EQ(runtimeErrorOf([mode] { speechVolumeFromChatmessageMode(mode); }),
                      "EChatmessageMode " + std::to_string(value) + " has no speech volume!");
        }
    }
}

TEST(ChatmessageModeTest, OnlyWhisperSayAndYellConvertBackToAMode)
{
    EXPECT_EQ(chatmessageModeFromSpeechVolume(ESpeechVolume::SPEECH_WHISPER), EChatmessageMode::WHISPER);
    EXPECT_EQ(chatmessageModeFromSpeechVolume(ESpeechVolume::SPEECH_SAY), EChatmessageMode::SAY);
    EXPECT_EQ(chatmessageModeFromSpeechVolume(ESpeechVolume::SPEECH_YELL), EChatmessageMode::YELL);
    // SPELL goes to 4 but 4 has no way back; barks neither, nor numbers past the list.
    EXPECT_EQ(speechVolumeFromChatmessageMode(EChatmessageMode::SPELL), ESpeechVolume::SPEECH_SPELL);
    // Four modes share SPEECH_BARK, so a bark could not name a single mode. For 5 the text reads
    // "ESpeechVolume 5 should not be converted to EChatmessageMode!".
    for (int value : {3, 4, 5, 255}) {
        EXPECT_EQ(runtimeErrorOf([value] { chatmessageModeFromSpeechVolume(static_cast<ESpeechVolume>(value)); }),
                  "ESpeechVolume " + std::to_string(value) + " should not be converted to EChatmessageMode!");
    }
}

} // namespace
