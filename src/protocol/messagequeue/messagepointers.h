// The shared pointers in which protocol envelopes travel between the
// processors, the message queue and the handlers.
#pragma once

#include <memory>

namespace orvan::protobuf {

namespace protocol {
class GameserverMessage;
class GameclientMessage;
} // namespace protocol

using TGameserverMessagePointer = std::shared_ptr<protocol::GameserverMessage>;
using TGameclientMessagePointer = std::shared_ptr<protocol::GameclientMessage>;

} // namespace orvan::protobuf
