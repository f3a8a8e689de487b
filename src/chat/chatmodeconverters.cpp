#include "chat/chatmodeconverters.h"

#include "protobuf/protocol/types_client_shared.pb.h"

#include <QString>

#include <stdexcept>

namespace orvan::chat {

namespace pb = orvan::protobuf::protocol;

namespace {

// The two enumerations share their numbers; these spot checks catch a schema
// that renumbers a mode.
static_assert(static_cast<int>(EChatmessageMode::TUTORIAL_HINT) == pb::CHATMESSAGE_MODE_TUTORIAL_HINT);
static_assert(static_cast<int>(EChatmessageMode::MARKET) == pb::CHATMESSAGE_MODE_MARKET);
static_assert(static_cast<int>(EChatmessageMode::ACHIEVEMENT) == pb::CHATMESSAGE_MODE_ACHIEVEMENT);
static_assert(static_cast<int>(EChatmessageMode::GAME_SERVERLOG) == pb::CHATMESSAGE_MODE_GAME_SERVERLOG);
static_assert(static_cast<int>(EChatmessageMode::MESSAGE_TO_CONFIRMED) == pb::CHATMESSAGE_MODE_MESSAGE_TO_CONFIRMED);

int checkedMode(int value)
{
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
