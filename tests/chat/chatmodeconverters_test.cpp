/*
 * Compares the two mode converters and isChatmessageMode with the protobuf schema. For each number
 * from -1 to 300 the generated EChatMessageMode_IsValid decides whether it must pass both ways
 * unchanged or throw the message that conversionError builds. A second test pins some numbers and
 * names by hand.
 */
#include "chat/chatmodeconverters.h"

#include "protobuf/protocol/types_client_shared.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace pb = orvan::protobuf::protocol;
using namespace orvan::chat;

namespace {

// Both converters use the same text, for example "EChatmessageMode 41 couldn't be converted".
std::string conversionError(int value)
{
    return "EChatmessageMode " + std::to_string(value) + " couldn't be converted";
}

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

// The schema's own list of modes decides what passes, so the client's list
// cannot drift from it unnoticed.
TEST(ChatModeConvertersTest, BothDirectionsAcceptExactlyTheSchemasModesUnchanged)
{
    // The range runs past both ends of a byte: a converter that cut the number to 8 bits before
    // checking it would take 257 for 1.
    for (int value = -1; value <= 300; ++value) {
        SCOPED_TRACE(value);
        const auto protocolValue = static_cast<pb::EChatMessageMode>(value);
        if (pb::EChatMessageMode_IsValid(value)) {
            EXPECT_TRUE(isChatmessageMode(value));
            EXPECT_EQ(static_cast<int>(toClientChatmessageMode(protocolValue)), value);
            EXPECT_EQ(static_cast<int>(toProtobufChatmessageMode(static_cast<EChatmessageMode>(value))), value);
        } else {
            EXPECT_FALSE(isChatmessageMode(value));
            EXPECT_EQ(runtimeErrorOf([protocolValue] { toClientChatmessageMode(protocolValue); }),
                      conversionError(value));
            // The way back to protobuf is tried only with numbers that fit a byte.
            if (value >= 0 && value <= 255) {
                EXPECT_EQ(runtimeErrorOf([value] { toProtobufChatmessageMode(static_cast<EChatmessageMode>(value)); }),
                          conversionError(value));
            }
        }
    }
}

TEST(ChatModeConvertersTest, GapsAndTheEndOfTheListAreRejected)
{
    // If the schema gave one of these numbers to a mode, the sweep above would follow it, while
    // this list would fail.
    for (int value : {41, 45, 46, 47, 55}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(runtimeErrorOf([value] { toClientChatmessageMode(static_cast<pb::EChatMessageMode>(value)); }),
                  conversionError(value));
        EXPECT_EQ(runtimeErrorOf([value] { toProtobufChatmessageMode(static_cast<EChatmessageMode>(value)); }),
                  conversionError(value));
    }
    // The sweep compares bare numbers; these lines tie the names on both sides together, so
    // swapped names are noticed.
    EXPECT_EQ(toClientChatmessageMode(pb::CHATMESSAGE_MODE_TUTORIAL_HINT), EChatmessageMode::TUTORIAL_HINT);
    EXPECT_EQ(toClientChatmessageMode(pb::CHATMESSAGE_MODE_MARKET), EChatmessageMode::MARKET);
    EXPECT_EQ(toProtobufChatmessageMode(EChatmessageMode::MESSAGE_TO_CONFIRMED),
              pb::CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED);
}

} // namespace
