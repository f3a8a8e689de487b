// The chat message mode between the protocol schema and the chat, value for
// value. A number that names no mode (41, 45 to 47, above 54) throws
// std::runtime_error "EChatmessageMode <n> couldn't be converted" in either
// direction, so it never reaches a channel or a request.
#pragma once

#include "chat/chatmessagemode.h"

namespace orvan::protobuf::protocol {
enum EChatMessageMode : int;
}

namespace orvan::chat {

EChatmessageMode toClientChatmessageMode(orvan::protobuf::protocol::EChatMessageMode value);
orvan::protobuf::protocol::EChatMessageMode toProtobufChatmessageMode(EChatmessageMode value);

} // namespace orvan::chat
