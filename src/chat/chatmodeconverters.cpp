/*
 * Casts modes between the schema's enumeration and the client's after checking that the number
 * names a mode, so both directions accept the same set.
 */
#include "chat/chatmodeconverters.h"

#include "protobuf/protocol/types_client_shared.pb.h"

#include <QString>

#include <stdexcept>

namespace orvan::chat {

namespace pb = orvan::protobuf::protocol;

namespace {

// The two enumerations share their numbers (chat/enummirrors.cpp checks them).
int checkedMode(int value)
{
    // The check runs on the int, before any narrowing to 8 bits: 300 is refused here instead of
    // arriving as 44, ACHIEVEMENT.
    if (!isChatmessageMode(value))
        throw std::runtime_error(QStringLiteral("EChatmessageMode %1 couldn't be converted").arg(value).toStdString());
    return value;
}

} // namespace

EChatmessageMode toClientChatmessageMode(pb::EChatMessageMode value)
{
    return static_cast<EChatmessageMode>(checkedMode(static_cast<int>(value)));
}

pb::EChatMessageMode toProtobufChatmessageMode(EChatmessageMode value)
{
    return static_cast<pb::EChatMessageMode>(checkedMode(static_cast<int>(value)));
}

} // namespace orvan::chat
