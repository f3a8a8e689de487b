// Turns game-action contexts into the protocol's object positions and
// identifiers when handlers build client requests. The session makes one and
// hands it to the handlers that send requests.
#pragma once

namespace orvan::protobuf::protocol {
class ObjectPosition;
class ObjectIdentifier;
} // namespace orvan::protobuf::protocol

namespace orvan::input {
class IGameActionContext;
}

namespace orvan::protocol {

class TGameActionContextHelper
{
public:
    virtual ~TGameActionContextHelper();
    // Sets the one alternative that fits the context: inventory, container
    // slot (254 parent, 255 whole container), map field with or without stack
    // position, depot-search entry, or the unknown-location flag; any other
    // context leaves the position as it is. An inventory slot outside the
    // protocol's list throws std::logic_error "unhandled enum value".
    virtual void fillObjectPosition(const input::IGameActionContext& context,
                                    protobuf::protocol::ObjectPosition& position) const;
    // For an appearance-type context: the type id, and the liquid kind or
    // tier as detail; any other context sets nothing.
    virtual void fillObjectIdentifier(const input::IGameActionContext& context,
                                      protobuf::protocol::ObjectIdentifier& identifier) const;
};

} // namespace orvan::protocol
